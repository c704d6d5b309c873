/*
 * Builds each block from literal dimensions and returns it by value, so a test can alter its copy
 * freely. The caisson and the cellular block also store their section as points, the outer outline
 * first and the cells after it, with n_out marking the boundary. The inclined L-shaped block fills
 * its points by fixed index instead, and the one with a toe stores none.
 */
#include "tests/dimdraw/fixtures.h"

#include <cstring>
#include <initializer_list>
#include <utility>

#include "tests/dimdraw/dim_support.h"

namespace dimtest {

namespace {

void name(common::WallBlock& b, const char8_t* n) {
  std::string s = sj(n);
  std::strncpy(b.name, s.c_str(), sizeof b.name - 1);
}

// Appends after the points already there, so successive calls build outline and cells in one list;
// the caller keeps the total within the arrays.
void points(common::WallBlock& b, std::initializer_list<std::pair<double, double>> pts) {
  int k = b.n_pts;
  for (auto [x, y] : pts) {
    b.sx[k] = static_cast<float>(x);
    b.sy[k] = static_cast<float>(y);
    ++k;
  }
  b.n_pts = k;
}

}  // namespace

common::WallBlock test_caisson(int sub) {
  common::WallBlock b;
  b.type = 2;
  b.sub = static_cast<short>(sub);
  name(b, u8"試験ケーソン");
  b.nx = 2;
  b.ny = 2;
  b.hgt = {10, 0.5, 0.5, 0};
  b.wid = {10, 1.0, 0.5, 0.5};
  b.len = {18, 0.5, 0.5, 0};
  b.hch = {0.25, 0.25, 0.5, 0};
  // The cells fill the block: 2 × 4.25 + 2 × 0.5 + 0.5 = 10 across and 2 × 8.25 + 2 × 0.5 + 0.5 =
  // 18 along.
  b.cw_x[0] = b.cw_x[1] = 4.25;
  b.cw_y[0] = b.cw_y[1] = 8.25;
  points(b, {{-1, 0}, {-1, 0.5}, {-0.5, 0.5}, {0, 1}, {0, 10}, {10, 10}, {10, 1}, {10.5, 0.5}, {11, 0.5}, {11, 0}});
  // Must equal the number of outline points just added; the two cells then raise n_pts to 22.
  b.n_out = 10;
  points(b, {{0.5, 10}, {0.5, 0.75}, {0.75, 0.5}, {4.5, 0.5}, {4.75, 0.75}, {4.75, 10}});
  points(b, {{5.25, 10}, {5.25, 0.75}, {5.5, 0.5}, {9.25, 0.5}, {9.5, 0.75}, {9.5, 10}});
  return b;
}

common::WallBlock test_cellular() {
  common::WallBlock b;
  b.type = 3;
  b.sub = 5;
  name(b, u8"試験セルラー");
  b.nx = 1;
  b.ny = 1;
  b.hgt = {8, 0, 0, 0};
  b.wid = {6, 0, 0.5, 0};
  b.len = {24, 0.5, 0, 0};
  b.cw_x[0] = 5.0;
  b.cw_y[0] = 23.0;
  points(b, {{0, 0}, {0, 8}, {6, 8}, {6, 0}});
  b.n_out = 4;
  // The cell reaches down to y 0 because there is no bottom slab.
  points(b, {{0.5, 8}, {0.5, 0}, {5.5, 0}, {5.5, 8}});
  return b;
}

common::WallBlock test_lblock(int sub) {
  common::WallBlock b;
  b.type = 5;
  b.sub = static_cast<short>(sub);
  name(b, u8"試験Ｌ型");
  b.nx = 2;
  b.hgt = {10, 1.0, 2.0, 0.5};
  b.wid = {8, 1.0, 2.0, 1.0};
  b.len = {18, 0.5, 0, 0};
  b.hch = {0.5, 0.25, 0, 0};
  // The ribs take 4.0 + 0.5 + 9.0 + 0.5 = 14, which leaves 4.0 at the far end.
  b.cw_y[0] = 4.0;
  b.cw_y[1] = 9.0;
  return b;
}

common::WallBlock test_lblock3() {
  common::WallBlock b;
  b.type = 5;
  b.sub = 3;
  name(b, u8"試験傾斜Ｌ型");
  b.nx = 2;
  b.hgt = {10, 1.0, 2.0, 0};
  b.wid = {9, 1.0, 1.0, 0};
  b.len = {18, 0.5, 0, 0};
  b.hch = {0.5, 0, 0, 0};
  b.cw_y[0] = 4.0;
  b.cw_y[1] = 9.0;
  b.x0 = 10;
  b.y0 = -5;
  // 0, 1 the vertical front, 1-2 the inclined face, 2-3-4 the wall top, 4-15
  // the rib top, 15-16 its back end, 16-6-7-8 the heel, 9 and 10 the inner
  // corners, 5 the reference corner, 11-14 at the origin.
  const double rel[17][2] = {{0, 0}, {0, 2},   {1, 10}, {2, 9.5}, {2.5, 9}, {9, 3}, {9, 1.5}, {9, 1}, {9, 0},
                             {2, 1.5}, {2.5, 1}, {0, 0},  {0, 0},   {0, 0},   {0, 0}, {6, 3},  {9, 2}};
  for (int j = 0; j < 17; ++j) {
    // Point 2, for example, is stored as (10 + 1, −5 + 10) = (11, 5).
    b.dx[j] = b.x0 + rel[j][0];
    b.dy[j] = b.y0 + rel[j][1];
  }
  b.n_out = 17;
  b.n_pts = 17;
  return b;
}

}  // namespace dimtest
