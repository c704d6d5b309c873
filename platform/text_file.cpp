#include "platform/text_file.h"

#include <cstdarg>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <vector>

namespace platform {

std::string find_file(const char* name) {
  struct stat st {};
  if (::stat(name, &st) == 0 && S_ISREG(st.st_mode)) return name;
  std::string found;
  DIR* dir = ::opendir(".");
  if (dir == nullptr) return found;
  while (dirent* e = ::readdir(dir)) {
    if (::strcasecmp(e->d_name, name) != 0) continue;
    if (::stat(e->d_name, &st) == 0 && S_ISREG(st.st_mode)) {
      // Of several candidates take the first in name order, so that the choice does not depend on the directory.
      if (found.empty() || std::strcmp(e->d_name, found.c_str()) < 0) found = e->d_name;
    }
  }
  ::closedir(dir);
  return found;
}

TextReader::~TextReader() { close(); }

bool TextReader::open(const char* name) {
  close();
  std::string path = find_file(name);
  if (path.empty()) return false;
  fp_ = std::fopen(path.c_str(), "rb");
  eof_ = false;
  return fp_ != nullptr;
}

void TextReader::close() {
  if (fp_ != nullptr) std::fclose(fp_);
  fp_ = nullptr;
}

int TextReader::get() {
  if (eof_ || fp_ == nullptr) return EOF;
  int c = std::getc(fp_);
  if (c == EOF || c == 0x1A) {
    eof_ = true;
    return EOF;
  }
  return c;
}

LineRead TextReader::read_line(char* buf, std::size_t size) {
  std::size_t len = 0;
  return read_line(buf, size, &len);
}

LineRead TextReader::read_line(char* buf, std::size_t size, std::size_t* len) {
  std::size_t cap = size >= 2 ? size - 2 : 0;
  std::size_t n = 0;
  bool too_long = false;
  bool any = false;
  bool pending_cr = false;  // a CR beyond the capacity, which is part of the line end when LF follows
  int c;
  while ((c = get()) != EOF) {
    any = true;
    if (c == '\n') break;
    if (pending_cr) too_long = true;
    if (n < cap) {
      buf[n++] = static_cast<char>(c);
    } else if (c == '\r' && !too_long) {
      pending_cr = true;
    } else {
      too_long = true;
    }
  }
  // A CR before the line end (or before the end of the file) belongs to the line end.
  if (n > 0 && buf[n - 1] == '\r' && !too_long) --n;
  if (size > 0) buf[n] = '\0';
  *len = n;
  if (too_long) return LineRead::kTooLong;
  if (!any) return LineRead::kNone;
  return c == '\n' ? LineRead::kLine : LineRead::kLastLine;
}

bool TextReader::read_piece(char* buf, std::size_t size) {
  if (size == 0) return false;
  std::size_t n = 0;
  bool any = false;
  while (n + 1 < size) {
    int c = get();
    if (c == EOF) break;
    any = true;
    if (c == '\r') {
      // CR LF is one line end, as a text stream reads it; a lone CR is text.
      int d = std::getc(fp_);
      if (d == '\n') break;
      if (d != EOF) std::ungetc(d, fp_);
    } else if (c == '\n') {
      break;
    }
    buf[n++] = static_cast<char>(c);
  }
  buf[n] = '\0';
  return any;
}

TextWriter::~TextWriter() {
  if (fp_ != nullptr) std::fclose(fp_);
}

bool TextWriter::open(const char* name, bool append) {
  if (fp_ != nullptr) close();
  name_ = name;
  failed_ = false;
  fp_ = std::fopen(name, append ? "ab" : "wb");
  return fp_ != nullptr;
}

void TextWriter::put(const char* text) { put(text, std::strlen(text)); }

void TextWriter::put(const char* text, std::size_t len) {
  if (fp_ == nullptr) return;
  std::size_t start = 0;
  for (std::size_t i = 0; i < len; ++i) {
    if (text[i] != '\n') continue;
    if (i > start && std::fwrite(text + start, 1, i - start, fp_) != i - start) failed_ = true;
    if (std::fwrite("\r\n", 1, 2, fp_) != 2) failed_ = true;
    start = i + 1;
  }
  if (len > start && std::fwrite(text + start, 1, len - start, fp_) != len - start) failed_ = true;
}

void TextWriter::printf(const char* fmt, ...) {
  char small[1024];
  va_list ap;
  va_start(ap, fmt);
  int n = std::vsnprintf(small, sizeof small, fmt, ap);
  va_end(ap);
  if (n < 0) {
    failed_ = true;
    return;
  }
  if (static_cast<std::size_t>(n) < sizeof small) {
    put(small, static_cast<std::size_t>(n));
    return;
  }
  std::vector<char> big(static_cast<std::size_t>(n) + 1);
  va_start(ap, fmt);
  std::vsnprintf(big.data(), big.size(), fmt, ap);
  va_end(ap);
  put(big.data(), static_cast<std::size_t>(n));
}

bool TextWriter::close() {
  if (fp_ == nullptr) return !failed_;
  if (std::fclose(fp_) != 0) failed_ = true;
  fp_ = nullptr;
  return !failed_;
}

}  // namespace platform
