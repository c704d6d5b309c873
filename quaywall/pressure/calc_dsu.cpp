#include "quaywall/pressure/steps.h"

namespace quaywall {

// Dynamic water pressure (動水圧) on the front of the wall in a seismic case.
int calc_dsu(Quaywall&) { return 0; }

}  // namespace quaywall
