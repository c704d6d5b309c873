// The caisson's buoyancy per metre: γw times the outer volume below R.W.L. of
// the box, the footings and the footing haunches, worked by hand for every
// position of R.W.L., and its page line by line.
#include "tests/quaywall/weight/weight_test_util.h"

namespace {

using weighttest::Section;
using weighttest::sj;

// A caisson 8.0 wide and 10.0 high with its bottom at -10, a footing 1.5
// wide and 0.5 thick with a haunch 0.5 high; γw = 10. Levels: top 0, top of
// the footing haunch -9.0, top of the footing -9.5. The box face on the
// origin side is at x = 1.5 when the footing is on that side (sub 1 to 4).
common::WallBlock& caisson(Section& s, int sub, double rwl) {
  common::WallBlock& b = s.block(0, 2, 24.0, 14.0, 24.0);
  std::strcpy(b.name, "KES");
  b.sub = static_cast<short>(sub);
  b.y0 = -10.0;
  b.nx = b.ny = 1;
  b.hgt = {10.0, 0.6, 0.5, 0};
  b.wid = {8.0, 1.5, 0.4, 0};
  b.len = {6.0, 0.4, 0, 0};
  b.hch = {0.2, 0.2, 0.5, 0};
  s.q().in.dc.gw = 10.0;
  s.q().in.dc.rwl = rwl;
  s.point(0, 0.0, -10.0, {0});
  return b;
}

int buoyancy(Section& s) {
  int rc = 0;
  weighttest::with_list(s.q(), [&](platform::TextWriter& list) { rc = quaywall::fu_kes(s.q(), 0, list); });
  return rc;
}

struct Case {
  const char* name;
  int sub;
  double rwl;
  double sw, xg, yg, swx, swy;
  int lines;  // the page's line count: 16 + 2 x rows printed
};

class CaissonBuoyancy : public testing::TestWithParam<Case> {};

TEST_P(CaissonBuoyancy, OuterVolumeBelowTheWaterLevel) {
  const Case& c = GetParam();
  Section s;
  caisson(s, c.sub, c.rwl);
  EXPECT_EQ(buoyancy(s), 0);
  weighttest::expect_totals(s.q().blk_res[0][1], c.sw, c.swx, c.swy, c.xg, c.yg);
  std::vector<std::string> page = s.lines("FKVV_000.PFM");
  ASSERT_GE(page.size(), 2u);
  EXPECT_EQ(page[1], std::to_string(c.lines));
  EXPECT_EQ(page.size(), static_cast<std::size_t>(c.lines) + 2);
}

INSTANTIATE_TEST_SUITE_P(
    ByWaterLevel, CaissonBuoyancy,
    testing::Values(
        // Trapezoidal footing on the origin side, wholly submerged: box 8 x 10
        // x 10 = 800 at (1.5 + 4, -5); footing 1.5 x 0.5 x 10 = 7.5 at (0.75,
        // -9.75); haunch triangle 1.5 x 0.5 x 10 / 2 = 3.75 at two thirds of
        // its base, x = 1.0, y = -9.5 + 0.5/3. Wx 4400 + 5.625 + 3.75;
        // Wy -4000 - 73.125 - 34.999 (3.75 x -9.333 = -34.99875).
        // xg = 4409.375 / 811.25 = 5.43529, yg = -4108.124 / 811.25 = -5.06394.
        Case{"Submerged", 4, 0.5, 811.25, 5.435, -5.064, 4409.375, -4108.124, 22},
        // R.W.L. exactly at the top: cut there, the same as wholly submerged.
        Case{"LevelWithTheTop", 4, 0.0, 811.25, 5.435, -5.064, 4409.375, -4108.124, 22},
        // R.W.L. -9.2 within the haunch: d = 0.2 above water, h_t 0.3,
        // r = 1.5 x 0.2 / 0.5 = 0.6. Box 8 x 0.8 x 10 = 64 at (5.5, -9.6);
        // footing 7.5; triangle 0.9 x 0.3 x 10 / 2 = 1.35 at (0.6, -9.4);
        // rectangle 0.6 x 0.3 x 10 = 1.8 at (1.5 - 0.3, -9.35). The haunch
        // below water, height x/3 clipped at 0.3: 0.9 x 0.3 / 2 + 0.6 x 0.3 =
        // 0.315 m2, 3.15 kN = 1.35 + 1.8.
        // Wx 352 + 5.625 + 0.81 + 2.16 = 360.595, Wy -614.4 - 73.125 - 12.69
        // - 16.83 = -717.045; xg 4.83048, yg -9.60543.
        Case{"WithinTheTrapezoidalHaunch", 4, -9.2, 74.65, 4.830, -9.605, 360.595, -717.045, 24},
        // Footings on both sides (count 2, all at the box centre 5.5), R.W.L.
        // -9.2: the haunch of legs 0.5 against the box keeps a trapezoid 0.3
        // high, 0.5 wide below and 0.2 above: triangle 0.3 x 0.3 / 2 and
        // rectangle 0.2 x 0.3, (0.045 + 0.06) x 10 x 2 = 2.1 = 0.9 + 1.2.
        // Box 64 at y -9.6, footings 15 at -9.75, triangle 0.9 at -9.4,
        // rectangle 1.2 at -9.35: 81.1; Wy -614.4 - 146.25 - 8.46 - 11.22 =
        // -780.33, yg -9.62183.
        Case{"WithinTheHaunchOfBothFootings", 1, -9.2, 81.1, 5.5, -9.622, 81.1 * 5.5, -780.33, 24},
        // R.W.L. exactly at the top of the haunch: d = 0, the rectangle part is
        // printed with width 0. Box 80 at (5.5, -9.5), footing 7.5, triangle
        // 3.75 (Wy -34.999), rectangle 0 at (1.5, -9.25). Wx 440 + 5.625 + 3.75;
        // Wy -760 - 73.125 - 34.999 = -868.124; yg -9.51368.
        Case{"LevelWithTheHaunchTop", 4, -9.0, 91.25, 4.925, -9.514, 449.375, -868.124, 24},
        // R.W.L. -9.8 within the footing: box 8 x 0.2 x 10 = 16 at (5.5, -9.9)
        // and footing 1.5 x 0.2 x 10 = 3 at (0.75, -9.9); no haunch row.
        // Wx 88 + 2.25 = 90.25, xg 4.75.
        Case{"WithinTheFooting", 4, -9.8, 19.0, 4.75, -9.9, 90.25, -188.1, 20},
        // No footing (sub 5): the box alone, from x = 0, centre 4.
        Case{"WithoutFooting", 5, 0.5, 800.0, 4.0, -5.0, 3200.0, -4000.0, 18}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CaissonBuoyancy, NoneAtOrAboveTheBottom) {
  Section s;
  caisson(s, 4, -10.0);
  s.q().blk_res[0][1].sw = 99.0;
  EXPECT_EQ(buoyancy(s), -1);
  EXPECT_EQ(s.q().blk_res[0][1].sw, 0.0);
  weighttest::expect_lines(s.lines("FKVV_000.PFM"),
                           {"FKVV_000.PFM", "2", "", sj(u8"    《A:KES》 浮力は作用しない")});
}

TEST(CaissonBuoyancy, PageOfTheHaunchCut) {
  Section s;
  caisson(s, 4, -9.2);
  buoyancy(s);
  std::vector<std::string> list = weighttest::body(s.lines("LIST.PDT"));
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list[0], "$0  FKVV_000.PFM");
  const char8_t* expected[] = {
      u8"FKVV_000.PFM",
      u8"24",
      u8"",
      u8"    《A:KES》 ",
      u8"   ┌─────┬─────────────┬─┬─────┐",
      u8"   │ 名    称 │  形状寸法 (m)            │数│  重  量  │",
      u8"   │          │                          │  │ Ｗ (kN/m)│",
      u8"   ├─────┼─────────────┼─┼─────┤",
      u8"   │ケーソン  │ 8.000x 0.800x10.000      │ 1│    64.000│",
      u8"   │ﾌｰﾁﾝｸﾞ    │ 1.500x 0.500x10.000      │ 1│     7.500│",
      u8"   │ﾌｰﾁﾝｸﾞﾊﾝﾁ1│ 0.900x 0.300x10.000x1/2  │ 1│     1.350│",
      u8"   │ﾌｰﾁﾝｸﾞﾊﾝﾁ2│ 0.600x 0.300x10.000      │ 1│     1.800│",
      u8"   ├─────┼─────────────┴─┼─────┤",
      u8"   │     計   │                              │    74.650│",
      u8"   └─────┴───────────────┴─────┘",
      u8"   ┌─────┬─────┬────┬────┬──────┬──────┐",
      u8"   │ 名    称 │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │",
      u8"   │          │ Ｗ (kN/m)│ ｘ (m) │ ｙ (m) │  (kN･m/m)  │  (kN･m/m)  │",
      u8"   ├─────┼─────┼────┼────┼──────┼──────┤",
      u8"   │ケーソン  │    64.000│   5.500│  -9.600│     352.000│    -614.400│",
      u8"   │ﾌｰﾁﾝｸﾞ    │     7.500│   0.750│  -9.750│       5.625│     -73.125│",
      u8"   │ﾌｰﾁﾝｸﾞﾊﾝﾁ1│     1.350│   0.600│  -9.400│       0.810│     -12.690│",
      u8"   │ﾌｰﾁﾝｸﾞﾊﾝﾁ2│     1.800│   1.200│  -9.350│       2.160│     -16.830│",
      u8"   ├─────┼─────┼────┼────┼──────┼──────┤",
      u8"   │     計   │    74.650│*  4.830│* -9.605│     360.595│    -717.045│",
      u8"   └─────┴─────┴────┴────┴──────┴──────┘",
  };
  std::vector<std::string> want;
  for (const char8_t* l : expected) want.push_back(sj(l));
  weighttest::expect_lines(s.lines("FKVV_000.PFM"), want);
}

TEST(CaissonBuoyancy, TrapezoidalFootingWithoutHaunchHeight) {
  // hch[2] = 0 leaves the haunch without height: the part of it above
  // water, r = wid[1] d / hch[2] = 0 / 0, is taken as 0 and the haunch
  // weighs nothing. R.W.L. -9.2 cuts the box: 8 x 0.8 x 10 = 64, and the two
  // footings 7.5 each.
  Section s;
  common::WallBlock& b = caisson(s, 2, -9.2);
  b.hch[2] = 0;
  EXPECT_EQ(buoyancy(s), 0);
  EXPECT_NEAR(s.q().blk_res[0][1].sw, 64.0 + 2 * 7.5, 1e-9);
}

TEST(CaissonBuoyancy, TheHaunchOfEveryFootingCutAtTheWaterLineActsAtTheCentroidOfItsPartBelow) {
  // R.W.L. -9.2, 0.8 above the bottom, cuts every footing haunch (footing top
  // 0.5, haunch 0.5 high). Whatever the triangle and rectangle the rows split
  // it into, together they must carry γw times the area of the haunch below
  // the water line, at that area's centroid, both taken here from the
  // haunch's outline. Box and footings are taken off the totals: the box 8 x
  // 0.8 x 10 = 64 at its centre, each footing 1.5 x 0.5 x 10 = 7.5 at
  // y = -9.75.
  struct Arrangement {
    int sub, n_f;
    double x_box, x_foot;                             // centres of the box and of a footing
    std::vector<std::pair<double, double>> haunch;    // outline of the origin-side haunch (or the only one)
  } arrangements[] = {
      // Horizontal footings: a triangle of legs 0.5 against the box.
      {1, 2, 5.5, 5.5, {{1.0, 0.5}, {1.5, 0.5}, {1.5, 1.0}}},
      {3, 1, 5.5, 0.75, {{1.0, 0.5}, {1.5, 0.5}, {1.5, 1.0}}},
      {6, 1, 4.0, 8.75, {{8.0, 0.5}, {8.5, 0.5}, {8.0, 1.0}}},
      // Trapezoidal footings: a triangle over the whole footing, high at the box.
      {2, 2, 5.5, 5.5, {{0.0, 0.5}, {1.5, 0.5}, {1.5, 1.0}}},
      {4, 1, 5.5, 0.75, {{0.0, 0.5}, {1.5, 0.5}, {1.5, 1.0}}},
      {7, 1, 4.0, 8.75, {{8.0, 0.5}, {9.5, 0.5}, {8.0, 1.0}}},
  };
  for (const Arrangement& a : arrangements) {
    SCOPED_TRACE(a.sub);
    Section s;
    caisson(s, a.sub, -9.2);
    ASSERT_EQ(buoyancy(s), 0);
    const quaywall::BlockResult& r = s.q().blk_res[0][1];
    const double w = r.sw - 64.0 - 7.5 * a.n_f;
    const double wx = r.swx - 64.0 * a.x_box - 7.5 * a.n_f * a.x_foot;
    const double wy = r.swy - 64.0 * -9.6 - 7.5 * a.n_f * -9.75;
    const weighttest::Plane p = weighttest::below(a.haunch, 0.8);
    EXPECT_NEAR(w, a.n_f * p.area * 10.0, 0.002);
    // A pair of footings is symmetric about the box centre.
    EXPECT_NEAR(wx / w, a.n_f == 2 ? a.x_box : p.x, 0.002);
    EXPECT_NEAR(wy / w, -10.0 + p.y, 0.002);
  }
}

}  // namespace
