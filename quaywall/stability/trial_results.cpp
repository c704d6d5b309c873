#include "quaywall/stability/steps.h"

namespace quaywall {

// Safety factors, forces and bearing values of every trial level of the
// continuous calculation.
int wr_trs(Quaywall&, int) { return 0; }

}  // namespace quaywall
