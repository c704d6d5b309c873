// Dimension views of a caisson (ケーソン) and a cellular block (セルラー):
// the section from the points stored with the block, the side view through a
// row of cells and the plan, both built from the block's dimensions.
#include <cstdio>

#include "dimdraw/chain.h"
#include "dimdraw/dimdraw.h"
#include "dimdraw/sheet.h"
#include "platform/format.h"
#include "platform/process.h"

namespace dimdraw {

namespace {

// Stored section points of one cell after the outline: the open inner
// contour of a caisson cell, or the two inner wall faces of a cellular cell.
int cell_points(const common::WallBlock& b) { return b.type == 2 ? 6 : 4; }

// The cells and stored points that the views walk must exist in the record.
void check_block(const Dimdraw& dd, int i) {
  const common::WallBlock& b = dd.in.blk[i];
  char buf[320];
  if (b.nx < 1 || b.ny < 1) {
    platform::format_to(buf, sizeof buf, "%d 番目のブロック: セルの数 (nx %d, ny %d) は 1 以上でなければなりません。寸法図 (%s) が描けません。",
                  i + 1, b.nx, b.ny, dd.sh.name);
    platform::stop_error(buf);
  }
  if (b.n_out + cell_points(b) * b.nx > common::kBoxPoints) {
    platform::format_to(buf, sizeof buf,
                  "%d 番目のブロック: 外形の点 (%d) とセルの点 (%d × %d) が図形点の数 (%d) を超えます。寸法図 (%s) "
                  "が描けません。",
                  i + 1, b.n_out, cell_points(b), b.nx, common::kBoxPoints, dd.sh.name);
    platform::stop_error(buf);
  }
}

// Footing shape by subtype: footings with a haunch on the left (1, 3) or the
// right (1, 6), without a haunch on the left (2, 4) or the right (2, 7).
bool left_haunch(int sub) { return sub == 1 || sub == 3; }
bool right_haunch(int sub) { return sub == 1 || sub == 6; }
bool left_plain(int sub) { return sub == 2 || sub == 4; }
bool right_plain(int sub) { return sub == 2 || sub == 7; }
bool left_footing(int sub) { return left_haunch(sub) || left_plain(sub); }
bool right_footing(int sub) { return right_haunch(sub) || right_plain(sub); }

}  // namespace

int box_geom(Dimdraw& dd, int i) {
  check_block(dd, i);
  const common::WallBlock& b = dd.in.blk[i];
  DimSheet& sh = dd.sh;
  const int nx = b.nx, ny = b.ny;
  const double L = b.len[0], H = b.hgt[0], t = b.hgt[1];
  const double hw = b.hch[0], hh = b.hch[1];

  // Side view, laid from the end x = L toward x = 0; the last cell closes at
  // the end wall x = len[1].
  sh.n_s = 6 * ny + 4;
  alloc_work(sh.s_x, sh.n_s, "s_x");
  alloc_work(sh.s_y, sh.n_s, "s_y");
  std::vector<double>& x = sh.s_x;
  std::vector<double>& y = sh.s_y;
  auto put = [&](int m, double px, double py) {
    x[m] = px;
    y[m] = py;
  };
  put(0, 0, 0);
  put(1, L, 0);
  put(2, L, H);
  put(3, L - b.len[1], H);
  put(4, L - b.len[1], t + hh);
  put(5, x[4] - hw, t);
  for (int k = 0; k <= ny - 2; ++k) {
    const int c = ny - 1 - k;
    const int m = 6 * k + 6;
    put(m, x[m - 1] - (b.cw_y[c] - 2 * hw), t);
    put(m + 1, x[m] - hw, t + hh);
    put(m + 2, x[m + 1], H);
    put(m + 3, x[m + 2] - b.len[2], H);
    put(m + 4, x[m + 3], t + hh);
    put(m + 5, x[m + 4] - hw, t);
  }
  const int m = 6 * ny;
  put(m, x[m - 1] - (b.cw_y[0] - 2 * hw), t);
  put(m + 1, b.len[1], t + hh);
  put(m + 2, b.len[1], H);
  put(m + 3, 0, H);

  // Plan: the body, the chamfered cells row by row, the footing edges.
  const double B = b.wid[0], f = b.wid[1], g = b.hch[2];
  const int sub = b.sub;
  int n_foot = 0;
  if (left_footing(sub)) n_foot += left_haunch(sub) ? 4 : 2;
  if (right_footing(sub)) n_foot += right_haunch(sub) ? 4 : 2;
  sh.n_h = 8 * nx * ny + 4 + n_foot;
  alloc_work(sh.h_x, sh.n_h, "h_x");
  alloc_work(sh.h_y, sh.n_h, "h_y");
  std::vector<double>& u = sh.h_x;
  std::vector<double>& v = sh.h_y;
  int p = 0;
  auto add = [&](double px, double py) {
    u[p] = px;
    v[p] = py;
    ++p;
  };
  add(0, 0);
  add(B, 0);
  add(B, L);
  add(0, L);
  // Each cell starts at the previous cell's start plus that cell's clear size,
  // plus the partition, added in this order: grouping the size and the
  // partition first rounds differently and can move a truncated drawing
  // coordinate by one unit.
  double yr = b.len[1];
  for (int r = 0; r < ny; ++r) {
    if (r > 0) yr = yr + b.cw_y[r - 1] + b.len[2];
    double xc = b.wid[2];
    for (int c = 0; c < nx; ++c) {
      if (c > 0) xc = xc + b.cw_x[c - 1] + b.wid[3];
      const double cx = b.cw_x[c], cy = b.cw_y[r];
      add(xc, yr + hw);
      add(xc + hw, yr);
      add(xc + cx - hw, yr);
      add(xc + cx, yr + hw);
      add(xc + cx, yr + cy - hw);
      add(xc + cx - hw, yr + cy);
      add(xc + hw, yr + cy);
      add(xc, yr + cy - hw);
    }
  }
  // Footing points: the edges (−f, B + f) before the haunch lines (−g, B + g).
  if (left_footing(sub)) {
    add(-f, 0);
    add(-f, L);
  }
  if (right_footing(sub)) {
    add(B + f, 0);
    add(B + f, L);
  }
  if (left_haunch(sub)) {
    add(-g, 0);
    add(-g, L);
  }
  if (right_haunch(sub)) {
    add(B + g, 0);
    add(B + g, L);
  }
  return 0;
}

int box_ext(Dimdraw& dd, int i) {
  const common::WallBlock& b = dd.in.blk[i];
  view_extents(dd.sh, b.sx.data(), b.sy.data(), b.n_out);
  return 0;
}

int box_layout(Dimdraw& dd, int) {
  place_views(dd, 3600 - 12 * dd.T, 200, 100);
  return 0;
}

int box_lines(Dimdraw& dd, int i, platform::TextWriter& f) {
  const common::WallBlock& b = dd.in.blk[i];
  DimSheet& sh = dd.sh;

  // Section: the closed outline, then the cells as stored.
  auto sec = [&](int a, int c) { view_line(dd, f, sh.sec, b.sx[a], b.sy[a], b.sx[c], b.sy[c]); };
  for (int k = 0; k < b.n_out; ++k) sec(k, (k + 1) % b.n_out);
  for (int c = 0; c < b.nx; ++c) {
    if (b.type == 2) {
      const int m = b.n_out + 6 * c;
      for (int k = 0; k < 5; ++k) sec(m + k, m + k + 1);
    } else {
      const int m = b.n_out + 4 * c;
      sec(m, m + 1);
      sec(m + 2, m + 3);
    }
  }

  // Side view: the closed polyline, then the top line that closes the cells.
  PointLines p(dd, f);
  for (int k = 0; k < sh.n_s; ++k) p.side(k, (k + 1) % sh.n_s);
  p.side(3, sh.n_s - 1);

  // Plan: the body, every cell, then the footings.
  for (int k = 0; k < 4; ++k) p.plan(k, (k + 1) % 4);
  const int cells = b.nx * b.ny;
  for (int c = 0; c < cells; ++c) {
    const int m = 4 + 8 * c;
    for (int k = 0; k < 8; ++k) p.plan(m + k, m + (k + 1) % 8);
  }
  const double B = b.wid[0], fw = b.wid[1], g = b.hch[2], L = b.len[0];
  auto plan = [&](double x1, double y1, double x2, double y2) { view_line(dd, f, sh.plan, x1, y1, x2, y2); };
  const int sub = b.sub;
  if (left_footing(sub)) {
    plan(0, 0, -fw, 0);
    plan(-fw, L, -fw, 0);
    plan(-fw, L, 0, L);
  }
  if (right_footing(sub)) {
    plan(B, 0, B + fw, 0);
    plan(B + fw, L, B + fw, 0);
    plan(B + fw, L, B, L);
  }
  if (left_haunch(sub)) plan(-g, 0, -g, L);
  if (right_haunch(sub)) plan(B + g, 0, B + g, L);
  return 0;
}

int box_dims(Dimdraw& dd, int i, platform::TextWriter& f) {
  const common::WallBlock& b = dd.in.blk[i];
  DimSheet& sh = dd.sh;
  const int sub = b.sub;
  const int nx = b.nx, ny = b.ny;
  const double hw = b.hch[0], g = b.hch[2], fw = b.wid[1];

  // Footing pairs of the section's lower row and the footings beside the body.
  double L1 = 0, L2 = 0, R1 = 0, R2 = 0;
  if (left_plain(sub)) L1 = fw;
  if (left_haunch(sub)) L1 = fw - g, L2 = g;
  if (right_haunch(sub)) R1 = g, R2 = fw - g;
  if (right_plain(sub)) R2 = fw;
  const double F_left = sub <= 4 ? fw : 0;
  const double F_right = right_footing(sub) ? fw : 0;

  const int T = dd.T;
  const int below_a = tsz(dd, 1.8), below_b = tsz(dd, 2.2), below_l = 2 * T;
  const int outer_a = tsz(dd, 4), outer_l = tsz(dd, 4.2);
  const int band = tsz(dd, 0.4);

  // Rows below, above and to the right of a view.
  auto below = [&](const View& v, int start, const std::vector<double>& k, int d) {
    dim_chain(dd, f, chain_h, start, v.y0 + below_a, v.y0 + below_b, v.y0 + below_l, k, d);
  };
  auto above = [&](const View& v, int start, const std::vector<double>& k, int d) {
    const int top = top_of(dd, v);
    dim_chain(dd, f, chain_h, start, top - below_a, top - below_a - band, top - below_l, k, d);
  };
  auto above_outer = [&](const View& v, const std::vector<double>& k, int d) {
    const int top = top_of(dd, v);
    dim_chain(dd, f, chain_h, v.x0, top - outer_a, top - outer_a - band, top - outer_l, k, d);
  };
  auto right = [&](const View& v, double a, double l, const std::vector<double>& k, int d) {
    const int r = right_of(dd, v);
    dim_chain(dd, f, chain_v, v.y0, r + tsz(dd, a), r + tsz(dd, a) + band, r + tsz(dd, l), k, d);
  };

  // Section.
  caption(dd, f, sh.sec, 5 * T + 100, kSecCaption);
  std::vector<double> k = new_kan(4 * nx + 5);
  k = {L1, L2, b.wid[2], hw, b.cw_x[0] - 2 * hw};
  for (int c = 1; c < nx; ++c) {
    for (double e : {hw, b.wid[3], hw, b.cw_x[c] - 2 * hw}) k.push_back(e);
  }
  for (double e : {hw, b.wid[2], R1, R2}) k.push_back(e);
  below(sh.sec, sh.sec.x0, k, -1);

  k = new_kan(2 * nx + 1);
  k = {b.wid[2], b.cw_x[0]};
  for (int c = 1; c < nx; ++c) {
    k.push_back(b.wid[3]);
    k.push_back(b.cw_x[c]);
  }
  k.push_back(b.wid[2]);
  above(sh.sec, sub <= 4 ? sh.sec.x0 + ftol(dd, fw * sh.s) : sh.sec.x0, k, -1);

  above_outer(sh.sec, kan_of({F_left, b.wid[0], F_right}), 1);
  right(sh.sec, 2.2, 2.4, kan_of({b.hgt[2], g, b.hgt[0] - b.hgt[2] - g}), -1);

  // Side view.
  caption(dd, f, sh.side, 5 * T + 100, kSideCaption);
  k = new_kan(4 * ny + 1);
  k = {b.len[1], hw, b.cw_y[0] - 2 * hw};
  for (int c = 1; c < ny; ++c) {
    for (double e : {hw, b.len[2], hw, b.cw_y[c] - 2 * hw}) k.push_back(e);
  }
  k.push_back(hw);
  k.push_back(b.len[1]);
  below(sh.side, sh.side.x0, k, -1);

  k = new_kan(2 * ny + 1);
  k = {b.len[1], b.cw_y[0]};
  for (int c = 1; c < ny; ++c) {
    k.push_back(b.len[2]);
    k.push_back(b.cw_y[c]);
  }
  k.push_back(b.len[1]);
  above(sh.side, sh.side.x0, k, -1);

  above_outer(sh.side, kan_of({b.len[0]}), 1);
  right(sh.side, 2.2, 2.4, kan_of({b.hgt[1], b.hch[1], b.hgt[0] - b.hgt[1] - b.hch[1]}), -1);
  if (b.type == 2) right(sh.side, 4.4, 4.6, kan_of({b.hgt[0]}), -1);

  // Plan.
  caption(dd, f, sh.plan, 6 * T + 100, kPlanCaption);
  below(sh.plan, sh.plan.x0, kan_of({F_left, b.wid[0], F_right}), 1);
  if (sub != 5) {
    double all = b.wid[0];
    if (sub == 1 || sub == 2) all = b.wid[0] + 2 * fw;
    if (sub == 3 || sub == 4 || sub == 6 || sub == 7) all = b.wid[0] + fw;
    const View& v = sh.plan;
    dim_chain(dd, f, chain_h, v.x0, v.y0 + outer_a, v.y0 + outer_a + band, v.y0 + outer_l, kan_of({all}), -1);
  }
  right(sh.plan, 2.2, 2.4, kan_of({b.len[0]}), 1);
  return 0;
}

}  // namespace dimdraw
