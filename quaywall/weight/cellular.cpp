// Cellular block (セルラーブロック): a bottomless concrete frame of side,
// end and partition walls standing on the foundation, with optional footings
// and fill in its cells. Weighed (the whole frame with γ, the fill split at
// R.W.L.) or its buoyancy computed (the frame below R.W.L. with γ - γ', the
// fill below R.W.L. with its γsat - γ') as a member table, in kN for the
// whole block.
#include "quaywall/weight/weight.h"

namespace quaywall {

namespace {

// One piece of a fill layer between two levels (relative to the block
// bottom) with the unit weight it counts with.
struct FillSegment {
  double top, bottom, unit;
};

// The segments of fill layer i, from the top z_t to the bottom z_b, with the
// water line at the relative level w: the weight splits the layer at the
// water line, the buoyancy takes only what lies below it.
void layer_segments(const common::WallBlock& b, int i, double zt, double zb, double w, int mode,
                    std::vector<FillSegment>& out) {
  out.clear();
  const double below = mode == kWeightMode ? b.fill_gs[i] : b.fill_gs[i] - b.fill_gw[i];
  // A water line at the layer top (within kLevelTol) leaves the layer wholly
  // below water, one at its bottom wholly above.
  if (w > zt - kLevelTol) {
    out.push_back({zt, zb, below});
  } else if (w >= zb + kLevelTol) {
    if (mode == kWeightMode) out.push_back({zt, w, b.fill_g[i]});
    out.push_back({w, zb, below});
  } else if (mode == kWeightMode) {
    out.push_back({zt, zb, b.fill_g[i]});
  }
}

}  // namespace

int wt_cel(Quaywall& q, int slot, TextWriter& list, int mode) {
  const common::WallBlock& b = q.in.blk[slot];
  const double rwl = q.in.dc.rwl;
  // The weight takes the frame whole, as if it stood above water.
  const CutState st = mode == kWeightMode ? CutState::kDry : cut_state(b, rwl);
  if (mode == kBuoyancyMode && st == CutState::kDry) return no_buoyancy(q, slot, list, "FKVV_");
  const CellGeometry cg = cell_geometry(q, slot);

  double hw = b.hgt[0], hf = b.hgt[2], d = 0;
  if (st == CutState::kBodyCut || st == CutState::kHaunchCut) hw = rwl - b.y0;
  if (st == CutState::kHaunchCut) d = b.y0 + b.hgt[2] + b.hch[2] - rwl;
  if (st == CutState::kFootingCut) hw = hf = rwl - b.y0;
  const double ht = b.hch[2] - d;
  const int nx = b.nx, ny = b.ny;
  const double unit = st == CutState::kDry ? b.gam : b.gam - b.gam_w;
  const double bi = b.wid[0] - 2 * b.wid[2] - (nx - 1) * b.wid[3];
  const double xb = b.sub <= 4 ? b.wid[0] / 2 + b.wid[1] : b.wid[0] / 2;
  const FootingHaunch f = footing_haunch(b, d);
  const bool split = st == CutState::kHaunchCut;

  // The frame members: 7 rows, 8 with the footing haunch split at R.W.L.,
  // 6 when R.W.L. lies in the footings and the haunch stands above it.
  std::vector<MemberRow> rows;
  add_row(rows, "側 壁   縦断側  ", b.wid[2], b.len[0], hw, 1, 2, unit, xb, hw / 2);
  add_row(rows, "隔 壁   縦断側  ", b.wid[3], b.len[0], hw, 1, nx - 1, unit, cg.p_mean, hw / 2);
  add_row(rows, "側 壁   横断側  ", bi, b.len[1], hw, 1, 2, unit, cg.c_w, hw / 2);
  add_row(rows, "隔 壁   横断側  ", bi, b.len[2], hw, 1, ny - 1, unit, cg.c_w, hw / 2);
  MemberRow& vh = add_row(rows, "垂直ﾊﾝﾁ         ", b.hch[0], b.hch[0], hw, 2, 4 * nx * ny, unit, cg.c_mean, hw / 2);
  if (b.hch[0] < 0.0001) vh.count = 0;
  add_row(rows, "ﾌｰﾁﾝｸﾞ          ", b.wid[1], b.len[0], hf, 1, f.n_f, unit, f.x_f, hf / 2);
  if (st != CutState::kFootingCut) {
    add_row(rows, split ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     " : "ﾌｰﾁﾝｸﾞﾊﾝﾁ       ", f.b_t, b.len[0], ht, 2, f.n_f, unit, f.x_t,
            hf + ht / 3);
  }
  if (split) add_row(rows, "ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     ", f.b_r, b.len[0], ht, 1, f.n_f, unit, f.x_r, hf + ht / 2);
  // The group closes after the last member row printed: the footing rows
  // when there is a footing, else the vertical haunches, else the last wall
  // row with a count (partitions of a single cell are not printed).
  close_printed(rows, 0);

  // The fill, one group for every segment of every layer.
  std::vector<double> u, v, pu, pv;
  std::vector<int> a, bc, np;
  uniq_w(b.cw_x.data(), nx, u, a);
  uniq_w(b.cw_y.data(), ny, v, bc);
  pair_w(u, a, v, bc, pu, pv, np);
  const double w = rwl - b.y0;
  std::vector<FillSegment> segs;
  double zt = b.hgt[0];
  for (int i = 0; i < b.n_fill; ++i) {
    const double zb = zt - b.fill_t[i];
    layer_segments(b, i, zt, zb, w, mode, segs);
    for (const FillSegment& sg : segs) {
      const double hs = sg.top - sg.bottom;
      for (std::size_t k = 0; k < pu.size(); ++k) {
        add_row(rows, k == 0 ? b.fill_name[i] : "", pu[k], pv[k], hs, 1, np[k], sg.unit, cg.x_of(b, pu[k]),
                sg.bottom + hs / 2);
      }
      if (b.hch[0] > 0.0001) {
        add_row(rows, "      垂直ハンチ", b.hch[0], b.hch[0], hs, -2, 4 * nx * ny, sg.unit, cg.c_mean,
                sg.bottom + hs / 2);
      }
      close_group(rows);
    }
    zt = zb;
  }

  calc_mtbl(q, slot, mode, rows);
  wr_mtbl(q, slot, mode, list, rows, TableLayout::kCellular);
  return 0;
}

}  // namespace quaywall
