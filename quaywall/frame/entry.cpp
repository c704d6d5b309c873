// Process entry of quaywall: the progress window and the whole calculation run.
#include <memory>

#include "platform/process.h"
#include "platform/text_file.h"
#include "platform/window.h"
#include "quaywall/frame/driver.h"
#include "quaywall/state.h"

int main() {
  platform::run_guarded([] {
    // The program data is far too large for the stack; it lives until the process ends.
    auto q = std::make_unique<quaywall::Quaywall>();
    platform::register_class("Kbw");
    q->wnd = platform::create_window("Kbw", "重力式", 600, 400);
    platform::show_window(q->wnd);
    platform::update_window(q->wnd);
    // The switch files (ZUMEN.DAT is read by every sheet routine) are looked for once when missing.
    platform::remember_missing_files();
    quaywall::main(*q);
    platform::mode_exit(0);
  });
}
