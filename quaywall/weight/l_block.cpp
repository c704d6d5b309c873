// L-shaped block (L型ブロック): a base slab, a front wall on its front end,
// buttresses (扶壁) tying the wall to the slab at intervals along the quay,
// haunches in the inner corners and, by subtype, a footing in front of the
// wall; fill on the slab between the buttresses. Weighed, or its buoyancy
// computed, as a member table in kN for the whole block.
#include <algorithm>
#include <optional>

#include "common/rounding.h"
#include "common/text_input.h"
#include "quaywall/weight/weight.h"

namespace quaywall {

namespace {

using common::rnd3;

// The buttress outline: full width wid[0] - wid[1] from the slab top up to
// hgt[1] + hgt[2], then a straight rear edge rising to the top width wid[2].
struct Buttress {
  double e;     // horizontal run of the sloped edge
  double hs;    // height of the sloped part
  double full;  // full width wid[2] + e

  explicit Buttress(const common::WallBlock& b)
      : e(b.wid[0] - b.wid[1] - b.wid[2]), hs(b.hgt[0] - b.hgt[1] - b.hgt[2]), full(b.wid[2] + e) {}

  // The width at level z below the level top, rounded, before its cap. A
  // buttress without a sloped part is full width up to its top.
  double raw(const common::WallBlock& b, double z, double top) const {
    if (hs == 0) return full;
    return rnd3(b.wid[2] + e * (top - z) / hs);
  }
  // The width at level z (relative to the block bottom), capped at full.
  double at(const common::WallBlock& b, double z) const { return std::min(raw(b, z, b.hgt[0]), full); }
};

}  // namespace

std::vector<FillPiece> fill_pieces(const common::WallBlock& b, double top, std::optional<double> last_bottom, double w,
                                   int mode) {
  std::vector<FillPiece> out;
  for (int i = 0; i < b.n_fill; ++i) {
    FillPiece above, below;
    common::copy_text(above.name, b.fill_name[i], 16);
    common::copy_text(below.name, b.fill_name[i], 16);
    above.unit = b.fill_g[i];
    above.counts = mode == kWeightMode;
    below.unit = mode == kWeightMode ? b.fill_gs[i] : b.fill_gs[i] - b.fill_gw[i];
    below.counts = true;
    const bool last = i == b.n_fill - 1;
    const double bottom = last && last_bottom ? *last_bottom : top - b.fill_t[i];
    if (w > top - kLevelTol) {
      below.t = b.fill_t[i];
      out.push_back(below);
    } else if (w < bottom + kLevelTol) {
      above.t = b.fill_t[i];
      out.push_back(above);
    } else {
      above.t = top - w;
      below.t = w - bottom;
      out.push_back(above);
      out.push_back(below);
    }
    top = bottom;
  }
  return out;
}

int wt_lblk(Quaywall& q, int slot, TextWriter& list, int mode) {
  const common::WallBlock& b = q.in.blk[slot];
  const double wl = q.in.dc.rwl;
  if (mode == kBuoyancyMode && b.y0 >= wl) return no_buoyancy(q, slot, list, "FKLB_");
  if (b.sub == 3) return wt_lblk3(q, slot, list, mode);

  const Buttress bt(b);
  const int nx = b.nx;
  const double k = b.hch[0];

  // Sizes of the front wall and the buttresses that count: the whole block
  // for its weight, the part below R.W.L. for its buoyancy.
  double bw = b.wid[2], tw = bt.e, hsub = bt.hs, h2 = b.hgt[2];
  double unit = b.gam;
  double slab_h = b.hgt[1], footing_h = b.hgt[3];
  bool slab_only = false;  // R.W.L. inside the slab: only the slab and the footing below it count
  if (mode == kBuoyancyMode) {
    unit = b.gam - b.gam_w;
    const double top = b.y0 + b.hgt[0];
    const double slab_top = b.y0 + b.hgt[1];
    bool below_slope = false;
    if (bt.hs != 0) {
      bw = bt.raw(b, wl, top);
      tw = bt.full - bw;
      hsub = wl - (slab_top + b.hgt[2]);
      below_slope = bw > bt.full;
    } else {
      below_slope = wl < top;
    }
    if (below_slope) {
      bw = bt.full;
      tw = 0;
      hsub = 0;
      h2 = wl - slab_top;
    }
    if (bw < b.wid[2]) {
      bw = b.wid[2];
      tw = bt.e;
      hsub = bt.hs;
    }
    if (wl < slab_top + kLevelTol) {
      // R.W.L. inside the slab or at its top: nothing above the slab is under
      // water (the haunches on the slab stand on its top). The slab counts up
      // to R.W.L., and so does the footing.
      slab_only = true;
      slab_h = std::min(wl - b.y0, b.hgt[1]);
      footing_h = std::min(b.hgt[3], slab_h);
      h2 = 0;
    }
  }
  const double hw = h2 + hsub;
  const double xb = b.wid[3] + b.wid[1];
  const double bwid = b.wid[0] - b.wid[1];  // width behind the front wall
  const double cx = q.flg.keson == 0 ? k / 3 : 5 * k / 8;
  const double cy = q.flg.keson == 0 ? k / 3 : 3 * k / 8;
  const int buttress_count = tw == 0 ? 0 : nx;

  std::vector<MemberRow> rows;
  add_row(rows, "底  版          ", b.wid[0], b.len[0], slab_h, 1, 1, unit, b.wid[3] + b.wid[0] / 2, slab_h / 2);
  add_row(rows, "前  壁          ", b.wid[1], b.len[0], hw, 1, 1, unit, b.wid[3] + b.wid[1] / 2, b.hgt[1] + hw / 2);
  add_row(rows, "扶  壁    （縦）", bw, b.len[1], hw, 1, nx, unit, xb + bw / 2, b.hgt[1] + hw / 2);
  add_row(rows, "扶  壁  （三角）", bwid - bw, b.len[1], hsub, 2, buttress_count, unit, xb + bw + tw / 3,
          b.hgt[1] + h2 + hsub / 3);
  add_row(rows, "扶  壁    （横）", bwid - bw, b.len[1], h2, 1, buttress_count, unit, xb + bw + tw / 2,
          b.hgt[1] + h2 / 2);
  add_row(rows, "垂直ハンチ      ", k, k, hw, 2, 2 * nx, unit, xb + k / 3, b.hgt[1] + hw / 2);
  // The haunch rows of the slab, shared with the fill groups that deduct them.
  const std::size_t haunch_rows = rows.size();
  add_row(rows, "水平ハンチ横断側", bwid - k, k, k, 2, 2 * nx, unit, xb + k + (bwid - k) / 2, b.hgt[1] + k / 3);
  add_row(rows, "水平ハンチ縦断側", k, b.len[0] - nx * (2 * k + b.len[1]), k, 2, 1, unit, xb + k / 3, b.hgt[1] + k / 3);
  add_row(rows, "隅角部ハンチ    ", k, k, k, 3, 2 * nx, unit, xb + cx, b.hgt[1] + cy);
  if (b.sub != 4) {
    add_row(rows, "フーチング      ", b.wid[3], b.len[0], footing_h, 1, 1, unit, b.wid[3] / 2, footing_h / 2);
    double fb = 0, fx = 0;
    if (b.sub == 1) fb = b.hch[1], fx = b.wid[3] - b.hch[1] / 3;
    if (b.sub == 2) fb = b.wid[3], fx = 2 * b.wid[3] / 3;
    MemberRow& fh = add_row(rows, "フーチングハンチ", fb, b.len[0], b.hch[1], 2, 1, unit, fx, b.hgt[3] + b.hch[1] / 3);
    // The footing haunch stands on the footing: above water when R.W.L. is
    // at or below the footing top.
    if (slab_only && slab_h < b.hgt[3] + kLevelTol) fh.count = 0;
  }
  // The fill groups that reach down to the slab deduct its haunches.
  const MemberRow slab_haunch[3] = {rows[haunch_rows], rows[haunch_rows + 1], rows[haunch_rows + 2]};
  if (slab_only) {
    for (std::size_t i = 1; i < haunch_rows + 3; ++i) rows[i].count = 0;
  }
  close_printed(rows, 0);

  // The fill, piece by piece from the top, each piece a group of its own with
  // the buttresses and haunches that it surrounds deducted.
  const std::vector<FillPiece> pieces = fill_pieces(b, b.y0 + b.hgt[0], std::nullopt, wl, mode);
  const double hb = b.hgt[1] + b.hgt[2], hh = b.hgt[1] + k;
  double tp = b.hgt[0];
  for (const FillPiece& pc : pieces) {
    const double t = pc.t, bp = tp - t;
    const double top_at = tp;
    tp = bp;
    if (!pc.counts) continue;
    const double wt = bt.at(b, top_at), wb = bt.at(b, bp);
    const int top_zone = hb < top_at && top_at <= b.hgt[0] ? 1 : 2;
    const int bottom_zone = hb < bp && bp <= b.hgt[0] ? 1 : hh < bp && bp <= hb ? 2 : 3;
    const double a = std::max(top_at - hb, 0.0), c = std::max(hb - bp, 0.0);
    const std::size_t first = rows.size();
    auto F = [&] { add_row(rows, pc.name, bwid, b.len[0], t, 1, 1, pc.unit, xb + bwid / 2, bp + t / 2); };
    auto V = [&] {
      add_row(rows, "      扶壁   縦 ", wt, b.len[1], t, -1, nx, pc.unit, top_zone == 2 ? xb + bwid / 2 : xb + wt / 2,
              bp + t / 2);
    };
    auto T = [&] {
      const bool z1 = bottom_zone == 1;
      add_row(rows, "      扶壁  三角", wb - wt, b.len[1], z1 ? t : a, -2, nx, pc.unit, xb + wt + (wb - wt) / 3,
              z1 ? bp + t / 3 : bp + c + a / 3);
    };
    auto Z = [&] {
      add_row(rows, "      扶壁   横 ", wb - wt, b.len[1], c, -1, nx, pc.unit, xb + wt + (wb - wt) / 2, bp + c / 2);
    };
    auto G = [&] { add_row(rows, "      垂直ハンチ", k, k, t, -2, 2 * nx, pc.unit, xb + k / 3, bp + t / 2); };
    auto XYC = [&] {
      const char* names[3] = {"    水平ハンチ横", "    水平ハンチ縦", "    隅角部ハンチ"};
      for (int j = 0; j < 3; ++j) {
        const MemberRow& m = slab_haunch[j];
        add_row(rows, names[j], m.b, m.l, m.h, -m.shape, m.count, pc.unit, m.x, m.y);
      }
    };
    if (top_zone == 1) {
      F(), V(), T();
      if (bottom_zone >= 2) Z();
      G();
      if (bottom_zone == 3) XYC();
    } else if (bottom_zone >= 2) {
      F(), V(), G();
      if (bottom_zone == 3) XYC();
    }
    if (rows.size() > first) close_group(rows);
  }

  calc_mtbl(q, slot, mode, rows);
  wr_mtbl(q, slot, mode, list, rows, TableLayout::kLShaped);
  return 0;
}

}  // namespace quaywall
