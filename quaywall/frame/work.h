#pragma once
// Work arrays and case preparation: the per-study-point arrays, the saved
// input, the surcharge-zone flags of a case, the R.W.L. of a wave-recession
// case, and the clearing of the force sums and bearing work areas.
#include "quaywall/state.h"

namespace quaywall {

int alloc_work(Quaywall& q);          // allocates and initialises the per-study-point arrays
// 0 keeps the soil and study-point input and the tide levels and case
// switches as read; 1 puts the soil and study-point input back.
int save_input(Quaywall& q, int mode);
// Puts the tide levels (H.W.L., L.W.L., R.W.L.) and the case switches kept by
// save_input back into the input model.
void restore_levels(Quaywall& q);
int set_load_flg(Quaywall& q);        // zone_on and multi_zone of the case
int set_rwl_wave(Quaywall& q);        // rwl of the wave-recession case wave_no
int chk_wv_dec(const Quaywall& q);    // stops the run when a studied wave case has no usable rounding unit
int clr_result(Quaywall& q);          // clears g and the wedge table
int clr_bear(Quaywall& q, const BrgWork& brg_work);  // clears the result fields of both bearing work areas

}  // namespace quaywall
