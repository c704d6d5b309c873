#include "quaywall/drawing/steps.h"

namespace quaywall {

// Sliding and overturning safety factors of the continuous calculation against the tide level.
int drw_grp(Quaywall&) { return 0; }

}  // namespace quaywall
