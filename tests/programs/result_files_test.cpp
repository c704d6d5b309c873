// Whole runs of quaywall on the caisson example: the result CSVs, the
// exchange files under the DT_PATH prefix and the results summary, a second
// run that starts the CSV files anew, and a run without a usable DT_PATH.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::occurrences;
using kbwtest::read_file;
using kbwtest::Section;
using kbwtest::sjis;
using kbwtest::utf8;

int count(const std::vector<std::string>& lines, const std::string& line) {
  int n = 0;
  for (const auto& l : lines) n += l == line ? 1 : 0;
  return n;
}

}  // namespace

TEST(ResultFiles, EveryDesignCaseOfTheExample) {
  Section s;
  for (int run = 0; run < 2; ++run) {
    kbwtest::RunResult r = s.run();
    ASSERT_EQ(r.status, 0) << r.err;
    // Header: 2 study points, 1 ground section, standard 1 (written 0), bearing
    // and stability with the surcharge on the wall; one block per case, also
    // after the second run, which creates the file anew.
    std::vector<std::string> res = s.lines("KBWRES.CSV");
    ASSERT_FALSE(res.empty());
    EXPECT_EQ(res[0], "   2,   1,   0,   1,   1,\"CAISSON1\"");
    EXPECT_EQ(count(res, "L.W.L."), 2) << "run " << run;
    EXPECT_EQ(count(res, "H.W.L."), 2) << "run " << run;
    std::vector<std::string> hsk = s.lines("KBWHSK.CSV");
    ASSERT_EQ(hsk.size(), 2u + 4 * 4) << "run " << run;
    EXPECT_EQ(hsk[0], sjis(u8"Ｖ,Ｈ,Ｂ,ｂ',ｘ,ｅ,ｐ1,ｐ2,Ｆ"));
    EXPECT_EQ(hsk[1].substr(0, 15), "   0,   4,   1,");  // standard, four cases, one section
    EXPECT_EQ(hsk[2].substr(0, 4), "0,0,");
    EXPECT_EQ(hsk[16].substr(0, 4), "3,1,");
  }
  // The exchange files of the deep-mixing system and of the caisson design.
  EXPECT_EQ(s.lines("CAISSON1.SIN").size(), 4u);
  std::vector<std::string> ksn = s.lines("CAISSON1.KSN");
  ASSERT_GE(ksn.size(), 4u);
  EXPECT_EQ(ksn[0], "#1");
  EXPECT_EQ(ksn[3], "1");  // design standard
  EXPECT_FALSE(s.has("CAISSON1.KL2"));  // no L-shaped block
  // The summary: one sheet per design case.
  std::vector<std::string> list = s.lines("KBWTTKEK.PDT");
  ASSERT_EQ(list.size(), 7u);
  EXPECT_EQ(list[0], sjis(u8"結果一覧"));
  for (int c = 0; c < 4; ++c) {
    std::string sheet = "M_KEKKA" + std::to_string(c) + ".PZK";
    EXPECT_EQ(list[2 + c], "$1                  " + sheet);
    ASSERT_TRUE(s.has(sheet)) << sheet;
    std::vector<std::string> lines = s.lines(sheet);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], sheet);
    EXPECT_EQ(lines[1], "46  65");
  }
  EXPECT_EQ(list[6], "$E");
}

// The headers of both CSV files carry the design standard less one, for any
// standard the condition file holds: the extremes of a 32-bit number give
// their own neighbours, -2147483649 and 2147483646, and the exchange file
// keeps the standard as read.
TEST(ResultFiles, TheDesignStandardLessOneForAnyStandardRead) {
  struct Case {
    const char* std_line;
    const char* less_one;
  };
  for (const Case& c : {Case{"3", "   2"}, Case{"-2147483648", "-2147483649"}, Case{"2147483647", "2147483646"}}) {
    SCOPED_TRACE(c.std_line);
    Section s;
    s.set_line("kbwjkn.cal", 6, c.std_line);
    kbwtest::RunResult r = s.run();
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> res = s.lines("KBWRES.CSV");
    ASSERT_FALSE(res.empty());
    EXPECT_EQ(res[0], std::string("   2,   1,") + c.less_one + ",   1,   1,\"CAISSON1\"");
    std::vector<std::string> hsk = s.lines("KBWHSK.CSV");
    ASSERT_GE(hsk.size(), 2u);
    EXPECT_EQ(hsk[1].substr(0, std::string(c.less_one).size() + 1), std::string(c.less_one) + ",");
    std::vector<std::string> ksn = s.lines("CAISSON1.KSN");
    ASSERT_GE(ksn.size(), 4u);
    EXPECT_EQ(ksn[3], c.std_line);
  }
}

TEST(ResultFiles, ExchangeFilesInTheDirectoryOfThePrefix) {
  Section s;
  ASSERT_EQ(::mkdir(s.path("exchange").c_str(), 0755), 0);
  s.write_lines("DT_PATH", {"exchange/A01"});
  kbwtest::RunResult r = s.run();
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(s.has("exchange/A01.SIN"));
  EXPECT_TRUE(s.has("exchange/A01.KSN"));
  EXPECT_FALSE(s.has("A01.SIN"));
}

TEST(ResultFiles, RunWithoutUsableDataPath) {
  struct Case {
    const char* name;
    const char* dt_path;  // nullptr: no DT_PATH
    const char8_t* box;
  };
  const Case cases[] = {
      {"missing", nullptr, u8"[error] データパスファイル (DT_PATH) がオープンできません。"},
      {"empty", "", u8"[error] データパスファイル (DT_PATH) がオープンできません。"},
      {"no directory", "nodir/A01\r\n", u8"[error] 深層混合システム用ファイル (nodir/A01.SIN) がオープンできません。"},
  };
  for (const Case& c : cases) {
    Section s;
    s.remove("DT_PATH");
    if (c.dt_path != nullptr) kbwtest::write_file(s.path("DT_PATH"), c.dt_path);
    kbwtest::RunResult r = s.run();
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(s.flag(), "-1\r\n") << c.name;
    EXPECT_EQ(occurrences(r.err, utf8(c.box)), 1) << c.name << ": " << r.err;
    // The end notice of the design phase comes only after the exchange files.
    EXPECT_EQ(occurrences(r.err, utf8(u8"正常終了しました")), 0) << c.name;
  }
}
