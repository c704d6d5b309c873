// Load totals per study point: base width, surcharge on the wall crown, the
// buoyancy sign, other external forces, the totals and the sliding,
// overturning and eccentricity numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "quaywall/stability/stability.h"
#include "quaywall/stability/steps.h"
#include "tests/quaywall/stability/simple_wall.h"
#include "tests/quaywall/stability/coulomb.h"
#include "tests/support/test_support.h"

using quaywall::Quaywall;
using stabtest::simple_wall;

namespace {

using stabtest::coulomb_ka;
using stabtest::rad;

// The loads of the simple wall as the pressure and weight steps leave them,
// worked out from first principles. Backfill φ 30°, δ 15°, γ 18 kN/m³ above
// R.W.L. (−2.0) and γ' 10 below, surcharge 10 kN/m²; L.W.L. −3.0; water 10.1.
//   intensity / Ka: 10 at the crown, 10 + 18·2 = 46 at R.W.L., 46 + 10·8 = 126 at the base
//   resultant / Ka: (10 + 46)/2·2 + (46 + 126)/2·8 = 56 + 688 = 744
//   moment about the base / Ka: 56·(8 + 2(46 + 2·10)/(3·56)) + 688·8(126 + 2·46)/(3·172)
//                             = 492 + 1199872/516
//   Ph = P cos δ, Pv = P sin δ at the back face x 8.
// Residual water, head 1.0 m: 0.5·10.1·1 = 5.05 at 7 + 1/3 above the base and
// 10.1·7 = 70.7 at 3.5: pw 75.75, mpw 37.0333… + 247.45.
// Wall 8 × 10 m, γ 22.6: W 1808 at x 4; buoyancy below L.W.L. 8·7·10.1 = 565.6
// at x 4 (stored positive). Seismic: kh 0.15, inertia 271.2 at 5 m above the
// base, the earth pressure with θ = atan 0.15.
void set_loads(Quaywall& q, double ka) {
  quaywall::ForceSummary& g = q.g[0];
  const double p = 744 * ka;
  const double m = (492 + 1199872.0 / 516) * ka;
  g.ph = p * std::cos(rad(15));
  g.pv = p * std::sin(rad(15));
  g.mph = m * std::cos(rad(15));
  g.mpv = g.pv * 8;
  g.pw = 75.75;
  g.mpw = 5.05 * (7 + 1.0 / 3) + 70.7 * 3.5;
  g.w = 1808;
  g.mw = 1808 * 4;
}

}  // namespace

TEST(LoadTotals, SimpleWallNormalThenSeismicFromFirstPrinciples) {
  auto q = simple_wall();
  q->cs.tide = 0;
  q->cs.cond = 0;
  set_loads(*q, coulomb_ka(30, 15, 0));
  q->g[0].wf = 565.6;
  q->g[0].mwf = 565.6 * 4;
  EXPECT_EQ(quaywall::calc_load(*q), -1);  // no other forces in the slot

  EXPECT_DOUBLE_EQ(q->f[0].b[0], 8.0);
  EXPECT_DOUBLE_EQ(q->f[0].b[1], 8.0);
  // The surcharge strip from x 0 is cut at the back face x 8: 10·8 = 80 kN/m at x 4.
  const quaywall::WallSurcharge& jk = q->jk[0];
  ASSERT_EQ(jk.n, 1);
  EXPECT_DOUBLE_EQ(jk.b[0], 8.0);
  EXPECT_DOUBLE_EQ(jk.v[0], 80.0);
  EXPECT_DOUBLE_EQ(jk.x[0], 4.0);
  EXPECT_DOUBLE_EQ(jk.mv[0], 320.0);
  EXPECT_EQ(jk.sh, 0.0);  // no horizontal part in a normal case
  EXPECT_EQ(jk.smh, 0.0);

  // Ka = 0.30142: Ph 216.613, Pv 58.041, Mph 820.256, Mpv 464.330.
  // V = 58.041 + 1808 − 565.6 = 1300.441, H = 216.613 + 75.75 = 292.363,
  // MR = 464.330 + 7232 − 2262.4 = 5433.930, MD = 820.256 + 284.483 = 1104.739.
  const quaywall::ForceSummary& g = q->g[0];
  EXPECT_NEAR(g.v0, 1300.441, 0.0005);
  EXPECT_NEAR(g.h0, 292.363, 0.0005);
  EXPECT_NEAR(g.mv0, 5433.930, 0.0005);
  EXPECT_NEAR(g.mh0, 1104.739, 0.0005);
  EXPECT_NEAR(g.v, 1380.441, 0.0005);
  EXPECT_NEAR(g.mv, 5753.930, 0.0005);
  // 0.6·1300.441/292.363 = 2.66882, 5433.930/1104.739 = 4.91875;
  // with the surcharge 0.6·1380.441/292.363 = 2.83300, 5753.930/1104.739 = 5.20841.
  // Factors go toward zero: 2.668, not 2.669.
  EXPECT_DOUBLE_EQ(q->f[0].fs_sl[0], 2.668);
  EXPECT_DOUBLE_EQ(q->f[0].fs_ot[0], 4.918);
  EXPECT_DOUBLE_EQ(q->f[0].fs_sl[1], 2.833);
  EXPECT_DOUBLE_EQ(q->f[0].fs_ot[1], 5.208);
  EXPECT_DOUBLE_EQ(g.wf, -565.6);

  // The seismic case of the same tide level keeps the weight and the
  // buoyancy that the normal case left, already negated.
  q->cs.cond = 1;
  set_loads(*q, coulomb_ka(30, 15, std::atan(0.15)));
  q->g[0].wh = 0.15 * 1808;
  q->g[0].mwh = 0.15 * 1808 * 5;
  quaywall::calc_load(*q);
  EXPECT_DOUBLE_EQ(q->g[0].wf, -565.6);
  // The surcharge on the wall in the seismic case: H = 0.15·80 = 12 at
  // (0 + 0)/2 − (−10) = 10 m above the plane.
  EXPECT_DOUBLE_EQ(jk.h[0], 12.0);
  EXPECT_DOUBLE_EQ(jk.y[0], 10.0);
  EXPECT_DOUBLE_EQ(jk.mh[0], 120.0);
  // Ka = 0.40734: V 1320.838, H 639.684, MR 5597.103, MD 2748.992;
  // 0.6·V/H = 1.23890, MR/MD = 2.03606; with the surcharge
  // 0.6·1400.838/651.684 = 1.28974, 5917.103/2868.992 = 2.06243.
  EXPECT_NEAR(q->g[0].h0, 639.684, 0.0005);
  EXPECT_DOUBLE_EQ(q->f[0].fs_sl[0], 1.238);
  EXPECT_DOUBLE_EQ(q->f[0].fs_ot[0], 2.036);
  EXPECT_DOUBLE_EQ(q->f[0].fs_sl[1], 1.289);
  EXPECT_DOUBLE_EQ(q->f[0].fs_ot[1], 2.062);
}

TEST(LoadTotals, BuoyancyIsTurnedOncePerTideLevel) {
  struct Case {
    int cond;
    int normal_on;
    double expect;  // wf after the step, from 100 stored positive
  };
  const Case cases[] = {
      {0, 1, -100.0},  // normal case: turns it
      {1, 1, 100.0},   // seismic after its normal case: the normal case turned it already
      {1, 0, -100.0},  // seismic without its normal case: turns it itself
  };
  for (const Case& c : cases) {
    auto q = simple_wall();
    q->cs.tide = 1;
    q->cs.cond = c.cond;
    q->in.dc.case_on[1][0] = c.normal_on;
    q->g[0].wf = 100.0;
    q->g[0].mwf = 400.0;
    quaywall::calc_load(*q);
    EXPECT_DOUBLE_EQ(q->g[0].wf, c.expect) << c.cond << " " << c.normal_on;
    EXPECT_DOUBLE_EQ(q->g[0].mwf, 4 * c.expect);
  }
  // A zero buoyancy (a wall above the water) stays +0 and prints as 0.000.
  {
    auto z = simple_wall();
    quaywall::calc_load(*z);
    EXPECT_FALSE(std::signbit(z->g[0].wf));
    EXPECT_FALSE(std::signbit(z->g[0].mwf));
  }
  // A wave-recession case is a normal case: it turns the sign.
  auto q = simple_wall();
  q->cs.phase = 1;
  q->g[0].wf = 100.0;
  quaywall::calc_load(*q);
  EXPECT_DOUBLE_EQ(q->g[0].wf, -100.0);
}

TEST(LoadTotals, FactorsRoundTowardZeroAndZeroDenominatorsGiveZero) {
  struct Case {
    double v, h, mr, md, sl, ot;
  };
  const Case cases[] = {
      // 0.6·300/140 = 1.285714 -> 1.285; 1000/700 = 1.428571 -> 1.428
      {300, 140, 1000, 700, 1.285, 1.428},
      // 0.6·100/50 = 1.2 exactly; 360/300 = 1.2 exactly
      {100, 50, 360, 300, 1.2, 1.2},
      // H = 0 and MD = 0: both factors 0
      {100, 0, 360, 0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    auto q = simple_wall();
    q->strip.nstrip = 0;
    q->g[0].pv = c.v;
    q->g[0].ph = c.h;
    q->g[0].mpv = c.mr;
    q->g[0].mph = c.md;
    quaywall::calc_load(*q);
    EXPECT_DOUBLE_EQ(q->f[0].fs_sl[0], c.sl) << c.v << "/" << c.h;
    EXPECT_DOUBLE_EQ(q->f[0].fs_ot[0], c.ot) << c.mr << "/" << c.md;
    EXPECT_EQ(q->f[0].e[0], 0.0);  // standard 1 leaves the eccentricity numbers alone
  }
}

TEST(LoadTotals, EccentricityNumbersOfStandardThree) {
  struct Case {
    int cond;
    double v, mr, md;
    double d, e, ea;
  };
  const Case cases[] = {
      // d = (3000 − 1000)/500 = 4.0; e = 8/2 − 4 = 0; B/6 = 1.3333 -> 1.333
      {0, 500, 3000, 1000, 4.0, 0.0, 1.333},
      // d = 1998/500 = 3.996; e = 0.004; seismic B/3 = 2.6667 -> 2.666
      {1, 500, 2998, 1000, 3.996, 0.004, 2.666},
      // d = 1999.7/500 = 3.9994 -> 3.999 (nearest); e = 0.001
      {0, 500, 2999.7, 1000, 3.999, 0.001, 1.333},
      // V = 0: d 0 and e = B/2 = 4
      {0, 0, 100, 50, 0.0, 4.0, 1.333},
  };
  for (const Case& c : cases) {
    auto q = simple_wall();
    q->in.dc.std = 3;
    q->strip.nstrip = 0;
    q->cs.cond = c.cond;
    q->g[0].pv = c.v;
    q->g[0].mpv = c.mr;
    q->g[0].mph = c.md;
    q->g[0].ph = 10;
    quaywall::calc_load(*q);
    EXPECT_DOUBLE_EQ(q->f[0].d[0], c.d) << c.mr;
    EXPECT_DOUBLE_EQ(q->f[0].e[0], c.e) << c.mr;
    EXPECT_DOUBLE_EQ(q->f[0].ea[0], c.ea) << c.mr;
    EXPECT_EQ(q->f[0].fs_ot[0], 0.0);
  }
  // An eccentricity of 0.0004 m is 0.001 m, away from zero: with the given
  // width B = 8.0008, d = 2000/500 = 4.0 and e = 4.0004 − 4.0.
  auto q = simple_wall();
  q->in.dc.std = 3;
  q->strip.nstrip = 0;
  q->flg.zbqf_on = 1;
  q->flg.zbqf_b = 8.0008;
  q->g[0].pv = 500;
  q->g[0].mpv = 3000;
  q->g[0].mph = 1000;
  quaywall::calc_load(*q);
  EXPECT_DOUBLE_EQ(q->f[0].d[0], 4.0);
  EXPECT_DOUBLE_EQ(q->f[0].e[0], 0.001);
}

TEST(LoadTotals, BaseWidthFromTheVerticesOnThePlane) {
  // A point above the base on the joint of the blocks at −5.0: the vertices
  // of both blocks at that level span 0 to 8.
  auto q = simple_wall();
  q->in.dc.n_pt = 2;
  q->in.pt[1] = q->in.pt[0];
  q->in.pt[0].y = -5.00005;  // within 0.0001 of the joint
  quaywall::alloc_work(*q);
  q->strip.nstrip = 0;
  quaywall::calc_load(*q);
  EXPECT_DOUBLE_EQ(q->f[0].b[0], 8.0);
  EXPECT_DOUBLE_EQ(q->f[1].b[0], 8.0);

  // Standard 1, no vertex on the plane of an upper point: no stop, the width
  // is max − min of the empty search, −9999.999 − 9999.999.
  q->in.pt[0].y = -7.0;
  quaywall::calc_load(*q);
  EXPECT_DOUBLE_EQ(q->f[0].b[0], -19999.998);
  EXPECT_DOUBLE_EQ(q->f[1].b[1], 8.0);

  // The ZBQF width replaces every point's width, also where no vertex lies.
  q->flg.zbqf_on = 1;
  q->flg.zbqf_b = 6.5;
  quaywall::calc_load(*q);
  EXPECT_DOUBLE_EQ(q->f[0].b[0], 6.5);
  EXPECT_DOUBLE_EQ(q->f[1].b[1], 6.5);
}

TEST(LoadTotalsDeathTest, NoBaseWidthStopsAtTheBaseOrUnderStandardThree) {
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  for (int std_no : {1, 3}) {
    auto q = simple_wall();
    q->in.dc.std = std_no;
    q->in.dc.n_pt = 2;
    q->in.pt[1] = q->in.pt[0];
    q->in.pt[std_no == 1 ? 1 : 0].y = -7.0;  // std 1: the base itself; std 3: the upper point
    quaywall::alloc_work(*q);
    q->strip.nstrip = 0;
    EXPECT_EXIT(quaywall::calc_load(*q), testing::ExitedWithCode(1), kbwtest::utf8(u8"\\[error\\] 底面幅が計算できません"));
    EXPECT_EQ(kbwtest::read_file(dir.file("mode.flg")), "-1\r\n");
  }
}

TEST(LoadTotals, StripsOnTheWallCrown) {
  auto q = simple_wall();
  q->cs.cond = 1;
  // 0: ignored (|q| below 0.0001); 1: begins at the back face x 8, ignored;
  // 2: 2.0 to 12.0 rising from 0.0 to 1.0, cut at x 8 where its level is
  //    0.0 + 1.0/10·6 = 0.6; 3: 1.0 to 3.0 at level 0.5, whole.
  q->strip.nstrip = 4;
  q->strip.x1 = {0.0, 8.0, 2.0, 1.0};
  q->strip.y1 = {0.0, 0.0, 0.0, 0.5};
  q->strip.x2 = {999.0, 999.0, 12.0, 3.0};
  q->strip.y2 = {0.0, 0.0, 1.0, 0.5};
  q->strip.q = {0.00005, 20.0, 5.0, 12.5};
  quaywall::calc_load(*q);
  const quaywall::WallSurcharge& jk = q->jk[0];
  ASSERT_EQ(jk.n, 2);
  // Strip 2 cut: width 6, V = 30 at (8 + 2)/2 = 5 -> 150; H = 0.15·30 = 4.5 at
  // (0.6 + 0.0)/2 + 10 = 10.3 -> 46.35.
  EXPECT_DOUBLE_EQ(jk.q[0], 5.0);
  EXPECT_DOUBLE_EQ(jk.b[0], 6.0);
  EXPECT_DOUBLE_EQ(jk.v[0], 30.0);
  EXPECT_DOUBLE_EQ(jk.x[0], 5.0);
  EXPECT_DOUBLE_EQ(jk.mv[0], 150.0);
  EXPECT_DOUBLE_EQ(jk.h[0], 4.5);
  EXPECT_DOUBLE_EQ(jk.y[0], 10.3);
  EXPECT_DOUBLE_EQ(jk.mh[0], 46.35);
  // Strip 3: V = 2·12.5 = 25 at 2 -> 50; H = 0.15·25 = 3.75 at 10.5 -> 39.375.
  EXPECT_DOUBLE_EQ(jk.v[1], 25.0);
  EXPECT_DOUBLE_EQ(jk.x[1], 2.0);
  EXPECT_DOUBLE_EQ(jk.h[1], 3.75);
  EXPECT_DOUBLE_EQ(jk.y[1], 10.5);
  EXPECT_DOUBLE_EQ(jk.mh[1], 39.375);
  EXPECT_DOUBLE_EQ(jk.sv, 55.0);
  EXPECT_DOUBLE_EQ(jk.smv, 200.0);
  EXPECT_DOUBLE_EQ(jk.sh, 8.25);
  EXPECT_DOUBLE_EQ(jk.smh, 85.725);
  // The totals with the surcharge add the sums to those without.
  EXPECT_DOUBLE_EQ(q->g[0].v - q->g[0].v0, 55.0);
  EXPECT_DOUBLE_EQ(q->g[0].mh - q->g[0].mh0, 85.725);
}

TEST(LoadTotals, OtherForcesOfTheSlotWithTheirLevelRule) {
  // Slot 4 (H.W.L. seismic): row 0 both parts above the plane, row 1
  // horizontal only 0.0001 m above the plane (left out), row 2 vertical only
  // below the plane (counts). Slot 0 holds a force that must not count.
  kbwtest::TempDir dir;  // the other-forces list is written
  kbwtest::ChangeDir cd(dir.path());
  auto q = simple_wall();
  q->strip.nstrip = 0;
  q->cs.tide = 1;
  q->cs.cond = 1;
  q->in.dc.n_frc = {1, 0, 0, 0, 3};
  q->in.frc[0][0].v = 999.0;
  q->in.frc[0][4] = {"A", 40.0, 10.0, 2.5, -4.0};
  q->in.frc[1][4] = {"B", 0.0, 7.0, 2.5, -9.9999};
  q->in.frc[2][4] = {"C", 15.0, 0.0, 6.25, -12.0};
  EXPECT_EQ(quaywall::calc_load(*q), 0);
  const quaywall::OtherForceLoads& sg = q->sg[0];
  EXPECT_DOUBLE_EQ(sg.v[0], 40.0);
  EXPECT_DOUBLE_EQ(sg.x[0], 2.5);
  EXPECT_DOUBLE_EQ(sg.mv[0], 100.0);
  EXPECT_DOUBLE_EQ(sg.h[0], 10.0);
  EXPECT_DOUBLE_EQ(sg.y[0], 6.0);
  EXPECT_DOUBLE_EQ(sg.mh[0], 60.0);
  EXPECT_EQ(sg.h[1], 0.0);
  EXPECT_EQ(sg.mh[1], 0.0);
  EXPECT_DOUBLE_EQ(sg.v[2], 15.0);
  EXPECT_DOUBLE_EQ(sg.mv[2], 93.75);
  EXPECT_DOUBLE_EQ(q->g[0].v0, 55.0);
  EXPECT_DOUBLE_EQ(q->g[0].h0, 10.0);
  EXPECT_DOUBLE_EQ(q->g[0].mv0, 193.75);
  EXPECT_DOUBLE_EQ(q->g[0].mh0, 60.0);
}
