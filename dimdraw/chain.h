#pragma once
// Dimension chains (寸法線): a row of segments along a line, with a tick at
// both ends and between drawn segments and a label per segment placed where
// it finds room.
#include <initializer_list>
#include <vector>

#include "dimdraw/dimdraw.h"

namespace dimdraw {

// The four chain writers. _h runs along +x from (x, y), _v upward (toward
// smaller sheet y) from (x, y); chain_h and chain_v label with two decimals
// (caisson and cellular block sheets), chain_h3 and chain_v3 with three and
// draw arrowheads (L-shaped block sheets). kan holds n segments in metres;
// entries of 0 or less draw nothing but count in the positions of the later
// ones. With d = -1 the labels of consecutive drawn segments alternate above
// and below the line (left and right of it), starting above; with d = 1 they
// all stand above. Each returns 0.
int chain_h(Dimdraw& dd, int x, int y, int n, const double* kan, int d, platform::TextWriter& f);
int chain_v(Dimdraw& dd, int x, int y, int n, const double* kan, int d, platform::TextWriter& f);
int chain_h3(Dimdraw& dd, int x, int y, int n, const double* kan, int d, platform::TextWriter& f);
int chain_v3(Dimdraw& dd, int x, int y, int n, const double* kan, int d, platform::TextWriter& f);

using ChainWriter = int (*)(Dimdraw&, int, int, int, const double*, int, platform::TextWriter&);

// A segment list (kan) being filled; exhausted memory stops the run with
// "メモリー(kan)が確保できません".
// Its capacity holds n entries, so that filling it allocates no more.
std::vector<double> new_kan(int n);

// A segment list of the given entries.
std::vector<double> kan_of(std::initializer_list<double> entries);

// One dimension row: the two end ticks across the band from band_a to
// band_b, the dimension line over the chain's total, and the chain itself.
// A horizontal writer's row starts at sheet x `start` with its line at sheet
// y `line`; a vertical writer's row starts at sheet y `start` (its bottom)
// with its line at sheet x `line`.
void dim_chain(Dimdraw& dd, platform::TextWriter& f, ChainWriter writer, int start, int band_a, int band_b, int line,
               const std::vector<double>& kan, int d);

}  // namespace dimdraw
