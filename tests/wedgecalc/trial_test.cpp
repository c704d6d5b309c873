// The trial loop against closed forms: a vertical wall with a horizontal
// backfill, dry and with a water level, with and without surcharge and a
// seismic coefficient, and the edge cases of the walk and the water split.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "tests/wedgecalc/kusabi.h"
#include "wedgecalc/wedge.h"

namespace {

using kbwtest::Kusabi;
using wedgecalc::Wedge;

constexpr double kPi = 3.141592653589793;
double rad(double deg) { return deg * kPi / 180.0; }

std::unique_ptr<Wedge> run(const Kusabi& k) {
  auto wg = std::make_unique<Wedge>();
  k.load(wg->in);
  wedgecalc::try_wedges(*wg);
  return wg;
}

// Mononobe–Okabe coefficient for a vertical back face and a horizontal
// backfill (θ = 0 gives Coulomb's coefficient):
//   K = cos²(φ − θ) / (cos θ · cos(δ + θ) · [1 + √(sin(φ + δ)·sin(φ − θ) / cos(δ + θ))]²)
double k_active(double phi, double delta, double theta) {
  const double p = rad(phi), d = rad(delta), t = rad(theta);
  const double root = std::sqrt(std::sin(p + d) * std::sin(p - t) / std::cos(d + t));
  return std::pow(std::cos(p - t), 2) / (std::cos(t) * std::cos(d + t) * std::pow(1.0 + root, 2));
}

// Critical angle of the failure plane from the horizontal for the same wall
// (Okabe): tan(ω − φ + θ) = (−tan(φ − θ) + C1) / C2 with
//   C1 = √(tan(φ − θ)·(tan(φ − θ) + cot(φ − θ))·(1 + tan(δ + θ)·cot(φ − θ)))
//   C2 = 1 + tan(δ + θ)·(tan(φ − θ) + cot(φ − θ)).
double critical_angle(double phi, double delta, double theta) {
  const double a = std::tan(rad(phi - theta));
  const double cot = 1.0 / a;
  const double td = std::tan(rad(delta + theta));
  const double c1 = std::sqrt(a * (a + cot) * (1.0 + td * cot));
  const double c2 = 1.0 + td * (a + cot);
  return std::atan((-a + c1) / c2) * 180.0 / kPi + phi - theta;
}

// The wedge of a vertical wall and a horizontal ground, for the failure angle
// ω: the triangle between the top of the face, the exit at x = H·cot ω and the
// heel. Below the water level (Hw above the heel) it holds ½·Hw²·cot ω, and a
// surcharge q over the whole ground adds q·H·cot ω. So W = F·cot ω with
//   F = ½γ(H² − Hw²) + ½γ'Hw² + qH,
// and the thrust is K·F at its maximum.
double load_factor(const Kusabi& k, double q) {
  return 0.5 * k.gam * (k.h * k.h - k.hw * k.hw) + 0.5 * k.gam_w * k.hw * k.hw + q * k.h;
}

// The test's own trial-wedge thrust at a whole angle, from the closed-form wedge.
double thrust(const Kusabi& k, double q, double theta, int om) {
  const double w = load_factor(k, q) / std::tan(rad(om));
  return w * std::sin(rad(om - k.phi + theta)) / (std::cos(rad(theta)) * std::cos(rad(om - k.phi - k.delta)));
}

// One trial tried by itself, with the wedge and its water parts.
struct Probe {
  wedgecalc::WedgeTrial row;
  wedgecalc::WedgeShape s;
  wedgecalc::WedgePart above, below;
  bool at(Wedge& wg, int om) { return wedgecalc::try_angle(wg, om, row, s, above, below); }
};

struct Closed {
  const char* name;
  double h, phi, delta, gam, gam_w, hw, q, kh;
};

class ClosedForm : public testing::TestWithParam<Closed> {};

TEST_P(ClosedForm, MaximumThrustAndCriticalAngle) {
  const Closed& c = GetParam();
  Kusabi k;
  k.h = c.h;
  k.phi = c.phi;
  k.delta = c.delta;
  k.gam = c.gam;
  k.gam_w = c.gam_w;
  k.hw = c.hw;
  k.kh = c.kh;
  k.ground = {{80.0, 0.0, c.q}};
  auto wg = run(k);
  const wedgecalc::WedgeMax& m = wg->max;

  const double theta = c.kh > 0.0001 ? std::atan(c.kh) * 180.0 / kPi : 0.0;
  EXPECT_NEAR(wg->theta, theta, 0.0005);

  // Closed forms: the continuous maximum bounds the whole-degree search from
  // above, which stays within a few parts in ten thousand of it.
  const double pa = k_active(c.phi, c.delta, theta) * load_factor(k, c.q);
  const double om_c = critical_angle(c.phi, c.delta, theta);
  EXPECT_LE(m.pa_max, pa + 0.02);
  EXPECT_NEAR(m.pa_max, pa, pa * 0.001);
  EXPECT_LT(std::fabs(m.om_max - om_c), 1.0) << "critical angle " << om_c;

  // The test's own search over the same whole angles.
  int best = 0;
  double best_pa = 0;
  for (int om = 25; om < 90; ++om) {
    const double p = thrust(k, c.q, theta, om);
    if (p > best_pa) {
      best_pa = p;
      best = om;
    }
  }
  EXPECT_EQ(m.om_max, best);
  EXPECT_NEAR(m.pa_max, best_pa, 0.05);

  // The governing wedge itself.
  const double x = c.h / std::tan(rad(best));
  EXPECT_NEAR(m.x_exit, x, 1e-9);
  EXPECT_NEAR(m.y_exit, 0.0, 1e-9);
  EXPECT_EQ(m.n_poly, 3);
  EXPECT_NEAR(m.a1 + m.a2, 0.5 * c.h * x, 0.01);
  EXPECT_NEAR(m.a2, 0.5 * c.hw * c.hw / std::tan(rad(best)), 0.01);
  EXPECT_NEAR(m.q, c.q * x, 0.001 * c.q + 1e-9);
  EXPECT_NEAR(m.w_max, m.a1 * c.gam + m.a2 * c.gam_w + m.q, 1e-9);
  EXPECT_EQ(m.delta, c.delta);
  EXPECT_EQ(wg->n_trials, 65);
  EXPECT_EQ(wg->pa_deg[best], m.pa_max);
}

INSTANTIATE_TEST_SUITE_P(
    VerticalWall, ClosedForm,
    testing::Values(Closed{"dry", 10, 30, 15, 18, 10, 0, 0, 0}, Closed{"water", 10, 30, 15, 18, 10, 4, 0, 0},
                    Closed{"surcharge", 10, 30, 15, 18, 10, 0, 10, 0},
                    Closed{"water_and_surcharge", 10, 35, 20, 18, 10, 6, 20, 0},
                    Closed{"seismic", 10, 30, 15, 18, 10, 0, 0, 0.2},
                    Closed{"seismic_water_surcharge", 8, 35, 17.5, 19, 10, 3, 10, 0.15}),
    [](const testing::TestParamInfo<Closed>& i) { return std::string(i.param.name); });

TEST(TrialLoop, AnglesTriedFollowTheInclinationOfTheBackFace) {
  struct Case {
    double alpha;
    int om_end;
  };
  for (const Case c : {Case{-10.7, 80}, Case{5.0, 90}, Case{-0.5, 90}, Case{0.0, 90}}) {
    Kusabi k;
    k.alpha = c.alpha;
    auto wg = run(k);
    EXPECT_EQ(wg->om_end, c.om_end) << c.alpha;
    ASSERT_EQ(wg->n_trials, c.om_end - 25) << c.alpha;
    EXPECT_EQ(wg->trials[0].om, 25);
    EXPECT_EQ(wg->trials[wg->n_trials - 1].om, c.om_end - 1);
  }
}

TEST(TrialLoop, SeismicAngleOnlyAboveTheThreshold) {
  Kusabi k;
  auto base = run(k);
  k.kh = 0.0001;
  auto at = run(k);
  EXPECT_EQ(at->theta, 0.0);
  EXPECT_EQ(at->max.pa_max, base->max.pa_max);
  k.kh = 0.00011;
  auto above = run(k);
  // atan(0.00011) = 0.0063°, rounded to 0.006°.
  EXPECT_DOUBLE_EQ(above->theta, 0.006);
  EXPECT_GT(above->max.pa_max, base->max.pa_max);
}

TEST(TrialLoop, WaterSplitStartsAboveOneMillimetre) {
  Kusabi k;
  k.hw = 0.001;
  auto dry = run(k);
  EXPECT_EQ(dry->max.below.n, 0);
  EXPECT_EQ(dry->max.a2, 0.0);
  EXPECT_EQ(dry->max.above.n, 3);
  k.hw = 0.0011;
  auto wet = run(k);
  // The part below is a sliver of 0.0011 m: it has its vertices, but its area
  // rounds to 0.
  EXPECT_EQ(wet->max.below.n, 3);
  EXPECT_EQ(wet->max.a2, 0.0);
  EXPECT_EQ(wet->max.above.n, 4);
}

// The parts of the wedge at a water level just above or just below the top
// of the back face (the ground at level 0, the heel at −10).
TEST(TrialLoop, VertexNearTheWaterLevel) {
  Probe p;
  Kusabi k;
  // Ground 0.00005 below the water level: in both parts.
  k.hw = 10.00005;
  auto wg = run(k);
  ASSERT_TRUE(p.at(*wg, 45));
  EXPECT_EQ(p.above.n, 2);
  EXPECT_EQ(p.below.n, 3);
  EXPECT_EQ(p.row.a1, 0.0);
  EXPECT_DOUBLE_EQ(p.row.a2, 50.0);  // ½·10·10
  // Ground 0.00005 above it: only in the part above. The crossings of the
  // water line lie within 0.0001 of the ground vertices and are not added.
  k.hw = 9.99995;
  wg = run(k);
  ASSERT_TRUE(p.at(*wg, 45));
  EXPECT_EQ(p.above.n, 2);
  EXPECT_EQ(p.below.n, 1);
  EXPECT_EQ(p.row.a1, 0.0);
  EXPECT_EQ(p.row.a2, 0.0);
}

TEST(TrialLoop, FailureLineThroughTheFirstSegmentGivesATriangle) {
  Kusabi k;
  k.ground = {{10.0, 2.0, 0.0}, {60.0, 2.0, 0.0}};
  auto wg = run(k);
  Probe p;
  // At 80° the line leaves the ground on the slope from (0, 0) to (10, 2):
  // y = 0.2x and y = −10 + x·tan 80°.
  ASSERT_TRUE(p.at(*wg, 80));
  ASSERT_EQ(p.s.n, 3);
  const double x = 10.0 / (std::tan(rad(80)) - 0.2);
  EXPECT_NEAR(p.s.x_exit, x, 1e-9);
  EXPECT_NEAR(p.s.y_exit, 0.2 * x, 1e-9);
  EXPECT_EQ(p.s.x[0], 0.0);
  EXPECT_EQ(p.s.x[2], wg->in.gx[0]);
  EXPECT_EQ(p.s.y[2], -10.0);
  // At 45° it passes point 2 first: four vertices.
  ASSERT_TRUE(p.at(*wg, 45));
  EXPECT_EQ(p.s.n, 4);
  EXPECT_NEAR(p.s.x_exit, 12.0, 1e-9);
}

TEST(TrialLoop, VerticalGroundPiecesCarryNoSurcharge) {
  // Ground (0,0) - (5,0) - (5,-3) - (60,-3), 10 kN/m² on every segment.
  Kusabi k;
  k.ground = {{5.0, 0.0, 10.0}, {5.0, -3.0, 10.0}, {60.0, -3.0, 10.0}};
  auto wg = run(k);
  auto row_at = [&wg](int om) {
    for (int t = 0; t < wg->n_trials; ++t)
      if (wg->trials[t].om == om) return wg->trials[t];
    ADD_FAILURE() << "no trial at " << om;
    return wedgecalc::WedgeTrial{};
  };
  // 45°: exit at x = 7 on the lower level; the step inside the wedge adds nothing.
  EXPECT_DOUBLE_EQ(row_at(45).q, 10.0 * (5.0 + (7.0 - 5.0)));
  // 60°: the line leaves through the step itself (y = −10 + 5·tan 60° = −1.34);
  // the piece from (5, 0) down to the exit is vertical.
  EXPECT_DOUBLE_EQ(row_at(60).q, 50.0);
}

TEST(TrialLoop, FailureLineThatMeetsNoGroundIsLeftOut) {
  // The ground ends at x = 20: the lines at 25° and 26° (exits 21.4 and 20.5)
  // leave no wedge.
  Kusabi k;
  k.ground = {{20.0, 0.0, 0.0}};
  auto wg = run(k);
  ASSERT_EQ(wg->n_trials, 90 - 27);
  EXPECT_EQ(wg->trials[0].om, 27);
  EXPECT_EQ(wg->pa_deg[25], 0.0);
  EXPECT_EQ(wg->pa_deg[26], 0.0);
  EXPECT_EQ(wg->pa_deg[27], wg->trials[0].pa);
  EXPECT_NE(wg->pa_deg[27], 0.0);
}

TEST(TrialLoop, NoPositiveThrustLeavesTheGoverningTrialAtZero) {
  // φ = 89°: every wedge up to 89° stands by friction alone.
  Kusabi k;
  k.phi = 89.0;
  k.delta = 0.0;
  auto wg = run(k);
  EXPECT_EQ(wg->n_trials, 65);
  EXPECT_EQ(wg->max.om_max, 0);
  EXPECT_EQ(wg->max.pa_max, 0.0);
  EXPECT_EQ(wg->max.n_poly, 0);
}

TEST(TrialLoop, TrialWithoutFiniteThrustIsLeftOut) {
  Kusabi k;
  auto wg = run(k);
  wg->in.gam = std::nan("");
  Probe p;
  EXPECT_FALSE(p.at(*wg, 45));
}

TEST(TrialLoop, ModeOneTakesTheGroundAngleForEveryTrial) {
  // Ground (0,0) - (5,1) - (60,1). In mode 1 δ is the slope from the top of
  // the face to the middle of the last ground piece of the wedge.
  Kusabi k;
  k.mode = 1;
  k.ground = {{5.0, 1.0, 0.0}, {60.0, 1.0, 0.0}};
  auto wg = run(k);
  Probe p;
  // 45°: exit (11, 1); B = (5, 1): δ = atan(1 / (5 + 3)).
  ASSERT_TRUE(p.at(*wg, 45));
  EXPECT_NEAR(wg->in.delta, std::round(std::atan(1.0 / 8.0) * 180.0 / kPi * 1000.0) / 1000.0, 1e-12);
  // 85°: the exit lies on the first piece (y = 0.2x), B is the exit rounded
  // to 3 decimals: δ = atan(y_X / (x_B + (x_X − x_B)/2)), nearly atan(1/5).
  ASSERT_TRUE(p.at(*wg, 85));
  const double xx = 10.0 / (std::tan(rad(85)) - 0.2);
  const double xb = std::round(xx * 1000.0) / 1000.0;
  EXPECT_NEAR(wg->in.delta, std::atan(0.2 * xx / (xb + (xx - xb) * 0.5)) * 180.0 / kPi, 0.0005);
  // The governing trial keeps its own δ.
  wedgecalc::try_wedges(*wg);
  const double x = 11.0 / std::tan(rad(wg->max.om_max));
  EXPECT_NEAR(wg->max.delta, std::atan(1.0 / (5.0 + (x - 5.0) * 0.5)) * 180.0 / kPi, 0.0005);
}

}  // namespace
