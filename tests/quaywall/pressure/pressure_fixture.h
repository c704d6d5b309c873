#pragma once
// Small sections for the earth pressure tests, built straight into the
// program data of quaywall, and the scripted answers of the warning boxes.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quaywall/frame/work.h"
#include "quaywall/state.h"
#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace ptest {

constexpr double kPi = 3.141592653589793;
constexpr double kDeg = kPi / 180.0;

using XY = std::pair<double, double>;

// A quaywall with n_pt study points and its work arrays; one wet, submerged
// and saturated soil for every layer unless a test sets its own.
inline std::unique_ptr<quaywall::Quaywall> make_q(int n_pt) {
  auto q = std::make_unique<quaywall::Quaywall>();
  q->in.dc.n_pt = n_pt;
  q->in.dc.gw = 10.0;
  quaywall::alloc_work(*q);
  return q;
}

// Wall back of study point i from the top down, with one soil for all layers.
inline void wall_back(quaywall::Quaywall& q, int i, const std::vector<XY>& pts, double phi = 30.0,
                      double delta = 15.0, double g_t = 18.0, double g_s = 10.0, double g_sat = 20.0) {
  common::StudyPoint& p = q.in.pt[i];
  p.n_bk = static_cast<int>(pts.size());
  for (std::size_t k = 0; k < pts.size(); ++k) {
    p.bk_x[k] = pts[k].first;
    p.bk_y[k] = pts[k].second;
  }
  for (int j = 0; j < common::kMaxLayers; ++j) {
    p.soil.phi[j] = phi;
    p.soil.dlt[j] = {delta, delta / 2.0};
    p.soil.gam[j] = {g_t, g_s, g_sat};
  }
}

// Wall block b as a polygon of absolute vertices, used by study point i.
inline void polygon_block(quaywall::Quaywall& q, int b, const std::vector<XY>& v, int i = 0) {
  common::WallBlock& w = q.in.blk[b];
  w.type = 0;
  w.n = static_cast<short>(v.size());
  for (std::size_t k = 0; k < v.size(); ++k) {
    w.px[k] = v[k].first;
    w.py[k] = v[k].second;
  }
  q.in.pt[i].blk_on[b] = 1;
}

// Every other block record empty.
inline void no_blocks(quaywall::Quaywall& q) {
  for (auto& b : q.in.blk) b.type = -1;
}

// Surcharge zone z from x1 to x2 with one intensity in every load case.
inline void zone(quaywall::Quaywall& q, int z, double x1, double x2, double load) {
  q.in.sz.x1[z] = x1;
  q.in.sz.x2[z] = x2;
  for (double& v : q.in.sz.q[z]) v = load;
  q.cs.zone_on[z] = 1;
}

// Answers the Yes/No boxes from the lines given ("y" or "n"), one per box.
class Answers {
 public:
  explicit Answers(const std::string& lines) {
    kbwtest::write_file(dir_.file("answers"), lines);
    if (std::freopen(dir_.file("answers").c_str(), "r", stdin) == nullptr) ADD_FAILURE() << "stdin";
  }
  ~Answers() {
    if (std::freopen("/dev/null", "r", stdin) == nullptr) ADD_FAILURE() << "stdin";
  }

 private:
  kbwtest::TempDir dir_;
};

}  // namespace ptest
