// Process entry of dimdraw: a window that is never shown, then the whole run.
#include <memory>

#include "dimdraw/dimdraw.h"
#include "platform/process.h"
#include "platform/window.h"

int main() {
  // The work arrays and segment lists report a failed allocation by name; the
  // guard stops the run on any other allocation that fails.
  platform::run_guarded([] {
    // The program data is large; it lives until the process ends.
    auto dd = std::make_unique<dimdraw::Dimdraw>();
    platform::register_class("Kbw");
    dd->wnd = platform::create_window("Kbw", "重力式", 800, 600);
    dimdraw::run_dim(*dd);
    platform::mode_exit(0);
  });
}
