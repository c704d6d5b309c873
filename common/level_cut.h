#pragma once
// One side of a block outline cut at a water level (R.W.L.): the part above
// or below it, as the weight and buoyancy tables and the division drawings
// divide it.
#include <vector>

namespace common {

// The side of the closed outline x[], y[] (n vertices, absolute) that lies
// above (upper: y >= wl) or below (y <= wl) the level wl: the vertices on
// that side and every point where an edge meets the level (line_cross of
// the edge with the level line, both ends included), in the cyclic order of
// the outline: P0 when on the side, then for each edge its crossing and its
// end vertex, the closing edge adding only its crossing. A vertex on the
// level therefore appears up to three times in a row; the division merges
// the repeats. The level line spans the outline's own extent (at least
// x = -100 to 100 m), so that no crossing is lost however wide the block.
// An outline of fewer than three vertices gives an empty side.
void cut_outline(const double x[], const double y[], int n, double wl, bool upper, std::vector<double>& sx,
                 std::vector<double>& sy);

}  // namespace common
