// Load conversion sheets of the earth pressure step: for every study point
// and soil layer one turned-layout sheet that documents how the load on the
// ground behind the wall was converted into an equivalent surcharge.
//   M_MRD<c><P><s>.PZK  《 盛土荷重換算図 》 fill-load conversion (fill shape)
//   M_JSK<c><P><s>.PZK  《 上載荷重換算図 》 surcharge conversion with partial zones
// Each sheet shows the wall section, the level marks, the ground behind the
// wall, the surcharge, the failure line of the layer with its angles and the
// widths of the loads on the wedge. Model points map with the kit's origin
// (kLevelOx, col_y[2]); texts read along the turned sheet (angle 90).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/drawing_file.h"
#include "common/geometry.h"
#include "platform/format.h"
#include "quaywall/drawing/backfill.h"
#include "quaywall/drawing/kit.h"
#include "quaywall/drawing/load_sheets.h"
#include "quaywall/drawing/steps.h"

namespace quaywall {

namespace {

constexpr double kTol = 0.0001;
using common::kPi;

bool thin_layer(const common::StudyPoint& p, int s) { return std::fabs(p.bk_y[s] - p.bk_y[s - 1]) < kTol; }

int byte_len(const char* s) { return static_cast<int>(std::strlen(s)); }

// The dimension arrows of these sheets: heads txt[1]/2 long and txt[1]/4
// wide at both ends.
void dim_arrow(const Quaywall& q, platform::TextWriter& file, int x1, int y1, int x2, int y2) {
  const int t = q.lay.txt[1];
  common::pzk_arrow(file, x1, y1, x2, y2, t / 2, t / 4, 2);
}

// A width "%1.4fm" centred along the dimension line at sheet x `x` between
// the sheet y ya and yb.
void width_text(const Quaywall& q, platform::TextWriter& file, int x, int ya, int yb, double w) {
  const int t = q.lay.txt[1];
  char text[64];
  platform::format_to(text, sizeof text, "%1.4fm", w);
  common::pzk_text(file, x - trunc_i(0.2 * t), (ya + yb) / 2 + ((t / 2) * byte_len(text)) / 2, t, t, 90, 2, "%s",
                   text);
}

// The columns centred on the sheet around a drawing column as wide as the
// scaled model, with a label column of width w3.
void centre_columns(Quaywall& q, int w3) {
  DrawLayout& lay = q.lay;
  lay.col_w[2] = trunc_i((lay.xmax - lay.xmin) * lay.scale);
  lay.col_w[3] = w3;
  lay.col_w[4] = 0;
  int sum = 0;
  for (int k = 0; k <= 4; ++k) sum += lay.col_w[k];
  lay.col_y[0] = 6100 - (5700 - sum) / 2;
  column_starts(lay);
}

// The level-label and gap columns that every load conversion layout starts
// with, and the text sizes.
void first_columns(DrawLayout& lay) {
  lay.txt[0] = lay.txt[1] = 70;
  lay.col_w[0] = (lay.txt[0] / 2) * 19 + 150;
  lay.col_w[1] = 100;
  lay.col_y[0] = 6100;
}

// The failure line of layer s (see mrd_wedge0); `seismic` takes the angles
// of the seismic iteration, `wedge` adds the continuation, the wedge width
// and the polygon numbers of the fill-load sheets.
void failure_line(Quaywall& q, int i, int s, bool seismic, bool wedge, platform::TextWriter& file) {
  const common::StudyPoint& p = q.in.pt[i];
  const EarthPressureRecord& d = q.d[i];
  const int t0 = q.lay.txt[0];
  const int t1 = q.lay.txt[1];
  double sx = p.bk_x[s];
  double sz = p.bk_y[s];
  for (int j = s; j >= 1; --j) {
    if (thin_layer(p, j)) continue;
    // The angle text of the normal case is taken from the angle in degrees
    // itself, not from its round trip through radians.
    const double zeta = seismic ? d.gtm[s - 1][j - 1] : d.gt[j - 1][1] * kPi / 180.0;
    const double deg = seismic ? zeta * 180.0 / kPi : d.gt[j - 1][1];
    const double tz = p.bk_y[j - 1];
    double tx = sx;
    if (std::fabs(zeta) >= kTol) {
      tx = sx + d.hh[j - 1] / std::tan(zeta);
      const int X = cross_x(q, sz);
      const int Y = cross_y(q, sx);
      common::pzk_line(file, X, Y, cross_x(q, tz), cross_y(q, tx), 0, 2);
      common::pzk_tri(file, X, Y - 80, X, Y, X - trunc_i(80 * std::sin(zeta)), Y - trunc_i(80 * std::cos(zeta)), 2);
      common::pzk_line(file, X, Y, X, Y - 120, 0, 2);
      common::pzk_text(file, X - t0 / 2, Y - t1 / 4 - 80, t1, t1, 90, 2, "%s", zeta_text(deg).c_str());
    }
    sx = tx;
    sz = tz;
  }
  if (!wedge) return;

  // The failure line continued from the wall-back top level to the ground
  // surface, and the wedge width at that level.
  const WedgeGeometry& w = q.wedge[i][s - 1][1];
  const int X = cross_x(q, sz);
  const int Y = cross_y(q, sx);
  const int Xw = cross_x(q, p.bk_y[0]);
  const int Yw = cross_y(q, p.bk_x[0]);
  common::pzk_line(file, X, Y, cross_x(q, w.ye), cross_y(q, w.xe), 0, 2);
  dim_arrow(q, file, X - 50, Y, Xw - 50, Yw);
  common::pzk_line(file, X - 75, Y, Xw - 25, Y, 0, 2);
  common::pzk_line(file, Xw - 75, Yw, Xw - 25, Yw, 0, 2);
  char text[64];
  platform::format_to(text, sizeof text, "%1.4fm", w.wid);
  common::pzk_text(file, X + trunc_i(1.3 * t1), (Y + Yw) / 2 + trunc_i(byte_len(text) * t1 * 0.25), t1, t1, 90, 2,
                   "%s", text);

  // The soil polygons of the wedge, numbered, each separated from the next
  // by its top line.
  const int npol = w.npol < kWedgePolys ? w.npol : kWedgePolys;
  for (int m = 0; m < npol; ++m) {
    const int Xc = cross_x(q, w.cy[m]);
    const int Yc = cross_y(q, w.cx[m]);
    platform::format_to(text, sizeof text, "%d", m + 1);
    common::pzk_text(file, Xc + trunc_i(0.5 * t1), Yc + trunc_i(byte_len(text) * t1 * 0.25), t1, t1, 90, 2, "%s",
                     text);
    if (npol > 1 && m < npol - 1) {
      common::pzk_line(file, cross_x(q, w.yl[m]), cross_y(q, w.xl[m]), cross_x(q, w.yr[m]), cross_y(q, w.xr[m]), 0,
                       2);
    }
  }
}

// A level behind the wall: its boundary line and its level text.
void level_mark(Quaywall& q, double z, platform::TextWriter& file) {
  const int t = q.lay.txt[1];
  const int Xz = boundary_line(q, z, file);
  common::pzk_text(file, Xz - trunc_i(0.2 * t), q.lay.col_y[4] + (t / 2) * 10, t, t, 90, 2, "%+8.3f", z);
}

// Ground surface, R.W.L., soil levels and (fill-load sheets) the wall-back
// top and fill levels.
void ground_levels(Quaywall& q, int i, int last, bool fill, platform::TextWriter& file) {
  const common::StudyPoint& p = q.in.pt[i];
  const DrawLayout& lay = q.lay;
  const int t = lay.txt[1];
  const int X1 = ground_surface(q, p.bk_x[0], p.bk_y[0], file);
  if (fill) common::pzk_text(file, X1 - trunc_i(0.2 * t), lay.col_y[4] + (t / 2) * 10, t, t, 90, 2, "%+8.3f", p.bk_y[0]);

  double xr = 0;
  const double rwl = q.in.dc.rwl;
  rwl_line(q, bk_level_x(q, i, rwl, &xr) == 0 ? cross_y(q, xr) : lay.col_y[3], file);

  // Soil levels of the last study point: a line wherever the soil changes
  // from the layer above (a layer of no height is passed over), and at the
  // bottom. The fill-load sheets leave out points at R.W.L., which has its
  // own line. Each layer is compared with the layer above it, so that a soil
  // that returns lower down still gets its boundaries.
  const common::StudyPoint& l = q.in.pt[last];
  if (l.n_bk < 2) {
    // A wall back of fewer than two points bounds no soil layer: no level.
  } else if (q.in.dc.soil_mode == 1) {
    level_mark(q, l.bk_y[l.n_bk - 1], file);
  } else {
    int above = -1;  // the layer above the point in hand
    for (int k = 0; k < l.n_bk; ++k) {
      const bool bottom = k == l.n_bk - 1;
      if (!bottom && std::fabs(l.bk_y[k] - l.bk_y[k + 1]) < kTol) continue;
      const bool at_rwl = fill && std::fabs(l.bk_y[k] - rwl) < kTol;
      if (above >= 0 && !at_rwl && (bottom || !same_soil(l.soil, k, above))) level_mark(q, l.bk_y[k], file);
      if (!bottom) above = k;
    }
  }

  if (!fill) return;
  const int n_fl = q.in.fp.n_fl < common::kMaxFillLayers ? q.in.fp.n_fl : common::kMaxFillLayers;
  for (int m = 0; m < n_fl; ++m) {
    const double top = q.in.fl[m].top;
    const int Xf = cross_x(q, top);
    common::pzk_line(file, Xf, lay.col_y[4] + (t / 2) * 12, Xf, lay.col_y[4], 1, 2);
    common::pzk_text(file, Xf - trunc_i(0.2 * t), lay.col_y[4] + (t / 2) * 10, t, t, 90, 2, "%+8.3f", top);
  }
}

// The title of a sheet: the kind and the case, the study point and its
// plane level unless only the last point is drawn, and the layer bottom
// when every layer has its sheet.
std::string sheet_title(const Quaywall& q, int i, int s, bool fill) {
  const CaseState& cs = q.cs;
  const char* kind = fill ? "《 盛土荷重換算図 》" : "《 上載荷重換算図 》";
  char buf[160];
  std::string title = std::string(kind) + "  " + (cs.phase == 1 ? "引き波時 " : "") + case_title(q) + "  ";
  const int mode = q.in.opt.q_multi;
  const common::StudyPoint& p = q.in.pt[i];
  if (mode != 2) {
    platform::format_to(buf, sizeof buf, "〈 %s %+7.3lf m 〉", point_label(q, i, "%s点", true).c_str(), p.y);
    title += buf;
  }
  if (mode == 0) {
    platform::format_to(buf, sizeof buf, "  (%+7.3fm)", p.bk_y[s]);
    title += buf;
  }
  return title;
}

// Every sheet of the case: the fill-load sheets (`fill`) or the surcharge
// conversion sheets.
int load_sheets(Quaywall& q, platform::TextWriter& list, bool fill) {
  const int zumen = common::rd_zumen();
  set_bbox(q, fill ? 3 : 2);
  if (fill) {
    mrd_layout(q);
  } else {
    jsk_layout(q);
  }
  const int n_pt = points_in_use(q);
  const int mode = q.in.opt.q_multi;
  for (int i = mode == 2 ? n_pt - 1 : 0; i >= 0 && i < n_pt; ++i) {
    const common::StudyPoint& p = q.in.pt[i];
    for (int s = mode == 0 ? 1 : p.n_bk - 1; s >= 1 && s <= p.n_bk - 1; ++s) {
      if (thin_layer(p, s)) continue;
      char name[32];
      platform::format_to(name, sizeof name, fill ? "M_MRD%1d%c%1d.PZK" : "M_JSK%1d%c%1d.PZK", case_digit(q), 'A' + i, s);
      common::pzk_announce(list, name);
      platform::TextWriter pzk;
      common::pzk_sheet(pzk, name, common::SheetLayout::kTurned, "%s", sheet_title(q, i, s, fill).c_str());
      drw_wall(q, pzk, kLevelOx, q.lay.col_y[2], fill ? 1 : 0);
      drw_lvl(q, -2, pzk);
      if (fill) {
        mrd_levels(q, i, n_pt - 1, pzk);
      } else {
        jsk_levels(q, i, n_pt - 1, pzk);
      }
      q_scale(q);
      if (q.lay.q_scale != 0) q_arrows(q, pzk);
      const bool seismic = q.cs.cond != 0;
      if (fill) {
        seismic ? mrd_wedge1(q, i, s, pzk) : mrd_wedge0(q, i, s, pzk);
        mrd_dims(q, i, s, pzk);
      } else {
        seismic ? jsk_wedge1(q, i, s, pzk) : jsk_wedge0(q, i, s, pzk);
        jsk_dims(q, i, s, pzk);
      }
      common::pzk_close_sheet(pzk, zumen);
    }
  }
  return 0;
}

}  // namespace

std::string zeta_text(double deg) {
  // Hundredths of a second, so that the split never leaves 60.00″ or 60′.
  const double a = std::fabs(deg);
  const long long cs = a < 1e9 ? std::llround(a * 360000.0) : 0;
  int d = static_cast<int>(cs / 360000);
  const int m = static_cast<int>(cs % 360000 / 6000);
  const double sec = static_cast<double>(cs % 6000) / 100.0;
  if (deg < 0) d = -d;
  char buf[64];
  platform::format_to(buf, sizeof buf, "ζ=%2d°%2d′%5.2f″", d, m, sec);
  return buf;
}

int mrd_layout(Quaywall& q) {
  DrawLayout& lay = q.lay;
  first_columns(lay);
  if (lay.bxmax >= lay.xmax) {
    lay.col_w[3] = (lay.txt[1] / 2) * 20;
  } else {
    lay.col_w[3] = 5 * lay.txt[0];
  }
  lay.col_w[2] = 5700 - lay.col_w[0] - lay.col_w[1] - lay.col_w[3];
  lay.col_w[4] = 0;
  column_starts(lay);
  set_scale(q, 2);
  return mrd_cols(q);
}

int mrd_cols(Quaywall& q) {
  // The label column is always 5 text sizes wide once centred.
  centre_columns(q, 5 * q.lay.txt[0]);
  return 0;
}

int jsk_layout(Quaywall& q) {
  DrawLayout& lay = q.lay;
  first_columns(lay);
  if (lay.bxmax >= lay.xmax) {
    lay.col_w[2] = 2790;
    lay.col_w[3] = (lay.txt[1] / 2) * 57;
    lay.col_w[4] = 0;
    column_starts(lay);
    set_scale(q, 2);
    return jsk_cols(q);
  }
  // Loads beyond the wall: the drawing takes the whole width, uncentred.
  lay.col_w[2] = 4610;
  lay.col_w[3] = 0;
  lay.col_w[4] = (lay.txt[0] / 2) * 5;
  column_starts(lay);
  set_scale(q, 2);
  return 0;
}

int jsk_cols(Quaywall& q) {
  centre_columns(q, (q.lay.txt[1] / 2) * 57);
  return 0;
}

int mrd_wedge0(Quaywall& q, int i, int s, platform::TextWriter& file) {
  failure_line(q, i, s, false, true, file);
  return 0;
}

int mrd_wedge1(Quaywall& q, int i, int s, platform::TextWriter& file) {
  failure_line(q, i, s, true, true, file);
  return 0;
}

int jsk_wedge0(Quaywall& q, int i, int s, platform::TextWriter& file) {
  failure_line(q, i, s, false, false, file);
  return 0;
}

int jsk_wedge1(Quaywall& q, int i, int s, platform::TextWriter& file) {
  failure_line(q, i, s, true, false, file);
  return 0;
}

int mrd_levels(Quaywall& q, int i, int last, platform::TextWriter& file) {
  ground_levels(q, i, last, true, file);
  return 0;
}

int jsk_levels(Quaywall& q, int i, int last, platform::TextWriter& file) {
  ground_levels(q, i, last, false, file);
  return 0;
}

int bk_level_x(const Quaywall& q, int i, double level, double* x) {
  const common::StudyPoint& p = q.in.pt[i];
  *x = 0.0;
  for (int k = 0; k + 1 < p.n_bk; ++k) {
    double cx = 0, cy = 0;
    if (common::line_cross(p.bk_x[k], p.bk_y[k], p.bk_x[k + 1], p.bk_y[k + 1], -100.0, level, 100.0, level, &cx,
                           &cy) == 0) {
      *x = cx;
      return 0;
    }
  }
  return 1;
}

int mrd_dims(Quaywall& q, int i, int s, platform::TextWriter& file) {
  const DrawLayout& lay = q.lay;
  const WedgeGeometry& w = q.wedge[i][s - 1][1];
  const int P = kLevelOx - trunc_i((lay.zmax - lay.zmin) * lay.scale) - 400;
  const int nz = w.nz < static_cast<int>(w.zw.size()) ? w.nz : static_cast<int>(w.zw.size());
  int Yb = 0;
  for (int m = 0; m < nz; ++m) {
    const int Ya = cross_y(q, w.zx[m]);
    Yb = cross_y(q, w.zx[m] + w.zw[m]);
    common::pzk_line(file, P - 25, Ya, P + 25, Ya, 0, 2);
    dim_arrow(q, file, P, Ya, P, Yb);
    width_text(q, file, P, Ya, Yb, w.zw[m]);
  }
  // The closing tick of the last zone; a wedge without loaded zones has none.
  if (nz > 0) common::pzk_line(file, P - 25, Yb, P + 25, Yb, 0, 2);
  return 0;
}

int jsk_dims(Quaywall& q, int i, int s, platform::TextWriter& file) {
  const DrawLayout& lay = q.lay;
  const SurchargeStrip& st = q.strip;
  const double x0 = q.in.pt[i].bk_x[0];
  const double xe = q.d[i].xe[s - 1];
  const int Xb = kLevelOx - trunc_i((lay.zmax - lay.zmin) * lay.scale) - 350;
  double sum = 0;
  int count = 0;
  int y_first = 0, y_last = 0;
  bool reached = false;  // a strip reaches the wedge
  for (int t = 0; t < st.nstrip; ++t) {
    if (!(st.x2[t] > x0 && st.x1[t] <= xe)) continue;
    // The strip clipped to the wedge between the wall and the exit point.
    const double start = st.x1[t] < x0 && x0 < st.x2[t] ? x0 : st.x1[t];
    const double end = st.x1[t] < xe && xe < st.x2[t] ? xe : st.x2[t];
    const int Ys = cross_y(q, start);
    const int Ye = cross_y(q, end);
    if (!reached) y_first = Ys;
    reached = true;
    if (end - start > kTol) {
      common::pzk_line(file, Xb, Ys, Xb - 80, Ys, 0, 2);
      common::pzk_line(file, Xb, Ye, Xb - 80, Ye, 0, 2);
      dim_arrow(q, file, Xb - 50, Ys, Xb - 50, Ye);
      width_text(q, file, Xb - 50, Ys, Ye, end - start);
      sum += end - start;
      ++count;
      y_last = Ye;
    }
  }
  if (count == 0) return 1;
  double overall = sum;
  if (xe - x0 > sum) {
    overall = xe - x0;
    y_first = cross_y(q, x0);
    y_last = cross_y(q, xe);
  } else if (count <= 1) {
    return 0;
  }
  common::pzk_line(file, Xb, y_first, Xb - 190, y_first, 0, 2);
  common::pzk_line(file, Xb, y_last, Xb - 190, y_last, 0, 2);
  dim_arrow(q, file, Xb - 170, y_first, Xb - 170, y_last);
  width_text(q, file, Xb - 170, y_first, y_last, overall);
  return 0;
}

int drw_mrd(Quaywall& q, platform::TextWriter& list) { return load_sheets(q, list, true); }

int drw_jsk(Quaywall& q, platform::TextWriter& list) { return load_sheets(q, list, false); }

}  // namespace quaywall
