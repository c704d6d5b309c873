// The earth pressure chapters of a whole run of quaywall on the example
// caisson section: one list per design case, in chapters 2 to 5.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/section.h"

TEST(EarthPressureChapter, EveryDesignCaseOfTheExample) {
  kbwtest::Section s;
  const kbwtest::RunResult r = s.run();
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(s.flag(), "0\r\n");
  const char8_t* lines[4] = {u8"00  2.常 時(L.W.L. +0.000m) 安定計算", u8"00  3.地震時(L.W.L. +0.000m) 安定計算",
                          u8"00  4.常 時(H.W.L. +1.800m) 安定計算", u8"00  5.地震時(H.W.L. +1.800m) 安定計算"};
  for (int c = 0; c < 4; ++c) {
    const std::string name = "KBW" + std::to_string(c) + "2DAT.PDT";
    ASSERT_TRUE(s.has(name)) << name;
    const std::vector<std::string> l = s.lines(name);
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[3], kbwtest::sjis(lines[c])) << name;
    EXPECT_EQ(l[4], "01  " + std::to_string(c + 2) + "-1") << name;
    EXPECT_EQ(l.back(), "$E") << name;
  }
  // At H.W.L. the residual water pressure is not considered.
  const std::vector<std::string> zan = s.lines("M_ZAN2B.PFM");
  ASSERT_EQ(zan.size(), 5u);
  EXPECT_EQ(zan[1], "3");
  EXPECT_NE(zan[4].find(kbwtest::sjis(u8"残留水圧は考慮しない")), std::string::npos);
}
