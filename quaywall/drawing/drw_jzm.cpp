// Ground reaction diagram (地盤反力図): the reaction under the wall base of
// the bottom study point and its spread down through the rubble mound and
// the foundation layers of every ground section, one upright sheet per pass
// and section, announced in the list KBW<c>9JZM.PDT.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/drawing_file.h"
#include "common/geometry.h"
#include "common/print_data.h"
#include "platform/format.h"
#include "quaywall/drawing/ground_reaction.h"
#include "quaywall/drawing/kit.h"
#include "quaywall/drawing/steps.h"

namespace quaywall {

namespace {

using common::kPi;
constexpr double kPi6 = kPi / 6;

// Origin of the sheets: the left end of the lowest level drawn.
constexpr int kOriginY = 1800;

// Heel-side reactions (kinds 3 and 4) are measured from the heel, so their
// left value is the heel-side one.
bool heel_side(int kind) { return kind == 3 || kind == 4; }

// True when the bearing study is also made with the surcharge on the wall:
// asked for, and the bottom study point i carries strips on its crown.
bool wall_pass(const Quaywall& q, int i) {
  return q.in.dc.hsj_q == 1 && i >= 0 && i < static_cast<int>(q.jk.size()) && q.jk[i].n > 0;
}

// Texts of a ground reaction sheet: horizontal, or reading upward.
void text_h(Quaywall& q, platform::TextWriter& f, int x, int y, const char* fmt, double v) {
  const int T = q.jzm.t;
  common::pzk_text(f, x, y, T, T, 0, 2, fmt, v);
}
void text_up(Quaywall& q, platform::TextWriter& f, int x, int y, const char* fmt, double v) {
  const int T = q.jzm.t;
  common::pzk_text(f, x, y, T, T, 90, 2, fmt, v);
}
void line(platform::TextWriter& f, int x1, int y1, int x2, int y2) { common::pzk_line(f, x1, y1, x2, y2, 0, 2); }
void arrow(Quaywall& q, platform::TextWriter& f, int x1, int y1, int x2, int y2, int kind) {
  const int T = q.jzm.t;
  common::pzk_arrow(f, x1, y1, x2, y2, T / 2, T / 4, kind);
}

// Byte length of a printed value.
int text_len(const char* fmt, double v) {
  char buf[64];
  return platform::format_to(buf, sizeof buf, fmt, v);
}

// The trapezoid of a reaction between the level line y and its pressure line.
void outline(platform::TextWriter& f, int x, int y, int ya, int xr, int yb) {
  line(f, x, y, x, ya);
  line(f, x, ya, xr, yb);
  line(f, xr, yb, xr, y);
  line(f, xr, y, x, y);
}

// The level mark at the right of the sheet: from 3450 to 3800 with its level.
void level_mark(Quaywall& q, platform::TextWriter& f, int y, double level) {
  const int T = q.jzm.t;
  const int x0 = 3800 - trunc_i(5.0 * T);
  line(f, x0, y, 3800, y);
  text_h(q, f, x0 + T / 2, y - (3 * T) / 10, "%+8.3lf", level);
}

// The smallest of the candidates whose denominator is positive; 0 when none
// is (no reaction to scale).
double smallest(std::initializer_list<std::pair<double, double>> cands) {
  bool any = false;
  double best = 0;
  for (const auto& [num, den] : cands) {
    if (!(den > 0)) continue;
    const double v = num / den;
    if (!any || v < best) best = v;
    any = true;
  }
  return best;
}

}  // namespace

int drw_jzm(Quaywall& q, const BrgWork& brg_work) {
  const int i = points_in_use(q) - 1;
  if (i < 0) return -1;
  const int c = case_digit(q.cs);
  platform::TextWriter list;
  open_drawing_list(q, list, "9JZM", "地盤反力図");
  const bool wall_q = wall_pass(q, i);
  const int n_sec = std::min(q.in.dc.n_sec, static_cast<int>(kMaxSections));
  for (int b = 0; b < (wall_q ? 2 : 1); ++b) {
    const BearingWork& area = *brg_work[b];
    JzmSheet& js = q.jzm;
    js.t = 70;
    js.i = i;
    const int T = js.t;
    const int x0 = 300 + trunc_i(1.5 * T);
    const int y0 = kOriginY;
    if (n_sec < 1) {
      char sheet_name[32];
      platform::format_to(sheet_name, sizeof sheet_name, "M_JZM%1d0%1d.PZK", c, b);
      common::pzk_announce(list, sheet_name);
      platform::TextWriter sheet;
      jzm_frame(q, -1, sheet, b, sheet_name);
      jzm_scale(q, -1, area);
      int xr, yr;
      jzm_base(q, sheet, x0, y0, area, &xr, &yr);
      common::pzk_close(sheet);
    }
    for (int k = 0; k < n_sec; ++k) {
      const common::GroundSection& gs = q.in.sec[k];
      if (gs.kind < 1 || gs.kind > 5) continue;
      char sheet_name[32];
      platform::format_to(sheet_name, sizeof sheet_name, "M_JZM%1d%c%1d.PZK", c, 'A' + k, b);
      common::pzk_announce(list, sheet_name);
      platform::TextWriter sheet;
      jzm_frame(q, k, sheet, b, sheet_name);
      jzm_scale(q, k, area);
      // The toe-side spread: 30° plus the inclination of the resultant, or
      // 30° alone for a uniform reaction spread without the inclination.
      const double th1 = area.kind == 2 && q.in.opt.ecc_ang == 1 ? 0.0 : area.th * kPi / 180;
      js.tan1 = std::tan(kPi6 + th1);
      const double s = js.s;
      const bool sw = heel_side(area.kind);
      if ((gs.kind != 2 && gs.kind != 4) && area.dec[k] != 0) {
        if (area.sw2[k] != 0) {
          jzm_eq_pts(q, k, area);
          jzm_eq_draw(q, sheet, k, b, area);
        } else {
          jzm_sp_pts(q, k, area);
          jzm_sp_draw(q, sheet, k, b, area);
        }
      } else if (gs.kind == 1 || gs.kind == 5) {
        const int xb = x0 + trunc_i(js.tan1 * gs.ds1 * s);
        int xr, yr, lx, ly;
        jzm_base(q, sheet, xb, y0, area, &xr, &yr);
        jzm_level(q, sheet, x0, y0 + trunc_i(s * gs.ds1), sw ? area.p2m[k] : area.p1m[k],
                  sw ? area.p1m[k] : area.p2m[k], area.bw1[k], gs.ds1, xb, y0, xr, yr, &lx, &ly, -1.0, area);
      } else if (gs.kind == 2 || gs.kind == 4) {
        const int xb = x0 + trunc_i((gs.dn1 + gs.ds1) * js.tan1 * s);
        int xr, yr, mx, my;
        jzm_base(q, sheet, xb, y0, area, &xr, &yr);
        const int x1 = x0 + trunc_i(gs.dn1 * js.tan1 * s);
        const int y1 = y0 + trunc_i(gs.ds1 * s);
        jzm_level(q, sheet, x1, y1, sw ? area.p2m[k] : area.p1m[k], sw ? area.p1m[k] : area.p2m[k], area.bw1[k],
                  gs.ds1, xb, y0, xr, yr, &mx, &my, gs.dn1, area);
        int lx, ly;
        jzm_level(q, sheet, x0, y0 + trunc_i((gs.dn1 + gs.ds1) * s), sw ? area.p2l[k] : area.p1l[k],
                  sw ? area.p1l[k] : area.p2l[k], area.bw2[k], gs.ds1 + gs.dn1, x1, y1, mx, my, &lx, &ly, -1.0,
                  area);
      } else {
        // Clay: the mound stands on the clay, dn1 is its thickness.
        const int xb = x0 + trunc_i(js.tan1 * gs.dn1 * s);
        int xr, yr, lx, ly;
        jzm_base(q, sheet, xb, y0, area, &xr, &yr);
        jzm_level(q, sheet, x0, y0 + trunc_i(s * gs.dn1), sw ? area.p2l[k] : area.p1l[k],
                  sw ? area.p1l[k] : area.p2l[k], area.bw2[k], gs.dn1, xb, y0, xr, yr, &lx, &ly, -1.0, area);
      }
      common::pzk_close(sheet);
    }
  }
  common::pdt_end(list);
  common::pdt_close(list);
  return 0;
}

int jzm_frame(Quaywall& q, int k, platform::TextWriter& sheet, int b, const char* name) {
  const char* tail = b == 1            ? "壁体上の上載荷重を考慮した場合"
                     : wall_pass(q, q.jzm.i) ? "壁体上の上載荷重を考慮しない場合"
                                           : "";
  if (k >= 0) {
    // The section letter in its full-width form (Ａ断面).
    common::pzk_sheet(sheet, name, common::SheetLayout::kUpright, "《 地盤反力図 》〈 %s断面 〉%s",
                      full_width(static_cast<char>('A' + k)).c_str(), tail);
  } else {
    common::pzk_sheet(sheet, name, common::SheetLayout::kUpright, "《 地盤反力図 》%s%s", *tail != '\0' ? " " : "",
                      tail);
  }
  return 0;
}

int jzm_scale(Quaywall& q, int k, const BearingWork& area) {
  JzmSheet& js = q.jzm;
  const int T = js.t;
  double W, D;
  const common::GroundSection* gs = k >= 0 ? &q.in.sec[k] : nullptr;
  const int kind = gs != nullptr ? gs->kind : 0;
  if (gs == nullptr) {
    W = area.bd > area.b ? area.bd : area.b;
    D = W;
  } else if (kind == 1 || kind == 5) {
    W = area.bw1[k];
    D = gs->ds1;
  } else if (kind == 2 || kind == 4) {
    W = area.bw2[k];
    D = gs->ds1 + gs->dn1;
  } else {
    W = area.bw2[k];
    D = gs->dn1;
  }
  // A width or depth of nothing gives no fit; with neither the sheet is
  // drawn as if both measured 1 m.
  const double wfit = 3400 - trunc_i(8.0 * T);
  js.s = smallest({{wfit, W}, {5100.0, D}});
  if (js.s <= 0) js.s = std::min(wfit, 5100.0);
  const double s = js.s;
  // Each level's largest reaction fills at most 80 % of the thickness below
  // it, the lowest one 80 % of what remains of 4700 units; a reaction that is
  // not positive sets no limit.
  if (gs == nullptr) {
    js.ps = smallest({{500.0, area.p1}});
  } else if (kind == 1 || kind == 5) {
    js.ps = smallest({{static_cast<double>(trunc_i(s * gs->ds1 * 0.8)), area.p1},
                      {static_cast<double>(trunc_i((4700 - s * gs->ds1) * 0.8)), area.p1m[k]}});
  } else if (kind == 2 || kind == 4) {
    js.ps = smallest({{static_cast<double>(trunc_i(s * gs->ds1 * 0.8)), area.p1},
                      {static_cast<double>(trunc_i(s * gs->dn1 * 0.8)), area.p1m[k]},
                      {static_cast<double>(trunc_i((4700 - s * (gs->ds1 + gs->dn1)) * 0.8)), area.p1l[k]}});
  } else {
    js.ps = smallest({{static_cast<double>(trunc_i(s * gs->dn1 * 0.8)), area.p1},
                      {static_cast<double>(trunc_i((4700 - s * gs->dn1) * 0.8)), area.p1l[k]}});
  }
  return 0;
}

int jzm_base(Quaywall& q, platform::TextWriter& f, int x, int y, const BearingWork& area, int* xr_out, int* yr_out) {
  const JzmSheet& js = q.jzm;
  const int T = js.t;
  const double s = js.s;
  const int kind = area.kind;
  double qa = heel_side(kind) ? area.p2 : area.p1;
  double qb = heel_side(kind) ? area.p1 : area.p2;
  if (qa < 0) qa = 0;
  if (qb < 0) qb = 0;
  const int ya = y + trunc_i(qa * js.ps);
  const int xr = x + trunc_i(s * area.bd);
  const int yb = y + trunc_i(qb * js.ps);
  outline(f, x, y, ya, xr, yb);
  if (qa > 0.0001) text_up(q, f, x - T / 2, ya - T / 10, "%1.3f kN/m\\U2", qa);
  if (qb > 0.0001) text_up(q, f, xr + (3 * T) / 2, yb - T / 10, "%1.3f kN/m\\U2", qb);

  // The loaded width b'.
  const int yw = y - 6 * T;
  arrow(q, f, x, yw, xr, yw, 2);
  text_h(q, f, (x + xr) / 2 - (text_len("%6.3f m", area.bd) * T) / 4, yw - (3 * T) / 10, "%6.3f m", area.bd);
  line(f, x, y, x, y - 7 * T);
  line(f, xr, y, xr, y - 7 * T);

  jzm_arrows(q, f, x, xr, y, ya, yb, 100);
  *xr_out = xr;
  *yr_out = y;
  level_mark(q, f, y, q.in.pt[js.i].y);

  // The lever of the resultant, from the toe (x) or for a heel triangle from
  // the heel end of the loaded width (x').
  const bool from_heel = kind == 4;
  const int xa = from_heel ? xr - trunc_i(s * area.xd) : x + trunc_i(s * area.x);
  const int xf = from_heel ? xr : x;
  line(f, xa, y, xa, y - 5 * T);
  const char* lever_fmt = from_heel ? "x'=%6.3fm" : "x=%6.3fm";
  const double lever = from_heel ? area.xd : area.x;
  arrow(q, f, xa, y - 4 * T, xf, y - 4 * T, 2);
  text_h(q, f, (xa + xf) / 2 - (text_len(lever_fmt, lever) * T) / 4, y - 4 * T - (3 * T) / 10, lever_fmt, lever);

  // The eccentricity, from the centre of the base to the resultant.
  const int xc = from_heel ? xr - trunc_i((std::fabs(area.e) + area.xd) * s) : x + trunc_i((area.x + area.e) * s);
  line(f, xc, y, xc, y - 5 * T);
  const int ye = (kind == 2 || kind == 3) ? y - 5 * T + T / 2 : y - 4 * T;
  if (std::abs(xc - xa) > 1.5 * T) {
    arrow(q, f, xc, ye, xa, ye, 2);
  } else {
    common::pzk_line(f, xc, ye, xa, ye, 0, 1);
  }
  const int elen = text_len("e=%6.3fm", area.e);
  const int ex = (kind == 0 || kind == 1) ? xa + T / 2 : xa - ((elen + 1) * T) / 2;
  text_h(q, f, ex, ye - (3 * T) / 10, "e=%6.3fm", area.e);

  // A uniform reaction spread at 30° without the inclination has no
  // inclination mark.
  if (kind == 2 && q.in.opt.ecc_ang == 1) return 0;
  const double th = area.th * kPi / 180;
  arrow(q, f, xa + trunc_i(std::tan(th) * 3 * T), y - 3 * T, xa, y, 1);
  const int xs = xa + trunc_i(std::sin(th) * 2 * T);
  const int ys = y - trunc_i(std::cos(th) * 2 * T);
  if (std::fabs(area.th) > 0.0001) {
    common::pzk_tri(f, xs, ys, xa, y, xa, y - 2 * T, 2);
    text_h(q, f, xs + T / 2, ys + T / 2, "θ=%4.1f°", area.th);
  }
  return 0;
}

int jzm_level(Quaywall& q, platform::TextWriter& f, int x, int y, double qa, double qb, double w, double depth,
              int ux1, int uy1, int ux2, int uy2, int* xr_out, int* yr_out, double next, const BearingWork& area) {
  const JzmSheet& js = q.jzm;
  const int T = js.t;
  const double s = js.s;
  const int ya = y + trunc_i(qa * js.ps);
  const int xr = x + trunc_i(w * s);
  const int yb = y + trunc_i(qb * js.ps);
  outline(f, x, y, ya, xr, yb);
  line(f, x, y, ux1, uy1);
  line(f, xr, y, ux2, uy2);
  const int t15 = trunc_i(1.5 * T);
  text_up(q, f, std::min(x, ux1 - t15) - T / 2, ya - T / 10, "%1.3f kN/m\\U2", qa);
  text_up(q, f, std::max(xr, ux2 + t15) + T / 2 + T, yb - T / 10, "%1.3f kN/m\\U2", qb);

  // The width dimension, placed by the room between the deeper end of the
  // reaction and the next level.
  const bool heel = heel_side(area.kind);
  const int ym = heel ? yb : ya;
  const int yn = next < 0 ? ym + trunc_i(2.5 * T) + 10 : y + trunc_i(next * s);
  const int gap = yn - ym;
  const int len = text_len("%6.3f m", w);
  if (yn > ym + trunc_i(2.5 * T)) {
    const int yw = ym + 2 * T;
    arrow(q, f, x, yw, xr, yw, 2);
    text_h(q, f, (x + xr) / 2 - (len * T) / 4, yw - (3 * T) / 10, "%6.3f m", w);
    line(f, x, ya + T / 2, x, yw + T / 2);
    line(f, xr, yb + T / 2, xr, yw + T / 2);
  } else if (gap >= trunc_i(1.6 * T)) {
    const int yw = ym + trunc_i(1.2 * T);
    arrow(q, f, x, yw, xr, yw, 2);
    text_h(q, f, (x + xr) / 2 - (len * T) / 4, yw - T / 10, "%6.3f m", w);
    line(f, x, ya + (2 * T) / 10, x, yw + trunc_i(0.2 * T));
    line(f, xr, yb + (2 * T) / 10, xr, yw + trunc_i(0.2 * T));
  } else {
    const int yw = (ym + yn) / 2;
    arrow(q, f, x, yw, xr, yw, 2);
    const int tx = heel ? x + T : xr - (len * T) / 2 - T;
    text_h(q, f, tx, yw - (2 * T) / 10, "%6.3lf m", w);
    line(f, x, ya + (2 * T) / 10, x, yn - (2 * T) / 10);
    line(f, xr, yb + (2 * T) / 10, xr, yn - (2 * T) / 10);
  }
  jzm_arrows(q, f, x, xr, y, ya, yb, 100);
  level_mark(q, f, y, q.in.pt[js.i].y - depth);
  *xr_out = xr;
  *yr_out = y;
  return 0;
}

int jzm_arrows(Quaywall& q, platform::TextWriter& f, int x1, int x2, int y, int ya, int yb, int pitch) {
  const int T = q.jzm.t;
  const int wd = x2 - x1;
  if (pitch <= 0 || wd < trunc_i(1.5 * pitch)) return 0;
  const double slope = static_cast<double>(ya - yb) / wd;
  const int rem = wd - (wd / pitch) * pitch;
  for (int x = rem > 0 ? x1 + (rem + pitch) / 2 : x1 + pitch; x < x2; x += pitch) {
    const int yx = ya - trunc_i((x - x1) * slope);
    if (yx - y > T / 2) {
      arrow(q, f, x, y, x, yx, 1);
    } else {
      line(f, x, y, x, yx);
    }
  }
  return 0;
}

}  // namespace quaywall
