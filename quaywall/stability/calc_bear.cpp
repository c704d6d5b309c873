#include "quaywall/stability/steps.h"

namespace quaywall {

// Ground reaction under the wall base and bearing capacity (支持力) of the ground.
int calc_bear(Quaywall&, const BrgWork&) { return -1; }

}  // namespace quaywall
