// Reading and writing text files as the system's Windows text streams do.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/process.h"
#include "platform/text_file.h"
#include "tests/support/test_support.h"

using kbwtest::ChangeDir;
using kbwtest::TempDir;
using platform::LineRead;

namespace {

struct Read {
  LineRead kind;
  std::string text;
  bool eof;
};

std::vector<Read> read_all(const std::string& bytes, std::size_t size = 256) {
  TempDir d;
  ChangeDir cd(d.path());
  kbwtest::write_file("in.txt", bytes);
  platform::TextReader r;
  EXPECT_TRUE(r.open("in.txt"));
  std::vector<Read> out;
  std::vector<char> buf(size);
  for (;;) {
    LineRead k = r.read_line(buf.data(), buf.size());
    out.push_back({k, buf.data(), r.eof()});
    if (k == LineRead::kNone || out.size() > 20) break;
  }
  return out;
}

}  // namespace

TEST(TextReader, LineEndsAndTheEndOfTheFile) {
  // CR LF and LF both end a line; the CR never stays in the text; a last line
  // without a line end is reported as such and meets the end of the file.
  auto r = read_all("a1\r\nb2\nc3");
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].kind, LineRead::kLine);
  EXPECT_EQ(r[0].text, "a1");
  EXPECT_FALSE(r[0].eof);
  EXPECT_EQ(r[1].text, "b2");
  EXPECT_EQ(r[2].kind, LineRead::kLastLine);
  EXPECT_EQ(r[2].text, "c3");
  EXPECT_TRUE(r[2].eof);
  EXPECT_EQ(r[3].kind, LineRead::kNone);

  // A final line end: the end of the file is met only by the next read.
  auto s = read_all("x\r\n");
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].kind, LineRead::kLine);
  EXPECT_FALSE(s[0].eof);
  EXPECT_EQ(s[1].kind, LineRead::kNone);
  EXPECT_TRUE(s[1].eof);

  // An empty line is a line.
  auto e = read_all("\r\n\r\n");
  EXPECT_EQ(e[0].kind, LineRead::kLine);
  EXPECT_EQ(e[0].text, "");
  EXPECT_EQ(e[2].kind, LineRead::kNone);
}

TEST(TextReader, CtrlZEndsTheFile) {
  auto r = read_all("1\r\n\x1a" "2\r\n");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].text, "1");
  EXPECT_EQ(r[1].kind, LineRead::kNone);
}

TEST(TextReader, LineLongerThanTheBufferIsReportedNotSplit) {
  // A 256-byte buffer holds 254 characters and the line feed.
  std::string ok(254, 'x'), longer(255, 'y');
  auto r = read_all(ok + "\r\n" + longer + "\r\nz\r\n");
  ASSERT_GE(r.size(), 3u);
  EXPECT_EQ(r[0].kind, LineRead::kLine);
  EXPECT_EQ(r[0].text.size(), 254u);
  EXPECT_EQ(r[1].kind, LineRead::kTooLong);
  // The rest of the long line is skipped: the next read is the next line.
  EXPECT_EQ(r[2].kind, LineRead::kLine);
  EXPECT_EQ(r[2].text, "z");
}

// The pieces of a file read as fgets reads a text stream with a buffer of `size` bytes.
static std::vector<std::string> pieces(const std::string& bytes, std::size_t size = 256) {
  TempDir d;
  ChangeDir cd(d.path());
  kbwtest::write_file("in.txt", bytes);
  platform::TextReader r;
  EXPECT_TRUE(r.open("in.txt"));
  std::vector<std::string> out;
  std::vector<char> buf(size);
  while (r.read_piece(buf.data(), buf.size()) && out.size() < 20) out.push_back(buf.data());
  return out;
}

TEST(TextReader, PiecesOfALineAsATextStreamReadsThem) {
  using V = std::vector<std::string>;
  // A buffer of 256 bytes holds 255 of them; the line end counts as one byte.
  const std::string l254(254, 'a'), l255(255, 'b'), l256(256, 'c');
  EXPECT_EQ(pieces(l254 + "\r\nz\r\n"), (V{l254, "z"}));
  // 255 bytes fill the buffer, so the line end is read on its own as an empty piece.
  EXPECT_EQ(pieces(l255 + "\r\nz\r\n"), (V{l255, "", "z"}));
  EXPECT_EQ(pieces(l256 + "\r\n"), (V{std::string(255, 'c'), "c"}));
  // LF alone ends a line too; a lone CR is text; a last line without line end is a piece.
  EXPECT_EQ(pieces("a\nb\rc\r\n\r\nd"), (V{"a", "b\rc", "", "d"}));
  EXPECT_EQ(pieces(""), V{});
  EXPECT_EQ(pieces("x\r\n\x1Ay\r\n"), V{"x"});
  // Small buffers cut every line alike.
  EXPECT_EQ(pieces("abcde\r\n", 3), (V{"ab", "cd", "e"}));
}

TEST(TextReader, NameThatDiffersOnlyInLetterCaseIsFound) {
  TempDir d;
  ChangeDir cd(d.path());
  kbwtest::write_file("KbwJkn.CAL", "7\r\n");
  platform::TextReader r;
  ASSERT_TRUE(r.open("kbwjkn.cal"));
  char buf[256];
  EXPECT_EQ(r.read_line(buf, sizeof buf), LineRead::kLine);
  EXPECT_STREQ(buf, "7");
  EXPECT_EQ(platform::find_file("KBWJKN.CAL"), "KbwJkn.CAL");
  EXPECT_EQ(platform::find_file("missing.cal"), "");
  EXPECT_FALSE(r.open("missing.cal"));
}

TEST(TextWriter, EveryLineEndsInCrLf) {
  TempDir d;
  ChangeDir cd(d.path());
  platform::TextWriter w;
  ASSERT_TRUE(w.open("out.txt"));
  w.put("a\nb");
  w.printf("%4d%s\n", 24, "\x83\x50");  // a two-byte character passes unchanged
  ASSERT_TRUE(w.close());
  EXPECT_EQ(kbwtest::read_file("out.txt"), "a\r\nb  24\x83\x50\r\n");
  ASSERT_TRUE(w.open("out.txt", true));
  w.put("c\n");
  w.close();
  EXPECT_EQ(kbwtest::read_file("out.txt"), "a\r\nb  24\x83\x50\r\nc\r\n");
}

TEST(ModeExit, WritesTheCodeAndEndsWithTheExitStatus) {
  TempDir d;
  ChangeDir cd(d.path());
  EXPECT_EXIT(platform::mode_exit(0), testing::ExitedWithCode(0), "");
  EXPECT_EQ(kbwtest::read_file("mode.flg"), "0\r\n");
  EXPECT_EXIT(platform::mode_exit(-1), testing::ExitedWithCode(1), "");
  EXPECT_EQ(kbwtest::read_file("mode.flg"), "-1\r\n");
}

// A completion flag that cannot be written: a directory of that name (not
// created), a file on a full device (created, but the write fails). The run
// says so and never ends with status 0.
TEST(ModeExit, AFlagThatCannotBeWrittenEndsWithStatusOne) {
  const std::string said = kbwtest::utf8(u8"完了フラグファイル \\(mode\\.flg\\) に終了コード 0 を書き込めません");
  {
    TempDir d;
    ChangeDir cd(d.path());
    ASSERT_TRUE(std::filesystem::create_directory("mode.flg"));
    EXPECT_EXIT(platform::mode_exit(0), testing::ExitedWithCode(1), said);
    EXPECT_EXIT(platform::mode_exit(-1), testing::ExitedWithCode(1), "mode\\.flg\\) .* -1 ");
  }
  if (std::filesystem::exists("/dev/full")) {
    TempDir d;
    ChangeDir cd(d.path());
    std::filesystem::create_symlink("/dev/full", "mode.flg");
    EXPECT_EXIT(platform::mode_exit(0), testing::ExitedWithCode(1), said);
  }
}

TEST(StopError, ShowsTheBoxAndWritesMinusOne) {
  TempDir d;
  ChangeDir cd(d.path());
  EXPECT_EXIT(platform::stop_error("\x83\x65\x83\x58\x83\x67"), testing::ExitedWithCode(1),
              "\\[error\\] " + kbwtest::utf8(u8"テスト"));
  EXPECT_EQ(kbwtest::read_file("mode.flg"), "-1\r\n");
}

TEST(StopWithoutFlag, LeavesModeFlgAsItWas) {
  TempDir d;
  ChangeDir cd(d.path());
  kbwtest::write_file("mode.flg", "0\r\n");
  EXPECT_EXIT(platform::stop_without_flag(), testing::ExitedWithCode(1), "");
  EXPECT_EQ(kbwtest::read_file("mode.flg"), "0\r\n");
}

// A program that keeps no completion flag: the stops end with their exit
// status alone.
TEST(NoModeFlag, StopsEndWithTheExitStatusAndWriteNoFlag) {
  TempDir d;
  ChangeDir cd(d.path());
  EXPECT_EXIT(
      {
        platform::no_mode_flag();
        platform::stop_error("\x83\x65\x83\x58\x83\x67");
      },
      testing::ExitedWithCode(1), "\\[error\\] " + kbwtest::utf8(u8"テスト"));
  EXPECT_EXIT(
      {
        platform::no_mode_flag();
        platform::mode_exit(0);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_FALSE(kbwtest::file_exists("mode.flg"));
}
