#pragma once
// Helpers of the check list tests: a zeroed input model, the text that a
// writer produces (shown as UTF-8, so that a failing comparison is readable;
// the conversion is one to one, so equal UTF-8 lines are equal Shift-JIS
// lines), and Shift-JIS text padded by bytes.
#include <cstdarg>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/input_model.h"
#include "platform/encoding.h"
#include "platform/text_file.h"
#include "tests/support/test_support.h"

namespace iltest {

// An input model as the readers start it: every record zero.
inline std::unique_ptr<common::InputModel> model() { return std::make_unique<common::InputModel>(); }

// The lines of a file, each converted to UTF-8.
inline std::vector<std::string> utf8_lines(const std::string& path) {
  std::vector<std::string> out;
  for (const std::string& l : kbwtest::split_lines(kbwtest::read_file(path))) out.push_back(platform::to_utf8(l));
  return out;
}

// The lines that `write` puts into a fresh file, in UTF-8.
template <class Write>
std::vector<std::string> written(Write write) {
  kbwtest::TempDir d;
  kbwtest::ChangeDir cd(d.path());
  {
    platform::TextWriter w;
    if (!w.open("out.txt")) throw std::runtime_error("cannot create out.txt");
    write(w);
    w.close();
  }
  return utf8_lines("out.txt");
}

// UTF-8 source text followed by blanks up to `width` Shift-JIS bytes: the
// fixed-width labels of the check list line their values up by bytes.
inline std::string col(const char8_t* text, std::size_t width) {
  std::string s = kbwtest::utf8(text);
  std::size_t bytes = kbwtest::sjis(text).size();
  if (bytes < width) s.append(width - bytes, ' ');
  return s;
}

// printf formatting of a UTF-8 text (the numbers are ASCII either way).
inline std::string fmt(const char8_t* f, ...) {
  char buf[1024];
  va_list ap;
  va_start(ap, f);
  std::vsnprintf(buf, sizeof buf, reinterpret_cast<const char*>(f), ap);
  va_end(ap);
  return buf;
}

inline std::string u(const char8_t* s) { return kbwtest::utf8(s); }

// Sets a text field of the model from UTF-8 source text, as Shift-JIS bytes.
template <std::size_t N>
void set_text(char (&dst)[N], const char8_t* text) {
  std::string s = kbwtest::sjis(text);
  if (s.size() >= N) throw std::length_error("text too long for its field");
  std::snprintf(dst, N, "%s", s.c_str());
}

// The lines from the first line equal to `from` up to (not including) the
// next line that begins with '@', or the end.
inline std::vector<std::string> page_from(const std::vector<std::string>& lines, const std::string& from) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : lines) {
    if (!in && l == from) in = true;
    else if (in && !l.empty() && l[0] == '@') break;
    if (in) out.push_back(l);
  }
  return out;
}

// A page marker line and the two empty lines after it.
inline const std::vector<std::string> kMarker1{"@-1", "", ""};
inline const std::vector<std::string> kMarker2{"@-2", "", ""};

// Lines followed by more lines.
inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Compares written lines with the expected ones and shows each difference
// as readable text (a plain comparison would escape every Japanese byte).
inline void expect_lines(const std::vector<std::string>& actual, const std::vector<std::string>& expect) {
  const std::size_t n = std::max(actual.size(), expect.size());
  int shown = 0;
  for (std::size_t i = 0; i < n && shown < 10; ++i) {
    const std::string a = i < actual.size() ? actual[i] : "(no line)";
    const std::string e = i < expect.size() ? expect[i] : "(no line)";
    if (a == e) continue;
    ++shown;
    ADD_FAILURE() << "line " << i + 1 << "\n  written:  [" << a << "]\n  expected: [" << e << "]";
  }
  EXPECT_EQ(actual.size(), expect.size());
}

}  // namespace iltest
