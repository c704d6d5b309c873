// Back-face profile and surcharge strips: the walk over the upper outline of
// the wall blocks, the extension along the backfill and the strips, on small
// walls whose profile is drawn by hand in each test.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "quaywall/pressure/pressure.h"
#include "quaywall/pressure/steps.h"
#include "tests/quaywall/pressure/pressure_fixture.h"

using ptest::XY;

namespace {

struct Strip {
  double x1, y1, x2, y2, q;
};

std::vector<XY> profile(const quaywall::Quaywall& q) {
  std::vector<XY> v;
  for (int i = 0; i < q.prof.npf; ++i) v.push_back({q.prof.x[i], q.prof.y[i]});
  return v;
}

void expect_strips(const quaywall::Quaywall& q, const std::vector<Strip>& want) {
  const quaywall::SurchargeStrip& s = q.strip;
  ASSERT_EQ(s.nstrip, static_cast<int>(want.size()));
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_NEAR(s.x1[k], want[k].x1, 1e-9) << k;
    EXPECT_NEAR(s.y1[k], want[k].y1, 1e-9) << k;
    EXPECT_NEAR(s.x2[k], want[k].x2, 1e-9) << k;
    EXPECT_NEAR(s.y2[k], want[k].y2, 1e-9) << k;
    EXPECT_NEAR(s.q[k], want[k].q, 1e-9) << k;
  }
  // The wall-surcharge arrays of every study point have one slot per strip.
  for (int i = 0; i < q.in.dc.n_pt; ++i) EXPECT_EQ(q.jk[i].mh.size(), want.size());
}

void expect_profile(const quaywall::Quaywall& q, const std::vector<XY>& pts, const std::vector<double>& loads) {
  ASSERT_EQ(profile(q), pts);
  for (std::size_t k = 0; k < loads.size(); ++k) EXPECT_EQ(q.prof.q[k], loads[k]) << k;
}

// One study point whose wall back starts at T.
std::unique_ptr<quaywall::Quaywall> wall(XY t) {
  auto q = ptest::make_q(1);
  ptest::no_blocks(*q);
  ptest::wall_back(*q, 0, {t, {t.first, t.second - 10}});
  return q;
}

}  // namespace

TEST(BackFace, RectangleWithOneZone) {
  // Block (0,0) (0,3) (5,3) (5,0), T = (5,3), zone 2..999 of 10 kN/m2: the
  // walk (2,3) (5,3); the far point (9999,3) and the zone end (999,3).
  auto q = wall({5, 3});
  ptest::polygon_block(*q, 0, {{0, 0}, {0, 3}, {5, 3}, {5, 0}});
  ptest::zone(*q, 0, 2, 999, 10);
  quaywall::set_strip(*q);
  expect_profile(*q, {{2, 3}, {5, 3}, {999, 3}, {9999, 3}}, {10, 10, -1});
  expect_strips(*q, {{2, 3, 999, 3, 10}});
}

TEST(BackFace, CaissonWithACrownBlock) {
  // Caisson (0,-10)..(10,1) under a crown block (0,1)..(8,3); T = (10,1) at
  // the caisson's back. The walk starts on the crown (the highest crossing of
  // x = 0), drops at its back to the caisson top and runs to T; the vertical
  // step is no strip and closes the strip before it.
  auto q = wall({10, 1});
  ptest::polygon_block(*q, 0, {{0, -10}, {0, 1}, {10, 1}, {10, -10}});
  ptest::polygon_block(*q, 1, {{0, 1}, {0, 3}, {8, 3}, {8, 1}});
  ptest::zone(*q, 0, 0, 999, 10);
  quaywall::set_strip(*q);
  expect_profile(*q, {{0, 3}, {8, 3}, {8, 1}, {10, 1}, {999, 1}, {9999, 1}}, {10, -1, 10, 10, -1});
  expect_strips(*q, {{0, 3, 8, 3, 10}, {8, 1, 999, 1, 10}});
}

TEST(BackFace, BlocksTouchingAtAVertexFollowTheUpperEnvelope) {
  // A (0,0)-(4,2) meets B, rising from (4,2) to its top at +5, and C, running
  // on at +2, only at the vertex (4,2). Of the two ways on, the one that
  // turns most to the left (up B) is taken; T = (7,5) is B's back.
  auto q = wall({7, 5});
  ptest::polygon_block(*q, 0, {{0, 0}, {0, 2}, {4, 2}, {4, 0}});
  ptest::polygon_block(*q, 1, {{4, 2}, {4, 5}, {7, 5}, {7, 3}});
  ptest::polygon_block(*q, 2, {{4, 2}, {9, 2}, {9, 0}, {4, 0}});
  ptest::zone(*q, 0, 1, 999, 10);
  quaywall::set_strip(*q);
  expect_profile(*q, {{1, 2}, {4, 2}, {4, 5}, {7, 5}, {999, 5}, {9999, 5}}, {10, -1, 10, 10, -1});
  expect_strips(*q, {{1, 2, 4, 2, 10}, {4, 5, 999, 5, 10}});
}

TEST(BackFace, LevelRunsAreThinnedAndAZoneEdgeBecomesAPoint) {
  // Two blocks side by side at one level; the inner corner points of the
  // level run go. Zone 0 of 10 to x = 6, zone 1 of 20 from 6: a load step.
  auto q = wall({8, 2});
  ptest::polygon_block(*q, 0, {{0, 0}, {0, 2}, {4, 2}, {4, 0}});
  ptest::polygon_block(*q, 1, {{4, 0}, {4, 2}, {8, 2}, {8, 0}});
  ptest::zone(*q, 0, 0, 6, 10);
  ptest::zone(*q, 1, 6, 999, 20);
  quaywall::set_strip(*q);
  expect_profile(*q, {{0, 2}, {6, 2}, {8, 2}, {999, 2}, {9999, 2}}, {10, 20, 20, -1});
  expect_strips(*q, {{0, 2, 6, 2, 10}, {6, 2, 999, 2, 20}});
}

TEST(BackFace, SlopingBackfillGivesItsOwnStrip) {
  // β = 10°: the crown and the slope are separate strips under one zone.
  auto q = wall({5, 3});
  ptest::polygon_block(*q, 0, {{0, 0}, {0, 3}, {5, 3}, {5, 0}});
  ptest::zone(*q, 0, 0, 999, 10);
  q->in.soil.beta = 10;
  quaywall::set_strip(*q);
  const double t = std::tan(10 * ptest::kDeg);
  ASSERT_EQ(q->prof.npf, 4);
  EXPECT_NEAR(q->prof.y[2], 3 + t * 994, 1e-9);
  EXPECT_NEAR(q->prof.y[3], 3 + t * 9994, 1e-9);
  expect_strips(*q, {{0, 3, 5, 3, 10}, {5, 3, 999, 3 + t * 994, 10}});
}

TEST(BackFace, FillProfileContinuesTheWalk) {
  // Fill profile (5,3) (8,5) (20,5) from T; no far point, three strips.
  auto q = wall({5, 3});
  ptest::polygon_block(*q, 0, {{0, 0}, {0, 3}, {5, 3}, {5, 0}});
  ptest::zone(*q, 0, 0, 999, 10);
  q->in.fp.fill_on = 1;
  q->in.fp.n_fp = 3;
  q->in.fp.fp_x = {5, 8, 20};
  q->in.fp.fp_y = {3, 5, 5};
  quaywall::set_strip(*q);
  expect_profile(*q, {{0, 3}, {5, 3}, {8, 5}, {20, 5}}, {10, 10, 10});
  expect_strips(*q, {{0, 3, 5, 3, 10}, {5, 3, 8, 5, 10}, {8, 5, 20, 5, 10}});
}

TEST(BackFace, LoadBehindTheWallBackOrNoZone) {
  // A zone starting behind T: the profile is T and the far point.
  auto q = wall({5, 3});
  ptest::polygon_block(*q, 0, {{0, 0}, {0, 3}, {5, 3}, {5, 0}});
  ptest::zone(*q, 0, 7, 999, 10);
  quaywall::set_strip(*q);
  expect_profile(*q, {{5, 3}, {7, 3}, {999, 3}, {9999, 3}}, {-1, 10, -1});
  expect_strips(*q, {{7, 3, 999, 3, 10}});

  // No acting zone: T and the far point without load, no strip, empty arrays.
  auto n = wall({5, 3});
  ptest::polygon_block(*n, 0, {{0, 0}, {0, 3}, {5, 3}, {5, 0}});
  quaywall::set_strip(*n);
  expect_profile(*n, {{5, 3}, {9999, 3}}, {-1});
  expect_strips(*n, {});
}

TEST(BackFace, OutlineTurningBackStopsTheWalk) {
  // A counter-clockwise outline: from the start the walk would run back
  // towards the sea; that point is dropped and the walk ends at the start.
  auto q = wall({5, 3});
  ptest::polygon_block(*q, 0, {{0, 0}, {5, 0}, {5, 3}, {0, 3}});
  ptest::zone(*q, 0, 2, 999, 10);
  quaywall::set_strip(*q);
  expect_profile(*q, {{2, 3}, {999, 3}, {9999, 3}}, {10, -1});
  expect_strips(*q, {{2, 3, 999, 3, 10}});
}

TEST(BackFace, DegenerateOutlineEndsCleanly) {
  // Every vertex at one x: no crossing with the vertical of the zone start,
  // so the walk has no start and the surface starts at T.
  auto q = wall({5, 3});
  ptest::polygon_block(*q, 0, {{3, 0}, {3, 3}, {3, 1}});
  ptest::zone(*q, 0, 3, 999, 10);
  quaywall::set_strip(*q);
  expect_profile(*q, {{5, 3}, {999, 3}, {9999, 3}}, {10, -1});
  expect_strips(*q, {{5, 3, 999, 3, 10}});
}

TEST(BackFace, RidgeOfTheFillClosesTheStrip) {
  // Up from T to a ridge at +5 and down to +3 again: the two slopes are two
  // strips, though the level after the ridge equals the start level.
  auto q = wall({5, 3});
  ptest::polygon_block(*q, 0, {{0, 0}, {0, 3}, {5, 3}, {5, 0}});
  ptest::zone(*q, 0, 0, 999, 10);
  q->in.fp.fill_on = 1;
  q->in.fp.n_fp = 4;
  q->in.fp.fp_x = {5, 8, 11, 20};
  q->in.fp.fp_y = {3, 5, 3, 3};
  quaywall::set_strip(*q);
  expect_strips(*q, {{0, 3, 5, 3, 10}, {5, 3, 8, 5, 10}, {8, 5, 11, 3, 10}, {11, 3, 20, 3, 10}});
}

TEST(BackFace, CirclingWalkStopsWithAnErrorBox) {
  // Block D has every vertex at x = 4 and block A a spike up and down along
  // it: from A the walk passes to D at (4,6), runs down D to (4,2), passes
  // back to A and up the spike again, never turning seaward and never
  // reaching T. The walk is bounded by the vertices of the blocks.
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  auto q = wall({9, 9});
  ptest::polygon_block(*q, 0, {{0, 0}, {0, 2}, {4, 2}, {4, 6}, {4, 2}, {6, 2}, {6, 0}});
  ptest::polygon_block(*q, 1, {{4, 6}, {4, 4}, {4, 2}});
  ptest::zone(*q, 0, 1, 999, 10);
  EXPECT_EXIT(quaywall::set_strip(*q), testing::ExitedWithCode(1), "\\[error\\]");
  EXPECT_EQ(kbwtest::read_file(dir.file("mode.flg")), "-1\r\n");
}

// ---------------------------------------------------------------- the halves of the walk
namespace {

using quaywall::BkCandidate;
using quaywall::BkPoint;

struct CrossCase {
  const char* what;
  BkPoint a, e;        // the edge of the other block; the walk runs from P (0, 0) to N (4, 0)
  double n_x;          // x of N when not 4
  bool passes;
  BkPoint at;
};

}  // namespace

TEST(BackFaceWalk, WhereTheWalkPassesOntoAnotherBlock) {
  const CrossCase cases[] = {
      {"the edge starts at N", {4, 0}, {4, 3}, 4, true, {4, 0}},
      {"the edge starts on the segment", {2, 0}, {2, 3}, 4, true, {2, 0}},
      // 0.00005 above the segment: the lines meet off the edge, at (2, 0),
      // which is A within the tolerance; the walk passes at the meeting point.
      {"the edge starts a hair off the segment", {2, 0.00005}, {2, 3}, 4, true, {2, 0}},
      {"N lies on the edge", {4, -1}, {4, 1}, 4, true, {4, 0}},
      // N 0.00005 short of the edge: the lines meet beyond the segment, at
      // (4, 0) on the edge, which is N within the tolerance.
      {"N a hair short of the edge", {4, -1}, {4, 1}, 3.99995, true, {4, 0}},
      // The lines meet at A, but beyond N: the segment does not reach it.
      {"the edge starts beyond N", {2, 0}, {2, 3}, 1.9, false, {}},
      {"an edge crossing the segment", {2, -1}, {2, 1}, 4, false, {}},
      // The walk reaches that block at N anyway, by the edge that starts there.
      {"the edge ends at N", {4, 3}, {4, 0}, 4, false, {}},
      {"the edge starts at P", {0, 0}, {0, 3}, 4, false, {}},
  };
  for (const CrossCase& c : cases) {
    SCOPED_TRACE(c.what);
    BkPoint at{-7, -7};
    ASSERT_EQ(quaywall::bk_cross({0, 0}, {c.n_x, 0}, c.a, c.e, &at), c.passes);
    if (!c.passes) continue;
    EXPECT_NEAR(at.x, c.at.x, 1e-12);
    EXPECT_NEAR(at.y, c.at.y, 1e-12);
  }
}

TEST(BackFaceWalk, TheNearestCandidateThatTurnsMostToTheLeft) {
  // Walking from P (0, 2) to the right onto C (4, 2). The turn from the way
  // back to P (angle π) to the way on to W is 2π − (π − angle of W): up
  // (4, 5) 3π/2, straight on (9, 2) π, down (4, 0) π/2.
  const BkPoint p{0, 2};
  const BkCandidate up{{4, 2}, 1, 0, {4, 5}}, on{{4, 2}, 2, 0, {9, 2}}, down{{4, 2}, 3, 0, {4, 0}};
  EXPECT_EQ(quaywall::bk_turn(p, {on, up, down}), 1u);
  EXPECT_EQ(quaywall::bk_turn(p, {up, down, on}), 0u);
  EXPECT_EQ(quaywall::bk_turn(p, {down, on}), 1u);

  // Only the nearest candidates count: straight on at 2 from P beats up at
  // 4; up at 2.00005 is as near as 2 within 0.0001 and turns more, up at
  // 2.0002 is not.
  const BkCandidate near_on{{2, 2}, 2, 0, {9, 2}};
  EXPECT_EQ(quaywall::bk_turn(p, {up, near_on}), 1u);
  const BkCandidate up_a_hair_on{{2.00005, 2}, 1, 0, {2.00005, 5}}, up_beyond{{2.0002, 2}, 1, 0, {2.0002, 5}};
  EXPECT_EQ(quaywall::bk_turn(p, {near_on, up_a_hair_on}), 1u);
  EXPECT_EQ(quaywall::bk_turn(p, {near_on, up_beyond}), 0u);

  // Two blocks that share the edge on: equal turns, the last one wins.
  const BkCandidate on_too{{4, 2}, 5, 0, {9, 2}};
  EXPECT_EQ(quaywall::bk_turn(p, {on, on_too}), 1u);
  EXPECT_EQ(quaywall::bk_turn(p, {on_too, on}), 1u);

  // Coming down from (4, 5) onto C: the way back points up (π/2). Turning to
  // (0, 2) is a right turn, 2π − (π/2 − π) = 5π/2 reduced to π/2; to (9, 2)
  // a left turn of 3π/2, which wins.
  const BkPoint above{4, 5};
  const BkCandidate west{{4, 2}, 1, 0, {0, 2}}, east{{4, 2}, 2, 0, {9, 2}};
  EXPECT_EQ(quaywall::bk_turn(above, {east, west}), 0u);
  EXPECT_EQ(quaywall::bk_turn(above, {west, east}), 1u);
}
