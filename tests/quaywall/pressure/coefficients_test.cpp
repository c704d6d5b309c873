// Earth pressure coefficient Ka and failure angle ζ (Coulomb, Mononobe–Okabe)
// with their warning boxes, and the seismic coefficient of a layer end by the
// three methods of the apparent seismic coefficient.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "quaywall/pressure/pressure.h"
#include "tests/quaywall/pressure/pressure_fixture.h"

using ptest::kDeg;
using ptest::kPi;

namespace {

struct Wedge {
  double ka = 0, zeta = 0;
};

// Trial wedge: the wall back of unit height leaning ψ from the vertical (its
// foot on the landward side for ψ > 0), the surface rising at β from the top
// of the wall back, a plane through the foot at ζ from the horizontal. The
// wedge weight W (γ = 1) with the inertia force tan θ·W, the reaction on the
// plane at φ from its normal and the thrust P at δ from the wall normal close
// the force polygon; the active thrust is the largest P over ζ, Ka = 2P.
double thrust(double beta, double phi, double delta, double psi, double theta, double zeta) {
  const double bx = -std::tan(psi), by = 1.0;  // top of the wall back, foot at the origin
  // Surface B + s (cos β, sin β) meets the plane r (cos ζ, sin ζ).
  const double s = (bx * std::sin(zeta) - by * std::cos(zeta)) /
                   (std::cos(zeta) * std::sin(beta) - std::sin(zeta) * std::cos(beta));
  const double cx = bx + s * std::cos(beta), cy = by + s * std::sin(beta);
  const double w = 0.5 * std::fabs(bx * cy - by * cx);
  const double a11 = std::cos(psi + delta), a21 = std::sin(psi + delta);
  const double a12 = std::sin(phi - zeta), a22 = std::cos(zeta - phi);
  return (std::tan(theta) * w * a22 - w * a12) / (a11 * a22 - a12 * a21);
}

Wedge trial_wedge(double beta, double phi, double delta, double psi, double theta) {
  // Golden-section search for the largest thrust between the surface and the wall.
  double lo = beta + 1e-6, hi = kPi / 2.0 + psi - 1e-6;
  const double g = (std::sqrt(5.0) - 1.0) / 2.0;
  for (int n = 0; n < 200; ++n) {
    const double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
    if (thrust(beta, phi, delta, psi, theta, a) > thrust(beta, phi, delta, psi, theta, b)) {
      hi = b;
    } else {
      lo = a;
    }
  }
  const double z = (lo + hi) / 2.0;
  return {2.0 * thrust(beta, phi, delta, psi, theta, z), z};
}

// Mononobe–Okabe (Coulomb for θ = 0), as the port design standards give it.
double ka_closed(double beta, double phi, double delta, double psi, double theta) {
  const double r = std::sin(phi + delta) * std::sin(phi - beta - theta) /
                   (std::cos(psi + delta + theta) * std::cos(psi - beta));
  const double c = std::cos(phi - psi - theta);
  return c * c /
         (std::cos(theta) * std::pow(std::cos(psi), 2) * std::cos(psi + delta + theta) * std::pow(1 + std::sqrt(r), 2));
}

struct Angles {
  double phi, delta, beta, psi, k;  // degrees; seismic coefficient k (θ = atan k)
};

}  // namespace

TEST(EarthPressureCoefficient, CoulombAndMononobeOkabeAgreeWithTheTrialWedge) {
  const Angles cases[] = {
      {30, 0, 0, 0, 0},       {30, 15, 0, 0, 0},    {35, 17.5, 10, 5, 0}, {40, 20, 0, -10, 0},
      {40, 20, 0, 35, 0},     {30, 15, 0, 0, 0.15}, {35, 17.5, 5, 10, 0.2}, {40, 20, 0, 20, 0.3},
      {30, 15, 10, -5, 0.25}, {45, 15, 0, 0, 0.35},
  };
  for (const Angles& c : cases) {
    const double b = c.beta * kDeg, f = c.phi * kDeg, d = c.delta * kDeg, p = c.psi * kDeg, t = std::atan(c.k);
    double ka = 0, zeta = 0;
    EXPECT_EQ(quaywall::calc_ka(b, f, d, p, t, &ka), 0);
    EXPECT_EQ(quaywall::calc_zeta(b, f, d, p, t, &zeta), 0);
    const Wedge w = trial_wedge(b, f, d, p, t);
    const std::string at = "phi " + std::to_string(c.phi) + " psi " + std::to_string(c.psi) + " k " + std::to_string(c.k);
    EXPECT_NEAR(ka, ka_closed(b, f, d, p, t), 1e-12) << at;
    EXPECT_NEAR(ka, w.ka, 1e-9) << at;
    EXPECT_NEAR(zeta, w.zeta, 1e-6) << at;
  }
}

TEST(EarthPressureCoefficient, RankineValuesForALevelSmoothVerticalWall) {
  for (double phi : {25.0, 30.0, 40.0}) {
    double ka = 0, zeta = 0;
    quaywall::calc_ka(0, phi * kDeg, 0, 0, 0, &ka);
    quaywall::calc_zeta(0, phi * kDeg, 0, 0, 0, &zeta);
    EXPECT_NEAR(ka, std::pow(std::tan((45.0 - phi / 2.0) * kDeg), 2), 1e-12);
    EXPECT_NEAR(zeta / kDeg, 45.0 + phi / 2.0, 1e-9);
  }
}

// θ = 35° > φ − β = 30°: both radicands are negative; every call asks.
TEST(EarthPressureCoefficient, NegativeRadicandAnsweredYesGoesOnWithZero) {
  ptest::Answers yes("y\ny\n");
  testing::internal::CaptureStderr();
  double ka = 0, zeta = 1;
  const double f = 30 * kDeg, d = 15 * kDeg, t = 35 * kDeg;
  quaywall::calc_ka(0, f, d, 0, t, &ka);
  quaywall::calc_zeta(0, f, d, 0, t, &zeta);
  const std::string err = testing::internal::GetCapturedStderr();
  // √R = 0: Ka = cos²(φ − θ) / (cos θ · cos(δ + θ)).
  EXPECT_NEAR(ka, std::pow(std::cos(f - t), 2) / (std::cos(t) * std::cos(d + t)), 1e-12);
  EXPECT_EQ(zeta, 0.0);
  EXPECT_EQ(kbwtest::occurrences(err, "[Waring]"), 2);
  EXPECT_NE(err.find(kbwtest::utf8(u8"主働土圧係数計算式の√内が負の値になりました．\n\n      0.0として計算を続行しますか？")),
            std::string::npos);
  EXPECT_NE(err.find(kbwtest::utf8(
                u8"砂質土主働崩壊角計算式の√内が負の値になりました．\n\n        主働崩壊角を0.0として計算を続行しますか？")),
            std::string::npos);
}

TEST(EarthPressureCoefficient, NegativeRadicandAnsweredNoStopsWithoutTheFlag) {
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  kbwtest::write_file(dir.file("mode.flg"), "0\r\n");
  auto ka_no = [] {
    ptest::Answers no("n\n");
    double ka = 0;
    quaywall::calc_ka(0, 30 * kDeg, 15 * kDeg, 0, 35 * kDeg, &ka);
  };
  auto zeta_no = [] {
    ptest::Answers no("no\n");
    double z = 0;
    quaywall::calc_zeta(0, 30 * kDeg, 15 * kDeg, 0, 35 * kDeg, &z);
  };
  EXPECT_EXIT(ka_no(), testing::ExitedWithCode(1), "\\[Waring\\]");
  EXPECT_EXIT(zeta_no(), testing::ExitedWithCode(1), "\\[Waring\\]");
  EXPECT_EQ(kbwtest::read_file(dir.file("mode.flg")), "0\r\n");
}

// ---------------------------------------------------------------------------
// Seismic coefficient of a layer end. Wall back at x = 5 from +3.0 through
// +1.0 (= R.W.L.) and -2.0 to -5.0; γt 18, γ' 10, γsat 20; kh 0.15, k' given
// 0.30, γw 10.1. Layer 0 lies above R.W.L. (its bottom at R.W.L.), layers 1
// and 2 below. By hand: h 2, 3, 3; γh 36 (wet), 30, 30.
namespace {

std::unique_ptr<quaywall::Quaywall> small_backfill(int kd_mode) {
  auto q = ptest::make_q(1);
  ptest::wall_back(*q, 0, {{5, 3}, {5, 1}, {5, -2}, {5, -5}});
  q->in.dc.rwl = 1.0;
  q->in.dc.kh_ep = 0.15;
  q->in.dc.kd_in = 0.30;
  q->in.dc.gw = 10.1;
  q->in.dc.kd_mode = kd_mode;
  quaywall::set_layer(*q);
  return q;
}

double kd(quaywall::Quaywall& q, int j, int k, double omega, int record = 0) {
  double v = -1;
  quaywall::get_kd(q, 0, j, k, omega, &v, record);
  return v;
}

}  // namespace

TEST(ApparentSeismicCoefficient, ByEachMethod) {
  struct Case {
    int mode, j, k;
    double omega, expect;
  } cases[] = {
      // Above R.W.L. the design coefficient, whatever the method.
      {1, 0, 1, 0, 0.15}, {2, 0, 1, 0, 0.15}, {3, 0, 0, 10, 0.15},
      // Given value below R.W.L., independent of ω.
      {1, 1, 0, 0, 0.30}, {1, 2, 1, 25, 0.30},
      // Weight ratio k (Σγh + ω + γw hw) / (Σγh + ω): at the top of layer 1
      // (exactly at R.W.L., hw = 0) the design value; at its bottom
      // 0.15 (66 + 30.3) / 66; with ω = 10 0.15 (76 + 30.3) / 76; at the
      // bottom of layer 2 0.15 (96 + 60.6) / 96.
      {2, 1, 0, 0, 0.15}, {2, 1, 1, 0, 0.15 * 96.3 / 66}, {2, 1, 1, 10, 0.15 * 106.3 / 76},
      {2, 2, 1, 0, 0.15 * 156.6 / 96},
      // Strata: stratum 0 (+3..+1) above, stratum 1 (+1..-5, one soil; the
      // point at R.W.L. breaks the run) below with γsat h 120 and
      // (γsat - 10) h 60: k' = 0.15 (2 (36 + ω) + 120) / (2 (36 + ω) + 60),
      // one value for both layers of the stratum.
      {3, 1, 0, 0, 0.15 * 192 / 132}, {3, 2, 1, 0, 0.15 * 192 / 132}, {3, 2, 0, 10, 0.15 * 212 / 152},
  };
  for (const Case& c : cases) {
    auto q = small_backfill(c.mode);
    EXPECT_NEAR(kd(*q, c.j, c.k, c.omega), c.expect, 1e-12) << "mode " << c.mode << " layer " << c.j << " end " << c.k;
  }
}

TEST(ApparentSeismicCoefficient, RecordsTheStratumAndTheWaterTerm) {
  auto q = small_backfill(3);
  ASSERT_EQ(q->n_strata, 2);
  EXPECT_EQ(q->strata[1].top, 1.0);
  EXPECT_EQ(q->strata[1].bot, -5.0);
  kd(*q, 2, 0, 0, 0);
  EXPECT_EQ(q->d[0].lay[2], 0);  // record 0 leaves it
  kd(*q, 2, 0, 0, 1);
  EXPECT_EQ(q->d[0].lay[2], 1);

  auto r = small_backfill(2);
  kd(*r, 2, 0, 0);
  EXPECT_EQ(r->d[0].gwh[2], 0.0);  // only a bottom end writes γw hw
  kd(*r, 2, 1, 0);
  EXPECT_NEAR(r->d[0].gwh[2], 10.1 * 6, 1e-12);
}

TEST(ApparentSeismicCoefficient, LimitsWhereTheFormulasDivideByZero) {
  // Weight ratio at the top of a wall back lying wholly below R.W.L. without
  // surcharge (0/0): the design coefficient.
  auto q = small_backfill(2);
  q->in.dc.rwl = 5.0;
  EXPECT_EQ(kd(*q, 0, 0, 0), 0.15);

  // Strata: a layer deeper than every stratum of the last study point takes
  // the lowest stratum.
  auto s = ptest::make_q(2);
  ptest::wall_back(*s, 0, {{5, 3}, {5, 1}, {5, -5}, {5, -8}});
  ptest::wall_back(*s, 1, {{5, 3}, {5, 1}, {5, -5}});
  s->in.dc.rwl = 1.0;
  s->in.dc.kh_ep = 0.15;
  s->in.dc.kd_mode = 3;
  quaywall::set_layer(*s);
  double v = 0;
  quaywall::get_kd(*s, 0, 2, 1, 0, &v, 1);
  EXPECT_NEAR(v, 0.15 * 192 / 132, 1e-12);
  EXPECT_EQ(s->d[0].lay[2], 1);
}

TEST(ApparentSeismicCoefficient, SaturatedWeightBelowWaterStops) {
  // γsat = 0 (not given) makes (γsat - 10) h negative: no coefficient.
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  auto q = ptest::make_q(1);
  ptest::wall_back(*q, 0, {{5, 3}, {5, -5}}, 30, 15, 18, 10, 0);
  q->in.dc.rwl = 5.0;
  q->in.dc.kh_ep = 0.15;
  q->in.dc.kd_mode = 3;
  quaywall::set_layer(*q);
  EXPECT_EXIT(kd(*q, 0, 1, 0), testing::ExitedWithCode(1), "\\[error\\]");
  EXPECT_EQ(kbwtest::read_file(dir.file("mode.flg")), "-1\r\n");
}
