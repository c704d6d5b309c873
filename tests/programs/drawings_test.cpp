// Every drawing file of a whole run of the caisson example, upright and
// turned, reads as the drawing grammar: name and extent lines, commands with
// their field counts, each text command followed by its text line, and every
// point inside the sheet.
#include <dirent.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/quaywall/drawing/grammar.h"
#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

std::vector<std::string> drawing_files(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return names;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n.size() > 4 && (n.substr(n.size() - 4) == ".PZK" || n.substr(n.size() - 4) == ".pzk")) names.push_back(n);
  }
  closedir(d);
  return names;
}

TEST(Drawings, EverySheetOfTheExampleRunReadsAsTheDrawingGrammar) {
  for (const char* zumen : {"0", "1"}) {
    kbwtest::Section s;
    kbwtest::write_file(s.path("ZUMEN.DAT"), std::string(zumen) + "\r\n");
    kbwtest::RunResult r = kbwtest::run_program(KBW_QUAYWALL, s.dir());
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> names = drawing_files(s.dir());
    // The external forces summary of both study points in the four design
    // cases at least.
    EXPECT_GE(names.size(), 8u);
    for (const std::string& n : names) {
      std::vector<std::string> lines = s.lines(n);
      ASSERT_FALSE(lines.empty()) << n;
      if (n.rfind("M_", 0) == 0) {
        EXPECT_EQ(lines[0], n);
      }
      for (const std::string& f : drwtest::grammar_faults(lines)) ADD_FAILURE() << n << " (ZUMEN " << zumen << ") " << f;
    }
  }
}

}  // namespace
