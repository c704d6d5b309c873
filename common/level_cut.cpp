/*
 * Walks the outline once, edge by edge, collecting the vertices on the wanted side and the
 * crossings from line_cross in outline order.
 */
#include "common/level_cut.h"

#include <algorithm>

#include "common/geometry.h"

namespace common {

void cut_outline(const double x[], const double y[], int n, double wl, bool upper, std::vector<double>& sx,
                 std::vector<double>& sy) {
  // Cleared before the size test, so a short outline leaves no earlier points behind.
  sx.clear();
  sy.clear();
  if (n < 3) return;
  double lo = -100.0, hi = 100.0;
  for (int i = 0; i < n; ++i) {
    lo = std::min(lo, x[i] - 1.0);
    hi = std::max(hi, x[i] + 1.0);
  }
  auto on_side = [&](int i) { return upper ? y[i] >= wl : y[i] <= wl; };
  auto cross = [&](int a, int b) {
    double cx = 0, cy = 0;
    // An edge lying along the level is parallel and gives -1; only its end vertices are added.
    if (line_cross(lo, wl, hi, wl, x[a], y[a], x[b], y[b], &cx, &cy) == 0) {
      sx.push_back(cx);
      sy.push_back(cy);
    }
  };
  if (on_side(0)) {
    sx.push_back(x[0]);
    sy.push_back(y[0]);
  }
  for (int i = 0; i + 1 < n; ++i) {
    cross(i, i + 1);
    if (on_side(i + 1)) {
      sx.push_back(x[i + 1]);
      sy.push_back(y[i + 1]);
    }
  }
  cross(n - 1, 0);
}

}  // namespace common
