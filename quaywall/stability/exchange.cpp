// Exchange files for the design programs that follow quaywall: the L-shaped
// block file <prefix>.KL2, the deep-mixing file <prefix>.SIN and the caisson
// detail-design file <prefix>.KSN, the prefix being the first line of DT_PATH.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry.h"
#include "common/rounding.h"
#include "common/text_input.h"
#include "platform/process.h"
#include "quaywall/stability/dt_path.h"
#include "quaywall/stability/steps.h"

namespace quaywall {

namespace {

using common::kPi;

// The lowest-numbered used wall block of the type; -1 when there is none.
int first_used(const Quaywall& q, int type) {
  for (int b = 0; b < common::kMaxBlocks; ++b) {
    if (q.in.blk[b].type == type && common::blk_in_use(q.in, b)) return b;
  }
  return -1;
}

using common::rnd3;

// Stores the negative wave pressure polyline, the uplift and the wave case
// fields of the bottom study point c into the wave slot.
void store_wave(Quaywall& q, int c) {
  Kl2Values& k = q.kl2;
  const NegativePressureRecord& ha = q.ha[c];
  int np = std::clamp(ha.np, 0, static_cast<int>(ha.y.size()));
  int m = 0;
  for (int j = 0; j < np; ++j) {
    // A segment opens a point of its own only where the pressure jumps.
    if (j == 0 || std::fabs(ha.p[j][0] - ha.p[j - 1][1]) > 0.0001) {
      k.np_y[m] = ha.y[j][0];
      k.np_p[m] = ha.p[j][0];
      ++m;
    }
    k.np_y[m] = ha.y[j][1];
    k.np_p[m] = ha.p[j][1];
    ++m;
  }
  k.np_n = m;
  k.pu_n = 1;
  k.pu = ha.pu;
  // The L-shaped block of the bottom study point; when the L-shaped blocks
  // belong only to higher study points, the first used one stands in for it.
  int s = -1;
  for (int b = 0; b < common::kMaxBlocks && s < 0; ++b) {
    if (q.in.blk[b].type == 5 && q.in.pt[c].blk_on[b] == 1) s = b;
  }
  if (s < 0) s = first_used(q, 5);
  k.toe_d = s >= 0 ? std::fabs(q.in.blk[s].dx[0] - q.in.toe[c].x[0]) : 0.0;
  int w = std::clamp(q.cs.wave_no, 0, common::kWaveSlots - 1);
  const common::WaveCase& wv = q.in.wave;
  k.up_sw1 = wv.up_sw[w] + 1;
  k.rw_sw1 = wv.rw_sw[w] + 1;
  common::copy_text(k.wv_name, wv.wv_name[w]);
  k.wv_lvl = wv.wv_lvl[w];
}

// Highest vertex level of the other used blocks that stand at the rear edge
// (the largest x) of the used L-shaped blocks; -9999.999 when none does.
int blk_ext(Quaywall& q) {
  double xr = -999.999;
  for (int b = 0; b < common::kMaxBlocks; ++b) {
    if (q.in.blk[b].type != 5 || !common::blk_in_use(q.in, b)) continue;
    int first = 0, end = 0;
    common::blk_vrange(q.in, b, &first, &end);
    for (int k = first; k < end; ++k) {
      double x = 0, y = 0;
      common::blk_vtx(q.in, b, k, &x, &y);
      xr = std::max(xr, x);
    }
  }
  double top = -9999.999;
  for (int b = 0; b < common::kMaxBlocks; ++b) {
    if (q.in.blk[b].type == 5 || !common::blk_in_use(q.in, b)) continue;
    int first = 0, end = 0;
    common::blk_vrange(q.in, b, &first, &end);
    for (int k = first; k < end; ++k) {
      double x = 0, y = 0;
      common::blk_vtx(q.in, b, k, &x, &y);
      if (std::fabs(x - xr) < 0.0001 && y > top) top = y;
    }
  }
  q.kl2.top_back = top;
  return 0;
}

}  // namespace

int get_lblk(Quaywall& q, int slot, const BrgWork& brg_work) {
  int n = points_in_use(q);
  if (n < 1 || slot < 0 || slot > 2) return 0;
  Kl2Values& k = q.kl2;
  // The wave slot keeps the first computed wave-recession case.
  if (slot == 2 && k.filled[2] == 1) return 0;
  const int c = n - 1;
  const common::StudyPoint& pt = q.in.pt[c];
  const EarthPressureRecord& d = q.d[c];
  const int cond = std::clamp(q.cs.cond, 0, 1);

  // Earth pressure at both ends of every soil layer of nonzero thickness.
  int m = 0;
  int n_bk = std::clamp(pt.n_bk, 0, common::kMaxLayers);
  for (int j = 0; j + 1 < n_bk; ++j) {
    if (std::fabs(pt.bk_y[j] - pt.bk_y[j + 1]) < 0.0001) continue;
    for (int i = 0; i < 2; ++i) {
      double g = 1.0;
      if (q.in.opt.ep_sep == 0) g = rnd3(std::cos((d.psi[j] + pt.soil.dlt[j][cond]) * kPi / 180.0));
      k.ep_p[slot][m] = rnd3(g * d.pa[j][i]);
      k.ep_lvl[slot][m] = pt.bk_y[j + i];
      ++m;
    }
  }
  k.ep_n[slot] = m;

  // Residual water: from R.W.L. (pressure 0) down to the lower water level or
  // the study plane, whichever is higher.
  const common::DesignConditions& dc = q.in.dc;
  double lw = dc.lwl;
  if (q.cs.phase != 0 && q.in.opt.wv_rwl < 2) {
    lw = q.in.wave.wv_lvl[std::clamp(q.cs.wave_no, 0, common::kWaveSlots - 1)];
  }
  double rw = dc.rwl;
  double y = pt.y;
  if (rnd3(rw - lw) <= 0 || rw <= y) {
    k.rw_n[slot] = 0;
  } else {
    double low = std::max(lw, y);
    k.rw_n[slot] = 2;
    k.rw_lvl[slot] = {rw, low};
    k.rw_p[slot] = {0.0, rnd3((rw - low) * dc.gw)};
  }

  const BearingWork& w = *brg_work[0];
  k.rx[slot] = {w.p1, w.p2, w.bd};
  if (slot == 2) store_wave(q, c);
  k.filled[slot] = 1;
  return 0;
}

int wr_kl2(Quaywall& q) {
  int s = first_used(q, 5);
  if (s < 0) return -1;
  blk_ext(q);
  std::string name = rd_dt_path() + ".KL2";
  platform::TextWriter w;
  open_prefixed(w, name, "Ｌ型用ファイル (%s) がオープンできません。");
  const Kl2Values& k = q.kl2;
  const common::WallBlock& b = q.in.blk[s];
  const common::DesignConditions& dc = q.in.dc;
  w.printf("%s\n", q.in.job.job_name);
  w.printf("%d\n", dc.std);
  w.printf("%1.3f,%1.3f,%1.3f\n", q.cs.crown_lvl, q.cs.base_lvl, k.top_back);
  w.printf("%1.3f,%1.3f,%1.3f\n", dc.hwl, dc.lwl, q.cs.rwl_in);
  if (dc.q_on == 1) {
    w.printf("%1.3f,%1.3f,%1.3f\n", q.in.sz.q[0][0], q.in.sz.q[0][1], q.in.sz.q[0][2]);
  } else {
    w.put("0.000,0.000,0.000\n");
  }
  w.printf("%1.3f,%1.3f,%1.3f\n", dc.gw, q.in.soil.gam[0][0], q.in.soil.gam[0][1]);
  w.printf("%d\n", b.sub);
  w.printf("%1.3f,%1.3f,%1.3f\n", b.wid[0], b.hgt[0], b.len[0]);
  w.printf("%1.3f,%1.3f,%1.3f\n", b.wid[1], b.hgt[1], b.len[1]);
  if (b.sub == 3) {
    w.printf("0.000,0.000,%1.3f\n", b.hch[0]);
    w.put("0.000,0.000,0.000\n");
    w.printf("%1.3f,%1.3f\n", b.wid[2], b.hgt[2]);
  } else {
    w.printf("%1.3f,%1.3f,%1.3f\n", b.wid[2], b.hgt[2], b.hch[0]);
    w.printf("%1.3f,%1.3f,%1.3f\n", b.wid[3], b.hgt[3], b.hch[1]);
    w.put("0.000,0.000\n");
  }
  // Both L.W.L. cases share the layer points of the bottom study point and
  // its residual water; both come from the normal case, or from the seismic
  // case when only that one was computed, so that its values are never lost.
  int src = k.filled[0] == 1 || k.filled[1] != 1 ? 0 : 1;
  w.printf("%d\n", k.ep_n[src]);
  for (int m = 0; m < k.ep_n[src]; ++m) {
    w.printf("%1.3f,%1.3f,%1.3f\n", k.ep_lvl[src][m], k.ep_p[0][m], k.ep_p[1][m]);
  }
  w.printf("%d\n", k.ep_n[2]);
  for (int m = 0; m < k.ep_n[2]; ++m) w.printf("%1.3f,%1.3f\n", k.ep_lvl[2][m], k.ep_p[2][m]);
  for (int slot : {src, 2}) {
    w.printf("%d\n", k.rw_n[slot]);
    for (int m = 0; m < k.rw_n[slot]; ++m) w.printf("%1.3f,%1.3f\n", k.rw_lvl[slot][m], k.rw_p[slot][m]);
  }
  for (int slot = 0; slot < 3; ++slot) w.printf("%1.3f,%1.3f,%1.3f\n", k.rx[slot][0], k.rx[slot][1], k.rx[slot][2]);
  w.printf("%d\n", k.np_n);
  for (int m = 0; m < k.np_n; ++m) w.printf("%1.3f,%1.3f\n", k.np_y[m], k.np_p[m]);
  w.printf("%d\n", k.pu_n);
  if (k.pu_n == 1) w.printf("%1.3f,%1.3f\n", k.pu, k.toe_d);
  w.printf("%d,%d\n", k.rw_sw1, k.up_sw1);
  w.printf("%s\n", k.wv_name);
  w.printf("%1.3f\n", k.wv_lvl);
  w.printf("%d\n", b.nx);
  w.printf("%1.3f\n", b.cw_y[1] + b.len[1]);
  platform::close_output(w);
  return 0;
}

int wr_sin(Quaywall& q) {
  std::string name = rd_dt_path() + ".SIN";
  platform::TextWriter w;
  open_prefixed(w, name, "深層混合システム用ファイル (%s) がオープンできません。");
  for (const SinCase& s : q.sin) {
    w.printf("%1.4f,%1.4f,%1.4f,%1.4f,%1.4f,%1.4f,%1.4f,%1.4f\n", s.x, s.lvl, s.bd, s.th, s.p1, s.gam, s.pdw, s.ya);
  }
  platform::close_output(w);
  return 0;
}

int wr_ksn(Quaywall& q) {
  if (q.ksn.kson == 0) return -1;
  int s = first_used(q, 2);
  if (s < 0) return -1;
  std::string name = rd_dt_path() + ".KSN";
  platform::TextWriter w;
  open_prefixed(w, name, "ケーソン細部設計用ファイル (%s) がオープンできません。");
  const common::WallBlock& b = q.in.blk[s];
  const common::DesignConditions& dc = q.in.dc;
  w.put("#1\n0\n");
  w.printf("%s\n", q.in.job.job_name);
  w.printf("%d\n", dc.std);
  w.printf("%1.3f,%1.3f,%1.3f\n", dc.hwl, dc.lwl, q.cs.rwl_in);
  w.printf("%d,%1.3f,%1.3f\n", b.sub, b.gam, b.gam_w);
  w.printf("%1.3f,%1.3f,%1.3f\n", b.wid[0], b.wid[2], b.wid[3]);
  w.printf("%1.3f,%1.3f,%1.3f\n", b.len[0], b.len[1], b.len[2]);
  w.printf("%1.3f,%1.3f,%1.3f,%1.3f,%1.3f\n", q.cs.crown_lvl, b.hgt[0], b.y0, b.hgt[1], b.hch[0]);
  w.printf("%1.3f,%1.3f,%1.3f\n", b.wid[1], b.hgt[2], b.hch[2]);
  // The cell and fill counts never exceed the arrays they index.
  int nx = std::clamp(static_cast<int>(b.nx), 0, common::kMaxCells);
  int ny = std::clamp(static_cast<int>(b.ny), 0, common::kMaxCells);
  int n_fill = std::clamp(static_cast<int>(b.n_fill), 0, common::kMaxFill);
  w.printf("%d", nx);
  for (int i = 0; i < nx; ++i) w.printf(",%1.3f", b.cw_x[i]);
  w.put("\n");
  w.printf("%d", ny);
  for (int i = 0; i < ny; ++i) w.printf(",%1.3f", b.cw_y[i]);
  w.put("\n");
  w.printf("%d\n", n_fill);
  for (int i = 0; i < n_fill; ++i) {
    w.printf("%s\n", b.fill_name[i]);
    w.printf("%1.3f,%1.3f,%1.3f,%1.3f\n", b.fill_t[i], b.fill_gs[i], b.fill_g[i], b.fill_gw[i]);
  }
  w.put("0.000\n0.000,0.000\n");
  for (int c = 0; c < 2; ++c) {
    w.printf("%1.3f,%1.3f,%1.3f,%d\n", q.ksn.rk[c][0], q.ksn.rk[c][1], q.ksn.rk[c][2], q.ksn.rkind[c]);
  }
  platform::close_output(w);
  return 0;
}

}  // namespace quaywall
