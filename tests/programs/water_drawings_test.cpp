// Whole runs of quaywall on the caisson example: the dynamic water pressure
// sheets of the seismic cases and, under the fishing-port standard with the
// two-layer method, the two-layer ground reaction sheets; every drawing that
// a list announces is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/announced.h"
#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::Section;
using kbwtest::sjis;

TEST(WaterDrawings, DynamicWaterSheetsOfBothSeismicCases) {
  Section s;
  kbwtest::RunResult r = s.run();
  ASSERT_EQ(r.status, 0) << r.err;
  const auto names = kbwtest::expect_announced_sheets_written(s, {"M_DSU"});
  // One sheet per study point in each seismic case, named by the case digit
  // and the point letter, announced before the end of the list.
  EXPECT_EQ(kbwtest::starting_with(names, "M_DSU"),
            (std::vector<std::string>{"M_DSU1A.PZK", "M_DSU1B.PZK", "M_DSU3A.PZK", "M_DSU3B.PZK"}));
  const std::vector<std::string> list = s.lines("KBW32DSA.PDT");
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(list[list.size() - 3], "$1                  M_DSU3A.PZK");
  EXPECT_EQ(list.back(), "$E");
  const std::vector<std::string> b = s.lines("M_DSU3B.PZK");
  ASSERT_GT(b.size(), 8u);
  EXPECT_EQ(b[7], "K  310 6000  120  120   90 2");
  EXPECT_EQ(b[8].rfind(sjis(u8"《 動 水 圧 図 》 "), 0), 0u) << b[8];
  // Both caisson blocks get their letters at size 70.
  int letters = 0;
  for (std::size_t i = 0; i + 1 < b.size(); ++i) {
    if ((b[i + 1] == "A" || b[i + 1] == "B") && b[i].find("   70   70   90 2") != std::string::npos) ++letters;
  }
  EXPECT_EQ(letters, 2);
}

TEST(WaterDrawings, TwoLayerGroundReactionSheetsOfEveryCase) {
  Section s;
  s.set_line("kbwjkn.cal", 6, "2");                    // fishing-port standard
  s.set_line("kbwjkn.cal", 330, "1,5.0,2.0,1.5,2.0");  // section A by the two-layer method
  kbwtest::RunResult r = s.run();
  ASSERT_EQ(r.status, 0) << r.err;
  const auto names = kbwtest::expect_announced_sheets_written(s, {"M_JZM"});
  const std::vector<std::string> jzm = kbwtest::starting_with(names, "M_JZM");
  EXPECT_EQ(jzm.size(), 8u);  // four design cases, with and without the surcharge on the wall
  for (const std::string& n : jzm) {
    // Section A is drawn as a true-scale two-layer cross-section: one of the
    // two sheets, with its reactions at the mound bottom.
    const std::vector<std::string> l = s.lines(n);
    bool two_layer = false;
    for (const std::string& t : l) {
      if (t.rfind("p\\D1'=", 0) == 0 || t.rfind(sjis(u8"ｑ\\DG="), 0) == 0) two_layer = true;
    }
    EXPECT_TRUE(two_layer) << n;
  }
}

}  // namespace
