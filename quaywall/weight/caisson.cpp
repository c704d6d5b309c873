// Weight of a caisson (ケーソン), member by member: the bottom slab, the side
// and partition walls both ways, the haunches and the footing in one group,
// then one group for each fill layer of the cells with the haunches cut out
// of it. The weight is that in air of the whole block (kN for its length
// len[0]); the caisson's buoyancy is computed from its outer volume.
#include <cmath>

#include "quaywall/weight/weight.h"

namespace quaywall {

void uniq_w(const double widths[], int n, std::vector<double>& values, std::vector<int>& counts) {
  values.clear();
  counts.clear();
  for (int j = 0; j < n; ++j) {
    std::size_t k = 0;
    while (k < values.size() && !(std::fabs(widths[j] - values[k]) < 0.0001)) ++k;
    if (k == values.size()) {
      values.push_back(widths[j]);
      counts.push_back(1);
    } else {
      ++counts[k];
    }
  }
}

void pair_w(const std::vector<double>& a, const std::vector<int>& a_counts, const std::vector<double>& b,
            const std::vector<int>& b_counts, std::vector<double>& out_a, std::vector<double>& out_b,
            std::vector<int>& out_counts) {
  out_a.clear();
  out_b.clear();
  out_counts.clear();
  for (std::size_t j = 0; j < b.size(); ++j) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      out_a.push_back(a[i]);
      out_b.push_back(b[j]);
      out_counts.push_back(a_counts[i] * b_counts[j]);
    }
  }
}

namespace {

// True when the box face on the origin side leaves room for a footing there.
bool footing_room(const common::WallBlock& b) { return b.sub <= 4; }

}  // namespace

CellGeometry cell_geometry(const Quaywall& q, int slot) {
  const common::WallBlock& b = q.in.blk[slot];
  // Refused where a cell centre or a mean would be undefined.
  if (b.nx < 1 || b.ny < 1) block_error(q, slot, "室数 (nx, ny) は 1 以上でなければなりません。");
  double sum = 0;
  for (int j = 0; j < b.nx; ++j) sum += b.cw_x[j];
  if (sum == 0) block_error(q, slot, "室幅 (横断方向) の合計が 0 です。");
  const int nx = b.nx;
  CellGeometry m;

  // Cell centres across the wall and their means.
  const double s = footing_room(b) ? b.wid[1] + b.wid[2] : b.wid[2];
  double run = s, sum_c = 0, sum_cw = 0, sum_w = 0, sum_ch = 0, sum_h = 0;
  for (int j = 0; j < nx; ++j) {
    if (j > 0) run += b.wid[3] + b.cw_x[j - 1];
    const double c = run + b.cw_x[j] / 2;
    m.c.push_back(c);
    sum_c += c;
    sum_cw += c * b.cw_x[j];
    sum_w += b.cw_x[j];
    sum_ch += c * (b.cw_x[j] - 2 * b.hch[0]);
    sum_h += b.cw_x[j] - 2 * b.hch[0];
  }
  m.c_mean = sum_c / nx;
  m.c_w = sum_cw / sum_w;
  m.c_h = sum_h != 0 ? sum_ch / sum_h : 0;
  if (nx >= 2) {
    const double s2 = footing_room(b) ? b.wid[1] : 0;
    double p = s2 + (b.wid[2] + b.cw_x[0]), sum_p = 0;
    for (int j = 0; j <= nx - 2; ++j) {
      if (j > 0) p += b.wid[3] + b.cw_x[j];
      sum_p += p + b.wid[3] / 2;
    }
    m.p_mean = sum_p / (nx - 1);
  }
  return m;
}

double CellGeometry::x_of(const common::WallBlock& b, double w) const {
  double s = 0;
  int n = 0;
  for (int j = 0; j < b.nx; ++j) {
    if (std::fabs(b.cw_x[j] - w) < 0.0001) {
      s += c[j];
      ++n;
    }
  }
  return s / n;
}

CaissonModel kes_mdl(const Quaywall& q, int slot) {
  const common::WallBlock& b = q.in.blk[slot];
  CaissonModel m;
  static_cast<CellGeometry&>(m) = cell_geometry(q, slot);
  const int nx = b.nx, ny = b.ny;
  const double gam = b.gam;
  const bool haunch = b.hch[0] >= 0.0001;
  double sum_h = 0;
  for (int j = 0; j < nx; ++j) sum_h += b.cw_x[j] - 2 * b.hch[0];
  if (haunch && sum_h == 0) block_error(q, slot, "ケーソンの室幅がすべて垂直ハンチで埋まっています。");

  const double hw = b.hgt[0] - b.hgt[1];  // wall height above the slab
  const double yw = b.hgt[1] + hw / 2;
  const double bi = b.wid[0] - 2 * b.wid[2] - (nx - 1) * b.wid[3];  // inner width
  const double li = b.len[0] - 2 * b.len[1] - (ny - 1) * b.len[2];  // inner length
  const double xb = footing_room(b) ? b.wid[0] / 2 + b.wid[1] : b.wid[0] / 2;
  const double h1 = b.hch[1];
  const int cells4 = 4 * nx * ny;
  std::vector<MemberRow>& r = m.rows;
  add_row(r, "底  版          ", b.wid[0], b.len[0], b.hgt[1], 1, 1, gam, xb, b.hgt[1] / 2);
  add_row(r, "側  壁    縦断側", b.wid[2], b.len[0], hw, 1, 2, gam, xb, yw);
  add_row(r, "隔  壁    縦断側", b.wid[3], b.len[0], hw, 1, nx - 1, gam, m.p_mean, yw);
  add_row(r, "側  壁    横断側", bi, b.len[1], hw, 1, 2, gam, m.c_w, yw);
  add_row(r, "隔  壁    横断側", bi, b.len[2], hw, 1, ny - 1, gam, m.c_w, yw);
  if (haunch) {
    add_row(r, "垂直ハンチ      ", b.hch[0], b.hch[0], hw, 2, cells4, gam, m.c_mean, yw);
    add_row(r, "水平ハンチ横断側", bi - 2 * nx * h1, h1, h1, 2, 2 * ny, gam, m.c_h, b.hgt[1] + h1 / 3);
    add_row(r, "水平ハンチ縦断側", h1, li - 2 * ny * h1, h1, 2, 2 * nx, gam, m.c_mean, b.hgt[1] + h1 / 3);
    const double yc = q.flg.keson == 0 ? b.hgt[1] + h1 / 3 : b.hgt[1] + 3 * h1 / 8;
    add_row(r, "隅角部ハンチ    ", b.hch[0], b.hch[0], b.hch[0], 3, cells4, gam, m.c_mean, yc);
  }

  // Footings: a horizontal footing carries a haunch triangle of legs hch[2]
  // against the box, a trapezoidal one a triangle over its whole width.
  int nf = 0;
  double xf = 0, bf = 0, xh = 0;
  const double w1 = b.wid[1], hc2 = b.hch[2];
  switch (b.sub) {
    case 1: nf = 2, xf = xb, bf = hc2, xh = xb; break;
    case 2: nf = 2, xf = xb, bf = w1, xh = xb; break;
    case 3: nf = 1, xf = w1 / 2, bf = hc2, xh = w1 - hc2 / 3; break;
    case 4: nf = 1, xf = w1 / 2, bf = w1, xh = 2 * w1 / 3; break;
    case 6: nf = 1, xf = b.wid[0] + w1 / 2, bf = hc2, xh = b.wid[0] + hc2 / 3; break;
    case 7: nf = 1, xf = b.wid[0] + w1 / 2, bf = w1, xh = b.wid[0] + w1 / 3; break;
    default: break;
  }
  if (nf > 0) {
    add_row(r, "フーチング      ", w1, b.len[0], b.hgt[2], 1, nf, gam, xf, b.hgt[2] / 2);
    add_row(r, "フーチングハンチ", bf, b.len[0], hc2, 2, nf, gam, xh, b.hgt[2] + hc2 / 3);
  }
  return m;
}

int wt_kes(Quaywall& q, int slot, TextWriter& list) {
  const common::WallBlock& b = q.in.blk[slot];
  CaissonModel m = kes_mdl(q, slot);
  std::vector<MemberRow> rows = m.rows;
  close_group(rows);

  const int nx = b.nx, ny = b.ny, nfill = b.n_fill;
  const double h0 = b.hch[0], h1 = b.hch[1];
  const bool haunch = h0 > 0.0001;
  const int cells4 = 4 * nx * ny;
  std::vector<double> u, v, pu, pv;
  std::vector<int> a, bc, np;
  uniq_w(b.cw_x.data(), nx, u, a);
  uniq_w(b.cw_y.data(), ny, v, bc);
  pair_w(u, a, v, bc, pu, pv, np);

  auto x_of = [&](double w) { return m.x_of(b, w); };

  // The excess: a lowest layer thinner than the haunch leg, so that the
  // haunches rise into the layer above it.
  double e = 0;
  if (nfill > 0 && b.fill_t[nfill - 1] < h0) e = h0 - b.fill_t[nfill - 1];
  const bool excess = e > 0;

  const double y_slab = b.hgt[1];
  double depth = 0;
  for (int i = 0; i < nfill; ++i) {
    const double t = b.fill_t[i];
    depth += t;
    const double z = b.hgt[0] - depth;  // bottom of the layer
    const double g = b.fill_gs[i];
    const bool lowest = i == nfill - 1;
    const bool above_lowest = excess && i == nfill - 2;
    const std::size_t first = rows.size();

    // Each label is printed on the first row of its run only.
    const char* label = b.fill_name[i];
    for (std::size_t k = 0; k < pu.size(); ++k) {
      const double cut = lowest && excess ? 2 * e : 0;
      add_row(rows, k == 0 ? label : "", pu[k] - cut, pv[k] - cut, t, 1, np[k], g, x_of(pu[k]), z + t / 2);
    }
    if ((lowest && haunch) || above_lowest) {
      // Horizontal haunches along the bottom edges of the cells, across and along.
      double leg, yh;
      if (above_lowest) {
        leg = e, yh = z + e / 3;
      } else if (excess) {
        leg = t, yh = y_slab + t / 3;
      } else {
        leg = h1, yh = y_slab + h1 / 3;
      }
      for (std::size_t k = 0; k < u.size(); ++k) {
        add_row(rows, k == 0 ? "    水平横ハンチ" : "", u[k] - 2 * h0, leg, leg, -2, 2 * a[k] * ny, g, x_of(u[k]), yh);
      }
      const double bw = lowest && !excess ? h0 : leg;
      for (std::size_t k = 0; k < v.size(); ++k) {
        add_row(rows, k == 0 ? "    水平縦ハンチ" : "", bw, v[k] - 2 * h0, leg, -2, 2 * bc[k] * nx, g, m.c_mean, yh);
      }
    }
    if (haunch) {
      const double leg = lowest && excess ? t : h0;
      add_row(rows, "      垂直ハンチ", leg, leg, t, -2, cells4, g, m.c_mean, z + t / 2);
    }
    if (lowest && haunch) {
      const double leg = excess ? t : h0;
      const double hy = excess ? t : h1;  // the height that places the centroid
      const double yc = q.flg.keson == 0 ? y_slab + hy / 3 : y_slab + 3 * hy / 8;
      add_row(rows, "    隅角部ハンチ", leg, leg, leg, -3, cells4, g, m.c_mean, yc);
    }
    if (above_lowest) {
      const double r2 = std::sqrt(2.0);
      add_row(rows, "   隅角部ハンチA", e, e / r2, e / r2, -3, 2 * cells4, g, m.c_mean, z + 3 * e / 8);
      add_row(rows, "   隅角部ハンチB", e, e / r2, r2 * h0 - 2 * e / r2, -2, cells4, g, m.c_mean, z + e / 3);
    }
    if (rows.size() > first) close_group(rows);
  }

  calc_mtbl(q, slot, kWeightMode, rows);
  wr_mtbl(q, slot, kWeightMode, list, rows, TableLayout::kCaisson);
  return 0;
}

}  // namespace quaywall
