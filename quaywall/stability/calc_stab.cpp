#include "quaywall/stability/steps.h"

namespace quaywall {

// Safety against sliding (滑動) and overturning (転倒) per study point.
int calc_stab(Quaywall&) { return 0; }

}  // namespace quaywall
