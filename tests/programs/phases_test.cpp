// Whole runs of quaywall through the continuous calculation, the design
// cases and the wave-recession cases of the caisson example and of the
// largest section (a wall of every block type), and the stops on a pitch too
// fine for the trial area and on wave data without a wave length.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/programs/announced.h"
#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::occurrences;
using kbwtest::RunResult;
using kbwtest::Section;
using kbwtest::utf8;
namespace ex = kbwtest::caisson;

constexpr int kTrials = 226;  // trs_on, trs_step (the example has no fill layer)

// Continuous calculation at a pitch of 0.5 from L.W.L. 0.0 to H.W.L. 1.8
// (trials 0.0, 0.5, 1.0, 1.5, 1.8) and three wave-recession cases: SWL 1.8
// with the standing-wave formula and a computed wave length, SWL 0.0 with a
// given wave length, SWL 0.9 without negative uplift; H 2.0, T 8 s, sea
// bottom -11.0 for h and -13.0 for d.
void all_phases(const Section& s) {
  s.set_line("kbwjkn.cal", kTrials, "1,0.5");
  s.set_line("kbwjkn.cal", ex::kWaveOn, "1");
  s.set_line("kbwjkn.cal", ex::kWaveOn + 1, "1");
  s.set_line("kbwjkn.cal", ex::kWaveOn + 2, "1,1,1,0");
  s.set_line("kbwjkn.cal", ex::kWaveOn + 3, "1.8,0.0,0.9,0");
  s.set_line("kbwjkn.cal", 139, "0,1,0,0");        // wave length computed, given, computed
  s.set_line("kbwjkn.cal", 140, "0,0,1,0");        // negative uplift considered, considered, not
  s.set_line("kbwjkn.cal", 142, "2.0,2.0,2.0,0");  // wave height
  s.set_line("kbwjkn.cal", 143, "8.0,8.0,8.0,0");  // period
  s.set_line("kbwjkn.cal", 144, "0,60.0,0,0");     // given wave length
  s.set_line("kbwjkn.cal", 145, "-11.0,-11.0,-11.0,0");
  s.set_line("kbwjkn.cal", 146, "-13.0,-13.0,-13.0,0");
}

TEST(Phases, ContinuousCalculationDesignAndWaveCasesEndNormally) {
  Section s;
  all_phases(s);
  RunResult r = s.run();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(s.flag(), "0\r\n");
  EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
  // The three end notices, once each and in the order of the phases.
  const std::string trials = utf8(u8"[END] 連続計算(L.W.L.～H.W.L.) 正常終了しました。\n");
  const std::string design = utf8(u8"[END] 常時／地震時 正常終了しました。\n");
  const std::string waves = utf8(u8"[END] 引き波時 正常終了しました。\n");
  EXPECT_EQ(occurrences(r.err, trials), 1);
  EXPECT_EQ(occurrences(r.err, design), 1);
  EXPECT_EQ(occurrences(r.err, waves), 1);
  EXPECT_LT(r.err.find(trials), r.err.find(design));
  EXPECT_LT(r.err.find(design), r.err.find(waves));
  // The progress shows every trial level, twice (normal and seismic case).
  for (const char8_t* lvl : {u8"[  +0.000m]", u8"[  +0.500m]", u8"[  +1.000m]", u8"[  +1.500m]", u8"[  +1.800m]"}) {
    EXPECT_EQ(occurrences(r.err, utf8(u8"検討潮位 ") + utf8(lvl) + "\n"), 2) << utf8(lvl);
  }
  // Dynamic water pressure of both seismic design cases (the seismic trials
  // wrote the L.W.L. list before them); the lists of the three wave cases.
  for (const char* list : {"KBW12DSA.PDT", "KBW32DSA.PDT", "KBW42HAT.PDT", "KBW52HAT.PDT", "KBW62HAT.PDT"}) {
    ASSERT_TRUE(s.has(list)) << list;
    std::vector<std::string> l = s.lines(list);
    EXPECT_EQ(l.back(), "$E") << list;
  }
  // Sections: earth pressure 1, then the wave pressure 2 in chapters 6 to 8
  // (trials use 2..11, the design cases 2..5).
  EXPECT_EQ(s.lines("KBW42HAT.PDT")[3], "00  6-2");
  EXPECT_EQ(s.lines("KBW52HAT.PDT")[3], "00  7-2");
  EXPECT_EQ(s.lines("KBW62HAT.PDT")[3], "00  8-2");
  // Wave case 0: the computed wave length for T 8 s and h = 1.8 + 11.0 = 12.8
  // solves L/L0 = tanh(2 pi h / L) with L0 = 9.8 x 64 / 2 pi = 99.822.
  std::vector<std::string> l = s.lines("KBW42HAT.PDT");
  ASSERT_EQ(l[4], "$0  KBW_HT01.PFM");
  double len = std::stod(l[5].substr(4));
  const double two_pi = 6.283185307179586, l0 = 9.8 * 64 / two_pi;
  EXPECT_NEAR(len / l0, std::tanh(two_pi * 12.8 / len), 2e-5) << len;
  EXPECT_EQ(l[6], "01  12.800");
  // Standing wave (2H = 4 < d = 14.8): its form and the uplift form.
  EXPECT_EQ(l[10], "$0  KBW_HT04.PFM        KBW_HT04.PZK");
  EXPECT_TRUE(s.has("M_HAT0A.PFM"));
  EXPECT_TRUE(s.has("M_YAT0B.PFM"));
  // Wave case 2 does not consider the negative uplift.
  std::vector<std::string> yat = s.lines("M_YAT2B.PFM");
  ASSERT_EQ(yat.size(), 4u);
  EXPECT_NE(yat[3].find(kbwtest::sjis(u8"負の揚圧力は考慮しない")), std::string::npos);
}

TEST(Phases, TheLargestSectionRunsThroughEveryPhase) {
  Section s(KBW_FIXTURES "/largest");
  RunResult r = s.run();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(s.flag(), "0\r\n");
  EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
  EXPECT_EQ(occurrences(r.err, "[END]"), 3) << r.err;
  // 37 trial levels from 0.0 to 1.8 at 0.05, each with its two cases.
  EXPECT_EQ(occurrences(r.err, utf8(u8"検討潮位 [  +1.800m]")), 2);
  EXPECT_EQ(occurrences(r.err, utf8(u8"検討潮位 [")), 74);
  // One negative uplift page per study point of each wave case.
  for (char p = 'A'; p <= 'O'; ++p) {
    EXPECT_TRUE(s.has(std::string("M_YAT2") + p + ".PFM")) << p;
  }
  kbwtest::expect_announced_sheets_written(s, {"M_DSU", "M_ZHAT"});
  // Every block type of the wall is weighed in the normal L.W.L. case: the
  // member tables of the cellular blocks (slots 3, 8), the L-shaped block
  // (4), the caisson (6) and the inclined-front L-shaped block (19, with its
  // check file), the catalogue blocks (2, 7), the given-weight boxes (5, 10,
  // 14) and the rectangles (9 to 17, odd slots).
  for (const char* page : {"BKVV_003.PFM", "BKVV_004.PFM", "BKVV_006.PFM", "BKVV_008.PFM", "BKVV_019.PFM",
                           "BKST_002.PFM", "BKST_007.PFM", "BKSH_005.PFM", "BKSH_010.PFM", "BKSH_014.PFM",
                           "BKNI_009.PFM", "BKNI_017.PFM", "CHECK_L.CSV"}) {
    EXPECT_TRUE(s.has(page)) << page;
  }
}

TEST(Phases, WaveSheetsOfThePointsWithANegativeWaveForceTurned) {
  Section s;
  all_phases(s);
  kbwtest::write_file(s.path("ZUMEN.DAT"), "1\r\n");
  RunResult r = s.run();
  ASSERT_EQ(r.status, 0) << r.err;
  const auto names = kbwtest::expect_announced_sheets_written(s, {"M_DSU", "M_ZHAT"});
  // Wave case 0 (SWL +1.8) pulls on both points, cases 1 and 2 (SWL 0.0 and
  // +0.9, below the plane of point a at +1.0) on point b only.
  EXPECT_EQ(kbwtest::starting_with(names, "M_ZHAT"),
            (std::vector<std::string>{"M_ZHAT4A.PZK", "M_ZHAT4B.PZK", "M_ZHAT5B.PZK", "M_ZHAT6B.PZK"}));
  for (const std::string& n : kbwtest::starting_with(names, "M_ZHAT")) {
    const std::vector<std::string> l = s.lines(n);
    ASSERT_GT(l.size(), 8u) << n;
    EXPECT_EQ(l[6], "L 3700 6200 3700  300 0 3") << n;
    EXPECT_EQ(l[7], "K 3790  500  120  120  270 2") << n;
  }
}

// The weight row of a block page: the one line that holds all the values.
bool has_row(const std::vector<std::string>& page, std::initializer_list<const char*> values) {
  for (const std::string& line : page) {
    bool all = true;
    for (const char* v : values) all = all && line.find(v) != std::string::npos;
    if (all) return true;
  }
  return false;
}

TEST(Phases, TheCatalogueAndGivenWeightBlocksOfTheLargestSectionWeighAsWorkedByHand) {
  Section s(KBW_FIXTURES "/largest");
  RunResult r = s.run();
  ASSERT_EQ(r.status, 0) << r.err;
  // Course 3 (0.0 to +1.0), solid catalogue block 6.75 x 1.0, 2.0 long,
  // V = 13.5: W = 13.5 x 23.0 / 2.0 = 155.250 at (3.375, 0.500);
  // W.x = 155.25 x 3.375 = 523.969 (523.96875 rounded), W.y = 77.625.
  EXPECT_TRUE(has_row(s.lines("BKST_002.PFM"), {"155.250", "3.375", "0.500", "523.969", "77.625"}));
  // Course 8 (-5.0 to -4.0), catalogue block 8.0 x 1.0 with a 0.25 x 0.25
  // chamfer at its top front corner, 2.0 long, mirrored (laid facing the
  // land). Area 8.0 - 0.03125 = 7.96875, V = 15.9375;
  // xg = (8 x 4.0 - 0.03125 x 0.25/3) / 7.96875 = 4.015359,
  // yg = (8 x 0.5 - 0.03125 x (1 - 0.25/3)) / 7.96875 = 0.498366.
  // W = 15.9375 x 23.0 / 2.0 = 183.28125 -> 183.281; mirrored x = 8.0 - xg
  // = 3.984641; y = -5.0 + yg = -4.501634; W.x = 183.281 x 3.984641 =
  // 730.309, W.y = 183.281 x -4.501634 = -825.064.
  EXPECT_TRUE(has_row(s.lines("BKST_007.PFM"), {"183.281", "3.985", "-4.502", "730.309", "-825.064"}));
  // Course 6 (-3.0 to -2.0), box of given weight 345 kN, 7.5 x 1.0 x 2.0:
  // gam = 345 / 15 = 23.0, W = 7.5 x 1.0 x 23.0 = 172.500 at the given
  // centroid (3.750, -2.500); W.x = 646.875, W.y = -431.250.
  EXPECT_TRUE(has_row(s.lines("BKSH_005.PFM"), {"172.500", "3.750", "-2.500", "646.875", "-431.250"}));
}

TEST(Phases, APitchTooFineForTheTrialAreaStopsTheRun) {
  Section s;
  s.set_line("kbwjkn.cal", kTrials, "1,0.0000001");
  RunResult r = s.run();
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(s.flag(), "-1\r\n");
  EXPECT_NE(r.err.find(utf8(u8"[error] TRS のエリアを確保できません(main)")), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("[END]"), std::string::npos) << r.err;
}

TEST(Phases, NegativeOrZeroPitchSwitchesTheContinuousCalculationOff) {
  for (const char* line : {"1,0", "1,-0.5"}) {
    SCOPED_TRACE(line);
    Section s;
    s.set_line("kbwjkn.cal", kTrials, line);
    RunResult r = s.run();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(s.flag(), "0\r\n");
    EXPECT_EQ(r.err.find(utf8(u8"連続計算")), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(utf8(u8"検討潮位")), std::string::npos) << r.err;
  }
}

TEST(Phases, AWaveCaseWithoutAPeriodStopsTheRunBeforeItsList) {
  Section s;
  all_phases(s);
  s.set_line("kbwjkn.cal", kTrials, "0,0.5");
  s.set_line("kbwjkn.cal", 143, "8.0,8.0,0,0");  // wave case 2 has no period
  RunResult r = s.run();
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(s.flag(), "-1\r\n");
  EXPECT_NE(r.err.find("[error]"), std::string::npos) << r.err;
  EXPECT_TRUE(s.has("KBW52HAT.PDT"));
  EXPECT_FALSE(s.has("KBW62HAT.PDT"));
}

}  // namespace
