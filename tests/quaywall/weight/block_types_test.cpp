// The weight step on a section of the member-table block types: every block
// is dispatched by its type and subtype, writes its pages in print order,
// and adds its weight and buoyancy per metre to the study point.
#include "tests/quaywall/weight/member_blocks.h"

namespace {

using weighttest::body;
using weighttest::Section;

TEST(MemberTableBlocks, EveryTypeReachesTheStudyPoint) {
  // R.W.L. -2.0: the cellular block in slot 0, the L-shaped block in slot 1
  // and the inclined one (without fill) in slot 2, all on study point a.
  Section s;
  weighttest::cellular(s, -2.0, 0);
  weighttest::l_block(s, -2.0, 1);
  weighttest::inclined(s, -2.0, 0.2, 2);
  s.point(0, 0.0, -6.0, {0, 1, 2});
  s.set_case(0, 0);
  quaywall::calc_wt(s.q());

  // Weight per metre: the cellular block 2671.16 / 4 = 667.79, the L-shaped
  // block 2165.952 / 5 = 433.19 (their own tests), the inclined block its
  // concrete 24 x 20.127 m3 / 4 = 120.762 (4.25 + 0.375 + 0.25 + 0.625 + 8
  // for the wall and slab, 3.515 + 1.622 + 0.015 + 0.125 + 0.79 for the
  // buttresses, 0.208 + 0.008 + 0.268 + 0.008 + 0.055 + 0.013 haunches).
  EXPECT_DOUBLE_EQ(s.q().g[0].w, 667.79 + 433.19 + 120.762);
  // Buoyancy per metre: 825 / 4 and 627.25 / 5, and the inclined block at
  // 1.0 above its bottom, the knee of its face: slab 8, the wall below the
  // knee 0.25 + 0.625, the buttresses 3.375 x 0.5 x 0.5 x 2 = 1.6875 ->
  // 1.688 and 0.375 x 0.5 x 0.5 / 2 x 2 = 0.09375 -> 0.094 (halves to the
  // even multiple), haunches 0.05 + 0.268 + 0.008 + 0.055 + 0.013: 11.051 m3,
  // 110.51 / 4 = 27.6275 -> 27.628.
  EXPECT_DOUBLE_EQ(s.q().g[0].wf, 206.25 + 125.45 + 27.628);

  std::vector<std::string> ls = body(s.lines("KBW03BLK.PDT"));
  auto at = [&](const std::string& line) {
    auto it = std::find(ls.begin(), ls.end(), line);
    EXPECT_NE(it, ls.end()) << line;
    return it - ls.begin();
  };
  EXPECT_LT(at("$0  KBW_BLK.PFM"), at("$0  BKVV_000.PFM"));
  EXPECT_EQ(at("$0  BKVV_000.PFM") + 1, at("$0  BKVM_000.PFM"));
  EXPECT_EQ(at("$0  BKVM_000.PFM") + 1, at("$0  BKVV_001.PFM"));
  EXPECT_EQ(at("$0  BKVV_001.PFM") + 2, at("$0  BKVV_002.PFM"));
  EXPECT_LT(at("$1  KBW_FRK.PFM"), at("$0  FKVV_000.PFM"));
  EXPECT_EQ(at("$0  FKVV_000.PFM") + 2, at("$0  FKVV_001.PFM"));
  EXPECT_EQ(at("$0  FKVV_001.PFM") + 2, at("$0  FKVV_002.PFM"));
  EXPECT_TRUE(s.has("CHECK_L.CSV"));
}

}  // namespace
