#pragma once
// Plane geometry of the wall section (x horizontal, y the level, in m) and the
// outline of a wall block whatever its type.
#include "common/input_model.h"

namespace common {

// π, for every angle of the suite.
constexpr double kPi = 3.141592653589793;

// Cross product of the vectors P1->P2 and P3->P4:
// (x2 - x1)(y4 - y3) - (y2 - y1)(x4 - x3).
double vec_cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                 double y4);

// Intersection of the line through P1, P2 with the line through P3, P4.
// Parallel lines (|cross product| < 1e-10) give -1 and leave *px, *py as they
// were. Otherwise the point is written and the result tells where it lies:
// bit 0 set when it is off the segment P1-P2, bit 1 set when it is off the
// segment P3-P4; 0 means on both segments, their end points included.
int line_cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
               double y4, double* px, double* py);

// Area of the closed polygon of n vertices (either orientation). term[i]
// receives the shoelace term (x[i-1] - x[i+1])·y[i] of every vertex (cyclic
// neighbours) and *a2 twice the area. The mean point (*xm, *ym) is the plain
// mean of the vertices (not the centroid), or (0, 0) when the area is 0.
// With n < 3 the area is 0 and only *xm, *ym (0) are written.
double poly_area(const double x[], const double y[], int n, double* xm, double* ym,
                 double term[], double* a2);

// Mean point of the polygon leaving out the inner vertices of level runs: a
// vertex whose two cyclic neighbours both lie within 0.0001 m of its level.
// When every vertex is left out (all at one level) the plain mean of all
// vertices is taken. Returns 0.
int pt_avg(const double x[], const double y[], int n, double* xm, double* ym);

// Vertex index range of wall block b by its type: the vertices are first to
// end - 1. A type without an outline (negative, 6, 7, ...) leaves *first and
// *end as they were, so callers start them empty. Returns 0.
int blk_vrange(const InputModel& in, int b, int* first, int* end);

// Absolute coordinates of vertex k of wall block b. Only polygon vertices are
// relative to the block origin; the single-precision drawing points of
// caissons and cellular blocks are widened and rounded to 0.001 m. A type
// without an outline leaves *x, *y as they were. An index outside the
// block's storage stops the run with an "error" box. Returns 0.
int blk_vtx(const InputModel& in, int b, int k, double* x, double* y);

// True when wall block b is in use, a block of the section that the steps
// weigh and the sheets draw: its type is 0 or more and at least one of the
// first n_pt study points (at most kMaxPoints) flags it with blk_on 1.
bool blk_in_use(const InputModel& in, int b);

// Lowest vertex level of the wall blocks in use into base_lvl, which stays
// 999.999 when no block is in use. Returns 0.
int blk_ymin(const InputModel& in, double& base_lvl);

}  // namespace common
