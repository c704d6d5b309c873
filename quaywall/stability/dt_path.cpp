#include "quaywall/stability/dt_path.h"

#include <climits>
#include <vector>

#include "common/text_input.h"
#include "platform/process.h"

namespace quaywall {

namespace {

constexpr const char* kDtPathError = "データパスファイル (DT_PATH) がオープンできません。";

// True when the prefix ends in a one-byte '/' or '\' (a Shift-JIS character
// whose second byte is 0x5C does not count), i.e. names a directory and no file.
bool ends_in_separator(const std::string& s) {
  bool sep = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (common::sjis_lead(c) && i + 1 < s.size()) {
      sep = false;
      ++i;
      continue;
    }
    sep = c == '/' || c == '\\';
  }
  return sep;
}

}  // namespace

std::string rd_dt_path() {
  // DT_PATH is written by the front end, which runs as the same user as this
  // program; its prefix is therefore trusted and used as given, also when it
  // points into another directory (writing there is its purpose). It only
  // ever becomes a file name to create: it never reaches a shell.
  platform::TextReader in;
  if (!in.open("DT_PATH")) platform::stop_error(kDtPathError);
  std::vector<char> buf(PATH_MAX + 2);
  std::size_t len = 0;
  platform::LineRead r = in.read_line(buf.data(), buf.size(), &len);
  in.close();
  // A prefix longer than any path cannot name a file: refused, never cut.
  if (r == platform::LineRead::kNone || r == platform::LineRead::kTooLong) platform::stop_error(kDtPathError);
  std::string prefix(buf.data(), len);
  if (prefix.empty() || ends_in_separator(prefix)) platform::stop_error(kDtPathError);
  for (unsigned char c : prefix) {
    if (c < 0x20 || c == 0x7F) platform::stop_error(kDtPathError);
  }
  return prefix;
}

void open_prefixed(platform::TextWriter& w, const std::string& name, const char* fmt) {
  if (w.open(name.c_str())) return;
  std::string text = fmt;
  std::size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, name);
  platform::stop_error(text.c_str());
}

}  // namespace quaywall
