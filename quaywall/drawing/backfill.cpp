// The ground behind the wall on the study-conditions and load conversion
// sheets.
#include "common/geometry.h"
#include "quaywall/drawing/backfill.h"

#include <cmath>

#include "common/drawing_file.h"
#include "common/rounding.h"
#include "quaywall/drawing/kit.h"

namespace quaywall {

namespace {
using common::kPi;
}  // namespace

// Sheet y falls from column to column, so col_y[0] and the widths must be set first: in
// cond_layout 6100 less a width of 815 puts col_y[1] at 5285.
void column_starts(DrawLayout& lay) {
  for (int k = 1; k <= 4; ++k) lay.col_y[k] = lay.col_y[k - 1] - lay.col_w[k - 1];
}

int cross_x(const Quaywall& q, double z) { return sheet_x(q.lay, z, kLevelOx); }

// The model's xmin lands on col_y[2], so the columns and the scale must be settled before any
// call.
int cross_y(const Quaywall& q, double x) { return sheet_y(q.lay, x, q.lay.col_y[2]); }

// Both axes share one scale, so tan(beta) applies directly to sheet distances. A higher level has
// a smaller sheet x, hence the subtraction. end_x and end_z invert the cross_y and cross_x
// mapping, which needs a nonzero scale.
int ground_surface(Quaywall& q, double x0, double z0, platform::TextWriter& file) {
  DrawLayout& lay = q.lay;
  const double beta = q.in.soil.beta * kPi / 180.0;
  const int X0 = cross_x(q, z0);
  const int Y0 = cross_y(q, x0);
  const int Y1 = lay.col_y[4];
  const int X1 = X0 - trunc_i(std::tan(beta) * (Y0 - Y1));
  common::pzk_line(file, X0, Y0, X1, Y1, 0, 2);
  lay.end_x = common::rnd_unit((lay.col_y[2] - Y1) / lay.scale + lay.xmin, 0.001, 0);
  lay.end_z = common::rnd_unit((kLevelOx - X1) / lay.scale + lay.zmin, 0.001, 0);
  hatch_mark(file, X1 + trunc_i(300 * std::sin(beta)), Y1 + trunc_i(300 * std::cos(beta)), beta);
  return X1;
}

int face_start(const Quaywall& q, double z) {
  double x = 0;
  if (wall_face_x(q, z, &x) == 0) return cross_y(q, x);
  return q.lay.col_y[3];
}

// With t = 70 the label starts 35 * 16 = 560 units past col_y[4] and the symbol sits at 670.
int rwl_line(Quaywall& q, int ys, platform::TextWriter& file) {
  const DrawLayout& lay = q.lay;
  const int t = lay.txt[1];
  const double rwl = q.in.dc.rwl;
  const int XR = cross_x(q, rwl);
  common::pzk_line(file, XR, ys, XR, lay.col_y[4], 0, 2);
  common::pzk_text(file, XR - trunc_i(0.2 * t), lay.col_y[4] + (t / 2) * 16, t, t, 90, 2, "R.W.L %+8.3f", rwl);
  wl_mark(file, XR, lay.col_y[4] + (t / 2) * 17 + 75, kQuarterTurn);
  return XR;
}

int boundary_line(Quaywall& q, double z, platform::TextWriter& file) {
  const int Xz = cross_x(q, z);
  common::pzk_line(file, Xz, face_start(q, z), Xz, q.lay.col_y[4], 1, 2);
  return Xz;
}

// cond_ground compares each layer with the first of its group, so small differences cannot add up
// along a group.
bool same_soil(const common::BackfillSoil& s, int a, int b) {
  return std::fabs(s.phi[a] - s.phi[b]) < 0.0001 && std::fabs(s.gam[a][0] - s.gam[b][0]) < 0.0001 &&
         std::fabs(s.gam[a][1] - s.gam[b][1]) < 0.0001;
}

}  // namespace quaywall
