#pragma once
// A trial wedge input, written as kusabi.dat or loaded straight into the
// program data.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "wedgecalc/wedge.h"

namespace kbwtest {

struct Kusabi {
  double h = 10.0, b = 5.0, alpha = 0.0, delta = 15.0;
  int mode = 0;
  double phi = 30.0, gam = 18.0, gam_w = 10.0, hw = 0.0, kh = 0.0;
  // Ground points from point 2 on (x, y, q of the segment ending there); point
  // 0 is the heel (H·tanα, −H) and point 1 the origin.
  std::vector<std::array<double, 3>> ground{{60.0, 0.0, 0.0}};

  // The 30 lines of kusabi.dat.
  std::vector<std::string> lines() const {
    std::vector<std::string> ls;
    auto real = [&ls](double v) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.6f", v);
      ls.push_back(buf);
    };
    for (double v : {h, b, alpha, delta}) real(v);
    ls.push_back(std::to_string(mode));
    for (double v : {phi, gam, gam_w, hw, kh}) real(v);
    auto point = [&ls](double x, double y, double q) {
      char buf[128];
      std::snprintf(buf, sizeof buf, "%.6f,%.6f,%.6f", x, y, q);
      ls.push_back(buf);
    };
    point(heel_x(), -h, 0.0);
    point(0.0, 0.0, 0.0);
    for (const auto& p : ground) point(p[0], p[1], p[2]);
    while (ls.size() < 30) ls.push_back("0,0,0");
    return ls;
  }

  double heel_x() const { return h * std::tan(alpha * 3.141592653589793 / 180.0); }

  // The same input as the reader leaves it.
  void load(wedgecalc::WedgeInput& in) const {
    in = wedgecalc::WedgeInput{};
    in.h = h;
    in.b = b;
    in.mode = mode;
    in.alpha = mode == 1 ? 0.0 : alpha;
    in.delta = mode == 1 ? 0.0 : delta;
    in.phi = phi;
    in.gam = gam;
    in.gam_w = gam_w;
    in.hw = hw;
    in.kh = kh;
    in.gx[0] = heel_x();
    in.gy[0] = -h;
    for (std::size_t k = 0; k < ground.size(); ++k) {
      in.gx[k + 2] = ground[k][0];
      in.gy[k + 2] = ground[k][1];
      in.gq[k + 2] = ground[k][2];
    }
  }
};

}  // namespace kbwtest
