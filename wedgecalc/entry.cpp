// Process entry of wedgecalc, the trial wedge step of the deep-mixing design:
// its hidden window and the whole run. The program keeps no mode.flg; its exit
// code alone reports the outcome.
#include <memory>

#include "platform/process.h"
#include "platform/window.h"
#include "wedgecalc/wedge.h"

int main() {
  platform::no_mode_flag();
  platform::run_guarded([] {
    auto wg = std::make_unique<wedgecalc::Wedge>();
    platform::register_class("tzr");
    wg->wnd = platform::create_window("tzr", "深層混合", 570, 400);
    wedgecalc::run_wedge(*wg);
  });
  return 0;
}
