// Rectangle, box of given weight and catalogue block: weight, centroid and
// buoyancy per metre of wall, worked by hand.
#include "tests/quaywall/weight/weight_test_util.h"

namespace {

using weighttest::Section;
using weighttest::sj;

// Rectangle 3 wide and 4 high, left side at x = 1, bottom at -2, gam 22.6,
// gam_s 23.0, gam_w 13.0.
common::WallBlock& rectangle(Section& s) {
  common::WallBlock& b = s.block(0, 1, 22.6, 13.0, 23.0);
  b.x0 = 1.0;
  b.y0 = -2.0;
  b.px[0] = 3.0;
  b.py[0] = 4.0;
  s.point(0, 0.0, -2.0, {0});
  return b;
}

TEST(Rectangle, CutByRwlWeighsBothPartsAndFloatsTheLowerOne) {
  // R.W.L. +0.5: above 3 x 1.5 x 22.6 = 101.7 at y 0.5 + 0.75 = 1.25;
  // below 3 x 2.5 x 23 = 172.5 at y -2 + 1.25 = -0.75; x = 2.5 for both.
  // Sum 274.2, Wx 254.25 + 431.25 = 685.5, Wy 127.125 - 129.375 = -2.25,
  // yg = -2.25 / 274.2 = -0.0082 -> -0.008. Buoyancy 3 x 2.5 x 10 = 75.
  Section s;
  rectangle(s);
  s.q().in.dc.rwl = 0.5;
  quaywall::calc_wt(s.q());
  const quaywall::BlockResult& w = s.q().blk_res[0][0];
  EXPECT_DOUBLE_EQ(w.sw, 274.2);
  EXPECT_DOUBLE_EQ(w.swx, 685.5);
  EXPECT_DOUBLE_EQ(w.swy, -2.25);
  EXPECT_DOUBLE_EQ(w.xg, 2.5);
  EXPECT_DOUBLE_EQ(w.yg, -0.008);
  std::vector<std::string> page = s.lines("BKNI_000.PFM");
  const std::vector<std::string> expected = {
      "BKNI_000.PFM", "13", "", sj(u8"    《A:BLK0》 "),
      sj(u8"   ┌─┬─────────────┬────┬────┬─────┬─────┐"),
      sj(u8"   │No│     底辺 x 高さ x  γ    │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │"),
      sj(u8"   │  │                  Ｗ(kN/m)│ ｘ (m) │ ｙ (m) │ (kN･m/m) │ (kN･m/m) │"),
      sj(u8"   ├─┼─────────────┼────┼────┼─────┼─────┤"),
      sj(u8"   │ 1│     3.000x 1.500x22.600  │        │        │          │          │"),
      sj(u8"   │  │                =  101.700│   2.500│   1.250│   254.250│   127.125│"),
      sj(u8"   │ 2│     3.000x 2.500x23.000  │        │        │          │          │"),
      sj(u8"   │  │                =  172.500│   2.500│  -0.750│   431.250│  -129.375│"),
      sj(u8"   ├─┼─────────────┼────┼────┼─────┼─────┤"),
      sj(u8"   │計│                   274.200│*  2.500│* -0.008│   685.500│    -2.250│"),
      sj(u8"   └─┴─────────────┴────┴────┴─────┴─────┘")};
  weighttest::expect_lines(page, expected);

  const quaywall::BlockResult& f = s.q().blk_res[0][1];
  EXPECT_DOUBLE_EQ(f.sw, 75.0);
  EXPECT_DOUBLE_EQ(f.yg, -0.75);  // half the submerged height
  std::vector<std::string> fk = s.lines("FKNI_000.PFM");
  ASSERT_EQ(fk.size(), 13u);
  EXPECT_EQ(fk[1], "11");
  EXPECT_EQ(fk[5], sj(u8"   │No│     底辺 x 高さ x γ-γ' │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │"));
  EXPECT_EQ(fk[9], sj(u8"   │  │                =   75.000│   2.500│  -0.750│   187.500│   -56.250│"));
  EXPECT_DOUBLE_EQ(s.q().g[0].wf, 75.0);
  EXPECT_DOUBLE_EQ(s.q().g[0].mwf, 187.5);
}

TEST(Rectangle, WaterStatesAtTheBoundaries) {
  struct Case {
    const char* what;
    double rwl;
    double gam_s;
    int rows;       // weight rows
    double sw;      // weight
    double yg;
    double buoy;    // buoyancy (0: the no-buoyancy page)
  } cases[] = {
      // Top exactly at R.W.L.: cut, with an empty upper row and the whole
      // block below: 3 x 4 x 23 = 276 at -2 + 2 = 0; buoyancy 3 x 4 x 10.
      {"top at R.W.L.", 2.0, 23.0, 2, 276.0, 0.0, 120.0},
      // Bottom exactly at R.W.L.: wholly above water, 3 x 4 x 22.6 = 271.2.
      {"bottom at R.W.L.", -2.0, 23.0, 1, 271.2, 0.0, 0.0},
      // Wholly below: 276 with gam_s.
      {"wholly below", 3.0, 23.0, 1, 276.0, 0.0, 120.0},
      // Cut, but gam and gam_s within 0.0001: one row with gam, the full height.
      {"same unit weight", 0.5, 22.60005, 1, 271.2, 0.0, 3 * 2.5 * (22.60005 - 13.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Section s;
    rectangle(s).gam_s = c.gam_s;
    s.q().in.dc.rwl = c.rwl;
    quaywall::calc_wt(s.q());
    EXPECT_DOUBLE_EQ(s.q().blk_res[0][0].sw, c.sw);
    EXPECT_DOUBLE_EQ(s.q().blk_res[0][0].yg, c.yg);
    EXPECT_EQ(s.lines("BKNI_000.PFM")[1], std::to_string(2 * c.rows + 9));
    EXPECT_NEAR(s.q().blk_res[0][1].sw, c.buoy, 0.0005);
    EXPECT_EQ(s.lines("FKNI_000.PFM")[1], c.buoy == 0 ? "2" : "11");
  }
}

// Box of given weight: 2 wide, 3 high, 5 long, 900 kN, displacing 20 m3, its
// centroid given at (4, 1.5), bottom at 0. gam = 900 / 30 = 30; gam_w =
// (900 - 10.1 x 20) / 30 = 23.2667 -> 23.267.
common::WallBlock& box(Section& s) {
  common::WallBlock& b = s.block(0, 4, 0.0, 0.0, 0.0);
  b.w = 900.0;
  b.b = 2.0;
  b.h = 3.0;
  b.l = 5.0;
  b.vc = 20.0;
  b.xg = 4.0;
  b.yg = 1.5;
  s.point(0, 0.0, 0.0, {0});
  return b;
}

TEST(GivenWeightBox, WeighsWholeAndFloatsItsSubmergedHeightAtTheGivenCentroid) {
  Section s;
  box(s);
  s.q().in.dc.rwl = 2.0;
  quaywall::calc_wt(s.q());
  EXPECT_DOUBLE_EQ(s.q().in.blk[0].gam, 30.0);
  EXPECT_DOUBLE_EQ(s.q().in.blk[0].gam_w, 23.267);
  // 2 x 3 x 30 = 180 = 900 / 5 per metre, whatever the water level.
  const quaywall::BlockResult& w = s.q().blk_res[0][0];
  EXPECT_DOUBLE_EQ(w.sw, 180.0);
  EXPECT_DOUBLE_EQ(w.swx, 720.0);
  EXPECT_DOUBLE_EQ(w.swy, 270.0);
  // 2 x 2 x (30 - 23.267) = 26.932 at the given centroid.
  const quaywall::BlockResult& f = s.q().blk_res[0][1];
  EXPECT_DOUBLE_EQ(f.sw, 26.932);
  EXPECT_DOUBLE_EQ(f.xg, 4.0);
  EXPECT_DOUBLE_EQ(f.yg, 1.5);
  EXPECT_DOUBLE_EQ(f.swx, 107.728);
  EXPECT_EQ(s.lines("BKSH_000.PFM")[1], "11");
  EXPECT_EQ(s.lines("FKSH_000.PFM")[9], sj(u8"   │  │                =   26.932│   4.000│   1.500│   107.728│    40.398│"));
}

TEST(GivenWeightBox, AtOrAboveRwlHasNoBuoyancy) {
  Section s;
  box(s);
  s.q().in.dc.rwl = 0.0;
  quaywall::calc_wt(s.q());
  EXPECT_DOUBLE_EQ(s.q().blk_res[0][0].sw, 180.0);
  EXPECT_EQ(s.q().blk_res[0][1].sw, 0.0);
  EXPECT_EQ(s.lines("FKSH_000.PFM"), (std::vector<std::string>{"FKSH_000.PFM", "2", "",
                                                                 sj(u8"    《A:BLK0》 浮力は作用しない")}));
}

TEST(GivenWeightBox, WithoutVolumeStopsNamingTheBlock) {
  Section s;
  box(s).h = 0.0;
  EXPECT_EXIT(quaywall::calc_wt(s.q()), testing::ExitedWithCode(1),
              "\\[error\\] " + kbwtest::utf8(u8"壁体ブロック A:BLK0 ") + ".*" + kbwtest::utf8(u8"体積"));
  EXPECT_EQ(s.bytes("mode.flg"), "-1\r\n");
}

// Catalogue block 3 wide, 2 long, 4 high, 18 m3, centroid (1.2, 1.5), depth
// table (1, 4) (2, 9); placed at x0 = 10, bottom 0, gam 23.
common::CatalogueBlock& catalogue(Section& s) {
  common::WallBlock& b = s.block(0, 8, 23.0, 0.0, 0.0);
  b.x0 = 10.0;
  b.cat_no = 1;
  s.q().in.n_cat = 2;
  common::CatalogueBlock& c = s.q().in.cat[1];
  c.b = 3.0;
  c.l = 2.0;
  c.h = 4.0;
  c.xg = 1.2;
  c.yg = 1.5;
  c.v = 18.0;
  c.n_dep = 2;
  c.dep[0] = 1.0;
  c.dvol[0] = 4.0;
  c.dep[1] = 2.0;
  c.dvol[1] = 9.0;
  s.point(0, 0.0, 0.0, {0});
  return c;
}

TEST(CatalogueBlock, WeighsItsVolumePerMetre) {
  // 18 x 23 / 2 = 207 at (11.2, 1.5).
  Section s;
  catalogue(s);
  s.q().in.dc.rwl = 1.5;
  quaywall::calc_wt(s.q());
  const quaywall::BlockResult& w = s.q().blk_res[0][0];
  EXPECT_DOUBLE_EQ(w.sw, 207.0);
  EXPECT_DOUBLE_EQ(w.xg, 11.2);
  EXPECT_DOUBLE_EQ(w.swx, 2318.4);
  std::vector<std::string> page = s.lines("BKST_000.PFM");
  ASSERT_EQ(page.size(), 11u);
  EXPECT_EQ(page[1], "9");
  EXPECT_EQ(page[8], sj(u8"   │ 1│  18.000 x 23.000 / 2.000 │        │        │          │          │"));
  EXPECT_EQ(page[9], sj(u8"   │  │               =   207.000│  11.200│   1.500│  2318.400│   310.500│"));
  // Depth 1.5 between the rows (1, 4) and (2, 9): 6.5 m3, 6.5 x 10.1 / 2 = 32.825.
  EXPECT_DOUBLE_EQ(s.q().blk_res[0][1].sw, 32.825);
  EXPECT_EQ(s.lines("FKST_000.PFM")[5],
            sj(u8"   │No│    Ｖ   x   γw  /  Ｌ   │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │"));
}

TEST(CatalogueBlock, DisplacedVolumeByDepth) {
  struct Case {
    const char* what;
    double rwl;
    int n_dep;
    short mirror;
    double buoy;  // V x 10.1 / 2
    double xg;
  } cases[] = {
      {"below the first row, from (0, 0)", 0.5, 2, 0, 2.0 * 10.1 / 2, 11.2},
      {"on a row within 0.0001", 1.00005, 2, 0, 4.0 * 10.1 / 2, 11.2},
      // Beyond the last row the table closes at the block's height and
      // volume: (18 - 9) / (4 - 2) x (3 - 2) + 9 = 13.5.
      {"beyond the last row", 3.0, 2, 0, 13.5 * 10.1 / 2, 11.2},
      {"no table", 2.0, 0, 0, 9.0 * 10.1 / 2, 11.2},
      {"top within 0.0001: wholly below", 4.00005, 2, 0, 18.0 * 10.1 / 2, 11.2},
      {"mirrored: x0 + B - xg", 1.5, 2, 1, 6.5 * 10.1 / 2, 11.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Section s;
    catalogue(s).n_dep = c.n_dep;
    s.q().in.blk[0].mirror = c.mirror;
    s.q().in.dc.rwl = c.rwl;
    quaywall::calc_wt(s.q());
    EXPECT_NEAR(s.q().blk_res[0][1].sw, c.buoy, 1e-9);
    EXPECT_DOUBLE_EQ(s.q().blk_res[0][1].xg, c.xg);
    EXPECT_DOUBLE_EQ(s.q().blk_res[0][0].xg, c.xg);
  }
  // The bottom within 0.0001 of R.W.L.: dry.
  Section s;
  catalogue(s);
  s.q().in.dc.rwl = 0.00005;
  quaywall::calc_wt(s.q());
  EXPECT_EQ(s.q().blk_res[0][1].sw, 0.0);
  EXPECT_EQ(s.lines("FKST_000.PFM")[1], "2");
}

TEST(CatalogueBlock, WithoutLengthStopsNamingTheBlock) {
  Section s;
  catalogue(s).l = 0.0;
  EXPECT_EXIT(quaywall::calc_wt(s.q()), testing::ExitedWithCode(1),
              "\\[error\\] " + kbwtest::utf8(u8"壁体ブロック A:BLK0 ") + ".*" + kbwtest::utf8(u8"長さ L"));
}

}  // namespace
