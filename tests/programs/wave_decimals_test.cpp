// Whole runs of quaywall on the caisson example with the decimals of the
// wave-case R.W.L. (wv_dec, condition file line 221) changed: a run that
// studies a wave-recession case needs a count of 0 to 15 and otherwise stops
// before its first case with an "error" box naming the field; a run that
// studies none goes on whatever the field holds.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::RunResult;
using kbwtest::Section;
using kbwtest::utf8;

constexpr int kOptionsLine = 221;  // ecc_neg, ecc_ang, back_ang, lay2_rx, wv_rwl, wv_dec, pu_mode

// The three wave-recession cases switched on, in the standing-wave form:
// SWL +1.8, 0.0 and +0.9, H 2.0 m, T 8 s, the sea bottom for h at -13.0 and
// for d at -15.0.
void wave_recession(const Section& s) {
  const char* lines[][2] = {{"124", "1"},           {"125", "1"},         {"126", "1,1,1,0"},
                            {"127", "1.8,0.0,0.9,0"}, {"142", "2.0,2.0,2.0,0"}, {"143", "8.0,8.0,8.0,0"},
                            {"145", "-13.0,-13.0,-13.0,0"}, {"146", "-15.0,-15.0,-15.0,0"}};
  for (const auto& l : lines) s.set_line("kbwjkn.cal", std::stoi(l[0]), l[1]);
}

struct Decimals {
  const char* name;
  const char* wave_on;  // line 124
  const char* wv_on;    // line 126
  int wv_dec;
  bool stops;
};

void PrintTo(const Decimals& d, std::ostream* os) { *os << d.name; }

class WaveDecimals : public testing::TestWithParam<Decimals> {};

TEST_P(WaveDecimals, StopBeforeTheFirstCaseOnlyWhenAWaveCaseIsStudied) {
  const Decimals& d = GetParam();
  Section s;
  wave_recession(s);
  s.set_line("kbwjkn.cal", 124, d.wave_on);
  s.set_line("kbwjkn.cal", 126, d.wv_on);
  s.set_line("kbwjkn.cal", kOptionsLine, "0,0,0,0,0," + std::to_string(d.wv_dec) + ",0");
  RunResult r = s.run();
  if (d.stops) {
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(s.flag(), "-1\r\n");
    const std::string box = "[error] " + utf8(u8"引き波時残留水位の小数点以下桁数 (wv_dec = ") + std::to_string(d.wv_dec) +
                            utf8(u8") は 0 から 15 の範囲でなければなりません。");
    EXPECT_NE(r.err.find(box), std::string::npos) << r.err;
    // Stopped before the input-conditions chapter and the first case.
    EXPECT_FALSE(s.has("KBW00SKJ.PDT"));
    EXPECT_FALSE(s.has("KBW02DAT.PDT"));
    EXPECT_EQ(r.err.find(utf8(u8"処理FILE")), std::string::npos) << r.err;
  } else {
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(s.flag(), "0\r\n");
    EXPECT_TRUE(s.has("KBW02DAT.PDT"));
    // The first wave case (case digit 4) is computed when it is studied.
    const bool first_studied = std::string(d.wave_on) == "1" && d.wv_on[0] == '1';
    EXPECT_EQ(s.has("KBW42DAT.PDT"), first_studied);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Quaywall, WaveDecimals,
    testing::Values(
        // Studied: below 0 the unit would be 10 m or more; beyond 15 decimals
        // a double holds no digit to round to; from 309 on 10^-wv_dec is 0.
        Decimals{"StudiedBelowZero", "1", "1,1,1,0", -1, true},
        Decimals{"StudiedSixteen", "1", "1,1,1,0", 16, true},
        Decimals{"StudiedThreeHundredAndNine", "1", "1,1,1,0", 309, true},
        Decimals{"OnlyTheThirdStudied", "1", "2,2,1,0", -3, true},
        // Studied within the range: the run goes through its wave cases.
        Decimals{"StudiedWithoutDecimals", "1", "1,1,1,0", 0, false},
        Decimals{"StudiedFifteen", "1", "1,1,1,0", 15, false},
        // No wave case studied: the field is not used.
        Decimals{"WaveGroupOff", "2", "1,1,1,0", -5, false},
        Decimals{"NoCaseOfTheGroupOn", "1", "2,2,2,1", 999, false}),
    [](const testing::TestParamInfo<Decimals>& info) { return std::string(info.param.name); });

}  // namespace
