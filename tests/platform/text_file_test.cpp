// Reading and writing text files as the system's Windows text streams do.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

namespace {

// Names in the directory, the temporary names of a replacement among them.
std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs `body` in a child process that may not write files it does not own:
// a child of root drops to the unprivileged user nobody first. The child's
// exit status is body's result (0 for true).
int as_unprivileged(const std::function<bool()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!kbwtest::drop_privileges()) ::_exit(3);
    ::_exit(body() ? 0 : 1);
  }
  int st = 0;
  ::waitpid(pid, &st, 0);
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

}  // namespace

// An existing file is replaced by a new one of that name: exactly the new
// content, the old file's permissions, no temporary file left.
TEST(TextWriter, ReplacingAnOlderLongerFileLeavesExactlyTheNewContent) {
  TempDir d;
  ChangeDir cd(d.path());
  kbwtest::write_file("KBW06GZM.PDT", std::string(5000, 'o') + "\r\n");
  ASSERT_EQ(::chmod("KBW06GZM.PDT", 0640), 0);
  platform::TextWriter w;
  ASSERT_TRUE(w.open("KBW06GZM.PDT"));
  w.printf("%s\n%8.3f\n", "new", -1.5);
  ASSERT_TRUE(w.close());
  EXPECT_EQ(kbwtest::read_file("KBW06GZM.PDT"), "new\r\n  -1.500\r\n");
  struct stat st {};
  ASSERT_EQ(::stat("KBW06GZM.PDT", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(names_in(d.path()), std::vector<std::string>{"KBW06GZM.PDT"});
  // Replaced again and again, as the trials of a case replace their lists.
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(w.open("KBW06GZM.PDT"));
    w.put("x\n");
    ASSERT_TRUE(w.close());
  }
  EXPECT_EQ(kbwtest::read_file("KBW06GZM.PDT"), "x\r\n");
  EXPECT_EQ(names_in(d.path()), std::vector<std::string>{"KBW06GZM.PDT"});
  // Appending keeps what is there.
  ASSERT_TRUE(w.open("KBW06GZM.PDT", true));
  w.put("y\n");
  ASSERT_TRUE(w.close());
  EXPECT_EQ(kbwtest::read_file("KBW06GZM.PDT"), "x\r\ny\r\n");
}

// Text larger than the writer's buffer, and many lines, all come out once and in order.
TEST(TextWriter, LongTextsAndManyLines) {
  TempDir d;
  ChangeDir cd(d.path());
  platform::TextWriter w;
  ASSERT_TRUE(w.open("M_GZM0A.PZK"));
  std::string want;
  const std::string big(200000, 'b');
  w.put(big.c_str());
  want += big;
  for (int k = 0; k < 20000; ++k) {
    w.printf("L %4d %4d %4d %4d %1d %1d\n", k, 300, 4000, 6200, 0, 3);
    char line[64];
    std::snprintf(line, sizeof line, "L %4d %4d %4d %4d %1d %1d\r\n", k, 300, 4000, 6200, 0, 3);
    want += line;
  }
  w.put("\n\nend");
  want += "\r\n\r\nend";
  ASSERT_TRUE(w.close());
  EXPECT_EQ(kbwtest::read_file("M_GZM0A.PZK"), want);
}

// A file that cannot be written is not replaced: the open fails and the old
// file stays as it was (a directory of that name; a file the run may not
// write, in a directory where it could remove it).
TEST(TextWriter, AFileThatCannotBeWrittenIsLeftAsItWas) {
  {
    TempDir d;
    ChangeDir cd(d.path());
    ASSERT_TRUE(std::filesystem::create_directory("KBW00SKJ.PDT"));
    platform::TextWriter w;
    EXPECT_FALSE(w.open("KBW00SKJ.PDT"));
    EXPECT_TRUE(std::filesystem::is_directory("KBW00SKJ.PDT"));
  }
  TempDir d;
  ASSERT_EQ(::chmod(d.path().c_str(), 0777), 0);
  ChangeDir cd(d.path());
  kbwtest::write_file("KBW00SKJ.PDT", "old list\r\n");
  ASSERT_EQ(::chmod("KBW00SKJ.PDT", 0444), 0);
  EXPECT_EQ(as_unprivileged([] {
              platform::TextWriter w;
              return !w.open("KBW00SKJ.PDT");
            }),
            0);
  EXPECT_EQ(kbwtest::read_file("KBW00SKJ.PDT"), "old list\r\n");
  EXPECT_EQ(names_in(d.path()), std::vector<std::string>{"KBW00SKJ.PDT"});
}

// A stop of the run while files are open still writes what was put into them.
TEST(TextWriter, OpenFilesAreWrittenOutWhenTheProcessEnds) {
  TempDir d;
  ChangeDir cd(d.path());
  EXPECT_EXIT(
      {
        static platform::TextWriter w;
        w.open("KBW03BLK.PDT");
        w.put("cut short\n");
        std::exit(1);
      },
      testing::ExitedWithCode(1), "");
  EXPECT_EQ(kbwtest::read_file("KBW03BLK.PDT"), "cut short\r\n");
}

// A missing switch file is looked for once the run remembers missing names,
// and again as soon as the run itself has written a file of that name.
TEST(FindFile, MissingNamesAreRememberedUntilSuchAFileIsWritten) {
  TempDir d;
  ChangeDir cd(d.path());
  EXPECT_EXIT(
      {
        platform::remember_missing_files();
        bool ok = platform::find_file("ZUMEN.DAT").empty();
        kbwtest::write_file("zumen.dat", "1\r\n");  // written behind the run's back: not seen
        ok = ok && platform::find_file("ZUMEN.DAT").empty();
        platform::TextWriter w;
        ok = ok && w.open("Zumen.Dat") && w.close();  // written by the run: found again
        ok = ok && platform::find_file("ZUMEN.DAT") == "Zumen.Dat";
        ok = ok && platform::find_file("zumen.dat") == "zumen.dat";
        std::exit(ok ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
}
