// The run of the block division drawing program: the input, the list
// KBWBLKDV.PDT and its two sheets.
#include "common/drawing_file.h"
#include "common/print_data.h"
#include "common/readers.h"
#include "common/run_time.h"
#include "divdraw/divdraw.h"

namespace divdraw {

namespace {

constexpr int kTxtSize = 70;
constexpr int kNumSize = 50;

}  // namespace

int run_div(DivDraw& d) {
  common::inp_init();
  common::rd_jkn(d.in);
  common::rd_blk(d.in);
  common::rd_knt(d.in);
  d.lay.crest = d.in.dc.top_lvl;
  common::stamp_run_time(d.in.job);

  // A section without a drawn block, or of no width or height, has no scale:
  // the run stops before any file is written.
  d.lay.txt_size = kTxtSize;
  dv_extent(d);
  dv_check_extent(d);

  TextWriter list;
  common::pdt_create(list, "KBWBLKDV.PDT", d.in.job, "%s", "ブロック分割図、浮力部分分割図");
  drw_dv(d, list, 0);
  drw_dv(d, list, 1);
  common::pdt_close(list);
  return 0;
}

int drw_dv(DivDraw& d, TextWriter& list, int a) {
  const int zumen = common::rd_zumen();
  const char* name = a == 0 ? "M_BLKDV.PZK" : "M_FRKDV.PZK";
  common::pzk_announce(list, name);
  TextWriter sheet;
  common::pzk_sheet(sheet, name, common::SheetLayout::kTurned, "%s",
                    a == 0 ? "《 ブ ロ ッ ク 分 割 図 》" : "《 ブ ロ ッ ク 浮 力 部 分  分 割 図 》");
  d.lay.txt_size = kTxtSize;
  d.lay.num_size = kNumSize;
  dv_extent(d);
  dv_layout(d);
  dv_vext(d);
  dv_ruler(d, sheet);
  dv_outline(d, sheet);
  dv_divide(d, sheet, a);
  dv_chain_x(d, sheet, 0);
  dv_chain_x(d, sheet, 1);
  dv_chain_y(d, sheet, 2);
  dv_chain_y(d, sheet, 3);
  common::pzk_close_sheet(sheet, zumen);
  return 0;
}

}  // namespace divdraw
