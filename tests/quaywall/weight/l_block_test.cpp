// The L-shaped block weighed and its buoyancy computed member by member with
// its fill, worked by hand for R.W.L. above the block, in the sloped part of
// the buttresses, below it, inside the slab and at the bottom, and checked
// against the outer volume of the block below the water line.
#include "tests/quaywall/weight/member_blocks.h"

namespace {

using weighttest::Section;
using weighttest::sj;
using weighttest::l_block;

int run(Section& s, int mode) {
  int rc = 0;
  weighttest::with_list(s.q(), [&](platform::TextWriter& list) { rc = quaywall::wt_lblk(s.q(), 0, list, mode); });
  return rc;
}

// The name column of the printed rows of a volume page.
std::vector<std::string> names(const std::vector<std::string>& page) {
  std::vector<std::string> out;
  for (std::size_t k = 8; k + 3 < page.size(); ++k) {
    if (page[k].find(sj(u8"├")) != std::string::npos) continue;
    out.push_back(page[k].substr(5, 16));
  }
  return out;
}

TEST(LBlockWeight, MembersWholeAndTheFillCutAtTheWaterLine) {
  Section s;
  l_block(s, -2.0);  // R.W.L. 3.0 above the bottom, in the sloped part
  EXPECT_EQ(run(s, 0), 0);
  // The sand above water, 5 .. 3 (18): buttress width 0.5 at the top and 2.5
  // at the bottom.
  //   fill 3.5 x 5 x 2 = 35, 630 at (3.25, 4)
  //   buttress 0.5 x 0.5 x 2 x 2 = -1, -18 at (1.75, 4)
  //   triangle 2 x 0.5 x 2 / 2 x 2 = -2, -36 at (2 + 2/3, 3 + 2/3)
  //   vertical haunches 0.3^2 x 2 / 2 x 4 = -0.36, -6.48 at (1.6, 4)
  // The sand below water, 3 .. 1 (20): width 2.5 at the top, 3.5 from 2 down.
  //   fill 35, 700 at (3.25, 2); buttress 2.5 x 0.5 x 2 x 2 = -5, -100 at
  //   (2.75, 2); triangle 1 x 0.5 x 1 / 2 x 2 = -0.5, -10 at (4 + 1/3,
  //   2 + 1/3); lower part 1 x 0.5 x 1 x 2 = -1, -20 at (4.5, 1.5); vertical
  //   haunches -0.36, -7.2; the slab haunches -11.52, -2.52, -0.72.
  // The buttresses take 3 and 6.5 m3 of the two pieces: the integral of
  // 0.5 + (5 - z) over 3 .. 5 and 2 .. 3, and 3.5 over 1 .. 2, times 0.5 x 2.
  // W 1048.392 + 569.52 + 548.04; V 43.683 + 31.64 + 27.402 = 102.725, the
  // outer volume: slab, footing, its haunch, wall and fill 3.5 x 4 x 5.
  // Wx 2515.73 + 1909.62 + 1810.798, Wy -3616.398 - 557.532 - 1624.166;
  // xg 6236.148 / 2165.952 = 2.87917, yg -5798.096 / 2165.952 = -2.67693.
  EXPECT_NEAR(s.q().blk_res[0][0].sv, 102.725, 1e-9);
  weighttest::expect_totals(s.q().blk_res[0][0], 2165.952, 6236.148, -5798.096, 2.879, -2.677);

  std::vector<std::string> vv = s.lines("BKVV_000.PFM");
  EXPECT_EQ(vv[3], sj(u8"    《A:LBK》 重量の算定"));
  EXPECT_EQ(vv[5], sj(u8"   │  名        称  │ 形状寸法 (m)           │数│   Ｖ   │   γ   │    Ｗ    │"));
  EXPECT_EQ(vv[11], sj(u8"   │扶  壁  （三角）│ 3.000x 0.500x 3.000x1/2│ 2│   4.500│  24.000│   108.000│"));
  // 11 members, 4 + 8 fill rows: 8 + (11 + 1 + 2) + (4 + 1 + 2) + (8 + 1 + 2).
  EXPECT_EQ(vv[1], "40");
  const std::vector<std::string> want = {
      sj(u8"底  版          "), sj(u8"前  壁          "), sj(u8"扶  壁    （縦）"), sj(u8"扶  壁  （三角）"),
      sj(u8"扶  壁    （横）"), sj(u8"垂直ハンチ      "), sj(u8"水平ハンチ横断側"), sj(u8"水平ハンチ縦断側"),
      sj(u8"隅角部ハンチ    "), sj(u8"フーチング      "), sj(u8"フーチングハンチ"), sj(u8"    小  計      "),
      sj(u8"砂              "), sj(u8"      扶壁   縦 "), sj(u8"      扶壁  三角"), sj(u8"      垂直ハンチ"),
      sj(u8"    小  計      "), sj(u8"砂              "), sj(u8"      扶壁   縦 "), sj(u8"      扶壁  三角"),
      sj(u8"      扶壁   横 "), sj(u8"      垂直ハンチ"), sj(u8"    水平ハンチ横"), sj(u8"    水平ハンチ縦"),
      sj(u8"    隅角部ハンチ"), sj(u8"    小  計      ")};
  EXPECT_EQ(names(vv), want);

  // Per metre about the study point (0, -5): 2165.952 / 5 = 433.1904 -> 433.19.
  weighttest::with_list(s.q(), [&](platform::TextWriter& list) { quaywall::pt_wt(s.q(), 0, list); });
  EXPECT_DOUBLE_EQ(s.q().g[0].w, 433.19);
}

struct BuoyancyCase {
  const char* name;
  double rwl;
  double sw, swx, swy, xg, yg;
  int lines;
};

class LBlockBuoyancy : public testing::TestWithParam<BuoyancyCase> {};

TEST_P(LBlockBuoyancy, MembersAndFillBelowTheWaterLine) {
  const BuoyancyCase& c = GetParam();
  Section s;
  l_block(s, c.rwl);
  EXPECT_EQ(run(s, 1), 0);
  weighttest::expect_totals(s.q().blk_res[0][1], c.sw, c.swx, c.swy, c.xg, c.yg);
  EXPECT_EQ(s.lines("FKVV_000.PFM")[1], std::to_string(c.lines));
  // Every row below water, nothing above it: γ - γ' = 10 throughout, so the
  // buoyancy is 10 times the outer volume below R.W.L.
}

INSTANTIATE_TEST_SUITE_P(
    ByWaterLevel, LBlockBuoyancy,
    testing::Values(
        // Above the top: the members with their full sizes (W 436.83) and the
        // sand whole (20 - 10), 5 .. 1: fill 700 at (3.25, 3), buttress -20 at
        // (1.75, 3), triangle 3 x 0.5 x 3 -> -45 at (3, 3), lower part -30 at
        // (3.5, 1.5), haunches -7.2, -5.76, -1.26, -0.36: 590.42. 10 x 102.725.
        // Wx 1048.221 + 1966.304, Wy -1506.832 - 1121.818; xg 2.93456, yg -2.55892.
        BuoyancyCase{"AboveTheTop", 1.0, 1027.25, 3014.525, -2628.65, 2.935, -2.559, 8 + 14 + 11},
        // In the sloped part at 3.0: bw = 0.5 + 3 x 2 / 3 = 2.5, tw 1, the
        // triangle 1.0 high, the lower rectangle 1.0, wall and buttress 2.0 high.
        // Members 200, 50, 50 (2.5 x 0.5 x 2 x 2) at 2.75, 5 at (4.333, 2.333),
        // 10 at 4.5, 3.6, the haunches 5.76, 1.26, 0.36, footing 25 and 2.25;
        // the sand below water as the lower piece of the weight, at half its
        // unit weight: 274.02. Below 3.0: 20 + 2.5 + 0.225 + 35 + 5 = 62.725.
        // Wx 909.126 + 905.399, Wy -1416.567 - 812.083; xg 2.89283, yg -3.55305.
        BuoyancyCase{"InTheSlopedPart", -2.0, 627.25, 1814.525, -2228.65, 2.893, -3.553, 8 + 14 + 11},
        // Below the sloped part at 1.5: bw 4.0 is beyond the full width 3.5,
        // so the buttress is 3.5 wide and 0.5 high, and the triangle and the
        // lower part drop out (tw 0). Members 200, 12.5, 17.5, 0.9, 5.76, 1.26,
        // 0.36, 25, 2.25; sand 1.5 .. 1: fill 87.5, buttress -17.5 at the
        // centre 3.25, vertical haunches -0.9 and the slab haunches: 61.72.
        // Below 1.5: 20 + 2.5 + 0.225 + 8.75 + 1.25 = 32.725.
        // Wx 710.641 + 203.884, Wy -1173.307 - 230.343; xg 2.79458, yg -4.28923.
        BuoyancyCase{"BelowTheSlopedPart", -3.5, 327.25, 914.525, -1403.65, 2.795, -4.289, 8 + 12 + 9},
        // Inside the slab at 0.5: only the slab and the footing below R.W.L.,
        // each 0.5 high: 4 x 5 x 0.5 -> 100 at (3, 0.25) and 1 x 5 x 0.5 -> 25
        // at (0.5, 0.25); the footing haunch stands above water; the sand adds
        // nothing. 10 x 5 x 0.5 x 5.
        BuoyancyCase{"InsideTheSlab", -4.5, 125.0, 312.5, -593.75, 2.5, -4.75, 8 + 2 + 1 + 2},
        // At the slab top, -4.0: nothing above the slab is under water, the
        // haunches on it included; the slab whole, 4 x 5 x 1 -> 200 at (3,
        // -4.5), the footing 25 at (0.5, -4.75) and its haunch, 0.5 below
        // water, 0.3 x 5 x 0.3 / 2 -> 2.25 at (1 - 0.1, -5 + 0.5 + 0.1); the
        // sand, whose bottom lies at R.W.L., adds nothing.
        // Wx 600 + 12.5 + 2.025, Wy -900 - 118.75 - 9.9; xg 614.525 / 227.25
        // = 2.70418, yg -1028.65 / 227.25 = -4.52651.
        BuoyancyCase{"AtTheSlabTop", -4.0, 227.25, 614.525, -1028.65, 2.704, -4.527, 8 + 3 + 1 + 2}),
    [](const testing::TestParamInfo<BuoyancyCase>& info) { return std::string(info.param.name); });

TEST(LBlockBuoyancy, InsideTheSlabNoMemberHasANegativeHeight) {
  Section s;
  l_block(s, -4.5);
  run(s, 1);
  const std::vector<std::string> vv = s.lines("FKVV_000.PFM");
  ASSERT_EQ(vv.size(), 15u);
  weighttest::expect_lines(
      std::vector<std::string>(vv.begin() + 8, vv.end() - 3),
      {sj(u8"   │底  版          │ 4.000x 5.000x 0.500    │ 1│  10.000│  10.000│   100.000│"),
       sj(u8"   │フーチング      │ 1.000x 5.000x 0.500    │ 1│   2.500│  10.000│    25.000│"),
       sj(u8"   ├────────┼────────────┴─┼────┼────┼─────┤"),
       sj(u8"   │    小  計      │                            │  12.500│        │   125.000│")});
}

TEST(LBlockBuoyancy, NoneAtTheBottom) {
  for (int sub : {1, 3}) {
    SCOPED_TRACE(sub);
    Section s;
    l_block(s, -5.0).sub = static_cast<short>(sub);
    EXPECT_EQ(run(s, 1), -1);
    EXPECT_EQ(s.q().blk_res[0][1].sw, 0.0);
    weighttest::expect_lines(s.lines("FKLB_000.PFM"),
                             {"FKLB_000.PFM", "2", "", sj(u8"    《A:LBK》 浮力は作用しない")});
  }
}

TEST(LBlockWeight, ButtressWithoutSlope) {
  // wid[2] = wid[0] - wid[1] and hgt[2] = hgt[0] - hgt[1]: a rectangular
  // buttress 3.5 wide and 4 high. The triangle and the lower part drop out
  // in the weight (tw 0), and the buoyancy with R.W.L. at 3.0 takes the
  // buttress 3.5 wide and 2.0 high without a sloped part to divide by.
  Section s;
  common::WallBlock& b = l_block(s, -2.0);
  b.wid[2] = 3.5;
  b.hgt[2] = 4.0;
  b.n_fill = 0;
  run(s, 0);
  std::vector<std::string> vv = s.lines("BKVV_000.PFM");
  EXPECT_EQ(vv[10], sj(u8"   │扶  壁    （縦）│ 3.500x 0.500x 4.000    │ 2│  14.000│  24.000│   336.000│"));
  EXPECT_EQ(vv[11].substr(5, 16), sj(u8"垂直ハンチ      "));
  run(s, 1);
  // Below 3.0: slab 20, footing 2.5 and its haunch 0.225, wall 0.5 x 2 x 5 =
  // 5, buttresses 3.5 x 0.5 x 2 x 2 = 7, vertical haunches 0.36, slab
  // haunches 0.738.
  EXPECT_NEAR(s.q().blk_res[0][1].sv, 20 + 2.5 + 0.225 + 5 + 7 + 0.36 + 0.738, 1e-9);
}

TEST(LBlockWeight, SubtypesAndTheCornerHaunchRule) {
  struct Case {
    int sub, keson;
    std::size_t members;  // member rows printed
    const char8_t* row;   // a row of the centroid page that differs
  };
  // KESON 1 puts the corner haunch at 5/8 and 3/8 of its leg from the
  // corner: (1.5 + 0.1875, -5 + 1 + 0.1125) with a leg of 0.3, the halves
  // of 0.001 going to the even multiple: (1.688, -3.888). W.x 0.864 x 1.688
  // = 1.458432, W.y 0.864 x -3.888 = -3.359232.
  for (const Case& c : {
           Case{4, 0, 9, u8"   │隅角部ハンチ    │     0.864│   1.600│  -3.900│       1.382│      -3.370│"},
           Case{1, 1, 11, u8"   │隅角部ハンチ    │     0.864│   1.688│  -3.888│       1.458│      -3.359│"},
           // Trapezoidal footing: its haunch 1.0 wide, 0.3 x 1 x 5 / 2 = 0.75 m3,
           // 18 kN at two thirds of the width, (0.667, 0.6).
           Case{2, 0, 11, u8"   │フーチングハンチ│    18.000│   0.667│  -4.400│      12.006│     -79.200│"},
       }) {
    SCOPED_TRACE(c.sub);
    Section s;
    l_block(s, -2.0).sub = static_cast<short>(c.sub);
    s.q().flg.keson = c.keson;
    s.q().in.blk[0].n_fill = 0;
    run(s, 0);
    std::vector<std::string> vm = s.lines("BKVM_000.PFM");
    EXPECT_EQ(names(s.lines("BKVV_000.PFM")).size(), c.members + 1);
    bool found = false;
    for (const std::string& l : vm) found = found || l == sj(c.row);
    EXPECT_TRUE(found) << kbwtest::utf8(c.row);
  }
}

}  // namespace
