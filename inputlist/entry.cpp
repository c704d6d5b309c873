// Process entry of inputlist: a window that is never shown, the check list
// run, and the completion code in mode.flg.
#include <memory>

#include "inputlist/check_list.h"
#include "platform/process.h"
#include "platform/window.h"

int main() {
  platform::run_guarded([] {
    // The input model is far too large for the stack; it lives until the process ends.
    auto in = std::make_unique<common::InputModel>();
    platform::register_class("Kbw");
    platform::create_window("Kbw", "重力式", 600, 400);
    inputlist::run_chk(*in);
    platform::mode_exit(0);
  });
}
