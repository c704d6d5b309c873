// What the dynamic water pressure and the wave pressure sheets share: their
// level marks and the fit of their own scales.
#include "quaywall/drawing/water_sheets.h"

#include <utility>

#include "common/drawing_file.h"
#include "common/sheet_kit.h"
#include "quaywall/drawing/kit.h"

namespace quaywall {

namespace {

void sort_levels(std::vector<LevelMark>& marks) {
  const std::size_t n = marks.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (!(marks[i].lvl > marks[j].lvl)) std::swap(marks[i], marks[j]);
    }
  }
}

}  // namespace

int level_marks(Quaywall& q, platform::TextWriter& file, std::vector<LevelMark> marks, int x0, int y0, int t) {
  sort_levels(marks);
  const int gap = trunc_i(1.6 * t);
  const int y1 = y0 - t / 2;             // the dog-leg of a pushed mark
  const int y2 = y1 - t / 2;
  const int y3 = y2 - (18 * t) / 2 - 150;  // the end of the leader
  int prev = 0;
  for (const LevelMark& m : marks) {
    const int Xp = common::level_leader(file, sheet_x(q.lay, m.lvl, x0), prev, gap, y0, y1, y2, y3);
    common::pzk_text(file, Xp - (2 * t) / 10, y2 - t / 2 - 150, t, t, 90, 2, "%s%+8.3f", m.text.c_str(), m.lvl);
    if (m.kind == 1) wl_mark(file, Xp, y2 - 75, kQuarterTurn);
  }
  return 0;
}

double fit_scale(double w1, double d1, double w2, double d2) {
  if (d1 > 0 && d2 > 0) {
    const double a = w1 / d1, b = w2 / d2;
    return a < b ? a : b;
  }
  if (d1 > 0) return w1 / d1;
  if (d2 > 0) return w2 / d2;
  return w1 < w2 ? w1 : w2;
}

void settle_extent(DrawLayout& lay) {
  if (lay.xmax < lay.xmin) lay.xmin = lay.xmax = 0.0;
  if (lay.zmax < lay.zmin) lay.zmin = lay.zmax = 0.0;
}

}  // namespace quaywall
