#include "common/rounding.h"

#include <cmath>
#include <cstdio>

#include "platform/format.h"
#include "platform/process.h"

namespace common {

namespace {

[[noreturn]] void bad_rounding(double v, double u, int mode) {
  char text[160];
  platform::format_to(text, sizeof text, "rnd_unit: 丸めできません (値 %.17g, 単位 %.17g, モード %d)", v, u,
                mode);
  platform::stop_error(text);
}

}  // namespace

double rnd_nearest_units(double x) {
  if (x == 0.0) return 0.0;
  // From 2^52 units on every double is a whole number already.
  if (x >= 4503599627370496.0) return x;
  // A nudge of about one part in 1e15 of x lifts values that should be whole
  // or half but fell a few binary digits short.
  const int k = static_cast<int>(std::log10(x));  // truncated toward zero
  // From 1e15 units on the nudge would reach a whole unit and shift the
  // result; there the value is rounded without it (halves still to even).
  const double e = (k >= 15) ? 0.0 : std::pow(10.0, k - 15);
  const double f = std::floor(x + e);
  const double d = x - f;
  if (d > 0.4999 && d < 0.5001) {
    // f < 2^52 here, so its parity is taken exactly on the floating value.
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
  }
  return std::floor(x + 0.5 + e);
}

double rnd_unit(double v, double u, int mode) {
  if (mode == 9) return v;
  if (mode < 0 || mode > 2 || !std::isfinite(u) || !(u > 0.0) || !std::isfinite(v)) {
    bad_rounding(v, u, mode);
  }
  double x = v / u;
  if (!std::isfinite(x)) bad_rounding(v, u, mode);
  double s = 1.0;
  if (x < 0.0) {
    s = -1.0;
    x = -x;
  }
  double r;
  if (mode == 0) {
    r = rnd_nearest_units(x);
  } else if (mode == 1) {
    r = std::floor(x + 0.001);
  } else {
    r = std::floor(x - 0.001) + 1.0;
  }
  if (r == 0.0) return 0.0;  // never -0, which would print as "-0.000"
  return r * s * u;
}

}  // namespace common
