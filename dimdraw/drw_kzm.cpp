// The driver of dimdraw and the sheets of its list KBWKESON.PDT.
#include <cstdio>

#include "common/drawing_file.h"
#include "common/print_data.h"
#include "common/readers.h"
#include "common/run_time.h"
#include "dimdraw/dimdraw.h"
#include "platform/format.h"

namespace dimdraw {

namespace {

constexpr const char* kList = "KBWKESON.PDT";
// The text size of every sheet.
constexpr int kTextSize = 50;

bool has_sheet(const common::WallBlock& b) { return b.type == 2 || b.type == 3 || b.type == 5; }

const char* title_of(const common::WallBlock& b) {
  switch (b.type) {
    case 2:
      return "《 ケーソン各部の寸法 》  〈 %s 〉";
    case 3:
      return "《 セルラー各部の寸法 》  〈 %s 〉";
    default:
      return "《 Ｌ型ブロック各部の寸法 》〈 %s 〉";
  }
}

}  // namespace

int draw_views(Dimdraw& dd, int i, platform::TextWriter& f) {
  const common::WallBlock& b = dd.in.blk[i];
  if (b.type == 2 || b.type == 3) {
    box_geom(dd, i);
    box_ext(dd, i);
    box_layout(dd, i);
    box_lines(dd, i, f);
    box_dims(dd, i, f);
  } else if (b.sub == 3) {
    lblk3_geom(dd, i);
    lblk_ext(dd, i);
    lblk_layout(dd, i);
    lblk3_lines(dd, i, f);
    lblk3_dims(dd, i, f);
  } else {
    lblk_geom(dd, i);
    lblk_ext(dd, i);
    lblk_layout(dd, i);
    lblk_lines(dd, i, f);
    lblk_dims(dd, i, f);
  }
  return 0;
}

int run_dim(Dimdraw& dd) {
  common::inp_init();
  common::rd_jkn(dd.in);
  common::rd_blk(dd.in);
  // Required, although nothing of the study points is drawn.
  common::rd_knt(dd.in);
  common::stamp_run_time(dd.in.job);
  return drw_kzm(dd);
}

int drw_kzm(Dimdraw& dd) {
  bool any = false;
  for (const common::WallBlock& b : dd.in.blk) any = any || has_sheet(b);
  if (!any) return -1;

  platform::TextWriter list;
  common::pdt_create(list, kList, dd.in.job, "%s", "寸法図");
  dd.T = kTextSize;
  // One sheet per slot, named by the slot whether or not a study point uses the block.
  for (int i = 0; i < common::kMaxBlocks; ++i) {
    const common::WallBlock& b = dd.in.blk[i];
    if (!has_sheet(b)) continue;
    dd.sh = DimSheet{};
    platform::format_to(dd.sh.name, sizeof dd.sh.name, "M_KZM%02d.PZK", i);
    common::pzk_announce(list, dd.sh.name);
    platform::TextWriter f;
    common::pzk_sheet(f, dd.sh.name, common::SheetLayout::kUprightDimension, title_of(b), b.name);
    draw_views(dd, i, f);
    common::pzk_close(f);
    dd.sh = DimSheet{};  // the work arrays of the sheet are released with it
  }
  // The list has no end line.
  common::pdt_close(list);
  return 0;
}

}  // namespace dimdraw
