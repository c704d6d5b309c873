// Rounding to a multiple of a unit: halves to even inside the band around one
// half, toward and away from zero with the 0.001-unit tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "common/rounding.h"
#include "tests/support/test_support.h"

using common::rnd_unit;

namespace {

struct Case {
  double v, u;
  int mode;
  double expect;
  const char* why;
};

}  // namespace

TEST(RndUnit, RoundsByTheRuleOfTheMode) {
  const Case cases[] = {
      // Mode 0. x = v/u; the magnitude a fraction d above the lower multiple
      // f goes to the even multiple when 0.4999 < d < 0.5001, else to
      // floor(x + 0.5).
      {1.2345, 0.001, 0, 1.234, "x = 1234.5, f = 1234 even"},
      {1.2355, 0.001, 0, 1.236, "x = 1235.5, f = 1235 odd"},
      {-1.2355, 0.001, 0, -1.236, "sign carried over"},
      {0.0125, 0.001, 0, 0.012, "half at 0.001 to even"},
      {0.0135, 0.001, 0, 0.014, "half at 0.001 to even"},
      {0.125, 0.01, 0, 0.12, "half at 0.01 to even"},
      {0.135, 0.01, 0, 0.14, "half at 0.01 to even"},
      {-0.125, 0.01, 0, -0.12, "negative half to even"},
      {2.675, 0.01, 0, 2.68, "x = 267.4999999999999 in binary: the band makes it a half, 267 odd"},
      {2.50004, 1, 0, 2, "d = 0.50004 inside the band, f = 2 even"},
      {2.50009, 1, 0, 2, "d = 0.50009 just inside the band"},
      {2.50011, 1, 0, 3, "d = 0.50011 just outside: floor(3.00011)"},
      {3.49995, 1, 0, 4, "d = 0.49995 inside the band, f = 3 odd"},
      {3.49991, 1, 0, 4, "d = 0.49991 just inside the band"},
      {3.49989, 1, 0, 3, "d = 0.49989 just outside: floor(3.99989)"},
      {3.50011, 1, 0, 4, "d = 0.50011 outside: floor(4.00011)"},
      {0.0014, 0.001, 0, 0.001, "x = 1.4"},
      {0.0016, 0.001, 0, 0.002, "x = 1.6"},
      {-0.0016, 0.001, 0, -0.002, "x = -1.6"},
      {0.0, 0.001, 0, 0.0, "zero"},
      {12.3456789, 0.0001, 0, 12.3457, "x = 123456.789"},
      {0.04, 0.1, 0, 0.0, "x = 0.4 below one unit"},
      // Beyond 2^31 units the parity is still that of the whole number.
      {3000000.0005, 0.001, 0, 3000000.0, "x = 3000000000.5, f = 3e9 even"},
      {3000000.0015, 0.001, 0, 3000000.002, "x = 3000000001.5, f odd"},
      // From 1e15 units on the nudge would reach a whole unit: it is dropped
      // (e = 0), and an exact half still goes to the even multiple.
      {2e15 + 0.5, 1, 0, 2e15, "f = 2e15 even, d = 0.5; the nudge e = 1 would give 2e15 + 2"},
      {2e15 + 1.5, 1, 0, 2e15 + 2, "f = 2e15 + 1 odd, d = 0.5"},
      {2e15 + 0.25, 1, 0, 2e15, "d = 0.25: floor(x + 0.5); the nudge would give 2e15 + 1"},
      {2e15 + 0.75, 1, 0, 2e15 + 1, "d = 0.75: floor(x + 0.5)"},
      {-(2e15 + 0.5), 1, 0, -2e15, "negative"},
      {999999999999999.875, 1, 0, 1e15, "log10 gives 15 just below 1e15: no nudge of 1 either"},
      // From 2^52 units on every double is whole: unchanged.
      {1e16 + 2, 1, 0, 1e16 + 2, "1e16 units"},
      // Mode 1: floor(x + 0.001).
      {2.9995, 1, 1, 3, "within 0.001 below 3"},
      {2.998, 1, 1, 2, "0.002 below 3"},
      {-2.7, 1, 1, -2, "toward zero"},
      {0.043, 0.001, 1, 0.043, "x = 42.99999999999999 in binary"},
      {0.0429995, 0.001, 1, 0.043, "x = 42.9995"},
      {0.0429985, 0.001, 1, 0.042, "x = 42.9985"},
      {-0.0429995, 0.001, 1, -0.043, "negative"},
      // Mode 2: floor(x - 0.001) + 1.
      {3.0005, 1, 2, 3, "within 0.001 above 3"},
      {3.002, 1, 2, 4, "0.002 above 3"},
      {-2.2, 1, 2, -3, "away from zero"},
      {0.0, 1, 2, 0, "zero"},
      {0.0430005, 0.001, 2, 0.043, "x = 43.0005"},
      {0.0430015, 0.001, 2, 0.044, "x = 43.0015"},
      {-0.0430015, 0.001, 2, -0.044, "negative"},
      // Mode 9: unchanged, whatever the unit.
      {1.23456789, 0.001, 9, 1.23456789, "unchanged"},
      {-7.77777, 0.0, 9, -7.77777, "unchanged, unit unused"},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(rnd_unit(c.v, c.u, c.mode), c.expect)
        << "rnd_unit(" << c.v << ", " << c.u << ", " << c.mode << "): " << c.why;
  }
}

TEST(RndUnit, ZeroResultIsPositiveZero) {
  // A negative value rounding to zero must not print as "-0.000".
  const Case cases[] = {
      {-0.0004, 0.001, 0, 0, "x = -0.4"},
      {-0.0005, 0.001, 0, 0, "x = -0.5, half to even 0"},
      {-0.9, 1, 1, 0, "toward zero"},
      {-0.0000005, 0.001, 2, 0, "x = -0.0005, within the tolerance of 0"},
      {-0.0, 0.001, 0, 0, "negative zero in"},
  };
  for (const Case& c : cases) {
    const double r = rnd_unit(c.v, c.u, c.mode);
    EXPECT_EQ(r, 0.0) << c.why;
    EXPECT_FALSE(std::signbit(r)) << c.why;
  }
}

TEST(RndUnitDeath, StopsOnAModeUnitOrValueItCannotRound) {
  kbwtest::TempDir d;
  kbwtest::ChangeDir cd(d.path());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {1.5, 0.001, 3, 0, "unknown mode"},
      {1.5, 0.001, -1, 0, "negative mode"},
      {1.5, 0.0, 0, 0, "zero unit"},
      {1.5, -0.001, 0, 0, "negative unit"},
      {1.5, nan, 0, 0, "NaN unit"},
      {1.5, inf, 1, 0, "infinite unit"},
      {nan, 0.001, 0, 0, "NaN value"},
      {-inf, 0.001, 2, 0, "infinite value"},
      {1e300, 1e-10, 0, 0, "value beyond the range in units"},
  };
  for (const Case& c : cases) {
    std::remove("mode.flg");
    EXPECT_EXIT(rnd_unit(c.v, c.u, c.mode), testing::ExitedWithCode(1), "\\[error\\] rnd_unit")
        << c.why;
    EXPECT_EQ(kbwtest::read_file("mode.flg"), "-1\r\n") << c.why;
  }
}
