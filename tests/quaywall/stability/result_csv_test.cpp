// Result CSV files KBWRES.CSV and KBWHSK.CSV: the headers of the first case
// block of a run, the case blocks line by line, appending by the later cases
// and the new file of the next run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "quaywall/stability/steps.h"
#include "tests/quaywall/stability/result_fixture.h"
#include "tests/support/test_support.h"

using kbwtest::ChangeDir;
using kbwtest::crlf;
using kbwtest::read_file;
using kbwtest::sjis;
using kbwtest::TempDir;
using results_test::Section;
using results_test::operator+;

namespace {

// Stability lines of the two study points, [0] then [1] each (standard 1:
// factor, required factor, overturning factor, required factor).
const std::vector<std::string> kStability = {
    "   2.500,   1.200,   3.100,   1.200", "   2.400,   1.200,   3.000,   1.200",
    "   1.567,   1.200,   2.250,   1.200", "   1.432,   1.200,   2.125,   1.200",
};

// The study points: x, y, page without and with the surcharge on the wall.
const std::vector<std::string> kPoints = {"   0.000,   1.000,   1,   0", "  -1.000, -12.500,   1,   1"};

// The wave-recession case 2 (case digit 5) with the bearing pass with the
// surcharge on the wall not run.
void to_wave_case(Section& s) {
  s.q->cs.phase = 1;
  s.q->cs.wave_no = 1;
  s.q->cs.cond = 0;
  s.w0.kind = 2;  // uniform reaction
  s.w1 = quaywall::BearingWork{};
}

}  // namespace

TEST(ResultCsv, ResultsOfTwoCasesAndTheNextRun) {
  TempDir d;
  ChangeDir cd(d.path());
  Section s;
  EXPECT_EQ(quaywall::wr_res(*s.q, 0, s.brg), 0);
  to_wave_case(s);
  EXPECT_EQ(quaywall::wr_res(*s.q, 1, s.brg), 0);

  // Base level -12.5: mound bottom L1 = -12.5 - 2.0 = -14.5, lower layer
  // L2 = -14.5 - 3.0 = -17.5, clay alone -12.5 - 4.0 = -16.5.
  std::vector<std::string> first = std::vector<std::string>{
      "   2,   5,   0,   1,   0,\"SAMPLE\"", "0", "   0.000", "L.W.L."} +
      kPoints + kStability +
      std::vector<std::string>{
          "1,1",
          " -12.500, 250.000, 500.000",
          " -12.500, 260.000, 500.000",
          "0, -14.500, 600.000, 180.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,       0",
          "0, -14.500, 610.000, 185.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,       0",
          "1, -14.500, 700.000, 170.000, -17.500, 300.000, 120.000,   0.000,   0.000,   0.000,       0",
          "1, -14.500, 710.000, 175.000, -17.500, 311.000, 125.000,   0.000,   0.000,   0.000,       1",
          "2,   0.000,   0.000,   0.000, -16.500, 310.000, 110.000,   0.000,   0.000,   0.000,       0",
          "2,   0.000,   0.000,   0.000, -16.500, 321.000, 115.000,   0.000,   0.000,   0.000,       0",
          "3, -14.500, 720.000, 160.000,   0.000,   0.000,   0.000, -17.500, 320.000, 100.000,       0",
          "3, -14.500, 730.000, 165.000,   0.000,   0.000,   0.000, -17.500, 331.000, 105.000,       0",
          "4,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000, -14.500, 330.000, 150.000,       0",
          "4,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000, -14.500, 341.000, 155.000,       1",
      };
  // The wave case: no header, its digit, still water level and name; area 1
  // not computed: "1,0", no second base line and no area-1 rows.
  std::vector<std::string> second = std::vector<std::string>{"5", "   0.900", "WAVE-2"} + kPoints + kStability +
      std::vector<std::string>{
          "1,0",
          " -12.500, 250.000, 500.000",
          "0, -14.500, 600.000, 180.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,       0",
          "1, -14.500, 700.000, 170.000, -17.500, 300.000, 120.000,   0.000,   0.000,   0.000,       0",
          "2,   0.000,   0.000,   0.000, -16.500, 310.000, 110.000,   0.000,   0.000,   0.000,       0",
          "3, -14.500, 720.000, 160.000,   0.000,   0.000,   0.000, -17.500, 320.000, 100.000,       0",
          "4,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000, -14.500, 330.000, 150.000,       0",
      };
  EXPECT_EQ(read_file("KBWRES.CSV"), crlf(first + second));

  // The first block of the next run starts the file anew.
  EXPECT_EQ(quaywall::wr_res(*s.q, 0, s.brg), 0);
  std::vector<std::string> lines = kbwtest::split_lines(read_file("KBWRES.CSV"));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "   2,   5,   0,   1,   0,\"SAMPLE\"");
  EXPECT_EQ(lines[1], "5");
  EXPECT_EQ(lines.size(), 1 + second.size());
}

TEST(ResultCsv, RoadStandardShowsTheAllowedEccentricityAndHighWaterNames) {
  TempDir d;
  ChangeDir cd(d.path());
  Section s;
  s.q->in.dc.std = 3;
  s.q->in.dc.n_sec = 0;
  s.q->cs.tide = 1;
  s.q->cs.cond = 1;
  // Allowed eccentricity B/3 = 4.333 (seismic) and the eccentricity, negative
  // toward the heel, written as its magnitude.
  s.q->f[0].ea = {0.333, 0.333}, s.q->f[0].e = {-0.25, 0.125};
  s.q->f[1].ea = {4.333, 4.333}, s.q->f[1].e = {1.5, -2.0};
  quaywall::wr_res(*s.q, 0, s.brg);
  quaywall::wr_hsk(*s.q, 0, s.brg);
  std::vector<std::string> res = kbwtest::split_lines(read_file("KBWRES.CSV"));
  // No ground section: the file ends after the base lines.
  std::vector<std::string> want = std::vector<std::string>{
      "   2,   0,   2,   1,   0,\"SAMPLE\"", "3", "   1.800", "H.W.L."} +
      kPoints +
      std::vector<std::string>{
          "   2.500,   1.000,   0.333,   0.250", "   2.400,   1.000,   0.333,   0.125",
          "   1.567,   1.000,   4.333,   1.500", "   1.432,   1.000,   4.333,   2.000",
          "1,1", " -12.500, 250.000, 600.000", " -12.500, 260.000, 600.000"};
  EXPECT_EQ(res, want);
  std::vector<std::string> hsk = kbwtest::split_lines(read_file("KBWHSK.CSV"));
  ASSERT_EQ(hsk.size(), 6u);
  // Standard 3 is written as 2; no ground section counts as one.
  EXPECT_EQ(hsk[1], "   2,   6,   1,  24,   3,   5,   9,   7,   3,\"SAMPLE\"");
  EXPECT_EQ(hsk[2], "3,0,1,1.800,H.W.L");
  // The seismic factor of the eccentric inclined load.
  EXPECT_EQ(hsk[3], "2000.000,400.000,13.000,13.000,5.500,1.000,250.000,57.500,1.500,0,0,0,45");
}

TEST(ResultCsv, ReactionsUnderTheBaseOfTwoCases) {
  TempDir d;
  ChangeDir cd(d.path());
  Section s;
  s.q->flg.henshin = 1;  // has no effect on the lever column
  EXPECT_EQ(quaywall::wr_hsk(*s.q, 0, s.brg), 0);
  to_wave_case(s);
  EXPECT_EQ(quaywall::wr_hsk(*s.q, 1, s.brg), 0);
  // Cases of the run: the four design cases and wave cases 1 and 3 -> 6.
  // Lever: d from the toe for the trapezoid (5.5), d' from the heel for the
  // heel trapezoid (9.0), b'/2 for the uniform reaction (13.0/2 = 6.5); the
  // area not computed shows the cleared values (lever d = 0).
  EXPECT_EQ(read_file("KBWHSK.CSV"),
            crlf({
                sjis(u8"Ｖ,Ｈ,Ｂ,ｂ',ｘ,ｅ,ｐ1,ｐ2,Ｆ"),
                "   0,   6,   5,  24,   3,   5,   9,   7,   3,\"SAMPLE\"",
                "0,0,1,0.000,L.W.L",
                "2000.000,400.000,13.000,13.000,5.500,1.000,250.000,57.500,2.500,0,0,0,45",
                "0,1,1,0.000,L.W.L",
                "2100.500,410.250,13.000,12.000,9.000,-2.500,260.000,40.000,2.500,0,0,0,45",
                "5,0,1,0.900,WAVE-2",
                "2000.000,400.000,13.000,13.000,6.500,1.000,250.000,57.500,2.500,0,0,0,45",
                "5,1,0,0.900,WAVE-2",
                "2100.500,410.250,13.000,0.000,0.000,0.000,0.000,0.000,2.500,0,0,0,45",
            }));
}

TEST(ResultCsvDeath, FileThatCannotBeCreatedStopsTheRun) {
  TempDir d;
  ChangeDir cd(d.path());
  Section s;
  ASSERT_EQ(::mkdir("KBWRES.CSV", 0755), 0);  // a directory stands in its place
  EXPECT_EXIT(quaywall::wr_res(*s.q, 0, s.brg), testing::ExitedWithCode(1), "\\[error\\].*KBWRES.CSV");
  EXPECT_EQ(read_file("mode.flg"), "-1\r\n");
}
