// The drawing kusabi1.pzk of the governing wedge: the ground line with its
// surcharge, the failure line, the wedge width, the height of the face and of
// the water level, the failure angle and the thrusts of the neighbouring angles.
#include <algorithm>
#include <cmath>

#include "common/drawing_file.h"
#include "common/sheet_kit.h"
#include "wedgecalc/wedge.h"

namespace wedgecalc {

namespace {

// Truncation toward zero to a sheet coordinate. The bounds on the input keep
// every value far inside the range of a sheet; a value outside it stops the
// run rather than overflow or write a coordinate no reader takes.
int trunc_int(double v) { return common::sheet_units(v, "kusabi1.pzk: 図面の座標が範囲を超えます。"); }

// Model metres to the sheet: the heel level at sheet y 2000, sheet y growing
// downward, 2000 units over the height of the drawing.
struct Sheet {
  double d = 0;   // sheet units per metre
  double e = 0;   // sheet x of the model x 0
  double y0 = 0;  // heel level
  int sx(double x) const { return trunc_int(x * d + e); }
  int sy(double y) const { return 2000 - trunc_int((y - y0) * d); }
};

bool at_origin(double x, double y) { return std::fabs(x) < 0.0001 && std::fabs(y) < 0.0001; }

// A vertical height dimension at sheet x from yt (top) down to yb, with its
// arrows, the tick at the top and the upward text beside its middle.
void height_dim(platform::TextWriter& pzk, int x, int yt, int yb, int text_shift, const char* fmt, double value) {
  common::pzk_line(pzk, x, yt, x, yb, 0, 1);
  common::pzk_line(pzk, x, yt, x + 10, yt + 20, 0, 1);
  common::pzk_line(pzk, x, yt, x - 10, yt + 20, 0, 1);
  common::pzk_line(pzk, x, yb, x + 10, yb - 20, 0, 1);
  common::pzk_line(pzk, x, yb, x - 10, yb - 20, 0, 1);
  common::pzk_line(pzk, x - 50, yt, x + 50, yt, 0, 1);
  common::pzk_text(pzk, x, trunc_int((yt + yb) * 0.5) + text_shift, 50, 50, 90, 2, fmt, value);
}

// A segment of the ground line, and its surcharge drawn as a load line 0.1·q m
// above it with its label and downward arrows every 50 units.
void ground_piece(platform::TextWriter& pzk, const Sheet& sh, double xa, double ya, double xb, double yb, double q) {
  const int ax = sh.sx(xa), ay = sh.sy(ya);
  const int bx = sh.sx(xb), by = sh.sy(yb);
  common::pzk_line(pzk, ax, ay, bx, by, 0, 4);
  if (!(q > 0.0001)) return;
  const int a2 = sh.sy(ya + 0.1 * q);
  const int b2 = sh.sy(yb + 0.1 * q);
  common::pzk_line(pzk, ax, a2, bx, b2, 0, 2);
  common::pzk_text(pzk, trunc_int((ax + bx) * 0.5 - 112), std::min(a2, b2), 50, 50, 0, 2, "q=%1.3lfkN/㎡", q);
  const int len = trunc_int(0.1 * q * sh.d);
  for (int xs = ax; xs < bx; xs += 50) {
    const int ys = trunc_int(ay - static_cast<double>(ay - by) / (bx - ax) * (xs - ax));
    common::pzk_line(pzk, xs, ys, xs, ys - len, 0, 2);
    common::pzk_line(pzk, xs, ys, xs - 20, ys - 40, 0, 2);
    common::pzk_line(pzk, xs, ys, xs + 20, ys - 40, 0, 2);
  }
  common::pzk_line(pzk, bx, by, bx, b2, 0, 2);
  common::pzk_line(pzk, bx, by, bx - 20, by - 40, 0, 2);
  common::pzk_line(pzk, bx, by, bx + 20, by - 40, 0, 2);
}

}  // namespace

int drw_kusabi(const Wedge& wg) {
  const WedgeInput& in = wg.in;
  const WedgeMax& m = wg.max;
  const double x0 = in.gx[0], y0 = in.gy[0], x1 = in.gx[1], y1 = in.gy[1], x2 = in.gx[2];
  const bool mode1 = in.mode == 1;

  Sheet sh;
  sh.y0 = y0;
  sh.d = 2000.0 / (m.y_exit > 0 ? m.y_exit - y0 + 5.0 : in.h + 5.0);
  // The leftmost of heel and top at sheet x 500 when it is not right of the origin.
  sh.e = (x0 > x1 ? std::fabs(x1 * sh.d) : std::fabs(x0 * sh.d)) + 500.0;

  platform::TextWriter pzk;
  common::pzk_create(pzk, "kusabi1.pzk", "45 30", "QV_DTS1.PZK");
  common::pzk_comment(pzk, " レイアウト枠");
  common::pzk_comment(pzk, " 形状");

  // Base line, then the ground line up to 5 m beyond the exit.
  const double x_end = m.x_exit + 5.0;
  common::pzk_line(pzk, 250, 2000, sh.sx(x_end), 2000, 0, 4);
  for (int i = 0; i < kGroundPoints; ++i) {
    const double xa = in.gx[i], ya = in.gy[i];
    double xb = in.gx[i + 1], yb = in.gy[i + 1];
    if (std::fabs(xa - x_end) < 0.0001) break;
    if (i + 1 >= 2 && at_origin(xb, yb)) break;
    const bool cut = xb > x_end;
    if (cut) {
      if (xb != xa) yb = ya + (yb - ya) * (x_end - xa) / (xb - xa);
      xb = x_end;
    }
    ground_piece(pzk, sh, xa, ya, xb, yb, in.gq[i + 1]);
    if (cut) break;
  }

  // Failure line.
  common::pzk_line(pzk, sh.sx(x0), sh.sy(y0), sh.sx(m.x_exit), sh.sy(m.y_exit), 0, 2);

  // Width b of the wedge at the top of the sheet.
  const int xa = mode1 ? sh.sx(x2) : sh.sx(x1);
  const int xb = sh.sx(m.x_exit);
  const int ta = xa > xb ? xa - 20 : xa + 20;
  const int tb = xa > xb ? xb + 20 : xb - 20;
  common::pzk_line(pzk, xa, 200, xb, 200, 0, 1);
  common::pzk_line(pzk, xa, 200, ta, 210, 0, 1);
  common::pzk_line(pzk, xa, 200, ta, 190, 0, 1);
  common::pzk_line(pzk, xb, 200, tb, 210, 0, 1);
  common::pzk_line(pzk, xb, 200, tb, 190, 0, 1);
  common::pzk_line(pzk, xa, 150, xa, 250, 0, 1);
  common::pzk_line(pzk, xb, 150, xb, 250, 0, 1);
  common::pzk_text(pzk, trunc_int((xa + xb) * 0.5 - 80), 200, 50, 50, 0, 2, "b=%1.3lf",
                   std::fabs(m.x_exit - (mode1 ? x2 : x1)));

  if (mode1) {
    // Half the width of the last ground piece and the ground angle β' taken as δ.
    const int c = x2 > m.x_exit ? 1 : 2;
    const int xc = sh.sx(in.gx[c]);
    const int xm = trunc_int(((m.x_exit * sh.d + sh.e) + (in.gx[c] * sh.d + sh.e)) * 0.5);
    common::pzk_line(pzk, xc, 300, xm, 300, 0, 1);
    common::pzk_line(pzk, xc, 300, xc + 20, 310, 0, 1);
    common::pzk_line(pzk, xc, 300, xc + 20, 290, 0, 1);
    common::pzk_line(pzk, xm, 300, xm - 20, 310, 0, 1);
    common::pzk_line(pzk, xm, 300, xm - 20, 290, 0, 1);
    common::pzk_line(pzk, xc, 250, xc, 350, 0, 1);
    common::pzk_line(pzk, xm, 250, xm, 350, 0, 1);
    common::pzk_text(pzk, trunc_int((xc + xm) * 0.5) - 37, 300, 50, 50, 0, 2, "b/2");
    common::pzk_line(pzk, sh.sx(x1), sh.sy(y1), xm, sh.sy(m.y_exit), 1, 3);
    common::pzk_text(pzk, sh.sx(x1) + 100, sh.sy(y1), 60, 60, 0, 2, "β'=%1.3lf°", m.delta);
    common::pzk_line(pzk, sh.sx(x1), sh.sy(y1), sh.sx(x1) + 500, sh.sy(y1), 0, 1);
  }

  // Heights of the face and of the water level.
  height_dim(pzk, sh.sx(std::min(x0, x1)) - 200, sh.sy(y1), sh.sy(y0), 87, "H=%1.3lf", in.h);
  if (in.hw > 0.0001) height_dim(pzk, sh.sx(x1) - 100, sh.sy(y0 + in.hw), sh.sy(y0), 100, "Hw=%1.3lf", in.hw);

  common::pzk_text(pzk, sh.sx(x0) + 75, sh.sy(y0) - 25, 80, 80, 0, 2, "ω=%d°", m.om_max);

  // Thrusts of the governing angle and the two angles on either side; an
  // angle outside the table or not tried shows 0.
  common::pzk_text(pzk, 1000, 2200, 80, 80, 0, 2, "         ω      Pa");
  for (int r = 1; r <= 5; ++r) {
    const int om = m.om_max - 3 + r;
    const double pa = (om >= 0 && om < kAngles) ? wg.pa_deg[om] : 0.0;
    if (r == 3) {
      common::pzk_text(pzk, 1000, 2200 + 80 * r, 80, 80, 0, 2, "※採用値 %2d°%8.3lfkN/m", om, pa);
    } else {
      common::pzk_text(pzk, 1000, 2200 + 80 * r, 80, 80, 0, 2, "         %2d°%8.3lfkN/m", om, pa);
    }
  }

  if (in.hw > 0.0001) {
    // Water level from the back face to 5 m beyond the exit, with its symbol.
    const int yw = sh.sy(y0 + in.hw);
    common::pzk_line(pzk, sh.sx(x0 + (x1 - x0) / in.h * in.hw), yw, sh.sx(x_end), yw, 0, 2);
    const int xs = sh.sx(m.x_exit + 2.0);
    common::pzk_line(pzk, xs - 30, yw - 30, xs + 30, yw - 30, 0, 1);
    common::pzk_line(pzk, xs - 30, yw - 30, xs, yw, 0, 1);
    common::pzk_line(pzk, xs, yw, xs + 30, yw - 30, 0, 1);
    common::pzk_line(pzk, xs - 40, yw + 20, xs + 40, yw + 20, 0, 1);
    common::pzk_line(pzk, xs - 20, yw + 35, xs + 20, yw + 35, 0, 1);
    common::pzk_line(pzk, xs - 5, yw + 50, xs + 5, yw + 50, 0, 1);
    common::pzk_text(pzk, xs + 100, yw, 60, 60, 0, 2, "W.L.");
  }
  common::pzk_close(pzk);
  return 0;
}

}  // namespace wedgecalc
