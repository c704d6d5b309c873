// Line rules of the input files: numeric lines read with the rules of sscanf,
// text cut at byte capacities, the line end removed.
#include <gtest/gtest.h>

#include <cstring>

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
