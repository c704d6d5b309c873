// The rounding to decimals and the plane geometry of the trial wedge.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "wedgecalc/wedge.h"

namespace {

using wedgecalc::poly_area6;
using wedgecalc::rnd_dec;
using wedgecalc::seg_cross;
using wedgecalc::shoe_term;

TEST(RndDec, HalvesGoToTheEvenNeighbourAndTheSignIsKept) {
  struct Case {
    double v, dec, want;
  };
  const Case cases[] = {
      {2.0625, 3, 2.062},      // 2062.5: even neighbour below
      {2.1875, 3, 2.188},      // 2187.5: even neighbour above
      {-2.0625, 3, -2.062},    // by the magnitude, then the sign
      {0.0, 3, 0.0},           //
      {1.2344999, 3, 1.234},   // below the half band
      {1.23451, 3, 1.235},     // above it
      {0.1 + 0.2, 3, 0.3},     // binary error of a decimal
      {2.675, 2, 2.68},        // 267.49999999999997: counted as a half, 267 odd -> 268
      {0.0000015, 6, 0.000002},
      {-0.0004, 3, 0.0},       // a result of zero has no sign
  };
  for (const Case& c : cases) {
    const double r = rnd_dec(c.v, c.dec);
    EXPECT_DOUBLE_EQ(r, c.want) << c.v << " to " << c.dec;
    EXPECT_FALSE(std::signbit(r) && r == 0.0) << c.v;
  }
}

TEST(RndDec, ValuesThatAreNotFiniteAreReturnedAsTheyAre) {
  EXPECT_TRUE(std::isnan(rnd_dec(std::numeric_limits<double>::quiet_NaN(), 3)));
  EXPECT_EQ(rnd_dec(std::numeric_limits<double>::infinity(), 3), std::numeric_limits<double>::infinity());
}

TEST(SegCross, PointAndWhereItLies) {
  struct Case {
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int result;
    double x, y;
  };
  const Case cases[] = {
      {0, 0, 2, 0, 1, -1, 1, 1, 0, 1, 0},     // cross in the middle
      {0, 0, 2, 0, 2, -1, 2, 1, 0, 2, 0},     // at the end of segment 1
      {0, 0, 2, 0, 3, -1, 3, 1, 1, 3, 0},     // beyond segment 1
      {0, 0, 2, 0, 1, 1, 1, 3, 2, 1, 0},      // beyond segment 2
      {0, 0, 2, 0, 5, 1, 5, 3, 3, 5, 0},      // beyond both
      {0, 0, 4, 4, 0, 4, 4, 0, 0, 2, 2},      // diagonals
  };
  for (const Case& c : cases) {
    double x = 99, y = 99;
    EXPECT_EQ(seg_cross(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y), c.result);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
}

TEST(SegCross, ParallelSegmentsGiveMinusOneAndTheOrigin) {
  double x = 99, y = 99;
  EXPECT_EQ(seg_cross(0, 0, 2, 0, 0, 1, 2, 1, &x, &y), -1);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
  // A segment of no length is parallel to everything.
  EXPECT_EQ(seg_cross(0, 0, 0, 0, 0, -1, 5, 5, &x, &y), -1);
}

// Why the trial wedge keeps its own intersection beside common::line_cross:
// the trial takes the point as P1 + t·(P2 − P1) or P3 + s·(P4 − P3) and clears
// the output first, while line_cross takes (1 − t)·P1 + t·P2 or
// (1 − s)·P3 + s·P4 and writes nothing for parallel lines. The two differ in
// the last bit of the point. Here the failure line runs from the heel (0.1, 0)
// to (20, 100) and leaves the level ground 25 m up, a quarter along it
// (25·8/(100·8) = 0.25, exact), inside the ground segment from (2, 25) to
// (10, 25) (0.384 along it). The point is taken along the failure line, the
// segment of the smaller parameter, whether it is passed first (as the
// water line is) or second (as in the walk along the ground).
TEST(SegCross, PointAlongTheFailureLineIsItsStartPlusAQuarterOfItsRun) {
  const double x_part = 0.1 + 0.25 * (20.0 - 0.1);  // 5.074999999999999
  const double x_line = 0.75 * 0.1 + 0.25 * 20.0;   // 5.075, as line_cross would give
  ASSERT_NE(x_part, x_line);
  double x = 99, y = 99;
  EXPECT_EQ(seg_cross(2, 25, 10, 25, 0.1, 0, 20, 100, &x, &y), 0);
  EXPECT_EQ(x, x_part);
  EXPECT_EQ(y, 25.0);
  x = y = 99;
  EXPECT_EQ(seg_cross(0.1, 0, 20, 100, 2, 25, 10, 25, &x, &y), 0);
  EXPECT_EQ(x, x_part);
  EXPECT_EQ(y, 25.0);
}

TEST(PolyArea6, AreasFromRoundedShoelaceTerms) {
  const double sx[] = {0, 4, 4, 0}, sy[] = {0, 0, 3, 3};
  EXPECT_DOUBLE_EQ(poly_area6(sx, sy, 4), 12.0);
  // Clockwise gives the same area.
  const double cx[] = {0, 0, 4, 4}, cy[] = {0, 3, 3, 0};
  EXPECT_DOUBLE_EQ(poly_area6(cx, cy, 4), 12.0);
  // Two vertices enclose nothing.
  EXPECT_EQ(poly_area6(sx, sy, 2), 0.0);
  // Triangle (0,0), (6.494,0), (0,-10): the only term that is not zero is
  // that of the heel, (6.494 - 0)·(-10).
  const double tx[] = {0, 6.494, 0}, ty[] = {0, 0, -10};
  EXPECT_DOUBLE_EQ(shoe_term(tx, ty, 3, 2), -64.94);
  EXPECT_DOUBLE_EQ(shoe_term(tx, ty, 3, 0), 0.0);
  EXPECT_DOUBLE_EQ(poly_area6(tx, ty, 3), 32.47);
}

TEST(PolyArea6, EachTermIsRoundedToSixDecimals) {
  // Vertex 1: (x0 - x2)·y1 = (1 - 0)·0.0000015 = 0.0000015, a half: 2e-6.
  // Vertex 2 (x1 - x0)·y2 = (0.5 - 1)·0.0000005 = -2.5e-7 -> 0.
  const double x[] = {1.0, 0.5, 0.0}, y[] = {0.0, 0.0000015, 0.0000005};
  EXPECT_DOUBLE_EQ(shoe_term(x, y, 3, 1), 0.000002);
  EXPECT_DOUBLE_EQ(shoe_term(x, y, 3, 2), 0.0);
  EXPECT_DOUBLE_EQ(poly_area6(x, y, 3), 0.000001);
}

}  // namespace
