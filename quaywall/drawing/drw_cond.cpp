#include "quaywall/drawing/steps.h"

namespace quaywall {

// Study conditions of the case: wall section, levels and loads.
int drw_cond(Quaywall&) { return 0; }

}  // namespace quaywall
