// The wall weight and buoyancy step of one case: the list KBW<c>3BLK.PDT,
// the walk over the wall blocks in use and the dispatch by block type.
#include <cstdio>
#include <cstring>

#include "common/geometry.h"
#include "common/print_data.h"
#include "platform/format.h"
#include "platform/process.h"
#include "quaywall/weight/steps.h"
#include "quaywall/weight/weight.h"

namespace quaywall {

char block_letter(const Quaywall& q, int slot) { return static_cast<char>('A' + q.in.blk_no[slot]); }

bool on_point(const Quaywall& q, int i, int slot) {
  return q.in.blk[slot].type >= 0 && q.in.pt[i].blk_on[slot] == 1;
}

bool in_use(const Quaywall& q, int slot) { return common::blk_in_use(q.in, slot); }

std::vector<int> blocks_in_order(const Quaywall& q, int i) {
  std::vector<int> slots;
  for (int k = 0; k < common::kMaxBlocks; ++k) {
    for (int slot = 0; slot < common::kMaxBlocks; ++slot) {
      if (q.in.blk_no[slot] != k) continue;
      if (i < 0 ? in_use(q, slot) : on_point(q, i, slot)) slots.push_back(slot);
    }
  }
  return slots;
}

PageName block_page_name(const Quaywall& q, const char* prefix, int slot) {
  PageName p;
  platform::format_to(p.text, sizeof p.text, "%s%1d%02d.PFM", prefix, case_digit(q), slot);
  return p;
}

int no_buoyancy(Quaywall& q, int slot, TextWriter& list, const char* prefix) {
  PageName name = block_page_name(q, prefix, slot);
  common::pdt_form(list, common::kSamePage, name.text);
  TextWriter page;
  common::pfm_create(page, name.text, 2);
  common::pfm_blank(page);
  common::pfm_line(page, "    《%c:%s》 浮力は作用しない", block_letter(q, slot), q.in.blk[slot].name);
  common::pfm_close(page);
  q.blk_res[slot][kBuoyancyMode].sw = 0;
  return -1;
}

void block_error(const Quaywall& q, int slot, const char* what) {
  char text[256];
  platform::format_to(text, sizeof text, "壁体ブロック %c:%s の重量・浮力を計算できません。\n%s", block_letter(q, slot),
                q.in.blk[slot].name, what);
  platform::stop_error(text);
}

namespace {

// The weight of one block by its type. Types 6 and 7 are read as empty
// polygon records, so every stored block reaches a routine.
void weigh_block(Quaywall& q, int slot, TextWriter& list) {
  switch (q.in.blk[slot].type) {
    case 0: poly_weight(q, slot, list); break;
    case 1: wt_rect(q, slot, list); break;
    case 2: wt_kes(q, slot, list); break;
    case 3: wt_cel(q, slot, list, kWeightMode); break;
    case 4: wt_box(q, slot, list, kWeightMode); break;
    case 5: wt_lblk(q, slot, list, kWeightMode); break;
    case 8: wt_cat(q, slot, list, kWeightMode); break;
    default: break;
  }
}

// The buoyancy of one block by its type.
void buoy_block(Quaywall& q, int slot, TextWriter& list) {
  switch (q.in.blk[slot].type) {
    case 0: poly_buoyancy(q, slot, list); break;
    case 1: fu_rect(q, slot, list); break;
    case 2: fu_kes(q, slot, list); break;
    case 3: wt_cel(q, slot, list, kBuoyancyMode); break;
    case 4: wt_box(q, slot, list, kBuoyancyMode); break;
    case 5: wt_lblk(q, slot, list, kBuoyancyMode); break;
    case 8: wt_cat(q, slot, list, kBuoyancyMode); break;
    default: break;
  }
}

// The items of the section heading: the form and the chapter-section number.
void section_head(Quaywall& q, TextWriter& list, const char* form) {
  common::pdt_form(list, common::kNewPage, form);
  common::pdt_field(list, 0, "%1d-%1d", q.cs.chap_no, q.cs.sec_no);
}

}  // namespace

int wt_list(Quaywall& q, TextWriter& list) {
  common::pdt_form(list, common::kSamePage, "KBW_BLK.PFM");
  for (int slot : blocks_in_order(q, -1)) weigh_block(q, slot, list);
  common::pdt_form(list, common::kSamePage, "KBW_BXY.PFM");
  return 0;
}

int calc_fu(Quaywall& q, TextWriter& list) {
  common::pdt_form(list, common::kNewPage, "KBW_FRK.PFM");
  common::pdt_field(list, 0, "[%d]", q.item_no);
  for (int slot : blocks_in_order(q, -1)) buoy_block(q, slot, list);
  common::pdt_form(list, common::kSamePage, "KBW_BXY.PFM");
  return 0;
}

int calc_wt(Quaywall& q) {
  const CaseState& cs = q.cs;
  char name[32];
  platform::format_to(name, sizeof name, "KBW%1d3BLK.PDT", case_digit(q));
  TextWriter list;
  if (cs.phase == 1) {
    const char* wave = q.in.wave.wv_name[cs.wave_no];
    int len = static_cast<int>(strnlen(wave, sizeof q.in.wave.wv_name[0]));
    common::pdt_create(list, name, q.in.job, "壁体重量及び浮力　[引波時 %.*s]", len, wave);
  } else {
    common::pdt_create(list, name, q.in.job, "壁体重量及び浮力 %s", cs.case_cap[design_case(cs)]);
  }
  if (cs.cond == 0) {
    // A normal case, every wave-recession case among them.
    section_head(q, list, "KBW_BWT.PFM");
    wt_list(q, list);
    wr_blv(q, list);
    q.item_no = 3;
    calc_fu(q, list);
    q.item_no = 4;
    wr_frv(q, list);
  } else if (q.in.dc.case_on[cs.tide][0] == 1) {
    // The normal case of this water level has left the weights in blk_res
    // and the weight and buoyancy sums in g: only the inertia force is new.
    section_head(q, list, "KBW_BWT2.PFM");
    q.item_no = 1;
    wr_blh(q, list);
  } else {
    section_head(q, list, "KBW_BWT.PFM");
    wt_list(q, list);
    wr_blv(q, list);
    q.item_no = 3;
    wr_blh(q, list);
    q.item_no = 4;
    calc_fu(q, list);
    q.item_no = 5;
    wr_frv(q, list);
  }
  common::pdt_end(list);
  common::pdt_close(list);
  return 0;
}

}  // namespace quaywall
