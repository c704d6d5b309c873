#pragma once
// What the two kinds of L-shaped block sheets share: the positions of their
// dimension rows (three-decimal chains with arrowheads), the two rows of rib
// spacings under and over the side view with their first clear distance, and
// the lines of the plan along the ribs.
#include <vector>

#include "common/input_model.h"
#include "dimdraw/dimdraw.h"
#include "dimdraw/sheet.h"

namespace dimdraw {

// The first clear distance before the ribs as the dimension rows show it:
// one rib stands in the middle of the block, (len[0] − len[1])/2; with more
// ribs the stored cw_y[0].
double first_clear(const common::WallBlock& b);

// The plan lines of both kinds of L-shaped block: the outline 0-1-2-3, the
// line 4-5 along the front wall, the wall's back face with the ribs from
// point 6 to 6·nx + 7, and the haunch lines from each rib's feet
// (6·nx + 8 + 2r, 6·nx + 9 + 2r) to the wall (6r + 7, 6r + 12).
void rib_plan_lines(PointLines& pl, int nx);

// Rows below a view: the first (band 1.7T to 2.3T under its lower edge, line
// at 2T) and the outer one (band 3.9T to 4.5T, line at 4.2T).
void lrow_below(Dimdraw& dd, platform::TextWriter& f, const View& v, const std::vector<double>& kan, int d);
void lrow_below_outer(Dimdraw& dd, platform::TextWriter& f, const View& v, const std::vector<double>& kan, int d);

// Rows above a view, the first starting at sheet x `start` (band 1.7T to
// 2.3T over its top, line at 2T) and the outer one from its left edge (band
// 3.9T to 4.5T, line at 4.2T).
void lrow_above(Dimdraw& dd, platform::TextWriter& f, const View& v, int start, const std::vector<double>& kan,
                int d);
void lrow_above_outer(Dimdraw& dd, platform::TextWriter& f, const View& v, const std::vector<double>& kan, int d);

// Rows right of a view: band from a·T to a·T + 0.6T beyond its right edge,
// line at l·T (2.1 and 2.4 for the first row, 4.3 and 4.6 for the outer one).
void lrow_right(Dimdraw& dd, platform::TextWriter& f, const View& v, double a, double l,
                const std::vector<double>& kan, int d);

// The row left of a view: band from 2.3T to 1.7T before its left edge, line at 2T.
void lrow_left(Dimdraw& dd, platform::TextWriter& f, const View& v, const std::vector<double>& kan, int d);

// The rib rows of the side view with the first clear distance C: below it
// the haunch feet and ribs (per rib q_r, k, rib, k; then the last clear
// distance less k), above it the clear distances and ribs (per rib the clear
// distance, the rib; then the last clear distance). The last clear distance
// is what remains of the block length after the ribs and the distances
// before them, so that both rows close at the block's end.
void rib_rows(Dimdraw& dd, platform::TextWriter& f, const common::WallBlock& b, double C);

}  // namespace dimdraw
