// Process entry of divdraw: a window that is never shown, the block division
// drawings, and the completion code in mode.flg.
#include <memory>

#include "divdraw/divdraw.h"
#include "platform/process.h"
#include "platform/text_file.h"
#include "platform/window.h"

int main() {
  platform::run_guarded([] {
    // The input model is far too large for the stack; it lives until the process ends.
    auto d = std::make_unique<divdraw::DivDraw>();
    platform::register_class("Kbw");
    platform::create_window("Kbw", "重力式", 800, 600);
    // The switch files (ZUMEN.DAT is read by every sheet routine) are looked for once when missing.
    platform::remember_missing_files();
    divdraw::run_div(*d);
    platform::mode_exit(0);
  });
}
