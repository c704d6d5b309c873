#include "common/text_input.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "platform/format.h"
#include "platform/process.h"

namespace common {

int cut_nl(char* buf, int len) {
  if (len <= 0) return 0;
  for (int i = 0; i < len; ++i) {
    if (buf[i] == '\n') buf[i] = '\0';
  }
  buf[len - 1] = '\0';
  return 0;
}

void copy_text(char* dst, std::size_t cap, const char* src, std::size_t max_bytes) {
  if (cap == 0) return;
  std::size_t limit = max_bytes < cap - 1 ? max_bytes : cap - 1;
  std::size_t n = 0;
  while (src[n] != '\0') {
    std::size_t w = (sjis_lead(static_cast<unsigned char>(src[n])) && src[n + 1] != '\0') ? 2 : 1;
    if (n + w > limit) break;
    n += w;
  }
  std::memcpy(dst, src, n);
  dst[n] = '\0';
}

std::size_t cp932_fault(const char* text, std::size_t len) {
  auto single = [](unsigned char c) { return c <= 0x7F || (c >= 0xA1 && c <= 0xDF); };
  auto second = [](unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); };
  std::size_t i = 0;
  while (i < len) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (single(c)) {
      ++i;
    } else if (sjis_lead(c) && i + 1 < len && second(static_cast<unsigned char>(text[i + 1]))) {
      i += 2;
    } else {
      return i;
    }
  }
  return len;
}

namespace {

bool blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

const char* skip_blanks(const char* p) {
  while (blank(*p)) ++p;
  return p;
}

// Records the fault of field k, whose text starts at q: the text up to the
// next comma, without the blanks behind it.
void fault(ScanResult& r, int k, FieldFault f, bool integer, const char* q) {
  const char* e = q;
  while (*e != '\0' && *e != ',') ++e;
  while (e > q && blank(e[-1])) --e;
  r.fault = f;
  r.field = k;
  r.integer = integer;
  r.text = q;
  r.len = static_cast<int>(e - q);
}

// The value at q as the C library reads an integer of the field's type; the
// range is judged on the number as written, before it could wrap.
template <class T>
FieldFault check_integer(const char* q, const char* fmt, T& v, std::size_t& used) {
  T tmp{};
  int n = 0;
  if (std::sscanf(q, fmt, &tmp, &n) != 1) return FieldFault::kNotNumber;
  errno = 0;
  long long wide = std::strtoll(q, nullptr, 10);
  if (errno == ERANGE || wide < std::numeric_limits<T>::min() || wide > std::numeric_limits<T>::max()) {
    return FieldFault::kOutOfRange;
  }
  v = static_cast<T>(wide);
  used = static_cast<std::size_t>(n);
  return FieldFault::kNone;
}

// The value at q as the C library reads a real of the field's type. Only a
// finite decimal number within `limit` is taken: the C library also reads nan,
// inf and hexadecimal numbers, which no input file holds, and gives inf for a
// literal beyond the range of the type. It also takes an exponent mark without
// digits behind it ("1e", "1.5e+") and gives the number before it; such a
// field is not a number, as "1x" is not.
template <class T>
FieldFault check_real(const char* q, const char* fmt, double limit, T& v, std::size_t& used) {
  T tmp{};
  int n = 0;
  if (std::sscanf(q, fmt, &tmp, &n) != 1) return FieldFault::kNotNumber;
  if (!std::isfinite(tmp)) return FieldFault::kNotFinite;
  bool exponent = false;
  for (int i = 0; i < n; ++i) {
    if (std::strchr("0123456789+-.eE", q[i]) == nullptr) return FieldFault::kNotNumber;
    exponent = exponent || q[i] == 'e' || q[i] == 'E';
  }
  if (exponent && std::isdigit(static_cast<unsigned char>(q[n - 1])) == 0) return FieldFault::kNotNumber;
  if (std::fabs(static_cast<double>(tmp)) > limit) return FieldFault::kTooLarge;
  v = tmp;
  used = static_cast<std::size_t>(n);
  return FieldFault::kNone;
}

template <class T, class Check>
bool field(const char*& p, T& v, ScanResult& r, bool integer, Check check) {
  const char* q = skip_blanks(p);
  // The line ends before this field: a shorter line or a trailing comma.
  if (*q == '\0') return false;
  if (*q == ',') {
    // An empty field. Empty fields at the end of the line end it as a shorter
    // line does; a value behind an empty field would be lost, so it is bad input.
    for (const char* e = q; *e != '\0'; ++e) {
      if (*e != ',' && !blank(*e)) {
        fault(r, r.count, FieldFault::kLostValues, integer, q);
        return false;
      }
    }
    return false;
  }
  T tmp{};
  std::size_t used = 0;
  FieldFault f = check(q, tmp, used);
  if (f != FieldFault::kNone) {
    fault(r, r.count, f, integer, q);
    return false;
  }
  v = tmp;
  ++r.count;
  const char* e = q + used;
  if (*e == ',') {
    p = e + 1;
    return true;
  }
  // Blanks behind the number: the end of the line, or a blank before the
  // comma, which stops the line as sscanf stops there.
  e = skip_blanks(e);
  if (*e == '\0' || *e == ',') return false;
  // Anything else behind the number ("1x", "2.0" in an integer field, "1 2"):
  // the field does not hold a number of its kind.
  fault(r, r.count - 1, FieldFault::kNotNumber, integer, q);
  return false;
}

// A real field of the type T (fmt "%lf" or "%f") bounded by limit.
template <class T>
bool real_field(const char*& p, T& v, ScanResult& r, const char* fmt, double limit) {
  const bool more = field(p, v, r, false,
                          [fmt, limit](const char* q, T& t, std::size_t& u) { return check_real(q, fmt, limit, t, u); });
  if (r.fault == FieldFault::kTooLarge) r.limit = limit;
  return more;
}

}  // namespace

bool scan_field(const char*& p, int& v, ScanResult& r) {
  return field(p, v, r, true, [](const char* q, int& t, std::size_t& u) { return check_integer(q, "%d%n", t, u); });
}
bool scan_field(const char*& p, short& v, ScanResult& r) {
  return field(p, v, r, true, [](const char* q, short& t, std::size_t& u) { return check_integer(q, "%hd%n", t, u); });
}
bool scan_field(const char*& p, double& v, ScanResult& r) { return real_field(p, v, r, "%lf%n", kMaxReal); }
bool scan_field(const char*& p, float& v, ScanResult& r) { return real_field(p, v, r, "%f%n", kMaxReal); }
bool scan_field(const char*& p, Bounded<double> v, ScanResult& r) { return real_field(p, v.v, r, "%lf%n", v.limit); }
bool scan_field(const char*& p, Bounded<float> v, ScanResult& r) { return real_field(p, v.v, r, "%f%n", v.limit); }

bool InputFile::next() {
  std::size_t len = 0;
  platform::LineRead r = rd_.read_line(buf_, sizeof buf_, &len);
  if (r == platform::LineRead::kNone) {
    buf_[0] = '\0';
    return false;
  }
  ++line_no_;
  if (r == platform::LineRead::kTooLong) {
    error(line_no_, "1 行が長すぎます (%d 文字まで)。", static_cast<int>(kLineBuf) - 2);
  }
  // A NUL would end the line where it stands and drop the rest of it unread.
  const std::size_t nul = std::strlen(buf_);
  if (kind_ == FileKind::kInput && nul < len) {
    error(line_no_, "%d バイト目に NUL 文字 (0x00) があります。", static_cast<int>(nul) + 1);
  }
  return true;
}

const char* InputFile::need(const char* what) {
  if (!next()) error(line_no_ + 1, "ファイルが途中で終わっています (%s の行がありません)。", what);
  return buf_;
}

void InputFile::check_text(const char* what) {
  const std::size_t len = std::strlen(buf_);
  const std::size_t at = cp932_fault(buf_, len);
  if (at == len) return;
  error(0, "%s の %d バイト目 (0x%02X) がシフト JIS (コードページ 932) の文字として読めません。", what,
        static_cast<int>(at) + 1, static_cast<unsigned char>(buf_[at]));
}

void InputFile::error(int line, const char* fmt, ...) {
  char detail[512];
  va_list ap;
  va_start(ap, fmt);
  platform::vformat_to(detail, sizeof detail, fmt, ap);
  va_end(ap);
  if (line == 0) line = line_no_;
  char text[768];
  platform::format_to(text, sizeof text, "入力ファイル %s の %d 行目: %s", name_, line, detail);
  platform::stop_error(text);
}

void InputFile::bad_field(const char* what, const ScanResult& r) {
  const char* kind = r.integer ? "整数" : "数値";
  const int pos = r.field + 1;
  switch (r.fault) {
    case FieldFault::kNotFinite:
      error(0, "%s の %d 番目の値 (%.*s) が有限の数値ではありません。", what, pos, r.len, r.text);
    case FieldFault::kOutOfRange:
      error(0, "%s の %d 番目の値 (%.*s) が整数の範囲を超えています。", what, pos, r.len, r.text);
    case FieldFault::kLostValues:
      error(0, "%s の %d 番目の値が空欄で、その後の値が読めません。", what, pos);
    case FieldFault::kTooLarge:
      error(0, "%s の %d 番目の値 (%.*s) が大きすぎます (絶対値 %.0f まで)。", what, pos, r.len, r.text, r.limit);
    default:
      error(0, "%s の %d 番目の値 (%.*s) が%sとして読めません。", what, pos, r.len, r.text, kind);
  }
}

int InputFile::one_int(const char* what, const char* message) {
  int v = 0;
  ScanResult r;
  scan_line(r, buf_, v);
  if (r.fault == FieldFault::kOutOfRange || r.fault == FieldFault::kNotFinite) bad_field(what, r);
  if (r.count != 1 || r.fault != FieldFault::kNone) error(0, "%s", message);
  return v;
}

int InputFile::whole_int(const char* what) {
  int v = 0;
  values(what, v);
  return v;
}

double InputFile::whole_real(const char* what) {
  double v = 0;
  values(what, v);
  return v;
}

void check_count(InputFile& f, int line, const char* what, int value, int max) {
  if (value < 0 || value > max) {
    f.error(line, "%s (%d) が 0 から %d の範囲にありません。", what, value, max);
  }
}

}  // namespace common
