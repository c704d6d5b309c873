// The list KBW<c>2HAT.PDT of a wave-recession case with its negative wave
// pressure and negative uplift pages, on a simple wall worked by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "quaywall/pressure/steps.h"
#include "quaywall/pressure/water_pressure.h"
#include "tests/quaywall/pressure/water_fixture.h"

namespace {

using watertest::sj;
using watertest::State;

// Wave case 1 ("L.W.L") in front of the wall of breaking_wall:
//   p_b = 0.5 x 10 x 2 = 10, h_b = 1: linear 0 -> 10 from 0.0 to -1.0, then
//   uniform 10 down to the base.
// Study points a -3.0, b -5.0 (the base), c +0.5 (above SWL), d -0.5.
class WaveList : public testing::Test {
 protected:
  WaveList() : s_({-3.0, -5.0, 0.5, -0.5}) {
    quaywall::Quaywall& q = s_.q();
    watertest::breaking_wall(q, 1, "L.W.L");
    // Toes: a from -1 to 11 about x -1; b none (both 0); c and d from 0 to 6 about 0.
    q.in.toe[0].x = {-1.0, 11.0};
    q.in.pt[0].x = -1.0;
    q.in.toe[2].x = {0.0, 6.0};
    q.in.toe[3].x = {0.0, 6.0};
  }
  void run() {
    kbwtest::ChangeDir cd(s_.dir());
    EXPECT_EQ(quaywall::calc_ha(s_.q()), 0);
  }
  State s_;
};

const char8_t* const kTop = u8"   ┌─┬───────────┬─────┬────┬─────┐";
const char8_t* const kHead1 = u8"   │  │    計   算   式      │ 水平波力 │作用長さ│ ﾓｰﾒﾝﾄ Ｍ$Sp$Z│";
const char8_t* const kHead2 = u8"   │NO│     波圧強度   高 さ │ Ｐ(kN/m) │  ｙ(m) │ (kN･m/m) │";
const char8_t* const kRule = u8"   ├─┼───────────┼─────┼────┼─────┤";
const char8_t* const kFoot = u8"   ├─┴───────────┼─────┼────┼─────┤";
const char8_t* const kBottom = u8"   └─────────────┴─────┴────┴─────┘";

TEST_F(WaveList, ForcesAboveEachPlane) {
  run();
  const quaywall::Quaywall& q = s_.q();
  // a (-3.0): triangle 0.5 x 10 x 1 = 5 at 0 - 2 x 1/3 + 3 = 2.333 (M 11.665),
  //           rectangle 10 x 2 = 20 at (-1 - 3)/2 + 3 = 1.000 (M 20.000).
  EXPECT_DOUBLE_EQ(q.g[0].pp, 25.0);
  EXPECT_DOUBLE_EQ(q.g[0].mpp, 31.665);
  // b (-5.0): 5 at 4.333 (M 21.665) and 10 x 4 = 40 at 2.000 (M 80.000); the
  // total is the area of the distribution, 0.5 x 10 x 1 + 10 x 4 = 45.
  EXPECT_DOUBLE_EQ(q.g[1].pp, 45.0);
  EXPECT_DOUBLE_EQ(q.g[1].mpp, 101.665);
  // c above SWL: nothing.
  EXPECT_EQ(q.g[2].pp, 0);
  // d (-0.5) cuts the triangle at 10 / 1 x 0.5 = 5: 0.5 x 5 x 0.5 = 1.25 at
  //   0 - 2 x 0.5/3 + 0.5 = 0.167, M = 0.20875 -> 0.209.
  EXPECT_DOUBLE_EQ(q.g[3].pp, 1.25);
  EXPECT_DOUBLE_EQ(q.g[3].mpp, 0.209);
  EXPECT_EQ(q.ha[3].n, 3);
  EXPECT_EQ(q.ha[3].np, 1);
  EXPECT_DOUBLE_EQ(q.ha[3].pf[0][1], 1.25);

  // Negative uplift, ordinate 10 at every plane below SWL:
  //   a: B = 12, 0.5 x 12 x 10 = 60 at 12/3 - 1 + 1 = 4.000, M = 240
  //   b: toes at the same x: not considered (and no ordinate for the sheets)
  //   c: above SWL, ordinate 0: does not act
  //   d: B = 6, 0.5 x 6 x 10 = 30 at 2.000, M = 60
  EXPECT_DOUBLE_EQ(q.g[0].pu, 60.0);
  EXPECT_DOUBLE_EQ(q.g[0].mpu, 240.0);
  EXPECT_EQ(q.g[1].pu, 0);
  EXPECT_EQ(q.ha[1].pu, 0);
  EXPECT_EQ(q.g[2].pu, 0);
  EXPECT_DOUBLE_EQ(q.g[3].pu, 30.0);
  EXPECT_DOUBLE_EQ(q.g[3].mpu, 60.0);
}

TEST_F(WaveList, ListAndPages) {
  s_.q().cs.chap_no = 6;
  s_.q().cs.sec_no = 2;
  run();
  std::vector<std::string> list = {
      sj(u8"負圧及び負の揚圧力[引波時 L.W.L]"),
      "  24   3   5  10  20  30        QW1",
      "$0  KBW_HT00.PFM",
      "00  6-2",
      "$0  KBW_HT02.PFM",  // the wave length is given
      "00   40.000",
      "$0  KBW_HT03.PFM",
      "00   2.000",
      "$0  KBW_HT05.PFM",  // breaking form by the formula switch: no field 03
      "00  10.000",
      "01   2.000",
      "02   10.000",
      "$R  14",
      "$0  KBW_HT06.PFM",
      "$0  M_HAT1A.PFM",
      "$0  M_HAT1B.PFM",
      "$0  M_HAT1C.PFM",
      "$0  M_HAT1D.PFM",
      "$0  KBW_YT02.PFM",
      "01  10.000",
      "02   2.000",
      "03   10.000",
      "$R  11",
      "$0  KBW_YT03.PFM",
      "$0  M_YAT1A.PFM",
      "$0  M_YAT1B.PFM",
      "$0  M_YAT1C.PFM",
      "$0  M_YAT1D.PFM",
      // the diagrams of the points with a negative wave force
      "$1                  M_ZHAT5A.PZK",
      "$1                  M_ZHAT5B.PZK",
      "$1                  M_ZHAT5D.PZK",
      "$E",
  };
  EXPECT_EQ(s_.lines("KBW52HAT.PDT"), list);
  std::vector<std::string> hat_a = {
      "M_HAT1A.PFM",
      "11",
      "",
      sj(u8"    a点 <  -3.000m 面 >"),
      sj(kTop),
      sj(kHead1),
      sj(kHead2),
      sj(kRule),
      sj(u8"   │ 1│1/2 x 10.000 x  1.000 │     5.000│   2.333│    11.665│"),
      sj(u8"   │ 2│      10.000 x  2.000 │    20.000│   1.000│    20.000│"),
      sj(kFoot),
      sj(u8"   │ 合 計                    │    25.000│        │    31.665│"),
      sj(kBottom),
  };
  EXPECT_EQ(s_.lines("M_HAT1A.PFM"), hat_a);
  std::vector<std::string> hat_c = {"M_HAT1C.PFM", "3", "", sj(u8"    c点 <  +0.500m 面 >"),
                                    sj(u8"     この検討面で負の波圧は作用しない")};
  EXPECT_EQ(s_.lines("M_HAT1C.PFM"), hat_c);
  std::vector<std::string> yat_a = {
      "M_YAT1A.PFM",
      "8",
      "",
      sj(u8"     a点 <  -3.000m 面 >"),
      sj(u8"    ┌───────────┬─────┬────┬─────┐"),
      sj(u8"    │    計   算   式      │  揚圧力  │作用長さ│ ﾓｰﾒﾝﾄ Ｍ$SU$Z│"),
      sj(u8"    │            揚圧力強度│ Ｐ$SU$Z(kN/m)│  ｘ(m) │ (kN･m/m) │"),
      sj(u8"    ├───────────┼─────┼────┼─────┤"),
      sj(u8"    │1/2 x 12.000 x 10.000 │    60.000│   4.000│   240.000│"),
      sj(u8"    └───────────┴─────┴────┴─────┘"),
  };
  EXPECT_EQ(s_.lines("M_YAT1A.PFM"), yat_a);
  EXPECT_EQ(s_.lines("M_YAT1B.PFM"),
            (std::vector<std::string>{"M_YAT1B.PFM", "2", "",
                                      sj(u8"    b点 <  -5.000m 面 >    負の揚圧力は考慮しない")}));
  EXPECT_EQ(s_.lines("M_YAT1C.PFM"),
            (std::vector<std::string>{"M_YAT1C.PFM", "3", "", sj(u8"    c点 <  +0.500m 面 >"),
                                      sj(u8"    この検討面で負の揚圧力は作用しない")}));
}

TEST_F(WaveList, HeadingsFollowTheFirstStudyPoint) {
  quaywall::Quaywall& q = s_.q();
  // Point a moved above SWL and without toes; uplift switched off for the case.
  q.in.pt[0].y = 1.0;
  q.in.wave.up_sw[1] = 1;
  q.in.dc.sec_name = 1;
  run();
  std::vector<std::string> l = s_.lines("KBW52HAT.PDT");
  auto at = [&](const std::string& line) {
    for (std::size_t k = 0; k < l.size(); ++k)
      if (l[k] == line) return static_cast<int>(k);
    return -1;
  };
  int hat = at("$0  M_HAT1A.PFM");
  ASSERT_GE(hat, 2);
  EXPECT_EQ(l[hat - 2], "$R  6");
  EXPECT_EQ(l[hat - 1], "$0  KBW_HT06.PFM");
  int yat = at("$0  M_YAT1A.PFM");
  ASSERT_GE(yat, 2);
  EXPECT_EQ(l[yat - 2], "$R  6");
  EXPECT_EQ(l[yat - 1], "$0  KBW_YT03.PFM");
  EXPECT_EQ(s_.lines("M_HAT1A.PFM")[3], sj(u8"    Sec.1 <  +1.000m 面 >"));
  // Not considered anywhere: every point's page says so and no ordinate is left.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(q.g[i].pu, 0) << i;
    EXPECT_EQ(q.ha[i].pu, 0) << i;
  }
  EXPECT_EQ(s_.lines("M_YAT1D.PFM")[3], sj(u8"    Sec.4 <  -0.500m 面 >    負の揚圧力は考慮しない"));
}

TEST_F(WaveList, NoHeadingWhenTheFirstPointHasSegmentsButNoPressure) {
  quaywall::Quaywall& q = s_.q();
  // A wave too low for a pressure of 0.001: H 0.0001 gives
  // p_b = 0.5 x 10 x 0.0001 = 0.0005 -> 0.000 (the half to the even 0). Every
  // point below SWL has segments above its plane but no row: no heading, no
  // list line and no page; c above SWL still gets its page.
  q.in.wave.wv_h[1] = 0.0001;
  run();
  std::vector<std::string> l = s_.lines("KBW52HAT.PDT");
  EXPECT_EQ(q.ha[0].np, 2);
  EXPECT_EQ(l[12], "$0  M_HAT1C.PFM");
  EXPECT_EQ(l[13], "$0  KBW_YT02.PFM");
  EXPECT_FALSE(s_.has("M_HAT1A.PFM"));
  EXPECT_FALSE(s_.has("M_HAT1D.PFM"));
}

TEST_F(WaveList, StandingFormWithAComputedWaveLength) {
  quaywall::Quaywall& q = s_.q();
  q.in.wave.wave_frm = 1;
  q.in.wave.wv_h[1] = 1.0;
  q.in.wave.wl_sw[1] = 0;
  q.in.wave.wv_t[1] = 10.0;
  q.in.wave.sb_h[1] = -500.0;  // deep water: L = L0 = 155.972
  run();
  std::vector<std::string> l = s_.lines("KBW52HAT.PDT");
  ASSERT_GE(l.size(), 18u);
  EXPECT_EQ(l[4], "$0  KBW_HT01.PFM");
  EXPECT_EQ(l[5], "00  155.972");
  EXPECT_EQ(l[6], "01  500.000");
  EXPECT_EQ(l[7], "02  10.000");
  EXPECT_EQ(l[8], "$0  KBW_HT03.PFM");
  EXPECT_EQ(l[9], "00   1.000");
  EXPECT_EQ(l[10], "$0  KBW_HT04.PFM        KBW_HT04.PZK");
  EXPECT_EQ(l[11], "00  10.000");
  EXPECT_EQ(l[12], "01  500.000");
  EXPECT_EQ(l[13], "02   1.000");
  EXPECT_EQ(l[14], "03  155.972");
  // delta0 = pi x 1 / 155.972 / tanh(2 pi 500 / 155.972) = 0.020142 -> 0.020
  EXPECT_EQ(l[15], "04   0.020");
  // p1' = (1 - 0.020) x 10 = 9.800; p2 = 10 / cosh(20.142) = 0.000
  EXPECT_EQ(l[16], "05    9.800");
  EXPECT_EQ(l[17], "06    0.000");
}

TEST_F(WaveList, BreakingTestOfTheStandingFormula) {
  quaywall::Quaywall& q = s_.q();
  q.in.wave.wave_frm = 1;
  q.in.wave.sb_d[1] = -4.0;  // 2H = 4 = d: breaking
  run();
  std::vector<std::string> l = s_.lines("KBW52HAT.PDT");
  ASSERT_GE(l.size(), 13u);
  EXPECT_EQ(l[8], "$0  KBW_HT05.PFM");
  EXPECT_EQ(l[12], sj(u8"03  砕波の場合（ｈ≦２Ｈ）"));
}

}  // namespace
