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
                 0, u8"[Waring] 砂質土主働崩壊角計算式の√内が定まりません"}),
    [](const testing::TestParamInfo<CalcForm>& info) { return std::string(info.param.name); });

}  // namespace
