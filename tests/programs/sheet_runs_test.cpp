// Whole runs of quaywall on variants of the caisson example that draw the
// load conversion sheets, the study-conditions sheets and the graphs of the
// continuous calculation: every drawing that a list announces is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/programs/announced.h"
#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::Section;
using kbwtest::sjis;
using Lines = std::vector<std::string>;
namespace ex = kbwtest::caisson;

// Every announced drawing is written; the sheets drawn here (load
// conversion, study conditions, graphs) carry their own name in their first
// line and read as the drawing grammar.
void expect_every_announced_sheet(const Section& s) {
  const std::vector<std::string> mine = {"M_MRD", "M_JSK", "M_GZM", "M_GRP"};
  for (const std::string& n : kbwtest::expect_announced_sheets_written(s, mine)) {
    if (!s.has(n)) continue;
    if (std::none_of(mine.begin(), mine.end(), [&](const std::string& p) { return n.rfind(p, 0) == 0; })) continue;
    Lines l = s.lines(n);
    ASSERT_FALSE(l.empty()) << n;
    EXPECT_EQ(l[0], n);
  }
}

// The lines of a list that announce a drawing whose name starts with `prefix`.
Lines sheet_lines(const Section& s, const std::string& list, const std::string& prefix) {
  Lines out;
  for (const std::string& l : s.lines(list)) {
    if (l.size() > 20 && l[0] == '$' && l.compare(20, prefix.size(), prefix) == 0) out.push_back(l);
  }
  return out;
}

// Two surcharge zones behind the wall of the example, from x 12 to 20 and
// from 20 on, so that each covers only part of a failure wedge.
void partial_zones(const Section& s) {
  s.set_line("kbwjkn.cal", 27, "12.0,20.0,0,0");
  s.set_line("kbwjkn.cal", 28, "20.0,999,0,0");
  s.set_line("kbwjkn.cal", 29, "10,5,0,0");
  s.set_line("kbwjkn.cal", 30, "5,3,0,0");
  s.set_line("kbwjkn.cal", 180, "10,5,0");
  s.set_line("kbwjkn.cal", 181, "5,3,0");
}

// The example with a fill profile behind the wall (from the wall-back top
// (12, 3) up to +5.0 at x 16 and on to x 30), one fill layer up to +5.0, and
// the two partial surcharge zones.
void fill_section(const Section& s) {
  partial_zones(s);
  s.set_line("kbwjkn.cal", ex::kNFp, "3");
  s.set_line("kbwjkn.cal", ex::kNFp + 1, "12.0,16.0,30.0,0,0,0,0,0");
  s.set_line("kbwjkn.cal", ex::kNFp + 3, "3.0,5.0,5.0,0,0,0,0,0");
  s.set_line("kbwjkn.cal", 218, "1");
  s.replace_lines("kbwjkn.cal", ex::kNFl, 1, {"1", "5.0,18,10"});
}

TEST(SheetRuns, FillProfileSectionDrawsItsLoadConversionAndStudyConditionsSheets) {
  Section s;
  fill_section(s);
  kbwtest::RunResult r = s.run();
  ASSERT_EQ(r.status, 0) << r.err;
  expect_every_announced_sheet(s);
  // L.W.L. normal: R.W.L. +0.6 lies below point a (back points +3.0, +1.0)
  // and splits the back of point b (+3.0, +1.0, −12.5) into three layers.
  EXPECT_EQ(sheet_lines(s, "KBW02DAT.PDT", "M_MRD"), (Lines{"$1                  M_MRD0A1.PZK", "$1                  M_MRD0B1.PZK",
                           "$1                  M_MRD0B2.PZK", "$1                  M_MRD0B3.PZK"}));
  // At H.W.L. R.W.L. is +1.8 and splits the back of point a as well.
  EXPECT_TRUE(s.has("M_MRD2A2.PZK"));
  EXPECT_FALSE(s.has("M_JSK0A1.PZK"));  // the fill shape has no surcharge conversion sheets
  Lines m = s.lines("M_MRD0B3.PZK");
  ASSERT_GE(m.size(), 9u);
  EXPECT_EQ(m[6], "L  400  300  400 6200 0 3");
  EXPECT_EQ(m[8].substr(0, sjis(u8"《 盛土荷重換算図 》").size()), sjis(u8"《 盛土荷重換算図 》"));
  // One study-conditions sheet per design case.
  for (int c = 0; c < 4; ++c) {
    const std::string d = std::to_string(c);
    EXPECT_EQ(s.lines("KBW" + d + "1KZM.PDT").back(), "$1                  M_GZM" + d + "0.PZK") << c;
  }
}

TEST(SheetRuns, PartialZonesOnAStraightSurfaceDrawTheSurchargeConversionSheets) {
  Section s;
  partial_zones(s);
  kbwtest::RunResult r = s.run();
  ASSERT_EQ(r.status, 0) << r.err;
  expect_every_announced_sheet(s);
  // The same layers as on the fill-profile section, as surcharge sheets.
  EXPECT_EQ(sheet_lines(s, "KBW02DAT.PDT", "M_"), (Lines{"$1                  M_JSK0A1.PZK", "$1                  M_JSK0B1.PZK",
                           "$1                  M_JSK0B2.PZK", "$1                  M_JSK0B3.PZK"}));
  Lines m = s.lines("M_JSK1B3.PZK");
  ASSERT_GE(m.size(), 9u);
  EXPECT_EQ(m[8].substr(0, sjis(u8"《 上載荷重換算図 》").size()), sjis(u8"《 上載荷重換算図 》"));
}

TEST(SheetRuns, TheDrawingSwitchTurnsTheTurnedLayoutSheets) {
  Section s;
  fill_section(s);
  s.write_lines("ZUMEN.DAT", {"1"});
  kbwtest::RunResult r = s.run();
  ASSERT_EQ(r.status, 0) << r.err;
  expect_every_announced_sheet(s);
  for (const char* sheet : {"M_MRD0A1.PZK", "M_GZM00.PZK"}) {
    Lines l = s.lines(sheet);
    ASSERT_GE(l.size(), 8u) << sheet;
    EXPECT_EQ(l[6], "L 3700 6200 3700  300 0 3") << sheet;
    EXPECT_EQ(l[7], "K 3775  500  150  150  270 2") << sheet;
  }
}

TEST(SheetRuns, ContinuousCalculationDrawsOneGraphPerPointAndVariant) {
  Section s;
  // Trials from L.W.L. 0.0 to H.W.L. 1.8 at a pitch of 0.5: 0.0, 0.5, 1.0,
  // 1.5 and 1.8. The example studies the stability with the surcharge on
  // the wall as well, so each of its two points gets two graphs.
  s.set_line("kbwjkn.cal", 226, "1,0.5");
  kbwtest::RunResult r = s.run();
  ASSERT_EQ(r.status, 0) << r.err;
  expect_every_announced_sheet(s);
  Lines list = s.lines("KBWTRSG.PDT");
  ASSERT_EQ(list.size(), 7u);
  EXPECT_EQ(list[0], sjis(u8"連続計算結果グラフ"));
  EXPECT_EQ(Lines(list.begin() + 2, list.end()),
            (Lines{"$1                  M_GRP000.PZK", "$0                  M_GRP010.PZK", "$1                  M_GRP001.PZK",
                   "$0                  M_GRP011.PZK", "$E"}));
  Lines g = s.lines("M_GRP010.PZK");
  ASSERT_GE(g.size(), 2u);
  EXPECT_EQ(g[1], "47  31");
  // Five markers on each sliding curve and the two of the legend.
  EXPECT_EQ(std::count_if(g.begin(), g.end(), [](const std::string& l) { return l[0] == 'A'; }), 12);
}

}  // namespace
