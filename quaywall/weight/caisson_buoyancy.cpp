// Buoyancy of a caisson (ケーソンの浮力): the unit weight of water times the
// outer volume below R.W.L. of the box, the footings and the footing
// haunches, per metre of wall. The cells and their fill are inside the outer
// volume, so the member model plays no part. Also the footing haunch cut at
// R.W.L., which the cellular block shares.
#include "common/print_data.h"
#include "common/rounding.h"
#include "quaywall/weight/weight.h"

namespace quaywall {

namespace {

using common::rnd3;

}  // namespace

// Tests the levels from the top down, so the first one below R.W.L. decides. With y0 = -10, hgt[0]
// = 12, hgt[2] = 1 and hch[2] = 0.5 they are 2, -8.5 and -9, and R.W.L. -8.8 gives kHaunchCut. A
// level equal to R.W.L. falls to the state below it, so water just at the block bottom is kDry.
CutState cut_state(const common::WallBlock& b, double rwl) {
  const double l1 = b.y0 + b.hgt[0], l2 = b.y0 + b.hgt[2] + b.hch[2], l3 = b.y0 + b.hgt[2];
  if (rwl > l1) return CutState::kSubmerged;
  if (rwl > l2) return CutState::kBodyCut;
  if (rwl > l3) return CutState::kHaunchCut;
  if (rwl > b.y0) return CutState::kFootingCut;
  return CutState::kDry;
}

// Splits the wet part of the haunch, below d, into a triangle (b_t, x_t) and a rectangle beside
// the body (b_r, x_r), both ht high. For sub 4 with w1 = 1.5, hch[2] = 0.5 and d = 0.2, r is 0.6:
// the triangle is 0.9 wide at x = 0.6, the rectangle 0.6 wide at x = 1.2.
FootingHaunch footing_haunch(const common::WallBlock& b, double d) {
  const double w0 = b.wid[0], w1 = b.wid[1];
  const double xb = b.sub <= 4 ? w0 / 2 + w1 : w0 / 2;
  const double ht = b.hch[2] - d;
  // The part of a trapezoidal footing's haunch above R.W.L. spans r of its
  // width. A haunch of no height has no part above water: r = 0.
  const double r = b.hch[2] != 0 ? w1 * d / b.hch[2] : 0;
  FootingHaunch f;
  // Subtypes 1 and 2 have a footing on both sides, so one row with count 2 acts at the body
  // centre. A subtype not listed keeps the default values of f.
  switch (b.sub) {
    case 1: f = {2, xb, ht, xb, d, xb}; break;
    case 2: f = {2, xb, w1 - r, xb, r, xb}; break;
    case 3: f = {1, w1 / 2, ht, w1 - d - ht / 3, d, w1 - d / 2}; break;
    case 4: f = {1, w1 / 2, w1 - r, 2 * (w1 - r) / 3, r, w1 - r / 2}; break;
    case 6: f = {1, w0 + w1 / 2, ht, w0 + d + ht / 3, d, w0 + d / 2}; break;
    case 7: f = {1, w0 + w1 / 2, w1 - r, w0 + r + (w1 - r) / 3, r, w0 + r / 2}; break;
    default: break;
  }
  return f;
}

int fu_kes(Quaywall& q, int slot, TextWriter& list) {
  const common::WallBlock& b = q.in.blk[slot];
  const double rwl = q.in.dc.rwl, gw = q.in.dc.gw;
  const CutState st = cut_state(b, rwl);
  if (st == CutState::kDry) return no_buoyancy(q, slot, list, "FKVV_");

  // Full heights hold for kSubmerged; the lines below lower only what the water line cuts.
  double hb = b.hgt[0], hf = b.hgt[2], d = 0;
  if (st == CutState::kBodyCut || st == CutState::kHaunchCut) hb = rwl - b.y0;
  if (st == CutState::kHaunchCut) d = b.y0 + b.hgt[2] + b.hch[2] - rwl;
  if (st == CutState::kFootingCut) hb = hf = rwl - b.y0;
  const double ht = b.hch[2] - d;
  const FootingHaunch f = footing_haunch(b, d);
  const double xb = b.sub < 5 ? b.wid[0] / 2 + b.wid[1] : b.wid[0] / 2;

  struct Row {
    const char* name;
    double b, h;
    int shape, count;
    double x, y;
    double w = 0, wx = 0, wy = 0;
  };
  Row rows[4] = {
      {"ケーソン  ", b.wid[0], hb, 1, 1, xb, hb / 2},
      {"ﾌｰﾁﾝｸﾞ    ", b.wid[1], hf, 1, f.n_f, f.x_f, hf / 2},
      {st == CutState::kHaunchCut ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ1" : "ﾌｰﾁﾝｸﾞﾊﾝﾁ ", f.b_t, ht, 2, f.n_f, f.x_t, hf + ht / 3},
      {"ﾌｰﾁﾝｸﾞﾊﾝﾁ2", f.b_r, ht, 1, f.n_f, f.x_r, hf + ht / 2},
  };
  // The rows are ordered so that a prefix of them is enough: the haunch drops out when R.W.L. is
  // in the footing, and the rectangle counts only when the haunch is cut.
  const int n = st == CutState::kHaunchCut ? 4 : st == CutState::kFootingCut ? 2 : 3;

  BlockResult& res = q.blk_res[slot][kBuoyancyMode];
  // The sums must start from zero because the loop adds to the stored result directly.
  res.sw = res.swx = res.swy = 0;
  int printed = 0;
  for (int k = 0; k < n; ++k) {
    Row& r = rows[k];
    // Moves the centroid from block to wall coordinates before the moments are taken.
    r.x = rnd3(r.x + b.x0);
    r.y = rnd3(r.y + b.y0);
    // Each product is rounded before it is summed, so the totals agree with the printed rows.
    // Shape 2 halves the product for a triangle.
    r.w = rnd3(r.b * r.h * gw / r.shape * r.count);
    res.sw += r.w;
    r.wx = rnd3(r.w * r.x);
    res.swx += r.wx;
    r.wy = rnd3(r.w * r.y);
    res.swy += r.wy;
    if (r.count > 0) ++printed;
  }
  // A sum that rounds to zero would make the centroid division meaningless.
  if (rnd3(res.sw) == 0) {
    res.xg = res.yg = 0;
  } else {
    res.xg = rnd3(res.swx / res.sw);
    res.yg = rnd3(res.swy / res.sw);
  }

  PageName name = block_page_name(q, "FKVV_", slot);
  common::pdt_form(list, common::kSamePage, name.text);
  TextWriter page;
  // The page has 16 fixed lines, and each printed row appears in both tables; keep this count in
  // step with the pfm_line calls below.
  common::pfm_create(page, name.text, 16 + 2 * printed);
  common::pfm_blank(page);
  common::pfm_line(page, "    《%c:%s》 ", block_letter(q, slot), b.name);
  common::pfm_line(page, "   ┌─────┬─────────────┬─┬─────┐");
  common::pfm_line(page, "   │ 名    称 │  形状寸法 (m)            │数│  重  量  │");
  common::pfm_line(page, "   │          │                          │  │ Ｗ (kN/m)│");
  common::pfm_line(page, "   ├─────┼─────────────┼─┼─────┤");
  for (int k = 0; k < n; ++k) {
    const Row& r = rows[k];
    // Must match the test that counted the printed rows.
    if (r.count <= 0) continue;
    common::pfm_line(page, "   │%-10s│%6.3fx%6.3fx%6.3f%4s  │%2d│%10.3f│", r.name, r.b, r.h, gw,
                     r.shape == 1 ? "    " : "x1/2", r.count, r.w);
  }
  common::pfm_line(page, "   ├─────┼─────────────┴─┼─────┤");
  common::pfm_line(page, "   │     計   │                              │%10.3f│", res.sw);
  common::pfm_line(page, "   └─────┴───────────────┴─────┘");
  common::pfm_line(page, "   ┌─────┬─────┬────┬────┬──────┬──────┐");
  common::pfm_line(page, "   │ 名    称 │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │");
  common::pfm_line(page, "   │          │ Ｗ (kN/m)│ ｘ (m) │ ｙ (m) │  (kN･m/m)  │  (kN･m/m)  │");
  common::pfm_line(page, "   ├─────┼─────┼────┼────┼──────┼──────┤");
  for (int k = 0; k < n; ++k) {
    const Row& r = rows[k];
    if (r.count <= 0) continue;
    common::pfm_line(page, "   │%-10s│%10.3f│%8.3f│%8.3f│%12.3f│%12.3f│", r.name, r.w, r.x, r.y, r.wx, r.wy);
  }
  common::pfm_line(page, "   ├─────┼─────┼────┼────┼──────┼──────┤");
  common::pfm_line(page, "   │     計   │%10.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│", res.sw, res.xg, res.yg, res.swx,
                   res.swy);
  common::pfm_line(page, "   └─────┴─────┴────┴────┴──────┴──────┘");
  common::pfm_close(page);
  return 0;
}

}  // namespace quaywall
