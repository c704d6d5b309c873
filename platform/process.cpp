#include "platform/process.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/message_box.h"

namespace platform {

namespace {
bool& flag_kept() {
  static bool kept = true;
  return kept;
}
}  // namespace

void no_mode_flag() { flag_kept() = false; }

void mode_exit(int code) {
  TextWriter w;
  if (flag_kept() && w.open("mode.flg")) {
    w.printf("%d\n", code);
    w.close();
  }
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(code == 0 ? 0 : 1);
}

void stop_error(const char* text) {
  message_box(text, "error");
  mode_exit(-1);
}

void stop_without_flag() {
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(1);
}

void open_output(TextWriter& w, const char* name, bool append) {
  if (w.open(name, append)) return;
  std::string text = std::string("ファイル (") + name + ") が作成できません。";
  stop_error(text.c_str());
}

void close_output(TextWriter& w) {
  if (w.close()) return;
  std::string text = std::string("ファイル (") + w.name() + ") に書き込めません。";
  stop_error(text.c_str());
}

}  // namespace platform
