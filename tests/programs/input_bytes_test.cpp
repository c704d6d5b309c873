// Whole runs of quaywall on the example section with bytes or values that the
// input files must not hold: text fields that are not code page 932 text,
// reals with an exponent mark but no exponent, NUL bytes inside lines, reals
// far beyond any wall section, and a given earth pressure file whose last
// case line has no line end. Each stops the run naming the file, the line and
// the field; the forms a valid file may take run to the end.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/reader_faults.h"
#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::ReaderFault;
using kbwtest::RunResult;
using kbwtest::Section;
using kbwtest::set_line;
using kbwtest::utf8;
namespace ex = kbwtest::caisson;

constexpr int kCaissonX0 = 2 + 5;        // kbwblk.cal: record line 5 of slot 0
constexpr int kCaissonFill0 = 2 + 20;    // kbwblk.cal: record line 20 of slot 0, the first fill name

// KBWDAP.CAL of the given lines, read as given intensities (1) or resultants
// (2); with last_open its last line has no line end.
std::function<void(const Section&)> dap(int mode, std::vector<std::string> lines, bool last_open = false) {
  return [mode, lines, last_open](const Section& s) {
    s.set_line("kbwjkn.cal", ex::kDapMode, std::to_string(mode));
    s.write_lines("KBWDAP.CAL", lines, !last_open);
  };
}

class RefusedInput : public testing::TestWithParam<ReaderFault> {};

TEST_P(RefusedInput, StopsNamingTheFileLineAndField) {
  // Nothing of the input reached a page or the progress lines: the run
  // stopped in the reader.
  RunResult r = kbwtest::expect_refused(KBW_QUAYWALL, GetParam(), "KBW00SKJ.PDT");
  EXPECT_EQ(r.err.find(utf8(u8"処理FILE")), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(AllReaders, RefusedInput, testing::ValuesIn(kbwtest::reader_faults()), kbwtest::fault_name);

INSTANTIATE_TEST_SUITE_P(
    EveryFile, RefusedInput,
    testing::Values(
        // Bytes that start no code page 932 character, in the other text fields.
        ReaderFault{"ProcessingFileNameWith0x80", set_line("kbwjkn.cal", ex::kProcFile, std::string("CAISSON1\x80")),
                    "kbwjkn.cal", ex::kProcFile,
                    u8"処理ファイル名 の 9 バイト目 (0x80) がシフト JIS (コードページ 932) の文字として読めません。"},
        ReaderFault{"ForceNameWith0xA0", set_line("kbwjkn.cal", ex::kForceName0, std::string("F\xa0")), "kbwjkn.cal",
                    ex::kForceName0,
                    u8"その他外力の名称 の 2 バイト目 (0xA0) がシフト JIS (コードページ 932) の文字として読めません。"},
        ReaderFault{"FillNameWith0xFF", set_line("kbwblk.cal", kCaissonFill0, std::string("\xff")), "kbwblk.cal",
                    kCaissonFill0,
                    u8"1 番目のブロック の fill_name [0] の 1 バイト目 (0xFF) がシフト JIS (コードページ 932) "
                    u8"の文字として読めません。"},
        // Open exponents in the wall-block file and the given earth pressures.
        ReaderFault{"BlockOriginWithAnOpenExponent", set_line("kbwblk.cal", kCaissonX0, "2E-"), "kbwblk.cal",
                    kCaissonX0, u8"1 番目のブロック の x0 の 1 番目の値 (2E-) が数値として読めません。"},
        ReaderFault{"GivenResultantWithAnOpenExponent", dap(2, {"given earth pressures", "0", "1", "1e+,0,0,0"}),
                    "KBWDAP.CAL", 4, u8"土圧合力 の 1 番目の値 (1e+) が数値として読めません。"},
        // NUL bytes in the other files, the heading of KBWDAP.CAL included.
        ReaderFault{"NulInsideAStudyPointLine", set_line("kbwknt.cal", ex::knt_line(0, 9), std::string("12.0,\0" "12.0", 10)),
                    "kbwknt.cal", ex::knt_line(0, 9), u8"6 バイト目に NUL 文字 (0x00) があります。"},
        ReaderFault{"NulInsideTheHeadingOfGivenPressures",
                    dap(2, {std::string("given\0earth pressures", 21), "0", "1", "1,2,3,4"}), "KBWDAP.CAL", 1,
                    u8"6 バイト目に NUL 文字 (0x00) があります。"},
        // Levels and other reals just beyond their bounds.
        ReaderFault{"HighWaterLevelBeyondTenKilometres", set_line("kbwjkn.cal", ex::kLevels, "10000.001,0.0,0.6"),
                    "kbwjkn.cal", ex::kLevels, u8"hwl,lwl,rwl の 1 番目の値 (10000.001) が大きすぎます (絶対値 10000 まで)。"},
        ReaderFault{"GivenSegmentLevelFarDown",
                    dap(1, {"given earth pressures", "0", "1", "2", "3.0,-1e5,3.3,9.8"}), "KBWDAP.CAL", 5,
                    u8"土圧の区間 の 2 番目の値 (-1e5) が大きすぎます (絶対値 10000 まで)。"},
        ReaderFault{"GivenResultantBeyondTenMillion", dap(2, {"given earth pressures", "0", "1", "2e7,0,0,0"}),
                    "KBWDAP.CAL", 4, u8"土圧合力 の 1 番目の値 (2e7) が大きすぎます (絶対値 10000000 まで)。"},
        // A last case line without a line end is a case line like any other:
        // the file then ends before the count of its study points.
        ReaderFault{"GivenPressuresEndingInAnOpenCaseLine", dap(2, {"given earth pressures", "0"}, true), "KBWDAP.CAL",
                    3, u8"ファイルが途中で終わっています (検討点数 の行がありません)。"}),
    kbwtest::fault_name);

// Valid forms next to the faults: each run ends normally.
struct Accepted {
  const char* name;
  std::function<void(const Section&)> edit;
  const char8_t* said;  // shown on standard error
};

void PrintTo(const Accepted& a, std::ostream* os) { *os << a.name; }

class AcceptedInput : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedInput, RunsToTheEnd) {
  Section s;
  GetParam().edit(s);
  RunResult r = s.run();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(s.flag(), "0\r\n");
  EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(utf8(GetParam().said)), std::string::npos) << r.err;
}

const char8_t* const kEndNotice = u8"[END] 常時／地震時 正常終了しました。";

INSTANTIATE_TEST_SUITE_P(
    ExampleSection, AcceptedInput,
    testing::Values(
        // Half-width katakana (ｹｰｿﾝ, one byte each) and ム (0x83 0x80), whose
        // second byte is 0x80: code page 932 text, shown as written.
        Accepted{"JobTitleOfHalfWidthKatakana",
                 set_line("kbwjkn.cal", ex::kJobName, std::string("\xb9\xb0\xbf\xdd \x83\x80\x81\x5b")),
                 u8"業務名称 [ｹｰｿﾝ ムー"},
        // A Ctrl-Z after the last line ends the file, as in a Windows text stream.
        Accepted{"ConditionFileEndingInCtrlZ",
                 [](const Section& s) { kbwtest::write_file(s.path("kbwjkn.cal"), kbwtest::crlf(s.lines("kbwjkn.cal")) + "\x1a"); },
                 kEndNotice},
        // A flag file is read by its first characters alone: a NUL behind
        // them ends what is read, as any other byte does.
        Accepted{"FlagFileWithANul", [](const Section& s) { s.write_lines("HENSHIN", {std::string("1\0x", 3)}); },
                 kEndNotice},
        // The last line of the given resultants without a line end.
        Accepted{"GivenResultantsEndingInAnOpenLine",
                 dap(2, {"given earth pressures", "0", "2", "0,0,0,0", "0,0,0,0"}, true), kEndNotice}),
    [](const testing::TestParamInfo<Accepted>& i) { return std::string(i.param.name); });

}  // namespace
