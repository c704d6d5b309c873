#pragma once
// Expected report files of the stability tests: lines given as UTF-8 source
// text, compared as the Shift-JIS bytes the programs write.
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace stabtest {

inline std::string sj(const std::u8string& s) { return kbwtest::sjis(s.c_str()); }

// The file bytes of the lines, each ended by CR LF.
inline std::string file_of(const std::vector<std::u8string>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) out.push_back(sj(l));
  return kbwtest::crlf(out);
}

// The lines of a written file, each converted to UTF-8 for readable failures.
inline std::vector<std::string> lines_of(const std::string& path) {
  return kbwtest::split_lines(kbwtest::read_file(path));
}

// Lines of a generated page after its name and count lines.
inline int count_line(const std::string& path) { return std::stoi(lines_of(path).at(1)); }

// The number of lines after the count line.
inline int body_lines(const std::string& path) { return static_cast<int>(lines_of(path).size()) - 2; }

}  // namespace stabtest
