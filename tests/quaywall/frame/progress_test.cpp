// The progress lines of the window, as they appear on standard error.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "common/text_input.h"
#include "quaywall/frame/progress.h"
#include "tests/support/test_support.h"

namespace {

using quaywall::Quaywall;

std::unique_ptr<Quaywall> progress_q(const std::string& proc_file, const std::string& job_name) {
  auto q = std::make_unique<Quaywall>();
  common::copy_text(q->in.job.proc_file, proc_file.c_str());
  common::copy_text(q->in.job.job_name, job_name.c_str());
  common::copy_text(q->cs.case_cap[0], kbwtest::sjis(u8"〈常  時 L.W.L.〉").c_str());
  common::copy_text(q->cs.case_cap[3], kbwtest::sjis(u8"〈地震時 H.W.L.〉").c_str());
  return q;
}

std::string drawn(Quaywall& q, int n) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(quaywall::disp_prog(q, n), 0);
  return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(DispProg, StartOfACaseDrawsFileJobAndCaptionAndBlanksTheStepLines) {
  auto q = progress_q("A", "JOB");
  q->cs.tide = 1;
  q->cs.cond = 1;
  // The name padded to 8 and the job name to 64 bytes; the eight step lines
  // are drawn blank, so nothing of them is written.
  std::string expected = kbwtest::utf8(u8"処理FILE [A       ]\n") + kbwtest::utf8(u8"業務名称 [JOB") + std::string(61, ' ') +
                         "]\n" + kbwtest::utf8(u8"〈地震時 H.W.L.〉\n");
  EXPECT_EQ(drawn(*q, 0), expected);
}

TEST(DispProg, LongNamesAreShownWhole) {
  // The longest processing-file name the condition file can give (255 bytes)
  // is neither padded nor cut; a job name that fills its 63 bytes still gets
  // one blank of the 64.
  std::string file(255, 'F');
  std::string job(63, 'J');
  auto q = progress_q(file, job);
  std::string expected = kbwtest::utf8(u8"処理FILE [") + file + "]\n" + kbwtest::utf8(u8"業務名称 [") + job + " ]\n" +
                         kbwtest::utf8(u8"〈常  時 L.W.L.〉\n");
  EXPECT_EQ(drawn(*q, 0), expected);
  // A Shift-JIS name of 9 characters (18 bytes) is longer than 8 bytes: whole.
  auto k = progress_q(kbwtest::sjis(u8"岸壁標準断面第一案"), "");
  std::string out = drawn(*k, -1);
  EXPECT_EQ(out.substr(0, out.find('\n') + 1), kbwtest::utf8(u8"処理FILE [岸壁標準断面第一案]\n"));
}

TEST(DispProg, TrialLevelCarriesItsSignAndThreeDecimals) {
  struct Case {
    double lvl;
    const char8_t* line;
  } cases[] = {
      {3.5, u8"検討潮位 [  +3.500m]\n"},
      {-1.25, u8"検討潮位 [  -1.250m]\n"},
      {0.0, u8"検討潮位 [  +0.000m]\n"},
      {12.3456, u8"検討潮位 [ +12.346m]\n"},
  };
  for (const Case& c : cases) {
    auto q = progress_q("TR", "J");
    q->cs.trial_lvl = c.lvl;
    // The continuous calculation draws file, job and level, not the case caption.
    std::string expected = kbwtest::utf8(u8"処理FILE [TR      ]\n") + kbwtest::utf8(u8"業務名称 [J") + std::string(63, ' ') +
                           "]\n" + kbwtest::utf8(c.line);
    EXPECT_EQ(drawn(*q, -1), expected) << c.lvl;
  }
}

TEST(DispProg, StepCaptionsArePaddedTo26Bytes) {
  struct Case {
    int n;
    const char8_t* caption;
    int chars;  // two Shift-JIS bytes each
  } cases[] = {
      {1, u8"土圧及び水圧の算定", 9}, {2, u8"壁体重量及び浮力の算定", 11}, {3, u8"その他の外力の算定", 9},
      {4, u8"壁体の安定検討", 7},     {5, u8"地盤支持力検討", 7},          {6, u8"外力総括図", 5},
      {7, u8"地盤反力図", 5},
  };
  auto q = progress_q("A", "J");
  for (const Case& c : cases) {
    ASSERT_EQ(kbwtest::sjis(c.caption).size(), static_cast<std::size_t>(2 * c.chars));
    std::string expected = kbwtest::utf8(c.caption) + std::string(26 - 2 * c.chars, ' ') + "\n";
    EXPECT_EQ(drawn(*q, c.n), expected) << c.n;
  }
}
