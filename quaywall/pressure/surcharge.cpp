// Equivalent surcharge ω (換算上載荷重) of a layer end: the load on the ground
// surface over the failure wedge of that end, spread over the width of the
// wedge at the level of the wall-back top. Uniform surcharge, partial zones
// on a straight surface, or the fill shape with its weighed wedge.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/geometry.h"
#include "platform/process.h"
#include "quaywall/pressure/pressure.h"

namespace quaywall {

namespace {

constexpr double kTol = 0.0001;
using common::kPi;
constexpr double kDeg = kPi / 180.0;

struct Pt {
  double x = 0, y = 0;
};

// The failure angles of the layer bottoms as a pass holds them: in degrees
// after the ordinary pass, in radians during the seismic iteration.
struct Angles {
  const Array2<double, kMaxLayers, 2>& a;
  double to_rad;
  double bottom(int m) const { return a[m][1] * to_rad; }
};

Angles ordinary(const EarthPressureRecord& d) { return {d.gt, kDeg}; }
Angles iterated(const EarthPressureRecord& d) { return {d.gtr, 1.0}; }

// A loaded piece of a zone on the width from x0 to xr.
struct Piece {
  double q = 0, x = 0, w = 0;
};

// Rule Z: every zone, acting in the case or not, by the position of its edges
// left of x0 (1), within x0..xr (2) or right of xr (3).
std::vector<Piece> zone_pieces(const Quaywall& q, double x0, double xr) {
  const common::SurchargeZone& sz = q.in.sz;
  const int lc = surcharge_column(q.cs);
  auto cls = [&](double e) { return e < x0 ? 1 : (e <= xr ? 2 : 3); };
  std::vector<Piece> out;
  for (int z = 0; z < 3; ++z) {
    const int c1 = cls(sz.x1[z]);
    const int c2 = cls(sz.x2[z]);
    double a = 0, b = 0;
    if (c1 == 1 && c2 == 2) {
      a = x0, b = sz.x2[z];
    } else if (c1 == 1 && c2 == 3) {
      a = x0, b = xr;
    } else if (c1 == 2 && c2 == 2) {
      a = sz.x1[z], b = sz.x2[z];
    } else if (c1 == 2 && c2 == 3) {
      a = sz.x1[z], b = xr;
    } else {
      continue;
    }
    out.push_back({sz.q[z][lc], a, b - a});
  }
  return out;
}

double zone_load(const Quaywall& q, double x0, double xr) {
  double s = 0.0;
  for (const Piece& p : zone_pieces(q, x0, xr)) s += p.q * p.w;
  return s;
}

// The intensity of the first zone that contains the wall-back top.
double zone_at_top(const Quaywall& q, double x0, bool acting_only) {
  const common::SurchargeZone& sz = q.in.sz;
  for (int z = 0; z < 3; ++z) {
    if (acting_only && q.cs.zone_on[z] == 0) continue;
    if (!acting_only && std::fabs(sz.x1[z] - sz.x2[z]) < kTol) continue;
    if (sz.x1[z] <= x0 && x0 < sz.x2[z]) return sz.q[z][surcharge_column(q.cs)];
  }
  return 0.0;
}

// ω at the top of a lower layer: the bottom value of the nearest layer above
// that has a thickness (a layer of thickness 0 carries none). With none
// above, the top of the wall back.
double omega_from_above(const Quaywall& q, int i, int j, bool acting_only) {
  const common::StudyPoint& p = q.in.pt[i];
  for (int m = j - 1; m >= 0; --m) {
    if (layer_thick(p, m)) return q.d[i].ww[m][1];
  }
  return zone_at_top(q, p.bk_x[0], acting_only);
}

// Rule F: the failure line followed from wall-back point e up through the
// layers above, each at its bottom failure angle, to the wall-back top level.
Pt rule_f(const common::StudyPoint& p, const Angles& g, int e) {
  Pt t{p.bk_x[e], p.bk_y[e]};
  for (int m = e; m >= 1; --m) {
    if (std::fabs(p.bk_y[m] - p.bk_y[m - 1]) < kTol) continue;
    const double z = g.bottom(m - 1);
    if (std::fabs(z) >= kTol) t.x += (p.bk_y[m - 1] - p.bk_y[m]) / std::tan(z);
    t.y = p.bk_y[m - 1];
  }
  return t;
}

// The seismic form on a straight surface: from the bottom of layer j by the
// layer thicknesses (a layer of thickness 0 adds nothing).
double rule_f_straight(const common::StudyPoint& p, const EarthPressureRecord& d, int j) {
  double x = p.bk_x[j + 1];
  for (int m = j; m >= 0; --m) {
    const double z = d.gtr[m][1];
    if (d.hh[m] != 0.0 && std::fabs(z) >= kTol) x += d.hh[m] / std::tan(z);
  }
  return x;
}

// ω = S / width of the wedge at the wall-back top, 0 on a width below 0.0001.
double spread(const Quaywall& q, double x0, double x_top) {
  if (std::fabs(x_top - x0) < kTol) return 0.0;
  return zone_load(q, x0, x_top) / (x_top - x0);
}

// The bottom-end wedge in the fill shape, kept in the wedge table.
void fill_wedge(Quaywall& q, int i, int j, const Angles& g, double* omega, double* x_exit) {
  const common::StudyPoint& p = q.in.pt[i];
  const common::FillProfile& fp = q.in.fp;
  const FillRegion& fr = q.fill[i];
  WedgeGeometry& w = q.wedge[i][j][1];
  w.npol = 0;
  w.sw = 0.0;
  w.nz = 0;
  w.sq = 0.0;
  const Pt t{p.bk_x[0], p.bk_y[0]};
  const int e = j + 1;

  // a. The failure line up to the wall-back top level.
  const Pt top = rule_f(p, g, e);
  w.wid = top.x - t.x;

  // b. Its continuation into the fill: at the bottom angle of the first layer
  // that has a thickness, or vertical.
  double a = kPi / 2.0;
  if (q.in.opt.fill_ang == 0) {
    a = 0.0;
    for (int m = 0; m + 1 < p.n_bk; ++m) {
      if (layer_thick(p, m)) {
        a = g.bottom(m);
        break;
      }
    }
  }
  // 100 m reaches past every profile point of a sound section; a longer line
  // is taken only when a profile point lies farther away.
  double len = 100.0;
  for (int c = 0; c < fp.n_fp; ++c) len = std::max(len, std::hypot(fp.fp_x[c] - top.x, fp.fp_y[c] - top.y) + 1.0);
  const Pt far{top.x + len * std::cos(a), top.y + len * std::sin(a)};

  // c, d. The wedge outline along the profile from T to the exit point.
  std::vector<Pt> wl;
  bool crossed = false;
  for (int c = 0; c < fp.n_fp && !crossed; ++c) {
    const Pt pc{fp.fp_x[c], fp.fp_y[c]};
    const bool at_t = std::fabs(pc.x - t.x) < kTol && std::fabs(pc.y - t.y) < kTol;
    if (wl.empty()) {
      if (at_t) wl.push_back(pc);
      continue;
    }
    if (at_t) continue;
    Pt ip;
    if (common::line_cross(fp.fp_x[c - 1], fp.fp_y[c - 1], pc.x, pc.y, top.x, top.y, far.x, far.y, &ip.x, &ip.y) == 0) {
      wl.push_back(ip);
      w.xe = ip.x;
      w.ye = ip.y;
      crossed = true;
    } else {
      wl.push_back(pc);
    }
  }
  if (wl.empty()) {
    w.xe = top.x;
    w.ye = top.y;
  } else {
    wl.push_back(top);
    if (!crossed) {
      w.xe = fp.fp_x[fp.n_fp - 1];
      w.ye = fp.fp_y[fp.n_fp - 1];
    }
  }

  // e. The zone loads on the wedge.
  for (const Piece& pc : zone_pieces(q, t.x, w.xe)) {
    w.zq[w.nz] = pc.q;
    w.zw[w.nz] = pc.w;
    w.zv[w.nz] = pc.q * pc.w;
    w.zx[w.nz] = pc.x;
    w.sq += w.zv[w.nz];
    ++w.nz;
  }

  // f. The outline cut at the boundaries of the fill regions.
  if (fr.n > 1 && !wl.empty()) {
    for (int r = 0; r + 1 < fr.n; ++r) {
      const double lv = fr.bot[r];
      double xmin = -100.0, xmax = 200.0;
      for (const Pt& pt : wl) {
        xmin = std::min(xmin, pt.x - 1.0);
        xmax = std::max(xmax, pt.x + 1.0);
      }
      std::vector<Pt> cut{wl[0]};
      for (std::size_t c = 1; c < wl.size(); ++c) {
        const Pt& p0 = wl[c - 1];
        const Pt& p1 = wl[c];
        Pt ip;
        if (common::line_cross(p0.x, p0.y, p1.x, p1.y, xmin, lv, xmax, lv, &ip.x, &ip.y) == 0) {
          auto near = [&](const Pt& o) { return std::fabs(ip.x - o.x) < 0.001 && std::fabs(ip.y - o.y) < 0.001; };
          if (!near(p0) && !near(p1)) cut.push_back(ip);
        }
        cut.push_back(p1);
      }
      wl = std::move(cut);
    }
  }

  // g. One polygon for every region that the wedge reaches.
  for (int r = 0; r < fr.n; ++r) {
    std::vector<Pt> poly;
    for (const Pt& pt : wl) {
      if (pt.y > fr.bot[r] - 0.001 && pt.y < fr.top[r] + 0.001) poly.push_back(pt);
    }
    if (poly.size() < 3) continue;
    if (poly.size() > static_cast<std::size_t>(kWedgePoints)) {
      platform::stop_error("盛土荷重の換算でくさびの点が多すぎます。地表面形状を確認してください。(cnv_q)");
    }
    const int m = w.npol;
    const int n = static_cast<int>(poly.size());
    w.npt[m] = n;
    w.xl[m] = 999.0;
    w.xr[m] = -999.0;
    w.yl[m] = w.yr[m] = fr.bot[r];
    for (int c = 0; c < n; ++c) {
      w.px[m][c] = poly[c].x;
      w.py[m][c] = poly[c].y;
      if (std::fabs(poly[c].y - fr.bot[r]) < kTol) {
        if (poly[c].x < w.xl[m]) w.xl[m] = poly[c].x, w.yl[m] = poly[c].y;
        if (poly[c].x > w.xr[m]) w.xr[m] = poly[c].x, w.yr[m] = poly[c].y;
      }
    }
    double xm = 0, ym = 0;
    const double area = common::poly_area(w.px[m].data(), w.py[m].data(), n, &xm, &ym, w.pa2[m].data(), &w.pa1[m]);
    if (area < 1e-9) continue;  // the slot is given up and taken by the next region
    w.area[m] = area;
    w.gam[m] = fr.gam[r][fr.sub[r]];
    w.wt[m] = area * w.gam[m];
    w.sw += w.wt[m];
    common::pt_avg(w.px[m].data(), w.py[m].data(), n, &w.cx[m], &w.cy[m]);
    ++w.npol;
  }

  // h. A wedge without width carries no equivalent surcharge.
  w.om = w.wid < kTol ? 0.0 : (w.sw + w.sq) / w.wid;
  *omega = w.om;
  *x_exit = w.xe;
}

int fill_end(Quaywall& q, int i, int j, int k, const Angles& g, double* omega, double* x_exit) {
  const common::StudyPoint& p = q.in.pt[i];
  if (j + k == 0) {
    *omega = zone_at_top(q, p.bk_x[0], false);
    *x_exit = 0.0;
  } else if (k == 0) {
    *omega = omega_from_above(q, i, j, false);
    *x_exit = 0.0;
  } else {
    fill_wedge(q, i, j, g, omega, x_exit);
  }
  return 0;
}

}  // namespace

int cnv_q0(Quaywall& q, int i, int j, int k, double* omega, double* x_exit) {
  const EarthPressureRecord& d = q.d[i];
  if (fill_shape(q)) return fill_end(q, i, j, k, ordinary(d), omega, x_exit);
  const common::StudyPoint& p = q.in.pt[i];
  const double x0 = p.bk_x[0];
  *x_exit = 0.0;
  if (q.cs.multi_zone == 0) {
    *omega = q.omega_u;
  } else if (j + k == 0) {
    *omega = zone_at_top(q, x0, true);
  } else {
    const Pt top = rule_f(p, ordinary(d), j + k);
    if (top.x < x0) {
      *omega = 0.0;
    } else {
      *omega = spread(q, x0, top.x);
      *x_exit = top.x;
    }
  }
  return 0;
}

int cnv_q1(Quaywall& q, int i, int j, int k, double* omega, double* x_exit) {
  const EarthPressureRecord& d = q.d[i];
  if (fill_shape(q)) return fill_end(q, i, j, k, iterated(d), omega, x_exit);
  const common::StudyPoint& p = q.in.pt[i];
  const double x0 = p.bk_x[0];
  if (j == 0 && k == 0) {
    *omega = zone_at_top(q, x0, true);
    *x_exit = x0;
  } else if (k == 0) {
    *omega = omega_from_above(q, i, j, true);
    *x_exit = 0.0;
  } else {
    const double x_top = rule_f_straight(p, d, j);
    *omega = spread(q, x0, x_top);
    *x_exit = x_top;
  }
  return 0;
}

}  // namespace quaywall
