// Plane geometry and the outline of the wall blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "common/geometry.h"
#include "tests/support/test_support.h"

using namespace common;

TEST(VecCross, IsTheCrossProductOfTwoVectors) {
  EXPECT_DOUBLE_EQ(vec_cross(0, 0, 1, 0, 0, 0, 0, 1), 1.0);
  EXPECT_DOUBLE_EQ(vec_cross(0, 0, 0, 1, 0, 0, 1, 0), -1.0);
  // (3, 1) x (-2, 4) = 3·4 - 1·(-2) = 14, the vectors placed anywhere.
  EXPECT_DOUBLE_EQ(vec_cross(1, 1, 4, 2, 5, 5, 3, 9), 14.0);
}

TEST(LineCross, FindsTheCrossingAndWhereItLies) {
  struct Case {
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int result;
    double px, py;
    const char* why;
  } cases[] = {
      {0, 0, 2, 0, 1, -1, 1, 1, 0, 1, 0, "inside both"},
      // t = 2 along the first (off it), u = 1/2 along the second: the point is
      // taken on the second, (2, -1) + 1/2·(0, 2).
      {0, 0, 1, 0, 2, -1, 2, 1, 1, 2, 0, "outside the first only"},
      {2, -1, 2, 1, 0, 0, 1, 0, 2, 2, 0, "outside the second only"},
      {0, 0, 1, 0, 3, 1, 3, 2, 3, 3, 0, "t = 3, u = -1: outside both"},
      {0, 0, 4, 2, 0, 2, 4, 0, 0, 2, 1, "diagonals of a box cross at the middle"},
      {0, 0, 2, 0, 2, -1, 2, 1, 0, 2, 0, "t = 1: end of the first"},
      {0, 0, 2, 0, 0, 0, 0, 5, 0, 0, 0, "t = 0 and u = 0: common start"},
      {0, 0, 2, 0, 1, -1, 1, 0, 0, 1, 0, "u = 1: end of the second"},
      {-100, 1.5, 100, 1.5, 3, 0, 3, 4, 0, 3, 1.5, "a level line across a vertical edge"},
  };
  for (const auto& c : cases) {
    double px = -9, py = -9;
    EXPECT_EQ(line_cross(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &px, &py), c.result)
        << c.why;
    EXPECT_NEAR(px, c.px, 1e-12) << c.why;
    EXPECT_NEAR(py, c.py, 1e-12) << c.why;
  }
}

TEST(LineCross, ParallelLinesWriteNothing) {
  double px = -9, py = -9;
  EXPECT_EQ(line_cross(0, 0, 1, 1, 1, 0, 2, 1, &px, &py), -1);
  EXPECT_EQ(line_cross(0, 0, 1, 0, 5, 0, 7, 0, &px, &py), -1);  // on one line
  // Cross product 1e-11 (below 1e-10) counts as parallel.
  EXPECT_EQ(line_cross(0, 0, 1, 0, 0, 1, 1, 1 + 1e-11, &px, &py), -1);
  EXPECT_EQ(px, -9);
  EXPECT_EQ(py, -9);
}

TEST(PolyArea, UnitSquareInBothOrientations) {
  // Clockwise: terms (x[i-1] - x[i+1])·y[i] = 0, -1, -1, 0, sum -2.
  const double xc[] = {0, 0, 1, 1}, yc[] = {0, 1, 1, 0};
  // Counter-clockwise: terms 0, 0, 1, 1, sum 2.
  const double xa[] = {0, 1, 1, 0}, ya[] = {0, 0, 1, 1};
  const double terms_c[] = {0, -1, -1, 0}, terms_a[] = {0, 0, 1, 1};
  struct {
    const double *x, *y, *terms;
  } cases[] = {{xc, yc, terms_c}, {xa, ya, terms_a}};
  for (const auto& c : cases) {
    double xm = -9, ym = -9, a2 = -9, term[4] = {9, 9, 9, 9};
    EXPECT_DOUBLE_EQ(poly_area(c.x, c.y, 4, &xm, &ym, term, &a2), 1.0);
    EXPECT_DOUBLE_EQ(a2, 2.0);
    EXPECT_DOUBLE_EQ(xm, 0.5);
    EXPECT_DOUBLE_EQ(ym, 0.5);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(term[i], c.terms[i]) << i;
  }
}

TEST(PolyArea, MeanPointIsTheVertexMeanNotTheCentroid) {
  // L shape: area 1·5 + 3·1 = 8; vertex mean (10/6, 12/6); its centroid
  // would be (1.25, 1.75).
  const double x[] = {0, 0, 1, 1, 4, 4}, y[] = {0, 5, 5, 1, 1, 0};
  double xm = 0, ym = 0, a2 = 0, term[6];
  EXPECT_DOUBLE_EQ(poly_area(x, y, 6, &xm, &ym, term, &a2), 8.0);
  EXPECT_DOUBLE_EQ(a2, 16.0);
  EXPECT_DOUBLE_EQ(xm, 10.0 / 6.0);
  EXPECT_DOUBLE_EQ(ym, 2.0);
}

TEST(PolyArea, NoAreaLeavesTheMeanAtZero) {
  // Fewer than three vertices: 0, and only the mean point is written.
  const double x[] = {1, 2, 3}, y[] = {1, 2, 3};
  double xm = -9, ym = -9, a2 = -9, term[3] = {9, 9, 9};
  EXPECT_EQ(poly_area(x, y, 2, &xm, &ym, term, &a2), 0.0);
  EXPECT_EQ(xm, 0.0);
  EXPECT_EQ(ym, 0.0);
  EXPECT_EQ(a2, -9);
  EXPECT_EQ(term[0], 9);
  // Three points on one line: terms (3 - 2)·1, (1 - 3)·2, (2 - 1)·3 sum to 0.
  xm = ym = -9;
  EXPECT_EQ(poly_area(x, y, 3, &xm, &ym, term, &a2), 0.0);
  EXPECT_EQ(a2, 0.0);
  EXPECT_EQ(xm, 0.0);
  EXPECT_EQ(ym, 0.0);
}

TEST(PtAvg, LeavesOutTheInnerVerticesOfLevelRuns) {
  struct Case {
    std::vector<double> x, y;
    double xm, ym;
    const char* why;
  } cases[] = {
      {{0, 0, 2, 4, 4}, {0, 3, 3, 3, 0}, 2, 1.5, "(2, 3) inside the top run is left out"},
      {{0, 0, 2, 4, 4}, {0, 3, 3.00005, 3, 0}, 2, 1.5, "a level within 0.0001 is the same level"},
      {{0, 0, 2, 4, 4}, {0, 3, 3.0002, 3, 0}, 2, 9.0002 / 5, "0.0002 above: all five count"},
      {{0, 1, 2}, {0, 3, 0}, 1, 1, "a triangle: every vertex counts"},
      {{0, 2, 5}, {1, 1, 1}, 7.0 / 3, 1, "all at one level: the plain mean"},
      {{4}, {2}, 4, 2, "one vertex"},
  };
  for (const auto& c : cases) {
    double xm = -9, ym = -9;
    EXPECT_EQ(pt_avg(c.x.data(), c.y.data(), static_cast<int>(c.x.size()), &xm, &ym), 0);
    EXPECT_DOUBLE_EQ(xm, c.xm) << c.why;
    EXPECT_DOUBLE_EQ(ym, c.ym) << c.why;
  }
}

TEST(PtAvg, TakesAnyNumberOfVertices) {
  // 400 points on a circle about (1, 2), no two neighbours at one level:
  // the mean is the centre.
  const int n = 400;
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * 3.141592653589793 * (i + 0.5) / n;
    x[i] = 1 + 10 * std::cos(a);
    y[i] = 2 + 10 * std::sin(a);
  }
  double xm = 0, ym = 0;
  pt_avg(x.data(), y.data(), n, &xm, &ym);
  EXPECT_NEAR(xm, 1.0, 1e-12);
  EXPECT_NEAR(ym, 2.0, 1e-12);
}

namespace {

// A small wall section: a block of every outline kind.
InputModel blocks() {
  InputModel in;
  for (auto& b : in.blk) b.type = -1;
  WallBlock& poly = in.blk[0];  // polygon, vertices relative to the origin (10, -5)
  poly.type = 0;
  poly.x0 = 10;
  poly.y0 = -5;
  poly.n = 3;
  poly.px[0] = 0, poly.py[0] = 0;
  poly.px[1] = 0, poly.py[1] = 3;
  poly.px[2] = 2, poly.py[2] = 0;
  WallBlock& rect = in.blk[1];  // rectangle 2 x 1: dimensions in [0], corners at 10 to 13
  rect.type = 1;
  rect.x0 = 100;  // the origin is not added to a rectangle
  rect.px[0] = 2, rect.py[0] = 1;
  const double rx[] = {12, 12, 14, 14}, ry[] = {-6, -5, -5, -6};
  for (int k = 0; k < 4; ++k) rect.px[10 + k] = rx[k], rect.py[10 + k] = ry[k];
  WallBlock& cais = in.blk[2];  // caisson, single-precision drawing points
  cais.type = 2;
  cais.n_out = 2;
  cais.sx[0] = 1.2345f, cais.sy[0] = -7.0015f;
  cais.sx[1] = 3.14159f, cais.sy[1] = 0.5f;
  cais.sx[2] = -50.0f, cais.sy[2] = -50.0f;  // a cell point, beyond the outline
  WallBlock& box = in.blk[3];  // given-weight box
  box.type = 4;
  const double bx[] = {5, 5, 6, 6}, by[] = {-8, -7, -7, -8};
  for (int k = 0; k < 4; ++k) box.bx[k] = bx[k], box.by[k] = by[k];
  box.x0 = 100;
  WallBlock& lblk = in.blk[4];  // L-shaped block, absolute section points
  lblk.type = 5;
  lblk.n_out = 3;
  lblk.dx[0] = 1, lblk.dy[0] = -2;
  lblk.dx[1] = 2, lblk.dy[1] = -3;
  lblk.dx[2] = 3, lblk.dy[2] = -2.5;
  WallBlock& cat = in.blk[5];  // catalogue block
  cat.type = 8;
  for (int k = 0; k < 4; ++k) cat.bx[k] = 20 + k, cat.by[k] = -1 - k;
  WallBlock& empty = in.blk[6];  // an empty record with stale low points
  empty.type = -1;
  empty.n = 1;
  empty.py[0] = -100;
  WallBlock& odd = in.blk[7];  // a type without an outline
  odd.type = 6;
  odd.n = 2;
  return in;
}

}  // namespace

TEST(BlkVrange, RangeByTheTypeOfTheBlock) {
  const InputModel in = blocks();
  struct Case {
    int b, first, end;
  } cases[] = {{0, 0, 3}, {1, 10, 14}, {2, 0, 2}, {3, 0, 4}, {4, 0, 3}, {5, 0, 4},
               {6, -7, -7}, {7, -7, -7}};
  for (const auto& c : cases) {
    int first = -7, end = -7;
    EXPECT_EQ(blk_vrange(in, c.b, &first, &end), 0);
    EXPECT_EQ(first, c.first) << "block " << c.b;
    EXPECT_EQ(end, c.end) << "block " << c.b;
  }
}

TEST(BlkVtx, AbsoluteCoordinatesByTheTypeOfTheBlock) {
  const InputModel in = blocks();
  struct Case {
    int b, k;
    double x, y;
    const char* why;
  } cases[] = {
      {0, 1, 10, -2, "polygon: origin (10, -5) added to (0, 3)"},
      {0, 2, 12, -5, "polygon"},
      {1, 10, 12, -6, "rectangle corner, absolute"},
      {1, 12, 14, -5, "rectangle corner, absolute"},
      // 1.2345f is 1.23450005054..., 1234.50005 units: inside the band, to
      // even 1234. -7.0015f is -7.00150012969..., 7001.50013: to even 7002.
      {2, 0, 1.234, -7.002, "caisson point widened and rounded"},
      {2, 1, 3.142, 0.5, "3.14159012 rounds up"},
      {3, 2, 6, -7, "given-weight box corner, origin not added"},
      {4, 1, 2, -3, "L-shaped block section point"},
      {5, 3, 23, -4, "catalogue block corner"},
      {7, 0, -9, -9, "no outline: left as it was"},
  };
  for (const auto& c : cases) {
    double x = -9, y = -9;
    EXPECT_EQ(blk_vtx(in, c.b, c.k, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, c.x) << c.why;
    EXPECT_DOUBLE_EQ(y, c.y) << c.why;
  }
}

TEST(BlkVtxDeath, AnIndexBeyondTheStorageStops) {
  kbwtest::TempDir d;
  kbwtest::ChangeDir cd(d.path());
  const InputModel in = blocks();
  double x = 0, y = 0;
  EXPECT_EXIT(blk_vtx(in, 0, kPolyVertices, &x, &y), testing::ExitedWithCode(1), "\\[error\\] blk_vtx");
  EXPECT_EQ(kbwtest::read_file("mode.flg"), "-1\r\n");
  std::remove("mode.flg");
  EXPECT_EXIT(blk_vtx(in, 3, 4, &x, &y), testing::ExitedWithCode(1), "\\[error\\] blk_vtx");
  EXPECT_EXIT(blk_vtx(in, 2, -1, &x, &y), testing::ExitedWithCode(1), "\\[error\\] blk_vtx");
}

TEST(BlkYmin, LowestVertexOfTheBlocksInUse) {
  InputModel in = blocks();
  in.dc.n_pt = 2;
  in.pt[0].blk_on[0] = 1;  // polygon, lowest -5
  in.pt[1].blk_on[1] = 1;  // rectangle, lowest -6
  in.pt[1].blk_on[6] = 1;  // an empty record: ignored
  in.pt[2].blk_on[3] = 1;  // box down to -8, but study point 2 is not in use
  double base = 0;
  EXPECT_EQ(blk_ymin(in, base), 0);
  EXPECT_DOUBLE_EQ(base, -6.0);

  // The caisson's lowest point counts as rounded: -7.0015f gives -7.002.
  in.pt[0].blk_on[2] = 1;
  blk_ymin(in, base);
  EXPECT_DOUBLE_EQ(base, -7.002);

  // A count beyond the 15 study points takes all 15 of them.
  in.dc.n_pt = 40;
  in.pt[14].blk_on[3] = 1;
  blk_ymin(in, base);
  EXPECT_DOUBLE_EQ(base, -8.0);
}

TEST(BlkInUse, TypedBlockFlaggedByAStudyPointInUse) {
  InputModel in = blocks();
  in.dc.n_pt = 3;
  in.pt[2].blk_on[0] = 1;  // the last study point in use
  in.pt[3].blk_on[1] = 1;  // the first one beyond n_pt
  in.pt[0].blk_on[2] = 2;  // only the flag 1 counts
  in.pt[0].blk_on[6] = 1;  // an empty record (type -1)
  in.pt[1].blk_on[7] = 1;  // a type without an outline is still a block
  struct Case {
    int n_pt, b;
    bool want;
  };
  for (const Case& c : {Case{3, 0, true}, Case{3, 1, false}, Case{4, 1, true}, Case{3, 2, false},
                        Case{3, 6, false}, Case{3, 7, true}, Case{2, 0, false}, Case{-1, 7, false},
                        Case{99, 1, true}}) {
    in.dc.n_pt = c.n_pt;
    EXPECT_EQ(blk_in_use(in, c.b), c.want) << "n_pt " << c.n_pt << " block " << c.b;
  }
}

TEST(BlkYmin, StaysAt999WhenNoBlockIsUsed) {
  InputModel in = blocks();
  in.dc.n_pt = 3;
  in.pt[5].blk_on[0] = 1;  // beyond n_pt
  in.pt[0].blk_on[6] = 1;  // a negative type
  in.pt[0].blk_on[7] = 1;  // a type without an outline
  double base = 0;
  blk_ymin(in, base);
  EXPECT_DOUBLE_EQ(base, 999.999);
  in.dc.n_pt = 0;
  blk_ymin(in, base);
  EXPECT_DOUBLE_EQ(base, 999.999);
}
