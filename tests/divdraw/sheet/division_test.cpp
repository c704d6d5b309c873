// The division of polygon and rectangle blocks on the two sheets: pieces and
// their numbers, division lines and the division point lists, against
// divisions worked by hand.
#include <gtest/gtest.h>

#include "tests/divdraw/sheet/div_test_util.h"
#include "tests/support/test_support.h"

namespace {

using namespace divtest;
using kbwtest::sjis;

// The right trapezoid (0,0) (0,4) (2,4) (4,0), clockwise, with R.W.L. at 2.0.
// Above R.W.L. it is the polygon (0,2) (0,4) (2,4) (3,2): the rectangle
// 0..2 × 2..4 (centroid (1, 3)) and the right triangle (2,4) (2,2) (3,2)
// (centroid (7/3, 8/3)), cut off by the lines (0,4)-(2,4), (2,4)-(2,2) and
// (2,2)-(0,2). Below it is (0,0) (0,2) (3,2) (4,0): the rectangle 0..3 × 0..2
// (centroid (1.5, 1)) and the triangle (3,2) (3,0) (4,0) (centroid
// (10/3, 2/3)), with the lines (0,2)-(3,2), (3,2)-(3,0), (3,0)-(0,0).
const Pts kTrapezoid = {{0, 0}, {0, 4}, {2, 4}, {4, 0}};

// Sheet positions with the plain layout: X = 3600 − 100 y + 25 and
// Y = 5000 − 100 x + 12 for a one-digit number (each product cut toward 0).
V num(int x, int y, int k) { return text(x, y, 50, 90, std::to_string(k)); }

std::string csv_row(int k, const char* xy) { return std::string("A,") + std::to_string(k) + "," + xy; }

struct Drawn {
  V sheet, csv;
};

Drawn divide(divdraw::DivDraw& d, int a) {
  Dir dir;
  Drawn r;
  r.sheet = dir.draw([&](platform::TextWriter& w) { divdraw::dv_divide(d, w, a); });
  r.csv = dir.lines(a == 0 ? "KBW_DVL0.CSV" : "KBW_DVL1.CSV");
  return r;
}

TEST(PolygonDivision, CutAtRwlWhereTheUnitWeightsDiffer) {
  auto d = section();
  polygon(*d, 0, kTrapezoid, 24.0, 20.0);
  d->in.dc.rwl = 2.0;
  plain_layout(*d);

  // Sheet 0: the upper pieces numbered first, then the lower ones; then the
  // division lines of both parts, and R.W.L. across the extent (type 3).
  V want;
  want += num(3325, 4912, 1);  // (1, 3)
  want += num(3359, 4779, 2);  // (7/3, 8/3): 266.7 and 233.3 cut to 266 and 233
  want += num(3525, 4862, 3);  // (1.5, 1)
  want += num(3559, 4679, 4);  // (10/3, 2/3)
  want += V{line(3200, 5000, 3200, 4800, 1, 1), line(3200, 4800, 3400, 4800, 1, 1),
            line(3400, 4800, 3400, 5000, 1, 1), line(3400, 5000, 3400, 4700, 1, 1),
            line(3400, 4700, 3600, 4700, 1, 1), line(3600, 4700, 3600, 5000, 1, 1),
            line(3400, 5000, 3400, 4600, 3, 1)};
  Drawn s0 = divide(*d, 0);
  EXPECT_EQ(s0.sheet, want);
  // The vertices, then each line end not yet listed: (2,2) from the second
  // upper line, (0,2) from the third, (3,2) and (3,0) from the lower lines.
  EXPECT_EQ(s0.csv, (V{sjis(u8"ブロック分割構成点"), sjis(u8"ブロックNo,No,X,Y"), csv_row(1, "0.0000,0.0000"),
                       csv_row(2, "0.0000,4.0000"), csv_row(3, "2.0000,4.0000"), csv_row(4, "4.0000,0.0000"),
                       csv_row(5, "2.0000,2.0000"), csv_row(6, "0.0000,2.0000"), csv_row(7, "3.0000,2.0000"),
                       csv_row(8, "3.0000,0.0000")}));

  // Sheet 1: the lower part alone, numbered from 1; its line on R.W.L. is not
  // drawn but its ends are listed.
  V want1;
  want1 += num(3525, 4862, 1);
  want1 += num(3559, 4679, 2);
  want1 += V{line(3400, 4700, 3600, 4700, 1, 1), line(3600, 4700, 3600, 5000, 1, 1),
             line(3400, 5000, 3400, 4600, 3, 1)};
  Drawn s1 = divide(*d, 1);
  EXPECT_EQ(s1.sheet, want1);
  EXPECT_EQ(s1.csv, (V{sjis(u8"ブロック分割構成点(浮力部分)"), sjis(u8"ブロックNo,No,X,Y"),
                       csv_row(1, "0.0000,0.0000"), csv_row(2, "0.0000,4.0000"), csv_row(3, "2.0000,4.0000"),
                       csv_row(4, "4.0000,0.0000"), csv_row(5, "0.0000,2.0000"), csv_row(6, "3.0000,2.0000"),
                       csv_row(7, "3.0000,0.0000")}));
}

TEST(PolygonDivision, OneUnitWeightDividesTheWholeOutlineOnSheetZeroOnly) {
  auto d = section();
  polygon(*d, 0, kTrapezoid, 22.0, 22.0);
  d->in.dc.rwl = 2.0;
  plain_layout(*d);
  // Whole: the rectangle 0..2 × 0..4 (centroid (1, 2)) and the triangle
  // (2,4) (2,0) (4,0) (centroid (8/3, 4/3)), lines (0,4)-(2,4), (2,4)-(2,0),
  // (2,0)-(0,0).
  V want;
  want += num(3425, 4912, 1);
  want += num(3492, 4746, 2);
  want += V{line(3200, 5000, 3200, 4800, 1, 1), line(3200, 4800, 3600, 4800, 1, 1),
            line(3600, 4800, 3600, 5000, 1, 1), line(3400, 5000, 3400, 4600, 3, 1)};
  EXPECT_EQ(divide(*d, 0).sheet, want);
  // The buoyancy sheet cuts it all the same: pieces 1 and 2 of the lower part.
  V s1 = divide(*d, 1).sheet;
  ASSERT_EQ(s1.size(), 4u + 3u);
  EXPECT_EQ(V(s1.begin(), s1.begin() + 4), [] {
    V v = num(3525, 4862, 1);
    return v += num(3559, 4679, 2);
  }());
}

TEST(PolygonDivision, VertexOnRwlIsRepeatedInBothPartsAndDividesAsWithout) {
  // The trapezoid with its slanted side broken at (3, 2) on R.W.L.: the
  // parts hand (3,2) to the division up to three times in a row, and the
  // pieces are those of the plain trapezoid.
  auto d = section();
  polygon(*d, 0, {{0, 0}, {0, 4}, {2, 4}, {3, 2}, {4, 0}}, 24.0, 20.0);
  d->in.dc.rwl = 2.0;
  plain_layout(*d);
  Drawn s0 = divide(*d, 0);
  V nums;
  for (std::size_t k = 0; k + 1 < s0.sheet.size(); ++k) {
    if (s0.sheet[k][0] == 'K') nums += V{s0.sheet[k], s0.sheet[k + 1]};
  }
  V want = num(3325, 4912, 1);
  want += num(3359, 4779, 2);
  want += num(3525, 4862, 3);
  want += num(3559, 4679, 4);
  EXPECT_EQ(nums, want);
  // The vertex on R.W.L. heads the list once; the line ends add (2,2), (0,2), (3,0).
  ASSERT_EQ(s0.csv.size(), 2u + 8u);
  EXPECT_EQ(s0.csv[2 + 3], csv_row(4, "3.0000,2.0000"));
  EXPECT_EQ(V(s0.csv.begin() + 7, s0.csv.end()),
            (V{csv_row(6, "2.0000,2.0000"), csv_row(7, "0.0000,2.0000"), csv_row(8, "3.0000,0.0000")}));
}

TEST(PolygonDivision, BlockWhollyAboveRwlHasNoPiecesOnTheBuoyancySheetButItsVertices) {
  auto d = section();
  polygon(*d, 0, kTrapezoid, 24.0, 20.0, 0.0, 5.0);
  d->in.blk_no[0] = 2;  // printed third: letter C
  d->in.dc.rwl = 2.0;
  plain_layout(*d);
  Drawn s1 = divide(*d, 1);
  EXPECT_EQ(s1.sheet, (V{line(3400, 5000, 3400, 4600, 3, 1)}));
  EXPECT_EQ(V(s1.csv.begin() + 2, s1.csv.end()),
            (V{"C,1,0.0000,5.0000", "C,2,0.0000,9.0000", "C,3,2.0000,9.0000", "C,4,4.0000,5.0000"}));
}

TEST(PolygonDivision, BlocksNotCarriedByAStudyPointInUseAreLeftOut) {
  auto d = section();
  polygon(*d, 3, kTrapezoid, 24.0, 20.0);
  d->in.pt[0].blk_on[3] = 0;
  d->in.pt[1].blk_on[3] = 1;  // study point 1 is not in use (n_pt = 1)
  d->in.dc.rwl = 2.0;
  plain_layout(*d);
  Drawn s0 = divide(*d, 0);
  EXPECT_EQ(s0.sheet, (V{line(3400, 5000, 3400, 4600, 3, 1)}));
  EXPECT_EQ(s0.csv.size(), 2u);
}

TEST(PolygonDivision, CutLineSpansABlockWiderThanTwoHundredMetres) {
  // A 300 m wide block meets R.W.L. at x = ±150, beyond ±100 m: both
  // crossings still cut it, and its part below R.W.L. is the one rectangle
  // −150..150 × 0..2 (centroid (0, 1)).
  auto d = section();
  polygon(*d, 0, {{-150, 0}, {-150, 4}, {150, 4}, {150, 0}}, 24.0, 20.0);
  d->in.dc.rwl = 2.0;
  divdraw::DivResult r;
  divdraw::dv_cut(*d, 0, 1, r);
  ASSERT_EQ(r.n_pc(), 1);
  EXPECT_EQ(r.pc_kind[0], 4);
  EXPECT_NEAR(r.pc_x[0], 0.0, 1e-9);
  EXPECT_NEAR(r.pc_y[0], 1.0, 1e-9);
  EXPECT_NEAR(r.pc_e1[0] * r.pc_e2[0], 600.0, 1e-6);
}

TEST(DivisionPoints, BothEndsOfALineAreTestedAgainstTheListBeforeIt) {
  auto d = section();
  polygon(*d, 0, {{0, 0}, {0, 1}, {1, 0}}, 20, 20);
  // A line whose two ends coincide adds its point twice; the next line finds
  // it; an end within 0.0001 of a vertex in both x and y is no new point,
  // one 0.00015 off in x is.
  const double x1[] = {0.5, 0.5, 0.00005, 1.00015};
  const double y1[] = {0.5, 0.5, 0.99995, 0.0};
  const double x2[] = {0.5, 0.7, 0.0, 1.0};
  const double y2[] = {0.5, 0.5, 0.0, 0.0};
  std::vector<double> px, py;
  int count = 0;
  divdraw::dv_points(*d, 0, 4, x1, y1, x2, y2, px, py, count);
  EXPECT_EQ(count, 3 + 2 + 1 + 1);
  EXPECT_EQ(px, (std::vector<double>{0, 0, 1, 0.5, 0.5, 0.7, 1.00015}));
  EXPECT_EQ(py, (std::vector<double>{0, 1, 0, 0.5, 0.5, 0.5, 0.0}));
}

// Rectangle blocks: 2 m wide, 4 m high from level 0, against R.W.L.
struct RectCase {
  const char* what;
  double rwl;
  double gam, gam_s;
  int sheet;
  std::vector<int> xs;  // sheet X of the numbers 1, 2, ... (their Y is 4912)
};

class RectangleParts : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectangleParts, AreNumberedAtTheirCentres) {
  const RectCase& c = GetParam();
  auto d = section();
  common::WallBlock& b = d->in.blk[0];
  b.type = 1;
  b.px[0] = 2;
  b.py[0] = 4;
  b.gam = c.gam;
  b.gam_s = c.gam_s;
  d->in.pt[0].blk_on[0] = 1;
  d->in.dc.rwl = c.rwl;
  plain_layout(*d);
  Dir dir;
  V got = dir.draw([&](platform::TextWriter& w) { divdraw::dv_rect(*d, w, 0, c.sheet); });
  V want;
  for (std::size_t k = 0; k < c.xs.size(); ++k) want += num(c.xs[k], 4912, static_cast<int>(k) + 1);
  EXPECT_EQ(got, want) << c.what;
  EXPECT_FALSE(dir.has("KBW_DVL0.CSV"));
}

// Centre levels: whole 2.0 (X 3425); cut at 1.0, upper 1 + 3/2 = 2.5 (X 3375)
// and lower 0.5 (X 3575).
INSTANTIATE_TEST_SUITE_P(
    ByLevel, RectangleParts,
    ::testing::Values(RectCase{"wholly below, sheet 0", 5.0, 23, 20, 0, {3425}},
                      RectCase{"wholly below, sheet 1", 5.0, 23, 20, 1, {3425}},
                      RectCase{"cut, sheet 0", 1.0, 23, 20, 0, {3375, 3575}},
                      RectCase{"cut, sheet 1", 1.0, 23, 20, 1, {3575}},
                      RectCase{"cut with one unit weight, sheet 0", 1.0, 23, 23.00005, 0, {3425}},
                      RectCase{"cut with one unit weight, sheet 1", 1.0, 23, 23.00005, 1, {3575}},
                      RectCase{"R.W.L. at the top cuts it, sheet 1", 4.0, 23, 20, 1, {3425}},
                      RectCase{"R.W.L. at the bottom: wholly above, sheet 0", 0.0, 23, 20, 0, {3425}},
                      RectCase{"R.W.L. at the bottom: wholly above, sheet 1", 0.0, 23, 20, 1, {}}));

}  // namespace
