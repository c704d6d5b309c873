// A whole run of quaywall on the caisson example: every line of the caisson
// detail-design file <prefix>.KSN, the sizes taken from the example's
// caisson and the reactions of the two L.W.L. cases from KBWHSK.CSV.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/programs/csv_fields.h"
#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::hsk_reaction;
using kbwtest::Section;
using kbwtest::sjis;

}  // namespace

TEST(CaissonExchange, DetailDesignFileOfTheExample) {
  Section s;
  kbwtest::RunResult r = s.run();
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> ksn = s.lines("CAISSON1.KSN");
  std::vector<std::string> jkn = s.lines("kbwjkn.cal");
  const std::vector<std::string> expected = {
      "#1",
      "0",
      jkn[kbwtest::caisson::kJobName - 1],
      "1",                                 // port standard
      "1.800,0.000,0.600",                 // H.W.L., L.W.L., R.W.L. as read
      "3,24.000,13.900",                   // footing on the sea side; concrete in air and submerged
      "12.000,0.400,0.250",                // box width, side wall, partition across
      "20.000,0.400,0.200",                // length, end wall, partition along
      "3.000,13.500,-12.500,0.700,0.200",  // crest, box height, base, bottom slab, cell haunch
      "1.000,0.800,0.400",                 // footing projection, thickness, haunch
      "3,3.550,3.600,3.550",               // cells across
      "4,4.650,4.650,4.650,4.650",         // cells along
      "2",
      sjis(u8"蓋コンクリート"),
      "0.500,22.600,22.600,12.500",  // cap concrete 0.5 m
      sjis(u8"中詰砂"),
      "12.300,20.000,18.000,10.000",  // sand fill 12.3 m
      "0.000",
      "0.000,0.000",
  };
  ASSERT_EQ(ksn.size(), expected.size() + 2);
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(ksn[k], expected[k]) << "line " << k + 1;
  // The L.W.L. reactions without surcharge on the wall: a trapezoid (kind 0)
  // in the normal case, a triangle at the toe (kind 1) in the seismic one.
  std::vector<std::string> hsk = s.lines("KBWHSK.CSV");
  EXPECT_EQ(ksn[19], hsk_reaction(hsk, 0) + ",0");
  EXPECT_EQ(ksn[20], hsk_reaction(hsk, 1) + ",1");
}
