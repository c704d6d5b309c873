// The one-line flag files KESON, HENSHIN and ZBQF.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "quaywall/frame/driver.h"
#include "tests/support/test_support.h"

namespace {

using quaywall::Quaywall;

struct Flags {
  int keson, henshin, zbqf_on;
  double zbqf_b;
};

// Reads the flag files of a directory holding the given files (nullptr: the
// file is not there).
Flags read_flags(const char* keson, const char* henshin, const char* zbqf) {
  kbwtest::TempDir dir;
  if (keson) kbwtest::write_file(dir.file("KESON"), keson);
  if (henshin) kbwtest::write_file(dir.file("HENSHIN"), henshin);
  if (zbqf) kbwtest::write_file(dir.file("ZBQF"), zbqf);
  kbwtest::ChangeDir cd(dir.path());
  auto q = std::make_unique<Quaywall>();
  EXPECT_EQ(quaywall::rd_flg(*q), 0);
  return {q->flg.keson, q->flg.henshin, q->flg.zbqf_on, q->flg.zbqf_b};
}

int keson_of(const char* file) { return read_flags(file, nullptr, nullptr).keson; }

}  // namespace

TEST(FlagFiles, MissingFilesGiveTheDefaults) {
  Flags f = read_flags(nullptr, nullptr, nullptr);
  EXPECT_EQ(f.keson, 1);
  EXPECT_EQ(f.henshin, 0);
  EXPECT_EQ(f.zbqf_on, 0);
  EXPECT_EQ(f.zbqf_b, 0);
}

TEST(FlagFiles, FirstFourCharactersAsADecimalInteger) {
  struct Case {
    const char* file;
    int keson;
  } cases[] = {
      {"0\r\n", 0},
      {"0 (a third of the haunch)\r\n", 0},  // begins with the digit 0
      {"00001\r\n", 0},                      // four zeros, then a digit beyond the fourth character
      {"0000x\n", 0},
      {"12345\r\n", 1234},                   // five digits: the first four
      {"  7\r\n", 7},                        // leading blanks
      {"-12\r\n", -12},
      {"+3", 3},                             // a last line without its line end
      {"x1\r\n", 0},                         // no digit
      {"\r\n", 0},                           // a blank first line
  };
  for (const Case& c : cases) EXPECT_EQ(keson_of(c.file), c.keson) << c.file;
}

TEST(FlagFiles, AFileWithoutAFirstLineTakesTheDefaults) {
  Flags f = read_flags(nullptr, nullptr, "");
  EXPECT_EQ(f.keson, 1);
  EXPECT_EQ(f.henshin, 0);
  EXPECT_EQ(f.zbqf_on, 0);
  EXPECT_EQ(f.zbqf_b, 0);
}

TEST(FlagFiles, HenshinAndTheGivenBaseWidth) {
  Flags f = read_flags(nullptr, "1\r\n", "1\r\n12.5\r\n");
  EXPECT_EQ(f.keson, 1);
  EXPECT_EQ(f.henshin, 1);
  EXPECT_EQ(f.zbqf_on, 1);
  EXPECT_EQ(f.zbqf_b, 12.5);
  // The switch read by its first four digits, the width as the whole line.
  f = read_flags(nullptr, nullptr, "10000\r\n  8.25 m\r\n");
  EXPECT_EQ(f.zbqf_on, 1000);
  EXPECT_EQ(f.zbqf_b, 8.25);
  // Switched off: the width is not needed, and not checked.
  f = read_flags(nullptr, nullptr, "0\r\n");
  EXPECT_EQ(f.zbqf_on, 0);
  EXPECT_EQ(f.zbqf_b, 0);
  f = read_flags(nullptr, nullptr, "0\r\n-3\r\n");
  EXPECT_EQ(f.zbqf_on, 0);
  EXPECT_EQ(f.zbqf_b, -3);
}

TEST(FlagFilesDeathTest, BadGivenBaseWidthStopsTheRun) {
  struct Case {
    const char* file;
    const char* zbqf;
  } cases[] = {
      {"ZBQF", "1\r\n"},              // no width line
      {"ZBQF", "1\r\n0\r\n"},         // a zero width would divide by zero later
      {"ZBQF", "1\r\n-2.5\r\n"},
      {"ZBQF", "1\r\nwidth\r\n"},     // not a number: 0
  };
  for (const Case& c : cases) {
    kbwtest::TempDir dir;
    kbwtest::write_file(dir.file("ZBQF"), c.zbqf);
    kbwtest::ChangeDir cd(dir.path());
    auto q = std::make_unique<Quaywall>();
    EXPECT_EXIT(quaywall::rd_flg(*q), testing::ExitedWithCode(1), "\\[error\\].*ZBQF.* 2 ") << c.zbqf;
    EXPECT_EQ(kbwtest::read_file(dir.file("mode.flg")), "-1\r\n") << c.zbqf;
  }
}

TEST(FlagFilesDeathTest, ALineTooLongForTheBufferIsAnError) {
  kbwtest::TempDir dir;
  kbwtest::write_file(dir.file("KESON"), "0" + std::string(299, ' ') + "\r\n");
  kbwtest::ChangeDir cd(dir.path());
  auto q = std::make_unique<Quaywall>();
  EXPECT_EXIT(quaywall::rd_flg(*q), testing::ExitedWithCode(1), "\\[error\\].*KESON.* 1 ");
  EXPECT_EQ(kbwtest::read_file(dir.file("mode.flg")), "-1\r\n");
}
