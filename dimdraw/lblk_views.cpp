// Dimension views of an L-shaped block (L型ブロック): a front wall on a base
// slab, stiffened by ribs behind the wall. Section through a rib, side view
// along the length behind the wall, plan; all built from the dimensions.
#include "dimdraw/chain.h"
#include "dimdraw/dimdraw.h"
#include "dimdraw/lblk.h"
#include "dimdraw/sheet.h"

namespace dimdraw {

// ------------------------------------------------------------ dimension rows

void lrow_below(Dimdraw& dd, platform::TextWriter& f, const View& v, const std::vector<double>& kan, int d) {
  // With T = 50 the two offsets truncate to 85 and 114 units below the view, either side of the
  // label argument at 100.
  dim_chain(dd, f, chain_h3, v.x0, v.y0 + tsz(dd, 1.7), v.y0 + tsz(dd, 2.3), v.y0 + 2 * dd.T, kan, d);
}

// Second row below a view. It spans 3.9T to 4.5T, so it clears the first row, which ends at 2.3T,
// and both can be used under the same view.
void lrow_below_outer(Dimdraw& dd, platform::TextWriter& f, const View& v, const std::vector<double>& kan, int d) {
  const int a = v.y0 + tsz(dd, 3.9);
  dim_chain(dd, f, chain_h3, v.x0, a, a + tsz(dd, 0.6), v.y0 + tsz(dd, 4.2), kan, d);
}

// Mirror of lrow_below above the top edge, where sheet y shrinks upward. The start is a parameter
// because the section's row begins at the wall's front face and not at the view's left edge.
void lrow_above(Dimdraw& dd, platform::TextWriter& f, const View& v, int start, const std::vector<double>& kan,
                int d) {
  const int top = top_of(dd, v);
  const int a = top - tsz(dd, 1.7);
  dim_chain(dd, f, chain_h3, start, a, a - tsz(dd, 0.6), top - 2 * dd.T, kan, d);
}

void lrow_above_outer(Dimdraw& dd, platform::TextWriter& f, const View& v, const std::vector<double>& kan, int d) {
  const int top = top_of(dd, v);
  const int a = top - tsz(dd, 3.9);
  dim_chain(dd, f, chain_h3, v.x0, a, a - tsz(dd, 0.6), top - tsz(dd, 4.2), kan, d);
}

// Both distances are multiples of T from the view's right edge, so one function serves the inner
// row (2.1, 2.4) and the overall height farther out (4.3, 4.6).
void lrow_right(Dimdraw& dd, platform::TextWriter& f, const View& v, double a, double l,
                const std::vector<double>& kan, int d) {
  const int r = right_of(dd, v);
  const int xa = r + tsz(dd, a);
  dim_chain(dd, f, chain_v3, v.y0, xa, xa + tsz(dd, 0.6), r + tsz(dd, l), kan, d);
}

// The row lies between 2.3T and 1.7T left of the view; the smaller x is passed first, as in
// lrow_right.
void lrow_left(Dimdraw& dd, platform::TextWriter& f, const View& v, const std::vector<double>& kan, int d) {
  const int xa = v.x0 - tsz(dd, 2.3);
  dim_chain(dd, f, chain_v3, v.y0, xa, xa + tsz(dd, 0.6), v.x0 - 2 * dd.T, kan, d);
}

// Builds two chains over the same length: the haunch feet below the side view and the clear
// distances above it. C replaces cw_y[0] as the first clear distance.
void rib_rows(Dimdraw& dd, platform::TextWriter& f, const common::WallBlock& b, double C) {
  const int nx = b.nx;
  const double k = b.hch[0];
  std::vector<double> feet = new_kan(4 * nx + 1);
  std::vector<double> clear = new_kan(2 * nx + 1);
  for (int r = 0; r < nx; ++r) {
    const double cw = r == 0 ? C : b.cw_y[r];
    // The first bay loses one haunch, at its rib; a bay between two ribs loses one at each end.
    // With k = 0.2, a clear 2.0 between ribs leaves 1.6.
    const double q = r == 0 ? cw - k : cw - 2 * k;
    for (double e : {q, k, b.len[1], k}) feet.push_back(e);
    clear.push_back(cw);
    clear.push_back(b.len[1]);
  }
  double last = C;
  if (nx > 0) {
    double before = 0;
    for (double e : clear) before += e;
    // The last bay is what remains of the length, so both chains add up to len[0] whatever the
    // spacings are.
    last = b.len[0] - before;
  }
  feet.push_back(last - k);
  clear.push_back(last);
  lrow_below(dd, f, dd.sh.side, feet, -1);
  lrow_above(dd, f, dd.sh.side, dd.sh.side.x0, clear, -1);
}

// A single rib is dimensioned as centred: length 2.0 and rib 0.3 give 0.85, and rib_rows then gets
// the same 0.85 for the far side.
double first_clear(const common::WallBlock& b) { return b.nx == 1 ? (b.len[0] - b.len[1]) / 2 : b.cw_y[0]; }

// Relies on the plan numbering set in lblk_geom: 0 to 3 outline, 4 and 5 front face, 6 to 6nx + 7
// one continuous path along the back face and round each rib. The last loop joins each rib's two
// haunch feet to the slab's rear edge.
void rib_plan_lines(PointLines& pl, int nx) {
  for (int j = 0; j < 4; ++j) pl.plan(j, (j + 1) % 4);
  pl.plan(4, 5);
  for (int j = 6; j < 6 * nx + 7; ++j) pl.plan(j, j + 1);
  for (int r = 0; r < nx; ++r) {
    pl.plan(6 * nx + 8 + 2 * r, 6 * r + 7);
    pl.plan(6 * nx + 9 + 2 * r, 6 * r + 12);
  }
}

// ------------------------------------------------------------------- views

int lblk_geom(Dimdraw& dd, int i) {
  const common::WallBlock& b = dd.in.blk[i];
  DimSheet& sh = dd.sh;
  const int nx = b.nx;
  const double H = b.hgt[0], t = b.hgt[1];
  const double a = b.wid[3], bw = b.wid[1], k = b.hch[0], L = b.len[0];
  const double W = b.wid[0];

  // Section through a rib, from the toe tip.
  sh.n_d = 14;
  alloc_work(sh.d_x, sh.n_d, "d_x");
  alloc_work(sh.d_y, sh.n_d, "d_y");
  // Only sub 1 has a flat stretch before the toe haunch, which rises as far as it runs: a = 0.5
  // and hch[1] = 0.2 start it at 0.3. Otherwise point 2 falls on point 1 and the toe top slopes
  // from its tip.
  const double toe_x = b.sub == 1 ? a - b.hch[1] : 0;
  const double sec[14][2] = {
      {0, 0},
      {0, b.hgt[3]},
      {toe_x, b.hgt[3]},
      {a, b.hgt[3] + b.hch[1]},
      {a, H},
      {a + bw, H},
      {a + bw + b.wid[2], H},
      {a + W, t + b.hgt[2]},
      {a + W, t},
      {a + W, 0},
      {a + bw, t + k},
      {a + bw + k, t},
      {a + bw + k, H},
      {a + W, t + k},
  };
  for (int j = 0; j < 14; ++j) {
    sh.d_x[j] = sec[j][0];
    sh.d_y[j] = sec[j][1];
  }

  // Side view: the slab, and the ribs from x = 0 on, each with its haunches.
  sh.n_s = 8 * nx + 8;
  alloc_work(sh.s_x, sh.n_s, "s_x");
  alloc_work(sh.s_y, sh.n_s, "s_y");
  std::vector<double>& x = sh.s_x;
  std::vector<double>& y = sh.s_y;
  auto put = [](std::vector<double>& u, std::vector<double>& v, int m, double px, double py) {
    u[m] = px;
    v[m] = py;
  };
  put(x, y, 0, 0, 0);
  put(x, y, 1, 0, H);
  put(x, y, 2, L, H);
  put(x, y, 3, L, 0);
  put(x, y, 4, 0, t);
  for (int r = 0; r < nx; ++r) {
    const double q = r == 0 ? b.cw_y[0] - k : b.cw_y[r] - 2 * k;
    const int m = 6 * r + 5;
    // Each x builds on the point before it, so ribs must be filled in rising order. With cw_y[0] =
    // 1.0, k = 0.2 and a rib of 0.3, the six points lie at 0.8, 1.0, 1.0, 1.3, 1.3 and 1.5.
    put(x, y, m, x[m - 1] + q, t);
    put(x, y, m + 1, x[m] + k, t + k);
    put(x, y, m + 2, x[m + 1], H);
    put(x, y, m + 3, x[m + 2] + b.len[1], H);
    put(x, y, m + 4, x[m + 3], t + k);
    put(x, y, m + 5, x[m + 4] + k, t);
  }
  put(x, y, 6 * nx + 5, L, t);
  for (int r = 0; r < nx; ++r) {
    put(x, y, 6 * nx + 6 + 2 * r, x[6 * r + 5], H);
    put(x, y, 6 * nx + 7 + 2 * r, x[6 * r + 10], H);
  }
  put(x, y, 8 * nx + 6, 0, t + k);
  put(x, y, 8 * nx + 7, L, t + k);

  // Plan: x across from the toe tip, the ribs from y = L downward.
  sh.n_h = 8 * nx + 10 + (b.sub == 1 ? 2 : 0);
  alloc_work(sh.h_x, sh.n_h, "h_x");
  alloc_work(sh.h_y, sh.n_h, "h_y");
  std::vector<double>& u = sh.h_x;
  std::vector<double>& v = sh.h_y;
  put(u, v, 0, 0, 0);
  put(u, v, 1, 0, L);
  put(u, v, 2, a + W, L);
  put(u, v, 3, a + W, 0);
  put(u, v, 4, a, L);
  put(u, v, 5, a, 0);
  put(u, v, 6, a + bw, L);
  for (int r = 0; r < nx; ++r) {
    const double q = r == 0 ? b.cw_y[0] - k : b.cw_y[r] - 2 * k;
    const int m = 6 * r + 7;
    // Same walk as in the side view, but y falls from L. Point m - 1 is the previous rib's last
    // haunch foot, or point 6 for the first rib, so x returns to the back face each time.
    put(u, v, m, u[m - 1], v[m - 1] - q);
    put(u, v, m + 1, u[m] + k, v[m] - k);
    put(u, v, m + 2, u[m] + W - bw, v[m + 1]);
    put(u, v, m + 3, u[m + 2], v[m + 2] - b.len[1]);
    put(u, v, m + 4, u[m + 1], v[m + 3]);
    put(u, v, m + 5, u[m], v[m + 4] - k);
  }
  put(u, v, 6 * nx + 7, a + bw, 0);
  for (int r = 0; r < nx; ++r) {
    put(u, v, 6 * nx + 8 + 2 * r, a + W, v[6 * r + 7]);
    put(u, v, 6 * nx + 9 + 2 * r, a + W, v[6 * r + 12]);
  }
  put(u, v, 8 * nx + 8, a + bw + k, L);
  put(u, v, 8 * nx + 9, a + bw + k, 0);
  if (b.sub == 1) {
    put(u, v, 8 * nx + 10, a - b.hch[1], L);
    put(u, v, 8 * nx + 11, a - b.hch[1], 0);
  }
  return 0;
}

// Needs the point lists of lblk_geom, and must run before lblk_layout, because set_scale stops the
// run on a view whose extent is still negative.
int lblk_ext(Dimdraw& dd, int) {
  view_extents(dd.sh, dd.sh.d_x.data(), dd.sh.d_y.data(), dd.sh.n_d);
  return 0;
}

// With T = 50 the views share 2700 units of width, the section starts at x = 400 and the side view
// follows 500 units to its right.
int lblk_layout(Dimdraw& dd, int) {
  place_views(dd, 3600 - 18 * dd.T, 6 * dd.T + 100, 200);
  return 0;
}

int lblk_lines(Dimdraw& dd, int i, platform::TextWriter& f) {
  const common::WallBlock& b = dd.in.blk[i];
  const int nx = b.nx;
  PointLines pl(dd, f);

  // Section: the outline, the wall's back face, the haunch, the slab top and
  // the two haunch lines.
  for (int j = 0; j < 10; ++j) pl.sec(j, (j + 1) % 10);
  pl.sec(5, 10);
  pl.sec(10, 11);
  pl.sec(11, 8);
  pl.sec(12, 11);
  pl.sec(10, 13);

  // Side view: the outline, the slab and ribs, the wall-to-rib haunches seen
  // from behind, and the wall-to-slab haunch line in pieces between the ribs.
  for (int j = 0; j < 4; ++j) pl.side(j, (j + 1) % 4);
  // One path from the left end of the slab top, up and over each rib, to the right end.
  for (int j = 4; j < 6 * nx + 5; ++j) pl.side(j, j + 1);
  for (int r = 0; r < nx; ++r) {
    pl.side(6 * nx + 6 + 2 * r, 6 * r + 5);
    pl.side(6 * nx + 7 + 2 * r, 6 * r + 10);
  }
  pl.side(8 * nx + 6, 6);
  for (int r = 0; r + 1 < nx; ++r) pl.side(6 * r + 9, 6 * (r + 1) + 6);
  // Index 6(nx - 1) + 9 is the right face of the last rib, so this piece presumes at least one
  // rib.
  pl.side(8 * nx + 7, 6 * (nx - 1) + 9);

  // Plan: the outline, the wall's front face, the back face with the ribs,
  // the rib haunches, the wall-to-slab haunch line in pieces, the toe haunch.
  rib_plan_lines(pl, nx);
  pl.plan(8 * nx + 8, 8);
  for (int r = 0; r + 1 < nx; ++r) pl.plan(6 * r + 11, 6 * (r + 1) + 8);
  // The plan counterpart: from the y = 0 edge to the last rib's lower face.
  pl.plan(8 * nx + 9, 6 * (nx - 1) + 11);
  if (b.sub == 1) pl.plan(8 * nx + 10, 8 * nx + 11);
  return 0;
}

// Uses the origins and scale set by lblk_layout. Most chains end in a remainder, so their parts
// add up to the full dimension.
int lblk_dims(Dimdraw& dd, int i, platform::TextWriter& f) {
  const common::WallBlock& b = dd.in.blk[i];
  DimSheet& sh = dd.sh;
  const int T = dd.T;
  const int sub = b.sub;
  const double k = b.hch[0];
  const double C = first_clear(b);
  double P1 = 0, P2 = 0;
  // The toe splits into flat part and haunch for sub 1 and stays whole for sub 2; for other values
  // both entries are zero.
  if (sub == 1) P1 = b.wid[3] - b.hch[1], P2 = b.hch[1];
  if (sub == 2) P1 = b.wid[3];

  // Section.
  caption(dd, f, sh.sec, 5 * T + 100, kSecCaption);
  lrow_below(dd, f, sh.sec, kan_of({P1, P2, b.wid[1], k, b.wid[0] - b.wid[1] - k}), -1);
  // Starts at the wall's front face, and its four parts sum to wid[0], ending at the slab's rear
  // edge.
  lrow_above(dd, f, sh.sec, sh.sec.x0 + ftol(dd, b.wid[3] * sh.s),
             kan_of({b.wid[1], k, b.wid[2] - k, b.wid[0] - b.wid[1] - b.wid[2]}), -1);
  lrow_above_outer(dd, f, sh.sec, kan_of({b.wid[3], b.wid[1], b.wid[0] - b.wid[1]}), 1);
  lrow_right(dd, f, sh.sec, 2.1, 2.4, kan_of({b.hgt[1], k, b.hgt[2] - k, b.hgt[0] - b.hgt[1] - b.hgt[2]}), -1);
  if (sub < 3) lrow_left(dd, f, sh.sec, kan_of({b.hgt[3], b.hch[1]}), -1);

  // Side view.
  caption(dd, f, sh.side, 5 * T + 100, kSideCaption);
  rib_rows(dd, f, b, C);
  lrow_above_outer(dd, f, sh.side, kan_of({b.len[0]}), 1);
  lrow_right(dd, f, sh.side, 2.1, 2.4, kan_of({b.hgt[1], k, b.hgt[0] - b.hgt[1] - k}), -1);
  lrow_right(dd, f, sh.side, 4.3, 4.6, kan_of({b.hgt[0]}), -1);

  // Plan; without a toe the overall width takes the first row.
  caption(dd, f, sh.plan, 6 * T + 100, kPlanCaption);
  // wid[0] runs from the front face to the rear edge, so the toe is added to it for the overall
  // width.
  if (sub < 3) lrow_below(dd, f, sh.plan, kan_of({b.wid[3], b.wid[0]}), 1);
  if (sub == 4) {
    lrow_below(dd, f, sh.plan, kan_of({b.wid[0] + b.wid[3]}), 1);
  } else {
    lrow_below_outer(dd, f, sh.plan, kan_of({b.wid[0] + b.wid[3]}), -1);
  }
  lrow_right(dd, f, sh.plan, 2.1, 2.4, kan_of({b.len[0]}), 1);
  return 0;
}

}  // namespace dimdraw
