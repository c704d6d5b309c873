// The study-conditions sheet: its list, layout and centring, the study-point
// table and marks, the soil groups with their labels moved out of the band
// of the R.W.L. label, the one-layer label, and the fill layer lines with
// their three starting points. Positions worked out by hand from
//   X(z) = 3800 − trunc((z − zmin)·scale),  Y(x) = col_y[2] − trunc((x − xmin)·scale).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "quaywall/drawing/cond_sheet.h"
#include "quaywall/drawing/steps.h"
#include "tests/quaywall/drawing/sheet.h"
#include "tests/quaywall/stability/simple_wall.h"

namespace {

using drwtest::drawn;
using kbwtest::sjis;
using Lines = std::vector<std::string>;

bool has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }

// The text written after the K command `cmd`, or "" when there is none.
std::string text_at(const Lines& l, const std::string& cmd) {
  auto it = std::find(l.begin(), l.end(), cmd);
  return it != l.end() && it + 1 != l.end() ? *(it + 1) : std::string();
}

void set_soil(common::BackfillSoil& s, int k, double phi, double gam, double gam_w) {
  s.phi[k] = phi;
  s.gam[k][0] = gam;
  s.gam[k][1] = gam_w;
}

// One rectangle block 9 m wide from −5 up to 0, the study point at its base
// (0, −5), the back face at x 9 with the wall-back points at 0, −1 and −5;
// H.W.L. +1.0, L.W.L. 0, R.W.L. −3.
std::unique_ptr<quaywall::Quaywall> block_wall() {
  auto q = stabtest::simple_wall();
  q->in.blk[1].type = -1;
  stabtest::rect_block(q->in.blk[0], 0.0, -5.0, 9.0, 0.0);
  common::StudyPoint& p = q->in.pt[0];
  p.blk_on[1] = 0;
  p.x = 0.0;
  p.y = -5.0;
  p.n_bk = 3;
  const double y[3] = {0.0, -1.0, -5.0};
  for (int k = 0; k < 3; ++k) {
    p.bk_x[k] = 9.0;
    p.bk_y[k] = y[k];
  }
  set_soil(p.soil, 0, 30, 18, 10);
  set_soil(p.soil, 1, 35, 19, 11);
  set_soil(q->in.soil, 0, 30, 18, 10);
  q->in.dc.hwl = 1.0;
  q->in.dc.lwl = 0.0;
  q->in.dc.rwl = -3.0;
  q->cs.crown_lvl = 0.0;
  q->cs.base_lvl = -5.0;
  std::snprintf(q->cs.case_cap[0], sizeof q->cs.case_cap[0], "%s", "CASE0");
  return q;
}

struct CondRun {
  Lines list, sheet;
};

CondRun run_cond(quaywall::Quaywall& q) {
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  quaywall::drw_cond(q);
  return {kbwtest::split_lines(kbwtest::read_file(dir.file("KBW01KZM.PDT"))),
          kbwtest::split_lines(kbwtest::read_file(dir.file("M_GZM00.PZK")))};
}

TEST(StudyConditions, CentredSheetWithTableMarksAndSoilGroups) {
  auto q = block_wall();
  CondRun r = run_cond(*q);
  ASSERT_EQ(r.list.size(), 3u);  // no end directive
  EXPECT_EQ(r.list[0], sjis(u8"検討条件図　　　 CASE0"));
  EXPECT_EQ(r.list[2], "$1                  M_GZM00.PZK");
  ASSERT_GE(r.sheet.size(), 9u);
  EXPECT_EQ(r.sheet[0], "M_GZM00.PZK");
  EXPECT_EQ(r.sheet[7], "K  325 6000  150  150   90 2");
  EXPECT_EQ(r.sheet[8], sjis(u8"《 検 討 条 件 図 》 CASE0"));
  const Lines& l = r.sheet;

  // Extent x 0 to 9, levels −5 to +1 (H.W.L.); nothing beyond the block, so
  // the soil-label column is kept: drawing column 5700 − 815 − 100 − 1225 −
  // 770 = 2790, scale min(2790/9, 2800/6) = 310, zmin lowered by a third of
  // the spare (2800 − 1860)/3 = 313.3 units. Centred: 815 + 200 + 2790 +
  // 1225 + 805 = 5835, col_y[0] = 6100 − (5700 − 5835)/2 = 6167, col_y[2] =
  // 6167 − 815 − 200 = 5152, col_y[3] = 2362, col_y[4] = 1137.
  // X(−5) = 3800 − 313 = 3487; the block's base from x 0 to x 9.
  EXPECT_TRUE(has(l, "L 3487 5152 3487 2362 0 3"));

  // The table: header column at x 480, one row 80 further, rows from y 300
  // to 300 + 35·23 = 1105; the mark of point a at (3487, 5152), radius 17,
  // its letter at (+17, +trunc(1.3·70)).
  EXPECT_TRUE(has(l, "L  480  300  480 1105 0 2"));
  EXPECT_EQ(text_at(l, "K  475 1070   70   70   90 2"), sjis(u8"検 討 点"));
  EXPECT_TRUE(has(l, "L  560  300  560 1105 0 2"));
  EXPECT_EQ(text_at(l, "K  555 1070   70   70   90 2"), sjis(u8" a点(  0.000, -5.000)"));
  EXPECT_TRUE(has(l, "A 3487 5152   17 2"));
  EXPECT_EQ(text_at(l, "K 3504 5243   70   70   90 2"), "a");
  EXPECT_TRUE(has(l, "L  400 1105  560 1105 0 2"));

  // Surface: level from the wall-back top (9, 0) = (1937, 2362) out to
  // col_y[4]; its far end at (5152 − 1137)/310 = 12.952 m.
  EXPECT_TRUE(has(l, "L 1937 2362 1937 1137 0 2"));
  EXPECT_DOUBLE_EQ(q->lay.end_x, 12.952);
  // R.W.L. −3 at X 3800 − trunc(620 + 313.3) = 2867, from the back face.
  EXPECT_TRUE(has(l, "L 2867 2362 2867 1137 0 2"));
  EXPECT_EQ(text_at(l, "K 2853 1697   70   70   90 2"), "R.W.L   -3.000");
  // Soil groups 0 to −1 and −1 to −5, a boundary line at the face of each
  // group's bottom. Labels at MY = 1137 + 35·35 = 2362: the first at
  // X(−0.5) + 35 = 2092 + 35; the second, at X(−3) + 35 = 2902, falls in the
  // band 2867 − 112 .. 2867 + 84 + 30 of the R.W.L. label and moves below
  // R.W.L. (the part below is not smaller): X(−4) + 35 = 3177 + 35.
  EXPECT_TRUE(has(l, "L 2247 2362 2247 1137 1 2"));
  EXPECT_TRUE(has(l, "L 3487 2362 3487 1137 1 2"));
  EXPECT_EQ(text_at(l, "K 2127 2362   70   70   90 2"), sjis(u8"     γ= 18.00,γ'= 10.00,φ= 30.00ﾟ"));
  EXPECT_EQ(text_at(l, "K 3212 2362   70   70   90 2"), sjis(u8"     γ= 19.00,γ'= 11.00,φ= 35.00ﾟ"));
}

TEST(StudyConditions, EqualSoilsShareOneLabelAndNoLine) {
  auto q = block_wall();
  set_soil(q->in.pt[0].soil, 1, 30, 18, 10);
  Lines l = run_cond(*q).sheet;
  // One group from 0 to −5: its label at X(−2.5) + 35 = 3800 − trunc(775 +
  // 313.3) + 35 = 2747, just short of the band 2755 .. 2981; no line at −1.
  EXPECT_EQ(text_at(l, "K 2747 2362   70   70   90 2"), sjis(u8"     γ= 18.00,γ'= 10.00,φ= 30.00ﾟ"));
  EXPECT_FALSE(has(l, "L 2247 2362 2247 1137 1 2"));
}

TEST(StudyConditions, OneLayerSoilBesideLoadsBeyondTheWall) {
  auto q = block_wall();
  q->in.dc.soil_mode = 1;
  // A zone of the normal L.W.L. case ending at x 11 widens the extent: no
  // soil-label column and no centring. Columns 815, 100, 4015, 0, 770 from
  // 6100: col_y[2] = 5185, col_y[3] = col_y[4] = 1170. Scale min(4015/11,
  // 2800/6) = 365, zmin lowered by (2800 − 2190)/3 = 203.3 units.
  q->in.sz.x1[0] = 10.0;
  q->in.sz.x2[0] = 11.0;
  q->in.sz.q[0][0] = 5.0;
  struct Case {
    double rwl;
    std::string label;
  };
  // R.W.L. −3 (X 3800 − trunc(730 + 203.3) = 2867): the label at X(−2.5) =
  // 3800 − trunc(912.5 + 203.3) = 2685, without the half-size shift, is out
  // of the band 2755 .. 2981. R.W.L. −2.5 (X 2685): it moves below R.W.L.,
  // to X(−3.75) + 35 = 3800 − trunc(456.25 + 203.3) + 35 = 3176.
  for (const Case& c : {Case{-3.0, "K 2685 2395   70   70   90 2"}, Case{-2.5, "K 3176 2395   70   70   90 2"}}) {
    q->in.dc.rwl = c.rwl;
    Lines l = run_cond(*q).sheet;
    EXPECT_TRUE(has(l, "L 3597 5185 3597 1900 0 3")) << c.rwl;  // the block's base, Y(9) = 1900
    EXPECT_EQ(text_at(l, c.label), sjis(u8"     γ= 18.00,γ'= 10.00,φ= 30.00ﾟ")) << c.rwl;
    // The bottom line from the face at x 9.
    EXPECT_TRUE(has(l, "L 3597 1900 3597 1170 1 2")) << c.rwl;
  }
}

TEST(StudyConditions, FillLayerLinesStartAtTheSurface) {
  auto q = stabtest::simple_wall();
  quaywall::DrawLayout& lay = q->lay;
  lay.txt = {70, 70, 0, 0, 0, 0, 0};
  lay.xmin = 0.0;
  lay.zmin = -10.0;
  lay.scale = 250.0;
  lay.col_y = {5773, 4958, 4758, 2758, 1533, 0, 0, 0, 0, 0};
  common::FillProfile& fp = q->in.fp;
  fp.fill_on = 1;
  fp.n_fp = 3;
  fp.fp_x = {8.0, 12.0, 16.0};
  fp.fp_y = {0.0, 2.0, 2.0};
  fp.n_fl = 3;
  q->in.fl[0] = {3.0, 18.0, 10.0, 0.0};
  q->in.fl[1] = {2.0, 19.0, 11.0, 0.0};
  q->in.fl[2] = {1.0, 20.0, 12.0, 0.0};
  Lines l = drawn([&](platform::TextWriter& f) { quaywall::cond_ground(*q, 0, f); });
  // X(3) = 550, X(2) = 800, X(1) = 1050. Level 3 meets no surface point and
  // crosses no segment: 35·12 = 420 units from col_y[4]. Level 2 starts at
  // the last surface point at that level, (16, 2): Y = 4758 − 4000. Level 1
  // crosses the segment (8, 0)–(12, 2) at x 10: Y = 4758 − 2500.
  EXPECT_TRUE(has(l, "L  550 1953  550 1533 1 2"));
  EXPECT_TRUE(has(l, "L  800  758  800 1533 1 2"));
  EXPECT_TRUE(has(l, "L 1050 2258 1050 1533 1 2"));
  EXPECT_EQ(text_at(l, "K  536 1883   70   70   90 2"), "  +3.000");
  // Unit weights midway to the next layer's top, the last one midway to the
  // wall-back top X(0) = 1300, plus 35; at 1533 + 35·18.
  EXPECT_EQ(text_at(l, "K  710 2163   70   70   90 2"), sjis(u8"γ=18.00,γ'=10.00"));
  EXPECT_EQ(text_at(l, "K  960 2163   70   70   90 2"), sjis(u8"γ=19.00,γ'=11.00"));
  EXPECT_EQ(text_at(l, "K 1210 2163   70   70   90 2"), sjis(u8"γ=20.00,γ'=12.00"));
}

}  // namespace
