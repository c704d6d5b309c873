#include "quaywall/drawing/steps.h"

namespace quaywall {

// Negative wave pressure and uplift diagram of every study point.
int drw_zhat(Quaywall&, platform::TextWriter&) { return 0; }

}  // namespace quaywall
