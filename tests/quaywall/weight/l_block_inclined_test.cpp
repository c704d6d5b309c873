// The L-shaped block with an inclined front wall: its weight against the
// polygon areas of its outline, its buoyancy against the outline below the
// water line, and the diagnostic file CHECK_L.CSV line by line.
#include <cmath>

#include "tests/quaywall/weight/member_blocks.h"

namespace {

using weighttest::Section;
using weighttest::sj;
using weighttest::inclined;
using weighttest::sand;

int run(Section& s, int mode) {
  int rc = 0;
  weighttest::with_list(s.q(), [&](platform::TextWriter& list) { rc = quaywall::wt_lblk(s.q(), 0, list, mode); });
  return rc;
}

// Area and centroid of a polygon by the shoelace formula.
struct Area {
  double a, x, y;
};
Area shoelace(const std::vector<std::pair<double, double>>& p) {
  double a2 = 0, sx = 0, sy = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    auto [x1, y1] = p[i];
    auto [x2, y2] = p[(i + 1) % p.size()];
    const double t = x1 * y2 - x2 * y1;
    a2 += t;
    sx += (x1 + x2) * t;
    sy += (y1 + y2) * t;
  }
  return {std::fabs(a2) / 2, sx / (3 * a2), sy / (3 * a2)};
}

using Outline = std::vector<std::pair<double, double>>;

struct OutlineCase {
  const char* name;
  double slab_t, knee, chamfer_w;  // hgt[1], hgt[2], wid[3]
  double sand_t;                   // from the buttress top to the slab top
  Outline wall, buttress, fill;    // the section polygons, by hand
  double tol;                      // the rows' sizes are rounded to 0.001
};

void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class InclinedLBlockOutline : public testing::TestWithParam<OutlineCase> {};

TEST_P(InclinedLBlockOutline, WeightAgainstThePolygonAreas) {
  // Without haunches, so that p14 = p3 and the buttress top is y3 = 2.7.
  const OutlineCase& c = GetParam();
  Section s;
  common::WallBlock& b = inclined(s, -10.0, 0.0);
  b.hgt[1] = c.slab_t;
  b.hgt[2] = c.knee;
  b.wid[3] = c.chamfer_w;
  sand(b, c.sand_t);
  EXPECT_EQ(run(s, 0), 0);
  const Area slab = shoelace({{0, 0}, {4, 0}, {4, c.slab_t}, {0, c.slab_t}});
  const Area wall = shoelace(c.wall), buttress = shoelace(c.buttress), fill = shoelace(c.fill);
  // Concrete: the slab and the wall over the length 4, the buttresses 2 x 0.5;
  // sand: the space behind the wall over the length 4 less the buttresses.
  const double vc = 4 * slab.a + 4 * wall.a + 1.0 * buttress.a;
  const double vf = 4 * fill.a - 1.0 * buttress.a;
  const quaywall::BlockResult& r = s.q().blk_res[0][0];
  EXPECT_NEAR(r.sv, vc + vf, c.tol);
  EXPECT_NEAR(r.sw, 24 * vc + 18 * vf, 24 * c.tol);
  const double mx = 24 * (4 * slab.a * slab.x + 4 * wall.a * wall.x + buttress.a * buttress.x) +
                    18 * (4 * fill.a * fill.x - buttress.a * buttress.x);
  const double my = 24 * (4 * slab.a * slab.y + 4 * wall.a * wall.y + buttress.a * buttress.y) +
                    18 * (4 * fill.a * fill.y - buttress.a * buttress.y);
  // The arm and level of every row are rounded to 0.001, so the moments may
  // differ by half of that times the weights of the rows (the sand's rows and
  // its deductions counted apart), and by 0.0005 a row.
  const double bound = 0.0005 * (24 * vc + 18 * (4 * fill.a + buttress.a)) + 30 * 0.0005 + 24 * 3 * c.tol;
  EXPECT_NEAR(r.swx, mx, bound);
  EXPECT_NEAR(r.swy, my - 3.0 * r.sw, bound);
  EXPECT_NEAR(r.xg, mx / r.sw, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, InclinedLBlockOutline,
    testing::Values(
        // The fixture: the face vertical from the slab top at 0.5 to the knee
        // at 1.0, the back face at the slab top (0.25, 0.5); the chamfer from
        // (3.5, 2.7) to (4, 2.2). Wall 1.375, buttress 6.31 m2.
        OutlineCase{"KneeAboveTheSlabWithChamfer", 0.5, 1.0, 0.5, 2.2,
                    {{0, 0.5}, {0, 1}, {1.5, 3}, {1.9, 2.7}, {0.25, 0.5}},
                    {{0.25, 0.5}, {1.9, 2.7}, {3.5, 2.7}, {4, 2.2}, {4, 0.5}},
                    {{0.25, 0.5}, {1.9, 2.7}, {4, 2.7}, {4, 0.5}},
                    1e-9},
        // The face leaning from the slab top at 1.0 (no vertical part: the
        // two lower wall rows drop out) and no chamfer: the back face at the
        // slab top (1.9 - 0.75 x 1.7, 1) = (0.625, 1), the buttress reaching
        // the rear end. Its triangle 1.275 x 0.5 x 1.7 / 2 x 2 = 1.08375 is
        // rounded to 1.084 in the concrete and in the sand alike.
        OutlineCase{"LeaningFromTheSlabWithoutChamfer", 1.0, 1.0, 0.0, 1.7,
                    {{0, 1}, {1.5, 3}, {1.9, 2.7}, {0.625, 1}},
                    {{0.625, 1}, {1.9, 2.7}, {4, 2.7}, {4, 1}},
                    {{0.625, 1}, {1.9, 2.7}, {4, 2.7}, {4, 1}},
                    0.0003}),
    [](const testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.name); });

TEST(InclinedLBlock, CheckFileLineByLine) {
  // R.W.L. -1.0, 2.0 above the bottom: it crosses the face at (0.75, 2), the
  // back face at (0.25 + 0.75 x 1.5, 2), the haunch line at (0.5 + 1.125, 2)
  // and the rear end, but not the chamfer (2.08 .. 2.58).
  Section s;
  inclined(s, -1.0, 0.2);
  run(s, 0);
  const char8_t* expected[] = {
      u8",xdmy,ydmy",
      u8"0,0.0000000000,0.0000000000",
      u8"1,0.0000000000,1.0000000000",
      u8"2,1.5000000000,3.0000000000",
      u8"3,1.9000000000,2.7000000000",
      u8"4,2.0600000000,2.5800000000",
      u8"5,4.0000000000,2.5800000000",
      u8"6,4.0000000000,0.7000000000",
      u8"7,4.0000000000,0.5000000000",
      u8"8,4.0000000000,0.0000000000",
      u8"9,0.4000000000,0.7000000000",
      u8"10,0.5000000000,0.5000000000",
      u8"11,0.2500000000,0.5000000000",
      u8"12,0.6500000000,0.7000000000",
      u8"13,1.2750000000,2.7000000000",
      u8"14,1.8100000000,2.5800000000",
      u8"15,3.5000000000,2.5800000000",
      u8"16,4.0000000000,2.0800000000",
      u8"17,0.7500000000,2.0000000000",
      u8"18,1.3750000000,2.0000000000",
      u8"19,1.6250000000,2.0000000000",
      u8"20,4.0000000000,2.0000000000",
      u8"21,0.0000000000,0.0000000000",
      u8"22,0.0000000000,0.0000000000",
      u8"23,0.0000000000,0.0000000000",
      u8"24,0.0000000000,0.0000000000",
      u8"",
      u8",wh[i],wb[i],wl[i],ws[i]",
      u8"0,3.0000000000,4.0000000000,4.0000000000,0.2000000000",
      u8"1,0.5000000000,0.5000000000,0.5000000000,0.0000000000",
      u8"2,1.0000000000,1.5000000000,2.2000000000,0.0000000000",
      u8"3,2.0000000000,1.5600000000,0.0000000000,0.0000000000",
      u8"4,0.3750000000,2.1900000000,0.0000000000,0.0000000000",
      u8"5,2.1250000000,3.3500000000,0.0000000000,0.0000000000",
      u8"6,0.1500000000,0.1500000000,0.0000000000,0.0000000000",
      u8"7,2.6000000000,0.2500000000,0.0000000000,0.0000000000",
      u8"8,2.0800000000,0.2500000000,0.0000000000,0.0000000000",
      u8"9,0.5000000000,0.3750000000,0.0000000000,0.0000000000",
      u8"10,0.5000000000,0.5000000000,0.0000000000,0.0000000000",
      u8"11,1.5800000000,1.6900000000,0.0000000000,0.0000000000",
      u8"12,0.0000000000,0.0000000000,0.0000000000,0.0000000000",
      u8"13,0.0000000000,0.0000000000,0.0000000000,0.0000000000",
      u8"14,0.0000000000,0.0000000000,0.0000000000,0.0000000000",
      u8"",
      u8"名称,B,L,H,係数,個数,V,X,Y",
      u8"前  壁  １      ,0.5000000000,4.0000000000,2.1250000000,1,1,,0.9500000000,1.8500000000",
      u8"前  壁  ２      ,0.5000000000,4.0000000000,0.3750000000,2,1,,1.5583333333,2.8000000000",
      u8"前  壁  ３      ,0.2500000000,4.0000000000,0.5000000000,2,1,,0.0833333333,0.6666666667",
      u8"前  壁  ４      ,0.6250000000,4.0000000000,0.5000000000,2,1,,0.2916666667,0.8333333333",
      u8"底  版          ,4.0000000000,4.0000000000,0.5000000000,1,1,,2.0000000000,0.2500000000",
      u8"扶  壁  四角    ,1.6900000000,0.5000000000,2.0800000000,1,2,,2.6550000000,1.5400000000",
      u8"扶  壁  三角１  ,1.5600000000,0.5000000000,2.0800000000,2,2,,1.2900000000,1.1933333333",
      u8"扶  壁  三角２  ,0.2000000000,0.5000000000,0.1500000000,2,2,,1.9233333333,2.6200000000",
      u8"扶  壁  三角３  ,0.5000000000,0.5000000000,0.5000000000,2,2,,3.6666666667,2.2466666667",
      u8"扶  壁  四角２  ,0.5000000000,0.5000000000,1.5800000000,1,2,,3.7500000000,1.2900000000",
      u8"ﾊﾝﾁ 前壁/扶壁１ ,0.2500000000,0.2000000000,2.0800000000,2,4,,1.1133333333,1.5400000000",
      u8"ﾊﾝﾁ 前壁/扶壁２ ,0.2000000000,0.2000000000,0.1500000000,3,4,,1.9062500000,2.6250000000",
      u8"ﾊﾝﾁ 扶壁/底版１ ,3.3500000000,0.2000000000,0.2000000000,2,4,,2.3250000000,0.5666666667",
      u8"ﾊﾝﾁ 扶壁/底版２ ,0.1500000000,0.2000000000,0.2000000000,3,4,,0.5937500000,0.5500000000",
      u8"ﾊﾝﾁ 前壁/底版   ,0.2500000000,2.2000000000,0.2000000000,2,1,,0.3833333333,0.5666666667",
      u8"ﾊﾝﾁ 隅角部      ,0.2500000000,0.2000000000,0.2000000000,3,4,,0.4625000000,0.5750000000",
      u8"    小  計,0.0000000000,0.0000000000,0.0000000000,0,1,,0.0000000000,0.0000000000",
  };
  std::vector<std::string> want;
  for (const char8_t* l : expected) want.push_back(sj(l));
  weighttest::expect_lines(s.lines("CHECK_L.CSV"), want);
}

struct BuoyancyCase {
  const char* name;
  double rwl;
  double lean;    // wid[2]: 1.5, or 0 for a vertical front face
  double sand_t;  // the fill from the buttress top to the slab top
  double volume;  // the block's outline below the water line, times its length 4
  double tol;
  int lines;      // line count of the volume page; 0: not checked
};

class InclinedLBlockBuoyancy : public testing::TestWithParam<BuoyancyCase> {};

// Concrete (24 - 14) and sand (20 - 10) weigh 10 below water alike, so the
// buoyancy is 10 times the volume of the outline below the water line.
TEST_P(InclinedLBlockBuoyancy, TenTimesTheOutlineBelowTheWaterLine) {
  const BuoyancyCase& c = GetParam();
  Section s;
  common::WallBlock& b = inclined(s, c.rwl, 0.2);
  b.wid[2] = c.lean;
  sand(b, c.sand_t);
  EXPECT_EQ(run(s, 1), 0);
  EXPECT_NEAR(s.q().blk_res[0][1].sw, 10 * c.volume, c.tol);
  if (c.lines > 0) {
    EXPECT_EQ(s.lines("FKVV_000.PFM")[1], std::to_string(c.lines));
  }
}

INSTANTIATE_TEST_SUITE_P(
    ByWaterLevel, InclinedLBlockBuoyancy,
    testing::Values(
        // 2.0 above the bottom, between the knee and the buttress top: the
        // outline below it is 4 x 2 less the triangle in front of the face,
        // (0, 1), (0.75, 2), (0, 2): 7.625, times 4.
        BuoyancyCase{"BetweenTheKneeAndTheButtressTop", -1.0, 1.5, 2.08, 4 * 7.625, 1e-9, 0},
        // 0.75, within the vertical lower part of the face: the wall counts up
        // to the water line (its part above 1.0 and the buttress top do not),
        // 4 x 0.75 x 4. The wall below water is given by its mean width, which
        // is rounded to 0.001 before the product.
        BuoyancyCase{"WithinTheVerticalPartOfTheFace", -2.25, 1.5, 2.08, 4 * 3.0, 0.02, 0},
        // 0.3, inside the slab: the slab alone, 0.3 high; the page holds the
        // slab row and the subtotal.
        BuoyancyCase{"InsideTheSlab", -2.7, 1.5, 2.08, 4 * 1.2, 1e-9, 8 + 2 + 2},
        // A vertical front face (no lean), the buttress top at 3.0 and the
        // chamfer end at 2.5, R.W.L. exactly there: the chamfer triangle above
        // it counts nothing. 4 x 2.5 x 4.
        BuoyancyCase{"ExactlyAtTheChamferEnd", -0.5, 0.0, 2.5, 4 * 10.0, 1e-9, 0}),
    [](const testing::TestParamInfo<BuoyancyCase>& info) { return std::string(info.param.name); });

// R.W.L. at the slab top, 0.5 above the bottom: nothing above the slab is
// under water, the haunches on it and the sand (2.08 from the buttress top
// down to the slab) included, so the slab counts alone, 4 x 4 x 0.5 -> 80,
// and the page holds its row and the subtotal. With the bottom at -2.2 the
// water line -1.7 lies 2.2e-16 above the slab top as a double holds it; with
// the knee at the slab top (hgt[2] = hgt[1], the face leaning from the slab
// up) the water line meets the foot of the inclined part there too.
TEST(InclinedLBlockBuoyancy, AtTheSlabTopTheSlabAlone) {
  struct Case {
    const char* name;
    double y0, rwl, knee;
  };
  for (const Case& c : {Case{"bottom -3.0", -3.0, -2.5, 1.0}, Case{"bottom -2.2", -2.2, -1.7, 1.0},
                        Case{"knee at the slab top", -3.0, -2.5, 0.5},
                        Case{"knee at the slab top, bottom -2.2", -2.2, -1.7, 0.5}}) {
    SCOPED_TRACE(c.name);
    Section s;
    common::WallBlock& b = inclined(s, c.rwl, 0.2);
    b.y0 = c.y0;
    b.hgt[2] = c.knee;
    sand(b, 2.08);
    EXPECT_EQ(run(s, 1), 0);
    EXPECT_NEAR(s.q().blk_res[0][1].sw, 80.0, 1e-9);
    EXPECT_EQ(s.lines("FKVV_000.PFM")[1], std::to_string(8 + 2 + 2));
  }
}

TEST(InclinedLBlockBuoyancy, AboveTheButtressTopTheWallCountsUpToTheWaterLine) {
  // 2.64 above the bottom, between the buttress top 2.58 and the back top
  // corner 2.7. The wall from the knee: the face at (1.23, 2.64), the back
  // face at (1.855, 2.64); its slant 1.64 / 0.8 = 2.05, its centre midway
  // between (0, 1) and (1.855, 2.64). The top wedge stands above water. The
  // buttress triangle p3, p14, p4 (base 0.25 at 2.58, apex at 2.7, area
  // 0.015) keeps what lies below 2.64: 0.015 less the similar top triangle of
  // a quarter of it, 0.01125 over the height 0.06, a mean width of 0.1875;
  // its centroid x (0.015 x 5.77/3 - 0.00375 x 5.735/3) / 0.01125, y 2.58 +
  // 0.06 (0.25 + 2 x 0.125) / (3 x 0.375). The haunch pyramid above the
  // buttress top counts whole.
  Section s;
  inclined(s, -0.36, 0.2);
  EXPECT_EQ(run(s, 1), 0);
  std::vector<std::string> csv = s.lines("CHECK_L.CSV");
  ASSERT_EQ(csv.size(), 62u);
  EXPECT_EQ(csv[45], sj(u8"前  壁  １      ,0.5000000000,4.0000000000,2.0500000000,1,1,,0.9275000000,1.8200000000"));
  EXPECT_EQ(csv[46], sj(u8"前  壁  ２      ,0.5000000000,4.0000000000,0.3750000000,2,0,,1.5583333333,2.8000000000"));
  EXPECT_EQ(csv[52], sj(u8"扶  壁  三角２  ,0.1875000000,0.5000000000,0.0600000000,1,2,,1.9272222222,2.6066666667"));
  EXPECT_EQ(csv[56], sj(u8"ﾊﾝﾁ 前壁/扶壁２ ,0.2000000000,0.2000000000,0.1500000000,3,4,,1.9062500000,2.6250000000"));
}

TEST(InclinedLBlock, WithoutAnInclinedPartStopsWithAnErrorBox) {
  Section s;
  inclined(s, -10.0, 0.2).hgt[2] = 3.0;
  EXPECT_EXIT(run(s, 0), testing::ExitedWithCode(1),
              "\\[error\\] " + kbwtest::utf8(u8"壁体ブロック A:LB3 ") + ".*" + kbwtest::utf8(u8"傾斜部の高さ"));
  EXPECT_EQ(s.bytes("mode.flg"), "-1\r\n");
}

}  // namespace
