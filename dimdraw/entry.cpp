// Process entry of dimdraw: a window that is never shown, then the whole run.
#include <memory>
#include <new>

#include "dimdraw/dimdraw.h"
#include "platform/process.h"
#include "platform/window.h"

int main() {
  // The program data is large; it lives until the process ends.
  auto dd = std::make_unique<dimdraw::Dimdraw>();
  platform::register_class("Kbw");
  dd->wnd = platform::create_window("Kbw", "重力式", 800, 600);
  try {
    dimdraw::run_dim(*dd);
  } catch (const std::bad_alloc&) {
    // The work arrays and segment lists report themselves by name; this is
    // any other allocation of the run.
    platform::stop_error("メモリーが確保できません");
  }
  platform::mode_exit(0);
}
