// Whole runs of quaywall on the two-block section (tests/fixtures/two_blocks)
// with a study point of fewer than two wall-back points, so that no soil
// layer lies behind it: the run goes to its end, the point carries no earth
// pressure and the sheets draw no soil level for it. With the strata formula
// of the apparent seismic coefficient, whose strata are those of the bottom
// point, the run stops with an error box instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::RunResult;
using kbwtest::Section;
using kbwtest::sjis;
using kbwtest::utf8;
using Lines = std::vector<std::string>;
using kbwtest::caisson::knt_line;  // the record layout of every kbwknt.cal

Section two_blocks() { return Section(std::string(KBW_FIXTURES) + "/two_blocks"); }

// The lines of a sheet drawn in line style 1: the soil levels behind the wall
// (on these sections no fill layer adds one).
int style_one_lines(const Section& s, const std::string& sheet) {
  int n = 0;
  for (const std::string& l : s.lines(sheet)) {
    n += l.size() > 4 && l[0] == 'L' && l.compare(l.size() - 4, 4, " 1 2") == 0 ? 1 : 0;
  }
  return n;
}

// The earth pressure row of the stability page of a point and case.
std::string earth_pressure_row(const Section& s, const std::string& page) {
  const std::string head = "   " + sjis(u8"│土       圧");
  for (const std::string& l : s.lines(page)) {
    if (l.compare(0, head.size(), head) == 0) return l;
  }
  return "";
}

const std::string kNoEarthPressure =
    sjis(u8"   │土       圧         │     0.000│     0.000│       0.000│       0.000│");

// Two surcharge zones from x 12 to 20 and from 20 on (both L.W.L. and both
// H.W.L. cases), each under part of a failure wedge: the earth pressure step
// draws a surcharge conversion sheet for every layer of every point.
void partial_zones(const Section& s) {
  const char* lines[][2] = {{"27", "12.0,20.0,0,0"}, {"28", "20.0,999,0,0"}, {"29", "10,5,0,0"},
                            {"30", "5,3,0,0"},       {"180", "10,5,0"},     {"181", "5,3,0"}};
  for (const auto& l : lines) s.set_line("kbwjkn.cal", std::stoi(l[0]), l[1]);
}

struct WallBack {
  const char* n_bk;
  bool layer;  // the fixture's two points, or the first of them alone
};

}  // namespace

// Study point b, the wall base (wall-back points (12, 3.0) and (12, -12.5) in
// the fixture), with one wall-back point or none: the study-conditions sheet
// of every design case, drawn for the bottom point, has no soil label and no
// soil level line, point b has no coefficient page and its earth pressure is
// zero, while point a keeps its layer.
TEST(WallBackWithoutLayer, TheBottomPointCarriesNoEarthPressureAndNoSoilLevel) {
  for (const WallBack& c : {WallBack{"2", true}, WallBack{"1", false}, WallBack{"0", false}}) {
    SCOPED_TRACE(c.n_bk);
    Section s = two_blocks();
    s.set_line("kbwknt.cal", knt_line(1, 8), c.n_bk);
    RunResult r = s.run();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(s.flag(), "0\r\n");
    for (int k = 0; k < 4; ++k) {
      const std::string sheet = "M_GZM" + std::to_string(k) + "0.PZK";
      EXPECT_EQ(style_one_lines(s, sheet), c.layer ? 1 : 0) << sheet;
      EXPECT_EQ(kbwtest::occurrences(kbwtest::read_file(s.path(sheet)), sjis(u8"γ=")), c.layer ? 1 : 0) << sheet;
      const std::string d = std::to_string(k);
      EXPECT_TRUE(s.has("M_DKS" + d + "A.PFM"));
      EXPECT_EQ(s.has("M_DKS" + d + "B.PFM"), c.layer);
      if (!c.layer) {
        EXPECT_EQ(earth_pressure_row(s, "M_ANT" + d + "B.PFM"), kNoEarthPressure);
      }
    }
  }
}

// Three study points in use, point c a copy of point b with one wall-back
// point or none, under partial surcharge zones: the surcharge conversion
// sheets of points a and b carry the soil levels of the last point, c, which
// has none to draw; c has no earth pressure.
TEST(WallBackWithoutLayer, ALastPointWithoutLayerGivesTheLoadSheetsNoSoilLevel) {
  for (const WallBack& c : {WallBack{"2", true}, WallBack{"1", false}, WallBack{"0", false}}) {
    SCOPED_TRACE(c.n_bk);
    Section s = two_blocks();
    partial_zones(s);
    s.set_line("kbwjkn.cal", 20, "3");
    Lines knt = s.lines("kbwknt.cal");
    for (int k = 1; k <= 23; ++k) knt[knt_line(2, k) - 1] = knt[knt_line(1, k) - 1];
    // The saturated unit weights, two lines a point after the 15 records.
    for (int k = 0; k < 2; ++k) knt[knt_line(15, 1) + 4 + k - 1] = knt[knt_line(15, 1) + 2 + k - 1];
    knt[knt_line(2, 8) - 1] = c.n_bk;
    s.write_lines("kbwknt.cal", knt);
    RunResult r = s.run();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(s.flag(), "0\r\n");
    for (const char* sheet : {"M_JSK0A1.PZK", "M_JSK0B1.PZK", "M_JSK3A1.PZK", "M_JSK3B2.PZK"}) {
      ASSERT_TRUE(s.has(sheet)) << sheet;
      EXPECT_EQ(style_one_lines(s, sheet), c.layer ? 1 : 0) << sheet;
    }
    EXPECT_EQ(s.has("M_JSK0C1.PZK"), c.layer);
    if (!c.layer) {
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(earth_pressure_row(s, "M_ANT" + std::to_string(k) + "C.PFM"), kNoEarthPressure);
      }
    }
  }
}

// The strata formula (kd_mode 3) takes the apparent seismic coefficient of
// every layer below R.W.L. from the strata of the bottom point. At H.W.L.
// (R.W.L. +1.8) the wall back of point a (+3.0 .. +1.0) is split and its
// second layer lies below R.W.L.; a bottom point without layers has no
// strata, and the seismic H.W.L. case stops with the error box.
TEST(WallBackWithoutLayer, TheStrataFormulaStopsWhenTheBottomPointHasNoLayer) {
  for (const char* n_bk : {"1", "0"}) {
    SCOPED_TRACE(n_bk);
    Section s = two_blocks();
    s.set_line("kbwjkn.cal", 10, "3");
    s.set_line("kbwknt.cal", knt_line(1, 8), n_bk);
    RunResult r = s.run();
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(s.flag(), "-1\r\n");
    EXPECT_NE(r.err.find(utf8(u8"[error] 見かけの震度が計算できません (検討点 1, 土層 2): 最下段の検討点に土層がありません")),
              std::string::npos)
        << r.err;
  }
}
