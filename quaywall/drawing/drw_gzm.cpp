// External forces summary diagram (外力総括図): per study point one turned
// sheet with the wall, the levels, the earth pressure over the soil layers,
// the residual water pressure and the other external forces, announced in
// the list KBW<c>6GZM.PDT.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "common/drawing_file.h"
#include "common/print_data.h"
#include "platform/format.h"
#include "quaywall/drawing/external_forces.h"
#include "quaywall/drawing/kit.h"
#include "quaywall/drawing/steps.h"

namespace quaywall {

namespace {

// The columns of the sheet, from col_y[0] = 6100 toward smaller sheet y:
// level labels, a gap, the drawing, a gap, the layer thicknesses, the earth
// pressure figure and its values, a gap, the residual water figure and its
// values. The drawing takes what the others leave of 5700 units.
void gzm_layout(DrawLayout& lay) {
  lay.txt = {70, 70, 60, 70, 70, 60, 70};
  const std::array<int, kTextSizes>& t = lay.txt;
  lay.col_w = {(t[0] * 19) / 2 + 150, 30, 0, 200, trunc_i(t[4] * 3.2) + 40, 800, (t[3] * 16) / 2, 200, 350,
               (t[6] * 15) / 2};
  int others = 0;
  for (int w : lay.col_w) others += w;
  lay.col_w[2] = 5700 - others;
  lay.col_y[0] = 6100;
  for (int k = 1; k < kLayoutCols; ++k) lay.col_y[k] = lay.col_y[k - 1] - lay.col_w[k - 1];
}

// X of a level on the sheet.
int lvl_x(const Quaywall& q, double z) { return sheet_x(q.lay, z, kLevelOx); }

// Byte length of a printed number.
int text_len(const char* fmt, double v) {
  char buf[64];
  return platform::format_to(buf, sizeof buf, fmt, v);
}

// The sheet title of study point s.
std::string gzm_title(const Quaywall& q, int s) {
  const CaseState& cs = q.cs;
  std::string caption = cs.phase == 1 ? std::string("引き波時 ") + case_title(q) : case_title(q);
  const double y = q.in.pt[s].y;
  char buf[256];
  platform::format_to(buf, sizeof buf, "《 外 力 総 括 図 》 %s 〈 %s %+7.3lf m 〉", caption.c_str(),
                point_label(q, s, "%s点", true).c_str(), y);
  return buf;
}

}  // namespace

int drw_gzm(Quaywall& q) {
  const int zumen = common::rd_zumen();
  gzm_layout(q.lay);
  const int c = case_digit(q.cs);
  platform::TextWriter list;
  open_drawing_list(q, list, "6GZM", "外力総括図");
  const int n_pt = points_in_use(q);
  for (int s = 0; s < n_pt; ++s) {
    char sheet_name[32];
    platform::format_to(sheet_name, sizeof sheet_name, "M_GZM%1d%c.PZK", c, 'A' + s);
    common::pzk_announce(list, sheet_name);
    platform::TextWriter sheet;
    common::pzk_sheet(sheet, sheet_name, common::SheetLayout::kTurned, "%s", gzm_title(q, s).c_str());
    set_bbox(q, 0);
    set_scale(q, 0);
    drw_wall(q, sheet, kLevelOx, q.lay.col_y[2], 0);
    drw_lvl(q, s, sheet);
    gzm_pscale(q, s);
    gzm_earth(q, s, sheet);
    gzm_water(q, s, sheet);
    frc_arrows(q, sheet);
    common::pzk_close_sheet(sheet, zumen);
  }
  // The list ends with its last announcement; it carries no end directive.
  common::pdt_close(list);
  return 0;
}

int gzm_pscale(Quaywall& q, int s) {
  const EarthPressureRecord& d = q.d[s];
  const int n_lay = std::min(q.in.pt[s].n_bk - 1, static_cast<int>(kMaxLayers));
  double p_max = -9999.9;
  for (int k = 0; k < n_lay; ++k) p_max = std::max({p_max, d.pa[k][0], d.pa[k][1]});
  q.lay.p_max = p_max;
  // With no positive intensity there is nothing to draw to scale.
  q.lay.p_scale = p_max > 0 ? 800.0 / p_max : 0.0;
  return 0;
}

int gzm_earth(Quaywall& q, int s, platform::TextWriter& file) {
  const DrawLayout& lay = q.lay;
  if (lay.p_scale <= 0) return 0;
  const common::StudyPoint& pt = q.in.pt[s];
  const EarthPressureRecord& d = q.d[s];
  const int n_bk = std::min(pt.n_bk, static_cast<int>(common::kMaxBackPoints));
  const int last_k = n_bk - 2;  // the last layer of the list
  auto drawn = [&](int k) { return std::fabs(pt.bk_y[k] - pt.bk_y[k + 1]) >= 0.0001; };
  int first = -1;
  for (int k = 0; k <= last_k; ++k) {
    if (drawn(k)) {
      first = k;
      break;
    }
  }
  if (first < 0) return 0;
  const int t2 = lay.txt[2], t3 = lay.txt[3], t4 = lay.txt[4];
  const int Y0 = lay.col_y[5];
  auto P = [&](double p) { return Y0 - trunc_i(p * lay.p_scale); };
  auto line = [&](int x1, int y1, int x2, int y2) { common::pzk_line(file, x1, y1, x2, y2, 0, 1); };

  const int Xtop = lvl_x(q, pt.bk_y[first]);
  line(lvl_x(q, pt.bk_y[n_bk - 1]), Y0, Xtop, Y0);
  line(Xtop, Y0, Xtop, P(d.pa[first][0]));

  // The value labels stand in a row LY beyond the largest intensity; a label
  // closer than 1.6 text heights to the one before is pushed on.
  const int LY = Y0 - trunc_i(lay.p_max * lay.p_scale) - trunc_i(1.5 * t3);
  const int label_y = LY - t3 / 2 - t3 / 2;
  const int leader_end = LY - t3 / 2 - (14 * t3) / 2;
  const int push = trunc_i(1.6 * t3);
  int last = 0;      // x of the previous value label
  int corner = 0;    // corner x of the previous bottom leader
  int tlast = 0;     // anchor of the previous thickness text
  int number = 0;    // running triangle number
  for (int k = first; k <= last_k; ++k) {
    if (!drawn(k)) continue;
    const int Xa = lvl_x(q, pt.bk_y[k]);
    const int Xb = lvl_x(q, pt.bk_y[k + 1]);
    const int Pa = P(d.pa[k][0]);
    const int Pb = P(d.pa[k][1]);
    line(Xa, Y0, Xa, Pa);
    line(Xa, Pa, Xb, Pb);
    line(Xb, Pb, Xb, Y0);
    common::pzk_line(file, Xb, Y0, Xa, Pa, 1, 1);

    // Triangle numbers: the upper triangle (top intensity) and the lower one.
    auto tri_no = [&](int x, int y) {
      char buf[16];
      int n = platform::format_to(buf, sizeof buf, "%d", ++number);
      common::pzk_text(file, x + t2 / 2, y + (n * t2) / 4, t2, t2, 90, 2, "%s", buf);
    };
    if (d.pa[k][0] != 0) tri_no((2 * Xa + Xb) / 3, (Pa + 2 * Y0) / 3);
    if (d.pa[k][1] != 0) tri_no((Xa + 2 * Xb) / 3, (Pa + Pb + Y0) / 3);

    // The top value: with its leader on the first drawn layer, a second
    // label beside the previous one where the intensity jumps.
    if (k == first) {
      line(Xa, Pa - t3, Xa, LY);
      line(Xa, LY, Xa, LY - t3 / 2);
      line(Xa, LY - t3 / 2, Xa, leader_end);
      last = Xa - trunc_i(0.2 * t3);
      common::pzk_text(file, last, label_y, t3, t3, 90, 2, "%7.3f kN/m\\U2", d.pa[k][0]);
    } else if (d.pa[k][0] != d.pa[k - 1][1]) {
      last = corner + trunc_i(1.2 * t3);
      common::pzk_text(file, last, label_y, t3, t3, 90, 2, "%7.3f kN/m\\U2", d.pa[k][0]);
    }

    // The bottom value, its leader from the larger of the two intensities at
    // the boundary.
    int P0 = Pb - t3;
    if (k < last_k && d.pa[k + 1][0] > d.pa[k][1]) P0 = P(d.pa[k + 1][0]) - t3;
    const int Xc = Xb - last < push ? last + push : Xb;
    line(Xb, P0, Xb, LY);
    line(Xb, LY, Xc, LY - t3 / 2);
    line(Xc, LY - t3 / 2, Xc, leader_end);
    common::pzk_text(file, Xc - trunc_i(0.2 * t3), label_y, t3, t3, 90, 2, "%7.3f kN/m\\U2", d.pa[k][1]);
    last = Xc;
    corner = Xc;

    // The layer thickness: a dimension with heads when it is longer than 100
    // units, its text reading upward along it, moved one row on where it
    // would run into the text before.
    const int Y4 = Y0 + t4;
    if (Xb - Xa > 100) {
      common::pzk_arrow(file, Xa, Y4, Xb, Y4, 50, 30, 2);
    } else {
      line(Xa, Y4, Xb, Y4);
    }
    const int W = (text_len("%1.3lf", d.hh[k]) * t4) / 2;
    const int R = Xb - (Xb - Xa - W) / 2;
    const int S = Y0 + t4 + 40;
    if (k == first) {
      common::pzk_text(file, R, S, t4, t4, 180, 2, "%1.3lf", d.hh[k]);
      tlast = R;
      line(Xa, Y0 + trunc_i(0.1 * t4), Xa, Y0 + trunc_i(3.2 * t4) + 50);
    } else {
      if (R - W - t4 / 2 > tlast) {
        common::pzk_text(file, R, S, t4, t4, 180, 2, "%1.3lf", d.hh[k]);
        tlast = R;
      } else {
        common::pzk_text(file, R, S + trunc_i(1.2 * t4), t4, t4, 180, 2, "%1.3lf", d.hh[k]);
      }
      line(Xa, Y0 + trunc_i(0.1 * t4), Xa, Y0 + 2 * t4 + 15);
    }
    if (k == last_k) line(Xb, Y0 + trunc_i(0.1 * t4), Xb, Y0 + trunc_i(3.2 * t4) + 50);
  }
  return 0;
}

int gzm_water(Quaywall& q, int s, platform::TextWriter& file) {
  const DrawLayout& lay = q.lay;
  const ResidualWaterRecord& z = q.zsu[s];
  const int t5 = lay.txt[5], t6 = lay.txt[6];
  const int note_y = 7 * t5 + 550;
  auto note = [&](int row, const char* text) {
    common::pzk_text(file, 2000 + 2 * t5 * row, note_y, t5, t5, 90, 2, "%s", text);
  };
  switch (z.st) {
    case 0:
      note(0, "残留水圧は");
      note(1, "  考慮しない");
      return 0;
    case 1:
      note(0, "水位差0.0のため");
      note(1, "残留水圧は");
      note(2, "作用しない");
      return 0;
    case 2:
      note(0, "残留水圧は");
      note(1, "  作用しない");
      return 0;
    default:
      break;
  }
  const int n = std::clamp(z.n, 0, static_cast<int>(z.yt.size()));
  double w_max = -9999.9;
  for (int j = 0; j < n; ++j) w_max = std::max({w_max, z.pt[j], z.pb[j]});
  // With no positive pressure there is nothing to draw to scale.
  if (w_max <= 0) return 0;
  const double w_scale = 350.0 / w_max;
  const int Y0 = lay.col_y[8];
  auto line = [&](int x1, int y1, int x2, int y2, int style) { common::pzk_line(file, x1, y1, x2, y2, style, 2); };
  int number = 1;
  auto num = [&](int x, int y) {
    common::pzk_text(file, x + t5 / 2, y + (t5 / 2) / 2, t5, t5, 90, 2, "%d", number++);
  };
  const int value_end = Y0 - 350 - 8 * t6;
  const int value_y = Y0 - 350 - (3 * t6) / 2;
  for (int j = 0; j < n; ++j) {
    const int Xt = lvl_x(q, z.yt[j]);
    const int Xb = lvl_x(q, z.yb[j]);
    const int Pt = Y0 - trunc_i(z.pt[j] * w_scale);
    const int Pb = Y0 - trunc_i(z.pb[j] * w_scale);
    line(Xt, Y0, Xt, Pt, 0);
    line(Xt, Pt, Xb, Pb, 0);
    line(Xb, Pb, Xb, Y0, 0);
    line(Xb, Y0, Xt, Y0, 0);
    if (z.shp[j] == 0) {
      num((Xt + 2 * Xb) / 3, (Pt + Pb + Y0) / 3);
    } else if (z.shp[j] == 1) {
      num((2 * Xt + 2 * Xb) / 4, (2 * Y0 + Pt + Pb) / 4);
    } else {
      line(Xt, Pt, Xb, Y0, 1);
      num((2 * Xt + Xb) / 3, (2 * Y0 + Pt) / 3);
      num((Xt + 2 * Xb) / 3, (Pt + Pb + Y0) / 3);
    }
    if (z.pt[j] > 0.0001 && (j == 0 || z.pt[j] != z.pb[j - 1])) {
      line(Xt, Pt - t6, Xt, value_end, 0);
      common::pzk_text(file, Xt - trunc_i(0.2 * t6), value_y, t6, t6, 90, 2, "%7.3f kN/m\\U2", z.pt[j]);
    }
    line(Xb, Pb - t6, Xb, value_end, 0);
    common::pzk_text(file, Xb - trunc_i(0.2 * t6), value_y, t6, t6, 90, 2, "%7.3f kN/m\\U2", z.pb[j]);
  }
  return 0;
}

}  // namespace quaywall
