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

// The example with its caisson replaced by a polygon block of the same
// outer box: 13.0 wide from x = -1.0 and 13.5 high from -12.5, gam 20, gam_w
// 10, gam_s 21.
void polygon_for_caisson(const Section& s) {
  std::vector<std::string> rec = {"0", "0", "0", sjis(u8"ブロックA"), "-1.0", "-12.5", "0", "20.0,10.0,21.0,0,0,0",
                                  "6.0,-6.5", "0,0", "4", "0"};
  // 118 x and 118 y values, ten to a line.
  for (const std::vector<double>& v : {std::vector<double>{0, 0, 13, 13}, std::vector<double>{0, 13.5, 13.5, 0}}) {
    for (int first = 0; first < 118; first += 10) {
      std::string line;
      for (int k = first; k < first + 10 && k < 118; ++k) {
        char num[16];
        std::snprintf(num, sizeof num, "%g", k < 4 ? v[k] : 0.0);
        line += (k > first ? "," : "") + std::string(num);
      }
      rec.push_back(line);
    }
  }
  rec.push_back("0,0,0");
  ASSERT_EQ(rec.size(), 37u);
  s.replace_lines("kbwblk.cal", 3, 63, rec);  // the caisson record of slot 0
}

TEST(ExamplePolygonSection, RunsToItsEndWithCompleteWeightChapters) {
  Section s;
  polygon_for_caisson(s);
  kbwtest::RunResult r = s.run();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(s.flag(), "0\r\n");
  for (const char* list : {"KBW03BLK.PDT", "KBW13BLK.PDT", "KBW23BLK.PDT", "KBW33BLK.PDT"}) {
    ASSERT_TRUE(s.has(list)) << list;
    std::vector<std::string> ls = s.lines(list);
    EXPECT_EQ(ls.back(), "$E") << list;
  }
  // The seismic cases reuse the weights of their normal cases.
  EXPECT_EQ(s.lines("KBW13BLK.PDT")[2], "$1  KBW_BWT2.PFM");

  // Study point b at the base (x -1.0, -12.5), L.W.L. (R.W.L. +0.6): block A
  // above water 13 x 0.4 x 20 = 104, below 13 x 13.1 x 21 = 3576.3, at x 5.5,
  // arm 6.5; block B 12 x 2 x 22.6 = 542.4 at x 6.0, arm 7.0.
  std::vector<std::string> bkv = s.lines("M_BKV0B.PFM");
  ASSERT_EQ(bkv.size(), 13u);
  EXPECT_EQ(bkv[8], sjis(u8"   │ A│ブロックA       │                        3680.300│   6.500│ 23921.950│"));
  // The sums 3680.3 + 542.4 and 23921.95 + 3796.8.
  EXPECT_EQ(bkv[11], sjis(u8"   │    計              │                        4222.700│        │ 27718.750│"));
  // H.W.L. (R.W.L. +1.8): A wholly below, 13 x 13.5 x (21 - 10) = 1930.5;
  // B cut at 0.8 of its height, 12 x 0.8 x (22.6 - 12.5) = 96.96.
  std::vector<std::string> fkv = s.lines("M_FKV2B.PFM");
  ASSERT_EQ(fkv.size(), 13u);
  EXPECT_EQ(fkv[8], sjis(u8"   │ A│ブロックA       │                    1930.500│   6.500│ 12548.250│"));
  EXPECT_EQ(fkv[9], sjis(u8"   │ B│上部工          │                      96.960│   7.000│   678.720│"));
}

}  // namespace
