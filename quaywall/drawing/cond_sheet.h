#pragma once
// The pieces of the study-conditions sheet M_GZM<c>0.PZK.
#include "platform/text_file.h"
#include "quaywall/state.h"

namespace quaywall {

// Text sizes, the five columns (0 level labels, 1 gap, 2 drawing, 3 soil
// labels, 4 the strip right of the ground) and the scale; centred by
// cond_center when nothing reaches beyond the wall blocks to the right.
int cond_layout(Quaywall& q);
int cond_center(Quaywall& q);

// The study-point table beside the title band and the study-point marks.
int cond_points(Quaywall& q, platform::TextWriter& file);

// Ground surface, R.W.L., soil layers and fill layers behind the wall of
// study point pt (the last study point).
int cond_ground(Quaywall& q, int pt, platform::TextWriter& file);

}  // namespace quaywall
