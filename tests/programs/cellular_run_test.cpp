// A whole run of quaywall on the example section with its caisson taken as a
// cellular block (the same record, type 3): the frame has no bottom slab, its
// fill is split at R.W.L., and its weight and buoyancy reach the per-point
// pages over the block length.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::Section;
using kbwtest::sjis;

// The whole-block value and the value per metre of block A's row on a
// per-point page, read after its name column.
void block_a_row(const Section& s, const std::string& page, double& whole, double& len, double& per_m) {
  std::vector<std::string> ls = s.lines(page);
  ASSERT_GE(ls.size(), 9u) << page;
  const std::string head = "   " + sjis(u8"│") + " A" + sjis(u8"│") + sjis(u8"ケーソン        ") + sjis(u8"│");
  ASSERT_EQ(ls[8].substr(0, head.size()), head) << ls[8];
  ASSERT_EQ(std::sscanf(ls[8].c_str() + head.size(), "%lf / %lf %lf", &whole, &len, &per_m), 3) << ls[8];
}

// Block A of the example, 12.0 x 20.0 x 13.5 from -12.5, cells 3.55, 3.6,
// 3.55 by 4 x 4.65 (199.02 m2), vertical haunches 0.2 (12 x 4 x 0.02 = 0.96
// m2), footing 1.0 x 0.8 with a haunch 0.4; fill from the top: a lid 0.5
// (22.6 above and below water, 12.5 submerged), sand 12.3 (20.0 below
// water, 10.0 submerged); concrete 24.0, submerged 13.9. At L.W.L. R.W.L. is
// +0.6, 13.1 above the bottom: it cuts the frame and the lid.
//   frame in plan 240 - 199.02 + 0.96 = 41.94 m2; fill in plan 198.06 m2
//   weight: (41.94 x 13.5 + 1 x 20 x 0.8 + 0.4 x 20 x 0.4 / 2) x 24
//           + 198.06 x 0.5 x 22.6 + 198.06 x 12.3 x 20 = 14010.96 + 2238.078
//           + 48722.76 = 64971.798 kN
//   buoyancy: (41.94 x 13.1 + 16 + 1.6) x (24 - 13.9) + 198.06 x 0.1
//           x (22.6 - 12.5) + 198.06 x 12.3 x (20 - 10) = 5726.8414
//           + 200.0406 + 24361.38 = 30288.262 kN
TEST(ExampleCellularBlock, WeighsAndFloatsWhatItsVolumesGive) {
  Section s;
  s.set_line("kbwblk.cal", 3, "3");
  kbwtest::RunResult r = s.run();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(s.flag(), "0\r\n");
  double whole = 0, len = 0, per_m = 0;
  block_a_row(s, "M_BKV0B.PFM", whole, len, per_m);
  EXPECT_NEAR(whole, 64971.798, 0.005);  // rows rounded to 0.001 each
  EXPECT_EQ(len, 20.0);
  EXPECT_NEAR(per_m, 64971.798 / 20.0, 0.0006);
  block_a_row(s, "M_FKV0B.PFM", whole, len, per_m);
  EXPECT_NEAR(whole, 30288.262, 0.005);
  EXPECT_EQ(len, 20.0);
  EXPECT_NEAR(per_m, 30288.262 / 20.0, 0.0006);
}

}  // namespace
