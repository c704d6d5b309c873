// The writers' printf formatting against the C library's snprintf, which it
// must match byte for byte.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "platform/format.h"

#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

namespace {

std::string c_lib(const char* fmt, double v) {
  char buf[1024];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

std::string c_lib(const char* fmt, int v) {
  char buf[1024];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

std::string c_lib(const char* fmt, const char* v) {
  char buf[1024];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

// The fixed-point formats of the lists, pages, sheets and CSVs.
const char* const kFixed[] = {
    "%6.3f",  "%7.3f",   "%8.3f",   "%1.3f",   "%10.3f", "%12.3f", "%5.2f",  "%9.3f",  "%+7.3f",
    "%+8.3f", "%5.1f",   "%6.2f",   "%6.3lf",  "%8.3lf", "%1.4f",  "%5.3f",  "%4.2f",  "%1.10f",
    "%.3f",   "%10.4f",  "%4.1f",   "%8.4f",   "%11.3f", "%1.2f",  "%6.4f",  "%8.2f",  "%f",
    "%6.1f",  "%3.0f",   "%16.9f",  "%16.8f",  "%16.6lf", "%1.1f", "%+6.3f", "%+1.3f", "%.1f",
    "%+7.3lf", "%16.7lf", "%-8.3f", "%08.3f",  "%+08.3f", "% 8.3f", "%#.0f", "%.0f",  "%.17f",
    "%.25f",  "%-+10.2f",
};

// Values where a fixed-point conversion goes wrong first: zero of both signs,
// ties at the last digit (exact in binary, so printf rounds them to even),
// the nearest doubles on either side of a decimal half, negative values that
// round to zero, values with more digits than the field, huge and tiny ones.
const double kValues[] = {
    0.0,     -0.0,      0.5,         1.5,         2.5,          -2.5,         0.125,     0.375,
    -0.125,  0.0625,    0.0005,      -0.0005,     0.00049999,   -0.0004,      1.0005,    2.0005,
    300.9,   102.2996,  102.2995,    -12.5,       -11.7,        0.1,          0.7,       1e-300,
    -1e-300, 123456.5,  1234567.891, 9.9995,      99.9995,      -99.9995,     999999.9995, 1e15,
    -1e15,   1.5e17,    9.9e17,      1e18,        1e19,         1.7976931348623157e308, -1e300,
    4.9e-324, 2.2250738585072014e-308, 0.045, 3.14159265358979, -3.14159265358979, 1.0 / 3.0,
};

TEST(Format, FixedPointAsTheCLibrary) {
  for (const char* f : kFixed) {
    for (double v : kValues) {
      EXPECT_EQ(platform::format(f, v), c_lib(f, v)) << f << " of " << v;
      // The neighbours of the value in binary as well.
      for (double w : {std::nextafter(v, HUGE_VAL), std::nextafter(v, -HUGE_VAL)}) {
        EXPECT_EQ(platform::format(f, w), c_lib(f, w)) << f << " of " << w;
      }
    }
  }
}

TEST(Format, FixedPointHandWorked) {
  struct Case {
    const char* fmt;
    double v;
    const char* text;
  };
  const Case cases[] = {
      {"%8.3f", -0.0, "  -0.000"},     // the sign of negative zero is written
      {"%8.3f", -0.0004, "  -0.000"},  // so is that of a value that rounds to zero
      {"%+7.3f", 0.0, " +0.000"},
      {"%.2f", 0.125, "0.12"},  // 0.125 is exact: a tie goes to the even digit
      {"%.2f", 0.375, "0.38"},
      {"%.0f", 2.5, "2"},
      {"%.0f", 3.5, "4"},
      {"%.3f", 0.0005, "0.001"},  // 0.0005 is stored a little above the half
      {"%.3f", 1.0005, "1.000"},  // 1.0005 a little below it
      {"%4d", 123456, "123456"},  // a field too small for the value grows
      {"%6.3f", 12345.6789, "12345.679"},
      {"%-16s|", 0, "KBW_SKJ         |"},  // the text is KBW_SKJ
      {"%+8.3lf", 7.25, "  +7.250"},
      {"%#.0f", 7.0, "7."},
      {"%08.3f", -1.5, "-001.500"},
  };
  for (const Case& c : cases) {
    if (std::strchr(c.fmt, 's') != nullptr) {
      EXPECT_EQ(platform::format(c.fmt, "KBW_SKJ"), c.text);
    } else if (std::strchr(c.fmt, 'd') != nullptr) {
      EXPECT_EQ(platform::format(c.fmt, static_cast<int>(c.v)), c.text) << c.fmt;
    } else {
      EXPECT_EQ(platform::format(c.fmt, c.v), c.text) << c.fmt << " of " << c.v;
    }
  }
}

TEST(Format, NotFiniteAsTheCLibrary) {
  for (const char* f : {"%8.3f", "%+8.3f", "%-8.3f", "%08.3f", "%f"}) {
    for (double v : {HUGE_VAL, -HUGE_VAL, std::nan(""), -std::nan("")}) {
      EXPECT_EQ(platform::format(f, v), c_lib(f, v)) << f;
    }
  }
}

TEST(Format, IntegersAsTheCLibrary) {
  const char* const formats[] = {"%4d", "%d",  "%1d",  "%2d",  "%3d",   "%8d",  "%02d", "%-5d",
                                 "%+d", "% d", "%05d", "%-05d", "%.3d", "%8.3d", "%.0d", "%+05d", "%i"};
  const int values[] = {0, 1, -1, 9, 10, -10, 99, 100, 999, 1000, 9999, 10000, -9999, 123456, INT_MAX, INT_MIN};
  for (const char* f : formats) {
    for (int v : values) EXPECT_EQ(platform::format(f, v), c_lib(f, v)) << f << " of " << v;
  }
}

TEST(Format, TextAndMixedFormats) {
  const std::string sjis = "\x83\x50\x81\x5B\x83\x5C\x83\x93";  // two-byte characters pass unchanged
  for (const char* f : {"%s", "%-16s", "%8s", "%.3s", "%-20s|", "%12s"}) {
    EXPECT_EQ(platform::format(f, sjis.c_str()), c_lib(f, sjis.c_str())) << f;
    EXPECT_EQ(platform::format(f, ""), c_lib(f, "")) << f;
  }
  char want[256];
  std::snprintf(want, sizeof want, "%.*s|%-8.*s|%*s|%-*d|%c%3c%-3c|100%%", 4, "abcdefgh", 2, "xyz", 6, "ab", 5, 42,
                'a', 'b', 'c');
  EXPECT_EQ(platform::format("%.*s|%-8.*s|%*s|%-*d|%c%3c%-3c|100%%", 4, "abcdefgh", 2, "xyz", 6, "ab", 5, 42, 'a',
                             'b', 'c'),
            want);
  // A negative width from the argument list is the '-' flag, a negative precision none.
  std::snprintf(want, sizeof want, "[%*d][%.*f]", -6, 12, -1, 2.5);
  EXPECT_EQ(platform::format("[%*d][%.*f]", -6, 12, -1, 2.5), want);
  // Conversions handed on to the C library.
  std::snprintf(want, sizeof want, "%g %.17g %e %x %5u %ld %lld", 0.1, 1.0 / 3.0, 12345.678, 255U, 7U, -5L, -6LL);
  EXPECT_EQ(platform::format("%g %.17g %e %x %5u %ld %lld", 0.1, 1.0 / 3.0, 12345.678, 255U, 7U, -5L, -6LL), want);
  // A command line of a drawing file.
  EXPECT_EQ(platform::format("L %4d %4d %4d %4d %1d %1d\n", 100, 300, 4000, 6200, 0, 3),
            "L  100  300 4000 6200 0 3\n");
}

TEST(Format, LongTextAndTheBufferContract) {
  const std::string big(3000, 'x');
  EXPECT_EQ(platform::format("<%s>%8.3f", big.c_str(), 1.5), "<" + big + ">   1.500");
  char buf[8];
  EXPECT_EQ(platform::format_to(buf, sizeof buf, "%8.3f", -12.25), 8);  // the whole length is returned
  EXPECT_STREQ(buf, " -12.25");                                          // and the text cut to fit with its NUL
  EXPECT_EQ(platform::format_to(nullptr, 0, "%d", 12345), 5);
  std::string s = "head ";
  platform::append_format(s, "%02d  %s", 7, "text");
  EXPECT_EQ(s, "head 07  text");
}

// Random values and formats against the C library: the digits of every
// double that the formats can meet, not only the chosen ones.
TEST(Format, RandomValuesAsTheCLibrary) {
  std::mt19937_64 gen(20261219);
  int differ = 0;
  for (int i = 0; i < 200000 && differ < 10; ++i) {
    double v = 0;
    switch (i % 4) {
      case 0: {  // any bit pattern
        const std::uint64_t bits = gen();
        std::memcpy(&v, &bits, sizeof v);
        break;
      }
      case 1:  // thousandths and the halves between them
        v = static_cast<double>(static_cast<std::int64_t>(gen() % 40000001) - 20000000) * 0.0005;
        break;
      case 2:  // any magnitude
        v = std::ldexp(static_cast<double>(gen() >> 11), static_cast<int>(gen() % 160) - 130);
        break;
      default:  // small negative values
        v = -static_cast<double>(gen() % 100000) * 1e-7;
        break;
    }
    const char* f = kFixed[i % (sizeof kFixed / sizeof kFixed[0])];
    if (platform::format(f, v) != c_lib(f, v)) {
      ++differ;
      ADD_FAILURE() << f << " of " << v << ": " << platform::format(f, v) << " against " << c_lib(f, v);
    }
  }
}

}  // namespace
