// The trial loop: for every whole failure angle the wedge between the back
// face, the ground line and the failure line through the heel, its weight
// above and below the water level with the surcharge on it, and the active
// thrust from the force polygon (Coulomb's wedge, with the seismic angle θ
// of Mononobe–Okabe when a seismic coefficient is given).
#include <cmath>
#include <cstdio>

#include "common/drawing_file.h"
#include "common/geometry.h"
#include "common/rounding.h"
#include "platform/format.h"
#include "platform/process.h"
#include "wedgecalc/wedge.h"

namespace wedgecalc {

namespace {

using common::kPi;
// Degrees to radians in the thrust formula.
constexpr double kRad = kPi / 180.0;
// Length of the trial failure line from the heel (m).
constexpr double kFailureLen = 100.0;

bool same_point(double xa, double ya, double xb, double yb) { return xa == xb && ya == yb; }

bool near_point(double xa, double ya, double xb, double yb) {
  return std::fabs(xa - xb) < 0.0001 && std::fabs(ya - yb) < 0.0001;
}

// Surcharge resultant of a piece of ground loaded with q: nothing on a
// vertical piece, q over the horizontal extent of a level piece and q over the
// slope length otherwise.
double piece_load(double q, double xa, double ya, double xb, double yb) {
  const double dx = std::fabs(xb - xa);
  const double dy = std::fabs(yb - ya);
  if (dx < 0.0001) return 0.0;
  if (dy < 0.0001) return q * dx;
  return q * std::sqrt(dx * dx + dy * dy);
}

void add_vertex(WedgePart& p, double x, double y) {
  // A wedge of at most 22 vertices cut by one line stays far below the capacity.
  if (p.n >= kPartCap) platform::stop_error("試行くさびの水位で分けた部分の頂点数が多すぎます。");
  p.x[p.n] = x;
  p.y[p.n] = y;
  ++p.n;
}

// The part of the wedge on one side of the water level yw: the vertices on
// that side or within `tol` of the level, in order, with the crossings of the
// edges with the water line (rounded to 3 decimals) where they are not at an
// end of the edge.
void water_part(const WedgeShape& s, double yw, double tol, bool upper, WedgePart& part) {
  part.n = 0;
  const double xa = s.x[0];
  for (int j = 0; j < s.n; ++j) {
    const bool side = upper ? s.y[j] > yw : s.y[j] < yw;
    if (side || std::fabs(yw - s.y[j]) < tol) add_vertex(part, s.x[j], s.y[j]);
    const int k = (j + 1 == s.n) ? 0 : j + 1;
    double xc = 0, yc = 0;
    if (seg_cross(s.x[j], s.y[j], s.x[k], s.y[k], xa - 100.0, yw, xa + 100.0, yw, &xc, &yc) != 0) continue;
    if (near_point(xc, yc, s.x[j], s.y[j]) || near_point(xc, yc, s.x[k], s.y[k])) continue;
    add_vertex(part, rnd_dec(xc, 3), rnd_dec(yc, 3));
  }
}

}  // namespace

double rnd_dec(double value, double decimals) {
  if (value == 0.0) return 0.0;
  if (!std::isfinite(value)) return value;
  const double p = std::pow(10.0, decimals);
  const double y = std::fabs(value) * p;
  if (!std::isfinite(y)) return value;
  const double r = common::rnd_nearest_units(y) / p;
  if (r == 0.0) return 0.0;  // never -0, which would print as "-0.000"
  return value < 0.0 ? -r : r;
}

int seg_cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double* x,
              double* y) {
  *x = 0.0;
  *y = 0.0;
  const double c = common::vec_cross(x1, y1, x2, y2, x3, y3, x4, y4);
  if (std::fabs(c) < 1e-10) return -1;
  const double t = common::vec_cross(x1, y1, x3, y3, x3, y3, x4, y4) / c;
  const double s = common::vec_cross(x3, y3, x1, y1, x1, y1, x2, y2) / common::vec_cross(x3, y3, x4, y4, x1, y1, x2, y2);
  // The point is interpolated along the segment of the smaller parameter.
  if (std::fabs(s) >= std::fabs(t)) {
    *x = x1 + t * (x2 - x1);
    *y = y1 + t * (y2 - y1);
  } else {
    *x = x3 + s * (x4 - x3);
    *y = y3 + s * (y4 - y3);
  }
  int r = 0;
  if (t < 0.0 || t > 1.0) r |= 1;
  if (s < 0.0 || s > 1.0) r |= 2;
  return r;
}

double shoe_term(const double x[], const double y[], int n, int i) {
  const int prev = (i == 0) ? n - 1 : i - 1;
  const int next = (i == n - 1) ? 0 : i + 1;
  return rnd_dec((x[prev] - x[next]) * y[i], 6);
}

double poly_area6(const double x[], const double y[], int n) {
  if (n < 3) return 0.0;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += shoe_term(x, y, n, i);
  return std::fabs(sum) / 2.0;
}

bool try_angle(Wedge& wg, int om, WedgeTrial& row, WedgeShape& s, WedgePart& above, WedgePart& below) {
  WedgeInput& in = wg.in;
  const double x0 = in.gx[0];
  const double y0 = in.gy[0];

  // Far end S of the failure line: the point 100 m from the heel along the
  // horizontal, turned about the heel by ω.
  double sx = 0, sy = 0;
  common::rot_pt(x0 + kFailureLen, y0, x0, y0, std::sin((90.0 - om) * kPi / 180.0),
                 std::cos((270.0 - om) * kPi / 180.0), 1.0, x0, y0, &sx, &sy);

  // Walk the ground from the top of the back face until the failure line
  // leaves it; the wedge takes every ground point passed and the exit point.
  s.n = 0;
  double q = 0.0;
  bool crossed = false;
  for (int i = 0; i < kGroundPoints && !crossed; ++i) {
    const double xa = in.gx[i], ya = in.gy[i];
    const double xb = in.gx[i + 1], yb = in.gy[i + 1];
    if (same_point(xa, ya, x0, y0) || same_point(xb, yb, x0, y0)) continue;
    double xx = 0, yx = 0;
    const int r = seg_cross(xa, ya, xb, yb, x0, y0, sx, sy, &xx, &yx);
    s.x[s.n] = xa;
    s.y[s.n] = ya;
    ++s.n;
    if (r != 0) {
      q += piece_load(in.gq[i + 1], xa, ya, xb, yb);
      continue;
    }
    const double xr = rnd_dec(xx, 3);
    const double yr = rnd_dec(yx, 3);
    s.x[s.n] = xr;
    s.y[s.n] = yr;
    ++s.n;
    if (in.mode == 1) {
      // β', taken as the wall friction angle: the slope from the top of the
      // back face (A) to the exit level at the middle between the next ground
      // point (B, or the exit itself on the first piece) and the exit.
      const double xa1 = s.x[0], ya1 = s.y[0], xb1 = s.x[1];
      in.delta = rnd_dec(std::atan((yx - ya1) / (xb1 + (xx - xb1) * 0.5 - xa1)) / kPi * 180.0, 3);
    }
    q += piece_load(in.gq[i + 1], xa, ya, xr, yr);
    s.x_exit = xx;
    s.y_exit = yx;
    crossed = true;
  }
  // A failure line that never leaves the ground closes no wedge.
  if (!crossed) return false;
  s.q = rnd_dec(q, 3);
  s.x[s.n] = x0;
  s.y[s.n] = y0;
  ++s.n;

  double a1 = 0, a2 = 0;
  if (in.hw > 0.001) {
    const double yw = in.hw - in.h;
    water_part(s, yw, 0.0001, true, above);
    water_part(s, yw, 0.00001, false, below);
    a1 = poly_area6(above.x.data(), above.y.data(), above.n);
    a2 = poly_area6(below.x.data(), below.y.data(), below.n);
  } else {
    above.n = 0;
    for (int j = 0; j < s.n; ++j) add_vertex(above, s.x[j], s.y[j]);
    below.n = 0;
    a1 = poly_area6(s.x.data(), s.y.data(), s.n);
  }
  a1 = rnd_dec(a1, 3);
  a2 = rnd_dec(a2, 3);

  const double w = a1 * in.gam + s.q + a2 * in.gam_w;
  double pa;
  if (in.kh > 0.0001) {
    pa = w * std::sin((om - in.phi + wg.theta) * kRad) /
         (std::cos(wg.theta * kRad) * std::cos((om - in.phi - in.delta - in.alpha) * kRad));
  } else {
    pa = w * std::sin((om - in.phi) * kRad) / std::cos((om - in.phi - in.delta - in.alpha) * kRad);
  }
  // A wedge whose force polygon does not close (a degenerate ground angle in
  // mode 1) gives no thrust and is left out.
  if (!std::isfinite(w) || !std::isfinite(pa)) return false;
  row.om = om;
  row.pa = rnd_dec(pa, 3);
  row.w = w;
  row.a1 = a1;
  row.a2 = a2;
  row.q = s.q;
  return true;
}

int try_wedges(Wedge& wg) {
  const WedgeInput& in = wg.in;
  wg.trials = {};
  wg.n_trials = 0;
  wg.pa_deg = {};
  wg.max = WedgeMax{};
  wg.om_end = in.alpha >= 0 ? 90 : 90 + static_cast<int>(std::trunc(in.alpha));
  wg.theta = in.kh > 0.0001 ? rnd_dec(std::atan(in.kh) / kPi * 180.0, 3) : 0.0;

  WedgeTrial row;
  WedgeShape shape;
  WedgePart above, below;
  for (int om = kFirstAngle; om < wg.om_end; ++om) {
    if (!try_angle(wg, om, row, shape, above, below)) continue;
    wg.pa_deg[om] = row.pa;
    wg.trials[wg.n_trials++] = row;
    // A strictly larger thrust governs: of equal thrusts the smaller angle stays.
    if (row.pa > wg.max.pa_max) {
      WedgeMax& m = wg.max;
      m.om_max = om;
      m.pa_max = row.pa;
      m.w_max = row.a1 * in.gam + row.a2 * in.gam_w + row.q;
      m.x_exit = shape.x_exit;
      m.y_exit = shape.y_exit;
      m.n_poly = shape.n;
      m.above = above;
      m.below = below;
      m.a1 = row.a1;
      m.a2 = row.a2;
      m.q = row.q;
      m.delta = in.delta;
    }
  }
  return 0;
}

int run_wedge(Wedge& wg) {
  rd_kusabi(wg);
  try_wedges(wg);
  // The result files are written in every case, those of a run without any
  // trial with the zero values of no governing trial, so that no files of an
  // earlier run are left to pass for this run's answer.
  wr_ans(wg);
  wr_kusabi(wg);
  if (wg.n_trials == 0) {
    char text[256];
    if (wg.om_end <= kFirstAngle) {
      platform::format_to(text, sizeof text,
                    "壁背面の傾き α = %.3f° では試行するすべり角がありません (すべり角は %d° から %d° 未満)。",
                    wg.in.alpha, kFirstAngle, wg.om_end);
    } else {
      platform::format_to(text, sizeof text,
                    "どのすべり線も地表面と交わらず、試行くさびがありません。"
                    "地表面をすべり線の出口の先まで入力してください。");
    }
    platform::stop_error(text);
  }
  return 0;
}

}  // namespace wedgecalc
