/*
 * Converts CP932 bytes to UTF-8 through iconv, one bufferful at a time, and returns the input
 * bytes unchanged when no converter can be opened.
 */
#include "platform/encoding.h"

#include <cerrno>
#include <iconv.h>

namespace platform {

std::string to_utf8(const char* cp932, std::size_t len) {
  std::string out;
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(cp932, len);
  char* in = const_cast<char*>(cp932);
  std::size_t in_left = len;
  char buf[512];
  while (in_left > 0) {
    char* o = buf;
    std::size_t o_left = sizeof buf;
    std::size_t r = iconv(cd, &in, &in_left, &o, &o_left);
    out.append(buf, static_cast<std::size_t>(o - buf));
    if (r == static_cast<std::size_t>(-1)) {
      // A full buffer is no bad input: iconv has already moved in and in_left past what it
      // converted, so the next round resumes there.
      if (errno == E2BIG) continue;
      // Invalid or incomplete sequence: show one '?' and skip the byte.
      out.push_back('?');
      ++in;
      --in_left;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

std::string to_utf8(const std::string& cp932) { return to_utf8(cp932.data(), cp932.size()); }

}  // namespace platform
