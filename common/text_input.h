#pragma once
// Line reading and parsing shared by the readers of the input files.
//
// Every input file is read one line at a time into a 256-byte buffer. A
// numeric line is a comma-separated list read from the left with the rules of
// sscanf ("%d,%lf,..."): blanks before a number are skipped, the comma must
// follow the number directly, and reading stops at the first value that
// cannot be read, so that the fields behind it keep their values.
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "platform/text_file.h"

namespace common {

// Size of the line buffer of the input files and the flag files.
constexpr std::size_t kLineBuf = 256;

// Replaces every line feed among the first len bytes of buf by NUL and sets
// buf[len - 1] to NUL. Returns 0.
int cut_nl(char* buf, int len);

// Copies the text src into dst (capacity cap bytes including the NUL),
// keeping at most max_bytes bytes (and at most cap - 1); a cut never splits a
// two-byte Shift-JIS character.
void copy_text(char* dst, std::size_t cap, const char* src, std::size_t max_bytes);
template <std::size_t N>
void copy_text(char (&dst)[N], const char* src, std::size_t max_bytes = N - 1) {
  copy_text(dst, N, src, max_bytes);
}

// True when the byte starts a two-byte Shift-JIS character.
inline bool sjis_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Reads one value of the field's type at p (blanks before it skipped) and
// stores it; returns the number of bytes used, 0 when no value could be read
// (the field is left as it was).
std::size_t scan_one(const char* p, int& v);
std::size_t scan_one(const char* p, short& v);
std::size_t scan_one(const char* p, double& v);
std::size_t scan_one(const char* p, float& v);

// Parses a comma-separated numeric line into n fields, field k being ref(k)
// (an int&, short&, double& or float&). Returns the number of values read.
template <class Ref>
int scan_each(const char* line, int n, Ref ref) {
  const char* p = line;
  for (int k = 0; k < n; ++k) {
    if (k > 0) {
      if (*p != ',') return k;
      ++p;
    }
    std::size_t used = scan_one(p, ref(k));
    if (used == 0) return k;
    p += used;
  }
  return n;
}

// Parses a comma-separated numeric line into the fields given in order.
template <class... T>
int scan(const char* line, T&... fields) {
  const char* p = line;
  int k = 0;
  bool stop = false;
  auto one = [&](auto& f) {
    if (stop) return;
    if (k > 0) {
      if (*p != ',') {
        stop = true;
        return;
      }
      ++p;
    }
    std::size_t used = scan_one(p, f);
    if (used == 0) {
      stop = true;
      return;
    }
    p += used;
    ++k;
  };
  (one(fields), ...);
  return k;
}

// Whole-line conversions (the line converted as one number, no separator check).
inline int whole_int(const char* line) { return std::atoi(line); }
inline double whole_real(const char* line) { return std::atof(line); }

// An input file being read, with its name and the number of the last line read
// for the messages on bad input.
class InputFile {
 public:
  explicit InputFile(const char* name) : name_(name) {}

  // Opens the file (a name that differs only in letter case is accepted).
  bool open() { return rd_.open(name_); }
  void close() { rd_.close(); }
  const char* name() const { return name_; }

  // Reads the next line. False when no line was left. A line too long for the
  // buffer is an error.
  bool next();
  // Reads the next line, which the file must hold: a file that ends before it
  // is an error that names the line and what it should hold.
  const char* need(const char* what);

  // The last line read (line end removed); empty when no line was left.
  const char* line() const { return buf_; }
  char* buffer() { return buf_; }
  // Number of the last line read (1 for the first line of the file).
  int line_no() const { return line_no_; }
  // True once a read has met the end of the file: no line was left, or the
  // last line read was the last line of the file and had no line end.
  bool eof() const { return rd_.eof(); }

  // Bad input on line `line` (the last line read when 0): an "error" box
  // naming the file, the line and what is wrong, then mode.flg "-1".
  [[noreturn]] void error(int line, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

 private:
  const char* name_;
  platform::TextReader rd_;
  char buf_[kLineBuf] = {};
  int line_no_ = 0;
};

// Tests a count read from the file against its capacity: a value below 0 or
// above max is an error naming the line where the count was read.
void check_count(InputFile& f, int line, const char* what, int value, int max);

}  // namespace common
