#pragma once
// The drawings that the print-data lists of a whole run announce, and the
// check that each of them was written and reads as the drawing grammar.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/quaywall/drawing/grammar.h"
#include "tests/support/section.h"

namespace kbwtest {

// Every drawing that a list of the directory names, by its token (a drawing
// alone or a form with its drawing). Drawings named KBW_*.PZK are the fixed
// ones of the front end, which no program writes; they are left out.
inline std::set<std::string> announced_sheets(const Section& s) {
  std::set<std::string> names;
  DIR* d = opendir(s.dir().c_str());
  if (d == nullptr) return names;
  while (dirent* e = readdir(d)) {
    const std::string n = e->d_name;
    if (n.size() < 5 || n.substr(n.size() - 4) != ".PDT") continue;
    for (const std::string& line : s.lines(n)) {
      if (line.size() < 2 || line[0] != '$') continue;
      std::istringstream tokens(line.substr(2));
      std::string t;
      while (tokens >> t) {
        if (t.size() > 4 && t.substr(t.size() - 4) == ".PZK" && t.rfind("KBW_", 0) != 0) names.insert(t);
      }
    }
  }
  closedir(d);
  return names;
}

// Adds a failure for every announced drawing that is missing, and for every
// one whose name starts with one of `checked` that breaks the grammar (the
// results summary, for one, runs past its extent with many study points);
// gives the announced names.
inline std::set<std::string> expect_announced_sheets_written(const Section& s,
                                                              const std::vector<std::string>& checked) {
  const std::set<std::string> names = announced_sheets(s);
  for (const std::string& n : names) {
    if (!s.has(n)) {
      ADD_FAILURE() << "announced but not written: " << n;
      continue;
    }
    if (std::none_of(checked.begin(), checked.end(), [&](const std::string& p) { return n.rfind(p, 0) == 0; })) {
      continue;
    }
    const std::vector<std::string> lines = s.lines(n);
    for (const std::string& f : drwtest::grammar_faults(lines)) ADD_FAILURE() << n << " " << f;
  }
  return names;
}

// The names of the set that start with `prefix`.
inline std::vector<std::string> starting_with(const std::set<std::string>& names, const std::string& prefix) {
  std::vector<std::string> out;
  std::copy_if(names.begin(), names.end(), std::back_inserter(out),
               [&](const std::string& n) { return n.rfind(prefix, 0) == 0; });
  return out;
}

}  // namespace kbwtest
