// Whole runs of quaywall on input that reads well but that the calculation
// cannot carry through as it stands: each case is the example section with
// one change. The run either goes on with the step that cannot be formed
// cancelled, or stops with an "error" box that says what is wrong; in either
// way it ends with an exit status that agrees with mode.flg, and no file of
// the section holds a value that is not a number.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <regex>
#include <string>

#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::RunResult;
using kbwtest::Section;
using kbwtest::utf8;

struct CalcForm {
  const char* name;
  std::function<void(const Section&)> edit;
  int status;          // 0: the run goes on to its normal end; 1: it stops
  const char8_t* box;  // a message box that the run must show
};

void PrintTo(const CalcForm& c, std::ostream* os) { *os << c.name; }

// The first file of the directory that holds "nan" or "inf" as a word, as
// printf writes a value that is not a finite number; empty when none does.
std::string file_with_non_number(const std::string& dir) {
  static const std::regex word("(^|[^A-Za-z])[-+]?(nan|inf)([^A-Za-z]|$)", std::regex::icase);
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    if (std::regex_search(kbwtest::read_file(e.path().string()), word)) return e.path().filename().string();
  }
  return "";
}

class CalcFormRun : public testing::TestWithParam<CalcForm> {};

TEST_P(CalcFormRun, EndsSoundly) {
  const CalcForm& c = GetParam();
  Section s;
  c.edit(s);
  RunResult r = s.run();
  EXPECT_EQ(r.status, c.status) << r.err;
  EXPECT_EQ(s.flag(), c.status == 0 ? "0\r\n" : "-1\r\n") << r.err;
  EXPECT_NE(r.err.find(utf8(c.box)), std::string::npos) << "expected: " << utf8(c.box) << "\nshown: " << r.err;
  EXPECT_EQ(file_with_non_number(s.dir()), "");
}

std::function<void(const Section&)> file_of(const char* name, std::vector<std::string> lines) {
  return [name, lines](const Section& s) { s.write_lines(name, lines); };
}

std::function<void(const Section&)> file_line(const char* name, int n, std::string text) {
  return [name, n, text](const Section& s) { s.set_line(name, n, text); };
}

// The three wave-recession cases of the example switched on, in the
// standing-wave form: SWL +1.8, 0.0 and +0.9, H 2.0 m, T 8 s, the sea bottom
// for h at -13.0 and for d at -15.0, the wave lengths computed.
void wave_recession(const Section& s) {
  const char* lines[][2] = {{"124", "1"},           {"125", "1"},         {"126", "1,1,1,0"},
                            {"127", "1.8,0.0,0.9,0"}, {"142", "2.0,2.0,2.0,0"}, {"143", "8.0,8.0,8.0,0"},
                            {"145", "-13.0,-13.0,-13.0,0"}, {"146", "-15.0,-15.0,-15.0,0"}};
  for (const auto& l : lines) s.set_line("kbwjkn.cal", std::stoi(l[0]), l[1]);
}

// The wave-recession cases with one more line of the condition file.
std::function<void(const Section&)> wave_with(int line, std::string text) {
  return [line, text](const Section& s) {
    wave_recession(s);
    s.set_line("kbwjkn.cal", line, text);
  };
}

INSTANTIATE_TEST_SUITE_P(
    Quaywall, CalcFormRun,
    testing::Values(
        // A base width of 0.1 mm given by ZBQF rounds to a loaded width of
        // zero: the ground reaction (and the bearing study behind it) is
        // cancelled with its box, the run goes on.
        CalcForm{"GivenBaseWidthBelowHalfAMillimetre", file_of("ZBQF", {"1", "0.0001"}), 0,
                 u8"[error] 壁体底面における地盤反力値がマイナスになりました。"},
        // The rubble layer of study point b given no friction (φ and normal δ
        // 0) under the level backfill: its normal failure angle has a 0/0
        // radicand and is asked for (answered Yes, 0.0). The surcharge zone
        // is closed at x = 20 so that the failure angles are printed.
        CalcForm{"FrictionlessLayerUnderALevelSurface",
                 [](const Section& s) {
                   s.set_line("kbwjkn.cal", 28, "20,0,0,0");
                   s.set_line("kbwknt.cal", kbwtest::caisson::knt_line(1, 14), "30,0,0,0,0,0,0,0");
                   s.set_line("kbwknt.cal", kbwtest::caisson::knt_line(1, 16), "15,0,0,0,0,0,0,0");
                 },
                 0, u8"[Waring] 砂質土主働崩壊角計算式の√内が定まりません"},
        // The wave recession as set up runs to its end; the cases below
        // change one line of it.
        CalcForm{"WaveRecession", wave_recession, 0, u8"[END] 引き波時 正常終了しました。"},
        // Wave lengths given (line 139), of 0.1 mm: zero to the millimetre.
        CalcForm{"GivenWaveLengthBelowHalfAMillimetre",
                 [](const Section& s) {
                   wave_with(144, "0.0001,0.0001,0.0001,0")(s);
                   s.set_line("kbwjkn.cal", 139, "1,1,1,0");
                 },
                 1, u8"[error] 引き波時 H.W.L の波長 L (0.000 m) は 0 より大きい値でなければなりません。"},
        // Wave lengths given as 60 m, the sea bottom for h at SWL.
        CalcForm{"GivenWaveLengthOverNoDepth",
                 [](const Section& s) {
                   wave_with(144, "60,60,60,0")(s);
                   s.set_line("kbwjkn.cal", 139, "1,1,1,0");
                   s.set_line("kbwjkn.cal", 145, "1.8,0.0,0.9,0");
                 },
                 1, u8"[error] 引き波時 H.W.L の水深 h (0.000 m) は 0 より大きい値でなければなりません。"},
        // A period of 0.01 s gives a computed length of 0.16 mm
        // (g T² / 2π = 9.8 × 0.0001 / 6.283 = 0.000156 m in deep water).
        CalcForm{"PeriodOfAHundredthOfASecond", wave_with(143, "0.01,0.01,0.01,0"), 1,
                 u8"[error] 引き波時 H.W.L の波長 L (0.000 m) は 0 より大きい値でなければなりません。"},
        // Ground section A with φ from the N value by formula 2
        // (φ = √(12 N) + 20) and N = -5.
        // A required factor of 0 would pass every plane whatever its loads:
        // sliding of the normal cases (line 22), overturning of the normal
        // cases (line 23); the normal L.W.L. case is the first computed.
        CalcForm{"RequiredSlidingFactorOfZero", file_line("kbwjkn.cal", 22, "0.0,1.0"), 1,
                 u8"[error] 滑動の所要安全率が 0 以下です。処理を中止します。"},
        CalcForm{"RequiredOverturningFactorBelowZero", file_line("kbwjkn.cal", 23, "-1.2,1.1"), 1,
                 u8"[error] 転倒の所要安全率が 0 以下です。処理を中止します。"},
        CalcForm{"NegativeNValue", file_line("kbwjkn.cal", 47, "0.5,37.2,33.3,35,-5,2"), 1,
                 u8"[error] A断面の N 値 (-5.0) が負のため φ を算定できません。処理を中止します。"}),
    [](const testing::TestParamInfo<CalcForm>& info) { return std::string(info.param.name); });

}  // namespace
