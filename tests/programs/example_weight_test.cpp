// The caisson of the example section weighed by a whole run of quaywall,
// against an independent volume balance of its concrete and cell fill.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::Section;
using kbwtest::sjis;

// Caisson A of the example: box 12.0 x 20.0 x 13.5, footing 1.0 x 0.8 with a
// 0.4 haunch on the sea side, 3 x 4 cells (3.55, 3.6, 3.55 by 4 x 4.65),
// haunch legs 0.2, lid concrete 0.5 (22.6) over sand 12.3 (20.0), concrete 24.
double caisson_weight() {
  const double outer = 12.0 * 20.0 * 13.5 + 1.0 * 20.0 * 0.8 + 0.4 * 20.0 * 0.4 / 2;  // 3257.6
  const double cells = (3.55 + 3.6 + 3.55) * (4 * 4.65);                              // 199.02 m2
  const double vertical = 12 * 4 * (0.2 * 0.2 / 2);                                   // haunches in plan, 0.96 m2
  const double lid = (cells - vertical) * 0.5;
  const double across = 4 * 2 * ((3.55 - 0.4) + (3.6 - 0.4) + (3.55 - 0.4)) * (0.2 * 0.2 / 2);
  const double along = 12 * 2 * (4.65 - 0.4) * (0.2 * 0.2 / 2);
  const double corners = 12 * 4 * (0.2 * 0.2 * 0.2 / 3);
  const double sand = (cells - vertical) * 12.3 - across - along - corners;
  return 24.0 * outer - (24.0 - 22.6) * lid - (24.0 - 20.0) * sand;  // 68313.958 kN
}

TEST(ExampleCaisson, WeighsWhatItsVolumesGive) {
  Section s;
  kbwtest::RunResult r = s.run();
  ASSERT_TRUE(s.has("BKVV_000.PFM")) << r.err;
  ASSERT_TRUE(s.has("M_BKV0B.PFM")) << r.err;
  // The caisson's row at the base (study point b): the whole block over its
  // 20 m length. The rows of the table are rounded to 0.001 kN each.
  std::vector<std::string> page = s.lines("M_BKV0B.PFM");
  ASSERT_GE(page.size(), 10u);
  const std::string row = page[8];
  const std::string head = "   " + sjis(u8"│") + " A" + sjis(u8"│") + sjis(u8"ケーソン        ") + sjis(u8"│");
  ASSERT_EQ(row.substr(0, head.size()), head) << row;
  double whole = 0, len = 0, per_m = 0;
  ASSERT_EQ(std::sscanf(row.c_str() + head.size(), "%lf / %lf %lf", &whole, &len, &per_m), 3) << row;
  EXPECT_NEAR(whole, caisson_weight(), 0.01);
  EXPECT_EQ(len, 20.0);
  EXPECT_NEAR(per_m, caisson_weight() / 20.0, 0.001);
  EXPECT_NEAR(per_m, 3415.698, 0.0005);  // as the example's README states it
}

}  // namespace
