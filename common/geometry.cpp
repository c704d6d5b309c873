/*
 * Works out cross products, line crossings, polygon areas and mean points, and reads wall block
 * outlines stored differently for each type. line_cross rests on vec_cross, while poly_area and
 * pt_avg walk the vertices cyclically. For a block, a caller sets an empty range, lets blk_vrange
 * fill it, then asks blk_vtx for each index in it. blk_ymin follows that path for the blocks that
 * blk_in_use accepts.
 */
#include "common/geometry.h"

#include <cmath>
#include <cstdio>

#include "common/rounding.h"
#include "platform/format.h"
#include "platform/process.h"

namespace common {

double vec_cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                 double y4) {
  return (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
}

int line_cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
               double y4, double* px, double* py) {
  const double d = vec_cross(x1, y1, x2, y2, x3, y3, x4, y4);
  // A segment of zero length also gives d = 0 and ends here, before any division.
  if (std::fabs(d) < 1e-10) return -1;
  // Parameters of the crossing along P1->P2 and along P3->P4.
  const double t = vec_cross(x1, y1, x3, y3, x3, y3, x4, y4) / d;
  // The divisor equals -d, so the test above covers it too. With P1 (0,0), P2 (4,0), P3 (1,-1), P4
  // (1,3): d = 16, t = 4/16 = 0.25, u = -4/-16 = 0.25, and the crossing is (1,0).
  const double u = vec_cross(x3, y3, x1, y1, x1, y1, x2, y2) / vec_cross(x3, y3, x4, y4, x1, y1, x2, y2);
  // The point is taken along the segment whose parameter is smaller, where
  // the interpolation loses least.
  if (std::fabs(u) >= std::fabs(t)) {
    *px = (1.0 - t) * x1 + t * x2;
    *py = (1.0 - t) * y1 + t * y2;
  } else {
    *px = (1.0 - u) * x3 + u * x4;
    *py = (1.0 - u) * y3 + u * y4;
  }
  int r = 0;
  if (t < 0.0 || t > 1.0) r |= 1;
  if (u < 0.0 || u > 1.0) r |= 2;
  return r;
}

double poly_area(const double x[], const double y[], int n, double* xm, double* ym,
                 double term[], double* a2) {
  *xm = 0.0;
  *ym = 0.0;
  if (n < 3) return 0.0;
  double s = 0.0;
  for (int i = 0; i < n; ++i) {
    const int prev = (i == 0) ? n - 1 : i - 1;
    const int next = (i == n - 1) ? 0 : i + 1;
    // The sum is positive for a counter-clockwise outline and negative for a clockwise one, hence
    // the fabs below. The unit square from (0,0) gives terms 0, 0, 1, 1, so s = 2 and the area is
    // 1.
    term[i] = (x[prev] - x[next]) * y[i];
    s += term[i];
  }
  *a2 = std::fabs(s);
  const double area = std::fabs(s) / 2.0;
  if (area != 0.0) {
    double sx = 0.0, sy = 0.0;
    for (int i = 0; i < n; ++i) {
      sx += x[i];
      sy += y[i];
    }
    *xm = sx / n;
    *ym = sy / n;
  }
  return area;
}

int pt_avg(const double x[], const double y[], int n, double* xm, double* ym) {
  if (n < 1) {
    *xm = 0.0;
    *ym = 0.0;
    return 0;
  }
  // Both sums run in one pass, so the plain mean is ready if no vertex is kept. For (0,0), (2,0),
  // (4,0), (4,3), (0,3) the second vertex is skipped and the mean is (2, 1.5) instead of (2, 1.2).
  double sx = 0.0, sy = 0.0, ax = 0.0, ay = 0.0;
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const int prev = (i == 0) ? n - 1 : i - 1;
    const int next = (i == n - 1) ? 0 : i + 1;
    ax += x[i];
    ay += y[i];
    // A vertex inside a horizontal run adds nothing to the shape's mean.
    if (std::fabs(y[prev] - y[i]) < 0.0001 && std::fabs(y[next] - y[i]) < 0.0001) continue;
    sx += x[i];
    sy += y[i];
    ++m;
  }
  if (m == 0) {
    // Every vertex lies at one level: nothing is left out.
    *xm = ax / n;
    *ym = ay / n;
  } else {
    *xm = sx / m;
    *ym = sy / m;
  }
  return 0;
}

namespace {

// Callers index their arrays straight after the check, so this must not return.
[[noreturn]] void bad_vertex(const char* where, int b, int k) {
  char text[128];
  platform::format_to(text, sizeof text, "%s: 壁体ブロック %d の頂点 %d は範囲外です", where, b, k);
  platform::stop_error(text);
}

// Runs before in.blk[b] is touched; the vertex is reported as 0 because none is involved yet.
void check_block(const char* where, int b) {
  if (b < 0 || b >= kMaxBlocks) bad_vertex(where, b, 0);
}

}  // namespace

int blk_vrange(const InputModel& in, int b, int* first, int* end) {
  check_block("blk_vrange", b);
  const WallBlock& w = in.blk[b];
  switch (w.type) {
    case 0:
      *first = 0;
      *end = w.n;
      break;
    case 1:  // the four corners of a rectangle are stored at 10 to 13
      *first = 10;
      *end = 14;
      break;
    case 2:
    case 3:
    case 5:
      *first = 0;
      *end = w.n_out;
      break;
    case 4:
    case 8:
      *first = 0;
      *end = 4;
      break;
    default:
      break;
  }
  return 0;
}

int blk_vtx(const InputModel& in, int b, int k, double* x, double* y) {
  check_block("blk_vtx", b);
  const WallBlock& w = in.blk[b];
  // The limit is the capacity of the arrays of the type, not the number of vertices in use, so
  // callers keep to the range from blk_vrange.
  auto need = [&](int size) {
    if (k < 0 || k >= size) bad_vertex("blk_vtx", b, k);
  };
  switch (w.type) {
    case 0:
      need(kPolyVertices);
      *x = w.px[k] + w.x0;
      *y = w.py[k] + w.y0;
      break;
    case 1:
      need(kPolyVertices);
      *x = w.px[k];
      *y = w.py[k];
      break;
    case 2:
    case 3:
      need(kBoxPoints);
      *x = rnd_unit(static_cast<double>(w.sx[k]), 0.001, 0);
      *y = rnd_unit(static_cast<double>(w.sy[k]), 0.001, 0);
      break;
    case 4:
    case 8:
      need(4);
      *x = w.bx[k];
      *y = w.by[k];
      break;
    case 5:
      need(kLblkPoints);
      *x = w.dx[k];
      *y = w.dy[k];
      break;
    default:
      break;
  }
  return 0;
}

bool blk_in_use(const InputModel& in, int b) {
  // The block number indexes the tables directly here, so it must be 0 to kMaxBlocks - 1.
  if (in.blk[b].type < 0) return false;
  for (int j = 0; j < points_in_use(in); ++j) {
    if (in.pt[j].blk_on[b] == 1) return true;
  }
  return false;
}

int blk_ymin(const InputModel& in, double& base_lvl) {
  base_lvl = 999.999;
  for (int b = 0; b < kMaxBlocks; ++b) {
    if (!blk_in_use(in, b)) continue;
    // Reset for each block: a type without an outline leaves them untouched, and 0, 0 makes the
    // loop below empty.
    int first = 0, end = 0;
    blk_vrange(in, b, &first, &end);
    for (int k = first; k < end; ++k) {
      double x = 0.0, y = 0.0;
      blk_vtx(in, b, k, &x, &y);
      if (y < base_lvl) base_lvl = y;
    }
  }
  return 0;
}

}  // namespace common
