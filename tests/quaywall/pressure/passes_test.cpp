// Equivalent surcharge and the coefficient passes of the ordinary and the
// seismic case, worked by hand on a vertical wall back at x0 = 5 from +3.0
// down to 0.0 and -6.0, φ 30°, δ 0, β 0: the ordinary failure angle is 60°.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/rounding.h"
#include "quaywall/pressure/pressure.h"
#include "tests/quaywall/pressure/pressure_fixture.h"

using ptest::kDeg;

namespace {

const double s3 = std::sqrt(3.0);

std::unique_ptr<quaywall::Quaywall> vertical_back(double rwl, double g_s = 10.0) {
  auto q = ptest::make_q(1);
  ptest::no_blocks(*q);
  ptest::wall_back(*q, 0, {{5, 3}, {5, 0}, {5, -6}}, 30, 0, 18, g_s, 20);
  q->in.dc.rwl = rwl;
  q->in.dc.kh_ep = 0.15;
  q->in.dc.kd_in = 0.25;
  q->in.dc.kd_mode = 2;
  return q;
}

void prepare(quaywall::Quaywall& q) {
  quaywall::clr_ep(q);
  quaywall::set_layer(q);
}

}  // namespace

TEST(EquivalentSurcharge, TwoPartialZonesOnAStraightSurface) {
  // Zone 0 of 10 from 6 to 8, zone 1 of 20 from 9 on.
  auto q = vertical_back(-20);
  ptest::zone(*q, 0, 6, 8, 10);
  ptest::zone(*q, 1, 9, 999, 20);
  prepare(*q);
  quaywall::calc_ka0(*q);
  const quaywall::EarthPressureRecord& d = q->d[0];
  EXPECT_EQ(q->cs.multi_zone, 2);
  // Top of the wall back: no zone covers x0.
  EXPECT_EQ(d.ww[0][0], 0.0);
  // Bottom of layer 0: the failure line reaches +3.0 at 5 + 3/tan 60°; zone 0
  // loads 6 .. x_top.
  const double x1 = 5 + 3 / s3;
  EXPECT_NEAR(d.ww[0][1], 10 * (x1 - 6) / (x1 - 5), 1e-12);
  // The top of layer 1 is the same point.
  EXPECT_NEAR(d.ww[1][0], d.ww[0][1], 1e-12);
  // Bottom of layer 1: x_top = 5 + 9/tan 60° = 10.196; zone 0 whole (20),
  // zone 1 from 9 (its exit inside the zone).
  const double x2 = 5 + 9 / s3;
  EXPECT_NEAR(d.ww[1][1], (20 + 20 * (x2 - 9)) / (x2 - 5), 1e-12);
  EXPECT_NEAR(d.xe[1], x2, 1e-12);
  EXPECT_NEAR(d.gt[1][1], 60.0, 1e-12);
  EXPECT_DOUBLE_EQ(d.ka[1][0], common::rnd_unit(1.0 / 3.0, 0.0001, 0));
}

TEST(EquivalentSurcharge, UniformZoneAndZoneBeyondTheWedge) {
  auto q = vertical_back(-20);
  ptest::zone(*q, 0, 0, 999, 20);
  prepare(*q);
  quaywall::calc_ka0(*q);
  EXPECT_EQ(q->cs.multi_zone, 0);
  EXPECT_EQ(q->omega_u, 20);
  for (int j = 0; j < 2; ++j) EXPECT_EQ(q->d[0].ww[j][0] + q->d[0].ww[j][1], 40) << j;

  // A zone beginning right of every failure line: ω = 0 at every end.
  auto r = vertical_back(-20);
  ptest::zone(*r, 0, 12, 999, 20);
  prepare(*r);
  quaywall::calc_ka0(*r);
  EXPECT_EQ(r->cs.multi_zone, 1);
  EXPECT_EQ(r->d[0].ww[1][1], 0.0);
}

TEST(EquivalentSurcharge, FillWedgeWeighedByRegion) {
  // Fill profile (5,3) (7,5) (30,5); vertical continuation (fill_ang 1) at
  // x_top = 5 + 3/tan 60° = 5 + √3; exit on the slope at (5 + √3, 3 + √3).
  // R.W.L. +4 cuts the wedge: above it a triangle of legs √3 - 1 (γ 18),
  // below a trapezoid of widths √3 and √3 - 1 (γ' 10). Zone of 10 from 0.
  auto q = vertical_back(4.0);
  q->in.fp = {};
  q->in.fp.fill_on = 1;
  q->in.fp.n_fp = 3;
  q->in.fp.fp_x = {5, 7, 30};
  q->in.fp.fp_y = {3, 5, 5};
  q->in.fp.n_fl = 1;
  q->in.fl[0] = {5, 18, 10, 0};
  q->in.opt.fill_ang = 1;
  ptest::wall_back(*q, 0, {{5, 3}, {5, 0}}, 30, 0, 18, 10, 20);
  ptest::zone(*q, 0, 0, 999, 10);
  prepare(*q);
  quaywall::calc_ka0(*q);
  const quaywall::WedgeGeometry& w = q->wedge[0][0][1];
  ASSERT_EQ(w.npol, 2);
  const double up = 0.5 * (s3 - 1) * (s3 - 1), lo = 0.5 * (s3 + s3 - 1);
  EXPECT_NEAR(w.area[0], up, 1e-12);
  EXPECT_NEAR(w.area[1], lo, 1e-12);
  EXPECT_EQ(w.npt[0], 3);
  EXPECT_EQ(w.npt[1], 4);
  EXPECT_EQ(w.gam[0], 18);
  EXPECT_EQ(w.gam[1], 10);
  EXPECT_NEAR(w.xe, 5 + s3, 1e-12);
  EXPECT_NEAR(w.ye, 3 + s3, 1e-12);
  ASSERT_EQ(w.nz, 1);
  EXPECT_NEAR(w.zv[0], 10 * s3, 1e-12);
  EXPECT_NEAR(w.wid, s3, 1e-12);
  const double omega = (18 * up + 10 * lo + 10 * s3) / s3;
  EXPECT_NEAR(w.om, omega, 1e-12);
  EXPECT_NEAR(q->d[0].ww[0][1], omega, 1e-12);
  // The lower polygon's lower boundary runs from T to x_top.
  EXPECT_EQ(w.xl[1], 5.0);
  EXPECT_NEAR(w.xr[1], 5 + s3, 1e-12);

  // A second pass of the same case does not pile up weights or polygons.
  quaywall::calc_ka0(*q);
  EXPECT_EQ(q->wedge[0][0][1].npol, 2);
  EXPECT_NEAR(q->wedge[0][0][1].om, omega, 1e-12);
}

// Seismic pass, weight-ratio k' below R.W.L. 0.0 (γw 10): layer 1 weighs
// Σγh = 54 + 60 = 114 at its bottom and hw = 6, so k' = 0.15 (174 + ω) / (114 + ω).
// Layer 0 (above) keeps k = 0.15.
namespace {

double omega_of(double k1, const std::function<double(double)>& zone_load) {
  double z0 = 0, z1 = 0;
  quaywall::calc_zeta(0, 30 * kDeg, 0, 0, std::atan(0.15), &z0);
  quaywall::calc_zeta(0, 30 * kDeg, 0, 0, std::atan(k1), &z1);
  const double x_top = 5 + 6 / std::tan(z1) + 3 / std::tan(z0);
  return zone_load(x_top) / (x_top - 5);
}

}  // namespace

TEST(SeismicPass, IterationConvergesToTheFixedPoint) {
  auto q = vertical_back(0.0);
  q->cs.cond = 1;
  ptest::zone(*q, 0, 6, 8, 10);
  ptest::zone(*q, 1, 9, 999, 20);
  prepare(*q);
  quaywall::calc_ka1(*q);

  auto load = [](double x) { return 10 * (std::min(x, 8.0) - 6) + 20 * std::max(x - 9, 0.0); };
  auto k1 = [](double w) { return 0.15 * (174 + w) / (114 + w); };
  // The fixed point ω = F(ω) by bisection.
  double lo = 0, hi = 50;
  for (int n = 0; n < 200; ++n) {
    const double mid = (lo + hi) / 2;
    (omega_of(k1(mid), load) - mid > 0 ? lo : hi) = mid;
  }
  const double w_star = (lo + hi) / 2;
  const quaywall::EarthPressureRecord& d = q->d[0];
  EXPECT_NEAR(d.ww[1][1], w_star, 2e-4);
  // Final pass: k from the kept ω rounded to 0.01, θ from it to 0.01°.
  const double kr = common::rnd_unit(k1(d.ww[1][1]), 0.01, 0);
  EXPECT_DOUBLE_EQ(d.kh[1][1], kr);
  EXPECT_DOUBLE_EQ(d.th[1][1], common::rnd_unit(std::atan(kr) / kDeg, 0.01, 0));
  double z = 0;
  quaywall::calc_zeta(0, 30 * kDeg, 0, 0, d.th[1][1] * kDeg, &z);
  EXPECT_NEAR(d.gt[1][1], z / kDeg, 1e-12);
  // The wedge angles of layer 1 are those of its last pass, in radians: the
  // layer above R.W.L. at θ = atan 0.15.
  double z0 = 0;
  quaywall::calc_zeta(0, 30 * kDeg, 0, 0, std::atan(0.15), &z0);
  EXPECT_NEAR(d.gtm[1][0], z0, 1e-12);
  // Layer 0 lies above R.W.L.: its ω does not depend on k and is exact.
  const double x0_top = 5 + 3 / std::tan(z0);
  EXPECT_NEAR(d.ww[0][1], load(x0_top) / (x0_top - 5), 1e-12);
  EXPECT_EQ(d.kh[0][0], 0.15);
}

TEST(SeismicPass, UniformSurchargeNeedsNoIteration) {
  auto q = vertical_back(0.0);
  q->cs.cond = 1;
  ptest::zone(*q, 0, 0, 999, 5);
  prepare(*q);
  quaywall::calc_ka1(*q);
  const quaywall::EarthPressureRecord& d = q->d[0];
  EXPECT_EQ(d.ww[1][0], 5.0);
  EXPECT_EQ(d.ww[1][1], 5.0);
  // k' at the bottom of layer 1 with ω = 5: 0.15 x 179 / 119 = 0.2256 -> 0.23.
  EXPECT_DOUBLE_EQ(d.kh[1][1], 0.23);
  // The top of layer 1 lies at R.W.L.: the weight ratio gives k itself.
  EXPECT_DOUBLE_EQ(d.kh[1][0], 0.15);
}

TEST(SeismicPass, ContinuityAtRwlWithTheStrataFormula) {
  for (int ep_rwl : {0, 1}) {
    auto q = vertical_back(0.0);
    q->cs.cond = 1;
    q->in.dc.kd_mode = 3;
    q->in.opt.ep_rwl = ep_rwl;
    prepare(*q);
    quaywall::calc_ka1(*q);
    // Strata 0 (above, γt h 54) and 1 (below, γsat h 120, (γsat - 10) h 60):
    // k' = 0.15 (2 x 54 + 120) / (2 x 54 + 60) = 0.2036 -> 0.20.
    EXPECT_DOUBLE_EQ(q->d[0].kh[1][1], 0.20);
    EXPECT_DOUBLE_EQ(q->d[0].kh[1][0], ep_rwl == 1 ? 0.15 : 0.20);
  }
}

TEST(SeismicPass, NonConvergingSurchargeStops) {
  // A light submerged soil (γ' 2) and a heavy zone from 13.0: without ω the
  // failure line reaches 13.6 and loads the zone, with that ω k' falls and
  // the line stays short of it (12.4): ω jumps between 0 and 137 for ever.
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  kbwtest::write_file(dir.file("mode.flg"), "0\r\n");
  auto q = vertical_back(0.0, 2.0);
  q->cs.cond = 1;
  ptest::zone(*q, 0, 13, 999, 2000);
  prepare(*q);
  EXPECT_EXIT(quaywall::calc_ka1(*q), testing::ExitedWithCode(1),
              "\\[Waring\\] " + kbwtest::utf8(u8"上載荷重の換算で崩壊角の変動が大きいため収束できません"));
  EXPECT_EQ(kbwtest::read_file(dir.file("mode.flg")), "0\r\n");
}

TEST(CoefficientPass, SpreadingByQMulti) {
  // Two study points; the lowest layer of point 1 has thickness 0, so its
  // lowest earth pressure point is the bottom of layer 1.
  for (int mode : {1, 2}) {
    auto q = ptest::make_q(2);
    ptest::no_blocks(*q);
    ptest::wall_back(*q, 0, {{5, 3}, {5, 0}}, 30, 0);
    ptest::wall_back(*q, 1, {{5, 3}, {5, 0}, {5, -6}, {5, -6}}, 30, 0);
    q->in.dc.rwl = -20;
    q->in.opt.q_multi = mode;
    ptest::zone(*q, 0, 6, 999, 10);
    prepare(*q);
    quaywall::calc_ka0(*q);
    const double x_top = 5 + 9 / s3;
    const double w1 = 10 * (x_top - 6) / (x_top - 5);  // point 1, bottom of layer 1
    const double w0 = 10 * (5 + 3 / s3 - 6) / (3 / s3);  // point 0, bottom of layer 0
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(q->d[1].ww[j][0], w1, 1e-12) << mode << " " << j;
      EXPECT_NEAR(q->d[1].ww[j][1], w1, 1e-12) << mode << " " << j;
    }
    EXPECT_NEAR(q->d[0].ww[0][0], mode == 1 ? w0 : w1, 1e-12) << mode;
  }
}
