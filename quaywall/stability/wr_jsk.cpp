#include "quaywall/stability/steps.h"

namespace quaywall {

// Report list of the surcharge strips acting on the top of the wall.
int wr_jsk(Quaywall&) { return -1; }

}  // namespace quaywall
