// Dimension views of an L-shaped block with an inclined front wall (subtype
// 3): the section from the 17 section points stored with the block, the side
// view and plan from the dimensions and a few of those points, and the wall
// thickness measured square to the inclined face.
#include <cmath>

#include "common/drawing_file.h"
#include "common/geometry.h"
#include "dimdraw/chain.h"
#include "dimdraw/dimdraw.h"
#include "dimdraw/lblk.h"
#include "dimdraw/sheet.h"

namespace dimdraw {

namespace {

constexpr int kSecPoints = 17;
using common::kPi;

// Clear distance before rib r less the haunches at its ends (q_r).
double rib_gap(const common::WallBlock& b, int r) {
  return r == 0 ? first_clear(b) - b.hch[0] : b.cw_y[r] - 2 * b.hch[0];
}

}  // namespace

int lblk3_geom(Dimdraw& dd, int i) {
  const common::WallBlock& b = dd.in.blk[i];
  DimSheet& sh = dd.sh;
  const int nx = b.nx;
  const double H = b.hgt[0], t = b.hgt[1], k = b.hch[0], L = b.len[0], W = b.wid[0];

  // Section points relative to the block's origin, as stored.
  sh.n_d = kSecPoints;
  alloc_work(sh.d_x, sh.n_d, "d_x");
  alloc_work(sh.d_y, sh.n_d, "d_y");
  for (int j = 0; j < kSecPoints; ++j) {
    sh.d_x[j] = b.dx[j] - b.x0;
    sh.d_y[j] = b.dy[j] - b.y0;
  }
  const std::vector<double>& px = sh.d_x;
  const std::vector<double>& py = sh.d_y;

  auto put = [](std::vector<double>& u, std::vector<double>& v, int m, double x, double y) {
    u[m] = x;
    v[m] = y;
  };

  // Side view: ribs from x = 0 on, eight points each, up to the heights of
  // the section points 3 and 4 at the wall.
  sh.n_s = 8 * nx + 10;
  alloc_work(sh.s_x, sh.n_s, "s_x");
  alloc_work(sh.s_y, sh.n_s, "s_y");
  std::vector<double>& x = sh.s_x;
  std::vector<double>& y = sh.s_y;
  const double y3 = py[3], y4 = py[4];
  put(x, y, 0, 0, 0);
  put(x, y, 1, 0, H);
  put(x, y, 2, L, H);
  put(x, y, 3, L, 0);
  put(x, y, 4, 0, t);
  for (int r = 0; r < nx; ++r) {
    const int m = 8 * r + 5;
    put(x, y, m, x[m - 1] + rib_gap(b, r), t);
    put(x, y, m + 1, x[m] + k, t + k);
    put(x, y, m + 2, x[m + 1], y4);
    put(x, y, m + 3, x[m], y3);
    put(x, y, m + 4, x[m + 2] + b.len[1] + k, y3);
    put(x, y, m + 5, x[m + 4] - k, y4);
    put(x, y, m + 6, x[m + 5], t + k);
    put(x, y, m + 7, x[m + 4], t);
  }
  put(x, y, 8 * nx + 5, L, t);
  put(x, y, 8 * nx + 6, 0, y3);
  put(x, y, 8 * nx + 7, L, y3);
  put(x, y, 8 * nx + 8, 0, t + k);
  put(x, y, 8 * nx + 9, L, t + k);

  // Plan: x across from the front, the ribs from y = 0 upward, then the
  // haunch feet of each rib on the heel line.
  sh.n_h = 8 * nx + 8;
  alloc_work(sh.h_x, sh.n_h, "h_x");
  alloc_work(sh.h_y, sh.n_h, "h_y");
  std::vector<double>& u = sh.h_x;
  std::vector<double>& v = sh.h_y;
  const double x2 = px[2], x3 = px[3], x4 = px[4];
  put(u, v, 0, 0, 0);
  put(u, v, 1, 0, L);
  put(u, v, 2, W, L);
  put(u, v, 3, W, 0);
  put(u, v, 4, x2, 0);
  put(u, v, 5, x2, L);
  put(u, v, 6, x3, 0);
  for (int r = 0; r < nx; ++r) {
    const int m = 6 * r + 7;
    put(u, v, m, u[m - 1], v[6 * r + 6] + rib_gap(b, r));
    put(u, v, m + 1, x4, v[m] + k);
    put(u, v, m + 2, W, v[m + 1]);
    put(u, v, m + 3, W, v[m + 2] + b.len[1]);
    put(u, v, m + 4, x4, v[m + 3]);
    put(u, v, m + 5, u[m], v[m + 4] + k);
  }
  put(u, v, 6 * nx + 7, u[6 * nx + 6], L);
  double foot = 0;
  for (int r = 0; r < nx; ++r) {
    foot = (r == 0 ? 0 : foot + 2 * k + b.len[1]) + rib_gap(b, r);
    put(u, v, 6 * nx + 8 + 2 * r, W, foot);
    put(u, v, 6 * nx + 9 + 2 * r, W, foot + 2 * k + b.len[1]);
  }
  return 0;
}

int lblk3_lines(Dimdraw& dd, int i, platform::TextWriter& f) {
  const common::WallBlock& b = dd.in.blk[i];
  const int nx = b.nx;
  PointLines pl(dd, f);

  // Section: the outline (1-2 the inclined front face), then the inner lines.
  const int outline[] = {0, 1, 2, 3, 4, 15, 16, 6, 7, 8};
  for (int j = 0; j < 10; ++j) pl.sec(outline[j], outline[(j + 1) % 10]);
  pl.sec(3, 9);
  pl.sec(9, 6);
  pl.sec(4, 10);
  pl.sec(10, 7);
  pl.sec(9, 10);

  // Side view: the outline; the slab and ribs, leaving out each rib's top;
  // the line at the height of point 3 in pieces between the ribs; the ribs'
  // verticals; the haunch line in pieces.
  for (int j = 0; j < 4; ++j) pl.side(j, (j + 1) % 4);
  for (int j = 4; j < 8 * nx + 5; ++j) {
    if (j >= 5 && (j - 5) % 8 == 3) continue;  // p[8r+8]–p[8r+9]
    pl.side(j, j + 1);
  }
  pl.side(8 * nx + 6, 8);
  pl.side(8 * nx + 7, 8 * (nx - 1) + 9);
  for (int r = 0; r + 1 < nx; ++r) pl.side(8 * r + 9, 8 * (r + 1) + 8);
  for (int r = 0; r < nx; ++r) {
    pl.side(8 * r + 8, 8 * r + 5);
    pl.side(8 * r + 9, 8 * r + 12);
  }
  pl.side(8 * nx + 8, 6);
  pl.side(8 * nx + 9, 8 * (nx - 1) + 11);
  for (int r = 0; r + 1 < nx; ++r) pl.side(8 * r + 11, 8 * (r + 1) + 6);

  // Plan: the outline, the foot of the inclined face, the wall's back face
  // with the ribs, and the haunch lines from each rib's feet to the wall.
  rib_plan_lines(pl, nx);
  return 0;
}

int lblk3_dims(Dimdraw& dd, int i, platform::TextWriter& f) {
  const common::WallBlock& b = dd.in.blk[i];
  DimSheet& sh = dd.sh;
  const int T = dd.T;
  const double H = b.hgt[0], t = b.hgt[1], k = b.hch[0], L = b.len[0];
  const std::vector<double>& px = sh.d_x;
  const std::vector<double>& py = sh.d_y;
  // Point 15 (16) splits the top (the back) where it does not stand on the
  // vertical (the level) of the reference corner 5.
  constexpr double kSame = 0.0001;

  // Section.
  caption(dd, f, sh.sec, 5 * T + 100, kSecCaption);
  lrow_below(dd, f, sh.sec, kan_of({b.wid[0]}), -1);
  std::vector<double> top = kan_of({b.wid[2], px[3] - px[2], px[4] - px[3]});
  if (std::fabs(px[5] - px[15]) >= kSame) {
    top.push_back(px[15] - px[4]);
    top.push_back(px[5] - px[15]);
  } else {
    top.push_back(px[5] - px[4]);
  }
  lrow_above(dd, f, sh.sec, sh.sec.x0, top, -1);
  std::vector<double> back = kan_of({t, k});
  if (std::fabs(py[5] - py[16]) >= kSame) {
    back.push_back(py[16] - py[6]);
    back.push_back(py[5] - py[16]);
  } else {
    back.push_back(py[5] - py[6]);
  }
  lrow_right(dd, f, sh.sec, 2.1, 2.4, back, -1);
  lrow_left(dd, f, sh.sec, kan_of({b.hgt[2], H - b.hgt[2]}), -1);

  // The wall thickness square to the inclined front face, from the middle of
  // the face, and the haunch beyond it; labels along the face.
  const double th = std::atan2(b.wid[2], H - t);
  const double c = std::cos(th), s = std::sin(th);
  const int angle = 360 - ftol(dd, th * 180 / kPi);
  const double mx = (px[1] + px[2]) * 0.5, my = (py[1] + py[2]) * 0.5;
  const double ax = mx + b.wid[1] * c, ay = my - b.wid[1] * s;
  const double bx = ax + k * c, by = ay - k * s;
  const View& v = sh.sec;
  const int Mx = to_x(dd, v, mx), My = to_y(dd, v, my);
  const int Ax = to_x(dd, v, ax), Ay = to_y(dd, v, ay);
  const int Bx = to_x(dd, v, bx), By = to_y(dd, v, by);
  common::pzk_put(f, "Y %4d %4d %4d %4d 35 20 2", Mx, My, Ax, Ay);
  std::string label = label_of("%1.2f", b.wid[1]);
  int lw = ftol(dd, static_cast<double>(label.size()) * T * 0.5);
  common::pzk_text(f, ftol(dd, (Mx + Ax) * 0.5 + s * 0.2 * T - c * lw * 0.5),
                   ftol(dd, (My + Ay) * 0.5 - c * 0.2 * T - s * lw * 0.5), T, T, angle, 2, "%s", label.c_str());
  common::pzk_line(f, Ax, Ay, Bx, By, 0, 1);
  label = label_of("%1.2f", k);
  lw = ftol(dd, static_cast<double>(label.size()) * T * 0.5);
  const int Cx = Bx + ftol(dd, c * (lw + 45)), Cy = By + ftol(dd, s * (lw + 45));
  common::pzk_put(f, "Y %4d %4d %4d %4d 35 20 1", Cx, Cy, Bx, By);
  common::pzk_text(f, ftol(dd, Bx + s * 0.2 * T + c * 40), ftol(dd, By - c * 0.2 * T + s * 40), T, T, angle, 2, "%s",
                   label.c_str());

  // Side view.
  caption(dd, f, sh.side, 5 * T + 100, kSideCaption);
  rib_rows(dd, f, b, first_clear(b));
  lrow_above_outer(dd, f, sh.side, kan_of({L}), 1);
  lrow_right(dd, f, sh.side, 2.1, 2.4,
             kan_of({t, k, py[5] - py[6], py[3] - py[5], py[2] - py[3]}), -1);
  lrow_right(dd, f, sh.side, 4.3, 4.6, kan_of({H}), -1);

  // Plan.
  caption(dd, f, sh.plan, 6 * T + 100, kPlanCaption);
  lrow_below(dd, f, sh.plan, kan_of({b.wid[2], b.wid[0] - b.wid[2]}), 1);
  lrow_below_outer(dd, f, sh.plan, kan_of({b.wid[0]}), -1);
  lrow_right(dd, f, sh.plan, 2.1, 2.4, kan_of({L}), 1);
  return 0;
}

}  // namespace dimdraw
