#include "quaywall/pressure/steps.h"

namespace quaywall {

// Negative wave pressure (負圧) and negative uplift at wave recession.
int calc_ha(Quaywall&) { return 0; }

}  // namespace quaywall
