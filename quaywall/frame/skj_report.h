#pragma once
// The input-conditions chapter of the report: KBW00SKJ.PDT and KBW_SKJ.PFM.
#include "quaywall/state.h"

namespace quaywall {

int wr_skj(Quaywall& q);

}  // namespace quaywall
