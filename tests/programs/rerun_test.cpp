// Whole runs of quaywall in a directory that holds the results of an earlier
// run, as a front end runs a section again: every result is replaced, and a
// result that may not be replaced stops the run and is left as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::RunResult;
using kbwtest::Section;
using kbwtest::utf8;

// The files of a directory by name, with their contents; line 2 of a
// print-data list and of a result CSV (the run date and time) is blanked,
// since two runs may fall in different seconds.
std::map<std::string, std::string> results(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    std::string text = kbwtest::read_file(e.path().string());
    const std::string kind = name.size() > 4 ? name.substr(name.size() - 4) : "";
    if (kind == ".PDT" || kind == ".CSV") {
      std::vector<std::string> lines = kbwtest::split_lines(text);
      if (lines.size() > 1) lines[1] = "(run date)";
      text = kbwtest::crlf(lines);
    }
    files[name] = text;
  }
  return files;
}

TEST(ReRun, EveryEarlierResultIsReplacedByTheNewOne) {
  Section fresh;
  const RunResult first = fresh.run();
  ASSERT_EQ(first.status, 0) << first.err;
  const std::map<std::string, std::string> want = results(fresh.dir());
  ASSERT_GT(want.size(), 20u);

  // The same section over the results of an earlier run, each of them longer
  // than the new one and of other content.
  Section again;
  for (const auto& [name, text] : want) {
    if (!again.has(name)) kbwtest::write_file(again.path(name), std::string(text.size() * 2 + 100, 'z') + "\r\n");
  }
  const RunResult second = again.run();
  ASSERT_EQ(second.status, 0) << second.err;
  const std::map<std::string, std::string> got = results(again.dir());
  // The same files (no temporary file left beside them) with the same content.
  std::vector<std::string> want_names, got_names;
  for (const auto& f : want) want_names.push_back(f.first);
  for (const auto& f : got) got_names.push_back(f.first);
  EXPECT_EQ(got_names, want_names);
  for (const auto& [name, text] : want) {
    auto it = got.find(name);
    if (it == got.end()) continue;
    EXPECT_TRUE(it->second == text) << name << " differs from a fresh run's";
  }
}

TEST(ReRun, AResultThatMayNotBeReplacedStopsTheRunAndIsKept) {
  Section s;
  ASSERT_EQ(::chmod(s.dir().c_str(), 0777), 0);
  kbwtest::write_file(s.path("KBW00SKJ.PDT"), "old list\r\n");
  ASSERT_EQ(::chmod(s.path("KBW00SKJ.PDT").c_str(), 0444), 0);
  const RunResult r = kbwtest::run_unprivileged(KBW_QUAYWALL, s.dir());
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find(utf8(u8"[error] ファイル (KBW00SKJ.PDT) が作成できません。")), std::string::npos) << r.err;
  EXPECT_EQ(s.flag(), "-1\r\n");
  EXPECT_EQ(kbwtest::read_file(s.path("KBW00SKJ.PDT")), "old list\r\n");
}

}  // namespace
