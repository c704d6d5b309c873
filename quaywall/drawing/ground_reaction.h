#pragma once
// The parts of the ground reaction diagram (地盤反力図) and the two-layer
// sheets that it hands a section to. All of them draw on the upright layout
// and read the sheet state q.jzm (text size T, the bottom study point i, the
// length scale s, the pressure scale ps and the toe-side spread tangent).
#include "platform/text_file.h"
#include "quaywall/state.h"

namespace quaywall {

// Creates the ground reaction sheet `name` with its head and the title of
// ground section k (k < 0: the base alone) for pass b (0 without, 1 with the
// surcharge on the wall). Returns 0.
int jzm_frame(Quaywall& q, int k, platform::TextWriter& sheet, int b, const char* name);

// Sets s and ps of the sheet of section k (k < 0: the base alone) so that the
// widths and depths fit and each level's reaction fills at most 80 % of the
// thickness below it. Returns 0.
int jzm_scale(Quaywall& q, int k, const BearingWork& area);

// The reaction under the wall base with its left end at (x, y): outline,
// pressures, loaded width, level, lever, eccentricity and inclination of the
// resultant. Gives the right end of the base line in (xr, yr). Returns 0.
int jzm_base(Quaywall& q, platform::TextWriter& sheet, int x, int y, const BearingWork& area, int* xr, int* yr);

// One lower level with its left end at (x, y): the reactions qa at its left
// and qb at its right end (kN/m2), its width w and depth below the base (m),
// the spread lines to the ends (ux1, uy1) and (ux2, uy2) of the level above,
// and the width dimension placed by the room down to the next level, `next`
// m below (negative: none). Gives its right end in (xr, yr). Returns 0.
int jzm_level(Quaywall& q, platform::TextWriter& sheet, int x, int y, double qa, double qb, double w, double depth,
              int ux1, int uy1, int ux2, int uy2, int* xr, int* yr, double next, const BearingWork& area);

// The reaction arrows between x1 and x2 from the level line y to the
// pressure line from (x1, ya) to (x2, yb), one every `pitch` units, centred.
// Returns 0.
int jzm_arrows(Quaywall& q, platform::TextWriter& sheet, int x1, int x2, int y, int ya, int yb, int pitch);

// ---- the two-layer sheets of a section decided as two-layer ground ----

// The sheet of the spread reaction at the mound bottom (sw2 0): the point
// table with its extent and scale, then the drawing.
int jzm_sp_pts(Quaywall& q, int k, const BearingWork& area);
int jzm_sp_draw(Quaywall& q, platform::TextWriter& sheet, int k, int b, const BearingWork& area);

// The sheet of the equivalent reaction at the mound bottom (sw2 1).
int jzm_eq_pts(Quaywall& q, int k, const BearingWork& area);
int jzm_eq_draw(Quaywall& q, platform::TextWriter& sheet, int k, int b, const BearingWork& area);

}  // namespace quaywall
