#pragma once
// The steps that every computed case without progress lines runs after its
// pressure steps (trial levels of the continuous calculation, wave-recession
// cases).
#include "quaywall/state.h"

namespace quaywall {

// Wall weight, load totals, stability, bearing capacity, the external forces
// summary and, when the bearing step gave a result, the ground reaction
// diagram, with the section numbers of their lists.
void weight_to_reaction(Quaywall& q);

}  // namespace quaywall
