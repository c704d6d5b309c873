// Wave pressure diagram at wave recession (波圧強度図): per study point with a
// negative wave force one turned sheet with the wall, the levels, the
// negative wave pressure on the front with its triangle numbers, values and
// segment heights, and the negative uplift triangle under the base. On this
// sheet 20 kN/m2 are drawn as long as one metre.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/drawing_file.h"
#include "platform/format.h"
#include "quaywall/drawing/kit.h"
#include "quaywall/drawing/steps.h"
#include "quaywall/drawing/water_sheets.h"

namespace quaywall {

namespace {

constexpr int kText = 70;                   // text size of the sheet
constexpr double kPressPerMetre = 20.0;     // kN/m2 drawn as long as one metre
constexpr double kNoPressure = 0.00001;     // a pressure this small has no triangle
constexpr double kSameLevel = 0.0001;
// Capacity of the segment arrays of a study point.
constexpr int kMaxSegments = static_cast<int>(std::tuple_size_v<decltype(NegativePressureRecord::kind)>);

std::string wave_name(const Quaywall& q) {
  const char* name = q.in.wave.wv_name[q.cs.wave_no];
  return std::string(name, strnlen(name, sizeof q.in.wave.wv_name[0]));
}

// X(z) and Y(x) of the sheet.
int zx(const Quaywall& q, double z) { return sheet_x(q.lay, z, q.lay.zh.zh_x0); }
int zy(const Quaywall& q, double x) { return sheet_y(q.lay, x, q.lay.zh.zh_wy); }

// Sheet y of a pressure: drawn toward the sea side (larger y) of the base line.
int press_y(const Quaywall& q, double p) { return q.lay.zh.zh_py + trunc_i(p * q.lay.zh.zh_ps); }

// A pressure value reading upward.
void value_text(platform::TextWriter& file, int x, int y, double p) {
  common::pzk_text(file, x, y, kText, kText, 90, 2, "%7.3f kN/m\\U2", p);
}

// A triangle number centred on (x, y).
void number(platform::TextWriter& file, int x, int y, int no) {
  char buf[16];
  const int n = platform::format_to(buf, sizeof buf, "%d", no);
  common::pzk_text(file, x + kText / 2, y + (n * kText) / 4, kText, kText, 90, 2, "%s", buf);
}

}  // namespace

int drw_zhat(Quaywall& q, platform::TextWriter& list) {
  const int zumen = common::rd_zumen();
  DrawLayout& lay = q.lay;
  const int t = kText;
  lay.txt[0] = t;
  // The block letters too: this may be the first kit sheet of the run.
  lay.txt[1] = t;
  lay.zh.zh_h = 3150;
  lay.zh.zh_w = 5450 - 8 * t - 10 * t - trunc_i(3.5 * t) - 150;
  const int w = q.cs.wave_no;
  const std::string wname = wave_name(q);
  for (int s = 0; s < points_in_use(q); ++s) {
    if (q.g[s].pp == 0) continue;
    char name[32];
    platform::format_to(name, sizeof name, "M_ZHAT%1d%c.PZK", 4 + w, 'A' + s);
    common::pzk_announce(list, name);
    const double y = q.in.pt[s].y;
    const double swl = q.in.wave.wv_lvl[w];
    platform::TextWriter sheet;
    // The letter of the point runs into its level; a number is set off by a blank.
    if (q.in.dc.sec_name == 0) {
      common::pzk_sheet(sheet, name, common::SheetLayout::kTurnedSmallTitle,
                        "《波圧強度図》〈引き波時 %s %+7.3lfm〉 〈%s%+7.3lfm〉", wname.c_str(), swl,
                        point_label(q, s, "%s点", true).c_str(), y);
    } else {
      common::pzk_sheet(sheet, name, common::SheetLayout::kTurnedSmallTitle,
                        "《波圧強度図》〈引き波時 %s %+7.3lfm〉 〈%s %+7.3lfm〉", wname.c_str(), swl,
                        point_label(q, s).c_str(), y);
    }
    set_bbox(q, 0);
    zhat_pmax(q, s);
    zhat_scale(q);
    drw_wall(q, sheet, lay.zh.zh_x0, lay.zh.zh_wy, 0);
    zhat_levels(q, s, sheet);
    zhat_press(q, s, sheet);
    zhat_uplift(q, s, sheet);
    common::pzk_close_sheet(sheet, zumen);
  }
  return 0;
}

int zhat_pmax(Quaywall& q, int s) {
  const NegativePressureRecord& r = q.ha[s];
  const int n = std::clamp(r.n, 0, kMaxSegments);
  double pmax = 0.0;
  for (int i = 0; i < n; ++i) pmax = std::max({pmax, r.p[i][0], r.p[i][1]});
  q.lay.zh.zh_pmax = pmax;
  q.lay.zh.zh_pu = r.pu;
  return 0;
}

int zhat_scale(Quaywall& q) {
  DrawLayout& lay = q.lay;
  ZhatLayout& z = lay.zh;
  settle_extent(lay);
  const int t = lay.txt[0];
  const double dx = lay.xmax - lay.xmin;
  const double dz = lay.zmax - lay.zmin;
  lay.scale = fit_scale(z.zh_w, z.zh_pmax / kPressPerMetre + dx, z.zh_h, z.zh_pu / kPressPerMetre + dz);
  z.zh_ps = lay.scale / kPressPerMetre;
  const int wall_w = trunc_i(dx * lay.scale);
  const int fig_w = trunc_i(z.zh_pmax * z.zh_ps);
  // The spare width across the sheet, shared out on both sides.
  const int spare = 5450 - 8 * t - 10 * t - trunc_i(3.5 * t) - wall_w - fig_w - 150;
  z.zh_py = 6100 - spare / 2 - 8 * t - fig_w;
  z.zh_wy = z.zh_py - trunc_i(3.5 * t) - 200;
  z.zh_ly = z.zh_wy - wall_w - 50;
  // Room below the base for the uplift figure.
  z.zh_x0 = kLevelOx - trunc_i(z.zh_pu * z.zh_ps);
  return 0;
}

int zhat_levels(Quaywall& q, int s, platform::TextWriter& file) {
  const common::DesignConditions& dc = q.in.dc;
  const ZhatLayout& z = q.lay.zh;
  const int t = q.lay.txt[0];
  std::vector<LevelMark> marks = {{dc.hwl, 1, "H.W.L"}, {dc.rwl, 1, "R.W.L"}, {dc.lwl, 1, "L.W.L"}};
  marks.push_back({q.in.pt[s].y, 0, point_label(q, s, " %s点 ")});
  if (q.cs.phase == 1) {
    // The still water level, unless it is one of the three water levels; a
    // still water level at the study plane is marked.
    const double swl = q.in.wave.wv_lvl[q.cs.wave_no];
    bool near = false;
    for (double v : {dc.hwl, dc.rwl, dc.lwl}) {
      if (std::fabs(swl - v) < kSameLevel) near = true;
    }
    if (!near) marks.push_back({swl, 1, wave_name(q)});
  }
  return level_marks(q, file, std::move(marks), z.zh_x0, z.zh_ly, t);
}

int zhat_press(Quaywall& q, int s, platform::TextWriter& file) {
  const NegativePressureRecord& r = q.ha[s];
  const int n = std::clamp(r.n, 0, kMaxSegments);
  if (n < 1) return 0;
  const int np = std::clamp(r.np, 0, n);
  const ZhatLayout& z = q.lay.zh;
  const int t = q.lay.txt[0];
  const int py = z.zh_py;
  const double swl = q.in.wave.wv_lvl[q.cs.wave_no];
  const int ly = py + trunc_i(z.zh_pmax * z.zh_ps) + t / 2;  // the row of the value labels
  const int lab_end = ly + t / 2 + 7 * t;                     // where the value leaders end
  const int gap = trunc_i(1.6 * t);
  auto line = [&](int x1, int y1, int x2, int y2, int style = 0) { common::pzk_line(file, x1, y1, x2, y2, style, 1); };

  line(zx(q, r.y[n - 1][1]), py, zx(q, r.y[0][0]), py);
  line(zx(q, r.y[0][0]), py, zx(q, r.y[0][0]), press_y(q, r.p[0][0]));
  int count = 0;
  int last = 0;      // x of the previous value label
  int prev_xc = 0;   // corner x of the previous bottom leader
  for (int i = 0; i < n; ++i) {
    const int xa = zx(q, r.y[i][0]), xb = zx(q, r.y[i][1]);
    const int pa = press_y(q, r.p[i][0]), pb = press_y(q, r.p[i][1]);
    const bool above = r.y[i][0] > swl;  // the segment top lies above the still water level
    line(xa, py, xa, pa);
    line(xa, pa, xb, pb);
    line(xb, pb, xb, py);
    if (i < np) {
      const bool linear = r.kind[i] != 4;
      // A linear segment is two triangles, one for the pressure at each end,
      // split by the diagonal; the numbers are those of the rows of the
      // report page, which counts a triangle only when its pressure is not 0.
      if (linear && r.p[i][1] >= kNoPressure) {
        if (above) {
          line(xb, py, xa, pa, 1);
        } else {
          line(xa, py, xb, pb, 1);
        }
      }
      if (!linear) {
        number(file, (xa + xb) / 2, (pa + py) / 2, ++count);
      } else {
        if (r.p[i][0] >= kNoPressure) number(file, (2 * xa + xb) / 3, above ? (2 * py + pa) / 3 : (py + pa + pb) / 3, ++count);
        if (r.p[i][1] >= kNoPressure) number(file, (xa + 2 * xb) / 3, above ? (pa + pb + py) / 3 : (2 * py + pb) / 3, ++count);
      }
    }
    // Value labels: the top of the figure, a jump at a segment boundary, and
    // the bottom of every segment, pushed apart by 1.6 text heights.
    if (i == 0) {
      line(xa, pa + t / 2, xa, ly);
      line(xa, ly, xa, ly + t / 2);
      line(xa, ly + t / 2, xa, lab_end);
      last = xa - trunc_i(0.2 * t);
      value_text(file, last, lab_end - t / 2, r.p[0][0]);
    } else if (r.p[i][0] != r.p[i - 1][1]) {
      const int x = prev_xc + trunc_i(1.2 * t);
      value_text(file, x, lab_end - t / 2, r.p[i][0]);
      last = x;
    }
    int y_from = pb + t;
    if (i < n - 1 && r.p[i + 1][0] > r.p[i][1]) y_from = press_y(q, r.p[i + 1][0]) + t;
    const int xc = xb - last < gap ? last + gap : xb;
    line(xb, y_from, xb, ly);
    line(xb, ly, xc, ly + t / 2);
    line(xc, ly + t / 2, xc, ly + t / 2 + (14 * t) / 2);
    value_text(file, xc - trunc_i(0.2 * t), ly + t / 2 + (14 * t) / 2 - t / 2, r.p[i][1]);
    last = xc;
    prev_xc = xc;
    // The height of the segment.
    const int yl = py - trunc_i(1.8 * t);
    if (xb - xa > 100) {
      common::pzk_arrow(file, xa, yl, xb, yl, 50, 30, 2);
    } else {
      line(xa, yl, xb, yl);
    }
    char h[32];
    const int len = platform::format_to(h, sizeof h, "%1.3lf", r.y[i][0] - r.y[i][1]);
    const int w = (len * t) / 2;
    const int ty = xb - xa < w ? yl - trunc_i(1.3 * t) : yl + trunc_i(0.3 * t);
    common::pzk_text(file, xb - (xb - xa - w) / 2, ty, t, t, 180, 2, "%s", h);
    if (i == 0) line(xa, py - trunc_i(0.2 * t), xa, py - trunc_i(2.5 * t));
    line(xb, py - trunc_i(0.2 * t), xb, py - trunc_i(2.5 * t));
  }
  return 0;
}

int zhat_uplift(Quaywall& q, int s, platform::TextWriter& file) {
  const NegativePressureRecord& r = q.ha[s];
  if (!(r.pu > 0.0001)) return 0;
  const ZhatLayout& z = q.lay.zh;
  const int t = q.lay.txt[0];
  const common::UpliftToe& toe = q.in.toe[s];
  const int ax = zx(q, toe.y[0]), ay = zy(q, toe.x[0]);
  const int f = ax + trunc_i(z.zh_pu * z.zh_ps);
  common::pzk_line(file, ax, ay, f, ay, 0, 1);
  common::pzk_line(file, f, ay, zx(q, toe.y[1]), zy(q, toe.x[1]), 0, 1);
  common::pzk_text(file, f - trunc_i(0.1 * t), ay + trunc_i(0.2 * t), t, t, 180, 2, "%7.3f kN/m\\U2", r.pu);
  return 0;
}

}  // namespace quaywall
