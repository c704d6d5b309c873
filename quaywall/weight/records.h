#pragma once
// Records of the wall weight and buoyancy step: the weight and buoyancy of
// every wall block (blk_res), and the rows of the member tables by which the
// caisson, the cellular block and the L-shaped blocks are weighed.
#include <array>

#include "common/input_model.h"

namespace quaywall {

// Weight (mode 0) or buoyancy (mode 1) of one wall block. The unit of sw is
// that of the producing routine: kN/m, or kN for the whole block for the
// caisson weight, the cellular block and the L-shaped blocks.
struct BlockResult {
  double sw = 0;   // sum of the weights W (or of the buoyancy)
  double xg = 0;   // x of the centroid (absolute section coordinates, m)
  double yg = 0;   // level of the centroid (m)
  double swx = 0;  // sum of W.x
  double swy = 0;  // sum of W.y
  double sv = 0;   // sum of the member volumes V (m3; member tables only)
};

constexpr int kWeightMode = 0;    // blk_res[slot][0]: the weight
constexpr int kBuoyancyMode = 1;  // blk_res[slot][1]: the buoyancy

// [block slot][mode]; zero at start-up and never cleared between cases, so a
// seismic case can reuse the weights of its normal case.
using BlockResults = common::Array2<BlockResult, common::kMaxBlocks, 2>;

// Kinds of member-table rows.
constexpr int kRowPlain = 0;     // an ordinary row
constexpr int kRowLast = 1;      // the last row of a group, just before its subtotal
constexpr int kRowSubtotal = 2;  // the subtotal row closing a group

// One row of a member table: `count` equal solids of volume b.l.h/shape. A
// negative shape deducts its volume (haunches cut out of a fill layer).
struct MemberRow {
  char name[17] = {};  // label, at most 16 Shift-JIS bytes; empty for the later rows of a label
  double b = 0;        // dimension across the wall (m)
  double l = 0;        // dimension along the quay (m)
  double h = 0;        // vertical dimension (m)
  int shape = 1;       // 1 box, 2 triangular prism, 3 pyramid; negative: deducted
  int count = 0;       // number of solids; a row with count <= 0 is not printed
  double unit = 0;     // unit weight of the row (kN/m3)
  double x = 0, y = 0; // centroid of one solid: relative to the block origin, absolute after calc_mtbl
  int kind = kRowPlain;
  double v = 0, w = 0, wx = 0, wy = 0;  // V (m3), W (kN), W.x and W.y (kN.m), from calc_mtbl
};

}  // namespace quaywall
