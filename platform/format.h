#pragma once
// printf formatting for the writers of lists, pages, drawings and CSVs.
//
// The formats stay those of the C library ("%8.3f", "%+7.3lf", "%-16s",
// "%.*s", "%4d" ...) and the text produced is byte for byte what snprintf
// gives in the "C" locale. The conversions the writers use are formatted
// here directly: d and i (with the length modifiers hh, h, l, ll, z, j, t),
// c, s and f (with l, which printf ignores), with the flags '-', '+', ' ',
// '0' and '#', a width and a precision, either of them also given as '*'. A
// fixed-point value is rounded as printf rounds it: the exact binary value
// to the nearest decimal of the precision, a tie to the even digit. Every
// other conversion, and the cases printf treats specially (a value that is
// not finite, a null string, padding a text with zeros), is handed to
// snprintf one conversion at a time, so the result never differs from it.
//
// A format that is a string literal is read once and kept in its read form;
// any other format is read at every call.
#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <string>

namespace platform {

// Where formatted text goes: a run of free bytes that its owner hands on
// (to a string, to a file) and frees again when it is full.
class FormatSink {
 public:
  FormatSink(const FormatSink&) = delete;
  FormatSink& operator=(const FormatSink&) = delete;

  void put(char c) {
    if (cur_ == end_) next();
    *cur_++ = c;
  }
  void put(const char* p, std::size_t len) {
    if (len <= 16 && len <= static_cast<std::size_t>(end_ - cur_)) {
      copy_short(cur_, p, len);
      cur_ += len;
      return;
    }
    put_long(p, len);
  }
  // Copies up to 16 bytes with fixed-size moves, without a call.
  static void copy_short(char* to, const char* from, std::size_t len) {
    if (len >= 8) {
      std::memcpy(to, from, 8);
      std::memcpy(to + len - 8, from + len - 8, 8);
    } else if (len >= 4) {
      std::memcpy(to, from, 4);
      std::memcpy(to + len - 4, from + len - 4, 4);
    } else {
      for (std::size_t k = 0; k < len; ++k) to[k] = from[k];
    }
  }
  void fill(char c, std::size_t len) {
    while (len > 0) {
      if (cur_ == end_) next();
      const std::size_t k = len < static_cast<std::size_t>(end_ - cur_) ? len : static_cast<std::size_t>(end_ - cur_);
      std::memset(cur_, c, k);
      cur_ += k;
      len -= k;
    }
  }
  // Room for n more bytes at the returned place (n at most kMinRoom), to be
  // taken with advance().
  static constexpr std::size_t kMinRoom = 128;
  char* room(std::size_t n) {
    if (n > static_cast<std::size_t>(end_ - cur_)) next();
    return cur_;
  }
  void advance(std::size_t n) { cur_ += n; }
  // Bytes formatted into this sink so far.
  std::size_t produced() const { return handed_ + static_cast<std::size_t>(cur_ - start_); }

 protected:
  // The free run [start, end) holds at least kMinRoom bytes.
  FormatSink(char* start, char* end) : start_(start), cur_(start), end_(end) {}
  ~FormatSink() = default;
  // Hands on the bytes [start_, cur_) and sets a new free run with set_run().
  virtual void hand_on() = 0;
  void set_run(char* start, char* end) {
    start_ = cur_ = start;
    end_ = end;
  }
  char* start_;
  char* cur_;
  char* end_;

 private:
  void put_long(const char* p, std::size_t len);
  void next() {
    handed_ += static_cast<std::size_t>(cur_ - start_);
    hand_on();
  }
  std::size_t handed_ = 0;
};

// Formats into the sink.
void vformat_into(FormatSink& sink, const char* fmt, va_list ap);

// Appends the formatted text to `out`.
void vappend_format(std::string& out, const char* fmt, va_list ap);
void append_format(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// snprintf's contract: writes at most size - 1 bytes of the formatted text and
// a NUL into buf (nothing when size is 0) and returns the length of the whole
// text.
int vformat_to(char* buf, std::size_t size, const char* fmt, va_list ap);
int format_to(char* buf, std::size_t size, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

// The formatted text as a string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace platform
