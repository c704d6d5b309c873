// Division of a block section into triangles and rectangles by vertical cuts.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/block_division.h"
#include "tests/support/test_support.h"

using namespace common;

namespace {

struct Piece {
  int kind;
  double x, y, e1, e2;
};
struct Line {
  double x1, y1, x2, y2;
};
struct Division {
  std::vector<Piece> pieces;
  std::vector<Line> lines;
};
struct Pt {
  double x, y;
};

Division divide(const std::vector<Pt>& poly) {
  std::array<double, kDivVertices> x{}, y{};
  for (size_t i = 0; i < poly.size(); ++i) x[i] = poly[i].x, y[i] = poly[i].y;
  std::array<double, kDivPieces> px, py, e1, e2;
  std::array<int, kDivPieces> kind;
  std::array<double, kDivLines> x1, y1, x2, y2;
  int n_pc = -1, n_ln = -1;
  EXPECT_EQ(blk_dv(x.data(), y.data(), static_cast<int>(poly.size()), px.data(), py.data(),
                   e1.data(), e2.data(), x1.data(), y1.data(), x2.data(), y2.data(), kind.data(),
                   &n_pc, &n_ln),
            0);
  Division d;
  for (int i = 0; i < n_pc; ++i) d.pieces.push_back({kind[i], px[i], py[i], e1[i], e2[i]});
  for (int i = 0; i < n_ln; ++i) d.lines.push_back({x1[i], y1[i], x2[i], y2[i]});
  return d;
}

// Shoelace area of the polygon, independent of the division.
double shoelace(const std::vector<Pt>& p) {
  double s = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Pt& a = p[i];
    const Pt& b = p[(i + 1) % p.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return std::fabs(s) / 2;
}

double piece_area(const Piece& p) { return p.kind == 4 ? p.e1 * p.e2 : p.e1 * p.e2 / 2; }

void expect_division(const Division& got, const Division& want, const char* name) {
  ASSERT_EQ(got.pieces.size(), want.pieces.size()) << name;
  for (size_t i = 0; i < want.pieces.size(); ++i) {
    const Piece &g = got.pieces[i], &w = want.pieces[i];
    EXPECT_EQ(g.kind, w.kind) << name << " piece " << i;
    EXPECT_NEAR(g.x, w.x, 1e-9) << name << " piece " << i;
    EXPECT_NEAR(g.y, w.y, 1e-9) << name << " piece " << i;
    EXPECT_NEAR(g.e1, w.e1, 1e-9) << name << " piece " << i;
    EXPECT_NEAR(g.e2, w.e2, 1e-9) << name << " piece " << i;
  }
  ASSERT_EQ(got.lines.size(), want.lines.size()) << name;
  for (size_t i = 0; i < want.lines.size(); ++i) {
    const Line &g = got.lines[i], &w = want.lines[i];
    EXPECT_NEAR(g.x1, w.x1, 1e-9) << name << " line " << i;
    EXPECT_NEAR(g.y1, w.y1, 1e-9) << name << " line " << i;
    EXPECT_NEAR(g.x2, w.x2, 1e-9) << name << " line " << i;
    EXPECT_NEAR(g.y2, w.y2, 1e-9) << name << " line " << i;
  }
}

const std::vector<Pt> kRectangle = {{0, 0}, {0, 3}, {4, 3}, {4, 0}};

}  // namespace

TEST(BlkDv, SmallShapesAsDividedByHand) {
  const Division rectangle = {
      // One cut at the left tip (0,0)-(0,3) through the far side x = 4: the
      // rectangle between the levels 0 and 3.
      {{4, 2, 1.5, 4, 3}},
      {{0, 3, 4, 3}, {4, 3, 4, 0}, {4, 0, 0, 0}}};
  struct Case {
    const char* name;
    std::vector<Pt> poly;
    Division want;
  } cases[] = {
      {"rectangle", kRectangle, rectangle},
      // Vertices on straight edges, and a point repeated as a cut at the
      // water line leaves it, are dropped before any cut.
      {"rectangle with collinear vertices", {{0, 0}, {0, 1.5}, {0, 3}, {2, 3}, {4, 3}, {4, 0}, {2, 0}},
       rectangle},
      {"rectangle with a repeated vertex", {{0, 0}, {0, 3}, {0, 3}, {0, 3}, {4, 3}, {4, 0}}, rectangle},
      // A vertex 0.0004 mm above a line of slope 0.0008 mm in 4 m is on it
      // (cross product 2000·0.0008 - 0.0004·4000 = 0); kept, it would make a
      // second cut at x = 2. The sliver of 0.0008 mm above level 3 at the
      // right side is below the 0.001 mm of a piece: the rectangle 0..3.
      {"nearly level edge with a vertex on it",
       {{0, 0}, {0, 3}, {2, 3.0000004}, {4, 3.0000008}, {4, 0}},
       {{{4, 2, 1.5, 4, 3}}, {{0, 3, 4, 3}, {4, 3, 4, 0}, {4, 0, 0, 0}}}},
      // Left tip (0,0): the nearer neighbour (2,3) gives the cut x = 2, and
      // (0,0) moves along the base to (2,0). Piece (0,0),(2,3),(2,0): a right
      // triangle, base 2 and height 3 exchanged because (0,0) is level with
      // (2,0); centroid ((0+2+2)/3, (0+3+0)/3). Then the left tip run
      // (2,0),(2,3) against (4,0): triangle centroid ((2+2+4)/3, 1).
      {"triangle", {{0, 0}, {2, 3}, {4, 0}},
       {{{3, 4.0 / 3, 1, 2, 3}, {3, 8.0 / 3, 1, 2, 3}}, {{2, 3, 2, 0}}}},
      // The first tip (0,0)-(0,5) is refused: its piece up to x = 1 has the
      // inner corner (1,1) on its right side with the next vertex beyond it.
      // The right tip (4,1)-(4,0) is cut at x = 1, (4,0) moving to (1,0):
      // rectangle 1..4 x 0..1 (key 1). (1,1) is then on the line (1,5)-(1,0)
      // and dropped, and the rest is the rectangle 0..1 x 0..5 (key 0),
      // which sorts first.
      {"L shape", {{0, 0}, {0, 5}, {1, 5}, {1, 1}, {4, 1}, {4, 0}},
       {{{4, 0.5, 2.5, 1, 5}, {4, 2.5, 0.5, 3, 1}},
        {{1, 1, 4, 1},
         {4, 1, 4, 0},
         {4, 0, 1, 0},
         {0, 5, 1, 5},
         {1, 5, 1, 0},
         {1, 0, 0, 0}}}},
      // One cut from the left side (0..2) to the right side (0..4): the upper
      // triangle (0,2),(3,4),(3,2) with centroid ((2·3 + 0)/3, (4+2+2)/3),
      // extents 3 and 2, its line on the right side above level 2, and the
      // rectangle 3 x 2 below. Same key: the higher centroid first.
      {"trapezoid", {{0, 0}, {0, 2}, {3, 4}, {3, 0}},
       {{{3, 2, 8.0 / 3, 3, 2}, {4, 1.5, 1, 3, 2}},
        {{3, 4, 3, 2}, {0, 2, 3, 2}, {3, 2, 3, 0}, {3, 0, 0, 0}}}},
      // The same with the lower side sloping up to the right, and the upper
      // triangle lying on the left side: (0,2),(0,4),(3,2) with centroid
      // ((3 + 2·0)/3, (2+4+2)/3), extents 3 and 2, no line of its own.
      {"trapezoid sloping down", {{0, 0}, {0, 4}, {3, 2}, {3, 0}},
       {{{3, 1, 8.0 / 3, 3, 2}, {4, 1.5, 1, 3, 2}},
        {{0, 2, 3, 2}, {3, 2, 3, 0}, {3, 0, 0, 0}}}},
      // Left side 1..3, right side 0..3: the rectangle 0..2 x 1..3 and the
      // lower triangle (0,1),(2,1),(2,0) with centroid (4/3, 2/3), extents 2
      // and 1, and its line on the right side below level 1.
      {"lower triangle on the right", {{0, 1}, {0, 3}, {2, 3}, {2, 0}},
       {{{4, 1, 2, 2, 2}, {3, 4.0 / 3, 2.0 / 3, 2, 1}},
        {{0, 3, 2, 3}, {2, 3, 2, 1}, {2, 1, 0, 1}, {2, 1, 2, 0}}}},
      // Left side 0..3, right side 1..3: the lower triangle (0,0),(0,1),(2,1)
      // on the left side, centroid (2/3, 2/3), no line of its own.
      {"lower triangle on the left", {{0, 0}, {0, 3}, {2, 3}, {2, 1}},
       {{{4, 1, 2, 2, 2}, {3, 2.0 / 3, 2.0 / 3, 2, 1}},
        {{0, 3, 2, 3}, {2, 3, 2, 1}, {2, 1, 0, 1}}}},
      // Left side 2..3 wholly above the right side 0..1: the triangles
      // (0,3),(0,2),(2,1) and (0,2),(2,1),(2,0) on the diagonal L1-R1, both
      // with extents 1 and 2, centroids (2/3, 2) and (4/3, 1).
      {"left side above the right", {{0, 2}, {0, 3}, {2, 1}, {2, 0}},
       {{{3, 2.0 / 3, 2, 1, 2}, {3, 4.0 / 3, 1, 1, 2}}, {{0, 2, 2, 1}, {2, 1, 2, 0}}}},
      // Right side 2..3 wholly above the left side 0..1: the triangles
      // (0,1),(2,3),(2,2) and (0,0),(0,1),(2,2) on the diagonal L2-R2,
      // centroids (4/3, 2) and (2/3, 1).
      {"right side above the left", {{0, 0}, {0, 1}, {2, 3}, {2, 2}},
       {{{3, 4.0 / 3, 2, 1, 2}, {3, 2.0 / 3, 1, 1, 2}}, {{0, 1, 2, 2}, {2, 3, 2, 2}}}},
      // The list starts at the right tip (4,0): its upper neighbour (3,2) is
      // nearer, so the cut is x = 3 and (4,0) moves along the base to (3,0).
      // Triangle (3,2),(3,0),(4,0): centroid (10/3, 2/3), extents 2 and 1
      // exchanged as its right corner is level with the lower left one; key
      // 3. Then the rectangle 0..3 x 0..2 (key 0), which sorts first.
      {"right tip first", {{4, 0}, {0, 0}, {0, 2}, {3, 2}},
       {{{4, 1.5, 1, 3, 2}, {3, 10.0 / 3, 2.0 / 3, 1, 2}},
        {{0, 2, 3, 2}, {3, 2, 3, 0}, {3, 0, 0, 0}}}},
      // A sharp tip (0,0) cut at x = 10, where both neighbours lie: triangle
      // (0,0),(10,0.5),(10,0) with centroid (20/3, 0.5/3), base 10, height 0.5.
      {"sharp tip", {{0, 0}, {10, 0.5}, {10, 0}},
       {{{3, 20.0 / 3, 0.5 / 3, 10, 0.5}}, {{10, 0.5, 10, 0}}}},
  };
  for (const auto& c : cases) expect_division(divide(c.poly), c.want, c.name);
}

TEST(BlkDv, PieceAreasAddUpToThePolygonArea) {
  std::vector<Pt> octagon;
  for (int i = 0; i < 8; ++i) {  // clockwise: decreasing angle
    const double a = -2 * 3.141592653589793 * (i + 0.5) / 8;
    octagon.push_back({5 + 3 * std::cos(a), 2 + 3 * std::sin(a)});
  }
  struct Case {
    const char* name;
    std::vector<Pt> poly;
  } cases[] = {
      {"rectangle", kRectangle},
      {"trapezoid with a sloping back", {{0, 0}, {0, 10}, {1, 10}, {3, 0}}},
      {"sloping both sides", {{0.5, -3.2}, {0, 2.1}, {2.25, 2.8}, {3.7, 1.0}, {4.1, -3.0}}},
      {"triangle", {{0, 0}, {2, 3}, {4, 0}}},
      {"L shape", {{0, 0}, {0, 5}, {1, 5}, {1, 1}, {4, 1}, {4, 0}}},
      {"collinear vertices", {{0, 0}, {0, 1.5}, {0, 3}, {2, 3}, {4, 3}, {4, 0}, {2, 0}}},
      {"sharp tip", {{0, 0}, {10, 0.5}, {10, 0}}},
      {"notch from the top", {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}}},
      {"notch from the bottom", {{0, 0}, {0, 3}, {3, 3}, {3, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}},
      {"notch from the side", {{0, 0}, {0, 3}, {3, 3}, {3, 2}, {1, 2}, {1, 1}, {3, 1}, {3, 0}}},
      {"stepped quay wall", {{-1, -12}, {-1, -8}, {0, -8}, {0, 3}, {2.5, 3}, {2.5, -8}, {5, -10.5}, {5, -12}}},
      {"octagon", octagon},
  };
  for (const auto& c : cases) {
    const Division d = divide(c.poly);
    double sum = 0;
    for (const Piece& p : d.pieces) {
      EXPECT_TRUE(p.kind == 3 || p.kind == 4) << c.name;
      EXPECT_GT(p.e1, 0) << c.name;
      EXPECT_GT(p.e2, 0) << c.name;
      sum += piece_area(p);
    }
    EXPECT_NEAR(sum, shoelace(c.poly), 1e-9) << c.name;
  }
}

TEST(BlkDv, FewerThanThreeVerticesGiveNothingAndClearTheLists) {
  std::array<double, kDivVertices> x{1, 2}, y{1, 2};
  std::array<double, kDivPieces> px, py, e1, e2;
  std::array<int, kDivPieces> kind;
  std::array<double, kDivLines> x1, y1, x2, y2;
  px.fill(7), py.fill(7), e1.fill(7), e2.fill(7), kind.fill(7);
  x1.fill(7), y1.fill(7), x2.fill(7), y2.fill(7);
  int n_pc = 5, n_ln = 5;
  blk_dv(x.data(), y.data(), 2, px.data(), py.data(), e1.data(), e2.data(), x1.data(), y1.data(),
         x2.data(), y2.data(), kind.data(), &n_pc, &n_ln);
  EXPECT_EQ(n_pc, 0);
  EXPECT_EQ(n_ln, 0);
  EXPECT_EQ(px[kDivPieces - 1], 0);
  EXPECT_EQ(kind[0], 0);
  EXPECT_EQ(e2[50], 0);
  EXPECT_EQ(y2[kDivLines - 1], 0);
}

TEST(RngCls, ClassOfAValueAgainstARange) {
  struct Case {
    double a, b, c;
    int cls;
  } cases[] = {
      {0, 10, 0.00005, 1}, {0, 10, -0.00009, 1}, {0, 10, 9.99995, 3}, {0, 10, -1, 0},
      {0, 10, 10.5, 4},    {0, 10, 5, 2},        {0, 10, 0.0002, 2},  {0, 0.00005, 0.00003, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(rng_cls(c.a, c.b, c.c), c.cls) << c.c;
}

namespace {

// A zigzag crest over a level base: every step of 1 m is one cut with an
// upper triangle and a rectangle, so 60 steps need 120 pieces.
std::vector<Pt> zigzag(int steps) {
  std::vector<Pt> p = {{0, 0}, {0, 1}};
  for (int i = 1; i <= steps; ++i) p.push_back({double(i), i % 2 ? 2.0 : 1.0});
  p.push_back({double(steps), 0});
  return p;
}

}  // namespace

TEST(BlkDvDeath, StopsWhereThePolygonCannotBeDivided) {
  kbwtest::TempDir d;
  kbwtest::ChangeDir cd(d.path());
  const std::string box = "\\[error\\]  ERROR:" + kbwtest::utf8(u8"ブロック分割") + " \n";
  struct Case {
    const char* name;
    std::vector<Pt> poly;
  } cases[] = {
      {"counter-clockwise rectangle", {{0, 0}, {4, 0}, {4, 3}, {0, 3}}},
      {"counter-clockwise triangle", {{0, 0}, {4, 0}, {2, 3}}},
      // Right triangles listed counter-clockwise. The tip rule alone would
      // take the left tip (0,2)-(0,0) cut at x = 1 and give one triangle of
      // extents 1 and -2 (area -1), resp. the right tip (1,0)-(1,1) against
      // (0,5) and a triangle of extents -1 and 1: a negative weight.
      {"counter-clockwise right triangle", {{0, 0}, {1, 0}, {0, 2}}},
      {"counter-clockwise triangle with a vertical side", {{1, 0}, {1, 1}, {0, 5}}},
      // Every vertex within 0.001 mm of one vertical and off the line of its
      // neighbours: no tip can be found.
      {"degenerate sliver", {{0, 0}, {0.0000005, 0.001}, {0, 0.002}}},
  };
  for (const auto& c : cases) {
    std::remove("mode.flg");
    EXPECT_EXIT(divide(c.poly), testing::ExitedWithCode(1), box) << c.name;
    EXPECT_EQ(kbwtest::read_file("mode.flg"), "-1\r\n") << c.name;
  }
}

TEST(BlkDvDeath, MoreVerticesThanItHoldsStop) {
  kbwtest::TempDir d;
  kbwtest::ChangeDir cd(d.path());
  std::vector<double> x(kDivVertices + 1), y(kDivVertices + 1);
  std::array<double, kDivPieces> px, py, e1, e2;
  std::array<int, kDivPieces> kind;
  std::array<double, kDivLines> x1, y1, x2, y2;
  int n_pc = 0, n_ln = 0;
  EXPECT_EXIT(blk_dv(x.data(), y.data(), kDivVertices + 1, px.data(), py.data(), e1.data(),
                     e2.data(), x1.data(), y1.data(), x2.data(), y2.data(), kind.data(), &n_pc,
                     &n_ln),
              testing::ExitedWithCode(1), "\\[error\\] blk_dv: .*201");
  EXPECT_EQ(kbwtest::read_file("mode.flg"), "-1\r\n");
}

TEST(BlkDvDeath, TooManyPiecesStopWithoutTheFlag) {
  kbwtest::TempDir d;
  kbwtest::ChangeDir cd(d.path());
  // 50 steps fit (100 pieces); 60 do not.
  EXPECT_EQ(divide(zigzag(50)).pieces.size(), 100u);
  EXPECT_EXIT(divide(zigzag(60)), testing::ExitedWithCode(1),
              "\\[error blk_dv\\] " + kbwtest::utf8(u8"分割数オーバー"));
  EXPECT_FALSE(kbwtest::file_exists("mode.flg"));
}

TEST(ChkDeath, CapacityStopsOfThePieceAndLineLists) {
  kbwtest::TempDir d;
  kbwtest::ChangeDir cd(d.path());
  EXPECT_EQ(chk_npiece(kDivPieces - 1), 0);
  EXPECT_EQ(chk_nline(kDivLines - 1), 0);
  EXPECT_EXIT(chk_npiece(kDivPieces), testing::ExitedWithCode(1),
              "\\[error blk_dv\\] " + kbwtest::utf8(u8"分割数オーバー"));
  EXPECT_EXIT(chk_nline(kDivLines), testing::ExitedWithCode(1),
              "\\[error blk_dv\\] " + kbwtest::utf8(u8"分割線数オーバー"));
  EXPECT_FALSE(kbwtest::file_exists("mode.flg"));
}
