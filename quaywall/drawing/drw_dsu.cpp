// Dynamic water pressure diagram (動水圧図): per study point one turned sheet
// with the wall, the marks of the water level, the study plane and the
// crest, and Westergaard's parabola of the dynamic water pressure in front of
// the wall, p = 7/8·kh·γw·√(H·y), from the water level (or from the crest
// when the crest lies lower) down to the plane, with its values, the
// direction of action and the height over which it acts.
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "common/drawing_file.h"
#include "platform/format.h"
#include "quaywall/drawing/kit.h"
#include "quaywall/drawing/steps.h"
#include "quaywall/drawing/water_sheets.h"

namespace quaywall {

namespace {

// Text size of the sheet and the offsets derived from it.
constexpr int kT = 70;

// The water level of the diagram: H.W.L. or L.W.L. as the case driver set it.
double dsu_water(const Quaywall& q) { return q.cs.dsu_wl == 0 ? q.in.dc.hwl : q.in.dc.lwl; }

// Sheet x of a level.
int lvl_x(const Quaywall& q, double z) { return sheet_x(q.lay, z, q.lay.dsu.x_0); }

// Sheet y of a pressure.
int press_y(const Quaywall& q, double p) {
  const DsuLayout& d = q.lay.dsu;
  return d.y_base + trunc_i(p * d.ps);
}

// A pressure value with its leader, reading upward from just beyond the
// figure's edge at (x, y).
void press_label(platform::TextWriter& file, int x, int y, double p) {
  common::pzk_line(file, x, y + kT / 2, x, y + kT / 2 + 8 * kT, 0, 1);
  common::pzk_text(file, x - (2 * kT) / 10, y + 8 * kT, kT, kT, 90, 2, "%7.3f kN/m\\U2", p);
}

}  // namespace

int drw_dsu(Quaywall& q, platform::TextWriter& list) {
  const int zumen = common::rd_zumen();
  const CaseState& cs = q.cs;
  const int c = design_case(cs);
  // The block letters of the cross-section take the sheet's text size too;
  // this may be the first kit sheet of the run.
  q.lay.txt[1] = kT;
  for (int i = 0; i < points_in_use(q); ++i) {
    char name[32];
    platform::format_to(name, sizeof name, "M_DSU%1d%c.PZK", c, 'A' + i);
    common::pzk_announce(list, name);
    const double y = q.in.pt[i].y;
    platform::TextWriter sheet;
    common::pzk_sheet(sheet, name, common::SheetLayout::kTurnedSmallTitle, "《 動 水 圧 図 》 %s 〈%s %+7.3fm〉",
                      cs.case_cap[c], point_label(q, i, "%s点", true).c_str(), y);
    set_bbox(q, 0);
    dsu_pmax(q);
    dsu_scale(q);
    drw_wall(q, sheet, q.lay.dsu.x_0, q.lay.dsu.y_wall, 0);
    dsu_levels(q, i, sheet);
    dsu_curve(q, i, sheet);
    common::pzk_close_sheet(sheet, zumen);
  }
  return 0;
}

int dsu_pmax(Quaywall& q) {
  const int n = points_in_use(q);
  q.lay.dsu.pmax = n > 0 ? q.dsu[n - 1].p : 0.0;
  return 0;
}

int dsu_scale(Quaywall& q) {
  DrawLayout& lay = q.lay;
  DsuLayout& d = lay.dsu;
  settle_extent(lay);
  const double dx = lay.xmax - lay.xmin;
  const double dz = lay.zmax - lay.zmin;
  // 3795 = 5450 − 8T − 10T − trunc(3.5T) − 150: the room across the sheet for
  // the wall and the figure, after the level marks and the margins.
  const int room = 5450 - 8 * kT - 10 * kT - trunc_i(3.5 * kT) - 150;
  d.s = fit_scale(room, dx + d.pmax / 2, 3150, dz);
  d.ps = d.s / 6;
  lay.scale = d.s;  // the wall is drawn at the sheet's own scale
  const int wall_w = trunc_i(dx * d.s);
  const int fig_w = trunc_i(d.pmax * d.ps);
  const int rem = room - wall_w - fig_w;
  // From the bottom of the sheet upward: the figure with room for its
  // values, the base line, a gap, the wall, a gap and the level marks.
  d.y_base = 6100 - rem / 2 - 8 * kT - fig_w;
  d.y_wall = d.y_base - trunc_i(3.5 * kT) - 200;
  d.y_lvl = d.y_wall - wall_w - 50;
  d.x_0 = kLevelOx;
  return 0;
}

int dsu_levels(Quaywall& q, int i, platform::TextWriter& file) {
  const DsuLayout& d = q.lay.dsu;
  std::vector<LevelMark> marks = {
      {dsu_water(q), 1, q.cs.dsu_wl == 0 ? "H.W.L.  " : "L.W.L.  "},
      {q.in.pt[i].y, 0, point_label(q, i, " %s点 ") + "   "},
      {q.cs.crown_lvl, 2, "天端高  "},
  };
  // The leaders run from y_lvl over 850 units (10T + 150) toward the top of
  // the sheet.
  return level_marks(q, file, std::move(marks), d.x_0, d.y_lvl, kT);
}

int dsu_curve(Quaywall& q, int i, platform::TextWriter& file) {
  const DsuLayout& d = q.lay.dsu;
  const DynamicWaterRecord& r = q.dsu[i];
  const double y = q.in.pt[i].y;
  const int xp = lvl_x(q, y);
  if (r.kind == 0) {
    common::pzk_text(file, xp, d.y_base + 5 * kT, kT, kT, 90, 2, "%s", "動水圧は作用しない");
    return 0;
  }
  const double wl = dsu_water(q);
  const double crown = q.cs.crown_lvl;
  const bool below = crown < wl;  // the crest lies below the water level
  const double zt = below ? crown : wl;
  const int xt = lvl_x(q, zt);
  common::pzk_line(file, xp, d.y_base, xt, d.y_base, 0, 1);
  int px = xt, py = d.y_base;
  if (below) {
    const int yc = press_y(q, r.p2);
    common::pzk_line(file, xt, d.y_base, xt, yc, 0, 1);
    press_label(file, xt, yc, r.p2);
    py = yc;
  }
  // The parabola in steps of 0.01 m, by repeated subtraction from the top.
  const double k = 0.875 * q.in.dc.kh_ep * q.in.dc.gw;
  for (double z = zt; z > y; z -= 0.01) {
    const double p = k * std::sqrt((wl - z) * r.h0);
    const int nx = lvl_x(q, z), ny = press_y(q, p);
    common::pzk_line(file, px, py, nx, ny, 0, 1);
    px = nx;
    py = ny;
  }
  const int yp = press_y(q, r.p);
  common::pzk_line(file, xp, yp, xp, d.y_base, 0, 1);
  press_label(file, xp, yp, r.p);
  // Direction of action: an arrow toward the wall's sea side, its text 60
  // units tall.
  const int xa = xp + trunc_i(1.6 * 60);
  common::pzk_arrow(file, xa, d.y_base, xa, d.y_base + 300, 50, 30, 1);
  common::pzk_put(file, "K %4d %4d %4d %4d  90  2", xa - 12, d.y_base + 270, 60, 60);
  common::pzk_put(file, "%s", "作用方向");
  // The height over which the pressure acts, from the plane up to the top of
  // the figure.
  const int len = xp - xt;
  const int yd = d.y_base - trunc_i(0.7 * kT);
  if (len <= 100) {
    common::pzk_line(file, xp, yd, xt, yd, 0, 1);
  } else {
    common::pzk_arrow(file, xp, yd, xt, yd, 50, 30, 2);
  }
  char h[32];
  const int n = platform::format_to(h, sizeof h, "%1.3f", zt - y);
  const int w = 35 * n;
  common::pzk_text(file, xp - (len - w) / 2, yd - trunc_i(1.3 * kT), kT, kT, 180, 2, "%s", h);
  common::pzk_line(file, xp, d.y_base - (2 * kT) / 10, xp, d.y_base - (12 * kT) / 10, 0, 1);
  common::pzk_line(file, xt, d.y_base - (2 * kT) / 10, xt, d.y_base - (12 * kT) / 10, 0, 1);
  return 0;
}

}  // namespace quaywall
