#include "platform/format.h"

#include <link.h>
#include <sys/types.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <vector>

namespace platform {

namespace {

// ------------------------------------------------------------ reading a format

// The length modifiers.
enum class Len : unsigned char { kNone, kHH, kH, kL, kLL, kBigL, kZ, kJ, kT };

// One conversion, "%[flags][width][.precision][length]conv",
// with the text that stands before it in the format.
struct Spec {
  const char* text = nullptr;  // the text before the conversion
  std::size_t text_len = 0;
  bool left = false;        // '-'
  bool plus = false;        // '+'
  bool space = false;       // ' '
  bool alt = false;         // '#'
  bool zero = false;        // '0'
  bool huge = false;        // a width or precision beyond INT_MAX, left to snprintf
  bool width_arg = false;   // width '*'
  bool prec_arg = false;    // precision '*'
  bool plain_int = false;   // "%d" or "%Nd" (N up to 64) of an int: the commonest field, formatted by itself
  Len len = Len::kNone;
  char conv = 0;            // 0: no conversion (the end of the format)
  int width = 0;
  int prec = -1;  // -1: none given
};

// A format as read: its conversions, each with the text before it, and a
// last entry without conversion holding the text after the last one.
using Parsed = std::vector<Spec>;

// Reads the decimal figure of a width or precision.
const char* read_count(const char* p, int* v, bool* huge) {
  long long n = 0;
  while (*p >= '0' && *p <= '9') {
    n = n * 10 + (*p - '0');
    if (n > INT_MAX) {
      *huge = true;
      n = INT_MAX;
    }
    ++p;
  }
  *v = static_cast<int>(n);
  return p;
}

bool is_conversion(char c) { return std::strchr("diuoxXcsfFeEgGaApn%", c) != nullptr; }

void parse(const char* fmt, Parsed& out) {
  out.clear();
  const char* p = fmt;
  const char* text = p;
  for (;;) {
    while (*p != '\0' && *p != '%') ++p;
    if (*p == '\0') break;
    const char* start = p++;
    Spec s;
    for (;; ++p) {
      if (*p == '-') s.left = true;
      else if (*p == '+') s.plus = true;
      else if (*p == ' ') s.space = true;
      else if (*p == '#') s.alt = true;
      else if (*p == '0') s.zero = true;
      else break;
    }
    if (*p == '*') {
      s.width_arg = true;
      ++p;
    } else {
      p = read_count(p, &s.width, &s.huge);
    }
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        s.prec_arg = true;
        ++p;
      } else {
        p = read_count(p, &s.prec, &s.huge);
      }
    }
    switch (*p) {
      case 'h':
        s.len = p[1] == 'h' ? Len::kHH : Len::kH;
        p += s.len == Len::kHH ? 2 : 1;
        break;
      case 'l':
        s.len = p[1] == 'l' ? Len::kLL : Len::kL;
        p += s.len == Len::kLL ? 2 : 1;
        break;
      case 'L': s.len = Len::kBigL; ++p; break;
      case 'z': s.len = Len::kZ; ++p; break;
      case 'j': s.len = Len::kJ; ++p; break;
      case 't': s.len = Len::kT; ++p; break;
      default: break;
    }
    if (*p == '\0' || !is_conversion(*p)) {
      // Not a conversion (or a format cut short after '%'): the C library
      // writes the directive as it stands, so it stays part of the text.
      if (*p != '\0') ++p;
      continue;
    }
    s.conv = *p++;
    s.plain_int = (s.conv == 'd' || s.conv == 'i') && s.len == Len::kNone && !s.left && !s.plus && !s.space &&
                  !s.zero && !s.huge && !s.width_arg && !s.prec_arg && s.prec < 0 && s.width <= 64;
    s.text = text;
    s.text_len = static_cast<std::size_t>(start - text);
    out.push_back(s);
    text = p;
  }
  Spec last;
  last.text = text;
  last.text_len = static_cast<std::size_t>(p - text);
  out.push_back(last);
}

// ---------------------------------------------------- formats read only once

// The address ranges of the loaded program that cannot be written: the string
// literals of the formats lie there and never change, so a format there can
// be kept in its read form under its address.
struct ReadOnly {
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges;
  ReadOnly() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
          auto* self = static_cast<ReadOnly*>(data);
          for (int k = 0; k < info->dlpi_phnum; ++k) {
            const ElfW(Phdr)& ph = info->dlpi_phdr[k];
            if (ph.p_type != PT_LOAD || (ph.p_flags & PF_W) != 0) continue;
            const std::uintptr_t from = info->dlpi_addr + ph.p_vaddr;
            self->ranges.emplace_back(from, from + ph.p_memsz);
          }
          return 0;
        },
        this);
  }
  bool holds(const char* p, std::size_t len) const {
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    for (const auto& r : ranges) {
      if (a >= r.first && a + len + 1 <= r.second) return true;
    }
    return false;
  }
};

// The formats read so far, by address: an open-addressed table that stops
// taking new formats when it is half full (the programs have a few hundred).
class ParsedFormats {
 public:
  const Parsed* find(const char* fmt) {
    std::size_t h = (reinterpret_cast<std::uintptr_t>(fmt) >> 3) & (kSlots - 1);
    for (;;) {
      Slot& slot = slots_[h];
      if (slot.fmt == fmt) return slot.parsed.get();
      if (slot.fmt == nullptr) {
        if (used_ >= kSlots / 2 || !read_only_.holds(fmt, std::strlen(fmt))) return nullptr;
        slot.fmt = fmt;
        slot.parsed = std::make_unique<Parsed>();
        parse(fmt, *slot.parsed);
        ++used_;
        return slot.parsed.get();
      }
      h = (h + 1) & (kSlots - 1);
    }
  }

 private:
  static constexpr std::size_t kSlots = 2048;
  struct Slot {
    const char* fmt = nullptr;
    std::unique_ptr<Parsed> parsed;
  };
  ReadOnly read_only_;
  std::unique_ptr<Slot[]> slots_ = std::make_unique<Slot[]>(kSlots);
  std::size_t used_ = 0;
};

const Parsed& parsed_format(const char* fmt) {
  // Never destroyed: formats may still be written while the process ends.
  static auto* formats = new ParsedFormats();
  if (const Parsed* p = formats->find(fmt)) return *p;
  static auto* scratch = new Parsed();  // never destroyed, as the table
  parse(fmt, *scratch);
  return *scratch;
}

// ------------------------------------------------------------ the conversions

const char* len_text(Len len) {
  switch (len) {
    case Len::kHH: return "hh";
    case Len::kH: return "h";
    case Len::kL: return "l";
    case Len::kLL: return "ll";
    case Len::kBigL: return "L";
    case Len::kZ: return "z";
    case Len::kJ: return "j";
    case Len::kT: return "t";
    case Len::kNone: break;
  }
  return "";
}

// The spec written back as a format of one conversion for snprintf, a width
// or precision given by '*' written as its value.
std::string spec_text(const Spec& s) {
  std::string f = "%";
  if (s.left) f += '-';
  if (s.plus) f += '+';
  if (s.space) f += ' ';
  if (s.alt) f += '#';
  if (s.zero) f += '0';
  if (s.width > 0) f += std::to_string(s.width);
  if (s.prec >= 0) f += '.' + std::to_string(s.prec);
  f += len_text(s.len);
  f += s.conv;
  return f;
}

// One conversion handed to snprintf.
template <typename T>
void put_snprintf(FormatSink& sink, const Spec& s, T value) {
  const std::string f = spec_text(s);
  char small[256];
  const int n = std::snprintf(small, sizeof small, f.c_str(), value);
  if (n < 0) return;
  if (static_cast<std::size_t>(n) < sizeof small) {
    sink.put(small, static_cast<std::size_t>(n));
    return;
  }
  std::vector<char> big(static_cast<std::size_t>(n) + 1);
  std::snprintf(big.data(), big.size(), f.c_str(), value);
  sink.put(big.data(), static_cast<std::size_t>(n));
}

// A field: the sign character `sign` (0 for none), `zeros` zeros and the n
// bytes of body, padded to the width with blanks on the left, blanks on the
// right ('-') or, with zero_pad, zeros between the sign and the digits.
void put_field(FormatSink& sink, const Spec& s, char sign, std::size_t zeros, const char* body, std::size_t n,
               bool zero_pad) {
  const std::size_t used = n + zeros + (sign != 0 ? 1 : 0);
  const std::size_t pad =
      s.width > 0 && used < static_cast<std::size_t>(s.width) ? static_cast<std::size_t>(s.width) - used : 0;
  if (!s.left && !zero_pad) sink.fill(' ', pad);
  if (sign != 0) sink.put(sign);
  if (!s.left && zero_pad) sink.fill('0', pad);
  sink.fill('0', zeros);
  sink.put(body, n);
  if (s.left) sink.fill(' ', pad);
}

char sign_of(const Spec& s, bool negative) {
  if (negative) return '-';
  if (s.plus) return '+';
  if (s.space) return ' ';
  return 0;
}

// "00" to "99".
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The decimal digits of v, written so that they end just before `end`;
// returns where they start.
char* digits_of(unsigned long long v, char* end) {
  char* p = end;
  while (v >= 100) {
    const unsigned k = static_cast<unsigned>(v % 100) * 2;
    v /= 100;
    p -= 2;
    p[0] = kPairs[k];
    p[1] = kPairs[k + 1];
  }
  if (v >= 10) {
    p -= 2;
    p[0] = kPairs[v * 2];
    p[1] = kPairs[v * 2 + 1];
  } else {
    *--p = static_cast<char>('0' + v);
  }
  return p;
}

// "%Nd" of an int: blanks to the width, the sign and the digits.
void put_plain_int(FormatSink& sink, int width, int v) {
  const unsigned mag = v < 0 ? 0U - static_cast<unsigned>(v) : static_cast<unsigned>(v);
  char digits[12];
  char* end = digits + sizeof digits;
  char* d = digits_of(mag, end);
  if (v < 0) *--d = '-';
  const int n = static_cast<int>(end - d);
  const int pad = width > n ? width - n : 0;
  char* p = sink.room(static_cast<std::size_t>(pad + n));
  for (int k = 0; k < pad; ++k) p[k] = ' ';
  FormatSink::copy_short(p + pad, d, static_cast<std::size_t>(n));
  sink.advance(static_cast<std::size_t>(pad + n));
}

void put_int(FormatSink& sink, const Spec& s, long long v) {
  const bool negative = v < 0;
  const unsigned long long mag =
      negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  const char sign = sign_of(s, negative);
  char buf[24];
  char* end = buf + sizeof buf;
  // "%.0d" of 0 writes no digit at all.
  const char* digits = mag == 0 && s.prec == 0 ? end : digits_of(mag, end);
  const std::size_t n = static_cast<std::size_t>(end - digits);
  // The precision is the least number of digits; with one the zero flag does not count.
  const std::size_t zeros = s.prec > static_cast<int>(n) ? static_cast<std::size_t>(s.prec) - n : 0;
  put_field(sink, s, sign, zeros, digits, n, s.zero && s.prec < 0 && !s.left);
}

constexpr unsigned long long kPow10[] = {1ULL,
                                         10ULL,
                                         100ULL,
                                         1000ULL,
                                         10000ULL,
                                         100000ULL,
                                         1000000ULL,
                                         10000000ULL,
                                         100000000ULL,
                                         1000000000ULL,
                                         10000000000ULL,
                                         100000000000ULL,
                                         1000000000000ULL,
                                         10000000000000ULL,
                                         100000000000000ULL,
                                         1000000000000000ULL};

// |v| · 10^prec rounded to an integer as printf rounds the exact binary
// value: to the nearest, a tie to the even neighbour. False when the result
// could exceed 64 bits (the caller then takes the general conversion).
bool scaled_digits(double a, int prec, unsigned long long* q) {
  if (!(a < 1e18 / static_cast<double>(kPow10[prec]))) return false;
  if (a == 0) {
    *q = 0;
    return true;
  }
  // a = m · 2^e exactly, from the bits of the double.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &a, sizeof bits);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int e = biased == 0 ? -1074 : biased - 1075;
  const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * kPow10[prec];
  if (e >= 0) {
    *q = static_cast<unsigned long long>(scaled << e);
    return true;
  }
  const int k = -e;
  if (k >= 128) {
    // a · 10^prec < 2^(53 + 50 - 128): far below one half.
    *q = 0;
    return true;
  }
  const unsigned __int128 whole = scaled >> k;
  const unsigned __int128 rest = scaled - (whole << k);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (k - 1);
  unsigned long long r = static_cast<unsigned long long>(whole);
  if (rest > half || (rest == half && (r & 1) != 0)) ++r;
  *q = r;
  return true;
}

void put_fixed(FormatSink& sink, const Spec& s, double v) {
  const int prec = s.prec < 0 ? 6 : s.prec;
  if (!std::isfinite(v) || prec > 40) {
    put_snprintf(sink, s, v);
    return;
  }
  // printf writes the sign of every negative value, also of -0.0 and of one
  // that rounds to zero.
  const bool negative = std::signbit(v);
  char buf[400];
  std::size_t n = 0;
  unsigned long long q = 0;
  if (prec < static_cast<int>(std::size(kPow10)) && scaled_digits(std::fabs(v), prec, &q)) {
    // The digits of q with the point before its last prec digits, and at
    // least one digit before the point.
    char digits[24];
    char* end = digits + sizeof digits;
    const char* d = digits_of(q, end);
    std::size_t nd = static_cast<std::size_t>(end - d);
    const auto p = static_cast<std::size_t>(prec);
    if (nd <= p) {
      // 0.00ddd: leading zeros up to the point and after it.
      buf[n++] = '0';
      if (p > 0) buf[n++] = '.';
      for (std::size_t k = nd; k < p; ++k) buf[n++] = '0';
      for (std::size_t k = 0; k < nd; ++k) buf[n++] = d[k];
    } else {
      for (std::size_t k = 0; k < nd - p; ++k) buf[n++] = d[k];
      if (p > 0) {
        buf[n++] = '.';
        for (std::size_t k = nd - p; k < nd; ++k) buf[n++] = d[k];
      }
    }
  } else {
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf - 1, std::fabs(v), std::chars_format::fixed, prec);
    if (r.ec != std::errc()) {
      put_snprintf(sink, s, v);
      return;
    }
    n = static_cast<std::size_t>(r.ptr - buf);
  }
  if (s.alt && prec == 0) buf[n++] = '.';  // '#': the point even without decimals
  put_field(sink, s, sign_of(s, negative), 0, buf, n, s.zero && !s.left);
}

void put_conversion(FormatSink& sink, const Spec& spec, va_list* args, std::size_t base) {
  Spec s = spec;
  if (s.width_arg) {
    const int w = va_arg(*args, int);
    // A negative width from the argument list is the '-' flag and its size.
    if (w < 0) s.left = true;
    s.width = w >= 0 ? w : (w == INT_MIN ? INT_MAX : -w);
  }
  if (s.prec_arg) {
    const int q = va_arg(*args, int);
    s.prec = q < 0 ? -1 : q;  // a negative precision counts as none
  }
  switch (s.conv) {
    case '%':
      sink.put('%');
      break;
    case 'd':
    case 'i': {
      long long v;
      switch (s.len) {
        case Len::kHH: v = static_cast<signed char>(va_arg(*args, int)); break;
        case Len::kH: v = static_cast<short>(va_arg(*args, int)); break;
        case Len::kL: v = va_arg(*args, long); break;
        case Len::kLL: v = va_arg(*args, long long); break;
        case Len::kZ: v = va_arg(*args, ssize_t); break;
        case Len::kJ: v = va_arg(*args, intmax_t); break;
        case Len::kT: v = va_arg(*args, ptrdiff_t); break;
        default: v = va_arg(*args, int); break;
      }
      if (s.huge) put_snprintf(sink, s, v);
      else put_int(sink, s, v);
      break;
    }
    case 'u':
    case 'o':
    case 'x':
    case 'X':
      switch (s.len) {
        case Len::kL: put_snprintf(sink, s, va_arg(*args, unsigned long)); break;
        case Len::kLL: put_snprintf(sink, s, va_arg(*args, unsigned long long)); break;
        case Len::kZ: put_snprintf(sink, s, va_arg(*args, std::size_t)); break;
        case Len::kJ: put_snprintf(sink, s, va_arg(*args, uintmax_t)); break;
        case Len::kT: put_snprintf(sink, s, va_arg(*args, ptrdiff_t)); break;
        default: put_snprintf(sink, s, va_arg(*args, unsigned int)); break;  // hh and h: snprintf narrows them
      }
      break;
    case 'c': {
      const int c = va_arg(*args, int);
      if (s.zero || s.huge || s.len != Len::kNone) {
        put_snprintf(sink, s, c);
      } else {
        const char ch = static_cast<char>(c);
        put_field(sink, s, 0, 0, &ch, 1, false);
      }
      break;
    }
    case 's': {
      const char* t = va_arg(*args, const char*);
      if (t == nullptr || s.zero || s.huge || s.len != Len::kNone) {
        put_snprintf(sink, s, t);
      } else {
        const std::size_t n = s.prec >= 0 ? strnlen(t, static_cast<std::size_t>(s.prec)) : std::strlen(t);
        put_field(sink, s, 0, 0, t, n, false);
      }
      break;
    }
    case 'f':
      if (s.len == Len::kBigL) {
        put_snprintf(sink, s, va_arg(*args, long double));
      } else {
        const double v = va_arg(*args, double);  // "%lf" is "%f"
        if (s.huge) put_snprintf(sink, s, v);
        else put_fixed(sink, s, v);
      }
      break;
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      if (s.len == Len::kBigL) put_snprintf(sink, s, va_arg(*args, long double));
      else put_snprintf(sink, s, va_arg(*args, double));
      break;
    case 'p':
      put_snprintf(sink, s, va_arg(*args, void*));
      break;
    case 'n':
      *va_arg(*args, int*) = static_cast<int>(sink.produced() - base);
      break;
    default:
      break;
  }
}

// A sink into a string: a buffer on the stack, appended to the string
// whenever it fills and at the end.
class StringSink final : public FormatSink {
 public:
  explicit StringSink(std::string& out) : FormatSink(buf_, buf_ + sizeof buf_), out_(out) {}
  ~StringSink() { hand_on(); }

 private:
  void hand_on() override {
    out_.append(start_, static_cast<std::size_t>(cur_ - start_));
    set_run(buf_, buf_ + sizeof buf_);
  }
  std::string& out_;
  char buf_[512];
};

}  // namespace

void FormatSink::put_long(const char* p, std::size_t len) {
  while (len > static_cast<std::size_t>(end_ - cur_)) {
    const std::size_t k = static_cast<std::size_t>(end_ - cur_);
    std::memcpy(cur_, p, k);
    cur_ += k;
    p += k;
    len -= k;
    next();
  }
  std::memcpy(cur_, p, len);
  cur_ += len;
}

void vformat_into(FormatSink& sink, const char* fmt, va_list ap) {
  const std::size_t base = sink.produced();
  // The argument list is passed on by address, so that every conversion
  // takes its arguments from the one list.
  va_list args;
  va_copy(args, ap);
  for (const Spec& s : parsed_format(fmt)) {
    sink.put(s.text, s.text_len);
    if (s.conv == 0) break;
    if (s.plain_int) {
      put_plain_int(sink, s.width, va_arg(args, int));
    } else {
      put_conversion(sink, s, &args, base);
    }
  }
  va_end(args);
}

void vappend_format(std::string& out, const char* fmt, va_list ap) {
  StringSink sink(out);
  vformat_into(sink, fmt, ap);
}

void append_format(std::string& out, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vappend_format(out, fmt, ap);
  va_end(ap);
}

int vformat_to(char* buf, std::size_t size, const char* fmt, va_list ap) {
  // Formatted whole first, for the length; the string is never destroyed, so
  // that texts can still be formatted while the process ends.
  static auto* whole = new std::string();
  std::string& text = *whole;
  text.clear();
  vappend_format(text, fmt, ap);
  if (size > 0) {
    const std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buf, text.data(), n);
    buf[n] = '\0';
  }
  return static_cast<int>(text.size());
}

int format_to(char* buf, std::size_t size, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  const int n = vformat_to(buf, size, fmt, ap);
  va_end(ap);
  return n;
}

std::string format(const char* fmt, ...) {
  std::string out;
  va_list ap;
  va_start(ap, fmt);
  vappend_format(out, fmt, ap);
  va_end(ap);
  return out;
}

}  // namespace platform
