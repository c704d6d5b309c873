// Study-conditions diagram (検討条件図) of a case: one turned-layout sheet
// M_GZM<c>0.PZK with the wall cross-section and its study points, a table of
// the study points, the backfill surface with its slope, the residual water
// level, the soil layers behind the wall labelled with their unit weights and
// friction angle, the fill layers, the level marks and the surcharge;
// announced in its own list KBW<c>1KZM.PDT.
#include <cmath>
#include <cstdio>

#include "common/drawing_file.h"
#include "common/geometry.h"
#include "common/print_data.h"
#include "platform/format.h"
#include "quaywall/drawing/backfill.h"
#include "quaywall/drawing/cond_sheet.h"
#include "quaywall/drawing/kit.h"
#include "quaywall/drawing/steps.h"

namespace quaywall {

namespace {

constexpr double kTol = 0.0001;

}  // namespace

// The second column pass: the drawing column as wide as the scaled model and
// the whole layout centred on the sheet.
int cond_center(Quaywall& q) {
  DrawLayout& lay = q.lay;
  lay.col_w[0] = (lay.txt[0] / 2) * 19 + 150;
  lay.col_w[1] = 200;
  lay.col_w[2] = trunc_i((lay.xmax - lay.xmin) * lay.scale);
  lay.col_w[3] = (lay.txt[1] / 2) * 35;
  lay.col_w[4] = (lay.txt[0] / 2) * 23;
  int sum = 0;
  for (int k = 0; k <= 4; ++k) sum += lay.col_w[k];
  lay.col_y[0] = 6100 - (5700 - sum) / 2;
  column_starts(lay);
  return 0;
}

int cond_layout(Quaywall& q) {
  DrawLayout& lay = q.lay;
  lay.txt[0] = lay.txt[1] = 70;
  lay.col_w[0] = (lay.txt[0] / 2) * 19 + 150;
  lay.col_w[1] = 100;
  lay.col_w[4] = (lay.txt[0] / 2) * 22;
  lay.col_y[0] = 6100;
  // Nothing beyond the wall blocks to the right: room for a column of soil
  // labels, and the layout is centred; otherwise the drawing takes it.
  const bool room = lay.bxmax >= lay.xmax;
  if (room) {
    lay.col_w[3] = (lay.txt[1] / 2) * 35;
  } else {
    lay.col_w[3] = 0;
  }
  lay.col_w[2] = 5700 - lay.col_w[0] - lay.col_w[1] - lay.col_w[3] - lay.col_w[4];
  column_starts(lay);
  set_scale(q, 1);
  if (room) cond_center(q);
  return 0;
}

// The study-point table beside the title band, one row per study point, and
// the marks of the study points in the drawing.
int cond_points(Quaywall& q, platform::TextWriter& file) {
  const int t = q.lay.txt[0];
  const int n_pt = points_in_use(q);
  int x = t + 410;
  const int y1 = 300 + (t / 2) * 23;
  common::pzk_line(file, x, 300, x, y1, 0, 2);
  common::pzk_text(file, x - 5, y1 - t / 2, t, t, 90, 2, "検 討 点");
  for (int j = 0; j < n_pt; ++j) {
    const common::StudyPoint& p = q.in.pt[j];
    x += t + 10;
    common::pzk_line(file, x, 300, x, y1, 0, 2);
    const int X = cross_x(q, p.y);
    const int Y = cross_y(q, p.x);
    common::pzk_text(file, x - 5, y1 - t / 2, t, t, 90, 2, "%s(%7.3f,%7.3f)", point_label(q, j, " %s点").c_str(), p.x,
                     p.y);
    common::pzk_circle(file, X, Y, t / 4, 2);
    // The name beside the mark: a letter close to it, a number further off.
    const bool letter = q.in.dc.sec_name == 0;
    common::pzk_text(file, X + (letter ? t / 4 : t / 2), Y + trunc_i((letter ? 1.3 : 2.8) * t), t, t, 90, 2, "%s",
                     point_label(q, j, "%s").c_str());
  }
  common::pzk_line(file, 400, y1, x, y1, 0, 2);
  return 0;
}

namespace {

// Places the soil labels of one sheet: a label that would stand in the band
// of the R.W.L. label moves to the middle of the larger part of its layer
// above or below R.W.L.
struct SoilLabels {
  Quaywall& q;
  platform::TextWriter& file;
  int lo, hi;  // the band of the R.W.L. label (sheet x)
  int my;      // sheet y of the labels

  void put(int x, double top, double bottom, double gam, double gam_w, double phi) {
    const double rwl = q.in.dc.rwl;
    if (x >= lo && x <= hi) {
      const double mid = rwl - bottom < top - rwl ? (top + rwl) / 2 : (rwl + bottom) / 2;
      x = cross_x(q, mid) + q.lay.txt[1] / 2;
    }
    const int t = q.lay.txt[1];
    common::pzk_text(file, x, my, t, t, 90, 2, "     γ=%6.2f,γ'=%6.2f,φ=%6.2fﾟ", gam, gam_w, phi);
  }
};

// The sheet y where a fill layer line at level `top` starts: the last
// ground-surface point at that level, else the first surface segment that the
// level crosses, else 12 half text sizes beyond the drawing.
int fill_start(const Quaywall& q, double top) {
  const common::FillProfile& fp = q.in.fp;
  const int n_fp = fp.n_fp < common::kMaxFillPoints ? fp.n_fp : common::kMaxFillPoints;
  int at = -1;
  for (int j = 0; j < n_fp; ++j) {
    if (std::fabs(fp.fp_y[j] - top) < kTol) at = j;
  }
  if (at >= 0) return cross_y(q, fp.fp_x[at]);
  for (int j = 0; j + 1 < n_fp; ++j) {
    double cx = 0, cy = 0;
    if (common::line_cross(fp.fp_x[j], fp.fp_y[j], fp.fp_x[j + 1], fp.fp_y[j + 1], -100.0, top, 100.0, top, &cx,
                           &cy) == 0) {
      return cross_y(q, cx);
    }
  }
  return q.lay.col_y[4] + (q.lay.txt[1] / 2) * 12;
}

}  // namespace

int cond_ground(Quaywall& q, int pt, platform::TextWriter& file) {
  const common::StudyPoint& p = q.in.pt[pt];
  const DrawLayout& lay = q.lay;
  const int t = lay.txt[1];
  ground_surface(q, p.bk_x[0], p.bk_y[0], file);

  const double rwl = q.in.dc.rwl;
  const int XR = rwl_line(q, face_start(q, rwl), file);
  SoilLabels labels{q, file, XR - trunc_i(1.6 * t), XR + trunc_i(1.2 * t) + 30, lay.col_y[4] + (t / 2) * 35};

  const int n = p.n_bk;
  if (n < 2) {
    // A wall back of fewer than two points bounds no soil layer: no label
    // and no level line.
  } else if (q.in.dc.soil_mode == 1) {
    const double top = p.bk_y[0];
    const double bottom = p.bk_y[n - 1];
    const common::BackfillSoil& s = q.in.soil;
    labels.put(cross_x(q, (top + bottom) / 2), top, bottom, s.gam[0][0], s.gam[0][1], s.phi[0]);
    boundary_line(q, bottom, file);
  } else {
    // Groups of consecutive layers of equal soil: one label per group and a
    // line where a group ends.
    const common::BackfillSoil& s = p.soil;
    int grp = -1;  // the layer whose soil the open group carries
    double top = 0;
    for (int k = 0; k < n; ++k) {
      const bool last = k == n - 1;
      if (!last && std::fabs(p.bk_y[k] - p.bk_y[k + 1]) < kTol) continue;
      if (grp >= 0) {
        if (!last && same_soil(s, k, grp)) continue;
        const double bottom = p.bk_y[k];
        boundary_line(q, bottom, file);
        labels.put(cross_x(q, (top + bottom) / 2) + t / 2, top, bottom, s.gam[grp][0], s.gam[grp][1], s.phi[grp]);
      }
      if (!last) {
        grp = k;
        top = p.bk_y[k];
      }
    }
  }

  const int n_fl = q.in.fp.n_fl < common::kMaxFillLayers ? q.in.fp.n_fl : common::kMaxFillLayers;
  for (int i = 0; i < n_fl; ++i) {
    const common::FillLayer& f = q.in.fl[i];
    const int XF = cross_x(q, f.top);
    common::pzk_line(file, XF, fill_start(q, f.top), XF, lay.col_y[4], 1, 2);
    common::pzk_text(file, XF - trunc_i(0.2 * t), lay.col_y[4] + (t / 2) * 10, t, t, 90, 2, "%+8.3f", f.top);
    const int XN = i + 1 < n_fl ? cross_x(q, q.in.fl[i + 1].top) : cross_x(q, p.bk_y[0]);
    common::pzk_text(file, (XF + XN) / 2 + trunc_i(0.5 * t), lay.col_y[4] + (t / 2) * 18, t, t, 90, 2,
                     "γ=%5.2f,γ'=%5.2f", f.gt, f.gs);
  }
  return 0;
}

int drw_cond(Quaywall& q) {
  const int zumen = common::rd_zumen();
  const int c = case_digit(q);
  const char* cap = case_title(q);
  char name[32];
  platform::TextWriter list;
  open_drawing_list(q, list, "1KZM", "検討条件図");
  platform::format_to(name, sizeof name, "M_GZM%1d0.PZK", c);
  common::pzk_announce(list, name);
  platform::TextWriter pzk;
  common::pzk_sheet(pzk, name, common::SheetLayout::kTurned, "《 検 討 条 件 図 》 %s", cap);
  set_bbox(q, 1);
  cond_layout(q);
  cond_points(q, pzk);
  drw_wall(q, pzk, kLevelOx, q.lay.col_y[2], 1);
  drw_lvl(q, -1, pzk);
  const int n_pt = points_in_use(q);
  if (n_pt > 0) cond_ground(q, n_pt - 1, pzk);
  q_scale(q);
  if (q.lay.q_scale != 0) q_arrows(q, pzk);
  common::pzk_close_sheet(pzk, zumen);
  common::pdt_close(list);
  return 0;
}

}  // namespace quaywall
