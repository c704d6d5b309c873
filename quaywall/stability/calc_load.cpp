#include "quaywall/stability/steps.h"

namespace quaywall {

// Base width, wall surcharge, other external forces and load totals per study point.
int calc_load(Quaywall&) { return -1; }

}  // namespace quaywall
