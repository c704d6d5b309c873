// Bearing capacity of the foundation ground sections below the wall base.
#include "quaywall/stability/stability.h"

namespace quaywall {

int calc_brg(Quaywall&, platform::TextWriter&, int, BearingWork&, int) { return 0; }

}  // namespace quaywall
