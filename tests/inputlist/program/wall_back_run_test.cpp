// Whole runs of inputlist on the two-block section (tests/fixtures/two_blocks)
// with the backfill given by layers (soil_mode 2) and study point b, the
// wall base, holding one wall-back point or none: the check list lists the
// points it has and no soil layer for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::RunResult;
using kbwtest::Section;
using kbwtest::sjis;
using V = std::vector<std::string>;

TEST(WallBackCheckList, APointWithoutLayersListsItsPointsAndNoLayer) {
  struct Case {
    const char* n_bk;
    std::string b_line;  // the line of point b under the wall-back points
  };
  const std::string lead(19, ' ');
  for (const Case& c : {Case{"1", lead + sjis(u8"b点   1( 12.000,  3.000)")}, Case{"0", lead}}) {
    SCOPED_TRACE(c.n_bk);
    Section s(std::string(KBW_FIXTURES) + "/two_blocks");
    s.set_line("kbwjkn.cal", 12, "2");
    s.set_line("kbwknt.cal", kbwtest::caisson::knt_line(1, 8), c.n_bk);
    RunResult r = kbwtest::run_program(KBW_INPUTLIST, s.dir());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(s.flag(), "0\r\n");
    const V page = s.lines("CHKLST5.PFM");
    const auto wall_back = std::find(page.begin(), page.end(), sjis(u8" ◎ 土圧作用点     a点   1( 12.000,  3.000)"));
    ASSERT_LE(wall_back + 4, page.end());
    EXPECT_EQ(wall_back[1], "                         2( 12.000,  1.000)");
    EXPECT_EQ(wall_back[2], c.b_line);
    EXPECT_EQ(wall_back[3], "");
    // The soil layers: the one of point a (+3.0 .. +1.0) and none of b.
    const auto a_layer = std::find(page.begin(), page.end(),
                                   lead + sjis(u8"a点   3.000～  1.000  30.00  15.00  15.00  20.00  18.00  10.00"));
    ASSERT_LT(a_layer + 1, page.end());
    EXPECT_EQ(a_layer[1], "");
  }
}

}  // namespace
