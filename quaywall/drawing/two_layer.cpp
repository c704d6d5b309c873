// The two-layer sheets of the ground reaction diagram.
//
// PLACEHOLDER: the spread-reaction and equivalent-reaction sheets of a ground
// section decided as two-layer ground are not drawn yet. Until they are, such
// a section's sheet holds only its head and title.
#include "quaywall/drawing/ground_reaction.h"

namespace quaywall {

int jzm_sp_pts(Quaywall&, int, const BearingWork&) { return 0; }
int jzm_sp_draw(Quaywall&, platform::TextWriter&, int, int, const BearingWork&) { return 0; }
int jzm_eq_pts(Quaywall&, int, const BearingWork&) { return 0; }
int jzm_eq_draw(Quaywall&, platform::TextWriter&, int, int, const BearingWork&) { return 0; }

}  // namespace quaywall
