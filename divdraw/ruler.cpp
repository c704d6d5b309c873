// The level ruler of a block division sheet (レベル表示): every tide level,
// the crest, the lowest vertex and the elevation points, highest first, each
// with a leader from the section's side and its level text; the tide levels
// with the water-level symbol.
#include <cmath>
#include <utility>
#include <vector>

#include "common/drawing_file.h"
#include "common/sheet_kit.h"
#include "divdraw/divdraw.h"

namespace divdraw {

namespace {

constexpr int kTide = 1;   // kind of a tide level: long leader and the water-level symbol
constexpr int kLevel = 2;  // kind of any other level
constexpr const char* kBlankLabel = "     ";

struct Entry {
  double level;
  int kind;
  const char* label;
};

// Sorts highest first by exchange: entries i and j swap whenever level i is
// below level j, so that equal levels keep the order this exchange gives them.
void sort_entries(std::vector<Entry>& e) {
  const int n = static_cast<int>(e.size());
  for (int i = 0; i + 1 < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (e[i].level < e[j].level) std::swap(e[i], e[j]);
    }
  }
}

}  // namespace

int dv_ruler(DivDraw& d, TextWriter& file) {
  const DivLayout& lay = d.lay;
  const common::DesignConditions& dc = d.in.dc;
  std::vector<Entry> e = {{dc.hwl, kTide, "H.W.L"},
                          {dc.rwl, kTide, "R.W.L"},
                          {dc.lwl, kTide, "L.W.L"},
                          {lay.crest, kLevel, kBlankLabel},
                          {lay.vy_min, kLevel, kBlankLabel}};
  // An elevation point at one of these five levels is not listed twice.
  const double named[] = {dc.hwl, dc.lwl, dc.rwl, lay.crest, lay.vy_min};
  const int n4 = d.in.dim.n_dim[4] < common::kMaxDimPoints ? d.in.dim.n_dim[4] : common::kMaxDimPoints;
  for (int k = 0; k < n4; ++k) {
    const double lvl = d.in.dim.dim_y[4][k];
    bool listed = false;
    for (double v : named) listed = listed || std::fabs(lvl - v) < 0.0001;
    if (!listed) e.push_back({lvl, kLevel, kBlankLabel});
  }
  sort_entries(e);

  const int t = lay.txt_size;
  const int y0 = lay.org_y + 150;
  const int y1 = y0 + t / 2;
  const int y2 = y0 + t;
  const int gap = static_cast<int>(1.6 * t);  // least spacing of two leaders
  int p = 0;
  for (const Entry& en : e) {
    const int y3 = en.kind == kTide ? y2 + (t / 2) * 17 + 150 : y2 + (t / 2) * 11;
    // A level too close to the one before is moved on, with a bent leader.
    const int xa = common::level_leader(file, sheet_x(lay, en.level), p, gap, y0, y1, y2, y3);
    common::pzk_text(file, xa - static_cast<int>(0.2 * t), y2 + (t / 2) * 15, t, t, 90, 2, "%s%+8.3f", en.label,
                     en.level);
    if (en.kind == kTide) dv_wlmark(file, xa, y3 - t / 2 - 75);
  }
  return 0;
}

int dv_wlmark(TextWriter& file, int X, int Y) {
  // A fixed quarter turn: cosine 0 and sine 1 exactly.
  return common::wl_symbol(file, X, Y, 0.0, 1.0);
}

}  // namespace divdraw
