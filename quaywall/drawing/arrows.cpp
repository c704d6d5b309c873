// The drawing kit: the other external forces as arrows at their points of
// action, and the surcharge on the ground surface as bands of arrows.
#include <cmath>
#include <cstring>

#include "common/drawing_file.h"
#include "quaywall/drawing/kit.h"

namespace quaywall {

namespace {

// The application dot: five concentric circles, pen 1.
void dot(platform::TextWriter& file, int X, int Y) {
  for (int r : {10, 8, 6, 4, 2}) common::pzk_circle(file, X, Y, r, 1);
}

// An arrow of a force component is at least 1.5 head lengths long.
int arrow_end(int from, int drawn, double value) {
  if (std::abs(from - drawn) < 100) return value >= 0.0001 ? from + 75 : from - 75;
  return drawn;
}

}  // namespace

int frc_arrows(Quaywall& q, platform::TextWriter& file) {
  const int s = load_slot(q.cs);
  const int n = force_count(q);
  double F = 0;
  for (int r = 0; r < n; ++r) {
    const common::OtherForce& f = q.in.frc[r][s];
    if (std::fabs(f.h) > F) F = std::fabs(f.h);
    if (std::fabs(f.v) > F) F = std::fabs(f.v);
  }
  // The largest force component is drawn 200 units long.
  const double fs = F > 0 ? 200.0 / F : 0.0;
  for (int r = 0; r < n; ++r) {
    const common::OtherForce& f = q.in.frc[r][s];
    const int X = sheet_x(q.lay, f.y, kLevelOx);
    const int Y = sheet_y(q.lay, f.x, q.lay.col_y[2]);
    const int len = static_cast<int>(strnlen(f.name, sizeof f.name));
    if (std::fabs(f.h) >= 0.001) {
      const int Y2 = arrow_end(Y, Y + trunc_i(fs * f.h), f.h);
      common::pzk_arrow(file, X, Y, X, Y2, 50, 30, 1);
      dot(file, X, Y);
      if (f.h < 0) {
        common::pzk_text(file, X, Y - 25, 50, 50, 90, 2, "%7.3f kN/m", std::fabs(f.h));
        common::pzk_text(file, X - 60, Y - 25, 50, 50, 90, 2, "%.*s", len, f.name);
      } else {
        common::pzk_text(file, X, Y + 300, 50, 50, 90, 2, "%7.3f kN/m", std::fabs(f.h));
        common::pzk_text(file, X - 60, Y + 25 * (len + 1), 50, 50, 90, 2, "%.*s", len, f.name);
      }
    }
    if (std::fabs(f.v) >= 0.001) {
      const int X2 = arrow_end(X, X + trunc_i(fs * f.v), f.v);
      common::pzk_arrow(file, X, Y, X2, Y, 50, 30, 1);
      dot(file, X, Y);
      const int xv = f.v < 0 ? X2 - 10 : X2 + 60;
      common::pzk_text(file, xv, Y + 137, 50, 50, 90, 2, "%7.3f kN/m", std::fabs(f.v));
      common::pzk_text(file, f.v < 0 ? xv - 60 : xv + 60, Y + 137, 50, 50, 90, 2, "%.*s", len, f.name);
    }
  }
  return 0;
}

int q_scale(Quaywall& q) {
  const int k = surcharge_column(q.cs);
  DrawLayout& lay = q.lay;
  lay.q_max = -9999.0;
  for (int i = 0; i < 3; ++i) {
    if (q.cs.zone_on[i] != 0 && q.in.sz.q[i][k] > lay.q_max) lay.q_max = q.in.sz.q[i][k];
  }
  // The largest surcharge is drawn 200 units high.
  lay.q_scale = lay.q_max > 0 ? 200.0 / lay.q_max : 0.0;
  return 0;
}

int q_arrows(Quaywall& q, platform::TextWriter& file) {
  const DrawLayout& lay = q.lay;
  const SurchargeStrip& st = q.strip;
  const int oy = lay.col_y[2];
  const int t1 = lay.txt[1];
  // A run of strips shares one value label: m is the smallest sheet x of its
  // top lines and run_y the sheet y where it starts.
  int m = 9999;
  int run_y = 0;
  bool open = false;
  for (int i = 0; i < st.nstrip; ++i) {
    const int X1 = sheet_x(lay, st.y1[i], kLevelOx);
    const int Y1 = sheet_y(lay, st.x1[i], oy);
    const int L = trunc_i(lay.q_scale * st.q[i]);
    const int QX1 = X1 - L;
    const bool has_end = st.x2[i] < 999.0;
    const int X2 = has_end ? sheet_x(lay, st.y2[i], kLevelOx) : sheet_x(lay, lay.end_z, kLevelOx);
    const int Y2 = has_end ? sheet_y(lay, st.x2[i], oy) : sheet_y(lay, lay.end_x, oy);
    const int QX2 = X2 - L;
    common::pzk_line(file, X1, Y1, QX1, Y1, 0, 2);
    common::pzk_line(file, QX1, Y1, QX2, Y2, 0, 2);
    if (has_end) common::pzk_line(file, QX2, Y2, X2, Y2, 0, 2);
    q_arrow_row(q, QX1, QX2, Y1, Y2, L, 80, file);
    if (QX1 < m) m = QX1;
    if (QX2 < m) m = QX2;
    if (!open) {
      run_y = Y1;
      open = true;
    }
    // A run closes where the intensity changes; a strip of no surcharge
    // never closes one.
    const double next = i + 1 < st.nstrip ? st.q[i + 1] : 0.0;
    if (st.q[i] == next || st.q[i] == 0.0) continue;
    common::pzk_text(file, m - trunc_i(0.2 * t1), (run_y + Y2) / 2 + 8 * (t1 / 2), t1, t1, 90, 2,
                     q.cs.cond == 0 ? "ω =%7.3fkN/m\\U2" : "ω'=%7.3fkN/m\\U2", st.q[i]);
    m = 9999;
    open = false;
  }
  return 0;
}

int q_arrow_row(Quaywall& q, int xa, int xb, int ya, int yb, int len, int step, platform::TextWriter& file) {
  // A strip whose ends share one sheet y has no room for an arrow (and no
  // slope).
  if (yb == ya || step <= 0) return 0;
  const int t1 = q.lay.txt[1];
  const double slope = static_cast<double>(xb - xa) / static_cast<double>(yb - ya);
  for (int y = ya - step; y >= yb + step / 2; y -= step) {
    const int x = xa + trunc_i((y - ya) * slope);
    if (len <= t1 / 2) {
      common::pzk_line(file, x, y, x + len, y, 0, 2);
    } else {
      common::pzk_arrow(file, x, y, x + len, y, t1 / 2, t1 / 4, 1);
    }
  }
  return 0;
}

}  // namespace quaywall
