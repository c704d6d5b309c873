// The message-box stand-in: what it shows and how a Yes/No box is answered.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/message_box.h"
#include "platform/window.h"
#include "tests/support/test_support.h"

namespace {

// Answers a Yes/No box with the given standard input.
int answer(const std::string& input) {
  kbwtest::TempDir d;
  std::string path = d.file("stdin");
  kbwtest::write_file(path, input);
  // Standard input is process-wide, so the box reads its answer from this file; if the file cannot
  // be opened, the helper gives -1 without showing the box.
  if (std::freopen(path.c_str(), "r", stdin) == nullptr) return -1;
  int r = platform::message_box("?", "Waring", platform::kBoxYesNo, platform::kIconWarning);
  // Moves standard input off the temporary file, so a later read meets the end of the file at
  // once.
  std::freopen("/dev/null", "r", stdin);
  return r;
}

}  // namespace

// No needs the whole word n or no, with letter case, blanks around it and a CR ignored: "none"
// begins with n yet counts as Yes, as do an empty line and no input.
TEST(MessageBox, YesNoAnswers) {
  struct Case {
    const char* input;
    int expected;
  } cases[] = {
      {"n\n", platform::kAnswerNo},     {"NO\n", platform::kAnswerNo},   {"No\r\n", platform::kAnswerNo},
      {" n \n", platform::kAnswerNo},   {"y\n", platform::kAnswerYes},   {"\n", platform::kAnswerYes},
      {"", platform::kAnswerYes},       {"none\n", platform::kAnswerYes}, {"yes\n", platform::kAnswerYes},
  };
  for (const auto& c : cases) EXPECT_EQ(answer(c.input), c.expected) << "input: " << c.input;
}

TEST(MessageBox, ShowsCaptionAndTextInUtf8) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(platform::message_box(kbwtest::sjis(u8"正常終了しました。").c_str(), "END"), platform::kAnswerOk);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), kbwtest::utf8(u8"[END] 正常終了しました。\n"));
}

TEST(Window, TextOutWritesOneLineAndSkipsBlankLines) {
  platform::Window w = platform::create_window("Kbw", "x", 600, 400);
  EXPECT_EQ(w.width, 600);
  EXPECT_EQ(w.height, 400);
  testing::internal::CaptureStderr();
  std::string t = kbwtest::sjis(u8"処理FILE [A       ]");
  // The length counts bytes, not characters: the two kanji take two each, which makes 19 here.
  platform::text_out(w, 50, 50, t.c_str(), static_cast<int>(t.size()));
  // Blank text adds not even a line end, so the capture holds the first line alone.
  platform::text_out(w, 50, 150, "                         ", 25);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), kbwtest::utf8(u8"処理FILE [A       ]\n"));
}
