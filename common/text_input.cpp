#include "common/text_input.h"

#include <cstdarg>
#include <cstring>
#include <string>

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

namespace {
template <class T>
std::size_t scan_with(const char* p, T& v, const char* fmt) {
  T tmp{};
  int used = 0;
  if (std::sscanf(p, fmt, &tmp, &used) != 1) return 0;
  v = tmp;
  return static_cast<std::size_t>(used);
}
}  // namespace

std::size_t scan_one(const char* p, int& v) { return scan_with(p, v, "%d%n"); }
std::size_t scan_one(const char* p, short& v) { return scan_with(p, v, "%hd%n"); }
std::size_t scan_one(const char* p, double& v) { return scan_with(p, v, "%lf%n"); }
std::size_t scan_one(const char* p, float& v) { return scan_with(p, v, "%f%n"); }

bool InputFile::next() {
  platform::LineRead r = rd_.read_line(buf_, sizeof buf_);
  if (r == platform::LineRead::kNone) {
    buf_[0] = '\0';
    return false;
  }
  ++line_no_;
  if (r == platform::LineRead::kTooLong) {
    error(line_no_, "1 行が長すぎます (%d 文字まで)。", static_cast<int>(kLineBuf) - 2);
  }
  return true;
}

const char* InputFile::need(const char* what) {
  if (!next()) error(line_no_ + 1, "ファイルが途中で終わっています (%s の行がありません)。", what);
  return buf_;
}

void InputFile::error(int line, const char* fmt, ...) {
  char detail[512];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(detail, sizeof detail, fmt, ap);
  va_end(ap);
  if (line == 0) line = line_no_;
  char text[768];
  std::snprintf(text, sizeof text, "入力ファイル %s の %d 行目: %s", name_, line, detail);
  platform::stop_error(text);
}

void check_count(InputFile& f, int line, const char* what, int value, int max) {
  if (value < 0 || value > max) {
    f.error(line, "%s (%d) が 0 から %d の範囲にありません。", what, value, max);
  }
}

}  // namespace common
