// Dynamic water pressure by Westergaard's formulas: the values per study
// point against the closed form, the deduction above the crest, and the list
// KBW<c>2DSA.PDT.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "quaywall/pressure/steps.h"
#include "quaywall/pressure/water_pressure.h"
#include "tests/quaywall/pressure/water_fixture.h"

namespace {

using watertest::sj;
using watertest::State;

// Seismic L.W.L. case: L.W.L. 0.0, k 0.15, w 10.1; H down to the lowest
// block vertex -12.5; crest +3.0.
void caisson(quaywall::Quaywall& q) {
  q.in.dc.lwl = 0.0;
  q.in.dc.hwl = 1.8;
  q.in.dc.kh_ep = 0.15;
  q.in.dc.kh_in = 0.2;  // not the coefficient of the dynamic water pressure
  q.in.dc.gw = 10.1;
  q.in.dc.dsu_sb = 0;
  q.cs.base_lvl = -12.5;
  q.cs.crown_lvl = 3.0;
  q.cs.dsu_wl = 1;
  q.cs.tide = 0;
  q.cs.cond = 1;
}

TEST(DynamicWater, WholeDepthAgainstTheClosedForm) {
  State s({1.0, -12.5});
  quaywall::Quaywall& q = s.q();
  caisson(q);
  q.g[0].pdw = 99;  // a plane above the water level carries no force, whatever was there
  quaywall::dsu_pt(q);
  EXPECT_EQ(q.dsu[0].kind, 0);
  EXPECT_EQ(q.dsu[0].p, 0);
  EXPECT_EQ(q.g[0].pdw, 0);
  EXPECT_EQ(q.g[0].mpdw, 0);

  // y = H = 12.5, k w = 0.15 x 10.1 = 1.515:
  //   p = 7/8 x 1.515 x sqrt(12.5 x 12.5) = 16.5703125 -> 16.570
  //   P = 7/12 x 1.515 x 12.5^2 = 138.0859375 -> 138.086, arm 0.4 x 12.5 = 5.0
  //   M = 138.086 x 5 = 690.430
  const quaywall::DynamicWaterRecord& r = q.dsu[1];
  EXPECT_EQ(r.kind, 1);
  EXPECT_DOUBLE_EQ(r.y, 12.5);
  EXPECT_DOUBLE_EQ(r.h0, 12.5);
  EXPECT_DOUBLE_EQ(r.p, 16.570);
  EXPECT_DOUBLE_EQ(r.pdw, 138.086);
  EXPECT_DOUBLE_EQ(r.ya, 5.0);
  EXPECT_DOUBLE_EQ(r.mpdw, 690.430);
  EXPECT_DOUBLE_EQ(q.g[1].pdw, 138.086);
  EXPECT_DOUBLE_EQ(q.g[1].mpdw, 690.430);

  // The resultant and its arm are the integral of p over the depth and the
  // height of its centroid above the plane: checked by Simpson's rule on
  // p(z) = 7/8 k w sqrt(H z), z the depth below the water level.
  const int n = 2000;
  const double y = 12.5, h = 12.5, kw = 1.515;
  double area = 0, moment = 0;
  for (int j = 0; j <= n; ++j) {
    double z = y * j / n;
    double wgt = (j == 0 || j == n) ? 1 : (j % 2 == 1 ? 4 : 2);
    double p = 0.875 * kw * std::sqrt(h * z);
    area += wgt * p;
    moment += wgt * p * (y - z);
  }
  area *= y / n / 3;
  moment *= y / n / 3;
  EXPECT_NEAR(r.pdw, area, 0.01);
  EXPECT_NEAR(r.ya, moment / area, 0.001);
}

TEST(DynamicWater, WaterAboveTheCrestIsDeducted) {
  // H.W.L. +2.0 above the crest +1.0; H to the given level -6.0: H = 8.
  State s({-4.0, 1.0, 2.0});
  quaywall::Quaywall& q = s.q();
  q.in.dc.hwl = 2.0;
  q.in.dc.lwl = -9.0;
  q.in.dc.kh_ep = 0.2;
  q.in.dc.gw = 10.0;
  q.in.dc.dsu_sb = 1;
  q.in.dc.dsu_lvl = -6.0;
  q.cs.base_lvl = -20.0;
  q.cs.crown_lvl = 1.0;
  q.cs.dsu_wl = 0;
  quaywall::dsu_pt(q);
  // Plane -4.0: y = 6, y2 = 2 - 1 = 1, dy = 1 - (-4) = 5, k w = 2:
  //   p   = 7/8 x 2 x sqrt(8 x 6) = 12.1244 -> 12.124
  //   P   = 7/12 x 2 x sqrt(8) x 6^1.5 = 48.4974 -> 48.497, arm 2.4, M = 116.3928 -> 116.393
  //   p2  = 7/8 x 2 x sqrt(8 x 1) = 4.9497 -> 4.950
  //   P2  = 7/12 x 2 x sqrt(8) x 1 = 3.2998 -> 3.300, arm 0.4 + 5 = 5.4, M2 = 17.820
  //   net 48.497 - 3.300 = 45.197, 116.393 - 17.820 = 98.573
  const quaywall::DynamicWaterRecord& r = q.dsu[0];
  EXPECT_EQ(r.kind, 2);
  EXPECT_DOUBLE_EQ(r.h0, 8.0);
  EXPECT_DOUBLE_EQ(r.p, 12.124);
  EXPECT_DOUBLE_EQ(r.pdw, 48.497);
  EXPECT_DOUBLE_EQ(r.ya, 2.4);
  EXPECT_DOUBLE_EQ(r.mpdw, 116.393);
  EXPECT_DOUBLE_EQ(r.y2, 1.0);
  EXPECT_DOUBLE_EQ(r.dy, 5.0);
  EXPECT_DOUBLE_EQ(r.p2, 4.950);
  EXPECT_DOUBLE_EQ(r.pdw2, 3.300);
  EXPECT_DOUBLE_EQ(r.ya2, 5.4);
  EXPECT_DOUBLE_EQ(r.mpdw2, 17.820);
  EXPECT_NEAR(q.g[0].pdw, 45.197, 1e-9);
  EXPECT_NEAR(q.g[0].mpdw, 98.573, 1e-9);
  // A plane at the crest: the whole depth and the deducted part are the same
  // layer, so nothing is left; a plane at the water level has no depth.
  EXPECT_EQ(q.dsu[1].kind, 2);
  EXPECT_NEAR(q.g[1].pdw, 0, 1e-12);
  EXPECT_EQ(q.dsu[2].kind, 0);

  // The water level exactly at the crest deducts nothing.
  q.cs.crown_lvl = 2.0;
  quaywall::dsu_pt(q);
  EXPECT_EQ(q.dsu[0].kind, 1);
  EXPECT_DOUBLE_EQ(q.g[0].pdw, 48.497);
}

TEST(DynamicWater, ListOfASeismicHighWaterCase) {
  State s({-4.0, 2.5});
  quaywall::Quaywall& q = s.q();
  q.in.dc.hwl = 2.0;
  q.in.dc.kh_ep = 0.2;
  q.in.dc.gw = 10.0;
  q.in.dc.dsu_sb = 1;
  q.in.dc.dsu_lvl = -6.0;
  q.cs.crown_lvl = 1.0;
  q.cs.dsu_wl = 0;
  q.cs.tide = 1;
  q.cs.cond = 1;
  std::snprintf(q.cs.case_cap[3], sizeof q.cs.case_cap[3], "%s", sj(u8"〈地震時 H.W.L.〉").c_str());
  {
    kbwtest::ChangeDir cd(s.dir());
    EXPECT_EQ(quaywall::calc_dsu(q), 0);
  }
  std::vector<std::string> expected = {
      sj(u8"動水圧　　　　　 〈地震時 H.W.L.〉"),
      "  24   3   5  10  20  30        QW1",
      "$1  KBW_DS0.PFM     KBW_DS0.PZK",
      "00  3-2",
      "03   0.200",
      "04  10.000",
      "05   8.000",
      "$1  KBW_DS4.PFM",  // the first point deducts the part above the crest: a new page
      "$0  KBW_DS3.PFM     KBW_DS3.PZK",
      sj(u8"00  a点 <  -4.000m 面 >"),
      "02   0.200",
      "03  10.000",
      "04   8.000",
      "05   6.000",
      "06   12.124",
      "07   48.497",
      "08    2.400",
      "09   116.393",
      "10   1.000",
      "11    4.950",
      "12    3.300",
      "13    5.400",
      "14    17.820",
      "15   45.197",
      "16    98.573",
      "17   5.000",
      "$0  KBW_DS2.PFM",  // above the water level: the caption alone
      sj(u8"00  b点 <  +2.500m 面 >"),
      // the diagram of every study point, before the end of the list
      "$1                  M_DSU3A.PZK",
      "$1                  M_DSU3B.PZK",
      "$E",
  };
  EXPECT_EQ(s.lines("KBW32DSA.PDT"), expected);
}

TEST(DynamicWater, NumberedCaptionsAndTheHeadingOnTheSamePage) {
  State s({-12.5});
  quaywall::Quaywall& q = s.q();
  caisson(q);
  q.in.dc.sec_name = 1;
  {
    kbwtest::ChangeDir cd(s.dir());
    quaywall::calc_dsu(q);
  }
  std::vector<std::string> l = s.lines("KBW12DSA.PDT");
  ASSERT_GE(l.size(), 10u);
  EXPECT_EQ(l[7], "$0  KBW_DS4.PFM");
  EXPECT_EQ(l[8], "$0  KBW_DS1.PFM     KBW_DS1.PZK");
  EXPECT_EQ(l[9], sj(u8"00  Sec.1 < -12.500m 面 >"));
  EXPECT_EQ(l.back(), "$E");
}

TEST(DynamicWaterDeathTest, AGroundLevelAboveTheWaterLevelStopsTheRun) {
  State s({-4.0});
  quaywall::Quaywall& q = s.q();
  caisson(q);
  q.in.dc.dsu_sb = 1;
  q.in.dc.dsu_lvl = 0.5;  // above L.W.L. 0.0: H = -0.5
  EXPECT_EXIT(
      {
        kbwtest::ChangeDir cd(s.dir());
        quaywall::calc_dsu(q);
      },
      testing::ExitedWithCode(1), "\\[error\\]");
  EXPECT_EQ(kbwtest::read_file(s.dir() + "/mode.flg"), "-1\r\n");
  EXPECT_FALSE(s.has("KBW12DSA.PDT"));
}

}  // namespace
