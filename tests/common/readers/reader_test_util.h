#pragma once
// Helpers of the reader tests: encoded fixture lines, the stop of a reader on
// bad input, the expected message parts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_support.h"

namespace readertest {

// Value k (from 1) of line L of an encoded fixture: a real L + k/100, an
// integer L*100 + k, a text "L<L>". Every value thus tells where it stands.
inline std::string real_at(int line, int k) {
  char s[32];
  std::snprintf(s, sizeof s, "%d.%02d", line, k);
  return s;
}
inline double real_value(int line, int k) { return line + k / 100.0; }
inline int int_value(int line, int k) { return line * 100 + k; }
inline std::string text_value(int line) { return "L" + std::to_string(line); }

// The encoded line L of the form given: one letter per value, "I" an integer
// and "R" a real; "T" a text line; "*I" or "*R" a number that is the whole line.
inline std::string encoded_line(int line, const std::string& form) {
  if (form == "T") return text_value(line);
  if (form == "*I") return std::to_string(int_value(line, 1));
  if (form == "*R") return real_at(line, 1);
  std::string s;
  for (std::size_t k = 1; k <= form.size(); ++k) {
    if (k > 1) s += ",";
    s += form[k - 1] == 'I' ? std::to_string(int_value(line, static_cast<int>(k))) : real_at(line, static_cast<int>(k));
  }
  return s;
}

// The first n lines as a file, each with CR LF; with last_open the last line
// has no line end.
inline std::string file_of(const std::vector<std::string>& lines, std::size_t n, bool last_open = false) {
  std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<long>(n));
  std::string s = kbwtest::crlf(head);
  if (last_open && n > 0) s.resize(s.size() - 2);
  return s;
}
inline std::string file_of(const std::vector<std::string>& lines) { return file_of(lines, lines.size()); }

// A regular expression that matches the text literally.
inline std::string literal(const std::string& text) {
  std::string re;
  for (char c : text) {
    if (std::string("\\.^$|()[]{}*+?").find(c) != std::string::npos) re += '\\';
    re += c;
  }
  return re;
}

// The part of an input error message that names the file and the line.
inline std::string where(const char* file, int line) {
  return literal(file) + literal(kbwtest::utf8(u8" の ")) + std::to_string(line) + literal(kbwtest::utf8(u8" 行目"));
}

using Files = std::vector<std::pair<std::string, std::string>>;

// Runs read() in a fresh directory holding the files given and expects the
// "error" stop: a box whose text matches pattern, exit code 1, mode.flg "-1".
template <class Read>
void expect_stop(const Files& files, Read read, const std::string& pattern, const std::string& label) {
  SCOPED_TRACE(label);
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  for (const auto& [name, bytes] : files) kbwtest::write_file(dir.file(name), bytes);
  EXPECT_EXIT(read(), testing::ExitedWithCode(1), literal("[error] ") + ".*" + pattern);
  EXPECT_EQ(kbwtest::read_file(dir.file("mode.flg")), "-1\r\n");
}

}  // namespace readertest
