#include "dimdraw/sheet.h"

#include <cstdio>
#include <new>
#include <string>

#include "common/drawing_file.h"
#include "common/sheet_kit.h"
#include "platform/format.h"
#include "platform/process.h"

namespace dimdraw {

int ftol(const Dimdraw& dd, double v) {
  // Sums of a few sheet coordinates still fit an int. The message names the
  // sheet, so it is made only when the value is off every sheet.
  if (!common::on_sheet(v)) {
    std::string text = std::string("寸法図 (") + dd.sh.name +
                       ") の座標が図面に描ける範囲を超えます。ブロックの寸法を確認してください。";
    platform::stop_error(text.c_str());
  }
  return static_cast<int>(v);
}

int tsz(const Dimdraw& dd, double c) { return ftol(dd, c * dd.T); }

std::string label_of(const char* fmt, double v) {
  const int n = platform::format_to(nullptr, 0, fmt, v);
  if (n <= 0) return std::string();
  std::string s(static_cast<std::size_t>(n), '\0');
  platform::format_to(s.data(), s.size() + 1, fmt, v);
  return s;
}

int to_x(const Dimdraw& dd, const View& v, double x) { return v.x0 + ftol(dd, (x - v.xmin) * dd.sh.s); }

int to_y(const Dimdraw& dd, const View& v, double y) { return v.y0 - ftol(dd, (y - v.ymin) * dd.sh.s); }

int top_of(const Dimdraw& dd, const View& v) { return v.y0 - ftol(dd, v.h() * dd.sh.s); }

int right_of(const Dimdraw& dd, const View& v) { return v.x0 + ftol(dd, v.w() * dd.sh.s); }

void view_line(Dimdraw& dd, platform::TextWriter& f, const View& v, double x1, double y1, double x2, double y2) {
  common::pzk_line(f, to_x(dd, v, x1), to_y(dd, v, y1), to_x(dd, v, x2), to_y(dd, v, y2), 0, 2);
}

void pt_line(Dimdraw& dd, platform::TextWriter& f, const View& v, const std::vector<double>& x,
             const std::vector<double>& y, int a, int b) {
  view_line(dd, f, v, x.at(a), y.at(a), x.at(b), y.at(b));
}

void alloc_work(std::vector<double>& arr, int n, const char* name) {
  try {
    arr.assign(static_cast<std::size_t>(n) + 1, 0.0);
  } catch (const std::bad_alloc&) {
    std::string text = std::string("メモリー(") + name + ")が確保できません";
    platform::stop_error(text.c_str());
  }
}

void set_scale(Dimdraw& dd, int X, int Z) {
  DimSheet& sh = dd.sh;
  const double w = sh.sec.w() + sh.side.w();
  const double h = sh.sec.h() + sh.plan.h();
  // A view without points keeps its starting extent, which is negative; the
  // section and side view side by side, and the section and plan one above
  // the other, must have a width and a height to be scaled to the sheet.
  bool empty = false;
  for (const View* v : {&sh.sec, &sh.side, &sh.plan}) empty = empty || v->w() < 0 || v->h() < 0;
  if (empty || !(w > 0) || !(h > 0)) {
    std::string text = std::string("寸法図 (") + sh.name +
                       ") のブロックの図形に大きさがないため縮尺が決まりません。ブロックの寸法を確認してください。";
    platform::stop_error(text.c_str());
  }
  const double sx = X / w;
  const double sz = Z / h;
  sh.s = sx < sz ? sx : sz;
}

void place_views(Dimdraw& dd, int X, int sec_x0, int side_gap) {
  DimSheet& sh = dd.sh;
  set_scale(dd, X, 4700 - tsz(dd, 18));
  const double s = sh.s;
  sh.sec.x0 = sec_x0;
  sh.sec.y0 = ftol(dd, sh.sec.h() * s) + tsz(dd, 6) + 1000;
  sh.side.x0 = sec_x0 + ftol(dd, sh.sec.w() * s) + tsz(dd, 6) + side_gap;
  sh.side.y0 = sh.sec.y0;
  sh.plan.x0 = sec_x0;
  sh.plan.y0 = sh.sec.y0 + tsz(dd, 6) + ftol(dd, sh.plan.h() * s) + 300;
}

void caption(Dimdraw& dd, platform::TextWriter& f, const View& v, int below, const char* text) {
  const int x = v.x0 + ftol(dd, v.w() * dd.sh.s) / 2 - 200;
  common::pzk_text(f, x, v.y0 + below, 80, 80, 0, 2, "%s", text);
}

}  // namespace dimdraw
