// Dimension views of caissons and cellular blocks: scale and origins, the
// drawn lines, and every dimension row with its total and its labels.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/dimdraw/dim_support.h"
#include "tests/dimdraw/fixtures.h"

namespace {

using dimtest::Cmd;
using dimtest::has;
using dimtest::L;
using dimtest::row_texts;
using Texts = std::vector<std::string>;

std::vector<Cmd> draw(const common::WallBlock& b) { return dimtest::draw_block(b); }

// The test caisson: section 12 wide (−1 to 11) and 10 high, side view 18 by
// 10, plan 12 by 18. Scale min(3000 / (12 + 18), 3800 / (10 + 18)) = 100.
// Section origin (200, ftol(10·100) + ftol(6T) + 1000 = 2300), top 1300,
// right 200 + 1200 = 1400. Side view x0 = 200 + 1200 + 300 + 100 = 1800,
// y0 = 2300, right 3600. Plan (200, 2300 + 300 + 1800 + 300 = 4700), top 2900,
// right 1400.
class CaissonSheet : public testing::Test {
 protected:
  static void SetUpTestSuite() { cmds_ = new std::vector<Cmd>(draw(dimtest::test_caisson(1))); }
  static void TearDownTestSuite() { delete cmds_; }
  static const std::vector<Cmd>& cmds() { return *cmds_; }

 private:
  static std::vector<Cmd>* cmds_;
};
std::vector<Cmd>* CaissonSheet::cmds_ = nullptr;

TEST_F(CaissonSheet, ViewsStandWhereTheirExtentsPlaceThem) {
  // Section: the outline from (−1, 0) and the first cell's inner face at x 0.5.
  EXPECT_TRUE(has(cmds(), L(200, 2300, 200, 2250)));
  EXPECT_TRUE(has(cmds(), L(350, 1300, 350, 2225)));
  // Side view, laid from x = L: the end wall inside at 17.5, its haunch to
  // (17.25, 0.5), the slab to the next cell's haunch at 17.25 − (8.25 − 0.5)
  // = 9.5; the last cell closes at the end wall x = 0.5; the top line from
  // (17.5, 10) back to (0, 10); the polyline closes down to (0, 0).
  EXPECT_TRUE(has(cmds(), L(3525, 2250, 2750, 2250)));
  EXPECT_TRUE(has(cmds(), L(1875, 2250, 1850, 2225)));
  EXPECT_TRUE(has(cmds(), L(3550, 1300, 1800, 1300)));
  EXPECT_TRUE(has(cmds(), L(1800, 1300, 1800, 2300)));
  // Plan (x from −1): the first cell's chamfer from (0.5, 0.75) to (0.75,
  // 0.5); the last cell starts at x 0.5 + 4.25 + 0.5 = 5.25, y 0.5 + 8.25 +
  // 0.5 = 9.25.
  EXPECT_TRUE(has(cmds(), L(350, 4625, 375, 4650)));
  EXPECT_TRUE(has(cmds(), L(825, 3750, 850, 3775)));
  // Footings on both sides with their haunch lines at −0.5 and 10.5.
  for (const std::string& l : {L(300, 4700, 200, 4700), L(200, 2900, 200, 4700), L(200, 2900, 300, 2900),
                               L(1300, 4700, 1400, 4700), L(1400, 2900, 1400, 4700), L(1400, 2900, 1300, 2900),
                               L(250, 4700, 250, 2900), L(1350, 4700, 1350, 2900)}) {
    EXPECT_TRUE(has(cmds(), l)) << l;
  }
  // Captions centred under each view: x0 + w·s/2 − 200, 5T + 100 (6T + 100 for the plan) below it.
  std::vector<std::string> caps;
  for (const Cmd& c : cmds())
    if (c.c == 'K' && c.v[3] == 80) caps.push_back(c.line + "|" + c.text);
  EXPECT_EQ(caps, (Texts{"K  600 2650   80   80    0 2|" + dimtest::sj(u8"断  面  図"),
                         "K 2500 2650   80   80    0 2|" + dimtest::sj(u8"側  面  図"),
                         "K  600 5100   80   80    0 2|" + dimtest::sj(u8"平  面  図")}));
}

TEST_F(CaissonSheet, PlanDrawsTheBodyThenEveryCellAsAClosedOctagon) {
  // Plan (x from −1, s 100): sheet x = 200 + 100 (x + 1), y = 4700 − 100 y.
  // The body (0, 0) (10, 0) (10, 18) (0, 18); then the cells row by row,
  // each from its corner (x_c, y_r + 0.25) round its eight corners with the
  // chamfers 0.25 and back. Columns x_c 0.5 and 0.5 + 4.25 + 0.5 = 5.25,
  // rows y_r 0.5 and 0.5 + 8.25 + 0.5 = 9.25, clear 4.25 by 8.25.
  using Octagon = std::vector<std::pair<int, int>>;
  const Octagon cells[] = {
      {{350, 4625}, {375, 4650}, {750, 4650}, {775, 4625}, {775, 3850}, {750, 3825}, {375, 3825}, {350, 3850}},
      {{825, 4625}, {850, 4650}, {1225, 4650}, {1250, 4625}, {1250, 3850}, {1225, 3825}, {850, 3825}, {825, 3850}},
      {{350, 3750}, {375, 3775}, {750, 3775}, {775, 3750}, {775, 2975}, {750, 2950}, {375, 2950}, {350, 2975}},
      {{825, 3750}, {850, 3775}, {1225, 3775}, {1250, 3750}, {1250, 2975}, {1225, 2950}, {850, 2950}, {825, 2975}},
  };
  Texts want = {L(300, 4700, 1300, 4700), L(1300, 4700, 1300, 2900), L(1300, 2900, 300, 2900),
                L(300, 2900, 300, 4700)};
  for (const Octagon& o : cells) {
    for (std::size_t k = 0; k < o.size(); ++k) {
      const auto [x1, y1] = o[k];
      const auto [x2, y2] = o[(k + 1) % o.size()];
      want.push_back(L(x1, y1, x2, y2));
    }
  }
  std::size_t first = 0;
  while (first < cmds().size() && cmds()[first].line != want[0]) ++first;
  ASSERT_LE(first + want.size(), cmds().size());
  Texts got;
  for (std::size_t k = first; k < first + want.size(); ++k) got.push_back(cmds()[k].line);
  EXPECT_EQ(got, want);
}

// Each row by its dimension line over the chain's total: the total is the
// block's own dimension, and the labels are the segments in order.
using dimtest::Row;

TEST_F(CaissonSheet, EveryRowAddsUpToTheBlocksDimensions) {
  const Row rows[] = {
      // Footing 0.5 + haunch 0.5, wall, cells with their haunches, footing:
      // 12.0 = 10.0 + 2 × 1.0, line at y0 + 2T.
      {"1 section below", L(200, 2400, 1400, 2400),
       {"0.50", "0.50", "0.50", "0.25", "3.75", "0.25", "0.50", "0.25", "3.75", "0.25", "0.50", "0.50", "0.50"}},
      // From the body's left side (x0 + 1.0·s): walls and cells, 10.0.
      {"2 section above", L(300, 1200, 1300, 1200), {"0.50", "4.25", "0.50", "4.25", "0.50"}},
      {"3 section above, outer", L(200, 1090, 1400, 1090), {"1.00", "10.00", "1.00"}},
      // Footing tip, its haunch, the rest of H: 10.0 from y0 up to the top.
      {"4 section right", L(1520, 2300, 1520, 1300), {"0.50", "0.50", "9.00"}},
      {"5 side below", L(1800, 2400, 3600, 2400),
       {"0.50", "0.25", "7.75", "0.25", "0.50", "0.25", "7.75", "0.25", "0.50"}},
      {"6 side above", L(1800, 1200, 3600, 1200), {"0.50", "8.25", "0.50", "8.25", "0.50"}},
      {"7 side above, outer", L(1800, 1090, 3600, 1090), {"18.00"}},
      {"8 side right", L(3720, 2300, 3720, 1300), {"0.50", "0.25", "9.25"}},
      // Outer row right of the side view at ftol(4.6T) = 229 (not 230).
      {"9 side right, outer", L(3829, 2300, 3829, 1300), {"10.00"}},
      {"10 plan below", L(200, 4800, 1400, 4800), {"1.00", "10.00", "1.00"}},
      {"11 plan below, outer", L(200, 4910, 1400, 4910), {"12.00"}},
      {"12 plan right", L(1520, 4700, 1520, 2900), {"18.00"}},
  };
  for (const Row& r : rows) EXPECT_EQ(row_texts(cmds(), r.line), r.labels) << r.what;
  // The outer row's end ticks run from ftol(4.4T) = 220 to 240 right of the view.
  EXPECT_TRUE(has(cmds(), L(3820, 2300, 3840, 2300)));
}

TEST_F(CaissonSheet, LabelsAlternateAndFindRoomAlongTheRow) {
  std::vector<Cmd> k = dimtest::row_labels(cmds(), L(200, 2400, 1400, 2400));
  ASSERT_GE(k.size(), 3u);
  // 0.50 ends at 250: no room after (50 + 50), room before the first segment
  // 50 + 200: it ends at 250, above the line (2400 − 20).
  EXPECT_EQ(k[0].line, "K  150 2380   50   50    0 2");
  // 0.50 ends at 300; the second segment too sees 200 behind it: ends at
  // 300, below the line (2400 + 70).
  EXPECT_EQ(k[1].line, "K  200 2470   50   50    0 2");
  // 0.50 ends at 350 between 0.50 and 0.25: rooms 75 and 100 together 125 −
  // 50 > 100: centred, (300 + 350)/2 − 50, above again.
  EXPECT_EQ(k[2].line, "K  275 2380   50   50    0 2");
}

// The footing subtypes change the section's lower and outer rows, the start
// of the row above the body and the plan's rows and footing lines. The
// stored section is the same in every case, so the scale and the section
// rows stay where they are; the plan's x0 is its leftmost footing edge.
struct Footing {
  int sub;
  int row2_start;       // body's left side, or the section's left edge
  Texts row3;           // F_left, B, F_right (zeros not drawn)
  int row3_end;
  Texts row11;          // overall width; none for subtype 5
  std::size_t row1_n;   // labels of the lower section row
  int row1_end;         // 200 + its total · 100
  std::vector<std::string> haunches;  // plan haunch lines of the footings
};

void PrintTo(const Footing& f, std::ostream* os) { *os << "subtype " << f.sub; }

class FootingSubtypes : public testing::TestWithParam<Footing> {};

TEST_P(FootingSubtypes, RowsAndPlanFollowTheFooting) {
  const Footing& p = GetParam();
  std::vector<Cmd> c = draw(dimtest::test_caisson(p.sub));
  EXPECT_TRUE(has(c, L(p.row2_start, 1200, p.row2_start + 1000, 1200)));
  EXPECT_EQ(row_texts(c, L(200, 1090, p.row3_end, 1090)), p.row3);
  EXPECT_EQ(row_texts(c, L(200, 4800, p.row3_end, 4800)), p.row3);
  EXPECT_EQ(row_texts(c, L(200, 2400, p.row1_end, 2400)).size(), p.row1_n);
  if (p.row11.empty()) {
    for (const Cmd& k : c) EXPECT_FALSE(k.c == 'L' && k.v[1] == 4910 && k.v[3] == 4910) << k.line;
  } else {
    EXPECT_EQ(row_texts(c, L(200, 4910, 200 + 100 * std::stoi(p.row11[0]), 4910)), p.row11);
  }
  // Lines drawn upward over the plan's full length: the body's right edge
  // (B, 0)–(B, L), the dimension line of the plan's right row, and the
  // footing haunch lines.
  int full_length = 0;
  for (const Cmd& k : c) {
    if (k.c == 'L' && k.v[1] == 4700 && k.v[3] == 2900 && k.v[0] == k.v[2]) ++full_length;
  }
  EXPECT_EQ(full_length, 2 + static_cast<int>(p.haunches.size()));
  for (const std::string& h : p.haunches) EXPECT_TRUE(has(c, h)) << h;
}

INSTANTIATE_TEST_SUITE_P(
    Caisson, FootingSubtypes,
    testing::Values(
        // Outside 1-7: no footing drawn, yet the row above starts at x0 + 1.0·s
        // and the outer rows show 1.0 on the left.
        Footing{0, 300, {"1.00", "10.00"}, 1300, {"10.00"}, 9, 1200, {}},
        Footing{1, 300, {"1.00", "10.00", "1.00"}, 1400, {"12.00"}, 13, 1400,
                {L(250, 4700, 250, 2900), L(1350, 4700, 1350, 2900)}},
        Footing{2, 300, {"1.00", "10.00", "1.00"}, 1400, {"12.00"}, 11, 1400, {}},
        // Left footing with haunch: the lower row ends with the right wall.
        Footing{3, 300, {"1.00", "10.00"}, 1300, {"11.00"}, 11, 1300, {L(250, 4700, 250, 2900)}},
        Footing{4, 300, {"1.00", "10.00"}, 1300, {"11.00"}, 10, 1300, {}},
        Footing{5, 200, {"10.00"}, 1200, {}, 9, 1200, {}},
        // Right footing with haunch: the plan starts at the body, x 0.
        Footing{6, 200, {"10.00", "1.00"}, 1300, {"11.00"}, 11, 1300, {L(1250, 4700, 1250, 2900)}},
        Footing{7, 200, {"10.00", "1.00"}, 1300, {"11.00"}, 10, 1300, {}}));

TEST(CellularSheet, OneCellWithoutSlabOrHaunchesHasNoHeightRow) {
  // Section 6 by 8, side view 24 by 8, plan 6 by 24: scale
  // min(3000 / 30, 3800 / 32) = 100. Section y0 = 800 + 300 + 1000 = 2100,
  // top 1300; side x0 = 200 + 600 + 300 + 100 = 1200, right 3600; plan
  // y0 = 2100 + 300 + 2400 + 300 = 5100.
  std::vector<Cmd> c = draw(dimtest::test_cellular());
  // Walls and the clear width only; the zero haunches and footings draw nothing.
  EXPECT_EQ(row_texts(c, L(200, 2200, 800, 2200)), (Texts{"0.50", "5.00", "0.50"}));
  // No footing: the row above starts at the section's left edge.
  EXPECT_EQ(row_texts(c, L(200, 1200, 800, 1200)), (Texts{"0.50", "5.00", "0.50"}));
  EXPECT_EQ(row_texts(c, L(1200, 2200, 3600, 2200)), (Texts{"0.50", "23.00", "0.50"}));
  // Without bottom slab and wall haunch the side row shows H alone, and a
  // cellular block has no outer height row.
  EXPECT_EQ(row_texts(c, L(3720, 2100, 3720, 1300)), (Texts{"8.00"}));
  // The inner wall faces of the cell, as two separate segments.
  EXPECT_TRUE(has(c, L(250, 1300, 250, 2100)));
  EXPECT_TRUE(has(c, L(750, 2100, 750, 1300)));
  EXPECT_FALSE(has(c, L(250, 2100, 750, 2100)));
  int labels = 0;
  for (const Cmd& k : c) {
    if (k.c == 'K' && k.v[3] == 50) ++labels;
    // Neither the outer height row (x 3829) nor the plan's outer row (y 5310).
    EXPECT_FALSE(k.c == 'L' && (k.v[0] == 3829 || k.v[1] == 5310)) << k.line;
  }
  // Rows 1 to 8, 10 and 12: 3 + 3 + 1 + 1 + 3 + 3 + 1 + 1 + 1 + 1 labels.
  EXPECT_EQ(labels, 18);
}

TEST(CellularSheet, PlanCellsStartWhereTheSumsInTheirOrderPlaceThem) {
  // Two cells across: wall 0.4, cells 3.55 and 3.4, partition 0.25, so the
  // body is 0.4 + 3.55 + 0.25 + 3.4 + 0.4 = 8.0 wide; one cell along, end
  // walls 0.5, cell 21.0, length 22. No footing, slab or haunches. Section 8
  // by 8, side 22 by 8, plan 8 by 22: scale min(3000 / 30, 3800 / 30) = 100;
  // section y0 = 800 + 300 + 1000 = 2100, plan (200, 2100 + 300 + 2200 + 300
  // = 4900). The second cell starts at (0.4 + 3.55) + 0.25 taken in that
  // order: 3.9499999999999997 + 0.25 = 4.199999999999999, times 100 is
  // 419.99999999999994, truncated 419, so its left face is drawn at x 619
  // (not 620, which 0.4 + (3.55 + 0.25) = 4.2 would give), from y 0.5 + 21
  // (sheet 4900 - 2150 = 2750) down to y 0.5 (sheet 4850).
  common::WallBlock b = dimtest::test_cellular();
  b.nx = 2;
  b.wid = {8, 0, 0.4, 0.25};
  b.cw_x[0] = 3.55;
  b.cw_x[1] = 3.4;
  b.len = {22, 0.5, 0, 0};
  b.cw_y[0] = 21.0;
  const float out[][2] = {{0, 0}, {0, 8}, {8, 8}, {8, 0}, {0.4f, 8}, {0.4f, 0}, {3.95f, 0}, {3.95f, 8},
                          {4.2f, 8}, {4.2f, 0}, {7.6f, 0}, {7.6f, 8}};
  for (int j = 0; j < 12; ++j) {
    b.sx[j] = out[j][0];
    b.sy[j] = out[j][1];
  }
  b.n_out = 4;
  std::vector<Cmd> c = draw(b);
  // The same order along the block: with one cell across (walls 0.5, cell
  // 7.0) and end wall 0.4, cells 3.55 and 17.4 along, partition 0.25, the
  // length is 0.4 + 3.55 + 0.25 + 17.4 + 0.4 = 22.0 and the second row of
  // cells starts at (0.4 + 3.55) + 0.25 = 4.199999999999999: sheet y
  // 4900 - 419 = 4481, its near edge from x 200 + 50 to 200 + 750.
  common::WallBlock along = b;
  along.nx = 1;
  along.wid = {8, 0, 0.5, 0};
  along.ny = 2;
  along.cw_x[0] = 7.0;
  along.cw_x[1] = 0;
  along.len = {22, 0.4, 0.25, 0};
  along.cw_y[0] = 3.55;
  along.cw_y[1] = 17.4;
  std::vector<Cmd> c_along = draw(along);
  EXPECT_TRUE(has(c_along, L(250, 4481, 950, 4481)));
  EXPECT_FALSE(has(c_along, L(250, 4480, 950, 4480)));
  // The first cell's right face at 0.4 + 3.55 = 3.9499999999999997, whose
  // product with 100 rounds to exactly 395.0: x 595.
  EXPECT_TRUE(has(c, L(595, 4850, 595, 2750)));
  EXPECT_TRUE(has(c, L(619, 2750, 619, 4850)));
  EXPECT_FALSE(has(c, L(620, 2750, 620, 4850)));
  // The plan's rows still add up to the body: 8.0 below, 22.0 on the right.
  EXPECT_EQ(row_texts(c, L(200, 5000, 1000, 5000)), (Texts{"8.00"}));
  EXPECT_EQ(row_texts(c, L(1120, 4900, 1120, 2700)), (Texts{"22.00"}));
}

}  // namespace
