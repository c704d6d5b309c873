// Line rules of the input files: numeric lines read with the rules of sscanf,
// text cut at byte capacities, the line end removed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/text_input.h"
#include "tests/support/test_support.h"

using common::copy_text;
using common::cut_nl;
using common::scan;
using common::scan_each;

TEST(Scan, StopsAtTheFirstValueThatCannotBeRead) {
  struct Case {
    const char* line;
    int count;         // values read
    double a, b, c;    // fields after the read; 9 marks a field left as it was
  } cases[] = {
      {"1.5,2,3", 3, 1.5, 2, 3},
      {"1.5, 2, 3", 3, 1.5, 2, 3},        // a blank after a comma is skipped
      {"1.5 ,2,3", 1, 1.5, 9, 9},         // a blank before the comma stops the line
      {"1.5,,3", 1, 1.5, 9, 9},           // an empty value stops the line
      {"1.5,x,3", 1, 1.5, 9, 9},
      {"", 0, 9, 9, 9},                   // a missing value sets nothing
      {"-.5e1,+2,1e-3,7", 3, -5, 2, 0.001},  // usual C forms; extra values are ignored
      {"  4", 1, 4, 9, 9},
  };
  for (const auto& c : cases) {
    double a = 9, b = 9, d = 9;
    EXPECT_EQ(scan(c.line, a, b, d), c.count) << c.line;
    EXPECT_DOUBLE_EQ(a, c.a) << c.line;
    EXPECT_DOUBLE_EQ(b, c.b) << c.line;
    EXPECT_DOUBLE_EQ(d, c.c) << c.line;
  }
}

TEST(Scan, IntegerFieldsAndMixedLines) {
  // An integer written with a decimal point reads its integer part and stops the line.
  int i = 7, j = 7;
  EXPECT_EQ(scan("2.0,3", i, j), 1);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(j, 7);

  int k = 0;
  double r = 0;
  short s = 0;
  float f = 0;
  EXPECT_EQ(scan("3,0.25,-4,1.5", k, r, s, f), 4);
  EXPECT_EQ(k, 3);
  EXPECT_DOUBLE_EQ(r, 0.25);
  EXPECT_EQ(s, -4);
  EXPECT_FLOAT_EQ(f, 1.5f);

  // scan_each fills fields through an accessor, for strided tables.
  double t[4][2] = {};
  EXPECT_EQ(scan_each("1,2,3", 4, [&](int n) -> double& { return t[n][1]; }), 3);
  EXPECT_DOUBLE_EQ(t[2][1], 3);
  EXPECT_DOUBLE_EQ(t[3][1], 0);
  EXPECT_DOUBLE_EQ(t[0][0], 0);
}

TEST(ScanLine, TellsWhatIsWrongWithAField) {
  using common::FieldFault;
  using common::ScanResult;
  struct Case {
    const char* line;
    int count;         // values read and stored
    FieldFault fault;
    int field;         // faulty field (from 0)
    const char* text;  // the faulty field as written
  } cases[] = {
      // Forms that end the line without fault.
      {"1.5,2,3", 3, FieldFault::kNone, 0, ""},
      {"1.5,2", 2, FieldFault::kNone, 0, ""},        // a shorter line
      {"1.5,2,", 2, FieldFault::kNone, 0, ""},       // a trailing comma
      {"1.5,2,  ", 2, FieldFault::kNone, 0, ""},
      {"1.5,,", 1, FieldFault::kNone, 0, ""},        // empty fields at the end
      {"1.5 ,2,3", 1, FieldFault::kNone, 0, ""},     // a blank before the comma stops the line
      {"1.5,2,3,junk", 3, FieldFault::kNone, 0, ""}, // behind the last field nothing is read
      {"3  ", 1, FieldFault::kNone, 0, ""},
      {"1e-999", 1, FieldFault::kNone, 0, ""},       // below the range of a double: 0, a finite value
      // Faults.
      {"1.5,,3", 1, FieldFault::kLostValues, 1, ""},
      {",2", 0, FieldFault::kLostValues, 0, ""},
      {"1.5,x,3", 1, FieldFault::kNotNumber, 1, "x"},
      {"1.5,2x ,3", 2, FieldFault::kNotNumber, 1, "2x"},
      {"1.5,2 3", 2, FieldFault::kNotNumber, 1, "2 3"},
      {"-", 0, FieldFault::kNotNumber, 0, "-"},
      {"0x10", 0, FieldFault::kNotNumber, 0, "0x10"},
      {"nan", 0, FieldFault::kNotFinite, 0, "nan"},
      {"1,INF", 1, FieldFault::kNotFinite, 1, "INF"},
      {"1,2,-infinity", 2, FieldFault::kNotFinite, 2, "-infinity"},
      {"2e308", 0, FieldFault::kNotFinite, 0, "2e308"},  // beyond DBL_MAX, about 1.8e308
      // An exponent mark without its digits: the C library reads the number
      // before it, which would be taken silently.
      {"1e", 0, FieldFault::kNotNumber, 0, "1e"},
      {"1,1e+", 1, FieldFault::kNotNumber, 1, "1e+"},
      {"1.5e,2", 0, FieldFault::kNotNumber, 0, "1.5e"},
      {"1,2,2E-", 2, FieldFault::kNotNumber, 2, "2E-"},
      {"1.5e 3", 0, FieldFault::kNotNumber, 0, "1.5e 3"},
      {"1e5,1.e-3,1.", 3, FieldFault::kNone, 0, ""},  // complete forms
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    double v[3] = {9, 9, 9};
    ScanResult r;
    EXPECT_EQ(common::scan_line(r, c.line, v[0], v[1], v[2]), c.count);
    EXPECT_EQ(r.count, c.count);
    EXPECT_EQ(r.fault, c.fault);
    if (c.fault == FieldFault::kNone) continue;
    EXPECT_EQ(r.field, c.field);
    EXPECT_FALSE(r.integer);
    if (c.fault != FieldFault::kLostValues) {
      EXPECT_EQ(std::string(r.text, r.len), c.text);
    }
    // A value that is not finite is never stored.
    if (c.fault == FieldFault::kNotFinite) {
      EXPECT_EQ(v[c.field], 9);
    }
  }
}

TEST(ScanLine, IntegersOutsideTheirFieldAreNotWrapped) {
  using common::FieldFault;
  using common::ScanResult;
  struct Case {
    const char* line;
    FieldFault fault;
  } ints[] = {
      {"2147483647", FieldFault::kNone},        // INT_MAX = 2^31 - 1
      {"-2147483648", FieldFault::kNone},       // INT_MIN
      {"2147483648", FieldFault::kOutOfRange},  // would wrap to INT_MIN
      {"4294967298", FieldFault::kOutOfRange},  // would wrap to 2
      {"-2147483649", FieldFault::kOutOfRange},
      {"99999999999999999999", FieldFault::kOutOfRange},  // beyond 64 bits as well
      {"2.0", FieldFault::kNotNumber},          // a real in an integer field
      {"1e3", FieldFault::kNotNumber},
      {"12abc", FieldFault::kNotNumber},
  };
  for (const Case& c : ints) {
    SCOPED_TRACE(c.line);
    int v = 7;
    ScanResult r;
    common::scan_line(r, c.line, v);
    EXPECT_EQ(r.fault, c.fault);
    EXPECT_TRUE(c.fault == FieldFault::kNone || r.integer);
    if (c.fault == FieldFault::kOutOfRange) {
      EXPECT_EQ(v, 7);  // not stored
    } else if (c.fault == FieldFault::kNone) {
      EXPECT_EQ(std::to_string(v), c.line);
    }
  }
  // A short field holds -32768 to 32767.
  short s = 0;
  ScanResult r;
  common::scan_line(r, "32767", s);
  EXPECT_EQ(r.fault, FieldFault::kNone);
  EXPECT_EQ(s, 32767);
  common::scan_line(r, "32768", s);
  EXPECT_EQ(r.fault, FieldFault::kOutOfRange);
  EXPECT_EQ(s, 32767);
  // A float field: beyond FLT_MAX (about 3.4e38) the value is not finite.
  float f = 0;
  common::scan_line(r, "1e39", f);
  EXPECT_EQ(r.fault, FieldFault::kNotFinite);
  // 3e38 is a float; a field that takes it needs a bound beyond kMaxReal.
  common::scan_line(r, "3e38", common::bounded(f, 1e39));
  EXPECT_EQ(r.fault, FieldFault::kNone);
  EXPECT_FLOAT_EQ(f, 3e38f);
}

TEST(ScanLine, RealsBeyondTheirBoundAreRefused) {
  using common::FieldFault;
  using common::ScanResult;
  // A plain real field holds up to 10^7 in magnitude, a field in metres up
  // to 10^4 (10 km); the bound itself is taken.
  struct Case {
    const char* line;
    bool in_metres;
    FieldFault fault;
  } cases[] = {
      {"10000000", false, FieldFault::kNone},
      {"-1e7", false, FieldFault::kNone},
      {"10000000.5", false, FieldFault::kTooLarge},
      {"-9.2e18", false, FieldFault::kTooLarge},
      {"1e300", false, FieldFault::kTooLarge},
      {"10000", true, FieldFault::kNone},
      {"-10000.0", true, FieldFault::kNone},
      {"10000.001", true, FieldFault::kTooLarge},
      {"-32768", true, FieldFault::kTooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    double v = 7;
    ScanResult r;
    if (c.in_metres) {
      common::scan_line(r, c.line, common::metres(v));
    } else {
      common::scan_line(r, c.line, v);
    }
    EXPECT_EQ(r.fault, c.fault);
    if (c.fault == FieldFault::kTooLarge) {
      EXPECT_EQ(v, 7);  // not stored
      EXPECT_EQ(r.limit, c.in_metres ? 1e4 : 1e7);
      EXPECT_EQ(std::string(r.text, r.len), c.line);
    } else {
      EXPECT_EQ(v, std::atof(c.line));
    }
  }
  // The bound applies to a float field and through an accessor as well; the
  // field behind the one refused keeps its value.
  float f = 1;
  ScanResult r;
  common::scan_line(r, "2,20000", f, common::metres(f));
  EXPECT_EQ(r.fault, FieldFault::kTooLarge);
  EXPECT_EQ(r.field, 1);
  EXPECT_EQ(f, 2.0f);
  double t[3] = {9, 9, 9};
  EXPECT_EQ(common::scan_each_line(r, "1,-2e4,3", 3, [&](int k) { return common::metres(t[k]); }), 1);
  EXPECT_EQ(r.fault, FieldFault::kTooLarge);
  EXPECT_EQ(t[1], 9);
}

TEST(Cp932, FirstByteThatBreaksTheText) {
  struct Case {
    std::string text;
    std::size_t fault;  // position of the first byte that breaks it; npos: none
  } cases[] = {
      {"", std::string::npos},
      {"CAISSON 1\t-1.0\x7f", std::string::npos},  // ASCII, control characters included
      {"\xb9\xb0\xbf\xdd", std::string::npos},    // half-width katakana ｹｰｿﾝ, 0xA1 to 0xDF
      {"\x83\x50\x81\x5b\x83\x5c\x83\x93", std::string::npos},  // ケーソン
      {"\x81\x40\x9f\xfc\xe0\x40\xfc\x7e\x83\x80", std::string::npos},  // lead and second bytes at their ends
      {"\xf0\x40", std::string::npos},             // a user-defined character
      {"ab\x88", 2},                                 // a lone lead byte at the end
      {"\x83\x50\x83", 2},
      {"\x83 L", 0},                                  // a lead byte before a blank
      {"\x83\x3f", 0},                               // second bytes start at 0x40
      {"\x83\x7f", 0},                               // 0x7F is none
      {"\x83\xfd", 0},                               // nor is 0xFD
      {"a\x80", 1},                                   // bytes that start no character
      {"a\xa0", 1},
      {"\xfd", 0},
      {"\xfe", 0},
      {"ab\xff", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::size_t want = c.fault == std::string::npos ? c.text.size() : c.fault;
    EXPECT_EQ(common::cp932_fault(c.text.data(), c.text.size()), want);
  }
}

TEST(CutNl, RemovesLineFeedsAndTerminatesTheBuffer) {
  char one[256] = "5\n";
  cut_nl(one, 256);
  EXPECT_STREQ(one, "5");

  // A 255-character line without a line feed keeps its 255 characters.
  char full[256];
  std::memset(full, 'a', 255);
  full[255] = 'z';
  cut_nl(full, 256);
  EXPECT_EQ(std::strlen(full), 255u);
}

TEST(CopyText, CutsAtTheByteCapacityWithoutSplittingACharacter) {
  // "業務" is four Shift-JIS bytes; "a業務" is five.
  std::string two = kbwtest::sjis(u8"a業務");
  char dst[24];
  struct Case {
    std::size_t max;
    std::size_t expected;
  } cases[] = {{5, 5}, {4, 3}, {3, 3}, {2, 1}, {1, 1}, {0, 0}};
  for (const auto& c : cases) {
    copy_text(dst, two.c_str(), c.max);
    EXPECT_EQ(std::strlen(dst), c.expected) << "max " << c.max;
  }
  // The capacity of the field limits the copy as well.
  char small[4];
  copy_text(small, "abcdef", 20);
  EXPECT_STREQ(small, "abc");
  // A lone lead byte at the end of the text is copied as a byte of its own.
  copy_text(dst, "ab\x88", 20);
  EXPECT_STREQ(dst, "ab\x88");
}
