// Weight and buoyancy of the three simple block shapes, per metre of wall:
// the rectangle (矩形), the box of given weight and the catalogue block
// (カタログブロック), with the rectangle table page and the catalogue page.
#include <algorithm>
#include <cmath>

#include "common/print_data.h"
#include "common/rounding.h"
#include "quaywall/weight/weight.h"

namespace quaywall {

namespace {

using common::rnd3;

const char* const kWeightLabel = " γ   ";
const char* const kBuoyancyLabel = "γ-γ'";

// Water state of a block from y0 to top against the level wl.
enum WaterState { kBelow = 0, kCut = 1, kAbove = 2 };

WaterState water_state(double y0, double top, double wl) {
  if (wl > top) return kBelow;
  if (wl > y0) return kCut;
  return kAbove;
}

// One row of a rectangle table: B x h x γ and its weight and moments.
struct RectRow {
  double b = 0, h = 0, gam = 0;
  double w = 0, x = 0, y = 0, wx = 0, wy = 0;
};

// The rectangle table page (BKNI_, BKSH_, FKSH_, FKNI_) of the rows and the
// block totals r.
void rect_page(Quaywall& q, int slot, TextWriter& list, const char* prefix, const char* label,
               const std::vector<RectRow>& rows, const BlockResult& r) {
  PageName name = block_page_name(q, prefix, slot);
  common::pdt_form(list, common::kSamePage, name.text);
  TextWriter page;
  common::pfm_create(page, name.text, 2 * static_cast<int>(rows.size()) + 9);
  common::pfm_blank(page);
  common::pfm_line(page, "    《%c:%s》 ", block_letter(q, slot), q.in.blk[slot].name);
  common::pfm_line(page, "   ┌─┬─────────────┬────┬────┬─────┬─────┐");
  common::pfm_line(page, "   │No│     底辺 x 高さ x %s │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │", label);
  common::pfm_line(page, "   │  │                  Ｗ(kN/m)│ ｘ (m) │ ｙ (m) │ (kN･m/m) │ (kN･m/m) │");
  common::pfm_line(page, "   ├─┼─────────────┼────┼────┼─────┼─────┤");
  int no = 0;
  for (const RectRow& row : rows) {
    common::pfm_line(page, "   │%2d│    %6.3fx%6.3fx%6.3f  │        │        │          │          │", ++no,
                     row.b, row.h, row.gam);
    common::pfm_line(page, "   │  │                =%9.3f│%8.3f│%8.3f│%10.3f│%10.3f│", row.w, row.x, row.y, row.wx,
                     row.wy);
  }
  common::pfm_line(page, "   ├─┼─────────────┼────┼────┼─────┼─────┤");
  common::pfm_line(page, "   │計│                 %9.3f│*%7.3f│*%7.3f│%10.3f│%10.3f│", r.sw, r.xg, r.yg, r.swx,
                   r.swy);
  common::pfm_line(page, "   └─┴─────────────┴────┴────┴─────┴─────┘");
  common::pfm_close(page);
}

// The weight and moments of a row of width b, height h and unit weight gam
// whose centroid lies at (x, y).
RectRow rect_row(double b, double h, double gam, double x, double y) {
  RectRow row;
  row.b = b;
  row.h = h;
  row.gam = gam;
  row.w = rnd3(b * h * gam);
  row.x = rnd3(x);
  row.y = rnd3(y);
  row.wx = rnd3(row.w * row.x);
  row.wy = rnd3(row.w * row.y);
  return row;
}

// The block result of a single row.
void set_single(BlockResult& r, const RectRow& row) {
  r.sw = row.w;
  r.xg = row.x;
  r.yg = row.y;
  r.swx = row.wx;
  r.swy = row.wy;
}

}  // namespace

int wt_rect(Quaywall& q, int slot, TextWriter& list) {
  const common::WallBlock& blk = q.in.blk[slot];
  const double wl = q.in.dc.rwl;
  const double b = blk.px[0], h = blk.py[0], top = blk.y0 + h;
  const double xc = blk.x0 + b / 2;
  WaterState st = water_state(blk.y0, top, wl);
  // A block that weighs the same above and below water is not cut.
  if (st == kCut && std::fabs(blk.gam - blk.gam_s) < 0.0001) st = kAbove;
  std::vector<RectRow> rows;
  if (st == kBelow) {
    rows.push_back(rect_row(b, h, blk.gam_s, xc, blk.y0 + h / 2));
  } else if (st == kCut) {
    double hu = top - wl, hl = wl - blk.y0;
    rows.push_back(rect_row(b, hu, blk.gam, xc, wl + hu / 2));
    rows.push_back(rect_row(b, hl, blk.gam_s, xc, blk.y0 + hl / 2));
  } else {
    rows.push_back(rect_row(b, h, blk.gam, xc, blk.y0 + h / 2));
  }
  BlockResult& r = q.blk_res[slot][kWeightMode];
  r.sw = r.swx = r.swy = 0;
  for (const RectRow& row : rows) {
    r.sw += row.w;
    r.swx += row.wx;
    r.swy += row.wy;
  }
  if (r.sw == 0) {
    r.xg = r.yg = 0;
  } else {
    r.xg = rnd3(r.swx / r.sw);
    r.yg = rnd3(r.swy / r.sw);
  }
  rect_page(q, slot, list, "BKNI_", kWeightLabel, rows, r);
  return 0;
}

int fu_rect(Quaywall& q, int slot, TextWriter& list) {
  const common::WallBlock& blk = q.in.blk[slot];
  const double wl = q.in.dc.rwl;
  const double b = blk.px[0], top = blk.y0 + blk.py[0];
  WaterState st = water_state(blk.y0, top, wl);
  if (st == kAbove) return no_buoyancy(q, slot, list, "FKNI_");
  double h = st == kBelow ? blk.py[0] : wl - blk.y0;
  RectRow row = rect_row(b, h, blk.gam_s - blk.gam_w, blk.x0 + b / 2, blk.y0 + h / 2);
  BlockResult& r = q.blk_res[slot][kBuoyancyMode];
  set_single(r, row);
  rect_page(q, slot, list, "FKNI_", kBuoyancyLabel, {row}, r);
  return 0;
}

int wt_box(Quaywall& q, int slot, TextWriter& list, int mode) {
  common::WallBlock& blk = q.in.blk[slot];
  const double wl = q.in.dc.rwl;
  const double v = blk.b * blk.h * blk.l;
  if (v == 0) block_error(q, slot, "重量を与えたブロックの体積 (B x H x L) が 0 です。");
  // The unit weights follow from the given weight and stay in the record;
  // every call derives the same values.
  blk.gam = rnd3(blk.w / v);
  blk.gam_w = rnd3((blk.w - q.in.dc.gw * blk.vc) / v);
  WaterState st = water_state(blk.y0, blk.y0 + blk.h, wl);
  if (mode == kBuoyancyMode && st == kAbove) return no_buoyancy(q, slot, list, "FKSH_");
  if (mode == kWeightMode) st = kAbove;  // the weight is that of the whole box, whatever the water level
  RectRow row;
  if (st == kBelow) {
    row = rect_row(blk.b, blk.h, blk.gam - blk.gam_w, blk.xg, blk.yg);
  } else if (st == kCut) {
    row = rect_row(blk.b, wl - blk.y0, blk.gam - blk.gam_w, blk.xg, blk.yg);
  } else {
    row = rect_row(blk.b, blk.h, blk.gam, blk.xg, blk.yg);
  }
  BlockResult& r = q.blk_res[slot][mode];
  set_single(r, row);
  if (mode == kWeightMode) {
    rect_page(q, slot, list, "BKSH_", kWeightLabel, {row}, r);
  } else {
    rect_page(q, slot, list, "FKSH_", kBuoyancyLabel, {row}, r);
  }
  return 0;
}

namespace {

// The displaced volume of a catalogue block at the depth d, interpolated in
// its depth table. The table is closed by the whole block (its height and
// volume) and opened from (0, 0), so that a depth beyond the last row, or a
// block without a table, still displaces what it should.
double displaced_volume(const common::CatalogueBlock& c, double d) {
  double prev_dep = 0, prev_vol = 0;
  const int n = std::max(0, std::min(c.n_dep, common::kMaxDepths));
  for (int k = 0; k <= n; ++k) {
    const double dep = k < n ? c.dep[k] : c.h;
    const double vol = k < n ? c.dvol[k] : c.v;
    if (std::fabs(d - dep) < 0.0001) return rnd3(vol);
    if (d < dep) return rnd3((vol - prev_vol) / (dep - prev_dep) * (d - prev_dep) + prev_vol);
    prev_dep = dep;
    prev_vol = vol;
  }
  return rnd3(c.v);  // not reached in a cut block: its depth lies below the block height
}

}  // namespace

int wt_cat(Quaywall& q, int slot, TextWriter& list, int mode) {
  const common::WallBlock& blk = q.in.blk[slot];
  const common::CatalogueBlock& c = q.in.cat[blk.cat_no];
  const double wl = q.in.dc.rwl;
  const double top = blk.y0 + c.h;
  WaterState st;
  if (std::fabs(wl - top) < 0.0001) {
    st = kBelow;
  } else if (std::fabs(wl - blk.y0) < 0.0001) {
    st = kAbove;
  } else if (wl > top) {
    st = kBelow;
  } else if (wl > blk.y0) {
    st = kCut;
  } else {
    st = kAbove;
  }
  if (mode == kBuoyancyMode && st == kAbove) return no_buoyancy(q, slot, list, "FKST_");
  if (c.l == 0) block_error(q, slot, "カタログブロックの長さ L が 0 です。");
  double v = c.v, gam = blk.gam;
  if (mode == kBuoyancyMode) {
    gam = q.in.dc.gw;
    if (st == kCut) v = displaced_volume(c, wl - blk.y0);
  }
  BlockResult& r = q.blk_res[slot][mode];
  r.xg = blk.mirror == 0 ? blk.x0 + c.xg : blk.x0 + (c.b - c.xg);
  r.yg = blk.y0 + c.yg;
  r.sw = rnd3(v * gam / c.l);
  r.swx = rnd3(r.sw * r.xg);
  r.swy = rnd3(r.sw * r.yg);

  PageName name = block_page_name(q, mode == kWeightMode ? "BKST_" : "FKST_", slot);
  common::pdt_form(list, common::kSamePage, name.text);
  TextWriter page;
  common::pfm_create(page, name.text, 9);
  common::pfm_blank(page);
  common::pfm_line(page, "    《%c:%s》 ", block_letter(q, slot), blk.name);
  common::pfm_line(page, "   ┌─┬─────────────┬────┬────┬─────┬─────┐");
  common::pfm_line(page, "   │No│    Ｖ   x  %s/  Ｌ   │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │",
                   mode == kWeightMode ? kWeightLabel : " γw  ");
  common::pfm_line(page, "   │  │                  Ｗ(kN/m)│ ｘ (m) │ ｙ (m) │ (kN･m/m) │ (kN･m/m) │");
  common::pfm_line(page, "   ├─┼─────────────┼────┼────┼─────┼─────┤");
  common::pfm_line(page, "   │ 1│  %6.3f x %6.3f /%6.3f │        │        │          │          │", v, gam, c.l);
  common::pfm_line(page, "   │  │               = %9.3f│%8.3f│%8.3f│%10.3f│%10.3f│", r.sw, r.xg, r.yg, r.swx,
                   r.swy);
  common::pfm_line(page, "   └─┴─────────────┴────┴────┴─────┴─────┘");
  common::pfm_close(page);
  return 0;
}

}  // namespace quaywall
