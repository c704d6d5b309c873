#include "dimdraw/chain.h"

#include <new>
#include <string>

#include "common/drawing_file.h"
#include "dimdraw/sheet.h"
#include "platform/process.h"

namespace dimdraw {

namespace {

// How a writer draws: its direction, label decimals, tick half-length (in
// multiples of T) and whether its segments get arrowheads.
struct Style {
  bool vertical;
  const char* fmt;
  double tick;
  bool heads;
};

constexpr Style kH{false, "%1.2f", 0.2, false};
constexpr Style kV{true, "%1.2f", 0.2, false};
constexpr Style kH3{false, "%1.3f", 0.3, true};
constexpr Style kV3{true, "%1.3f", 0.2, true};

// Room assumed beyond either end of the chain.
constexpr int kEndRoom = 200;
// Arrowheads: length along the line and half-width across it; segments
// shorter than kHeadMin get none.
constexpr int kHeadLen = 35;
constexpr int kHeadHalf = 10;
constexpr int kHeadMin = 100;

void line(platform::TextWriter& f, int x1, int y1, int x2, int y2) { common::pzk_line(f, x1, y1, x2, y2, 0, 2); }

// The chain along its own axis: positions grow with the chain for a
// horizontal writer and shrink (upward on the sheet) for a vertical one.
int chain(Dimdraw& dd, const Style& st, int x, int y, int n, const double* kan, int d, platform::TextWriter& f) {
  const double s = dd.sh.s;
  const int T = dd.T;
  const int dir = st.vertical ? -1 : 1;
  const int origin = st.vertical ? y : x;  // where the chain starts along its axis
  const int tick = tsz(dd, st.tick);  // half-length of an inner tick across the line
  int prev = origin;
  int side = 1;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    sum += kan[i];
    if (kan[i] <= 0) continue;
    const int w = ftol(dd, s * kan[i]);
    const int e = origin + dir * ftol(dd, s * sum);
    // Inner ticks; the chain's two ends have theirs from the row.
    if (i < n - 1) {
      if (st.vertical) {
        line(f, x - tick, e, x + tick, e);
      } else {
        line(f, e, y - tick, e, y + tick);
      }
    }
    if (st.heads && w >= kHeadMin) {
      const int p = e - dir * w;
      if (st.vertical) {
        line(f, x, p, x - kHeadHalf, p - kHeadLen);
        line(f, x, p, x + kHeadHalf, p - kHeadLen);
        line(f, x, e, x - kHeadHalf, e + kHeadLen);
        line(f, x, e, x + kHeadHalf, e + kHeadLen);
      } else {
        line(f, p, y, p + kHeadLen, y - kHeadHalf);
        line(f, p, y, p + kHeadLen, y + kHeadHalf);
        line(f, e, y, e - kHeadLen, y - kHeadHalf);
        line(f, e, y, e - kHeadLen, y + kHeadHalf);
      }
    }
    const std::string label = label_of(st.fmt, kan[i]);
    const int lw = static_cast<int>(label.size()) * T / 2;
    // Room for the label after and before the segment, and two segments away.
    // The room before counts from the third segment on (i > 1, i > 2), so the
    // first two segments always see the chain's end room behind them.
    const long long a = w + static_cast<long long>(i < n - 1 ? ftol(dd, s * kan[i + 1]) : kEndRoom);
    const long long b = w + static_cast<long long>(i > 1 ? ftol(dd, s * kan[i - 1]) : kEndRoom);
    // Label start along the axis: centred on the segment, running on from
    // its start into the next segment, or ending at its end and reaching
    // back into the previous one. A vertical label reads upward, so its
    // start is its lower end.
    const int centred = (prev + e) / 2 - dir * (lw / 2);
    const int run_on = prev;
    const int reach_back = e - dir * lw;
    int at;
    if (w > lw) {
      at = centred;
    } else if (a > lw + T / 2) {
      at = run_on;
    } else if (b > lw + T / 2) {
      at = reach_back;
    } else if (a + b - w > lw) {
      at = centred;
    } else {
      const long long a2 = w + static_cast<long long>(i < n - 2 ? ftol(dd, s * kan[i + 2]) : kEndRoom);
      const long long b2 = w + static_cast<long long>(i > 2 ? ftol(dd, s * kan[i - 2]) : kEndRoom);
      at = b2 > a2 ? reach_back : b2 < a2 ? run_on : centred;
    }
    if (st.vertical) {
      const int xl = side > 0 ? x - tsz(dd, 0.4) : x + tsz(dd, 1.4);
      common::pzk_text(f, xl, at, T, T, 90, 2, "%s", label.c_str());
    } else {
      const int yl = side > 0 ? y - tsz(dd, 0.4) : y + tsz(dd, 1.4);
      common::pzk_text(f, at, yl, T, T, 0, 2, "%s", label.c_str());
    }
    side *= d;
    prev = e;
  }
  return 0;
}

bool is_vertical(ChainWriter w) { return w == chain_v || w == chain_v3; }

}  // namespace

int chain_h(Dimdraw& dd, int x, int y, int n, const double* kan, int d, platform::TextWriter& f) {
  return chain(dd, kH, x, y, n, kan, d, f);
}
int chain_v(Dimdraw& dd, int x, int y, int n, const double* kan, int d, platform::TextWriter& f) {
  return chain(dd, kV, x, y, n, kan, d, f);
}
int chain_h3(Dimdraw& dd, int x, int y, int n, const double* kan, int d, platform::TextWriter& f) {
  return chain(dd, kH3, x, y, n, kan, d, f);
}
int chain_v3(Dimdraw& dd, int x, int y, int n, const double* kan, int d, platform::TextWriter& f) {
  return chain(dd, kV3, x, y, n, kan, d, f);
}

std::vector<double> new_kan(int n) {
  std::vector<double> kan;
  try {
    kan.reserve(static_cast<std::size_t>(n) + 1);
  } catch (const std::bad_alloc&) {
    platform::stop_error("メモリー(kan)が確保できません");
  }
  return kan;
}

std::vector<double> kan_of(std::initializer_list<double> entries) {
  std::vector<double> kan = new_kan(static_cast<int>(entries.size()));
  kan.assign(entries);
  return kan;
}

void dim_chain(Dimdraw& dd, platform::TextWriter& f, ChainWriter writer, int start, int band_a, int band_b, int line,
               const std::vector<double>& kan, int d) {
  double total = 0;
  for (double k : kan) total += k;
  const int n = static_cast<int>(kan.size());
  if (is_vertical(writer)) {
    const int end = start - ftol(dd, total * dd.sh.s);
    common::pzk_line(f, band_a, start, band_b, start, 0, 2);
    common::pzk_line(f, band_a, end, band_b, end, 0, 2);
    common::pzk_line(f, line, start, line, end, 0, 2);
    writer(dd, line, start, n, kan.data(), d, f);
  } else {
    const int end = start + ftol(dd, total * dd.sh.s);
    common::pzk_line(f, start, band_a, start, band_b, 0, 2);
    common::pzk_line(f, end, band_a, end, band_b, 0, 2);
    common::pzk_line(f, start, line, end, line, 0, 2);
    writer(dd, start, line, n, kan.data(), d, f);
  }
}

}  // namespace dimdraw
