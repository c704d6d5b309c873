#pragma once
// Bad bytes and values in the input files of the example caisson section that
// every program reading them (quaywall, dimdraw, divdraw, inputlist) must
// refuse before it writes anything: a text field that is not code page 932
// text, a real with an exponent mark but no exponent, a NUL inside a line, and
// reals far beyond any wall section. Each is one edit of the example and the
// file, line and words of the message it must give.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace kbwtest {

struct ReaderFault {
  const char* name;
  std::function<void(const Section&)> edit;
  const char* file;
  int line;
  const char8_t* message;  // the message behind "入力ファイル <file> の <line> 行目: "
};

inline void PrintTo(const ReaderFault& f, std::ostream* os) { *os << f.name; }
inline std::string fault_name(const testing::TestParamInfo<ReaderFault>& i) { return i.param.name; }

inline std::function<void(const Section&)> set_line(const char* file, int n, std::string text) {
  return [file, n, text](const Section& s) { s.set_line(file, n, text); };
}

namespace caisson {
constexpr int kLevels = 8;              // kbwjkn.cal: hwl, lwl, rwl and five reserved levels
constexpr int kFsSlide = 22;            // kbwjkn.cal: required safety factors against sliding
constexpr int kWaveName0 = 128;         // kbwjkn.cal: name of the first wave case
constexpr int kBlockName0 = 2 + 4;      // kbwblk.cal: record line 4 of slot 0, the caisson's name
constexpr int kCaissonWid = 2 + 14;     // kbwblk.cal: record line 14 of slot 0, wid[0..3]
}  // namespace caisson

// One case per fault and file; the texts of the example around each stay as
// they are.
inline std::vector<ReaderFault> reader_faults() {
  namespace ex = caisson;
  return {
      // A lone lead byte at the end of the job title (業務 and 0x88).
      {"JobTitleEndingInALeadByte", set_line("kbwjkn.cal", ex::kJobName, std::string("\x8b\xc6\x96\xb1\x88")),
       "kbwjkn.cal", ex::kJobName, u8"業務名称 の 5 バイト目 (0x88) がシフト JIS (コードページ 932) の文字として読めません。"},
      // A lead byte (0x83) before a blank, which cannot be its second byte.
      {"WaveNameWithABrokenCharacter", set_line("kbwjkn.cal", ex::kWaveName0, std::string("H.W\x83 L")), "kbwjkn.cal",
       ex::kWaveName0, u8"wv_name の 4 バイト目 (0x83) がシフト JIS (コードページ 932) の文字として読めません。"},
      // 0xFD starts no character of code page 932.
      {"BlockNameWithAByteOfNoCharacter", set_line("kbwblk.cal", ex::kBlockName0, std::string("CAISSON\xfd")),
       "kbwblk.cal", ex::kBlockName0,
       u8"1 番目のブロック の name の 8 バイト目 (0xFD) がシフト JIS (コードページ 932) の文字として読めません。"},
      {"LevelWithAnExponentMarkAlone", set_line("kbwjkn.cal", ex::kLevels, "1.8,0.0,1e,0,0,0,0,0"), "kbwjkn.cal",
       ex::kLevels, u8"hwl,lwl,rwl の 3 番目の値 (1e) が数値として読めません。"},
      {"FrictionCoefficientWithAnOpenExponent", set_line("kbwknt.cal", ex::knt_line(0, 4), "1.5e"), "kbwknt.cal",
       ex::knt_line(0, 4), u8"mu の 1 番目の値 (1.5e) が数値として読めません。"},
      // "1", NUL, ".8,...": the line would end at the NUL, H.W.L. 1.0 and the
      // other levels left unread.
      {"NulInsideTheLevels", set_line("kbwjkn.cal", ex::kLevels, std::string("1\0.8,0.0,0.6,0,0,0,0,0", 22)),
       "kbwjkn.cal", ex::kLevels, u8"2 バイト目に NUL 文字 (0x00) があります。"},
      {"NulInsideABlockName", set_line("kbwblk.cal", ex::kBlockName0, std::string("CAI\0SSON", 8)), "kbwblk.cal",
       ex::kBlockName0, u8"4 バイト目に NUL 文字 (0x00) があります。"},
      // A study plane 32.768 km down: every dynamic water pressure sheet would
      // be drawn down to it in fixed steps of depth.
      {"StudyPlaneFarDown", set_line("kbwknt.cal", ex::knt_line(0, 3), "-32768"), "kbwknt.cal", ex::knt_line(0, 3),
       u8"y の 1 番目の値 (-32768) が大きすぎます (絶対値 10000 まで)。"},
      {"WallThickness1e300", set_line("kbwblk.cal", ex::kCaissonWid, "12.0,1.0,1e300,0.25"), "kbwblk.cal",
       ex::kCaissonWid, u8"1 番目のブロック の wid の 3 番目の値 (1e300) が大きすぎます (絶対値 10000 まで)。"},
      {"WallBackPointFarOut", set_line("kbwknt.cal", ex::knt_line(0, 9), "12.0,1e300,0,0,0,0,0,0"), "kbwknt.cal",
       ex::knt_line(0, 9), u8"bk_x の 2 番目の値 (1e300) が大きすぎます (絶対値 10000 まで)。"},
      // A safety factor of -9.2e18, which the report would print back.
      {"SafetyFactorBeyondTenMillion", set_line("kbwjkn.cal", ex::kFsSlide, "-9.2e18,1.0"), "kbwjkn.cal", ex::kFsSlide,
       u8"fs_slide の 1 番目の値 (-9.2e18) が大きすぎます (絶対値 10000000 まで)。"},
  };
}

// Runs the program on the example with the fault and expects the stop at
// it: exit status 1, mode.flg "-1", the box naming the file, the line and
// what is wrong, and the program's first output file not written.
inline RunResult expect_refused(const std::string& exe, const ReaderFault& f, const char* first_output) {
  Section s;
  f.edit(s);
  RunResult r = run_program(exe, s.dir());
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(s.flag(), "-1\r\n");
  const std::string box = utf8(u8"[error] 入力ファイル ") + f.file + utf8(u8" の ") + std::to_string(f.line) +
                          utf8(u8" 行目: ") + utf8(f.message);
  EXPECT_NE(r.err.find(box), std::string::npos) << "expected: " << box << "\nshown: " << r.err;
  EXPECT_FALSE(s.has(first_output));
  return r;
}

}  // namespace kbwtest
