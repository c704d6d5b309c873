// Whole runs of quaywall on the example section with one numeric field or one
// line end changed: fields that hold no number of their kind (junk, non-finite
// values, integers that would wrap) stop the run naming the file, the line and
// the field; the forms older files and the front end write (a shorter line, a
// trailing comma, a last line without line end) run to the end; a completion
// flag that cannot be written ends the run with status 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::RunResult;
using kbwtest::Section;
using kbwtest::sjis;
using kbwtest::utf8;
namespace ex = kbwtest::caisson;

constexpr int kEqOn = 7;  // seismic cases studied: 1 yes, 2 no
constexpr int kLevels = 8;  // H.W.L., L.W.L., R.W.L. and five reserved levels
constexpr int kCaissonSx = 2 + 33;  // kbwblk.cal: record line 33 of slot 0, sx[0..9]

const char8_t* const kEndNotice = u8"[END] 常時／地震時 正常終了しました。\n";

struct Form {
  const char* name;
  std::function<void(const Section&)> edit;
  int status;
  const char* flag;          // content of mode.flg; nullptr: the run leaves no such file
  const char8_t* said;       // shown on standard error
  // A line of the input-conditions page, by its start and its end, when it matters.
  const char8_t* skj_head = nullptr;
  const char8_t* skj_tail = u8"";
};

void PrintTo(const Form& f, std::ostream* os) { *os << f.name; }

std::function<void(const Section&)> line(const char* file, int n, std::string text) {
  return [file, n, text](const Section& s) { s.set_line(file, n, text); };
}

// KBWDAP.CAL of the given lines, read as given intensities (1) or resultants (2).
std::function<void(const Section&)> dap(int mode, std::vector<std::string> lines) {
  return [mode, lines](const Section& s) {
    s.set_line("kbwjkn.cal", ex::kDapMode, std::to_string(mode));
    s.write_lines("KBWDAP.CAL", lines);
  };
}

std::function<void(const Section&)> last_line_open(const char* file) {
  return [file](const Section& s) { s.write_lines(file, s.lines(file), false); };
}

class OneChange : public testing::TestWithParam<Form> {};

TEST_P(OneChange, EndsAsItShould) {
  const Form& f = GetParam();
  Section s;
  f.edit(s);
  RunResult r = s.run();
  EXPECT_EQ(r.status, f.status) << r.err;
  if (f.flag != nullptr) {
    EXPECT_EQ(s.flag(), f.flag);
  } else {
    EXPECT_FALSE(std::filesystem::is_regular_file(s.path("mode.flg")));
  }
  EXPECT_NE(r.err.find(utf8(f.said)), std::string::npos) << "expected: " << utf8(f.said) << "\nshown: " << r.err;
  // An input error stops the run before any design case.
  if (f.flag != nullptr && std::string(f.flag) == "-1\r\n") {
    EXPECT_EQ(r.err.find("[END]"), std::string::npos) << r.err;
  }
  if (f.skj_head != nullptr) {
    const std::string head = sjis(f.skj_head), tail = sjis(f.skj_tail);
    bool found = false;
    for (const std::string& l : s.lines("KBW_SKJ.PFM")) {
      found = found || (l.size() >= head.size() + tail.size() && l.compare(0, head.size(), head) == 0 &&
                        l.compare(l.size() - tail.size(), tail.size(), tail) == 0);
    }
    EXPECT_TRUE(found) << utf8(f.skj_head) << " ... " << utf8(f.skj_tail);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ExampleSection, OneChange,
    testing::Values(
        // eq_on at the bottom of the int range: any value but 1 counts as no
        // seismic cases, and the safety factors are section 1-5 (7 - eq_on
        // would overflow).
        Form{"SeismicSwitchAtIntMin", line("kbwjkn.cal", kEqOn, "-2147483648"), 0, "0\r\n", kEndNotice,
             u8" 1-5.安全率"},
        // One above INT_MAX (2^31 - 1 = 2147483647): "%d" would wrap it to INT_MIN.
        Form{"SeismicSwitchBeyondInt", line("kbwjkn.cal", kEqOn, "2147483648"), 1, "-1\r\n",
             u8"[error] 入力ファイル kbwjkn.cal の 7 行目: eq_on の 1 番目の値 (2147483648) が整数の範囲を超えています。"},
        Form{"StudyPointCountNotANumber", line("kbwjkn.cal", ex::kNPt, "abc"), 1, "-1\r\n",
             u8"[error] 入力ファイル kbwjkn.cal の 20 行目: 検討点数 n_pt の 1 番目の値 (abc) が整数として読めません。"},
        // 4294967298 = 2^32 + 2 would wrap to 2 and pass the capacity test;
        // 4294967295 = 2^32 - 1 to -1.
        Form{"StudyPointCountWrappingToTwo", line("kbwjkn.cal", ex::kNPt, "4294967298"), 1, "-1\r\n",
             u8"20 行目: 検討点数 n_pt の 1 番目の値 (4294967298) が整数の範囲を超えています。"},
        Form{"StudyPointCountWrappingToMinusOne", line("kbwjkn.cal", ex::kNPt, "4294967295"), 1, "-1\r\n",
             u8"20 行目: 検討点数 n_pt の 1 番目の値 (4294967295) が整数の範囲を超えています。"},
        Form{"NonFiniteLevels", line("kbwjkn.cal", kLevels, "nan,inf,-inf,0,0,0,0,0"), 1, "-1\r\n",
             u8"[error] 入力ファイル kbwjkn.cal の 8 行目: hwl,lwl,rwl の 1 番目の値 (nan) が有限の数値ではありません。"},
        Form{"LevelBeyondADouble", line("kbwjkn.cal", kLevels, "1.8,0.0,1e400,0,0,0,0,0"), 1, "-1\r\n",
             u8"8 行目: hwl,lwl,rwl の 3 番目の値 (1e400) が有限の数値ではありません。"},
        // The first drawing points of the caisson, stored as floats: 1e39 is
        // beyond FLT_MAX (about 3.4e38).
        Form{"CaissonPointBeyondAFloat", line("kbwblk.cal", kCaissonSx, "-1.0,-1.0,1e39,0.0,0.0,12.0,12.0,0.4,0.4,0.6"), 1,
             "-1\r\n", u8"kbwblk.cal の 35 行目: 1 番目のブロック の sx [0..9] の 3 番目の値 (1e39) が有限の数値ではありません。"},
        // A wall-back point count of study point a with junk behind it (kbwknt.cal record line 8).
        Form{"WallBackCountWithJunk", line("kbwknt.cal", ex::knt_line(0, 8), "2x"), 1, "-1\r\n",
             u8"kbwknt.cal の 8 行目: 背面点数 n_bk の 1 番目の値 (2x) が整数として読めません。"},
        Form{"GivenPressureCaseWithJunk", dap(1, {"given earth pressures", "1x", "1", "1"}), 1, "-1\r\n",
             u8"[error] 入力ファイル KBWDAP.CAL の 2 行目: ケース番号が読めません。"},
        Form{"GivenResultantsNotFinite", dap(2, {"given earth pressures", "0", "1", "nan,inf,abc,0"}), 1, "-1\r\n",
             u8"KBWDAP.CAL の 4 行目: 土圧合力 の 1 番目の値 (nan) が有限の数値ではありません。"},
        // Accepted forms: the line of levels without its reserved levels,
        // with a trailing comma; files whose last line has no line end.
        Form{"ShorterLine", line("kbwjkn.cal", kLevels, "1.8,0.0,0.6"), 0, "0\r\n", kEndNotice,
             u8"   H.W.L ", u8"  1.800 (m)"},
        Form{"TrailingComma", line("kbwjkn.cal", kLevels, "1.8,0.0,0.6,"), 0, "0\r\n", kEndNotice,
             u8"   R.W.L ", u8"  0.600 (m)"},
        Form{"ConditionFileWithoutLastLineEnd", last_line_open("kbwjkn.cal"), 0, "0\r\n", kEndNotice},
        Form{"StudyPointFileWithoutLastLineEnd", last_line_open("kbwknt.cal"), 0, "0\r\n", kEndNotice},
        // A completion flag that cannot be written (a directory of that name):
        // the run has computed everything and shown its end notice; it says
        // that the flag is missing and ends with status 1.
        Form{"CompletionFlagBlocked",
             [](const Section& s) { std::filesystem::create_directory(s.path("mode.flg")); }, 1, nullptr,
             u8"完了フラグファイル (mode.flg) に終了コード 0 を書き込めません。"}),
    [](const testing::TestParamInfo<Form>& info) { return std::string(info.param.name); });

}  // namespace
