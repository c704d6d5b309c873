// Negative wave pressure at wave recession: the wave length, the two forms of
// the distribution with their cut at the crest and at the study planes, the
// uplift ordinate per plane, and the force table of a simple wall.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "quaywall/pressure/steps.h"
#include "quaywall/pressure/water_pressure.h"
#include "tests/quaywall/pressure/water_fixture.h"

namespace {

using watertest::sj;
using watertest::State;

// The wave length by bisection on L/L0 - tanh(2 pi h / L), which rises with
// L from below 0 near L = 0 to 1 - tanh(...) > 0 at L = L0.
double bisect_length(double t, double h) {
  const double two_pi = 6.283185307179586;
  const double l0 = 9.8 * t * t / two_pi;
  double lo = 1e-12, hi = l0;
  for (int k = 0; k < 200; ++k) {
    double mid = 0.5 * (lo + hi);
    (mid / l0 - std::tanh(two_pi * h / mid) < 0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

TEST(WaveLength, SolvesTheDispersionRelationFromShallowToDeepWater) {
  for (double t : {0.5, 2.0, 5.0, 8.0, 12.0, 20.0, 30.0}) {
    for (double h : {0.01, 0.5, 3.0, 10.0, 50.0, 500.0}) {
      bool converged = false;
      double l = quaywall::wave_len(t, h, &converged);
      EXPECT_TRUE(converged) << t << " " << h;
      EXPECT_NEAR(l, bisect_length(t, h), 1e-7 * l) << t << " " << h;
    }
  }
  // Deep water (h > L0 / 2): L is L0 = g T^2 / 2 pi = 9.8 x 100 / 6.2832 = 155.972.
  EXPECT_NEAR(quaywall::wave_len(10.0, 500.0), 155.972, 0.001);
  // Shallow water (h < L / 20): L tends to T sqrt(g h) = 20 x sqrt(9.8 x 0.5) = 44.272.
  EXPECT_NEAR(quaywall::wave_len(20.0, 0.5), 44.272, 0.02 * 44.272);
}

void wave_case(quaywall::Quaywall& q) { watertest::breaking_wall(q, 0, "H.W.L"); }

TEST(WaveDataDeathTest, WaveDataWithoutAWaveLengthStopTheRun) {
  struct Row {
    const char* what;
    int wl_sw;
    double t, l, sb_h;
    int wave_frm = 0;
  } rows[] = {
      {"a period of 0", 0, 0.0, 0.0, -10.0},
      {"a negative period", 0, -8.0, 0.0, -10.0},
      {"no depth: SWL at the sea bottom", 0, 8.0, 0.0, 0.0},
      {"SWL below the sea bottom", 0, 8.0, 0.0, 1.0},
      {"a given wave length of 0", 1, 8.0, 0.0, -10.0},
      // The standing form (2H = 4 < d = 10) takes h in tanh(2 pi h / L) and
      // cosh(2 pi h / L) even when L is given: h 0 divides by tanh 0 = 0, and
      // a negative h would give a negative rise of the mean level.
      {"a given wave length, standing form, SWL at the sea bottom", 1, 8.0, 40.0, 0.0, 1},
      {"a given wave length, standing form, SWL below the sea bottom", 1, 8.0, 40.0, 1.0, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    State s({-5.0});
    quaywall::Quaywall& q = s.q();
    wave_case(q);
    q.in.wave.wl_sw[0] = r.wl_sw;
    q.in.wave.wv_t[0] = r.t;
    q.in.wave.wv_l[0] = r.l;
    q.in.wave.sb_h[0] = r.sb_h;
    q.in.wave.wave_frm = r.wave_frm;
    EXPECT_EXIT(
        {
          kbwtest::ChangeDir cd(s.dir());
          quaywall::calc_ha(q);
        },
        testing::ExitedWithCode(1), "\\[error\\]");
    EXPECT_EQ(kbwtest::read_file(s.dir() + "/mode.flg"), "-1\r\n");
    EXPECT_FALSE(s.has("KBW42HAT.PDT"));
  }
}

TEST(WaveData, TheFormFollowsTheFormulaSwitchAndTheBreakingTest) {
  struct Row {
    int wave_frm;
    double h, sb_d;
    int brk;
  } rows[] = {
      {0, 1.0, -10.0, 1},  // the formula 0.5 w H always
      {1, 1.0, -10.0, 0},  // 2H = 2 < d = 10: standing wave
      {1, 5.0, -10.0, 1},  // 2H = d: breaking
      {1, 5.0, -10.5, 0},  // 2H = 10 < d = 10.5
  };
  for (const Row& r : rows) {
    State s({-5.0});
    quaywall::Quaywall& q = s.q();
    wave_case(q);
    q.in.wave.wave_frm = r.wave_frm;
    q.in.wave.wv_h[0] = r.h;
    q.in.wave.sb_d[0] = r.sb_d;
    quaywall::set_wave(q);
    EXPECT_EQ(q.wd.brk, r.brk) << r.wave_frm << " " << r.h << " " << r.sb_d;
    EXPECT_DOUBLE_EQ(q.wd.depth_d, -r.sb_d);
    EXPECT_DOUBLE_EQ(q.wd.depth_h, 10.0);
  }
  // A computed wave length is rounded to the millimetre.
  State s({-5.0});
  quaywall::Quaywall& q = s.q();
  wave_case(q);
  q.in.wave.wl_sw[0] = 0;
  q.in.wave.wv_t[0] = 10.0;
  q.in.wave.sb_h[0] = -500.0;
  quaywall::set_wave(q);
  EXPECT_DOUBLE_EQ(q.wd.wave_l, 155.972);
}

// The segments of study point i as (kind, top, bottom, p top, p bottom).
struct Seg {
  int kind;
  double y0, y1, p0, p1;
};
std::vector<Seg> segments(const quaywall::NegativePressureRecord& r) {
  std::vector<Seg> out;
  for (int s = 0; s < r.n; ++s) out.push_back({r.kind[s], r.y[s][0], r.y[s][1], r.p[s][0], r.p[s][1]});
  return out;
}
void expect_segments(const quaywall::NegativePressureRecord& r, const std::vector<Seg>& want) {
  std::vector<Seg> got = segments(r);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t s = 0; s < want.size(); ++s) {
    SCOPED_TRACE("segment " + std::to_string(s));
    EXPECT_EQ(got[s].kind, want[s].kind);
    EXPECT_NEAR(got[s].y0, want[s].y0, 1e-12);
    EXPECT_NEAR(got[s].y1, want[s].y1, 1e-12);
    EXPECT_NEAR(got[s].p0, want[s].p0, 1e-12);
    EXPECT_NEAR(got[s].p1, want[s].p1, 1e-12);
  }
}

// Standing wave: H 1.0, L 50 given, h 10 (sea bottom -10), base -8, w 10:
//   k = 2 pi 10 / 50 = 1.25664, tanh k = 0.85013, cosh k = 1.89910
//   delta0 = pi x 1 / 50 / 0.85013 = 0.07391 -> 0.074
//   p2 = 10 x 1 / 1.89910 = 5.2657 -> 5.266;  p1' = (1 - 0.074) x 10 = 9.260
//   Y1 = 0 - 0.926 = -0.926
//   p_base = (5.266 - 9.26) / (-10 + 0.926) x (-8 + 0.926) + 9.26 = 6.14632 -> 6.146
//   pu0 = 10 x 1 / cosh(2 pi 8 / 50) = 10 / 1.54935 = 6.45435
void standing_case(quaywall::Quaywall& q, double crest, int pu_mode = 1) {
  wave_case(q);
  q.in.opt.pu_mode = pu_mode;
  q.in.wave.wave_frm = 1;
  q.in.wave.wv_h[0] = 1.0;
  q.in.wave.wv_l[0] = 50.0;
  q.cs.base_lvl = -8.0;
  q.cs.crown_lvl = crest;
  quaywall::set_wave(q);
  quaywall::ha_dist(q);
}

TEST(NegativeWavePressure, StandingFormCutAtTheCrest) {
  State s({-8.0, -0.926, -4.0});
  quaywall::Quaywall& q = s.q();
  standing_case(q, 2.0);
  EXPECT_EQ(q.wd.brk, 0);
  EXPECT_DOUBLE_EQ(q.wd.dlt0, 0.074);
  EXPECT_DOUBLE_EQ(q.wd.p2, 5.266);
  EXPECT_DOUBLE_EQ(q.wd.p1, 9.26);
  EXPECT_NEAR(q.wd.pu0, 6.45435, 1e-5);
  // Crest above SWL: from SWL with 0; the base plane lies on the last end.
  expect_segments(q.ha[0], {{3, 0.0, -0.926, 0.0, 9.26}, {3, -0.926, -8.0, 9.26, 6.146}});
  EXPECT_EQ(q.ha[0].np, 2);
  // A plane on a segment end adds no segment.
  EXPECT_EQ(q.ha[1].n, 2);
  EXPECT_EQ(q.ha[1].np, 1);
  // A plane inside a segment splits it; the lower part keeps its kind. At -4:
  //   9.26 + (6.146 - 9.26) / (-8 + 0.926) x (-4 + 0.926) = 7.90682 -> 7.907
  expect_segments(q.ha[2], {{3, 0.0, -0.926, 0.0, 9.26}, {3, -0.926, -4.0, 9.26, 7.907}, {3, -4.0, -8.0, 7.907, 6.146}});
  EXPECT_EQ(q.ha[2].np, 2);

  // Crest between the trough level and SWL: from the crest with
  // 9.26 / 0.926 x (0 + 0.5) = 5.0.
  standing_case(q, -0.5);
  expect_segments(q.ha[0], {{3, -0.5, -0.926, 5.0, 9.26}, {3, -0.926, -8.0, 9.26, 6.146}});
  // Crest at SWL: from the crest with 0.
  standing_case(q, 0.0);
  expect_segments(q.ha[0], {{3, 0.0, -0.926, 0.0, 9.26}, {3, -0.926, -8.0, 9.26, 6.146}});
  // Crest at or below the trough level: one segment from the crest with p1'.
  standing_case(q, -2.0);
  expect_segments(q.ha[0], {{3, -2.0, -8.0, 9.26, 6.146}});
}

TEST(NegativeWavePressure, BreakingFormCutAtTheCrest) {
  // H 2, w 10: p_b = 0.5 x 10 x 2 = 10, h_b = 1, Y1 = -1; base -5: D = 5.
  struct Row {
    double crest, base;
    std::vector<Seg> segs;
  } rows[] = {
      {2.0, -5.0, {{3, 0.0, -1.0, 0.0, 10.0}, {4, -1.0, -5.0, 10.0, 10.0}}},
      {0.0, -5.0, {{3, 0.0, -1.0, 0.0, 10.0}, {4, -1.0, -5.0, 10.0, 10.0}}},
      // 10 / 1 x (0 + 0.25) = 2.5 at the crest
      {-0.25, -5.0, {{3, -0.25, -1.0, 2.5, 10.0}, {4, -1.0, -5.0, 10.0, 10.0}}},
      {-1.0, -5.0, {{4, -1.0, -5.0, 10.0, 10.0}}},
      {-2.0, -5.0, {{4, -2.0, -5.0, 10.0, 10.0}}},
      // A base above Y1 (D = 0.6 < h_b): one line, 10 / 1 x 0.6 = 6 at the base.
      {2.0, -0.6, {{3, 0.0, -0.6, 0.0, 6.0}}},
      {-0.2, -0.6, {{3, -0.2, -0.6, 2.0, 6.0}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("crest " + std::to_string(r.crest) + " base " + std::to_string(r.base));
    State s({-6.0});
    quaywall::Quaywall& q = s.q();
    wave_case(q);
    q.cs.crown_lvl = r.crest;
    q.cs.base_lvl = r.base;
    quaywall::set_wave(q);
    quaywall::ha_dist(q);
    EXPECT_DOUBLE_EQ(q.wd.pbr, 10.0);
    EXPECT_DOUBLE_EQ(q.wd.pu0, 10.0);
    expect_segments(q.ha[0], r.segs);
    // The plane lies below the lowest segment: the whole distribution is above it.
    EXPECT_EQ(q.ha[0].np, q.ha[0].n);
  }
}

TEST(NegativeWavePressure, AWallStandingAboveTheWaterWithoutAWaveHeight) {
  // H 0 (the field left empty) and the base at +0.5 above SWL 0.0: no
  // pressure anywhere and no plane with water in front of it.
  State s({0.5, 1.0});
  quaywall::Quaywall& q = s.q();
  wave_case(q);
  q.in.wave.wv_h[0] = 0.0;
  q.cs.base_lvl = 0.5;
  quaywall::set_wave(q);
  quaywall::ha_dist(q);
  EXPECT_DOUBLE_EQ(q.wd.pbr, 0.0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(q.ha[i].n, 0);
    EXPECT_EQ(q.ha[i].pu, 0);
  }
}

TEST(NegativeWavePressure, UpliftOrdinateByMode) {
  // Standing case with the crest at -2.0 (one segment -2 .. -8, 9.26 -> 6.146):
  // planes at the base, inside the segment, between the crest and SWL, above
  // SWL and below the base.
  struct Row {
    int pu_mode;
    double pu[5];
  } rows[] = {
      // 0: pu0 at the base level, the pressure at the plane elsewhere, none
      //    above the crest; 9.26 + (6.146 - 9.26) / -6 x -2 = 8.222 at -4
      {0, {6.454, 8.222, 0.0, 0.0, 6.146}},
      {1, {6.454, 6.454, 6.454, 0.0, 6.454}},
      {2, {6.146, 8.222, 0.0, 0.0, 6.146}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("pu_mode " + std::to_string(r.pu_mode));
    State s({-8.0, -4.0, -1.0, 0.5, -9.0});
    quaywall::Quaywall& q = s.q();
    standing_case(q, -2.0, r.pu_mode);
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(q.ha[i].pu, r.pu[i]) << i;
    EXPECT_EQ(q.ha[2].np, 0);  // the plane above the crest has nothing above it
    EXPECT_EQ(q.ha[3].n, 0);   // nor the plane above SWL
  }
}

}  // namespace
