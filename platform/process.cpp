/*
 * Ends a run either through mode_exit, which normally records the code in mode.flg, or through
 * stop_without_flag, which leaves that file alone. The output-file wrappers send failures to
 * mode_exit(-1), so their callers continue only after success. Both endings use std::exit, whose
 * atexit handlers write out files still open.
 */
#include "platform/process.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/encoding.h"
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
  bool written = true;
  if (flag_kept()) {
    written = w.open("mode.flg");
    if (written) {
      w.printf("%d\n", code);
      // The short printf stays in the writer's buffer, so a full disk shows up only here.
      written = w.close();
    }
  }
  std::fflush(stdout);
  if (!written) {
    // The front end and the scripts learn the outcome of a run from mode.flg:
    // a run whose flag could not be written has not ended normally.
    std::string text = std::string("完了フラグファイル (mode.flg) に終了コード ") + std::to_string(code) +
                       " を書き込めません。";
    std::fprintf(stderr, "%s\n", to_utf8(text).c_str());
    std::fflush(stderr);
    std::exit(1);
  }
  std::fflush(stderr);
  // Code -1 gives exit status 1, while mode.flg, if kept, holds "-1".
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

void warn_or_stop(const char* text) {
  if (message_box(text, "Waring", kBoxYesNo, kIconWarning) == kAnswerNo) stop_without_flag();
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
