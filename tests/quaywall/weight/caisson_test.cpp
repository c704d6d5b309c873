// The caisson weighed member by member, worked by hand, and against the
// volume balance: the concrete of the outer volume less, for every fill
// layer, (concrete - fill) times the net fill volume of the layer.
#include <cmath>

#include "tests/quaywall/weight/weight_test_util.h"

namespace {

using quaywall::MemberRow;
using weighttest::Section;
using weighttest::sj;

// A caisson 6.0 wide, 8.0 long and 5.0 high with its bottom at -5: slab 0.5,
// side walls 0.4, one partition each way 0.2 (2 x 2 cells of 2.5 x 3.5),
// horizontal footings 0.5 x 0.5 on both sides with haunches of 0.3, haunch
// legs 0.2; a lid of 0.5 (23 kN/m3) over sand 4.0 (20 kN/m3); concrete 24.
common::WallBlock& caisson(Section& s) {
  common::WallBlock& b = s.block(0, 2, 24.0, 14.0, 24.0);
  std::strcpy(b.name, "KES");
  b.sub = 1;
  b.y0 = -5.0;
  b.nx = 2;
  b.ny = 2;
  b.hgt = {5.0, 0.5, 0.5, 0};
  b.wid = {6.0, 0.5, 0.4, 0.2};
  b.len = {8.0, 0.4, 0.2, 0};
  b.hch = {0.2, 0.2, 0.3, 0};
  b.cw_x[0] = b.cw_x[1] = 2.5;
  b.cw_y[0] = b.cw_y[1] = 3.5;
  b.n_fill = 2;
  std::strcpy(b.fill_name[0], sj(u8"蓋").c_str());
  std::strcpy(b.fill_name[1], sj(u8"砂").c_str());
  b.fill_t[0] = 0.5;
  b.fill_t[1] = 4.0;
  b.fill_gs[0] = 23.0;
  b.fill_gs[1] = 20.0;
  s.point(0, -1.0, -5.0, {0});
  return b;
}

// Weighs the caisson of slot 0 into a list of its own.
void weigh(Section& s) {
  weighttest::with_list(s.q(), [&](platform::TextWriter& list) { quaywall::wt_kes(s.q(), 0, list); });
}

TEST(CaissonModel, MembersOfTheSimpleCaisson) {
  Section s;
  caisson(s);
  quaywall::CaissonModel m = quaywall::kes_mdl(s.q(), 0);
  // Cells from s = 0.5 + 0.4: centres 0.9 + 1.25 = 2.15 and 0.9 + 2.7 + 1.25 =
  // 4.85; the partition at 0.5 + 2.9 + 0.1 = 3.5; the box centre 3 + 0.5.
  EXPECT_DOUBLE_EQ(m.c[0], 2.15);
  EXPECT_DOUBLE_EQ(m.c[1], 4.85);
  EXPECT_DOUBLE_EQ(m.c_mean, 3.5);
  EXPECT_DOUBLE_EQ(m.c_w, 3.5);
  EXPECT_DOUBLE_EQ(m.c_h, 3.5);
  EXPECT_DOUBLE_EQ(m.p_mean, 3.5);
  ASSERT_EQ(m.rows.size(), 11u);
  struct Dim {
    double b, l, h;
    int shape, count;
    double y;
  } expected[] = {
      {6.0, 8.0, 0.5, 1, 1, 0.25},                    // slab
      {0.4, 8.0, 4.5, 1, 2, 2.75},                    // side walls along, wall height 5 - 0.5
      {0.2, 8.0, 4.5, 1, 1, 2.75},                    // partition along
      {5.0, 0.4, 4.5, 1, 2, 2.75},                    // side walls across, inner width 6 - 0.8 - 0.2
      {5.0, 0.2, 4.5, 1, 1, 2.75},                    // partition across
      {0.2, 0.2, 4.5, 2, 16, 2.75},                   // vertical haunches, 4 per cell
      {5.0 - 0.8, 0.2, 0.2, 2, 4, 0.5 + 0.2 / 3},     // horizontal across: B_i - 2 nx hch1
      {0.2, 7.0 - 0.8, 0.2, 2, 4, 0.5 + 0.2 / 3},     // horizontal along: L_i - 2 ny hch1
      {0.2, 0.2, 0.2, 3, 16, 0.5 + 3 * 0.2 / 8},      // corner haunches (KESON 1)
      {0.5, 8.0, 0.5, 1, 2, 0.25},                    // two footings
      {0.3, 8.0, 0.3, 2, 2, 0.5 + 0.1},               // footing haunches
  };
  for (std::size_t k = 0; k < m.rows.size(); ++k) {
    SCOPED_TRACE(k);
    const MemberRow& r = m.rows[k];
    EXPECT_NEAR(r.b, expected[k].b, 1e-12);
    EXPECT_NEAR(r.l, expected[k].l, 1e-12);
    EXPECT_NEAR(r.h, expected[k].h, 1e-12);
    EXPECT_EQ(r.shape, expected[k].shape);
    EXPECT_EQ(r.count, expected[k].count);
    EXPECT_NEAR(r.y, expected[k].y, 1e-12);
    EXPECT_NEAR(r.x, 3.5, 1e-12);
  }
}

TEST(CaissonModel, FootingAndItsHaunchSitWhereTheirOutlinesPutThem) {
  // The footing 0.5 wide and 0.5 thick, its haunch 0.3 high, the box 6.0
  // wide and 8.0 long; the box face on the origin side at 0.5 when a footing
  // can lie there (sub 1 to 4), else at 0. Each footing haunch row must hold
  // the prism of its triangle over the length, at the triangle's centroid,
  // both taken from the outline; a pair of footings acts at the box centre.
  struct Arrangement {
    int sub, n_f;
    double x_foot;
    std::vector<std::pair<double, double>> haunch;  // the origin-side (or only) haunch
  } arrangements[] = {
      {2, 2, 3.5, {{0.0, 0.5}, {0.5, 0.5}, {0.5, 0.8}}},
      {3, 1, 0.25, {{0.2, 0.5}, {0.5, 0.5}, {0.5, 0.8}}},
      {4, 1, 0.25, {{0.0, 0.5}, {0.5, 0.5}, {0.5, 0.8}}},
      {6, 1, 6.25, {{6.0, 0.5}, {6.3, 0.5}, {6.0, 0.8}}},
      {7, 1, 6.25, {{6.0, 0.5}, {6.5, 0.5}, {6.0, 0.8}}},
  };
  for (const Arrangement& a : arrangements) {
    SCOPED_TRACE(a.sub);
    Section s;
    caisson(s).sub = static_cast<short>(a.sub);
    quaywall::CaissonModel m = quaywall::kes_mdl(s.q(), 0);
    ASSERT_EQ(m.rows.size(), 11u);
    const MemberRow& foot = m.rows[9];
    const MemberRow& haunch = m.rows[10];
    EXPECT_EQ(foot.count, a.n_f);
    EXPECT_NEAR(foot.x, a.x_foot, 1e-12);
    const weighttest::Plane p = weighttest::below(a.haunch, 1.0);
    EXPECT_EQ(haunch.count, a.n_f);
    EXPECT_NEAR(haunch.b * haunch.l * haunch.h / haunch.shape, p.area * 8.0, 1e-12);
    EXPECT_NEAR(haunch.x, a.n_f == 2 ? 3.5 : p.x, 1e-12);
    EXPECT_NEAR(haunch.y, p.y, 1e-12);
  }
}

TEST(CaissonWeight, MemberByMemberAndAgainstTheVolumeBalance) {
  Section s;
  caisson(s);
  weigh(s);
  const quaywall::BlockResult& r = s.q().blk_res[0][0];
  // Members: 576 + 691.2 + 172.8 + 432 + 108 + 34.56 + 8.064 + 11.904 + 1.032
  // (V 0.0427 -> 0.043) + 96 + 17.28 = 2148.84. Lid: 2.5 x 3.5 x 0.5 x 4 x 23 =
  // 402.5 less the vertical haunches 0.2 x 0.2 x 0.5 / 2 x 16 x 23 = 3.68.
  // Sand: 2.5 x 3.5 x 4 x 4 x 20 = 2800 less 6.72 (2.1 x 0.2 x 0.2 / 2 x 8),
  // 9.92 (0.2 x 3.1 x 0.2 / 2 x 8), 25.6 (vertical) and 0.86 (corners).
  EXPECT_NEAR(r.sw, 2148.84 + 398.82 + 2756.9, 1e-9);
  // The volumes add up to the outer volume: box 240, footings 4, haunches 0.72.
  EXPECT_NEAR(r.sv, 244.72, 1e-9);
  // Balance: 24 x 244.72 - (24 - 23) x 17.34 - (24 - 20) x (140 - 0.336 -
  // 0.496 - 1.28 - 0.128 / 3) = 5304.559; the rows are rounded to 0.001.
  const double sand = 140 - 0.336 - 0.496 - 1.28 - 0.128 / 3;
  EXPECT_NEAR(r.sw, 24 * 244.72 - 1.0 * 17.34 - 4.0 * sand, 0.01);
  EXPECT_DOUBLE_EQ(r.xg, 3.5);  // symmetric about the box centre
  // The same balance of moments about the datum: the box 240 at -2.5, the
  // footings 4 at -4.75 and their haunches 0.72 at -4.4; the lid 17.34 at
  // -0.25; the sand cells 140 at -2.5 less the horizontal haunches (0.336 and
  // 0.496 at -5 + 0.5 + 0.2 / 3), the vertical ones (1.28 at -2.5) and the
  // corners (0.128 / 3 at -5 + 0.5 + 0.075).
  const double y_hh = -5 + 0.5 + 0.2 / 3;
  const double m_outer = 240 * -2.5 + 4 * -4.75 + 0.72 * -4.4;
  const double m_sand = 140 * -2.5 - (0.336 + 0.496) * y_hh - 1.28 * -2.5 - 0.128 / 3 * (-5 + 0.575);
  const double m_total = 24 * m_outer - 1.0 * (17.34 * -0.25) - 4.0 * m_sand;
  EXPECT_NEAR(r.yg, m_total / (24 * 244.72 - 1.0 * 17.34 - 4.0 * sand), 0.0015);

  std::vector<std::string> vv = s.lines("BKVV_000.PFM");
  ASSERT_EQ(vv.size(), 37u);
  EXPECT_EQ(vv[1], "35");  // 8 + 11 + 1 + 2, + 2 + 1 + 2, + 5 + 1 + 2
  EXPECT_EQ(vv[3], sj(u8"    《A:KES》 重量の算定"));
  EXPECT_EQ(vv[8], sj(u8"   │底  版          │ 6.000x 8.000x 0.500    │   1│    24.000│24.000│     576.000│"));
  EXPECT_EQ(vv[13], sj(u8"   │垂直ハンチ      │ 0.200x 0.200x 4.500x1/2│  16│     1.440│24.000│      34.560│"));
  EXPECT_EQ(vv[19], sj(u8"   ├────────┼────────────┴──┼─────┼───┼──────┤"));
  EXPECT_EQ(vv[20], sj(u8"   │    小  計      │                              │    89.535│      │    2148.840│"));
  EXPECT_EQ(vv[21], sj(u8"   ├────────┼────────────┬──┼─────┼───┼──────┤"));
  EXPECT_EQ(vv[22], sj(u8"   │蓋              │ 2.500x 3.500x 0.500    │   4│    17.500│23.000│     402.500│"));
  EXPECT_EQ(vv[23], sj(u8"   │      垂直ハンチ│ 0.200x 0.200x 0.500x1/2│  16│    -0.160│23.000│      -3.680│"));
  EXPECT_EQ(vv[31], sj(u8"   │    隅角部ハンチ│ 0.200x 0.200x 0.200x1/3│  16│    -0.043│20.000│      -0.860│"));
  EXPECT_EQ(vv[33], sj(u8"   │    小  計      │                              │   137.845│      │    2756.900│"));
  EXPECT_EQ(vv[35], sj(u8"   │    合  計      │                              │   244.720│      │    5304.560│"));
  std::vector<std::string> vm = s.lines("BKVM_000.PFM");
  ASSERT_EQ(vm.size(), 37u);
  EXPECT_EQ(vm[1], "35");
  // The slab: 576 at (3.5, -5 + 0.25).
  EXPECT_EQ(vm[8], sj(u8"   │底  版          │     576.000│   3.500│  -4.750│    2016.000│   -2736.000│"));

  // Per metre about the study point (-1, -5): 5304.56 / 8 = 663.07, arm 4.5.
  weighttest::with_list(s.q(), [&](platform::TextWriter& list) { quaywall::pt_wt(s.q(), 0, list); });
  EXPECT_DOUBLE_EQ(s.q().g[0].w, 663.07);
  EXPECT_EQ(s.lines("M_BKV0A.PFM")[8],
            sj(u8"   │ A│KES             │    5304.560 /  8.000    663.070│   4.500│  2983.815│"));
}

TEST(CaissonWeight, KesonChoosesTheCornerHaunchCentroid) {
  // KESON 0: a third of the haunch height above the slab, else three eighths.
  for (int keson : {0, 1}) {
    Section s;
    caisson(s);
    s.q().flg.keson = keson;
    quaywall::CaissonModel m = quaywall::kes_mdl(s.q(), 0);
    EXPECT_NEAR(m.rows[8].y, keson == 0 ? 0.5 + 0.2 / 3 : 0.5 + 0.075, 1e-12);
    weigh(s);
    std::vector<std::string> vm = s.lines("BKVM_000.PFM");
    // Member row 8 and the corner row of the sand layer, absolute levels.
    const char8_t* member = keson == 0 ? u8"   │隅角部ハンチ    │       1.032│   3.500│  -4.433│       3.612│      -4.575│"
                                       : u8"   │隅角部ハンチ    │       1.032│   3.500│  -4.425│       3.612│      -4.567│";
    const char8_t* fill = keson == 0 ? u8"   │    隅角部ハンチ│      -0.860│   3.500│  -4.433│      -3.010│       3.812│"
                                     : u8"   │    隅角部ハンチ│      -0.860│   3.500│  -4.425│      -3.010│       3.806│";
    EXPECT_EQ(vm[16], sj(member));
    EXPECT_EQ(vm[31], sj(fill));
  }
}

TEST(CaissonWeight, ALowestLayerThinnerThanTheHaunchPassesTheRestToTheLayerAbove) {
  // Sand 3.9 over a bottom layer of 0.1: the haunch leg 0.2 rises e = 0.1
  // above it.
  Section s;
  common::WallBlock& b = caisson(s);
  b.n_fill = 3;
  b.fill_t[1] = 3.9;
  b.fill_t[2] = 0.1;
  b.fill_gs[2] = 18.0;
  std::strcpy(b.fill_name[2], "BOTTOM");
  weigh(s);
  std::vector<std::string> vv = s.lines("BKVV_000.PFM");
  auto has = [&](const char8_t* line) { return std::find(vv.begin(), vv.end(), sj(line)) != vv.end(); };
  // The layer above: across and along rows with leg e, corner rows A
  // (0.1 x 0.0707 x 0.0707 / 3 x 32 = 0.0053) and B (0.1 x 0.0707 x
  // (0.2828 - 0.1414) / 2 x 16 = 0.008).
  EXPECT_TRUE(has(u8"   │    水平横ハンチ│ 2.100x 0.100x 0.100x1/2│   8│    -0.084│20.000│      -1.680│"));
  EXPECT_TRUE(has(u8"   │    水平縦ハンチ│ 0.100x 3.100x 0.100x1/2│   8│    -0.124│20.000│      -2.480│"));
  EXPECT_TRUE(has(u8"   │   隅角部ハンチA│ 0.100x 0.071x 0.071x1/3│  32│    -0.005│20.000│      -0.100│"));
  EXPECT_TRUE(has(u8"   │   隅角部ハンチB│ 0.100x 0.071x 0.141x1/2│  16│    -0.008│20.000│      -0.160│"));
  // The lowest layer: cells shrunk by 2e, haunch legs the layer thickness.
  EXPECT_TRUE(has(u8"   │BOTTOM          │ 2.300x 3.300x 0.100    │   4│     3.036│18.000│      54.648│"));
  EXPECT_TRUE(has(u8"   │      垂直ハンチ│ 0.100x 0.100x 0.100x1/2│  16│    -0.008│18.000│      -0.144│"));
  EXPECT_TRUE(has(u8"   │    隅角部ハンチ│ 0.100x 0.100x 0.100x1/3│  16│    -0.005│18.000│      -0.090│"));
}

TEST(CaissonWeight, WidthGroupsAndTheirPairs) {
  // Across 3, 4, 3 and along 5, 5: widths 3 (2 cells) and 4 (1), 5 (2);
  // pairs (3, 5) x 4 and (4, 5) x 2. 3.00005 joins the group of 3.
  const double across[] = {3.0, 4.0, 3.00005};
  const double along[] = {5.0, 5.0};
  std::vector<double> u, v, pa, pb;
  std::vector<int> a, b, n;
  quaywall::uniq_w(across, 3, u, a);
  quaywall::uniq_w(along, 2, v, b);
  EXPECT_EQ(u, (std::vector<double>{3.0, 4.0}));
  EXPECT_EQ(a, (std::vector<int>{2, 1}));
  quaywall::pair_w(u, a, v, b, pa, pb, n);
  EXPECT_EQ(pa, (std::vector<double>{3.0, 4.0}));
  EXPECT_EQ(pb, (std::vector<double>{5.0, 5.0}));
  EXPECT_EQ(n, (std::vector<int>{4, 2}));
}

TEST(CaissonWeight, TablesOfManyRowsAndLongLayerNames) {
  // 2 x 2 distinct cell widths and 6 fill layers: 12 member rows, 5 layers of
  // 4 cells, a vertical haunch and a subtotal, and a lowest layer of 11 rows:
  // 53 rows, beyond a table of 50.
  Section s;
  common::WallBlock& b = caisson(s);
  b.cw_x[0] = 2.4;
  b.cw_x[1] = 2.6;
  b.cw_y[0] = 3.4;
  b.cw_y[1] = 3.6;
  b.n_fill = 6;
  for (int k = 0; k < 6; ++k) {
    b.fill_t[k] = 0.75;
    b.fill_gs[k] = 20.0;
    std::snprintf(b.fill_name[k], sizeof b.fill_name[k], "LAYER%d", k);
  }
  // 15 bytes and a two-byte character across byte 16: cut before it.
  std::strcpy(b.fill_name[0], ("ABCDEFGHIJKLMNO" + sj(u8"砂")).c_str());
  weigh(s);
  std::vector<std::string> vv = s.lines("BKVV_000.PFM");
  EXPECT_EQ(vv[1], std::to_string(vv.size() - 2));
  EXPECT_EQ(vv.size() - 2, 8u + 11 + 1 + 2 + 5 * (5 + 1 + 2) + (10 + 1 + 2));
  EXPECT_EQ(vv[22].substr(0, 3 + 2 + 16 + 2), "   " + sj(u8"│") + "ABCDEFGHIJKLMNO " + sj(u8"│"));
  // The volumes add up to the outer volume whatever the cells (the haunch
  // legs are equal both ways).
  EXPECT_NEAR(s.q().blk_res[0][0].sv, 244.72, 0.002);
}

TEST(CaissonWeight, InputThatLeavesTheCellsUndefinedStopsNamingTheBlock) {
  Section s;
  caisson(s).nx = 0;
  EXPECT_EXIT(weigh(s), testing::ExitedWithCode(1),
              "\\[error\\] " + kbwtest::utf8(u8"壁体ブロック A:KES ") + ".*" + kbwtest::utf8(u8"室数"));
}

TEST(CaissonWeight, WithoutLengthStopsBeforeItsStudyPointPage) {
  Section s;
  caisson(s).len[0] = 0.0;
  weigh(s);
  platform::TextWriter list;
  common::pdt_create(list, "LIST.PDT", s.q().in.job, "T");
  EXPECT_EXIT(quaywall::pt_wt(s.q(), 0, list), testing::ExitedWithCode(1),
              "\\[error\\] " + kbwtest::utf8(u8"壁体ブロック A:KES ") + ".*" + kbwtest::utf8(u8"延長"));
  EXPECT_FALSE(s.has("M_BKV0A.PFM"));
}

}  // namespace
