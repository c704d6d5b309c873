// Whole runs of quaywall on the caisson example with the tractive force
// turned landward, so that the resultant at the wall base lies behind the
// centre (e < 0) and the reaction is taken as uniform: the lever column of
// KBWHSK.CSV is half the loaded width whatever the flag file HENSHIN says,
// and the files it could touch are the same with and without it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/programs/csv_fields.h"
#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::csv_fields;
using kbwtest::Section;

// The example with the tractive force of 400 kN/m pulling landward at
// (0.5, +3.0) in the normal cases of every load-case slot.
void pull_landward(const Section& s) {
  for (int line : {83, 230, 290}) s.set_line("kbwjkn.cal", line, "0,-400.0,0.5,3.0");
}

}  // namespace

TEST(ReactionLever, UniformReactionBehindTheCentreWithAndWithoutHenshin) {
  std::vector<std::vector<std::string>> hsk_runs, res_runs;
  for (const char* henshin : {"", "0", "1"}) {
    Section s;
    pull_landward(s);
    if (*henshin != '\0') s.write_lines("HENSHIN", {henshin});
    kbwtest::RunResult r = s.run();
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> hsk = s.lines("KBWHSK.CSV");
    ASSERT_EQ(hsk.size(), 18u);
    // Normal L.W.L. case, both areas: the whole base of 13.0 m (toe -1.0 to
    // heel 12.0) carries V uniformly, p1 = p2 = V/13.0, and the lever is
    // b'/2 = 6.5 although d = B/2 - e lies further landward.
    for (int a = 0; a < 2; ++a) {
      ASSERT_EQ(hsk[2 + 2 * a].substr(0, 6), "0," + std::to_string(a) + ",1,") << hsk[2 + 2 * a];
      std::vector<double> v = csv_fields(hsk[3 + 2 * a]);
      ASSERT_EQ(v.size(), 13u) << hsk[3 + 2 * a];
      EXPECT_EQ(v[2], 13.0);
      EXPECT_EQ(v[3], 13.0) << "b'";
      EXPECT_EQ(v[4], 6.5) << "lever";
      EXPECT_LT(v[5], 0.0) << "e";
      EXPECT_NEAR(v[6], v[0] / 13.0, 0.0006) << "p1";
      EXPECT_EQ(v[6], v[7]) << "p2";
    }
    // The date and time of the run differ between the runs; the rest not.
    hsk.erase(hsk.begin() + 1);
    hsk_runs.push_back(hsk);
    res_runs.push_back(s.lines("KBWRES.CSV"));
  }
  EXPECT_EQ(hsk_runs[1], hsk_runs[0]);
  EXPECT_EQ(hsk_runs[2], hsk_runs[0]);
  EXPECT_EQ(res_runs[1], res_runs[0]);
  EXPECT_EQ(res_runs[2], res_runs[0]);
}
