// Dimension views of L-shaped blocks, with a toe and with an inclined front
// wall: the drawn lines, every dimension row, the rib spacings and the
// inclined wall thickness.
#include <gtest/gtest.h>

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

using dimtest::Row;

// The test L-shaped block: section 9 wide (toe tip to heel) and 10 high, side
// view 18 by 10, plan 9 by 18. Scale min(2700 / (9 + 18), 3800 / (10 + 18))
// = 100. Section origin (6T + 100 = 400, 1000 + 300 + 1000 = 2300), top
// 1300, right 1300; side view x0 = 400 + 900 + 300 + 200 = 1800, right 3600;
// plan (400, 2300 + 300 + 1800 + 300 = 4700), top 2900, right 1300.
TEST(LBlockSheet, ToeWithHaunch) {
  std::vector<Cmd> c = draw(dimtest::test_lblock(1));
  const Row rows[] = {
      // Toe 1.0 split by its 0.25 haunch, wall, haunch, the rest of the base: 9.0.
      {"1 section below", L(400, 2400, 1300, 2400), {"0.750", "0.250", "1.000", "0.500", "6.500"}},
      // From the wall's front face (x0 + 1.0·s): wall, haunch, rib top, rib slope: 8.0.
      {"2 section above", L(500, 1200, 1300, 1200), {"1.000", "0.500", "1.500", "5.000"}},
      {"3 section above, outer", L(400, 1090, 1300, 1090), {"1.000", "1.000", "7.000"}},
      // Slab, haunch, rib back end, the rest of H: 10.0.
      {"4 section right", L(1420, 2300, 1420, 1300), {"1.000", "0.500", "1.500", "7.000"}},
      // Toe tip and its haunch, 0.75 up from y0; line at x0 − 2T.
      {"5 section left", L(300, 2300, 300, 2225), {"0.500", "0.250"}},
      // Per rib the clear distance less its haunches, haunch, rib, haunch; the
      // last clear distance less its haunch: 18.0.
      {"6 side below", L(1800, 2400, 3600, 2400),
       {"3.500", "0.500", "0.500", "0.500", "8.000", "0.500", "0.500", "0.500", "3.500"}},
      {"7 side above", L(1800, 1200, 3600, 1200), {"4.000", "0.500", "9.000", "0.500", "4.000"}},
      {"8 side above, outer", L(1800, 1090, 3600, 1090), {"18.000"}},
      {"9 side right", L(3720, 2300, 3720, 1300), {"1.000", "0.500", "8.500"}},
      // ftol(4.6T) = 229 beyond the view.
      {"10 side right, outer", L(3829, 2300, 3829, 1300), {"10.000"}},
      {"11 plan below", L(400, 4800, 1300, 4800), {"1.000", "8.000"}},
      {"12 plan below, outer", L(400, 4910, 1300, 4910), {"9.000"}},
      {"13 plan right", L(1420, 4700, 1420, 2900), {"18.000"}},
  };
  for (const Row& r : rows) EXPECT_EQ(row_texts(c, r.line), r.labels) << r.what;
  // Row bands: 1.7T = 85 to 2.3T = 114 (not 115) below, and for the left
  // row from x0 − 114 to x0 − 84.
  EXPECT_TRUE(has(c, L(400, 2385, 400, 2414)));
  EXPECT_TRUE(has(c, L(286, 2300, 316, 2300)));

  for (const std::string& l : {
           // Section: the toe tip, the toe haunch (0.75, 0.5)–(1.0, 0.75).
           L(400, 2300, 400, 2250), L(475, 2250, 500, 2225),
           // Side view: the wall-to-slab haunch line at t + k = 1.5 in pieces,
           // from the end to the first rib's haunch, between the ribs, from
           // the far end back to the last rib; the first rib's haunch seen from
           // behind, full height at x 3.5.
           L(1800, 2150, 2200, 2150), L(2250, 2150, 3150, 2150), L(3600, 2150, 3200, 2150),
           L(2150, 1300, 2150, 2200),
           // Plan: the first rib from y = L down, its haunch from (2.0, 14.5)
           // to (2.5, 14.0); the toe haunch line at x 0.75.
           L(600, 3250, 650, 3300), L(475, 2900, 475, 4700)}) {
    EXPECT_TRUE(has(c, l)) << l;
  }
}

TEST(LBlockSheet, ToeShapesChangeTheToeRows) {
  // Toe whose top rises to the wall: the lower row shows the toe whole and a
  // skipped zero.
  std::vector<Cmd> c2 = draw(dimtest::test_lblock(2));
  EXPECT_EQ(row_texts(c2, L(400, 2400, 1300, 2400)), (Texts{"1.000", "1.000", "0.500", "6.500"}));
  EXPECT_EQ(row_texts(c2, L(300, 2300, 300, 2225)), (Texts{"0.500", "0.250"}));
  EXPECT_FALSE(has(c2, L(475, 2900, 475, 4700)));

  // No toe: no toe entries in the lower row (8.0 from the toe tip), no left
  // row, no toe widths under the plan; the overall width takes the plan's
  // first row, all labels above it.
  std::vector<Cmd> c4 = draw(dimtest::test_lblock(4));
  EXPECT_EQ(row_texts(c4, L(400, 2400, 1200, 2400)), (Texts{"1.000", "0.500", "6.500"}));
  EXPECT_EQ(row_texts(c4, L(400, 4800, 1300, 4800)), (Texts{"9.000"}));
  for (const Cmd& k : c4) {
    EXPECT_FALSE(k.c == 'L' && k.v[0] == 300 && k.v[2] == 300) << k.line;  // left row line
    EXPECT_FALSE(k.c == 'L' && k.v[1] == 4910) << k.line;                  // outer plan row
  }

  // Any other subtype is drawn like 2 with no toe entries (subtype 0 still
  // has the left row).
  std::vector<Cmd> c0 = draw(dimtest::test_lblock(0));
  EXPECT_EQ(row_texts(c0, L(400, 2400, 1200, 2400)), (Texts{"1.000", "0.500", "6.500"}));
  EXPECT_EQ(row_texts(c0, L(300, 2300, 300, 2225)), (Texts{"0.500", "0.250"}));
  EXPECT_EQ(row_texts(c0, L(400, 4910, 1300, 4910)), (Texts{"9.000"}));
}

TEST(LBlockSheet, AsymmetricRibsCloseTheRowsAtTheBlocksEnd) {
  // Three ribs 0.4 thick, 2.6, 4.0 and 4.0 apart on L = 15; base 11.0 with
  // the 1.0 toe: scale 2700 / (12 + 15) = 100, side view from x 400 + 1200 +
  // 300 + 200 = 2100 to 3600.
  common::WallBlock b = dimtest::test_lblock(1);
  b.nx = 3;
  b.wid[0] = 11;
  b.len[0] = 15;
  b.len[1] = 0.4;
  b.cw_y[0] = 2.6;
  b.cw_y[1] = 4.0;
  b.cw_y[2] = 4.0;
  std::vector<Cmd> c = draw(b);
  // The last clear distance is what the ribs leave of the length:
  // 15 − (2.6 + 0.4 + 4.0 + 0.4 + 4.0 + 0.4) = 3.2, and the row ends at L.
  EXPECT_EQ(row_texts(c, L(2100, 1200, 3600, 1200)),
            (Texts{"2.600", "0.400", "4.000", "0.400", "4.000", "0.400", "3.200"}));
  // Below: clear distances less the haunches (2.6 − 0.5, then 4.0 − 2 × 0.5),
  // and 3.2 − 0.5 at the end.
  EXPECT_EQ(row_texts(c, dimtest::dim_line_from(c, 2100, 2400)),
            (Texts{"2.100", "0.500", "0.400", "0.500", "3.000", "0.500", "0.400", "0.500", "3.000", "0.500", "0.400",
                   "0.500", "2.700"}));
  // The slab line of the side view closes at L too: the last rib's haunch
  // foot (2.6 + 0.4 + 4.0 + 0.4 + 4.0 + 0.4 + 0.5 = 12.3) to (15, 1).
  EXPECT_TRUE(has(c, L(3330, 2200, 3600, 2200)));
}

TEST(LBlockSheet, OneRibIsMeasuredInTheMiddleButDrawnWhereStored) {
  common::WallBlock b = dimtest::test_lblock(1);
  b.nx = 1;
  b.cw_y[0] = 3.0;
  std::vector<Cmd> c = draw(b);
  // (18 − 0.5)/2 = 8.75 on both sides of the rib.
  EXPECT_EQ(row_texts(c, L(1800, 1200, 3600, 1200)), (Texts{"8.750", "0.500", "8.750"}));
  EXPECT_EQ(row_texts(c, L(1800, 2400, 3600, 2400)), (Texts{"8.250", "0.500", "0.500", "0.500", "8.250"}));
  // The slab runs from the block's end to the rib's haunch foot at 3.0 − 0.5.
  EXPECT_TRUE(has(c, L(1800, 2200, 2050, 2200)));
}

// The test block with an inclined front wall: section 9 by 10 (points 0 to
// 16 less the origin (10, −5)), side view 18 by 10, plan 9 by 18: the same
// scale and origins as the block with a toe.
TEST(InclinedLBlockSheet, RowsFromTheStoredSectionPoints) {
  std::vector<Cmd> c = draw(dimtest::test_lblock3());
  const Row rows[] = {
      {"1 section below", L(400, 2400, 1300, 2400), {"9.000"}},
      // Face run, x3 − x2, x4 − x3, then point 15 splits the rest (x 6 against x5 9).
      {"2 section above", L(400, 1200, 1300, 1200), {"1.000", "1.000", "0.500", "3.500", "3.000"}},
      // Slab, haunch, then point 16 (y 2 against y5 3) splits the rest: 3.0.
      {"3 section right", L(1420, 2300, 1420, 2000), {"1.000", "0.500", "0.500", "1.000"}},
      {"4 section left", L(300, 2300, 300, 1300), {"2.000", "8.000"}},
      // The ribs 4.0 and 9.0 apart as stored (two ribs: the first distance is
      // not moved to the middle), and 18 − 14 = 4.0 after the last.
      {"5 side below", L(1800, 2400, 3600, 2400),
       {"3.500", "0.500", "0.500", "0.500", "8.000", "0.500", "0.500", "0.500", "3.500"}},
      {"6 side above", L(1800, 1200, 3600, 1200), {"4.000", "0.500", "9.000", "0.500", "4.000"}},
      {"7 side above, outer", L(1800, 1090, 3600, 1090), {"18.000"}},
      // Slab, haunch, y5 − y6, y3 − y5, y2 − y3: 10.0.
      {"8 side right", L(3720, 2300, 3720, 1300), {"1.000", "0.500", "1.500", "6.500", "0.500"}},
      {"9 side right, outer", L(3829, 2300, 3829, 1300), {"10.000"}},
      {"10 plan below", L(400, 4800, 1300, 4800), {"1.000", "8.000"}},
      {"11 plan below, outer", L(400, 4910, 1300, 4910), {"9.000"}},
      {"12 plan right", L(1420, 4700, 1420, 2900), {"18.000"}},
  };
  for (const Row& r : rows) EXPECT_EQ(row_texts(c, r.line), r.labels) << r.what;
}

TEST(InclinedLBlockSheet, WallThicknessSquareToTheFace) {
  std::vector<Cmd> c = draw(dimtest::test_lblock3());
  // θ = atan2(1.0, 10 − 1) = 6.34°: cos θ = 9/√82 = 0.993884, sin θ = 1/√82 =
  // 0.110432; angle code 360 − 6 = 354.
  // M = middle of points 1 (0, 2) and 2 (1, 10) = (0.5, 6.0) → (450, 1700).
  // A = M + 1.0·(cos θ, −sin θ) = (1.493884, 5.889568) → (400 + 149, 2300 −
  // 588) = (549, 1712). B = A + 0.5·(cos θ, −sin θ) = (1.990826, 5.834353) →
  // (599, 1717).
  // "1.00" (lw = 4·50·0.5 = 100) centred: x = ftol(499.5 + 0.110432·10 −
  // 0.993884·50) = ftol(450.91) = 450, y = ftol(1706 − 0.993884·10 −
  // 0.110432·50) = ftol(1690.54) = 1690.
  // The haunch arrow from C' = B' + (ftol(0.993884·145), ftol(0.110432·145)) =
  // (599 + 144, 1717 + 16); "0.50" from ftol(599 + 1.104 + 39.755) = 639,
  // ftol(1717 − 9.939 + 4.417) = 1711.
  const std::vector<std::string> want = {"Y  450 1700  549 1712 35 20 2", "K  450 1690   50   50  354 2",
                                         L(549, 1712, 599, 1717, 1), "Y  743 1733  599 1717 35 20 1",
                                         "K  639 1711   50   50  354 2"};
  std::size_t k = 0;
  while (k < c.size() && c[k].c != 'Y') ++k;
  ASSERT_LE(k + want.size(), c.size());
  for (std::size_t j = 0; j < want.size(); ++j) EXPECT_EQ(c[k + j].line, want[j]);
  EXPECT_EQ(c[k + 1].text, "1.00");
  EXPECT_EQ(c[k + 4].text, "0.50");
  // It follows the section's left row and comes before the side view's caption.
  EXPECT_EQ(c[k - 1].c, 'K');
  EXPECT_EQ(c[k - 1].text, "8.000");
  EXPECT_EQ(c[k + 5].v[3], 80);
}

TEST(InclinedLBlockSheet, VerticalFrontReadsAlongTheVertical) {
  common::WallBlock b = dimtest::test_lblock3();
  b.wid[2] = 0;
  std::vector<Cmd> c = draw(b);
  int inclined = 0;
  for (const Cmd& k : c) {
    if (k.c == 'K' && k.v[3] == 50 && k.v[4] != 0 && k.v[4] != 90) {
      EXPECT_EQ(k.v[4], 360) << k.line;
      ++inclined;
    }
  }
  EXPECT_EQ(inclined, 2);
  // The zero face run is skipped in the top row (which now adds up to the
  // stored points alone, 8.0), and the plan row shows the base alone.
  EXPECT_EQ(row_texts(c, L(400, 1200, 1200, 1200)), (Texts{"1.000", "0.500", "3.500", "3.000"}));
  EXPECT_EQ(row_texts(c, L(400, 4800, 1300, 4800)), (Texts{"9.000"}));
}

TEST(InclinedLBlockSheet, UndrawnPointsStillSpanTheSection) {
  // Every drawn point 1.0 higher, points 11 to 14 left at the origin: the
  // section's extent runs from 0 to 11 (scale still 100, as 3800 / (11 + 18)
  // is larger), so its lower edge is at 1100 + 300 + 1000 = 2400 while the
  // outline starts 100 units above it, and the lower row moves down with it.
  common::WallBlock b = dimtest::test_lblock3();
  for (int j = 0; j < 17; ++j) {
    if (j < 11 || j > 14) b.dy[j] += 1.0;
  }
  std::vector<Cmd> c = draw(b);
  EXPECT_TRUE(has(c, L(400, 2300, 400, 2100)));
  EXPECT_EQ(row_texts(c, L(400, 2500, 1300, 2500)), (Texts{"9.000"}));
}

TEST(InclinedLBlockSheet, RibsStandWithinTheBlock) {
  std::vector<Cmd> c = draw(dimtest::test_lblock3());
  for (const std::string& l : {
           // Side view: the top line at y3 = 9.5 in pieces, from the end to the
           // first rib (3.5), between the ribs (5.0 to 13.0) and from the far end
           // back to the second rib (14.5); the second rib's far vertical at 14.5.
           L(1800, 1350, 2150, 1350), L(2300, 1350, 3100, 1350), L(3600, 1350, 3250, 1350),
           L(3250, 1350, 3250, 2200),
           // Plan, ribs from y = 0: each rib's haunch feet on the heel line at
           // 3.5 and 5.0, and 13.0 for the second rib, joined to the wall at x3 2.0.
           L(1300, 4350, 600, 4350), L(1300, 4200, 600, 4200), L(1300, 3400, 600, 3400)}) {
    EXPECT_TRUE(has(c, l)) << l;
  }
  // The rib's top is left out of the slab and rib polyline.
  EXPECT_FALSE(has(c, L(2150, 1350, 2300, 1350)));
}

}  // namespace
