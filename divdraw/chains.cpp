// The dimension chains of a block division sheet (寸法線): the horizontal
// chains of the upper and lower point lists, with an overall dimension, and
// the vertical chains of the right inner and outer lists, each drawn from the
// points of its list sorted in place.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "common/drawing_file.h"
#include "divdraw/divdraw.h"
#include "platform/format.h"

namespace divdraw {

namespace {

constexpr int kDimText = 60;                          // text size of the dimension values
constexpr int kTick = static_cast<int>(0.2 * kDimText);  // half-length of a tick (12)
constexpr int kHeadLen = 40;
constexpr int kHeadWid = 20;
constexpr int kArrowMin = 120;  // a segment longer than this gets arrow heads
constexpr double kSameLevel = 0.0001;

// Comb sort of the points of list l by key (dim_x or dim_y), moving both
// coordinates together. The sort stays in the input model.
void comb_sort(common::DimPointList& dim, int l, bool by_x) {
  double* key = by_x ? dim.dim_x[l].data() : dim.dim_y[l].data();
  double* other = by_x ? dim.dim_y[l].data() : dim.dim_x[l].data();
  const int n = std::min(dim.n_dim[l], common::kMaxDimPoints);
  int gap = n;
  int swaps = 0;
  do {
    gap = static_cast<int>(gap / 1.3);
    if (gap <= 0) gap = 1;
    if (gap == 9 || gap == 10) gap = 11;
    swaps = 0;
    for (int j = 0; j < n - gap; ++j) {
      if (key[j] > key[j + gap]) {
        std::swap(key[j], key[j + gap]);
        std::swap(other[j], other[j + gap]);
        ++swaps;
      }
    }
  } while (gap != 1 || swaps != 0);
}

// A dimension value "%1.3f", whatever its length.
std::string dim_text(double v) {
  const int n = platform::format_to(nullptr, 0, "%1.3f", v);
  std::string s(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  platform::format_to(s.data(), s.size() + 1, "%1.3f", v);
  return s;
}

// Half the sheet length of a dimension text: its columns at half the text size.
int half_len(const std::string& text) { return static_cast<int>(text.size()) * kDimText / 4; }

// The two text rows of a chain, each with the sheet position where its last
// text ends; a text goes to the first row that still has room before it.
struct Rows {
  int a_end, b_end;  // free up to here (exclusive of 30 units of spacing)
  // The row of a text centred at d with half-length w: true for row A,
  // false for B; d is moved along row A when neither has room.
  bool place(int& d, int w) {
    if (d < a_end - 30) {
      a_end = d - 2 * w;
      return true;
    }
    if (d < b_end - 30) {
      b_end = d - 2 * w;
      return false;
    }
    d = a_end - 30;
    a_end = d - 2 * w;
    return true;
  }
};

// A chain segment between two sheet points: with arrow heads at both ends
// when it is longer than 120 units, else a plain line.
void dim_segment(TextWriter& file, int x1, int y1, int x2, int y2, int length) {
  if (length > kArrowMin) {
    common::pzk_arrow(file, x1, y1, x2, y2, kHeadLen, kHeadWid, 2);
  } else {
    common::pzk_line(file, x1, y1, x2, y2, 0, 2);
  }
}

void tick_across(TextWriter& file, int p, int y) { common::pzk_line(file, p - kTick, y, p + kTick, y, 0, 2); }
void tick_along(TextWriter& file, int x, int e) { common::pzk_line(file, x, e - kTick, x, e + kTick, 0, 2); }

}  // namespace

int dv_chain_x(DivDraw& d, TextWriter& file, int l) {
  common::DimPointList& dim = d.in.dim;
  const int n = std::min(dim.n_dim[l], common::kMaxDimPoints);
  if (n < 2) return -1;
  comb_sort(dim, l, true);
  const DivLayout& lay = d.lay;
  const auto& x = dim.dim_x[l];

  // The chain runs above the highest vertex (upper list) or below the lowest (lower list).
  const int p = l == 0 ? sheet_x(lay, lay.vy_max) - 150 : sheet_x(lay, lay.vy_min) + 150;
  const int row_a = p - static_cast<int>(0.4 * kDimText);
  const int row_b = p + static_cast<int>(1.4 * kDimText);
  const int y_first = sheet_y(lay, x[0]);
  tick_across(file, p, y_first);
  int prev = y_first;
  Rows rows{y_first + 150, y_first + 150};
  int segments = 0, last = 0;
  for (int k = 1; k < n; ++k) {
    if (!(std::fabs(x[k] - x[k - 1]) >= kSameLevel && x[k] >= x[k - 1])) continue;
    const int o = sheet_y(lay, x[k]);
    tick_across(file, p, o);
    dim_segment(file, p, prev, p, o, prev - o);
    const std::string text = dim_text(x[k] - x[k - 1]);
    const int w = half_len(text);
    int dd = (prev + o) / 2 + w;
    const int row = rows.place(dd, w) ? row_a : row_b;
    common::pzk_text(file, row, dd, kDimText, kDimText, 90, 2, "%s", text.c_str());
    prev = o;
    ++segments;
    last = k;
  }
  if (segments > 1) {
    // The overall dimension on a line of its own outside the chain.
    const int q = l == 0 ? p - 150 : p + 150;
    const int y_last = sheet_y(lay, x[last]);
    tick_across(file, q, y_first);
    tick_across(file, q, y_last);
    dim_segment(file, q, y_first, q, y_last, std::abs(y_first - y_last));
    const std::string text = dim_text(x[last] - x[0]);
    common::pzk_text(file, q - static_cast<int>(0.4 * kDimText), (y_first + y_last) / 2 + half_len(text), kDimText,
                     kDimText, 90, 2, "%s", text.c_str());
  }
  return 0;
}

int dv_chain_y(DivDraw& d, TextWriter& file, int l) {
  common::DimPointList& dim = d.in.dim;
  const int n = std::min(dim.n_dim[l], common::kMaxDimPoints);
  if (n < 2) return -1;
  comb_sort(dim, l, false);
  const DivLayout& lay = d.lay;
  const auto& y = dim.dim_y[l];

  // Beyond the largest vertex abscissa: the inner chain nearer, the outer one farther out.
  const int e = sheet_y(lay, lay.vx_max) - (l == 2 ? 250 : 450);
  const int row_a = e + static_cast<int>(0.4 * kDimText);
  const int row_b = e - static_cast<int>(1.4 * kDimText);
  const int x_first = sheet_x(lay, y[0]);
  tick_along(file, x_first, e);
  int prev = x_first;
  Rows rows{x_first + 150, x_first + 150};
  for (int k = 1; k < n; ++k) {
    if (!(std::fabs(y[k] - y[k - 1]) >= kSameLevel && y[k] >= y[k - 1])) continue;
    const int h = sheet_x(lay, y[k]);
    tick_along(file, h, e);
    dim_segment(file, prev, e, h, e, std::abs(prev - h));
    const std::string text = dim_text(std::fabs(y[k] - y[k - 1]));
    const int w = half_len(text);
    int dd = (prev + h) / 2 + w;
    const int row = rows.place(dd, w) ? row_a : row_b;
    common::pzk_text(file, dd, row, kDimText, kDimText, 180, 2, "%s", text.c_str());
    prev = h;
  }
  return 0;
}

}  // namespace divdraw
