// Weight, seismic inertia force and buoyancy of the wall per study point,
// with their moments about the point, from the results of the blocks the
// point carries: the pages M_BKV, M_BKH and M_FKV and the slots w, mw, wh,
// mwh, wf and mwf of g.
#include <cmath>
#include <string>

#include "common/print_data.h"
#include "common/rounding.h"
#include "quaywall/weight/weight.h"

namespace quaywall {

namespace {

using common::rnd3;

// True for the block types whose results are for the whole block (length
// len[0] along the quay): the caisson (weight only), the cellular block and
// the L-shaped block.
bool whole_block(int type, int mode) {
  if (type == 3 || type == 5) return true;
  return type == 2 && mode == kWeightMode;
}

// The result of the block per metre of wall, rounded.
double per_metre(const Quaywall& q, int slot, int mode) {
  const common::WallBlock& b = q.in.blk[slot];
  const double sw = q.blk_res[slot][mode].sw;
  if (!whole_block(b.type, mode)) return rnd3(sw);
  if (std::fabs(b.len[0]) < 0.0001) block_error(q, slot, "ブロックの延長 (len[0]) が 0 です。");
  return rnd3(sw / b.len[0]);
}

// The results of the blocks per metre of wall, rounded; a whole-block
// result of a block without length stops the run before any page is begun.
std::vector<double> per_metre(const Quaywall& q, const std::vector<int>& slots, int mode) {
  std::vector<double> wv;
  for (int slot : slots) wv.push_back(per_metre(q, slot, mode));
  return wv;
}

// The page of study point i with its empty lines after the count (one
// unless given) and the point heading: "$0  NAME" in the list, then the page
// with its line count.
void begin_point_page(const Quaywall& q, TextWriter& list, TextWriter& page, const char* prefix, int i, int count,
                      int blanks = 1) {
  const std::string name = page_name(q, prefix, i);
  common::pdt_form(list, common::kSamePage, name.c_str());
  common::pfm_create(page, name.c_str(), count);
  common::pfm_blank(page, blanks);
  common::pfm_line(page, "%s", point_heading(q, i).c_str());
}


// The lines of a page of vertical forces (weight or buoyancy) that differ
// between the two.
struct VerticalPage {
  const char* prefix;
  const char* head[4];
  const char* row_whole;  // a block weighed whole: its result, its length and the result per metre
  const char* row;
  const char* mid;
  const char* total;
  const char* bottom;
};

const VerticalPage kWeightPage = {
    "M_BKV",
    {"   ┌─┬────────┬────────────────┬────┬─────┐",
     "   │No│  名        称  │   重     量               Ｗ$Sv$Z  │作用長さ│   Ｍ$Swv$Z   │",
     "   │  │                │                          (kN/m)│  ｘ(m) │ (kN･m/m) │",
     "   ├─┼────────┼────────────────┼────┼─────┤"},
    "   │ %c│%-16s│%12.3f / %6.3f %10.3f│%8.3f│%10.3f│",
    "   │ %c│%-16s│                      %10.3f│%8.3f│%10.3f│",
    "   ├─┴────────┼────────────────┼────┼─────┤",
    "   │    計              │                      %10.3f│        │%10.3f│",
    "   └──────────┴────────────────┴────┴─────┘",
};

const VerticalPage kBuoyancyPage = {
    "M_FKV",
    {"   ┌─┬────────┬──────────────┬────┬─────┐",
     "   │No│  名        称  │   重     量           Ｗv  │作用長さ│   Ｍwv   │",
     "   │  │                │                      (kN/m)│  ｘ(m) │ (kN･m/m) │",
     "   ├─┼────────┼──────────────┼────┼─────┤"},
    "   │ %c│%-16s│%10.3f / %6.3f %8.3f│%8.3f│%10.3f│",
    "   │ %c│%-16s│                    %8.3f│%8.3f│%10.3f│",
    "   ├─┴────────┼──────────────┼────┼─────┤",
    "   │    計              │                    %8.3f│        │%10.3f│",
    "   └──────────┴──────────────┴────┴─────┘",
};

// The page of the weight (mode 0) or the buoyancy (mode 1) of the blocks in
// slots about study point i; the sum and its moment go into sum and moment.
void vertical_page(Quaywall& q, int i, TextWriter& list, int mode, const std::vector<int>& slots, double& sum,
                   double& moment) {
  const VerticalPage& lo = mode == kWeightMode ? kWeightPage : kBuoyancyPage;
  sum = moment = 0;
  const std::vector<double> wvs = per_metre(q, slots, mode);
  TextWriter page;
  begin_point_page(q, list, page, lo.prefix, i, static_cast<int>(slots.size()) + 9);
  for (const char* h : lo.head) common::pfm_line(page, "%s", h);
  for (std::size_t k = 0; k < slots.size(); ++k) {
    const int slot = slots[k];
    const common::WallBlock& b = q.in.blk[slot];
    const BlockResult& r = q.blk_res[slot][mode];
    const double wv = wvs[k];
    const double x = rnd3(r.xg - q.in.pt[i].x);
    const double m = rnd3(wv * x);
    sum += wv;
    moment += m;
    if (whole_block(b.type, mode)) {
      common::pfm_line(page, lo.row_whole, block_letter(q, slot), b.name, r.sw, b.len[0], wv, x, m);
    } else {
      common::pfm_line(page, lo.row, block_letter(q, slot), b.name, wv, x, m);
    }
  }
  common::pfm_line(page, "%s", lo.mid);
  common::pfm_line(page, lo.total, sum, moment);
  common::pfm_line(page, "%s", lo.bottom);
  common::pfm_close(page);
}

}  // namespace

int pt_wt(Quaywall& q, int i, TextWriter& list) {
  ForceSummary& g = q.g[i];
  vertical_page(q, i, list, kWeightMode, blocks_in_order(q, i), g.w, g.mw);
  return 0;
}

int pt_kh(Quaywall& q, int i, TextWriter& list) {
  ForceSummary& g = q.g[i];
  g.wh = g.mwh = 0;
  const double kh = q.in.dc.kh_in;  // the inertia coefficient, not that of the earth pressure
  const std::vector<int> slots = blocks_in_order(q, i);
  const std::vector<double> wvs = per_metre(q, slots, kWeightMode);
  TextWriter page;
  begin_point_page(q, list, page, "M_BKH", i, static_cast<int>(slots.size()) + 8);
  common::pfm_line(page, "   ┌─┬────────┬─────┬───┬─────┬────┬──────┐");
  common::pfm_line(page,
                   "   │No│  名        称  │ Ｗ (kN/m)│  Ｋ$Sh$Z │Ｗ$Sh$Z (kN/m)│  ｙ (m)│Ｍ$Swh$Z(kN･m/m)│");
  common::pfm_line(page, "   ├─┼────────┼─────┼───┼─────┼────┼──────┤");
  for (std::size_t k = 0; k < slots.size(); ++k) {
    const int slot = slots[k];
    const common::WallBlock& b = q.in.blk[slot];
    const double wv = wvs[k];
    double wh = rnd3(wv * kh);
    double y = rnd3(q.blk_res[slot][kWeightMode].yg - q.in.pt[i].y);
    double m = rnd3(wh * y);
    g.wh += wh;
    g.mwh += m;
    common::pfm_line(page, "   │ %c│%-16s│%10.3f│ %5.3f│  %8.3f│%8.3f│  %10.3f│", block_letter(q, slot), b.name, wv, kh,
                     wh, y, m);
  }
  common::pfm_line(page, "   ├─┴────────┼─────┴───┼─────┼────┼──────┤");
  common::pfm_line(page, "   │        計          │                  │  %8.3f│        │  %10.3f│", g.wh, g.mwh);
  common::pfm_line(page, "   └──────────┴─────────┴─────┴────┴──────┘");
  common::pfm_close(page);
  return 0;
}

int pt_fu(Quaywall& q, int i, TextWriter& list) {
  ForceSummary& g = q.g[i];
  if (q.in.dc.rwl <= q.in.pt[i].y) {
    // R.W.L. at or below the plane: no buoyancy acts on the wall above it.
    g.wf = g.mwf = 0;
    TextWriter page;
    begin_point_page(q, list, page, "M_FKV", i, 4, 2);
    common::pfm_line(page, "   この検討面で浮力は作用しない");
    common::pfm_close(page);
    return 0;
  }
  std::vector<int> slots;
  for (int slot : blocks_in_order(q, i)) {
    if (std::fabs(q.blk_res[slot][kBuoyancyMode].sw) >= 0.0001) slots.push_back(slot);
  }
  vertical_page(q, i, list, kBuoyancyMode, slots, g.wf, g.mwf);
  return 0;
}

int wr_blv(Quaywall& q, TextWriter& list) {
  common::pdt_form(list, common::kNewPage, "KBW_BLV.PFM");
  for (int i = 0; i < points_in_use(q); ++i) pt_wt(q, i, list);
  return 0;
}

int wr_blh(Quaywall& q, TextWriter& list) {
  common::pdt_form(list, q.item_no == 1 ? common::kSamePage : common::kNewPage, "KBW_BLH.PFM");
  common::pdt_field(list, 0, "[%d]", q.item_no);
  for (int i = 0; i < points_in_use(q); ++i) pt_kh(q, i, list);
  return 0;
}

int wr_frv(Quaywall& q, TextWriter& list) {
  common::pdt_form(list, common::kNewPage, "KBW_FRV.PFM");
  common::pdt_field(list, 0, "[%d]", q.item_no);
  for (int i = 0; i < points_in_use(q); ++i) pt_fu(q, i, list);
  return 0;
}

}  // namespace quaywall
