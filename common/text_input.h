#pragma once
// Line reading and parsing shared by the readers of the input files.
//
// Every input file is read one line at a time into a 256-byte buffer. A
// numeric line is a comma-separated list read from the left with the rules of
// sscanf ("%d,%lf,..."): blanks before a number are skipped, the comma must
// follow the number directly, and reading stops at the first value that
// cannot be read, so that the fields behind it keep their values. What stops
// the line is judged (scan_field): the end of the line is no fault, but a
// field that holds no number of its kind is bad input, as is a value that
// would wrap, is not finite or lies far beyond any wall section (kMaxReal,
// kMaxMetres), so that no such value reaches a calculation.
//
// Text lines must be code page 932 (Shift-JIS) text, and no line of an input
// file holds a NUL byte.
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

// The position of the first byte of the text (len bytes) that breaks code
// page 932, or len when it is all code page 932 text. A character is one byte
// 0x00 to 0x7F (ASCII, control characters included) or 0xA1 to 0xDF
// (half-width katakana), or a lead byte 0x81 to 0x9F, 0xE0 to 0xFC followed by
// a second byte 0x40 to 0x7E, 0x80 to 0xFC. So a lone lead byte at the end, a
// lead byte before a byte that cannot be its second byte, and the bytes 0x80,
// 0xA0 and 0xFD to 0xFF, which start no character, break it.
std::size_t cp932_fault(const char* text, std::size_t len);

// Largest magnitude of a real field of the input files. A level, a coordinate
// or another length in metres lies within 10 km (kMaxMetres); no other
// quantity of a wall section (an angle in degrees, a force in kN or kN/m, an
// intensity in kN/m2, a unit weight, a volume in m3, a coefficient) comes near
// 10^7 (kMaxReal). Beyond them a value is a typing error that would only
// stop later in the rounding or make a drawing grow with it.
constexpr double kMaxMetres = 1.0e4;
constexpr double kMaxReal = 1.0e7;

// A real field (double or float) read with a bound of its own in place of
// kMaxReal.
template <class T>
struct Bounded {
  T& v;
  double limit;
};
template <class T>
Bounded<T> bounded(T& v, double limit) {
  return {v, limit};
}
// A real field that holds a level, a coordinate or another length in metres.
template <class T>
Bounded<T> metres(T& v) {
  return {v, kMaxMetres};
}

// What is wrong with a numeric field of an input line.
enum class FieldFault {
  kNone,
  kNotNumber,   // not a number of the field's kind: junk, a hexadecimal number, a real in an integer
                // field, or something other than a comma directly behind the number
  kNotFinite,   // nan, inf, or a literal beyond the range of the field (double or float)
  kOutOfRange,  // an integer beyond the range of the field it is stored in
  kLostValues,  // an empty field with values behind it, which would not be read
  kTooLarge,    // a finite real whose magnitude exceeds the bound of its field
};

// The outcome of reading a numeric line.
struct ScanResult {
  int count = 0;                        // values read and stored
  FieldFault fault = FieldFault::kNone;
  int field = 0;                        // position of the faulty field (from 0)
  bool integer = false;                 // the faulty field is an integer field
  const char* text = nullptr;           // the faulty field as written (in the line read)
  int len = 0;                          // its length in bytes
  double limit = 0;                     // for kTooLarge: the bound of the field
};

// Reads the field at p (blanks before it skipped) into v with the rules of
// sscanf ("%d", "%hd", "%lf", "%f") and judges what it holds and what follows
// it. A real field takes a complete decimal number (an exponent mark must be
// followed by its digits: "1e" and "2E-" are no numbers) within its bound. Returns true when a comma follows and the line goes on with the next
// field; p is then moved behind the comma.
//
// The line ends without fault (the fields from here on keep their values)
// where it ends before the field (a shorter line, a trailing comma), where
// only empty fields and blanks are left, and where blanks and then a comma
// follow a number: that blank stops the line as it stops sscanf, which older
// files may rely on. Anything else that cannot be read is a fault recorded in
// r: a field holding something other than a number of its kind, a
// non-finite value, a real beyond its bound, an integer beyond the range of
// its field, and an empty
// field between two commas with a value behind it, since that value would be
// dropped without a word. A value is stored only when it is a finite number
// within the range of its field.
bool scan_field(const char*& p, int& v, ScanResult& r);
bool scan_field(const char*& p, short& v, ScanResult& r);
bool scan_field(const char*& p, double& v, ScanResult& r);
bool scan_field(const char*& p, float& v, ScanResult& r);
bool scan_field(const char*& p, Bounded<double> v, ScanResult& r);
bool scan_field(const char*& p, Bounded<float> v, ScanResult& r);

// Parses a comma-separated numeric line into n fields, field k being ref(k)
// (an int&, short&, double& or float&, or a Bounded real). Returns the number of values read;
// r tells whether and where a field could not be taken.
template <class Ref>
int scan_each_line(ScanResult& r, const char* line, int n, Ref ref) {
  r = ScanResult{};
  const char* p = line;
  for (int k = 0; k < n; ++k) {
    if (!scan_field(p, ref(k), r)) break;
  }
  return r.count;
}

// Parses a comma-separated numeric line into the fields given in order.
template <class... T>
int scan_line(ScanResult& r, const char* line, T&&... fields) {
  r = ScanResult{};
  const char* p = line;
  bool more = true;
  auto one = [&](auto& f) {
    if (more) more = scan_field(p, f, r);
  };
  (one(fields), ...);
  return r.count;
}

// The same, where only the values read matter.
template <class Ref>
int scan_each(const char* line, int n, Ref ref) {
  ScanResult r;
  return scan_each_line(r, line, n, ref);
}
template <class... T>
int scan(const char* line, T&&... fields) {
  ScanResult r;
  return scan_line(r, line, fields...);
}

// Whole-line conversions of the C library (leading blanks and a sign taken,
// the conversion stops at the first other character, no number gives 0), as
// the one-line flag files are read. Input files use InputFile::whole_int.
inline int whole_int(const char* line) { return std::atoi(line); }
inline double whole_real(const char* line) { return std::atof(line); }

// How the lines of a file are taken. The lines of an input file are text
// and numeric lines, and a NUL byte inside one is bad input. A flag file
// (KESON, HENSHIN, ZBQF) is read by the leading characters of its lines alone,
// so that a NUL, like any other byte behind them, ends what is read.
enum class FileKind { kInput, kFlag };

// An input file being read, with its name and the number of the last line read
// for the messages on bad input.
class InputFile {
 public:
  explicit InputFile(const char* name, FileKind kind = FileKind::kInput) : name_(name), kind_(kind) {}

  // Opens the file (a name that differs only in letter case is accepted).
  bool open() { return rd_.open(name_); }
  void close() { rd_.close(); }
  const char* name() const { return name_; }

  // Reads the next line. False when no line was left. A line too long for the
  // buffer, and in an input file a line holding a NUL byte, is an error.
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

  // The last line read as a numeric line into the fields given in order, or
  // into ref(0) .. ref(n - 1), with the rules of scan_field. A field that
  // cannot be taken is an error naming the line, `what` (the fields of the
  // line) and the position of the field. Returns the number of values read.
  template <class... T>
  int values(const char* what, T&&... fields) {
    ScanResult r;
    int n = scan_line(r, buf_, fields...);
    if (r.fault != FieldFault::kNone) bad_field(what, r);
    return n;
  }
  template <class Ref>
  int values_each(const char* what, int n, Ref ref) {
    ScanResult r;
    int k = scan_each_line(r, buf_, n, ref);
    if (r.fault != FieldFault::kNone) bad_field(what, r);
    return k;
  }
  // The next line, which the file must hold (need), read as values() reads it.
  template <class... T>
  int need_values(const char* what, T&&... fields) {
    need(what);
    return values(what, fields...);
  }
  template <class Ref>
  int need_each(const char* what, int n, Ref ref) {
    need(what);
    return values_each(what, n, ref);
  }
  // The last line read as a line of one integer that the file must give: a
  // line without it or with something other than an integer is the error
  // `message`; an integer beyond the range of an int is named as written.
  int one_int(const char* what, const char* message);

  // The last line read as one number that is the whole line, judged as the
  // single field of a numeric line (blanks, or a comma and anything, may
  // follow it); a line without a number (empty or blank) gives 0.
  int whole_int(const char* what);
  double whole_real(const char* what);

  // Tests that the last line read, a text line holding `what`, is code page
  // 932 text (cp932_fault); otherwise an error naming the line, `what` and the
  // byte that breaks it.
  void check_text(const char* what);

  // Bad input on line `line` (the last line read when 0): an "error" box
  // naming the file, the line and what is wrong, then mode.flg "-1".
  [[noreturn]] void error(int line, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
  // A field of the last line read that cannot be taken (see scan_field).
  [[noreturn]] void bad_field(const char* what, const ScanResult& r);

 private:
  const char* name_;
  FileKind kind_;
  platform::TextReader rd_;
  char buf_[kLineBuf] = {};
  int line_no_ = 0;
};

// Tests a count read from the file against its capacity: a value below 0 or
// above max is an error naming the line where the count was read.
void check_count(InputFile& f, int line, const char* what, int value, int max);

}  // namespace common
