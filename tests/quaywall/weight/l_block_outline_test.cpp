// The buoyancy of both kinds of L-shaped block against the physics: the
// concrete and the fill that lie below R.W.L., each from its section outline
// clipped at the water line, with submerged weights that differ (concrete
// 24 - 14 = 10, fill 20 - 11 = 9), so that a part counted with the wrong
// material, or a part above water counted at all, shows. The blocks have no
// haunches inside, so that their outlines are exact.
#include "tests/quaywall/weight/member_blocks.h"

namespace {

using weighttest::Section;
using Outline = std::vector<std::pair<double, double>>;

struct Parts {
  Outline body;      // slab, footing and front wall, over the block length
  Outline buttress;  // one buttress section, over the buttress thickness
  Outline behind;    // the space behind the front wall: fill and buttresses
  double len, butt_len, y0;
};

struct Expected {
  double sw, xg, yg;
};

// 10 x the concrete below w plus 9 x the fill below w, and their centroid.
Expected physics(const Parts& p, double w) {
  double sw = 0, mx = 0, my = 0;
  auto add = [&](const Outline& o, double len, double unit) {
    const weighttest::Plane pl = weighttest::below(o, w);
    if (pl.area < 1e-12) return;
    const double wt = unit * len * pl.area;
    sw += wt;
    mx += wt * pl.x;
    my += wt * (pl.y + p.y0);
  };
  add(p.body, p.len, 10);
  add(p.buttress, p.butt_len, 10);
  add(p.behind, p.len, 9);
  add(p.buttress, -p.butt_len, 9);
  return {sw, mx / sw, my / sw};
}

void expect_physics(Section& s, int slot, const Parts& p, double w) {
  const quaywall::BlockResult& r = s.q().blk_res[slot][1];
  const Expected e = physics(p, w);
  // Every row is rounded to 0.001 (its sizes too, for the inclined block).
  EXPECT_NEAR(r.sw, e.sw, 1e-6 * e.sw);
  EXPECT_NEAR(r.xg, e.xg, 0.001);
  EXPECT_NEAR(r.yg, e.yg, 0.001);
}

// The inclined-front block of the member tests, ten times larger and without
// haunches: slab 40 x 5; the face vertical up to 10 and leaning back 15 over
// the 20 up to 30 (tan 0.75), the wall 5 thick square to it, so that its back
// face runs from (2.5, 5) up to (19, 27), where the buttresses end; the
// chamfer from (35, 27) to (40, 22); length 40, two buttresses of 5; sand
// from 27 down to the slab.
class InclinedBlockBelowWater : public testing::TestWithParam<double> {};

TEST_P(InclinedBlockBelowWater, CountsTheConcreteAndTheFillBelowTheWaterLine) {
  const double w = GetParam();
  Section s;
  common::WallBlock& b = weighttest::inclined(s, w - 30.0, 0.0);
  b.y0 = -30.0;
  b.hgt = {30, 5, 10, 5};
  b.wid = {40, 5, 15, 5};
  b.len = {40, 5, 0, 0};
  s.point(0, 0.0, -30.0, {0});
  weighttest::sand(b, 22.0);
  b.fill_gw[0] = 11.0;
  weighttest::with_list(s.q(), [&](platform::TextWriter& list) { quaywall::wt_lblk(s.q(), 0, list, 1); });
  const Parts p{{{0, 0}, {40, 0}, {40, 5}, {2.5, 5}, {19, 27}, {15, 30}, {0, 10}},
                {{2.5, 5}, {40, 5}, {40, 22}, {35, 27}, {19, 27}},
                {{2.5, 5}, {40, 5}, {40, 27}, {19, 27}},
                40, 10, -30};
  expect_physics(s, 0, p, w);
}

INSTANTIATE_TEST_SUITE_P(
    ByWaterLevel, InclinedBlockBelowWater,
    // Inside the slab; within the vertical part of the face; between the knee
    // and the chamfer end; at the chamfer end; within the chamfer; at the
    // buttress top; in the top wedge of the wall; above the block.
    testing::Values(3.0, 9.0, 15.0, 22.0, 24.5, 27.0, 28.5, 31.0));

// The L-shaped block of the member tests (footing haunch 0.3 on a footing
// 0.5 thick, slab 1.0, buttress full width 3.5 up to 2.0 and 0.5 wide at the
// top at 5.0), without its slab haunches; and the same with a rectangular
// buttress, full width up to the top.
struct LCase {
  const char* name;
  double w;
  bool rectangular;
};
void PrintTo(const LCase& c, std::ostream* os) { *os << c.name; }

class LBlockBelowWater : public testing::TestWithParam<LCase> {};

TEST_P(LBlockBelowWater, CountsTheConcreteAndTheFillBelowTheWaterLine) {
  const LCase& c = GetParam();
  Section s;
  common::WallBlock& b = weighttest::l_block(s, c.w - 5.0);
  b.hch[0] = 0;
  b.fill_gw[0] = 11.0;
  if (c.rectangular) {
    b.hgt[2] = 4.0;
    b.wid[2] = 3.5;
  }
  weighttest::with_list(s.q(), [&](platform::TextWriter& list) { quaywall::wt_lblk(s.q(), 0, list, 1); });
  const Outline buttress = c.rectangular ? Outline{{1.5, 1}, {5, 1}, {5, 5}, {1.5, 5}}
                                         : Outline{{1.5, 1}, {5, 1}, {5, 2}, {2, 5}, {1.5, 5}};
  const Parts p{{{0, 0}, {5, 0}, {5, 1}, {1.5, 1}, {1.5, 5}, {1, 5}, {1, 0.8}, {0.7, 0.5}, {0, 0.5}},
                buttress,
                {{1.5, 1}, {5, 1}, {5, 5}, {1.5, 5}},
                5, 1, -5};
  expect_physics(s, 0, p, c.w);
}

INSTANTIATE_TEST_SUITE_P(
    ByWaterLevel, LBlockBelowWater,
    testing::Values(LCase{"InsideTheFooting", 0.3, false}, LCase{"InsideTheSlab", 0.9, false},
                    LCase{"BelowTheSlope", 1.5, false}, LCase{"AtTheSlopeFoot", 2.0, false},
                    LCase{"InTheSlope", 3.5, false}, LCase{"AboveTheTop", 5.5, false},
                    LCase{"RectangularButtressInside", 3.5, true}, LCase{"RectangularButtressAbove", 5.5, true}),
    [](const testing::TestParamInfo<LCase>& info) { return std::string(info.param.name); });

}  // namespace
