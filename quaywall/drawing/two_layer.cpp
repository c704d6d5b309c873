// The two-layer sheets of the ground reaction diagram (地盤反力図, 二層地盤):
// for a ground section decided as two-layer ground, a true-scale cross-section
// of the wall base, the rubble mound and the excavation with the reactions,
// instead of the chain of spread trapezoids.
//   - the spread reaction (sw2 0): the base reaction and its spread P1'', P2''
//     over b'' at the mound bottom;
//   - the equivalent reaction (sw2 1): three panels stacked down the sheet,
//     the equivalent uniform reaction q' under the base with its spread q' at
//     the mound bottom, the mound weight block qR, and the equivalent uniform
//     reaction qG at the mound bottom.
// Each is drawn in two steps: a table of model points (x toward the heel,
// level) with the extent and the scale, then the conversion to sheet
// coordinates and the commands. A reaction q is drawn q/c metres tall, with
// c = p1/D1/0.9 so that p1 fills 0.9 of the mound thickness D1.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <initializer_list>

#include "common/drawing_file.h"
#include "common/geometry.h"
#include "platform/format.h"
#include "quaywall/drawing/ground_reaction.h"
#include "quaywall/drawing/kit.h"

namespace quaywall {

namespace {

using common::kPi;
constexpr int kTextSize = 70;
constexpr int kSpreadPoints = 23;
constexpr int kEquivPoints = 58;
constexpr double kSpreadHeight = 5300;  // height budgets of the two sheets
constexpr double kEquivHeight = 4000;
constexpr int kPanelB = 700;   // the panels of the equivalent-reaction sheet
constexpr int kPanelC = 1300;  // moved down the sheet after the conversion

// Heel-side reactions (kinds 3 and 4) start their loaded width at the heel.
bool heel_side(int kind) { return kind == 3 || kind == 4; }

// The pressure factor c of a sheet, 0 when p1 or D1 is not positive: the
// reactions are then drawn flat rather than at an undefined height.
double press_factor(double p1, double d1) { return p1 > 0 && d1 > 0 ? p1 / d1 / 0.9 : 0.0; }

// The height (m) at which a reaction q is drawn.
double tall(double q, double c) { return c > 0 ? q / c : 0.0; }

// Puts model points into the point table.
struct Table {
  JzmPoints& p;
  void operator()(int i, double x, double y) const {
    p.X[i] = x;
    p.Y[i] = y;
  }
};

// Clears the point table and puts the points of the base that both sheets
// share: 0 the heel end, 1 the toe, 2 the centre and 3 the resultant.
Table base_points(Quaywall& q, const BearingWork& area, double y0) {
  Table put{q.jzm.pts};
  put.p = JzmPoints{};
  const double B = area.b;
  put(0, B, y0);
  put(1, 0, y0);
  put(2, B / 2, y0);
  put(3, B / 2 - area.e, y0);
  return put;
}

// The extent of the first n points, always holding x 0 and level 0, with a
// margin of 1 m, and the scale that fits it into 3240 units across and H
// along the sheet; a drawing that is narrow for its height is centred across
// the width.
void fit(Quaywall& q, int n, double H) {
  JzmPoints& p = q.jzm.pts;
  p.n = n;
  p.xmin = p.xmax = p.zmin = p.zmax = 0.0;
  for (int i = 0; i < n; ++i) {
    p.xmin = std::min(p.xmin, p.X[i]);
    p.xmax = std::max(p.xmax, p.X[i]);
    p.zmin = std::min(p.zmin, p.Y[i]);
    p.zmax = std::max(p.zmax, p.Y[i]);
  }
  p.xmin -= 1;
  p.xmax += 1;
  p.zmin -= 1;
  p.zmax += 1;
  const double W = 3800 - trunc_i(8.0 * kTextSize);
  const double sx = W / (p.xmax - p.xmin);
  const double sz = H / (p.zmax - p.zmin);
  double& s = q.jzm.s;
  if (sx < sz) {
    s = sx;
  } else {
    s = sz;
    p.xmin -= (W - (p.xmax - p.xmin) * s) * 0.5 / s;
  }
}

// The sheet coordinates of the points: level zmax at sheet y 700, x = xmin
// at 2T.
void convert(Quaywall& q) {
  JzmSheet& js = q.jzm;
  JzmPoints& p = js.pts;
  js.t = kTextSize;
  const int T = js.t;
  const double s = js.s;
  const int hz = trunc_i((p.zmax - p.zmin) * s);
  for (int i = 0; i < p.n; ++i) {
    p.SX[i] = 2 * T + trunc_i((p.X[i] - p.xmin) * s);
    p.SY[i] = 700 + trunc_i(hz - (p.Y[i] - p.zmin) * s);
  }
}

// The commands of a two-layer sheet, in terms of its points.
class Pen {
 public:
  Pen(Quaywall& q, platform::TextWriter& f) : T(q.jzm.t), f_(f), p_(q.jzm.pts) {}

  const int T;  // the text size

  int sx(int i) const { return p_.SX[i]; }
  int sy(int i) const { return p_.SY[i]; }

  void line(int x1, int y1, int x2, int y2, int style = 0, int pen = 2) {
    common::pzk_line(f_, x1, y1, x2, y2, style, pen);
  }
  // The line between points i and j.
  void seg(int i, int j, int style = 0, int pen = 2) { line(sx(i), sy(i), sx(j), sy(j), style, pen); }
  // The closed run of points.
  void loop(std::initializer_list<int> pts, int style = 0, int pen = 2) {
    const int* a = pts.begin();
    for (std::size_t k = 0; k < pts.size(); ++k) seg(a[k], a[(k + 1) % pts.size()], style, pen);
  }
  // A horizontal text.
  void text(int x, int y, const char* fmt, ...) __attribute__((format(printf, 4, 5))) {
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    platform::vformat_to(buf, sizeof buf, fmt, ap);
    va_end(ap);
    common::pzk_text(f_, x, y, T, T, 0, 2, "%s", buf);
  }
  // An arrow with the sheet's heads (T/2 long, T/4 wide); kind 2 has a head
  // at each end.
  void arrow(int x1, int y1, int x2, int y2, int kind) { common::pzk_arrow(f_, x1, y1, x2, y2, T / 2, T / 4, kind); }
  // A dimension between sheet x x1 and x2 on row y: the double arrow and the
  // value centred on it.
  void dim(int x1, int x2, int y, const char* fmt, double v) {
    arrow(x1, y, x2, y, 2);
    text((x1 + x2) / 2 - (len(fmt, v) * T) / 4, y - T / 10, fmt, v);
  }
  void dim_pts(int i, int j, int y, const char* fmt, double v) { dim(sx(i), sx(j), y, fmt, v); }
  // Extension lines at points j from their own level, offset by dy, to the
  // row y + dy2.
  void ext_from(std::initializer_list<int> pts, int dy, int y, int dy2) {
    for (int j : pts) line(sx(j), sy(j) + dy, sx(j), y + dy2);
  }

  platform::TextWriter& file() { return f_; }

  // Byte length of a printed value.
  static int len(const char* fmt, double v) {
    char buf[64];
    return platform::format_to(buf, sizeof buf, fmt, v);
  }

 private:
  platform::TextWriter& f_;
  const JzmPoints& p_;
};

// One dimension of a chain along a row: from point a to point b with a value.
struct Link {
  int a, b;
  double v;
};

void chain(Pen& pen, int row, std::initializer_list<Link> links) {
  for (const Link& l : links) pen.dim_pts(l.a, l.b, row, "%1.3fm", l.v);
}

// The points of a two-layer sheet that select the lever, eccentricity and
// width rows above the base.
struct RowPoints {
  int lever_toe;   // resultant point ending the toe-side lever
  int lever_heel;  // resultant point starting the heel-side lever
  int load_a, load_b;  // start and end of the loaded width
  std::array<int, 4> mound;  // toe foot, toe shoulder, heel shoulder, heel foot
};

// The dimension rows above the base line (SY[1]): the lever of the
// resultant, the eccentricity, the loaded width of a triangular reaction,
// the base width and, when asked, the mound widths.
void rows_above(Pen& pen, const BearingWork& area, const common::GroundSection& gs, const RowPoints& r,
                bool mound) {
  const int T = pen.T;
  const int yb = pen.sy(1);
  const int kind = area.kind;
  // The lever d*, from the toe or from the heel to the resultant.
  const int row = yb - (2 * T) / 3;
  const char* lever = "x=%1.3fm";
  const int n = Pen::len(lever, area.dd);
  if (!heel_side(kind)) {
    pen.arrow(pen.sx(1), row, pen.sx(r.lever_toe), row, 2);
    pen.text(pen.sx(r.lever_toe) - ((n + 1) * T) / 2, row - T / 10, lever, area.dd);
  } else {
    pen.arrow(pen.sx(r.lever_heel), row, pen.sx(0), row, 2);
    pen.text(pen.sx(0) + T / 2, row - T / 10, lever, area.dd);
  }
  pen.dim_pts(3, 2, yb - 186, "e=%1.3fm", area.e);
  const bool loaded = kind == 1 || kind == 4;
  if (loaded) {
    const int lrow = yb - 326;
    pen.dim_pts(r.load_a, r.load_b, lrow, "b'=%1.3fm", area.bd);
    // The extension line at the inner end of the loaded width.
    const int j = kind == 1 ? r.load_b : r.load_a;
    pen.line(pen.sx(j), lrow - T / 2, pen.sx(j), pen.sy(j) - T / 2);
  }
  const int rb = loaded ? yb - 501 : yb - 326;
  pen.dim_pts(1, 0, rb, "b=%1.3fm", area.b);
  if (!mound) return;
  const auto& m = r.mound;
  chain(pen, rb, {{m[0], m[1], gs.s1}, {m[1], 1, gs.l1}, {0, m[2], gs.l2}, {m[2], m[3], gs.s2}});
  pen.ext_from({m[0], m[1], m[2], m[3]}, -(3 * T) / 10, rb, -(3 * T) / 10);
}

// The inclination of the resultant at point 3: its line, its angle and the
// wedge between it and the vertical.
void inclination(Pen& pen, const BearingWork& area) {
  if (!(std::fabs(area.th) > 0.00001)) return;
  const int T = pen.T;
  const double a = (90 - area.th) * kPi / 180;
  const int x3 = pen.sx(3), y3 = pen.sy(3);
  const int ex = x3 + trunc_i(std::cos(a) * 140.0), ey = y3 - trunc_i(std::sin(a) * 140.0);
  pen.line(x3, y3, ex, ey);
  if (!heel_side(area.kind)) {
    pen.text((x3 + ex) / 2 + T / 4, (y3 + ey) / 2 + T / 2, "θ=%1.1fﾟ", area.th);
  } else {
    pen.text(ex, ey, "θ=%1.1fﾟ", area.th);
  }
  common::pzk_tri(pen.file(), x3 + trunc_i(std::cos(a) * 105.0), y3 - trunc_i(std::sin(a) * 105.0), x3, y3, x3,
                  y3 - 105, 2);
}

// The level marks at the right of the drawing, from 2T/10 to 6T beyond the
// heel-side slope foot (point 6).
struct Mark {
  int y;
  double lvl;
};
void level_marks(Pen& pen, std::initializer_list<Mark> marks) {
  const int T = pen.T;
  const int x1 = pen.sx(6) + (2 * T) / 10, x2 = pen.sx(6) + 6 * T;
  for (const Mark& m : marks) {
    pen.line(x1, m.y, x2, m.y);
    pen.text(x2 - ((Pen::len("%1.3f m", m.lvl) + 1) * T) / 2, m.y - T / 10, "%1.3f m", m.lvl);
  }
}

// The centre-line symbol ℄ above the wall top, made of "C" and "L".
void centre_symbol(Pen& pen, int top) {
  const int T = pen.T;
  const int x = pen.sx(2) - T / 4, y = top - 50 - T / 2;
  pen.text(x, y, "%s", "C");
  pen.text(x + 10, y + 20, "%s", "L");
}

// A reaction value with its prefix ("p\D1=" ...) left or right of a reaction
// end, below the level line y and the middle of the end's ordinate.
void reaction_text(Pen& pen, int x, int y, int yq, bool left, int extra, const char* prefix, double v) {
  const int T = pen.T;
  char val[64];
  const int n = platform::format_to(val, sizeof val, "%1.3f", v);
  const int tx = left ? x - ((n + extra) * T) / 2 : x + T / 2;
  const int ty = std::max((y + yq) / 2 + T / 2, y + T);
  pen.text(tx, ty, "%s%s kN/m\\U2", prefix, val);
}

}  // namespace

int jzm_sp_pts(Quaywall& q, int k, const BearingWork& area) {
  const common::GroundSection& gs = q.in.sec[k];
  const double B = area.b;
  const double y0 = q.in.pt[q.jzm.i].y;
  const double D1 = area.ds1[k], D2 = area.ds2[k];
  const double c = press_factor(area.p1, D1);
  const bool excav = D2 >= 0.0001;
  const bool embedded = excav && D1 <= D2;
  const bool heel = heel_side(area.kind);
  const Table put = base_points(q, area, y0);
  const JzmPoints& p = put.p;
  // The seabed and the excavation first: an embedded mound's shoulders are
  // where the excavation slopes reach the base level.
  put(6, excav ? B + gs.tl2 + gs.ts2 : B + gs.l2 + gs.s2, y0 - D1 + D2);
  put(7, excav ? -gs.tl1 - gs.ts1 : -gs.l1 - gs.s1, y0 - D1 + D2);
  put(8, excav ? B + gs.tl2 : B + gs.l2 + gs.s2, excav ? y0 - D1 : y0 - D1 + D2);
  put(9, excav ? -gs.tl1 : -gs.l1 - gs.s1, excav ? y0 - D1 : y0 - D1 + D2);
  if (embedded) {
    put(4, p.X[8] + (p.X[6] - p.X[8]) / (p.Y[6] - p.Y[8]) * D1, y0);
    put(5, p.X[9] + (p.X[7] - p.X[9]) / (p.Y[7] - p.Y[9]) * D1, y0);
  } else {
    put(4, B + gs.l2, y0);
    put(5, -gs.l1, y0);
  }
  put(10, B, q.cs.crown_lvl);
  put(11, 0, q.cs.crown_lvl);
  put(12, heel ? B - area.bd : 0, y0);
  put(13, heel ? B : area.bd, y0);
  put(14, p.X[13], y0 - tall(heel ? area.p1 : area.p2, c));
  put(15, p.X[12], y0 - tall(heel ? area.p2 : area.p1, c));
  put(16, p.X[12] - std::tan(area.an1[k]) * D1, y0 - D1);
  put(17, p.X[16] + area.bw1_sv[k], y0 - D1);
  put(18, p.X[17], y0 - D1 - tall(heel ? area.p1m_sv[k] : area.p2m_sv[k], c));
  put(19, p.X[16], y0 - D1 - tall(heel ? area.p2m_sv[k] : area.p1m_sv[k], c));
  if (embedded) {
    put(20, p.X[4], y0);
    put(21, p.X[5], y0);
  } else {
    put(20, B + gs.l2 + gs.s2, y0 - D1 + D2);
    put(21, -gs.l1 - gs.s1, y0 - D1 + D2);
  }
  put(22, B / 2 - area.ee, y0);
  fit(q, kSpreadPoints, kSpreadHeight);
  return 0;
}

int jzm_sp_draw(Quaywall& q, platform::TextWriter& sheet, int k, int, const BearingWork& area) {
  convert(q);
  Pen pen(q, sheet);
  const int T = pen.T;
  const common::GroundSection& gs = q.in.sec[k];
  const bool heel = heel_side(area.kind);
  const double D1 = area.ds1[k], D2 = area.ds2[k];
  // The wall, the ground below the mound (the excavation, or the mound
  // bottom) with stubs of the seabed, and the mound top.
  pen.loop({0, 1, 11, 10});
  pen.seg(7, 9);
  pen.seg(9, 8);
  pen.seg(8, 6);
  pen.seg(21, 5);
  pen.seg(5, 4);
  pen.seg(4, 20);
  pen.line(pen.sx(7) - 100, pen.sy(7), pen.sx(7), pen.sy(7));
  pen.line(pen.sx(6) + 100, pen.sy(6), pen.sx(6), pen.sy(6));
  // The spread lines from the loaded width down through the mound.
  pen.seg(12, 16);
  pen.seg(13, 17);
  // The base reaction with its values.
  pen.seg(12, 15);
  pen.seg(15, 14);
  pen.seg(14, 13);
  jzm_arrows(q, sheet, pen.sx(12), pen.sx(13), pen.sy(12), pen.sy(15), pen.sy(14), 100);
  reaction_text(pen, pen.sx(12), pen.sy(12), pen.sy(15), true, 9, heel ? "p\\D2=" : "p\\D1=", heel ? area.p2 : area.p1);
  reaction_text(pen, pen.sx(13), pen.sy(13), pen.sy(14), false, 9, heel ? "p\\D1=" : "p\\D2=", heel ? area.p1 : area.p2);
  // The spread reaction at the mound bottom with its values and width.
  pen.seg(16, 17);
  pen.seg(16, 19);
  pen.seg(19, 18);
  pen.seg(18, 17);
  jzm_arrows(q, sheet, pen.sx(16), pen.sx(17), pen.sy(16), pen.sy(19), pen.sy(18), 100);
  const double p1m = area.p1m_sv[k], p2m = area.p2m_sv[k];
  reaction_text(pen, pen.sx(16), pen.sy(16), pen.sy(19), true, 10, heel ? "p\\D2'=" : "p\\D1'=", heel ? p2m : p1m);
  reaction_text(pen, pen.sx(17), pen.sy(17), pen.sy(18), false, 10, heel ? "p\\D1'=" : "p\\D2'=", heel ? p1m : p2m);
  const int r = std::max(pen.sy(19), pen.sy(18)) + (3 * T) / 2;
  pen.dim_pts(19, 18, r, "%1.3fm", area.bw1_sv[k]);
  pen.ext_from({19, 18}, (3 * T) / 10, r, (3 * T) / 10);
  // The centre line of the wall and the resultant.
  pen.line(pen.sx(2), pen.sy(11) - 50, pen.sx(2), pen.sy(2), 3);
  pen.line(pen.sx(3), (pen.sy(0) + pen.sy(11)) / 2, pen.sx(3), pen.sy(3), 1);
  rows_above(pen, area, gs, {22, 22, 12, 13, {21, 5, 4, 20}}, D1 - D2 > 0.0001);
  // The excavation widths below, and for an embedded mound the distances
  // from the slopes at the base level to the excavation corners.
  if (D2 > 0.0001) {
    const int re = std::max(pen.sy(19), pen.sy(18)) + 6 * T;
    chain(pen, re, {{7, 9, gs.ts1}, {9, 1, gs.tl1}, {1, 0, area.b}, {0, 8, gs.tl2}, {8, 6, gs.ts2}});
    pen.ext_from({7, 9, 8, 6}, (3 * T) / 10, re, (3 * T) / 10);
    for (int j : {1, 0}) pen.line(pen.sx(j), re - (3 * T) / 2, pen.sx(j), re + (3 * T) / 10);
    if (D1 < D2) {
      const JzmPoints& p = q.jzm.pts;
      const int re2 = re - 157;
      chain(pen, re2, {{21, 9, p.X[9] - p.X[21]}, {8, 20, p.X[20] - p.X[8]}});
      pen.ext_from({21, 20}, (3 * T) / 10, re2, (3 * T) / 10);
    }
  }
  inclination(pen, area);
  const double y0 = q.in.pt[q.jzm.i].y;
  if (D1 != D2) {
    level_marks(pen, {{pen.sy(4), y0}, {pen.sy(8), y0 - D1}, {pen.sy(6), y0 - area.dsd[k]}});
  } else {
    level_marks(pen, {{pen.sy(4), y0}, {pen.sy(8), y0 - D1}});
  }
  centre_symbol(pen, pen.sy(11));
  return 0;
}

int jzm_eq_pts(Quaywall& q, int k, const BearingWork& area) {
  const JzmPoints& p = q.jzm.pts;
  const common::GroundSection& gs = q.in.sec[k];
  const double B = area.b;
  const double y0 = q.in.pt[q.jzm.i].y;
  const double D1 = area.ds1[k], D2 = area.ds2[k], Dd = area.dsd[k];
  const double c = press_factor(area.p1, D1);
  const bool excav = D2 > 0.0001;
  const bool heel = heel_side(area.kind);
  const auto& tl = area.tl;
  // The base levels of the three panels: the mound bottom, and below it in
  // the model the blocks drawn between the panels.
  const double yA = y0 - Dd - D2;
  const double yB = yA - tall(tl[0][k], c);
  const double yC = yB - Dd - D2 - tall(tl[3][k], c);
  const Table put = base_points(q, area, y0);
  put(4, B + gs.l2, y0);
  put(5, -gs.l1, y0);
  put(6, B + gs.l2 + gs.s2, y0 - Dd);
  put(7, -gs.l1 - gs.s1, y0 - Dd);
  put(8, heel ? B - 2 * area.dd : 0, y0);
  put(9, heel ? B : 2 * area.dd, y0);
  put(10, B / 2 - area.ee - tl[1][k], yA);
  put(11, B / 2 - area.ee + tl[2][k], yA);
  put(12, B, q.cs.crown_lvl);
  put(13, 0, q.cs.crown_lvl);
  put(14, -gs.l1, yB);
  put(15, B + gs.l2, yB);
  put(16, B + gs.l2 + gs.s2, yB - Dd);
  put(17, -gs.l1 - gs.s1, yB - Dd);
  put(18, B / 2 - tl[4][k], yB - Dd - D2);
  put(19, B / 2 + tl[5][k], yB - Dd - D2);
  put(20, -gs.l1, yC);
  put(21, B + gs.l2, yC);
  put(22, B + gs.l2 + gs.s2, yC - Dd);
  put(23, -gs.l1 - gs.s1, yC - Dd);
  put(24, B / 2 - area.ee - tl[7][k], yC - Dd - D2);
  put(25, B / 2 - area.ee + tl[8][k], yC - Dd - D2);
  put(26, p.X[8], y0 - tall(area.qd, c));
  put(27, p.X[9], y0 - tall(area.qd, c));
  put(28, p.X[10], yA - tall(tl[0][k], c));
  put(29, p.X[11], yA - tall(tl[0][k], c));
  put(30, p.X[18], yB - Dd - D2 - tall(tl[3][k], c));
  put(31, p.X[19], yB - Dd - D2 - tall(tl[3][k], c));
  put(32, p.X[24], yC - Dd - D2 - tall(tl[6][k], c));
  put(33, p.X[25], yC - Dd - D2 - tall(tl[6][k], c));
  put(34, heel ? B - area.bd : 0, y0);
  put(35, heel ? B : area.bd, y0);
  put(36, p.X[35], y0 - tall(heel ? area.p1 : area.p2, c));
  put(37, p.X[34], y0 - tall(heel ? area.p2 : area.p1, c));
  // The ground outline below the mound of each panel: the excavation, or the
  // seabed from one slope foot to the other.
  const double gx[6] = {excav ? -gs.tl1 - gs.ts1 : -gs.l1 - gs.s1,
                        excav ? -gs.tl1 : -gs.l1 - gs.s1,
                        0,
                        B,
                        excav ? B + gs.tl2 : B + gs.l2 + gs.s2,
                        excav ? B + gs.tl2 + gs.ts2 : B + gs.l2 + gs.s2};
  const double panel[3] = {y0, yB, yC};
  for (int m = 0; m < 3; ++m) {
    for (int j = 0; j < 6; ++j) {
      const bool bottom = excav && j >= 1 && j <= 4;
      put(38 + 6 * m + j, gx[j], panel[m] - Dd - (bottom ? D2 : 0.0));
    }
  }
  put(56, B / 2 - area.ee, yA);
  put(57, B / 2 - area.ee, yC - Dd - D2);
  fit(q, kEquivPoints, kEquivHeight);
  return 0;
}

int jzm_eq_draw(Quaywall& q, platform::TextWriter& sheet, int k, int, const BearingWork& area) {
  convert(q);
  JzmPoints& p = q.jzm.pts;
  for (int i : {14, 15, 16, 17, 18, 19, 30, 31, 44, 45, 46, 47, 48, 49}) p.SY[i] += kPanelB;
  for (int i : {20, 21, 22, 23, 24, 25, 32, 33, 50, 51, 52, 53, 54, 55}) p.SY[i] += kPanelC;
  Pen pen(q, sheet);
  const int T = pen.T;
  const common::GroundSection& gs = q.in.sec[k];
  const auto& tl = area.tl;
  const double D1 = area.ds1[k], D2 = area.ds2[k], Dd = area.dsd[k];
  pen.loop({0, 1, 13, 12});
  // Each panel: the mound, the ground outline below it, the seabed (dashed)
  // with its stubs.
  struct Panel {
    int foot_t, shoulder_t, shoulder_h, foot_h, ground;
  };
  for (const Panel& m : {Panel{7, 5, 4, 6, 38}, Panel{17, 14, 15, 16, 44}, Panel{23, 20, 21, 22, 50}}) {
    pen.seg(m.foot_t, m.shoulder_t);
    pen.seg(m.shoulder_t, m.shoulder_h);
    pen.seg(m.shoulder_h, m.foot_h);
    pen.seg(m.ground, m.ground + 1);
    pen.seg(m.ground + 1, m.ground + 4);
    pen.seg(m.ground + 4, m.ground + 5);
    pen.seg(m.foot_h, m.foot_t, 1);
    pen.line(pen.sx(m.foot_t) - 100, pen.sy(m.foot_t), pen.sx(m.foot_t), pen.sy(m.foot_t));
    pen.line(pen.sx(m.foot_h) + 100, pen.sy(m.foot_h), pen.sx(m.foot_h), pen.sy(m.foot_h));
    if (m.ground == 38) pen.loop({8, 9, 11, 10});  // the spread zone through the mound
  }
  // The base reaction, dashed.
  pen.loop({34, 35, 36, 37}, 1, 1);
  // The equivalent uniform reaction q' under the base.
  pen.loop({8, 9, 27, 26});
  jzm_arrows(q, sheet, pen.sx(8), pen.sx(9), pen.sy(8), pen.sy(26), pen.sy(27), 100);
  pen.text((pen.sx(9) + pen.sx(27)) / 2 + T / 2, (pen.sy(9) + pen.sy(27)) / 2 + T / 2, "ｑ=%1.3f kN/m\\U2", area.qd);
  // Its spread q' at the mound bottom, with its extent each side of the
  // resultant.
  pen.loop({10, 11, 29, 28});
  jzm_arrows(q, sheet, pen.sx(10), pen.sx(11), pen.sy(10), pen.sy(28), pen.sy(29), 100);
  int r = std::max(pen.sy(28), pen.sy(29)) + (3 * T) / 2;
  chain(pen, r, {{28, 56, tl[1][k]}, {56, 29, tl[2][k]}});
  pen.ext_from({28, 29}, (3 * T) / 10, r, (3 * T) / 10);
  pen.text(pen.sx(28), r + (3 * T) / 10 + T, "ｑ'=%1.3f kN/m\\U2", tl[0][k]);
  // Panel B: the mound weight block qR, with its extent each side of the
  // base centre.
  pen.loop({18, 19, 31, 30});
  jzm_arrows(q, sheet, pen.sx(18), pen.sx(19), pen.sy(18), pen.sy(30), pen.sy(31), 100);
  r = pen.sy(30) + (3 * T) / 2;
  chain(pen, r, {{30, 2, tl[4][k]}, {2, 31, tl[5][k]}});
  pen.ext_from({30, 31}, (3 * T) / 10, r, (3 * T) / 10);
  pen.text(pen.sx(30), r + (3 * T) / 10 + T, "ｑ\\DR=%1.3f kN/m\\U2", tl[3][k]);
  // Panel C: the equivalent reaction qG at the mound bottom, with its extent
  // each side of the resultant, whose line is extended when it does not
  // stand on the resultant at the base.
  pen.loop({24, 25, 33, 32});
  jzm_arrows(q, sheet, pen.sx(24), pen.sx(25), pen.sy(24), pen.sy(32), pen.sy(33), 100);
  r = std::max(pen.sy(32), pen.sy(33)) + (3 * T) / 2;
  chain(pen, r, {{32, 57, tl[7][k]}, {57, 33, tl[8][k]}});
  pen.ext_from({32, 33}, (3 * T) / 10, r, (3 * T) / 10);
  if (pen.sx(3) != pen.sx(57)) pen.line(pen.sx(57), pen.sy(33) + (3 * T) / 10, pen.sx(57), r + (3 * T) / 10);
  pen.text(pen.sx(32), r + (3 * T) / 10 + T, "ｑ\\DG=%1.3f kN/m\\U2", tl[6][k]);
  // The centre line of the wall down to between panels B and C, and the
  // resultant down to 3T below the equivalent reaction.
  pen.line(pen.sx(2), pen.sy(13) - 50, pen.sx(2), (pen.sy(16) + pen.sy(22)) / 2, 3);
  pen.line(pen.sx(3), (pen.sy(0) + pen.sy(13)) / 2, pen.sx(3), pen.sy(33) + 3 * T, 1);
  rows_above(pen, area, gs, {56, 57, 34, 35, {7, 5, 4, 6}}, true);
  if (D2 > 0.0001) {
    const int re = std::max(pen.sy(28), pen.sy(29)) + 6 * T;
    chain(pen, re, {{38, 39, gs.ts1}, {39, 40, gs.tl1}, {40, 41, area.b}, {41, 42, gs.tl2}, {42, 43, gs.ts2}});
    pen.ext_from({38, 39, 42, 43}, (3 * T) / 10, re, (3 * T) / 10);
    for (int j : {40, 41}) pen.line(pen.sx(j), re - (3 * T) / 2, pen.sx(j), re + (3 * T) / 10);
  }
  inclination(pen, area);
  const double y0 = q.in.pt[q.jzm.i].y;
  if (D1 != Dd) {
    level_marks(pen, {{pen.sy(4), y0}, {pen.sy(39), y0 - D1}, {pen.sy(6), y0 - Dd}});
  } else {
    level_marks(pen, {{pen.sy(4), y0}, {pen.sy(39), y0 - D1}});
  }
  centre_symbol(pen, pen.sy(13));
  return 0;
}

}  // namespace quaywall
