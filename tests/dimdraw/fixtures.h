#pragma once
// Small blocks of the dimension-sheet tests, with dimensions chosen so that
// the scale of their sheets is exactly 100 drawing units per metre.
#include "common/input_model.h"

namespace dimtest {

// Caisson, 2 × 2 cells: 10.0 wide, 10.0 high, 18.0 long; walls 0.5,
// partitions 0.5, bottom slab 0.5; cells 4.25 across and 8.25 along; cell
// haunches 0.25; footings 1.0 × 0.5 with a 0.5 haunch on both sides (as
// stored in the section, whatever the subtype). Section −1..11 by 0..10.
common::WallBlock test_caisson(int sub);

// Cellular block, one cell, no footing (subtype 5), no bottom slab and no
// haunches: 6.0 wide, 8.0 high, 24.0 long; walls 0.5.
common::WallBlock test_cellular();

// L-shaped block with a toe (subtype 1 unless given): H 10, slab 1.0, wall
// 1.0, toe 1.0 (0.5 thick, haunch 0.25), base 8.0 from the wall's front face,
// rib flat top 2.0, rib back end 2.0 above the slab, haunch 0.5; length 18
// with two ribs 0.5 thick, 4.0 and 9.0 apart.
common::WallBlock test_lblock(int sub = 1);

// L-shaped block with an inclined front wall (subtype 3): H 10, slab 1.0,
// vertical front 2.0, then the face rising 8.0 over a run of 1.0; wall 1.0
// thick square to the face, haunch 0.5, base 9.0; length 18 with two ribs
// 0.5 thick, 4.0 and 9.0 apart. Section points stored about the origin
// (10, −5).
common::WallBlock test_lblock3();

}  // namespace dimtest
