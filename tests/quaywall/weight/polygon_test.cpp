// Polygon blocks: the outline cut at R.W.L., each side divided, the piece
// table in the list, and the weight and buoyancy with their moments about the
// study point, worked by hand.
#include "tests/quaywall/weight/weight_test_util.h"

namespace {

using weighttest::body;
using weighttest::Section;
using weighttest::sj;

// Square 4 x 4 with its bottom at -2 and its left side at x = 1, R.W.L. +0.5:
// above water 4 x 1.5 at (3, 1.25), W = 4 * 1.5 * 18 = 108; below water
// 4 x 2.5 at (3, -0.75), W = 4 * 2.5 * 20 = 200. Sum 308, Wx = 924,
// Wy = 135 - 150 = -15, so xg = 3 and yg = -15 / 308 = -0.0487 -> -0.049.
// Buoyancy: 4 * 2.5 * (20 - 10) = 100 at (3, -0.75).
void square_section(Section& s) {
  s.polygon(0, 1.0, -2.0, {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, 18.0, 10.0, 20.0);
  s.point(0, 0.0, -2.0, {0});
  s.q().in.dc.rwl = 0.5;
}

TEST(PolygonBlock, SquarePartlyBelowWaterWritesItsListAndSums) {
  Section s;
  square_section(s);
  s.set_case(0, 0);
  ASSERT_EQ(quaywall::calc_wt(s.q()), 0);

  std::vector<std::string> ls = s.lines("KBW03BLK.PDT");
  ASSERT_GE(ls.size(), 2u);
  EXPECT_EQ(ls[0], sj(u8"壁体重量及び浮力 〈常  時 L.W.L.〉"));
  const std::vector<std::string> expected = {
      "$1  KBW_BWT.PFM", "00  2-2", "$0  KBW_BLK.PFM",
      // weight: two pieces, 2 * 2 + 9 lines kept together
      "$R  13", "$T  ", "$0  KBW_BK00.PFM", sj(u8"00  《A:BLK0》 "), sj(u8"01   γ   "), "$H  KBW_BK03.PFM",
      sj(u8"01   γ   "), "$F  KBW_BK04.PFM",
      "$0  KBW_BK01.PFM", sj(u8"00   1│"), "01      ", "02   4.000", "03   1.500", "04  18.000", "05    108.000",
      "06     3.000", "07     1.250", "08     324.000", "09     135.000",
      "$0  KBW_BK01.PFM", sj(u8"00   2│"), "01      ", "02   4.000", "03   2.500", "04  20.000", "05    200.000",
      "06     3.000", "07    -0.750", "08     600.000", "09    -150.000",
      "$0  KBW_BK02.PFM", "00    308.000", "01    3.000", "02   -0.049", "03     924.000", "04     -15.000", "$H  ",
      "$F  ", "$L  ", "$0  KBW_BXY.PFM",
      "$1  KBW_BLV.PFM", "$0  M_BKV0A.PFM",
      // buoyancy: the lower piece with gam_s - gam_w
      "$1  KBW_FRK.PFM", "00  [3]", "$R  11", "$T  ", "$0  KBW_BK00.PFM", sj(u8"00  《A:BLK0》 "), sj(u8"01  γ-γ'"),
      "$H  KBW_BK03.PFM", sj(u8"01  γ-γ'"), "$F  KBW_BK04.PFM",
      "$0  KBW_BK01.PFM", sj(u8"00   1│"), "01      ", "02   4.000", "03   2.500", "04  10.000", "05    100.000",
      "06     3.000", "07    -0.750", "08     300.000", "09     -75.000",
      "$0  KBW_BK02.PFM", "00    100.000", "01    3.000", "02   -0.750", "03     300.000", "04     -75.000", "$H  ",
      "$F  ", "$L  ", "$0  KBW_BXY.PFM",
      "$1  KBW_FRV.PFM", "00  [4]", "$0  M_FKV0A.PFM", "$E"};
  weighttest::expect_lines(body(ls), expected);
  EXPECT_TRUE(kbwtest::all_crlf(s.bytes("KBW03BLK.PDT")));

  const quaywall::ForceSummary& g = s.q().g[0];
  EXPECT_DOUBLE_EQ(g.w, 308.0);
  EXPECT_DOUBLE_EQ(g.mw, 924.0);  // 308 * (3 - 0)
  EXPECT_DOUBLE_EQ(g.wf, 100.0);
  EXPECT_DOUBLE_EQ(g.mwf, 300.0);
  EXPECT_DOUBLE_EQ(s.q().blk_res[0][1].yg, -0.75);
}

// L-shaped outline: a stem 2 wide from 0 to 6 on a foot 5 wide from 0 to 2,
// R.W.L. +3. Above: the stem from 3 to 6, 2 x 3 at (1, 4.5), W = 6 * 23 =
// 138. Below: 2 x 3 at (1, 1.5) and 3 x 2 at (3.5, 1), each 6 * 23.5 = 141.
// Sum 420; Wx = 138 + 141 + 493.5 = 772.5 -> xg = 1.8393 -> 1.839;
// Wy = 621 + 211.5 + 141 = 973.5 -> yg = 2.3179 -> 2.318.
// Buoyancy (23.5 - 13.5 = 10): 60 + 60 = 120, Wx = 60 + 210 = 270 -> 2.25,
// Wy = 90 + 60 = 150 -> 1.25.
void l_section(Section& s) {
  s.polygon(0, 0.0, 0.0, {{0, 0}, {0, 6}, {2, 6}, {2, 2}, {5, 2}, {5, 0}}, 23.0, 13.5, 23.5);
  s.point(0, -1.0, 0.0, {0});
  s.q().in.dc.rwl = 3.0;
  s.q().in.dc.kh_in = 0.2;
}

TEST(PolygonBlock, LShapePartlyBelowWater) {
  Section s;
  l_section(s);
  s.set_case(0, 0);
  quaywall::calc_wt(s.q());
  const quaywall::BlockResult& w = s.q().blk_res[0][0];
  EXPECT_DOUBLE_EQ(w.sw, 420.0);
  EXPECT_DOUBLE_EQ(w.swx, 772.5);
  EXPECT_DOUBLE_EQ(w.swy, 973.5);
  EXPECT_DOUBLE_EQ(w.xg, 1.839);
  EXPECT_DOUBLE_EQ(w.yg, 2.318);
  const quaywall::BlockResult& f = s.q().blk_res[0][1];
  EXPECT_DOUBLE_EQ(f.sw, 120.0);
  EXPECT_DOUBLE_EQ(f.xg, 2.25);
  EXPECT_DOUBLE_EQ(f.yg, 1.25);
  // About the study point (-1, 0): arms 1.839 + 1 = 2.839 and 2.25 + 1 = 3.25.
  const quaywall::ForceSummary& g = s.q().g[0];
  EXPECT_DOUBLE_EQ(g.w, 420.0);
  EXPECT_DOUBLE_EQ(g.mw, 1192.38);  // 420 * 2.839
  EXPECT_DOUBLE_EQ(g.wf, 120.0);
  EXPECT_DOUBLE_EQ(g.mwf, 390.0);  // 120 * 3.25
}

TEST(PolygonBlock, OneUnitWeightDividesTheWholeOutline) {
  // gam equal to gam_s: the outline is not cut, every piece takes gam.
  Section s;
  s.polygon(0, 0.0, 0.0, {{0, 0}, {0, 6}, {2, 6}, {2, 2}, {5, 2}, {5, 0}}, 23.0, 13.0, 23.0);
  s.point(0, 0.0, 0.0, {0});
  s.q().in.dc.rwl = 3.0;
  quaywall::calc_wt(s.q());
  // 2 x 6 at (1, 3) and 3 x 2 at (3.5, 1): 276 + 138 = 414.
  EXPECT_DOUBLE_EQ(s.q().blk_res[0][0].sw, 414.0);
  EXPECT_DOUBLE_EQ(s.q().blk_res[0][0].swx, 276.0 + 483.0);
  // The buoyancy is cut at R.W.L. all the same: 120 as in the L above.
  EXPECT_DOUBLE_EQ(s.q().blk_res[0][1].sw, 120.0);
}

TEST(PolygonBlock, WiderThan200mStillCutsAtRwl) {
  // 300 m wide, from -150 to 150, 2 m high from -1 to +1, R.W.L. 0: the
  // crossings at x = -150 and 150 lie beyond +-100 m.
  Section s;
  s.polygon(0, -150.0, -1.0, {{0, 0}, {0, 2}, {300, 2}, {300, 0}}, 18.0, 10.0, 20.0);
  s.point(0, 0.0, -1.0, {0});
  s.q().in.dc.rwl = 0.0;
  quaywall::calc_wt(s.q());
  // 300 * 1 * 18 + 300 * 1 * 20 = 11400, centred on x = 0.
  EXPECT_DOUBLE_EQ(s.q().blk_res[0][0].sw, 11400.0);
  EXPECT_DOUBLE_EQ(s.q().blk_res[0][0].xg, 0.0);
  EXPECT_DOUBLE_EQ(s.q().blk_res[0][0].yg, -0.026);  // (5400 * 0.5 - 6000 * 0.5) / 11400 = -0.0263
  EXPECT_DOUBLE_EQ(s.q().blk_res[0][1].sw, 3000.0);  // 300 * 1 * 10
  EXPECT_DOUBLE_EQ(s.q().blk_res[0][1].yg, -0.5);
}

TEST(PolygonBlock, WhollyAboveWaterHasNoBuoyancyPage) {
  Section s;
  s.polygon(0, 0.0, 1.0, {{0, 0}, {0, 2}, {3, 2}, {3, 0}}, 18.0, 10.0, 20.0);
  s.point(0, 0.0, 1.0, {0});
  s.q().in.dc.rwl = 1.0;  // the bottom exactly at R.W.L.
  s.q().blk_res[0][1].sw = 55.0;
  quaywall::calc_wt(s.q());
  EXPECT_DOUBLE_EQ(s.q().blk_res[0][0].sw, 108.0);  // 3 * 2 * 18, all above water
  EXPECT_EQ(s.q().blk_res[0][1].sw, 0.0);
  std::vector<std::string> page = s.lines("FKNI_000.PFM");
  EXPECT_EQ(page, (std::vector<std::string>{"FKNI_000.PFM", "2", "", sj(u8"    《A:BLK0》 浮力は作用しない")}));
  std::vector<std::string> ls = s.lines("KBW03BLK.PDT");
  EXPECT_NE(std::find(ls.begin(), ls.end(), "$0  FKNI_000.PFM"), ls.end());
}

TEST(PolygonBlock, OutlineOfFewerThanThreePointsHasNoPieces) {
  // An empty polygon record in use: a table of no pieces and zero sums, and
  // no buoyancy.
  Section s;
  s.polygon(0, 0.0, -5.0, {{0, 0}, {0, 2}}, 18.0, 10.0, 20.0);
  s.point(0, 0.0, -5.0, {0});
  quaywall::calc_wt(s.q());
  std::vector<std::string> ls = s.lines("KBW03BLK.PDT");
  EXPECT_NE(std::find(ls.begin(), ls.end(), "$R  9"), ls.end());
  EXPECT_NE(std::find(ls.begin(), ls.end(), "00      0.000"), ls.end());
  EXPECT_EQ(s.q().blk_res[0][0].sw, 0.0);
  EXPECT_TRUE(s.has("FKNI_000.PFM"));
  EXPECT_EQ(s.q().g[0].wf, 0.0);
}

TEST(LevelCut, AVertexOnTheLevelAppearsWithBothCrossings) {
  // Triangle (0,0) (1,2) (2,0) cut at y = 2 from below: the apex lies on the
  // level and comes three times (crossing, vertex, crossing).
  const double x[] = {0, 1, 2}, y[] = {0, 2, 0};
  std::vector<double> sx, sy;
  common::cut_outline(x, y, 3, 2.0, false, sx, sy);
  EXPECT_EQ(sx, (std::vector<double>{0, 1, 1, 1, 2}));
  EXPECT_EQ(sy, (std::vector<double>{0, 2, 2, 2, 0}));
  common::cut_outline(x, y, 3, 2.0, true, sx, sy);
  EXPECT_EQ(sx, (std::vector<double>{1, 1, 1}));
  // An edge lying on the level gives no crossing; both its ends belong to both sides.
  const double rx[] = {0, 0, 3, 3}, ry[] = {0, 1, 1, 0};
  common::cut_outline(rx, ry, 4, 1.0, true, sx, sy);
  EXPECT_EQ(sx, (std::vector<double>{0, 0, 3, 3}));
  EXPECT_EQ(sy, (std::vector<double>{1, 1, 1, 1}));
}

}  // namespace
