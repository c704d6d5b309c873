#include "quaywall/weight/steps.h"

namespace quaywall {

// Weight, buoyancy and seismic inertia force of the wall blocks per study point.
int calc_wt(Quaywall&) { return 0; }

}  // namespace quaywall
