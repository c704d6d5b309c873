// The dynamic water pressure diagram and the wave pressure diagram at wave
// recession on the simple wall (x 0 to 8, levels −10 to 0, H.W.L. +1.0), with
// the pressure records given by hand. Every expected coordinate is worked out
// in the comments from the sheet's own scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "quaywall/drawing/steps.h"
#include "platform/process.h"
#include "quaywall/frame/work.h"
#include "tests/quaywall/drawing/grammar.h"
#include "tests/quaywall/stability/simple_wall.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::read_file;
using kbwtest::sjis;
using kbwtest::split_lines;
using Lines = std::vector<std::string>;


// Runs a sheet writer with an open list LIST.PDT in a fresh directory and
// reads back the list and the sheets (each empty when it was not written),
// checking the grammar of every sheet written.
template <class Draw>
std::vector<Lines> run(quaywall::Quaywall& q, Draw draw, const std::vector<std::string>& sheets,
                       const char* zumen = nullptr) {
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  if (zumen != nullptr) kbwtest::write_file(dir.file("ZUMEN.DAT"), zumen);
  platform::TextWriter list;
  platform::open_output(list, "LIST.PDT");
  EXPECT_EQ(draw(q, list), 0);
  platform::close_output(list);
  std::vector<Lines> out{split_lines(read_file(dir.file("LIST.PDT")))};
  for (const std::string& s : sheets) {
    out.push_back(kbwtest::file_exists(dir.file(s)) ? split_lines(read_file(dir.file(s))) : Lines{});
    if (out.back().empty()) continue;
    for (const std::string& f : drwtest::grammar_faults(out.back())) ADD_FAILURE() << s << " " << f;
  }
  return out;
}

// True when `want` stands in `lines` as a run of consecutive lines.
bool has_run(const Lines& lines, const Lines& want) {
  return std::search(lines.begin(), lines.end(), want.begin(), want.end()) != lines.end();
}

// Every line of `lines` that starts with `prefix`.
Lines starting(const Lines& lines, const std::string& prefix) {
  Lines out;
  for (const std::string& l : lines) {
    if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
  }
  return out;
}

// ---------------------------------------------------------------------------
// Dynamic water pressure

// Seismic L.W.L. case (case digit 1) with the water level of the diagram at
// L.W.L. −1.0 and the crest at 0.0. Study points: a at +0.5 (above the
// water, no pressure), b at −1.3 and c at −10.0 (the base), kh 0.2 and
// γw 10, so that 7/8·kh·γw = 1.75 and H0 = 9:
//   p(b) = 1.75·√(9·0.3) = 2.876,  p(c) = 1.75·√(9·9) = 15.750.
std::unique_ptr<quaywall::Quaywall> dsu_wall() {
  auto q = stabtest::simple_wall();
  common::InputModel& in = q->in;
  in.dc.n_pt = 3;
  in.dc.hwl = 1.0;
  in.dc.lwl = -1.0;
  in.dc.rwl = 0.5;
  in.dc.kh_ep = 0.2;
  in.dc.gw = 10.0;
  in.pt[2] = in.pt[0];
  in.pt[0].y = 0.5;
  in.pt[1].y = -1.3;
  in.blk[0].lbl_x = 4.0;
  in.blk[0].lbl_y = -7.5;
  quaywall::alloc_work(*q);
  q->cs.tide = 0;
  q->cs.cond = 1;
  q->cs.dsu_wl = 1;
  q->cs.crown_lvl = 0.0;
  q->cs.base_lvl = -10.0;
  std::snprintf(q->cs.case_cap[1], sizeof q->cs.case_cap[1], "%s", "EQ");
  q->dsu[0].kind = 0;
  q->dsu[1] = {};
  q->dsu[1].kind = 1;
  q->dsu[1].p = 2.876;
  q->dsu[1].h0 = 9.0;
  q->dsu[2].kind = 1;
  q->dsu[2].p = 15.75;
  q->dsu[2].h0 = 9.0;
  return q;
}

const std::vector<std::string> kDsuSheets = {"M_DSU1A.PZK", "M_DSU1B.PZK", "M_DSU1C.PZK"};

// The scale of every sheet of this section, from the extent x 0 to 8 and
// levels −10 to +1.0 (H.W.L.) and pmax = p(c) = 15.75:
//   s = min(3795/(8 + 7.875), 3150/11) = 239.0551,  ps = s/6 = 39.8425;
//   trunc(8·s) = 1912, trunc(15.75·ps) = 627, rem = 3795 − 1912 − 627 = 1256;
//   y_base = 6100 − 628 − 560 − 627 = 4285, y_wall = 3840,
//   y_lvl = 3840 − 1912 − 50 = 1878.
// Levels: X(z) = 3800 − trunc((z + 10)·s): X(0) = 1410, X(−1) = 1649,
// X(−1.01) = 1651, X(−1.3) = 1721, X(0.5) = 1290, X(−10) = 3800.
TEST(DynamicWaterSheet, SheetOfTheBasePoint) {
  auto q = dsu_wall();
  std::vector<Lines> r = run(*q, quaywall::drw_dsu, kDsuSheets);
  EXPECT_EQ(r[0], (Lines{"$1                  M_DSU1A.PZK", "$1                  M_DSU1B.PZK",
                         "$1                  M_DSU1C.PZK"}));
  const Lines& c = r[3];
  ASSERT_GT(c.size(), 9u);
  EXPECT_EQ(c[0], "M_DSU1C.PZK");
  EXPECT_EQ(c[6], "L  400  300  400 6200 0 3");
  EXPECT_EQ(c[7], "K  310 6000  120  120   90 2");
  EXPECT_EQ(c[8], sjis(u8"《 動 水 圧 図 》 EQ 〈ｃ点 -10.000m〉"));
  // The block letter at (4, −7.5): X(−7.5) = 3800 − trunc(2.5·s) = 3203,
  // Y(4) = 3840 − trunc(4·s) = 2884, centred by T/2 and T/4 at size 70 even
  // on the first sheet of the run.
  EXPECT_TRUE(has_run(c, {"K 3238 2901   70   70   90 2", "A"}));
  // Level marks, highest first: the crest, the water level with its symbol
  // 145 below the leader start, the plane; leaders from 1878 up to 1028,
  // labels at 1878 − 255 = 1623, 14 before the leader.
  EXPECT_TRUE(has_run(c, {"L 1410 1878 1410 1028 0 2", "K 1396 1623   70   70   90 2", sjis(u8"天端高    +0.000"),
                          "L 1649 1878 1649 1028 0 2", "K 1635 1623   70   70   90 2", "L.W.L.    -1.000"}));
  EXPECT_TRUE(has_run(c, {"L 3800 1878 3800 1028 0 2", "K 3786 1623   70   70   90 2", sjis(u8" c点     -10.000")}));
  // The figure from the water level: base line, then the parabola from
  // (1649, 4285); at −1.01 p = 1.75·√(0.01·9) = 0.525, drawn trunc(0.525·ps)
  // = 20 units out.
  EXPECT_TRUE(has_run(c, {"L 3800 4285 1649 4285 0 1", "L 1649 4285 1649 4285 0 1", "L 1649 4285 1651 4305 0 1"}));
  // At the plane: 15.75 drawn 627 out (4912), its value on a leader from
  // 4947 to 5507 and the text at 4912 + 560.
  EXPECT_TRUE(has_run(c, {"L 3800 4912 3800 4285 0 1", "L 3800 4947 3800 5507 0 1", "K 3786 5472   70   70   90 2",
                          " 15.750 kN/m\\U2"}));
  // Direction of action at 3800 + 96, with its own text command format; the
  // height 9.000 (5 characters, 175 wide) centred on the 2151 long arrow at
  // 4285 − 49: x = 3800 − (2151 − 175)/2 = 2812, y = 4236 − 91.
  EXPECT_TRUE(has_run(c, {"Y 3896 4285 3896 4585   50   30 1", "K 3884 4555   60   60  90  2", sjis(u8"作用方向"),
                          "Y 3800 4236 1649 4236   50   30 2", "K 2812 4145   70   70  180 2", "9.000",
                          "L 3800 4271 3800 4201 0 1", "L 1649 4271 1649 4201 0 1"}));
  // The parabola is continuous: 900 steps of 0.01 m from −1.0 down to the
  // plane, the last point within one step of it.
  Lines curve = starting(c, "L ");
  const auto first = std::find(curve.begin(), curve.end(), "L 1649 4285 1649 4285 0 1");
  const auto plane = std::find(curve.begin(), curve.end(), "L 3800 4912 3800 4285 0 1");
  ASSERT_TRUE(first != curve.end() && plane != curve.end());
  const long steps = plane - first;
  EXPECT_GE(steps, 900);
  EXPECT_LE(steps, 901);
}

TEST(DynamicWaterSheet, NoPressureShortHeightAndCloseLevels) {
  auto q = dsu_wall();
  std::vector<Lines> r = run(*q, quaywall::drw_dsu, kDsuSheets);
  // Point a above the water: only the note at (X(0.5), y_base + 350).
  const Lines& a = r[1];
  EXPECT_TRUE(has_run(a, {"K 1290 4635   70   70   90 2", sjis(u8"動水圧は作用しない")}));
  EXPECT_TRUE(starting(a, "Y ").empty());
  EXPECT_TRUE(starting(a, "L 1290 4285").empty());
  // Point b 0.3 m below the water: its mark lies 72 below the water level's,
  // so it moves to 1649 + 112 = 1761 with a dog-leg 35 and 70 from the start.
  const Lines& b = r[2];
  EXPECT_TRUE(has_run(b, {"L 1721 1878 1721 1843 0 2", "L 1721 1843 1761 1808 0 2", "L 1761 1808 1761 1028 0 2",
                          "K 1747 1623   70   70   90 2", sjis(u8" b点      -1.300")}));
  // The height of 72 units is a plain line; its text 0.300 (175 wide) is
  // centred by (72 − 175)/2 = −51 (toward zero): x = 1721 + 51.
  EXPECT_TRUE(has_run(b, {"L 1721 4236 1649 4236 0 1", "K 1772 4145   70   70  180 2", "0.300"}));
  // p(b) = 2.876 drawn trunc(2.876·ps) = 114 out.
  EXPECT_TRUE(has_run(b, {"L 1721 4399 1721 4285 0 1"}));
}

// Crest at −2.0 below the water level of the diagram, L.W.L. 0.0 (H0 10):
// p2 = 1.75·√(10·2) = 7.826 at the crest, p = 1.75·√(10·10) = 17.5 at the
// base. s = min(3795/(8 + 8.75), 3150/11) = 226.5672, ps = 37.7612;
// trunc(8·s) = 1812, trunc(17.5·ps) = 660, rem = 1323, y_base = 6100 − 661 −
// 560 − 660 = 4219; X(−2) = 3800 − 1812 = 1988.
TEST(DynamicWaterSheet, CrestBelowTheWaterLevel) {
  auto q = dsu_wall();
  q->in.dc.n_pt = 1;
  q->in.pt[0] = q->in.pt[2];
  q->in.dc.lwl = 0.0;
  q->cs.crown_lvl = -2.0;
  q->dsu[0] = {};
  q->dsu[0].kind = 2;
  q->dsu[0].p = 17.5;
  q->dsu[0].p2 = 7.826;
  q->dsu[0].h0 = 10.0;
  std::vector<Lines> r = run(*q, quaywall::drw_dsu, {"M_DSU1A.PZK"});
  const Lines& a = r[1];
  // The figure starts with p2 at the crest (7.826 drawn 295 out, 4514), its
  // value 560 beyond; the first step of the parabola lies at the crest itself
  // (7.8262 drawn 295 out), the second at −2.01 (p 7.8458, 296 out).
  EXPECT_TRUE(has_run(a, {"L 3800 4219 1988 4219 0 1", "L 1988 4219 1988 4514 0 1", "L 1988 4549 1988 5109 0 1",
                          "K 1974 5074   70   70   90 2", "  7.826 kN/m\\U2", "L 1988 4514 1988 4514 0 1",
                          "L 1988 4514 1990 4515 0 1"}));
  // The height is crest − plane = 8.000 over 1812 units: x = 3800 − (1812 −
  // 175)/2 = 2982.
  EXPECT_TRUE(has_run(a, {"Y 3800 4170 1988 4170   50   30 2", "K 2982 4079   70   70  180 2", "8.000"}));
}

TEST(DynamicWaterSheet, CrestAtTheWaterLevelAndTurnedSheets) {
  auto q = dsu_wall();
  q->cs.crown_lvl = -1.0;  // the crest at the water level
  std::vector<Lines> r = run(*q, quaywall::drw_dsu, kDsuSheets, "1\n");
  const Lines& c = r[3];
  ASSERT_GT(c.size(), 8u);
  // Turned by ZUMEN.DAT: the separator and the small title move to the far
  // end; the title text stays.
  EXPECT_EQ(c[6], "L 3700 6200 3700  300 0 3");
  EXPECT_EQ(c[7], "K 3790  500  120  120  270 2");
  EXPECT_EQ(c[8], sjis(u8"《 動 水 圧 図 》 EQ 〈ｃ点 -10.000m〉"));
  // Equal levels: the crest, entered after the water level, comes first at
  // X(−1) = 1649 and the water level is pushed to 1761; turned, (x, y)
  // becomes (4100 − x, 6500 − y) and the texts read at 270.
  const Lines texts = starting(c, "K ");
  const auto crest = std::find(c.begin(), c.end(), sjis(u8"天端高    -1.000"));
  const auto water = std::find(c.begin(), c.end(), "L.W.L.    -1.000");
  ASSERT_TRUE(crest != c.end() && water != c.end());
  EXPECT_LT(crest, water);
  EXPECT_EQ(*(crest - 1), "K 2465 4877   70   70  270 2");  // (1649 − 14, 1623) turned
  EXPECT_EQ(*(water - 1), "K 2353 4877   70   70  270 2");  // (1761 − 14, 1623) turned
}

// ---------------------------------------------------------------------------
// Wave pressure at wave recession

// Wave case 0 (case digit 4), still water level −0.5 named WAVE1; R.W.L. and
// L.W.L. both 0.0, H.W.L. +1.0. The breaking-wave form with H = 2: 0 at
// −0.5 to 10 kN/m2 at −1.5, uniform 10 down to the base. Study points:
// a at +0.5 above the water (no force, no sheet), b at −1.0 cutting the
// linear part (np 1, uplift 5) and c at −10.0, the base (np 2, uplift 10).
std::unique_ptr<quaywall::Quaywall> zhat_wall() {
  auto q = stabtest::simple_wall();
  common::InputModel& in = q->in;
  in.dc.n_pt = 3;
  in.dc.hwl = 1.0;
  in.dc.lwl = 0.0;
  in.dc.rwl = 0.0;
  in.pt[2] = in.pt[0];
  in.pt[0].y = 0.5;
  in.pt[1].y = -1.0;
  in.blk[0].lbl_x = 4.0;
  in.blk[0].lbl_y = -7.5;
  in.wave.wv_lvl[0] = -0.5;
  std::snprintf(in.wave.wv_name[0], sizeof in.wave.wv_name[0], "%s", "WAVE1");
  in.toe[1].x = {0.0, 8.0};
  in.toe[1].y = {-1.0, -1.0};
  in.toe[2].x = {0.0, 8.0};
  in.toe[2].y = {-10.0, -10.0};
  quaywall::alloc_work(*q);
  q->cs.phase = 1;
  q->cs.wave_no = 0;
  q->cs.crown_lvl = 0.0;
  q->cs.base_lvl = -10.0;
  quaywall::NegativePressureRecord& b = q->ha[1];
  b.n = 3;
  b.np = 1;
  b.kind = {3, 3, 4};
  b.y[0] = {-0.5, -1.0};
  b.p[0] = {0.0, 5.0};
  b.y[1] = {-1.0, -1.5};
  b.p[1] = {5.0, 10.0};
  b.y[2] = {-1.5, -10.0};
  b.p[2] = {10.0, 10.0};
  b.pu = 5.0;
  quaywall::NegativePressureRecord& c = q->ha[2];
  c.n = 2;
  c.np = 2;
  c.kind = {3, 4};
  c.y[0] = {-0.5, -1.5};
  c.p[0] = {0.0, 10.0};
  c.y[1] = {-1.5, -10.0};
  c.p[1] = {10.0, 10.0};
  c.pu = 10.0;
  q->g[1].pp = 2.5;
  q->g[2].pp = 90.0;
  return q;
}

const std::vector<std::string> kZhatSheets = {"M_ZHAT4A.PZK", "M_ZHAT4B.PZK", "M_ZHAT4C.PZK"};

// Sheet of point b: zh_pmax 10 over all three segments, zh_pu 5.
//   scale = min(3795/(10/20 + 8), 3150/(5/20 + 11)) = min(446.5, 280) = 280,
//   zh_ps = 14; spare W = 3795 − 2240 − 140 = 1415;
//   zh_py = 6100 − 707 − 560 − 140 = 4693, zh_wy = 4693 − 445 = 4248,
//   zh_ly = 4248 − 2240 − 50 = 1958, zh_x0 = 3800 − 70 = 3730.
//   X(z) = 3730 − trunc((z + 10)·280): X(1) = 650, X(0) = 930,
//   X(−0.5) = 1070, X(−1) = 1210, X(−1.5) = 1350, X(−10) = 3730;
//   P(p) = 4693 + 14·p; the value row LY = 4693 + 140 + 35 = 4868.
TEST(WavePressureSheet, SheetOfAPointCuttingTheLinearPart) {
  auto q = zhat_wall();
  std::vector<Lines> r = run(*q, quaywall::drw_zhat, kZhatSheets);
  // No negative wave force at a: no sheet, no announcement.
  EXPECT_EQ(r[0], (Lines{"$1                  M_ZHAT4B.PZK", "$1                  M_ZHAT4C.PZK"}));
  EXPECT_TRUE(r[1].empty());
  const Lines& b = r[2];
  ASSERT_GT(b.size(), 9u);
  EXPECT_EQ(b[7], "K  310 6000  120  120   90 2");
  EXPECT_EQ(b[8], sjis(u8"《波圧強度図》〈引き波時 WAVE1  -0.500m〉 〈ｂ点 -1.000m〉"));
  // Levels, highest first; L.W.L. and R.W.L. are equal and come out in the
  // reverse of their list order; each label closer than 112 to the one
  // before is pushed on: R.W.L. 930 → 1042, WAVE1 1070 → 1154, b 1210 →
  // 1266. Leaders from 1958 (dog-leg 35 and 70 up) to 1958 − 70 − 780 =
  // 1108, labels at 1958 − 70 − 35 − 150 = 1703.
  EXPECT_TRUE(has_run(b, {"L  650 1958  650 1108 0 2", "K  636 1703   70   70   90 2", "H.W.L  +1.000"}));
  EXPECT_TRUE(has_run(b, {"L  930 1958  930 1108 0 2", "K  916 1703   70   70   90 2", "L.W.L  +0.000"}));
  EXPECT_TRUE(has_run(b, {"L  930 1958  930 1923 0 2", "L  930 1923 1042 1888 0 2", "L 1042 1888 1042 1108 0 2",
                          "K 1028 1703   70   70   90 2", "R.W.L  +0.000"}));
  EXPECT_TRUE(has_run(b, {"L 1070 1958 1070 1923 0 2", "L 1070 1923 1154 1888 0 2", "L 1154 1888 1154 1108 0 2",
                          "K 1140 1703   70   70   90 2", "WAVE1  -0.500"}));
  EXPECT_TRUE(has_run(b, {"L 1210 1958 1210 1923 0 2", "L 1210 1923 1266 1888 0 2", "L 1266 1888 1266 1108 0 2",
                          "K 1252 1703   70   70   90 2", sjis(u8" b点   -1.000")}));
  // The figure: the base line over the whole distribution, then segment 0
  // (0 to 5 over −0.5 to −1.0) with its diagonal from the base line at its
  // top (the top is not above the still water level) and one number: the
  // triangle of the top pressure 0 gets none, as on the report page. Number
  // 1 at the centroid ((1070 + 2·1210)/3, (2·4693 + 4763)/3) = (1163, 4716),
  // moved by T/2 and T/4.
  EXPECT_TRUE(has_run(b, {"L 3730 4693 1070 4693 0 1", "L 1070 4693 1070 4693 0 1", "L 1070 4693 1070 4693 0 1",
                          "L 1070 4693 1210 4763 0 1", "L 1210 4763 1210 4693 0 1", "L 1070 4693 1210 4763 1 1",
                          "K 1198 4733   70   70   90 2", "1"}));
  // Values: the top one on a leader to LY + 35 + 490 = 5393, the bottom one
  // from P(5) + 70; both labels at 5393 − 35, 14 before their leaders.
  EXPECT_TRUE(has_run(b, {"L 1070 4728 1070 4868 0 1", "L 1070 4868 1070 4903 0 1", "L 1070 4903 1070 5393 0 1",
                          "K 1056 5358   70   70   90 2", "  0.000 kN/m\\U2", "L 1210 4833 1210 4868 0 1",
                          "L 1210 4868 1210 4903 0 1", "L 1210 4903 1210 5393 0 1", "K 1196 5358   70   70   90 2",
                          "  5.000 kN/m\\U2"}));
  // Height 0.500 over 140 units: an arrow (more than 100) at 4693 − 126 with
  // the text 1.3 T off it since 140 < 175: x = 1210 − (140 − 175)/2 = 1227.
  EXPECT_TRUE(has_run(b, {"Y 1070 4567 1210 4567   50   30 2", "K 1227 4476   70   70  180 2", "0.500",
                          "L 1070 4679 1070 4518 0 1", "L 1210 4679 1210 4518 0 1"}));
  // Below the plane (segments 1 and 2) outlines, values and heights but no
  // diagonals and no numbers.
  EXPECT_EQ(starting(b, "L 1210 4693 1350").size(), 0u);
  EXPECT_TRUE(has_run(b, {"L 1210 4693 1210 4763 0 1", "L 1210 4763 1350 4833 0 1", "L 1350 4833 1350 4693 0 1",
                          "L 1350 4903 1350 4868 0 1"}));
  EXPECT_TRUE(has_run(b, {"Y 1350 4567 3730 4567   50   30 2", "K 2628 4588   70   70  180 2", "8.500"}));
  for (const char* n : {"2", "3"}) EXPECT_EQ(std::count(b.begin(), b.end(), n), 0) << n;
  // The uplift under the base of b: 5 drawn 70 below the front toe
  // (X(−1), Y(0)) = (1210, 4248), to the rear toe (1210, Y(8) = 2008).
  EXPECT_TRUE(has_run(b, {"L 1210 4248 1280 4248 0 1", "L 1280 4248 1210 2008 0 1", "K 1273 4262   70   70  180 2",
                          "  5.000 kN/m\\U2"}));
}

TEST(WavePressureSheet, StillWaterLevelMarkedUnlessItIsAWaterLevel) {
  struct Case {
    double swl;
    const char* label;  // the mark's text, or none
  };
  const Case cases[] = {
      {1.00005, nullptr},          // H.W.L. within 0.0001
      {-0.00009, nullptr},         // R.W.L. and L.W.L. within 0.0001
      {-1.0, "WAVE1  -1.000"},     // the study plane of b: marked
      {-0.5, "WAVE1  -0.500"},
  };
  for (const Case& c : cases) {
    auto q = zhat_wall();
    q->in.wave.wv_lvl[0] = c.swl;
    std::vector<Lines> r = run(*q, quaywall::drw_zhat, kZhatSheets);
    const Lines& b = r[2];
    int marks = 0;
    for (const std::string& l : b) marks += l.rfind("WAVE1", 0) == 0;
    EXPECT_EQ(marks, c.label == nullptr ? 0 : 1) << c.swl;
    if (c.label != nullptr) {
      EXPECT_TRUE(std::find(b.begin(), b.end(), c.label) != b.end()) << c.swl;
    }
  }
}

// Sheet of the base point c: zh_pmax = zh_pu = 10,
//   scale = min(3795/8.5, 3150/11.5) = 273.913, zh_ps = 13.6957;
//   trunc(8·scale) = 2191, trunc(10·zh_ps) = 136, W = 3795 − 2327 = 1468;
//   zh_py = 6100 − 734 − 560 − 136 = 4670, zh_wy = 4225, zh_x0 = 3664;
//   X(−0.5) = 1062, X(−1.5) = 1336, X(−7.5) = 2980, X(−10) = 3664;
//   P(10) = 4806.
TEST(WavePressureSheet, UniformSegmentUpliftAndBlockLetter) {
  auto q = zhat_wall();
  std::vector<Lines> r = run(*q, quaywall::drw_zhat, kZhatSheets);
  const Lines& c = r[3];
  ASSERT_GT(c.size(), 9u);
  EXPECT_EQ(c[0], "M_ZHAT4C.PZK");
  EXPECT_EQ(c[8], sjis(u8"《波圧強度図》〈引き波時 WAVE1  -0.500m〉 〈ｃ点-10.000m〉"));
  // The block letter at size 70 although this is the first kit sheet of the
  // run: (2980 + 35, Y(4) + 17) with Y(4) = 4225 − 1095 = 3130.
  EXPECT_TRUE(has_run(c, {"K 3015 3147   70   70   90 2", "A"}));
  // Segment 0 numbers its bottom triangle 1 at ((1062 + 2·1336)/3 + 35,
  // (2·4670 + 4806)/3 + 17); the uniform segment gets number 2 in its
  // middle, ((1336 + 3664)/2 + 35, (4806 + 4670)/2 + 17), and no diagonal.
  EXPECT_TRUE(has_run(c, {"K 1279 4732   70   70   90 2", "1"}));
  EXPECT_TRUE(has_run(c, {"L 1336 4670 1336 4806 0 1", "L 1336 4806 3664 4806 0 1", "L 3664 4806 3664 4670 0 1",
                          "K 2535 4755   70   70   90 2", "2"}));
  EXPECT_EQ(starting(c, "L 3664 4670 1336 4806").size() + starting(c, "L 1336 4670 3664 4806").size(), 0u);
  // Uplift 10 drawn 136 below the front toe (3664, 4225), to the rear toe
  // (3664, 4225 − 2191).
  EXPECT_TRUE(has_run(c, {"L 3664 4225 3800 4225 0 1", "L 3800 4225 3664 2034 0 1", "K 3793 4239   70   70  180 2",
                          " 10.000 kN/m\\U2"}));
}

// A segment whose top lies above the still water level takes its diagonal
// from its bottom end on the base line, and a jump of the pressure at a
// segment boundary gets a label of its own. Point c with two hand-made
// linear segments, 4 to 6 kN/m2 over 1.0 to 0.0 and 8 to 2 over 0.0 to −10,
// still water level +0.5 between their tops, no uplift: zh_pmax 8, zh_pu 0.
//   scale = min(3795/(0.4 + 8), 3150/11) = 286.3636, zh_ps = 14.3182;
//   trunc(8·scale) = 2290, trunc(8·zh_ps) = 114, W = 3795 − 2404 = 1391;
//   zh_py = 6100 − 695 − 560 − 114 = 4731; zh_x0 = 3800;
//   X(1) = 650, X(0) = 937, X(−10) = 3800; P(4) = 4788, P(6) = 4816,
//   P(8) = 4845, P(2) = 4759; LY = 4731 + 114 + 35 = 4880.
TEST(WavePressureSheet, SegmentAboveTheStillWaterLevelAndAPressureJump) {
  auto q = zhat_wall();
  q->g[1].pp = 0.0;
  q->in.wave.wv_lvl[0] = 0.5;
  quaywall::NegativePressureRecord& c = q->ha[2];
  c.n = 2;
  c.np = 2;
  c.kind = {3, 3};
  c.y[0] = {1.0, 0.0};
  c.p[0] = {4.0, 6.0};
  c.y[1] = {0.0, -10.0};
  c.p[1] = {8.0, 2.0};
  c.pu = 0.0;
  std::vector<Lines> r = run(*q, quaywall::drw_zhat, kZhatSheets);
  EXPECT_EQ(r[0], (Lines{"$1                  M_ZHAT4C.PZK"}));
  const Lines& s = r[3];
  EXPECT_EQ(q->lay.zh.zh_x0, 3800);
  // Segment 0 lies above the still water level: diagonal (Xb, zh_py)–(Xa, Pa)
  // and the numbers at ((2·650 + 937)/3, (2·4731 + 4788)/3) = (745, 4750)
  // and ((650 + 2·937)/3, (4788 + 4816 + 4731)/3) = (841, 4778).
  EXPECT_TRUE(has_run(s, {"L  937 4731  650 4788 1 1", "K  780 4767   70   70   90 2", "1",
                          "K  876 4795   70   70   90 2", "2"}));
  // Segment 1 lies below: diagonal (Xa, zh_py)–(Xb, Pb), numbers at
  // ((2·937 + 3800)/3, (4731 + 4845 + 4759)/3) = (1891, 4778) and
  // ((937 + 2·3800)/3, (2·4731 + 4759)/3) = (2845, 4740).
  EXPECT_TRUE(has_run(s, {"L  937 4731 3800 4759 1 1", "K 1926 4795   70   70   90 2", "3",
                          "K 2880 4757   70   70   90 2", "4"}));
  // The bottom value of segment 0 starts below the larger pressure 8 that
  // follows, at P(8) + 70; the jump to 8 is labelled 84 beyond that leader's
  // corner (937) without a leader of its own.
  EXPECT_TRUE(has_run(s, {"L  937 4915  937 4880 0 1", "L  937 4880  937 4915 0 1", "L  937 4915  937 5405 0 1",
                          "K  923 5370   70   70   90 2", "  6.000 kN/m\\U2"}));
  EXPECT_TRUE(has_run(s, {"K 1021 5370   70   70   90 2", "  8.000 kN/m\\U2"}));
  // No uplift figure: the only texts at 180° are the two heights.
  int at180 = 0;
  for (const std::string& l : starting(s, "K ")) at180 += l.find("  180 2") != std::string::npos;
  EXPECT_EQ(at180, 2);
}

}  // namespace
