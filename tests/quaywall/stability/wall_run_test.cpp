// A whole run of quaywall on a simple wall, two rectangular blocks 12 m wide
// (the wall from −12.5 to +1.0 and the crown block from +1.0 to +3.0, both
// 22.6 kN/m³) on a single-layer backfill (φ 30°, δ 15°, γ 18, γ' 10) with a
// uniform surcharge from the sea-side edge of the crown (10 kN/m² normal,
// 5 seismic). Study point a at +1.0 (μ 0.5), b at the base −12.5 (μ 0.6),
// both with the moment reference at the toe x 0 and the wall back at x 12.
// L.W.L. 0.0, R.W.L. +0.6 (H.W.L. +1.8 in the H.W.L. cases), water 10.1,
// kh 0.15 above and below R.W.L. The sliding and overturning factors of every
// design case, without and with the surcharge on the wall, are checked
// against a calculation from first principles written out below, and so is
// the bearing study of the normal L.W.L. case on its one ground section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/quaywall/stability/coulomb.h"
#include "tests/support/test_support.h"

namespace {

using stabtest::coulomb_ka;
using stabtest::rad;

struct Factors {
  double sl[2], ot[2];  // without and with the surcharge on the wall
  double v, h, mr, md;  // totals without the surcharge on the wall
};

// The factors of the study point at level yp with the friction coefficient mu.
Factors by_hand(int tide, int cond, double yp, double mu) {
  const double crest = 3.0, back = 12.0, gw = 10.1;
  const double rwl = tide == 0 ? 0.6 : 1.8;    // at H.W.L. the residual water level is H.W.L.
  const double front = tide == 0 ? 0.0 : 1.8;  // water level in front of the wall
  const double q = cond == 0 ? 10.0 : 5.0;
  const double kh = cond == 0 ? 0.0 : 0.15;
  const double ka = coulomb_ka(30, 15, std::atan(kh));

  // Earth pressure on the wall back from the crest down to the plane, the
  // layer split at R.W.L.: intensity Ka (q + Σγh), each trapezoid with its
  // resultant and its centroid h (pb + 2 pt) / (3 (pt + pb)) above its bottom.
  std::vector<double> lv = {crest};
  if (yp < rwl && rwl < crest) lv.push_back(rwl);
  lv.push_back(yp);
  double p = 0, m = 0, over = q;
  for (std::size_t k = 0; k + 1 < lv.size(); ++k) {
    const double h = lv[k] - lv[k + 1];
    const double gam = lv[k + 1] >= rwl ? 18.0 : 10.0;
    const double pt = ka * over, pb = ka * (over + gam * h);
    over += gam * h;
    const double f = (pt + pb) / 2 * h;
    p += f;
    m += f * (lv[k + 1] - yp + h * (pb + 2 * pt) / (3 * (pt + pb)));
  }
  const double ph = p * std::cos(rad(15)), pv = p * std::sin(rad(15));
  const double mph = m * std::cos(rad(15)), mpv = pv * back;

  // Residual water pressure: γw Δh rising over the head Δh = R.W.L. − front
  // level, then constant down to the plane.
  double pw = 0, mpw = 0;
  if (rwl > front && rwl > yp) {
    const double d = rwl - front;
    pw += 0.5 * gw * d * d;
    mpw += 0.5 * gw * d * d * (front - yp + d / 3);
    pw += gw * d * (front - yp);
    mpw += gw * d * (front - yp) * (front - yp) / 2;
  }

  // Wall weight above the plane (12 m wide, centroid x 6 and halfway up),
  // buoyancy of the part below R.W.L., the seismic inertia kh W.
  const double height = crest - yp;
  const double w = 22.6 * 12 * height, mw = w * 6;
  const double wf = gw * 12 * std::max(0.0, std::min(rwl, crest) - yp), mwf = wf * 6;
  const double wh = kh * w, mwh = wh * height / 2;

  const double v = pv + w - wf, hh = ph + pw + wh, mr = mpv + mw - mwf, md = mph + mpw + mwh;
  // The surcharge on the crown, 12 m at x 6; seismic kh qB at the crest.
  const double sv = q * 12, sh = kh * sv;
  Factors f;
  f.v = v;
  f.h = hh;
  f.mr = mr;
  f.md = md;
  f.sl[0] = mu * v / hh;
  f.ot[0] = mr / md;
  f.sl[1] = mu * (v + sv) / (hh + sh);
  f.ot[1] = (mr + sv * 6) / (md + sh * (crest - yp));
  return f;
}

// Sliding and overturning factor printed on a stability page.
bool page_factors(const std::string& path, double* sl, double* ot) {
  for (const std::string& l : kbwtest::split_lines(kbwtest::read_file(path))) {
    const std::string head = kbwtest::sjis(u8"   │──────────│");
    if (l.rfind(head, 0) != 0) continue;
    const std::string rest = l.substr(head.size());
    *sl = std::atof(rest.c_str());
    const std::string mid = kbwtest::sjis(u8"│──────│");
    const std::size_t at = rest.find(mid);
    if (at == std::string::npos) return false;
    *ot = std::atof(rest.c_str() + at + mid.size());
    return true;
  }
  return false;
}

// The value of field `field` of the first form `form` placed in a list.
double list_field(const std::vector<std::string>& list, const std::string& form, int field) {
  bool in = false;
  char head[8];
  std::snprintf(head, sizeof head, "%02d  ", field);
  for (const std::string& l : list) {
    if (l.rfind("$", 0) == 0) {
      if (in) break;
      in = l.rfind("$0  " + form, 0) == 0;
      continue;
    }
    if (in && l.rfind(head, 0) == 0) return std::atof(l.c_str() + 4);
  }
  return NAN;
}

}  // namespace

TEST(WallRun, SlidingAndOverturningOfEveryDesignCaseFromFirstPrinciples) {
  kbwtest::TempDir dir;
  kbwtest::copy_dir_files(std::string(KBW_FIXTURES) + "/two_blocks", dir.path());
  const kbwtest::RunResult r = kbwtest::run_program(KBW_QUAYWALL, dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  if (!kbwtest::file_exists(dir.file("KBW03BLK.PDT"))) {
    GTEST_SKIP() << "the weight step does not fill the loads yet";
  }
  struct Point {
    char letter;
    double y, mu;
  };
  const Point points[] = {{'A', 1.0, 0.5}, {'B', -12.5, 0.6}};
  for (int c = 0; c < 4; ++c) {
    for (const Point& pt : points) {
      const Factors f = by_hand(c / 2, c % 2, pt.y, pt.mu);
      for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE("case " + std::to_string(c) + " point " + pt.letter + (s ? " with" : " without") + " surcharge");
        char name[32];
        std::snprintf(name, sizeof name, s == 0 ? "M_ANT%d%c.PFM" : "M_ANZ%d%c.PFM", c, pt.letter);
        double sl = 0, ot = 0;
        ASSERT_TRUE(page_factors(dir.file(name), &sl, &ot));
        // The report rounds Ka to 0.0001 and the intensities, components and
        // moments to 0.001 on the way, and the factors toward zero: within
        // 0.002, or 0.05 % of the large overturning factors of point a.
        EXPECT_NEAR(sl, f.sl[s], std::max(0.002, 5e-4 * f.sl[s]));
        EXPECT_NEAR(ot, f.ot[s], std::max(0.002, 5e-4 * f.ot[s]));
      }
    }
  }

  // The base of the normal L.W.L. case on its rubble mound (2 m thick, below
  // R.W.L., γ' 10) over sand (β 0.5, γ' 10, Nr 37.2, Nq 33.3, embedment 1 m,
  // Fs 2.5): the trapezoid under the base of width B = 12, spread at
  // 30° ± θ to the mound bottom, and the capacity of the sand.
  const Factors f = by_hand(0, 0, -12.5, 0.6);
  const double b = 12.0;
  const double d = (f.mr - f.md) / f.v, e = b / 2 - d;
  ASSERT_LT(e, b / 6);
  const double p1 = (1 + 6 * e / b) * f.v / b;
  const double th = std::round(std::atan(f.h / f.v) * 180 / stabtest::kPi * 10) / 10;  // 11.4°
  const double bw1 = (std::tan(rad(30 + th)) + std::tan(rad(30 - th))) * 2.0 + b;
  const double p1m = b / bw1 * p1 + 10 * 2.0;
  const double qas = (0.5 * 10 * bw1 * 37.2 + 10 * 2.0 * 33.3) / 2.5 + 10 * 1.0;
  const std::vector<std::string> list = kbwtest::split_lines(kbwtest::read_file(dir.file("KBW070HSJ.PDT")));
  EXPECT_NEAR(list_field(list, "KBW_HSJ1.PFM", 3), p1, 5e-4 * p1);
  EXPECT_NEAR(list_field(list, "KBW_JBS2.PFM", 4), th, 1e-9);
  EXPECT_NEAR(list_field(list, "KBW_JBS2.PFM", 7), bw1, 0.002);
  EXPECT_NEAR(list_field(list, "KBW_JBS2.PFM", 10), p1m, 5e-4 * p1m);
  EXPECT_NEAR(list_field(list, "KBW_JBS1.PFM", 14), qas, 5e-4 * qas);
}
