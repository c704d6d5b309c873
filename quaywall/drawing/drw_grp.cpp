// Graph of the continuous calculation (連続計算結果グラフ): for every study
// point the sliding and the overturning safety factor against the trial tide
// level, one curve for the normal and one for the seismic case, with the
// smallest value of each curve marked. A graph is a drawing of its own
// (extent "47  31", no portrait frame) and is never turned.
//
// Graph geometry (drawing units, y downward): frame 0..4300 × 0..2850 with a
// title band above y 180; data frame x 500..3300, y 520..2520. The sliding
// axis runs along the lower edge of the data frame, the overturning axis
// along its upper edge, both from x 500 (bottom value) to x 3300 (top value);
// the level axis runs up the left edge from y 2520 (bottom) to y 520 (top).
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/drawing_file.h"
#include "common/print_data.h"
#include "platform/format.h"
#include "platform/process.h"
#include "quaywall/drawing/kit.h"
#include "quaywall/drawing/steps.h"

namespace quaywall {

namespace {

constexpr int kLeft = 500;      // data frame: the bottom value of the factor axes
constexpr int kRight = 3300;    // the top value of the factor axes
constexpr int kLower = 2520;    // the sliding axis and the bottom level
constexpr int kUpper = 520;     // the overturning axis and the top level
constexpr double kFactorLength = 2800.0;  // kRight − kLeft
constexpr double kLevelLength = 2000.0;   // kLower − kUpper

// One axis of a graph: its range, tick step and drawing units per unit.
struct GraphAxis {
  double top = 0, bottom = 0;
  double step = 0;  // tick step h
  int n = 0;        // number of steps, 3 to 5
  double scale = 0;
};

// The axes of one graph: [0] sliding, [1] overturning, and the tide level.
struct GraphAxes {
  GraphAxis fs[2];
  GraphAxis lvl;
};

// A safety factor or level that no axis can show (not a finite number)
// stops the run rather than searching for ever.
[[noreturn]] void axis_fault() {
  platform::stop_error("連続計算結果グラフの軸の目盛を決められません。安全率または潮位の値を確認してください。");
}

// The tick steps tried in turn: 0.1, 0.2, 0.25, 0.5, then ten times as much.
// For each step h the axis runs from a multiple of h at or below `low` up to
// the next multiple of h above `high`, and the first step that covers the
// values in 3, 4 or 5 steps is taken. low_of(h) gives the lower end.
template <class Low>
void nice_axis(GraphAxis& a, double high, Low low_of, double length) {
  static const double kMantissa[4] = {10, 20, 25, 50};
  double c = 0.01;
  int k = 0;
  if (!std::isfinite(high)) axis_fault();
  for (;;) {
    const double h = kMantissa[k] * c;
    // Finite values are covered long before the step leaves the range of
    // a double; the bound only keeps the search finite.
    if (!(h < 1e300)) axis_fault();
    const double top = h * (std::trunc(high / h) + 1);
    const double low = low_of(h);
    const double r = top - low;
    int n = 0;
    if (r <= 3 * h) {
      n = 3;
    } else if (r <= 4 * h) {
      n = 4;
    } else if (r <= 5 * h) {
      n = 5;
    }
    if (n != 0) {
      a.top = top;
      a.bottom = top - n * h;
      a.step = h;
      a.n = n;
      a.scale = length / (n * h);
      return;
    }
    if (++k == 4) {
      k = 0;
      c *= 10;
    }
  }
}

int factor_x(const GraphAxis& a, double v) { return kLeft + trunc_i((v - a.bottom) * a.scale); }
int level_y(const GraphAxis& a, double v) { return kLower - trunc_i((v - a.bottom) * a.scale); }

double factor(const TrialRecord& t, int kind, int cond, int i, int b) {
  return kind == 0 ? t.fs_sl[cond][i][b] : t.fs_ot[cond][i][b];
}

// The square marker of the overturning curves, side 20 about (x, y).
void square(platform::TextWriter& pzk, int x, int y) {
  common::pzk_line(pzk, x - 10, y - 10, x + 10, y - 10, 0, 2);
  common::pzk_line(pzk, x + 10, y - 10, x + 10, y + 10, 0, 2);
  common::pzk_line(pzk, x + 10, y + 10, x - 10, y + 10, 0, 2);
  common::pzk_line(pzk, x - 10, y + 10, x - 10, y - 10, 0, 2);
}

// The circle marker of the sliding curves (its pen written "%4d").
void circle(platform::TextWriter& pzk, int x, int y) { common::pzk_put(pzk, "A %4d %4d %4d %4d", x, y, 10, 2); }

int text_len(const char* t) { return static_cast<int>(std::strlen(t)); }

void grp_frame(Quaywall& q, int i, int b, platform::TextWriter& pzk) {
  const char* tail = b == 0 ? "壁体上の上載荷重を考慮しない場合" : "壁体上の上載荷重を考慮した場合";
  common::pzk_comment(pzk, "タイトル");
  common::pzk_text(pzk, 150, 130, 80, 80, 0, 2, "%s (%+7.3fm)   %s", point_label(q, i, "検討点 %s").c_str(),
                   q.in.pt[i].y, tail);
  common::pzk_comment(pzk, "枠線");
  common::pzk_line(pzk, 0, 2850, 0, 0, 0, 2);
  common::pzk_line(pzk, 0, 0, 4300, 0, 0, 2);
  common::pzk_line(pzk, 4300, 0, 4300, 2850, 0, 2);
  common::pzk_line(pzk, 4300, 2850, 0, 2850, 0, 2);
  common::pzk_line(pzk, 0, 180, 4300, 180, 0, 2);
  common::pzk_comment(pzk, "データ枠");
  common::pzk_line(pzk, kLeft, kLower, kLeft, kUpper, 0, 2);
  common::pzk_line(pzk, kLeft, kUpper, kRight, kUpper, 0, 2);
  common::pzk_line(pzk, kRight, kUpper, kRight, kLower, 0, 2);
  common::pzk_line(pzk, kRight, kLower, kLeft, kLower, 0, 2);
  common::pzk_comment(pzk, "X軸タイトル下側");
  common::pzk_text(pzk, 1710, 2760, 80, 80, 0, 2, "滑動安全率");
  common::pzk_comment(pzk, "X軸タイトル上側");
  common::pzk_text(pzk, 1710, 360, 80, 80, 0, 2, "転倒安全率");
  common::pzk_comment(pzk, "Y軸タイトル");
  common::pzk_text(pzk, 170, 1680, 80, 80, 90, 2, "検討潮位");
}

GraphAxes grp_axes(const Quaywall& q, int i, int b) {
  const int n = q.cs.n_trial;
  GraphAxes ax;
  for (int kind = 0; kind < 2; ++kind) {
    double hi = -999.9, lo = 999.9;
    for (int t = 0; t < n; ++t) {
      for (int cond = 0; cond < 2; ++cond) {
        const double v = factor(q.trs[t], kind, cond, i, b);
        if (v > hi) hi = v;
        if (v < lo) lo = v;
      }
    }
    if (!std::isfinite(lo)) axis_fault();
    nice_axis(ax.fs[kind], hi, [lo](double h) { return h * (std::trunc(lo / h) + 0.001); }, kFactorLength);
  }
  const double first = q.trs[0].lvl;
  const double last = q.trs[n - 1].lvl;
  if (!std::isfinite(first)) axis_fault();
  nice_axis(
      ax.lvl, last,
      [first](double h) {
        if (first >= 0.00001) return h * (std::trunc(first / h) + 0.001);
        return -h * (std::trunc(std::fabs(first) / h) + 1);
      },
      kLevelLength);
  return ax;
}

void grp_ticks(const GraphAxes& ax, platform::TextWriter& pzk) {
  char t[64];
  for (int kind = 0; kind < 2; ++kind) {
    const GraphAxis& a = ax.fs[kind];
    const int ya = kind == 0 ? kLower : kUpper;
    for (int k = 0; k <= a.n; ++k) {
      const double v = k * a.step + a.bottom;
      const int x = factor_x(a, v);
      common::pzk_line(pzk, x, ya, x, kind == 0 ? ya - 20 : ya + 20, 0, 2);
      platform::format_to(t, sizeof t, "%1.2f", v);
      common::pzk_text(pzk, x - 20 * text_len(t), kind == 0 ? 2650 : 470, 80, 80, 0, 2, "%s", t);
    }
  }
  const GraphAxis& a = ax.lvl;
  for (int k = 0; k <= a.n; ++k) {
    const double v = k * a.step + a.bottom;
    const int y = level_y(a, v);
    common::pzk_line(pzk, kLeft, y, kLeft + 20, y, 0, 2);
    platform::format_to(t, sizeof t, "%1.2f", v);
    common::pzk_text(pzk, 450 - 40 * text_len(t), y + 40, 80, 80, 0, 2, "%s", t);
  }
}

void grp_curves(const Quaywall& q, const GraphAxes& ax, int i, int b, platform::TextWriter& pzk) {
  const int n = q.cs.n_trial;
  // Curves in the order sliding normal, sliding seismic, overturning normal,
  // overturning seismic; the line type is the case (0 normal, 1 seismic).
  for (int kind = 0; kind < 2; ++kind) {
    for (int cond = 0; cond < 2; ++cond) {
      int px = 0, py = 0;
      for (int t = 0; t < n; ++t) {
        const int y = level_y(ax.lvl, q.trs[t].lvl);
        const int x = factor_x(ax.fs[kind], factor(q.trs[t], kind, cond, i, b));
        if (kind == 0) {
          circle(pzk, x, y);
        } else {
          square(pzk, x, y);
        }
        if (t > 0) common::pzk_put(pzk, "L %4d %4d %4d %4d %2d %2d", px, py, x, y, cond, 2);
        px = x;
        py = y;
      }
    }
  }
  // The smallest value of each curve; the earliest row wins a tie.
  double min_v[4], min_l[4];
  for (int c = 0; c < 4; ++c) {
    const int kind = c / 2, cond = c % 2;
    min_v[c] = 999.9;
    min_l[c] = q.trs[0].lvl;
    for (int t = 0; t < n; ++t) {
      const double v = factor(q.trs[t], kind, cond, i, b);
      if (v < min_v[c]) {
        min_v[c] = v;
        min_l[c] = q.trs[t].lvl;
      }
    }
    char t[64];
    platform::format_to(t, sizeof t, "%1.3f", min_v[c]);
    const int w = 30 * (text_len(t) + 1);
    const int x = factor_x(ax.fs[kind], min_v[c]);
    const int y = level_y(ax.lvl, min_l[c]);
    common::pzk_text(pzk, x - w, y, 60, 60, 0, 2, "%s", t);
    common::pzk_line(pzk, x, y, x - w, y, 0, 2);
  }
  static const char* const kLabel[4] = {"滑動/常  時", "滑動/地震時", "転倒/常  時", "転倒/地震時"};
  for (int c = 0; c < 4; ++c) {
    const int yb = kUpper + 320 * c + 50;
    common::pzk_text(pzk, 3700, yb + 80, 80, 80, 0, 2, "%s", kLabel[c]);
    if (c < 2) {
      circle(pzk, 3550, yb + 40);
    } else {
      square(pzk, 3550, yb + 40);
    }
    common::pzk_put(pzk, "L %4d %4d %4d %4d %2d 2", 3450, yb + 40, 3650, yb + 40, c % 2);
    common::pzk_text(pzk, 3450, yb + 170, 80, 80, 0, 2, "   Min =%7.3f", min_v[c]);
    common::pzk_text(pzk, 3450, yb + 260, 80, 80, 0, 2, "   W.L.=%+7.3f", min_l[c]);
  }
  common::pzk_line(pzk, 3400, 520, 4190, 520, 0, 2);
  common::pzk_line(pzk, 4190, 520, 4190, 1840, 0, 2);
  common::pzk_line(pzk, 4190, 1840, 3400, 1840, 0, 2);
  common::pzk_line(pzk, 3400, 1840, 3400, 520, 0, 2);
}

// One graph of study point i, b 0 without and 1 with the surcharge on the
// wall; the first graph of a variant starts a new page of the list.
void grp_sheet(Quaywall& q, int i, platform::TextWriter& list, int b) {
  char name[32];
  platform::format_to(name, sizeof name, "M_GRP%02d%1d.PZK", i, b);
  common::pdt_drw(list, i == 0 ? common::kNewPage : common::kSamePage, name);
  platform::TextWriter pzk;
  common::pzk_create(pzk, name, "47  31");
  grp_frame(q, i, b, pzk);
  const GraphAxes ax = grp_axes(q, i, b);
  grp_ticks(ax, pzk);
  grp_curves(q, ax, i, b, pzk);
  common::pzk_close(pzk);
}

}  // namespace

int drw_grp(Quaywall& q) {
  // Every continuous calculation stores at least one trial row.
  if (q.cs.n_trial < 1 || q.cs.n_trial > static_cast<int>(q.trs.size())) return 0;
  const int n_pt = points_in_use(q);
  platform::TextWriter list;
  common::pdt_create(list, "KBWTRSG.PDT", q.in.job, "連続計算結果グラフ");
  for (int b = 0; b < (q.in.dc.ant_q == 1 ? 2 : 1); ++b) {
    for (int i = 0; i < n_pt; ++i) grp_sheet(q, i, list, b);
  }
  common::pdt_end(list);
  common::pdt_close(list);
  return 0;
}

}  // namespace quaywall
