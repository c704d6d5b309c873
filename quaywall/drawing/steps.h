#pragma once
// The diagrams that the case driver draws for every computed case.
#include "quaywall/state.h"

namespace quaywall {

// External forces summary diagram (KBW<c>6GZM.PDT and its sheets).
int drw_gzm(Quaywall& q);
// Ground reaction diagram (KBW<c>9JZM.PDT); -1 when there is no study point.
int drw_jzm(Quaywall& q, const BrgWork& brg_work);
// Study-conditions diagram (KBW<c>1KZM.PDT and M_GZM<c>0.PZK).
int drw_cond(Quaywall& q);

}  // namespace quaywall
