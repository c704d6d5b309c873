// Block outlines by type and the block letters on the division sheets.
#include <gtest/gtest.h>

#include "tests/divdraw/sheet/div_test_util.h"

namespace {

using namespace divtest;

// Plain layout: a model point (x, y) lies at (3600 − 100 y, 5000 − 100 x);
// outline lines are drawn with pen 3. The letter stands at its position
// moved by 70/2 in X and 1·70/4 in Y.
std::string ol(int x1, int y1, int x2, int y2, int style = 0) { return line(x1, y1, x2, y2, style, 3); }
V letter(double lx, double ly, const char* t) {
  return text(3600 - static_cast<int>(100 * ly) + 35, 5000 - static_cast<int>(100 * lx) + 17, 70, 90, t);
}

// The square (0,0) (0,2) (2,2) (2,0) as the first four points of a block.
const V kSquare = {ol(3600, 5000, 3400, 5000), ol(3400, 5000, 3400, 4800), ol(3400, 4800, 3600, 4800),
                   ol(3600, 4800, 3600, 5000)};
template <class A>
void square(A& x, A& y) {
  const double sx[] = {0, 0, 2, 2}, sy[] = {0, 2, 2, 0};
  for (int k = 0; k < 4; ++k) {
    x[k] = static_cast<typename A::value_type>(sx[k]);
    y[k] = static_cast<typename A::value_type>(sy[k]);
  }
}

V outline_of(divdraw::DivDraw& d) {
  Dir dir;
  return dir.draw([&](platform::TextWriter& w) { divdraw::dv_outline(d, w); });
}

common::WallBlock& drawn(divdraw::DivDraw& d, int slot, short type) {
  d.in.blk[slot].type = type;
  d.in.pt[0].blk_on[slot] = 1;
  return d.in.blk[slot];
}

TEST(BlockOutline, CaissonCellsAndSecondaryLinesStopAtTheLastPointPair) {
  auto d = section();
  plain_layout(*d);
  common::WallBlock& b = drawn(*d, 0, 2);
  square(b.sx, b.sy);
  // One cell: points 4 to 9; then secondary points 10, 11 and a twelfth one
  // without a partner (13 points).
  const float cx[] = {0.5f, 0.5f, 1.5f, 1.5f, 1.25f, 1.0f, 0.25f, 0.75f, 1.75f};
  const float cy[] = {0.5f, 1.5f, 1.5f, 0.5f, 0.5f, 0.5f, 0.25f, 0.25f, 1.75f};
  for (int k = 0; k < 9; ++k) {
    b.sx[4 + k] = cx[k];
    b.sy[4 + k] = cy[k];
  }
  b.n_out = 4;
  b.nx = 1;
  b.n_pts = 13;
  b.lbl_x = 1.0;
  b.lbl_y = 1.0;
  V want = kSquare;
  want += V{ol(3550, 4950, 3450, 4950), ol(3450, 4950, 3450, 4850), ol(3450, 4850, 3550, 4850),
            ol(3550, 4850, 3550, 4875), ol(3550, 4875, 3550, 4900), ol(3575, 4975, 3575, 4925, 1)};
  want += letter(1.0, 1.0, "A");
  EXPECT_EQ(outline_of(*d), want);
}

TEST(BlockOutline, CellularBlockWallsAndSecondaryLines) {
  auto d = section();
  plain_layout(*d);
  common::WallBlock& b = drawn(*d, 0, 3);
  square(b.sx, b.sy);
  const float cx[] = {0.5f, 0.5f, 1.5f, 1.5f, 0.25f, 0.75f};
  const float cy[] = {0.5f, 1.5f, 0.5f, 1.5f, 0.25f, 0.25f};
  for (int k = 0; k < 6; ++k) {
    b.sx[4 + k] = cx[k];
    b.sy[4 + k] = cy[k];
  }
  b.n_out = 4;
  b.nx = 1;
  b.n_pts = 10;
  d->in.blk_no[0] = 2;
  V want = kSquare;
  want += V{ol(3550, 4950, 3450, 4950), ol(3550, 4850, 3450, 4850), ol(3575, 4975, 3575, 4925, 1)};
  want += letter(0, 0, "C");
  EXPECT_EQ(outline_of(*d), want);
}

TEST(BlockOutline, LShapedBlockInnerLinesBySubtype) {
  // Points k at (k/4, 0): sheet (3600, 5000 − 25 k).
  auto d = section();
  plain_layout(*d);
  common::WallBlock& b = drawn(*d, 0, 5);
  for (int k = 0; k < 20; ++k) b.dx[k] = k * 0.25;
  b.n_out = 3;
  auto seg = [](int a, int e) { return ol(3600, 5000 - 25 * a, 3600, 5000 - 25 * e); };
  const V outline = {seg(0, 1), seg(1, 2), seg(2, 0)};
  b.sub = 3;  // inclined front wall: fixed inner lines
  V want = outline;
  want += V{seg(3, 9), seg(9, 10), seg(10, 7), seg(4, 10), seg(6, 9), seg(15, 16)};
  want += letter(0, 0, "A");
  EXPECT_EQ(outline_of(*d), want);
  b.sub = 1;  // the inner lines after the outline points
  want = outline;
  want += V{seg(3, 4), seg(4, 5), seg(5, 6), seg(7, 8)};
  want += letter(0, 0, "A");
  EXPECT_EQ(outline_of(*d), want);
}

TEST(BlockOutline, CatalogueBlockLinesFacingLeftAndRight) {
  auto d = section();
  plain_layout(*d);
  d->in.n_cat = 2;
  common::CatalogueBlock& c = d->in.cat[1];
  c.b = 2.0;
  c.n_cp = 2;
  c.cp_x[1] = 0.0;
  c.cp_y[1] = 0.0;
  c.cp_x[2] = 0.5;
  c.cp_y[2] = 1.0;
  c.n_cl = 1;
  c.cl_a[1] = 1;
  c.cl_b[1] = 2;
  common::WallBlock& b = drawn(*d, 0, 8);
  b.cat_no = 1;
  b.x0 = 1.0;
  // Facing left: (1, 0)-(1.5, 1); facing right, within the width 2:
  // (1 + 2 − 0, 0)-(1 + 2 − 0.5, 1).
  V want{ol(3600, 4900, 3500, 4850)};
  want += letter(0, 0, "A");
  EXPECT_EQ(outline_of(*d), want);
  b.mirror = 1;
  want = {ol(3600, 4700, 3500, 4750)};
  want += letter(0, 0, "A");
  EXPECT_EQ(outline_of(*d), want);
}

TEST(BlockOutline, SimpleOutlinesAndTheLetterOfEveryDrawnBlock) {
  auto d = section();
  plain_layout(*d);
  // Rectangle: its corners at 10 to 13.
  common::WallBlock& r = drawn(*d, 0, 1);
  square(r.px, r.py);
  for (int k = 0; k < 4; ++k) {
    r.px[10 + k] = r.px[k];
    r.py[10 + k] = r.py[k];
  }
  r.px[0] = 2;  // its width and height
  r.py[0] = 2;
  // Given-weight box: its four corners, shifted by 2 m up.
  common::WallBlock& g = drawn(*d, 1, 4);
  square(g.bx, g.by);
  for (double& y : g.by) y += 2;
  // A polygon of one vertex: the line from it to itself.
  common::WallBlock& p = drawn(*d, 2, 0);
  p.n = 1;
  p.x0 = 1.0;
  p.y0 = 1.0;
  // A type that draws no line still gets its letter.
  drawn(*d, 3, 6);
  V want = kSquare;
  want += letter(0, 0, "A");
  want += V{ol(3400, 5000, 3200, 5000), ol(3200, 5000, 3200, 4800), ol(3200, 4800, 3400, 4800),
            ol(3400, 4800, 3400, 5000)};
  want += letter(0, 0, "B");
  want += V{ol(3500, 4900, 3500, 4900)};
  want += letter(0, 0, "C");
  want += letter(0, 0, "D");
  EXPECT_EQ(outline_of(*d), want);
}

TEST(BlockOutlineDeathTest, CellPointsBeyondTheStoredPointsStopTheRun) {
  auto d = section();
  plain_layout(*d);
  common::WallBlock& b = drawn(*d, 0, 2);
  b.n_out = common::kBoxPoints;  // the cell would start at point 148 of 0 .. 147
  b.nx = 1;
  b.n_pts = common::kBoxPoints;
  Dir dir;
  EXPECT_EXIT(dir.draw([&](platform::TextWriter& w) { divdraw::dv_outline(*d, w); }), testing::ExitedWithCode(1),
              "148");
}

}  // namespace
