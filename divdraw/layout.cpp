// Extent, scale and origin of a block division sheet, and the transform of
// model points onto the turned sheet.
#include <algorithm>
#include <cmath>

#include "common/geometry.h"
#include "common/sheet_kit.h"
#include "divdraw/divdraw.h"
#include "platform/process.h"

namespace divdraw {

namespace {

// Start values of the extents: any block point or level replaces them.
constexpr double kExtentStart = 9999.9;
constexpr double kVertexStart = 999.999;

// Sheet room of the section: 4900 units across (less the ruler column) and
// 2600 units along the levels.
constexpr int kRoomAcross = 4900;
constexpr int kRoomAlong = 2600;
constexpr int kSheetEnd = 5900;  // sheet Y of the frame end on the side of the small abscissas
constexpr int kOrgX = 3600;      // sheet X of the level ymin

void widen(DivLayout& lay, double x, double y) {
  lay.xmin = std::min(lay.xmin, x);
  lay.xmax = std::max(lay.xmax, x);
  lay.ymin = std::min(lay.ymin, y);
  lay.ymax = std::max(lay.ymax, y);
}

}  // namespace

int dv_extent(DivDraw& d) {
  DivLayout& lay = d.lay;
  lay.xmin = lay.ymin = kExtentStart;
  lay.xmax = lay.ymax = -kExtentStart;
  for (int i = 0; i < common::kMaxBlocks; ++i) {
    if (!common::blk_in_use(d.in, i)) continue;
    const common::WallBlock& b = d.in.blk[i];
    switch (b.type) {
      case 0:
        for (int j = 0; j < b.n; ++j) widen(lay, b.x0 + b.px[j], b.y0 + b.py[j]);
        break;
      case 1:
        for (int j = 10; j <= 13; ++j) widen(lay, b.px[j], b.py[j]);
        break;
      case 2:
      case 3:
        for (int j = 0; j < b.n_out; ++j) widen(lay, b.sx[j], b.sy[j]);
        break;
      case 4:
      case 8:
        for (int j = 0; j < 4; ++j) widen(lay, b.bx[j], b.by[j]);
        break;
      case 5:
        for (int j = 0; j < b.n_out; ++j) widen(lay, b.dx[j], b.dy[j]);
        break;
      default:
        break;
    }
  }
  for (double lvl : {d.in.dc.hwl, d.in.dc.lwl, d.in.dc.rwl}) {
    lay.ymin = std::min(lay.ymin, lvl);
    lay.ymax = std::max(lay.ymax, lvl);
  }
  return 0;
}

namespace {

[[noreturn]] void no_scale() {
  platform::stop_error("ブロック分割図: ブロックの描画範囲に幅または高さがなく、縮尺が決まりません。");
}

// An extent without width or height has no scale.
void check_span(const DivLayout& lay) {
  if (!(lay.xmax > lay.xmin) || !(lay.ymax > lay.ymin)) no_scale();
}

}  // namespace

void dv_check_extent(const DivDraw& d) {
  bool any = false;
  for (int i = 0; i < common::kMaxBlocks; ++i) any = any || common::blk_in_use(d.in, i);
  if (!any) {
    platform::stop_error("ブロック分割図: 検討点に属するブロックがなく、描く図がありません。");
  }
  check_span(d.lay);
}

int dv_layout(DivDraw& d) {
  check_span(d.lay);
  DivLayout& lay = d.lay;
  const int a = (lay.txt_size / 2) * 16 + 150;  // the ruler column beside the section
  const double dx = lay.xmax - lay.xmin;
  const double dy = lay.ymax - lay.ymin;
  const double s_across = (kRoomAcross - a) / dx;
  const double s_along = kRoomAlong / dy;
  lay.scale = s_across < s_along ? s_across : s_along;
  if (!std::isfinite(lay.scale)) no_scale();  // an extent too small for any scale
  // The spare height goes one third below the section and two thirds above.
  lay.ymin -= (kRoomAlong - dy * lay.scale) / 3.0 / lay.scale;
  lay.org_y = kSheetEnd - (kRoomAcross - trunc_units(dx * lay.scale) - a) / 2 - a;
  lay.org_x = kOrgX;
  return 0;
}

int dv_vext(DivDraw& d) {
  DivLayout& lay = d.lay;
  lay.vy_max = lay.vx_max = -kVertexStart;
  lay.vy_min = kVertexStart;
  for (int i = 0; i < common::kMaxBlocks; ++i) {
    if (!common::blk_in_use(d.in, i)) continue;
    int first = 0, end = 0;
    common::blk_vrange(d.in, i, &first, &end);
    for (int k = first; k < end; ++k) {
      double x = 0, y = 0;
      common::blk_vtx(d.in, i, k, &x, &y);
      lay.vy_max = std::max(lay.vy_max, y);
      lay.vx_max = std::max(lay.vx_max, x);
      lay.vy_min = std::min(lay.vy_min, y);
    }
  }
  return 0;
}

int trunc_units(double v) {
  if (common::on_sheet(v)) return static_cast<int>(v);
  const int limit = static_cast<int>(common::kSheetLimit);
  return v > 0 ? limit : -limit;
}

int sheet_x(const DivLayout& lay, double y) { return lay.org_x - trunc_units((y - lay.ymin) * lay.scale); }

int sheet_y(const DivLayout& lay, double x) { return lay.org_y - trunc_units((x - lay.xmin) * lay.scale); }

}  // namespace divdraw
