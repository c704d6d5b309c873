#pragma once
// The wall weight step that the case driver calls for every computed case.
#include "quaywall/state.h"

namespace quaywall {

// Weight, buoyancy and seismic inertia force of the wall blocks per study
// point (KBW<c>3BLK.PDT).
int calc_wt(Quaywall& q);

}  // namespace quaywall
