// The cellular block weighed and its buoyancy computed member by member,
// worked by hand for R.W.L. above the block, within its frame, within the
// footing haunch and at its bottom, and checked against its outer volume.
#include "tests/quaywall/weight/member_blocks.h"

namespace {

using weighttest::Section;
using weighttest::sj;
using weighttest::cellular;

int run(Section& s, int mode) {
  int rc = 0;
  weighttest::with_list(s.q(), [&](platform::TextWriter& list) { rc = quaywall::wt_cel(s.q(), 0, list, mode); });
  return rc;
}

TEST(CellularWeight, WholeFrameAndTheFillSplitAtTheWaterLine) {
  Section s;
  cellular(s, -2.0);  // R.W.L. 4.0 above the bottom, inside the sand
  EXPECT_EQ(run(s, 0), 0);
  // Frame with γ 24, its full height 6 (centroid -3):
  //   side walls along 0.5 x 4 x 6 x 2 = 24 m3, 576 at 3.5
  //   partition along  0.5 x 4 x 6     = 12,    288 at 3.25
  //   side walls across 3.5 x 0.5 x 6 x 2 = 21, 504 at 3.536
  //   vertical haunches 0.2 x 0.2 x 6 / 2 x 8 = 0.96, 23.04 at 3.375
  //   footing 1 x 4 x 0.5 = 2, 48 at (0.5, -5.75)
  //   footing haunch 0.5 x 4 x 0.5 / 2 = 0.5, 12 at (1 - 0.5/3, -5.5 + 0.5/3)
  //   = (0.833, -5.333)                                  60.46 m3, 1451.04
  // Cap above water (20), 1 high at -0.5: 4.5 -> 90 at 2.25, 6 -> 120 at 4.5,
  //   haunches -0.16 -> -3.2 at 3.375                    10.34,     206.8
  // Sand above water (18), 5 .. 4, at -1.5: 81, 108, -2.88    10.34, 186.12
  // Sand below water (20), 4 .. 0, at -4: 360, 480, -12.8     41.36, 827.2
  EXPECT_NEAR(s.q().blk_res[0][0].sv, 122.5, 1e-9);  // the outer volume 5 x 4 x 6 + 2 + 0.5
  // Wx: 2016 + 936 + 1782.144 + 77.76 + 24 + 9.996; 202.5 + 540 - 10.8;
  //     182.25 + 486 - 9.72; 810 + 2160 - 43.2
  // Wy: -1728 - 864 - 1512 - 69.12 - 276 - 63.996; -45 - 60 + 1.6;
  //     -121.5 - 162 + 4.32; -1440 - 1920 + 51.2
  // xg 9162.93 / 2671.16 = 3.43032, yg -8204.496 / 2671.16 = -3.07151.
  weighttest::expect_totals(s.q().blk_res[0][0], 2671.16, 4845.9 + 731.7 + 658.53 + 2926.8,
                            -4513.116 - 103.4 - 279.18 - 3308.8, 3.430, -3.072);

  // The volume page: 8 + (6 rows + 1 + 2) + 3 fill groups of (3 + 1 + 2).
  std::vector<std::string> vv = s.lines("BKVV_000.PFM");
  ASSERT_EQ(vv.size(), 37u);
  EXPECT_EQ(vv[1], "35");
  EXPECT_EQ(vv[8], sj(u8"   │側 壁   縦断側  │ 0.50x 4.00x 6.000    │ 2│  24.000│  24.000│   576.000│"));
  EXPECT_EQ(vv[11], sj(u8"   │垂直ﾊﾝﾁ         │ 0.20x 0.20x 6.000x1/2│ 8│   0.960│  24.000│    23.040│"));
  EXPECT_EQ(vv[13], sj(u8"   │ﾌｰﾁﾝｸﾞﾊﾝﾁ       │ 0.50x 4.00x 0.500x1/2│ 1│   0.500│  24.000│    12.000│"));
  EXPECT_EQ(vv[14], sj(u8"   ├────────┼───────────┴─┼────┼────┼─────┤"));
  EXPECT_EQ(vv[15], sj(u8"   │    小  計      │                          │  60.460│        │  1451.040│"));
  EXPECT_EQ(vv[17], sj(u8"   │蓋              │ 1.50x 3.00x 1.000    │ 1│   4.500│  20.000│    90.000│"));
  EXPECT_EQ(vv[19], sj(u8"   │      垂直ハンチ│ 0.20x 0.20x 1.000x1/2│ 8│  -0.160│  20.000│    -3.200│"));
  // A layer cut by R.W.L. shows its name on both of its segments.
  EXPECT_EQ(vv[23], sj(u8"   │砂              │ 1.50x 3.00x 1.000    │ 1│   4.500│  18.000│    81.000│"));
  EXPECT_EQ(vv[29], sj(u8"   │砂              │ 1.50x 3.00x 4.000    │ 1│  18.000│  20.000│   360.000│"));
  EXPECT_EQ(vv[35], sj(u8"   │    合  計      │                          │ 122.500│        │  2671.160│"));

  // Per metre about the study point (0, -6): 2671.16 / 4 = 667.79.
  weighttest::with_list(s.q(), [&](platform::TextWriter& list) { quaywall::pt_wt(s.q(), 0, list); });
  EXPECT_DOUBLE_EQ(s.q().g[0].w, 667.79);
}

// A layer whose bottom lies at R.W.L. weighs wholly as above water, also
// when the level is formed in binary: the sand made 3.1 thick ends at 6 - 1 -
// 3.1 = 1.9 above the bottom, and R.W.L. -4.1 lies at 1.9000000000000004
// above it. The frame as above, 60.46 m3 and 1451.04; the cap above water,
// 10.34 and 206.8; the sand above water, 3.1 high (18): 1.5 x 3 x 3.1 =
// 13.95 -> 251.1, 2 x 3 x 3.1 = 18.6 -> 334.8, the haunches 0.2 x 0.2 x 3.1
// / 2 x 8 = -0.496 -> -8.928: 32.054 and 576.972. One group for each layer:
// 8 + (6 + 1 + 2) + 2 x (3 + 1 + 2) lines after the name and the count.
TEST(CellularWeight, ALayerEndingAtTheWaterLineWeighsAsAboveWater) {
  Section s;
  cellular(s, -4.1).fill_t[1] = 3.1;
  EXPECT_EQ(run(s, 0), 0);
  EXPECT_NEAR(s.q().blk_res[0][0].sv, 60.46 + 10.34 + 32.054, 1e-9);
  EXPECT_NEAR(s.q().blk_res[0][0].sw, 1451.04 + 206.8 + 576.972, 1e-9);
  std::vector<std::string> vv = s.lines("BKVV_000.PFM");
  ASSERT_EQ(vv.size(), 31u);
  EXPECT_EQ(vv[1], "29");
  EXPECT_EQ(vv[23], sj(u8"   │砂              │ 1.50x 3.00x 3.100    │ 1│  13.950│  18.000│   251.100│"));
}

struct BuoyancyCase {
  const char* name;
  double rwl;
  double sw, swx, swy, xg, yg;
  int lines;  // the line count of the volume page
};

class CellularBuoyancy : public testing::TestWithParam<BuoyancyCase> {};

TEST_P(CellularBuoyancy, FrameAndFillBelowTheWaterLine) {
  const BuoyancyCase& c = GetParam();
  Section s;
  cellular(s, c.rwl);
  EXPECT_EQ(run(s, 1), 0);
  weighttest::expect_totals(s.q().blk_res[0][1], c.sw, c.swx, c.swy, c.xg, c.yg);
  EXPECT_EQ(s.lines("FKVV_000.PFM")[1], std::to_string(c.lines));
  EXPECT_EQ(s.lines("FKVM_000.PFM")[1], std::to_string(c.lines));
}

INSTANTIATE_TEST_SUITE_P(
    ByWaterLevel, CellularBuoyancy,
    testing::Values(
        // Wholly below: frame with γ - γ' = 10 and both layers with 21 - 11
        // and 20 - 10 = 10, so the buoyancy is 10 x the outer volume 122.5.
        // Frame 240, 120, 210, 9.6, 20, 5 (Wx 840 + 390 + 742.56 + 32.4 + 10 +
        // 4.165, Wy -720 - 360 - 630 - 28.8 - 115 - 26.665); cap 45, 60, -1.6
        // at -0.5; sand 5 high at -3.5: 225, 300, -8.
        // xg 4214.225 / 1225 = 3.44018, yg -3741.665 / 1225 = -3.05442.
        BuoyancyCase{"Submerged", 1.0, 1225.0, 2019.125 + 365.85 + 1829.25, -1880.465 - 51.7 - 1809.5, 3.440,
                     -3.054, 8 + 9 + 6 + 6},
        // R.W.L. -2 within the frame: walls 4 high at -4: 160, 80, 140, 6.4;
        // footing 20 and its haunch 5 whole; the cap above water adds nothing;
        // the sand 4 .. 0: 180, 240, -6.4 at -4. 10 x (5 x 4 x 4 + 2 + 0.5).
        // Wx 560 + 260 + 495.04 + 21.6 + 10 + 4.165 + 405 + 1080 - 21.6,
        // Wy -640 - 320 - 560 - 25.6 - 115 - 26.665 - 720 - 960 + 25.6;
        // xg 2814.205 / 825 = 3.41116, yg -3341.665 / 825 = -4.05050.
        BuoyancyCase{"WithinTheFrame", -2.0, 825.0, 2814.205, -3341.665, 3.411, -4.051, 8 + 9 + 6},
        // R.W.L. -5.2 within the footing haunch: d = 0.2 above water, h_t 0.3.
        // Walls 0.8 high at -5.6: 32, 16, 28, 1.28; footing 20; the haunch
        // below water, a trapezoid 0.5 wide below and 0.2 above: triangle
        // 0.3 x 4 x 0.3 / 2 -> 1.8 at (1 - 0.2 - 0.1, -5.4), rectangle
        // 0.2 x 4 x 0.3 -> 2.4 at (0.9, -5.35); sand 0.8 .. 0 at -5.6: 36, 48,
        // -1.28. Outer volume below water 16 + 2 + 0.42.
        // Wx 112 + 52 + 99.008 + 4.32 + 10 + 1.26 + 2.16 + 81 + 216 - 4.32,
        // Wy -179.2 - 89.6 - 156.8 - 7.168 - 115 - 9.72 - 12.84 - 201.6 -
        // 268.8 + 7.168; xg 573.428 / 184.2 = 3.11307, yg -5.61107.
        BuoyancyCase{"WithinTheFootingHaunch", -5.2, 184.2, 573.428, -1033.56, 3.113, -5.611, 8 + 10 + 6}),
    [](const testing::TestParamInfo<BuoyancyCase>& info) { return std::string(info.param.name); });

TEST(CellularBuoyancy, RowsByWaterLevelState) {
  struct Case {
    double rwl;
    std::vector<const char8_t*> members;  // the names of the member rows printed
  };
  const char8_t* walls[] = {u8"側 壁   縦断側  ", u8"隔 壁   縦断側  ", u8"側 壁   横断側  ", u8"垂直ﾊﾝﾁ         "};
  for (const Case& c : {
           // At the top: cut there, the same rows as wholly below.
           Case{0.0, {u8"ﾌｰﾁﾝｸﾞ          ", u8"ﾌｰﾁﾝｸﾞﾊﾝﾁ       "}},
           // At the top of the footing haunch: split, the rectangle part 0 wide.
           Case{-5.0, {u8"ﾌｰﾁﾝｸﾞ          ", u8"ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     ", u8"ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     "}},
           // Within the footing: no haunch row.
           Case{-5.8, {u8"ﾌｰﾁﾝｸﾞ          "}},
       }) {
    SCOPED_TRACE(c.rwl);
    Section s;
    cellular(s, c.rwl);
    run(s, 1);
    std::vector<std::string> vv = s.lines("FKVV_000.PFM");
    std::vector<std::string> names;
    for (std::size_t k = 8; k < vv.size() && vv[k].find(sj(u8"├")) == std::string::npos; ++k) {
      names.push_back(vv[k].substr(5, 16));
    }
    std::vector<std::string> want;
    for (const char8_t* n : walls) want.push_back(sj(n));
    for (const char8_t* n : c.members) want.push_back(sj(n));
    EXPECT_EQ(names, want);
  }
  // At the top of the haunch the rectangle part is printed with width 0.
  Section s;
  cellular(s, -5.0);
  run(s, 1);
  EXPECT_EQ(s.lines("FKVV_000.PFM")[14],
            sj(u8"   │ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     │ 0.00x 4.00x 0.500    │ 1│   0.000│  10.000│     0.000│"));
}

TEST(CellularBuoyancy, NoneAtTheBottom) {
  Section s;
  cellular(s, -6.0);
  EXPECT_EQ(run(s, 1), -1);
  EXPECT_EQ(s.q().blk_res[0][1].sw, 0.0);
  weighttest::expect_lines(s.lines("FKVV_000.PFM"), {"FKVV_000.PFM", "2", "", sj(u8"    《A:CEL》 浮力は作用しない")});
  EXPECT_FALSE(s.has("FKVM_000.PFM"));
}

TEST(CellularWeight, WithoutFootingTheMemberGroupClosesAfterItsLastPrintedRow) {
  // No footing (sub 5 and sub 0) and no vertical haunches: the member rows
  // printed end with the side walls across (one cell along, so no partition
  // across), and the closing separator follows them.
  for (int sub : {5, 0}) {
    SCOPED_TRACE(sub);
    Section s;
    common::WallBlock& b = cellular(s, 1.0);
    b.sub = static_cast<short>(sub);
    b.hch[0] = 0;
    b.n_fill = 0;
    run(s, 0);
    std::vector<std::string> vv = s.lines("BKVV_000.PFM");
    ASSERT_EQ(vv.size(), 16u);
    EXPECT_EQ(vv[1], "14");  // 8 + 3 rows + 1 + 2
    EXPECT_EQ(vv[10].substr(5, 16), sj(u8"側 壁   横断側  "));
    EXPECT_EQ(vv[11], sj(u8"   ├────────┼───────────┴─┼────┼────┼─────┤"));
    // 24 + 12 + 21 m3 of concrete.
    EXPECT_NEAR(s.q().blk_res[0][0].sv, 57.0, 1e-9);
  }
}

}  // namespace
