// The drawing kit: extent, scale and cross-section of a simple wall, the level
// marks, the back face at a level, and the force and surcharge arrows, all
// with sheet coordinates worked out by hand from the mapping
//   sheet x = ox − trunc((z − zmin)·scale),  sheet y = oy − trunc((x − xmin)·scale).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "quaywall/drawing/kit.h"
#include "tests/quaywall/drawing/sheet.h"
#include "tests/quaywall/stability/simple_wall.h"

namespace {

using drwtest::drawn;
using kbwtest::sjis;
using Lines = std::vector<std::string>;

// The columns of the external forces summary: col_w[2] = 1956, col_y[1] =
// 5285, col_y[2] = 5255.
void gzm_columns(quaywall::DrawLayout& lay) {
  lay.txt = {70, 70, 60, 70, 70, 60, 70};
  lay.col_w[2] = 1956;
  lay.col_y[1] = 5285;
  lay.col_y[2] = 5255;
}

// The simple wall on a layout of 100 units per metre with level -12 at
// sheet x 3800 and x 0 at sheet y 5255.
std::unique_ptr<quaywall::Quaywall> laid_out() {
  auto q = stabtest::simple_wall();
  gzm_columns(q->lay);
  q->lay.zmin = -12.0;
  q->lay.xmin = 0.0;
  q->lay.scale = 100.0;
  return q;
}

TEST(Kit, ExtentScaleAndOutlineOfASimpleWall) {
  auto q = stabtest::simple_wall();
  q->in.dc.hwl = 1.0;
  q->in.dc.lwl = 0.0;
  q->in.dc.rwl = 0.5;
  q->in.blk[0].lbl_x = 4.0;
  q->in.blk[0].lbl_y = -7.5;
  q->in.blk_no[0] = 0;
  q->in.blk_no[1] = 1;
  gzm_columns(q->lay);
  quaywall::set_bbox(*q, 0);
  // Blocks from x 0 to 8 and levels -10 to 0; H.W.L. +1.0 widens only zmax.
  EXPECT_DOUBLE_EQ(q->lay.bxmax, 8.0);
  EXPECT_DOUBLE_EQ(q->lay.bzmax, 0.0);
  EXPECT_DOUBLE_EQ(q->lay.zmax, 1.0);
  quaywall::set_scale(*q, 0);
  // 1956/8 = 244.5 < 3200/11 = 290.9; the width is filled, so no centring
  // shift; zmin moves down by a third of the spare height:
  // (3200 − 11·244.5)/3/244.5 = 510.5/733.5.
  EXPECT_DOUBLE_EQ(q->lay.scale, 244.5);
  EXPECT_DOUBLE_EQ(q->lay.xmin, 0.0);
  EXPECT_NEAR(q->lay.zmin, -10.0 - 510.5 / 733.5, 1e-12);

  Lines l = drawn([&](platform::TextWriter& w) { quaywall::drw_wall(*q, w, 3800, 5255, 0); });
  // z -10: 3800 − trunc(170.17) = 3630; z -5: 3800 − trunc(1392.67) = 2408;
  // z 0: 3800 − trunc(2615.17) = 1185; x 0: 5255; x 8: 5255 − 1956 = 3299.
  // The letter of block 0 at (4, -7.5): 3800 − trunc(781.42) = 3019 and
  // 5255 − 978 = 4277, moved by txt/2 = 35 and txt/4 = 17.
  Lines want = {
      "L 3630 5255 3630 3299 0 3", "L 3630 3299 2408 3299 0 3", "L 2408 3299 2408 5255 0 3",
      "L 2408 5255 3630 5255 0 3", "K 3054 4294   70   70   90 2", "A",
      "L 2408 5255 2408 3299 0 3", "L 2408 3299 1185 3299 0 3", "L 1185 3299 1185 5255 0 3",
      "L 1185 5255 2408 5255 0 3",
  };
  // Block 1 has its letter at (0, 0): 3800 − 2615 + 35 and 5255 + 17.
  want.push_back("K 1220 5272   70   70   90 2");
  want.push_back("B");
  EXPECT_EQ(l, want);
}

TEST(Kit, ScaleModesCentreOnlyTheExternalForcesSheet) {
  auto q = stabtest::simple_wall();
  // A tall narrow wall: 2 m wide, 10 m high.
  stabtest::rect_block(q->in.blk[0], 0.0, -10.0, 2.0, -5.0);
  stabtest::rect_block(q->in.blk[1], 0.0, -5.0, 2.0, 0.0);
  gzm_columns(q->lay);
  struct Case {
    int mode;
    double scale, xmin, zmin;
  };
  // Mode 0: 3200/10 = 320 < 1956/2; xmin −= (1956 − 640)/2/320 = 2.05625.
  // Mode 1: 2800/10 = 280, zmin and xmin stay. Mode 2: 2700/10 = 270.
  for (const Case& c : {Case{0, 320.0, -2.05625, -10.0}, Case{1, 280.0, 0.0, -10.0}, Case{2, 270.0, 0.0, -10.0}}) {
    quaywall::set_bbox(*q, 0);
    quaywall::set_scale(*q, c.mode);
    EXPECT_DOUBLE_EQ(q->lay.scale, c.scale) << c.mode;
    EXPECT_NEAR(q->lay.xmin, c.xmin, 1e-12) << c.mode;
    EXPECT_NEAR(q->lay.zmin, c.zmin, 1e-12) << c.mode;
  }
}

TEST(Kit, AnExtentWithNoDrawnBlockStillGivesAPositiveScale) {
  auto q = stabtest::simple_wall();
  gzm_columns(q->lay);
  for (auto& b : q->in.blk) b.type = -1;
  // Only the water levels widen the extent: levels 0 to 2, no width.
  q->in.dc.hwl = 2.0;
  quaywall::set_bbox(*q, 0);
  quaywall::set_scale(*q, 0);
  EXPECT_DOUBLE_EQ(q->lay.scale, 1600.0);  // 3200/2
  // Nothing at all: everything at one level.
  q->in.dc.hwl = 0.0;
  quaywall::set_bbox(*q, 0);
  quaywall::set_scale(*q, 0);
  EXPECT_GT(q->lay.scale, 0.0);
  EXPECT_TRUE(std::isfinite(q->lay.xmin));
  int x = quaywall::sheet_x(q->lay, 0.0, 3800);
  int y = quaywall::sheet_y(q->lay, 0.0, 5255);
  EXPECT_TRUE(x > 300 && x < 4000) << x;
  EXPECT_TRUE(y > 300 && y <= 6200) << y;
}

TEST(Kit, EachCoordinateIsTruncatedTowardZero) {
  quaywall::DrawLayout lay;
  lay.xmin = 0.0;
  lay.zmin = 0.0;
  lay.scale = 100.0;
  // x −0.0157 m: −1.57 units truncated to −1 (floor would give −2).
  EXPECT_EQ(quaywall::sheet_y(lay, -0.0157, 5000), 5001);
  EXPECT_EQ(quaywall::sheet_x(lay, 0.0157, 3800), 3799);
  EXPECT_EQ(quaywall::sheet_x(lay, -0.0157, 3800), 3801);
}

TEST(Kit, ExtentSkipsEmptySlotsAndKeepsBlocksOfOtherPoints) {
  auto q = stabtest::simple_wall();
  gzm_columns(q->lay);
  // A third block only study point 1 uses, up to x 12; a slot of negative
  // type flagged by the point adds nothing.
  q->in.dc.n_pt = 2;
  q->in.pt[1] = q->in.pt[0];
  q->in.pt[1].blk_on = {};
  stabtest::rect_block(q->in.blk[2], 8.0, -10.0, 12.0, -8.0);
  q->in.pt[1].blk_on[2] = 1;
  q->in.blk[3].type = -1;
  q->in.blk[3].px[10] = 50.0;
  q->in.pt[0].blk_on[3] = 1;
  quaywall::set_bbox(*q, 0);
  EXPECT_DOUBLE_EQ(q->lay.xmax, 12.0);
  // Zones widen the study conditions extent only when their L.W.L. normal
  // intensity is not 0 and they have an end.
  q->in.sz.x1 = {14.0, 20.0, 30.0, 0.0};
  q->in.sz.x2 = {16.0, 999.0, 40.0, 0.0};
  q->in.sz.q[0] = {5.0, 0, 0, 0, 0};
  q->in.sz.q[1] = {5.0, 0, 0, 0, 0};
  q->in.sz.q[2] = {0.0, 5.0, 5.0, 5.0, 5.0};
  quaywall::set_bbox(*q, 1);
  EXPECT_DOUBLE_EQ(q->lay.xmax, 16.0);
  quaywall::set_bbox(*q, 0);
  EXPECT_DOUBLE_EQ(q->lay.xmax, 12.0);
}

TEST(Kit, WallFaceIncludesTheClosingEdge) {
  auto q = stabtest::simple_wall();
  for (auto& b : q->in.blk) b.type = -1;
  // A polygon listed from its top heel corner: the closing edge, from the
  // bottom heel corner back up, is the back face at x 8.
  common::WallBlock& b = q->in.blk[0];
  b.type = 0;
  b.n = 4;
  const double px[4] = {8, 0, 0, 8}, py[4] = {0, 0, -10, -10};
  for (int k = 0; k < 4; ++k) {
    b.px[k] = px[k];
    b.py[k] = py[k];
  }
  double x = -1;
  EXPECT_EQ(quaywall::wall_face_x(*q, -5.0, &x), 0);
  EXPECT_DOUBLE_EQ(x, 8.0);
  // Above the wall nothing crosses.
  EXPECT_EQ(quaywall::wall_face_x(*q, 5.0, &x), 1);
  EXPECT_DOUBLE_EQ(x, 0.0);
  // A block beyond 100 m is not met by the level line.
  b.x0 = 150.0;
  EXPECT_EQ(quaywall::wall_face_x(*q, -5.0, &x), 1);
}

TEST(Kit, LevelMarksSortEqualLevelsInReverseListOrder) {
  auto q = laid_out();
  q->in.dc.hwl = 2.0;
  q->in.dc.rwl = 0.0;
  q->in.dc.lwl = 0.0;
  q->cs.crown_lvl = 0.0;
  q->cs.base_lvl = -10.0;  // equal to the study plane: no mark of its own
  Lines l = drawn([&](platform::TextWriter& w) { quaywall::drw_lvl(*q, 0, w); });
  // List: H.W.L 2, R.W.L 0, L.W.L 0, a点 −10, crest 0. Highest first, the
  // three levels 0 in reverse list order: crest, L.W.L, R.W.L. With t = 70:
  // Y0 = 5285, Y1 = 5320, Y2 = 5355; the label at Y2 + 35·15 = 5880 and
  // X' − 14; leaders end at Y2 + 35·17 + 150 = 6100 (water), Y2 + 35·11 =
  // 5740 (other), Y2 + 35·17 = 5950 (study point). Level 2 is at
  // 3800 − 1400 = 2400, level 0 at 2600, level −10 at 3600; the marks at
  // level 0 after the first are pushed on by trunc(1.6·70) = 112.
  auto wl = [](int x, int y) {
    // The water-level symbol turned a quarter: (px, py) → (x + py − y, y − px + x).
    return Lines{
        "L " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x - 50) + " " + std::to_string(y + 25) + " 0 2",
        "L " + std::to_string(x - 50) + " " + std::to_string(y + 25) + " " + std::to_string(x - 50) + " " + std::to_string(y - 25) + " 0 2",
        "L " + std::to_string(x - 50) + " " + std::to_string(y - 25) + " " + std::to_string(x) + " " + std::to_string(y) + " 0 2",
        "L " + std::to_string(x + 10) + " " + std::to_string(y + 75) + " " + std::to_string(x + 10) + " " + std::to_string(y - 75) + " 0 2",
        "L " + std::to_string(x + 20) + " " + std::to_string(y + 50) + " " + std::to_string(x + 20) + " " + std::to_string(y - 50) + " 0 2",
        "L " + std::to_string(x + 30) + " " + std::to_string(y + 25) + " " + std::to_string(x + 30) + " " + std::to_string(y - 25) + " 0 2",
    };
  };
  Lines want = {"L 2400 5285 2400 6100 0 2", "K 2386 5880   70   70   90 2", "H.W.L   +2.000"};
  for (const std::string& s : wl(2400, 5990)) want.push_back(s);
  for (const std::string& s : Lines{"L 2600 5285 2600 5740 0 2", "K 2586 5880   70   70   90 2", "        +0.000",
                                    "L 2600 5285 2600 5320 0 2", "L 2600 5320 2712 5355 0 2",
                                    "L 2712 5355 2712 6100 0 2", "K 2698 5880   70   70   90 2", "L.W.L   +0.000"}) {
    want.push_back(s);
  }
  for (const std::string& s : wl(2712, 5990)) want.push_back(s);
  for (const std::string& s : Lines{"L 2600 5285 2600 5320 0 2", "L 2600 5320 2824 5355 0 2",
                                    "L 2824 5355 2824 6100 0 2", "K 2810 5880   70   70   90 2", "R.W.L   +0.000"}) {
    want.push_back(s);
  }
  for (const std::string& s : wl(2824, 5990)) want.push_back(s);
  for (const std::string& s : Lines{"L 3600 5285 3600 5950 0 2", "K 3586 5880   70   70   90 2", sjis(u8" a点   -10.000")}) {
    want.push_back(s);
  }
  EXPECT_EQ(l, want);
}

TEST(Kit, LevelListsOfTheOtherSheets) {
  auto q = laid_out();
  q->in.dc.hwl = 2.0;
  q->in.dc.lwl = 0.0;
  q->cs.crown_lvl = 1.0;
  q->cs.base_lvl = -10.0;
  q->in.fp.fill_on = 1;  // the crest is never marked with a fill shape
  // Elevations: one equal to the crest (dropped on the study conditions
  // sheet although the crest has no entry there), one of its own.
  q->in.dim.n_dim[4] = 2;
  q->in.dim.dim_y[4][0] = 1.0;
  q->in.dim.dim_y[4][1] = -4.0;
  auto texts = [&](int who) {
    Lines l = drawn([&](platform::TextWriter& w) { quaywall::drw_lvl(*q, who, w); });
    Lines t;
    for (std::size_t k = 0; k + 1 < l.size(); ++k) {
      if (l[k][0] == 'K') t.push_back(l[k + 1]);
    }
    return t;
  };
  EXPECT_EQ(texts(-1), (Lines{"H.W.L   +2.000", "L.W.L   +0.000", "        -4.000", "       -10.000"}));
  // The load conversion sheets list every study point ("  %c点").
  q->in.dc.n_pt = 2;
  q->in.pt[1].y = -4.0;
  EXPECT_EQ(texts(-2), (Lines{"H.W.L   +2.000", "L.W.L   +0.000", sjis(u8"  b点   -4.000"), sjis(u8"  a点  -10.000")}));
  // A wave case adds its still water level under its name unless a level
  // lies within 0.0001 of it.
  q->in.dc.n_pt = 1;
  q->cs.phase = 1;
  q->cs.wave_no = 1;
  q->in.wave.wv_lvl[1] = 2.00005;
  std::snprintf(q->in.wave.wv_name[1], 16, "%s", "WAVE1");
  q->in.dim.n_dim[4] = 0;
  q->in.dc.rwl = 0.5;
  EXPECT_EQ(texts(0), (Lines{"H.W.L   +2.000", "R.W.L   +0.500", "L.W.L   +0.000", sjis(u8" a点   -10.000")}));
  q->in.wave.wv_lvl[1] = 1.5;
  EXPECT_EQ(texts(0),
            (Lines{"H.W.L   +2.000", "WAVE1   +1.500", "R.W.L   +0.500", "L.W.L   +0.000", sjis(u8" a点   -10.000")}));
}

TEST(Kit, ForceArrowsAtTheirPointsOfAction) {
  auto q = laid_out();
  q->in.dc.n_frc[0] = 2;
  common::OtherForce& a = q->in.frc[0][0];
  a = {};
  std::snprintf(a.name, sizeof a.name, "%s", "BOLLARD");
  a.h = 50.0;
  a.v = -20.0;
  a.x = 2.0;
  a.y = -2.0;
  common::OtherForce& b = q->in.frc[1][0];
  b = {};
  std::snprintf(b.name, sizeof b.name, "%s", "F2");
  b.h = -1.0;
  b.x = 4.0;
  b.y = -4.0;
  Lines l = drawn([&](platform::TextWriter& w) { quaywall::frc_arrows(*q, w); });
  // F = 50, so 4 units per kN/m. A at (2800, 5055): h 50 is 200 long; v −20
  // would be 80, less than 100, so it is drawn 75 long toward −x. B at
  // (3000, 4855): h −1 is drawn 75 long toward −y.
  Lines dots;
  auto dot = [&](const std::string& at) {
    Lines d;
    for (const char* r : {"  10 1", "   8 1", "   6 1", "   4 1", "   2 1"}) d.push_back("A " + at + " " + r);
    return d;
  };
  Lines want = {"Y 2800 5055 2800 5255   50   30 1"};
  for (const std::string& s : dot("2800 5055")) want.push_back(s);
  for (const std::string& s : Lines{"K 2800 5355   50   50   90 2", " 50.000 kN/m", "K 2740 5255   50   50   90 2",
                                    "BOLLARD", "Y 2800 5055 2725 5055   50   30 1"}) {
    want.push_back(s);
  }
  for (const std::string& s : dot("2800 5055")) want.push_back(s);
  for (const std::string& s : Lines{"K 2715 5192   50   50   90 2", " 20.000 kN/m", "K 2655 5192   50   50   90 2",
                                    "BOLLARD", "Y 3000 4855 3000 4780   50   30 1"}) {
    want.push_back(s);
  }
  for (const std::string& s : dot("3000 4855")) want.push_back(s);
  for (const std::string& s :
       Lines{"K 3000 4830   50   50   90 2", "  1.000 kN/m", "K 2940 4830   50   50   90 2", "F2"}) {
    want.push_back(s);
  }
  EXPECT_EQ(l, want);
  // At wave recession the forces of slot 2 are drawn; it has none.
  q->cs.phase = 1;
  EXPECT_TRUE(drawn([&](platform::TextWriter& w) { quaywall::frc_arrows(*q, w); }).empty());
}

TEST(Kit, SurchargeStripsGetOneLabelPerRunOfEqualIntensity) {
  auto q = laid_out();
  quaywall::DrawLayout& lay = q->lay;
  lay.end_x = 15.0;
  lay.end_z = 0.0;
  q->cs.zone_on = {1, 1, 0};
  q->in.sz.q[0] = {10.0, 0, 0, 0, 0};
  q->in.sz.q[1] = {20.0, 0, 0, 0, 0};
  q->in.sz.q[2] = {90.0, 0, 0, 0, 0};  // zone not acting
  quaywall::q_scale(*q);
  EXPECT_DOUBLE_EQ(lay.q_max, 20.0);
  EXPECT_DOUBLE_EQ(lay.q_scale, 10.0);
  q->strip.nstrip = 3;
  q->strip.x1 = {8.0, 10.0, 12.0};
  q->strip.x2 = {10.0, 12.0, 999.0};
  q->strip.y1 = q->strip.y2 = {0.0, 0.0, 0.0};
  q->strip.q = {10.0, 10.0, 20.0};
  Lines l = drawn([&](platform::TextWriter& w) { quaywall::q_arrows(*q, w); });
  // Level 0 at sheet x 2600; x 8, 10, 12, 15 at sheet y 4455, 4255, 4055,
  // 3755. 10 kN/m2 is 100 units high, 20 is 200. Arrows every 80 units from
  // one step inside the strip while y ≥ its end + 40, head 35 by 17. The
  // first label is centred over both 10-strips: (4455 + 4055)/2 + 8·35 at
  // 2500 − 14; the open strip reaches the end of the surface without a
  // closing line.
  Lines want = {
      "L 2600 4455 2500 4455 0 2",         "L 2500 4455 2500 4255 0 2",         "L 2500 4255 2600 4255 0 2",
      "Y 2500 4375 2600 4375   35   17 1", "Y 2500 4295 2600 4295   35   17 1", "L 2600 4255 2500 4255 0 2",
      "L 2500 4255 2500 4055 0 2",         "L 2500 4055 2600 4055 0 2",         "Y 2500 4175 2600 4175   35   17 1",
      "Y 2500 4095 2600 4095   35   17 1", "K 2486 4535   70   70   90 2",      sjis(u8"ω = 10.000kN/m\\U2"),
      "L 2600 4055 2400 4055 0 2",         "L 2400 4055 2400 3755 0 2",         "Y 2400 3975 2600 3975   35   17 1",
      "Y 2400 3895 2600 3895   35   17 1", "Y 2400 3815 2600 3815   35   17 1", "K 2386 4185   70   70   90 2",
      sjis(u8"ω = 20.000kN/m\\U2"),
  };
  EXPECT_EQ(l, want);
}

// The scale of the surcharge arrows comes from the intensity column of the
// case: 0 normal L.W.L., 1 seismic L.W.L., 2 normal H.W.L., 3 seismic H.W.L.,
// 4 every wave-recession case. Zones 0 and 1 act, zone 2 does not; each
// column has another largest acting intensity, so a case that read any other
// column (tide and condition swapped, column 0 always, a wave case taken by
// its tide level) would get another scale. The largest is drawn 200 high.
TEST(Kit, SurchargeScaleTakesTheIntensityColumnOfTheCase) {
  struct Case {
    const char* name;
    int phase, tide, cond, wave_no;
    double q_max;  // largest of zones 0 and 1 in the column of the case
    double scale;  // 200 / q_max
  };
  const Case cases[] = {
      {"normal L.W.L.", 0, 0, 0, 0, 16.0, 200.0 / 16.0},   // column 0: max(10, 16)
      {"seismic L.W.L.", 0, 0, 1, 0, 20.0, 200.0 / 20.0},  // column 1: max(20, 8)
      {"normal H.W.L.", 0, 1, 0, 0, 30.0, 200.0 / 30.0},   // column 2: max(30, 24)
      {"seismic H.W.L.", 0, 1, 1, 0, 80.0, 200.0 / 80.0},  // column 3: max(40, 80)
      {"wave case 1", 1, 0, 0, 1, 50.0, 200.0 / 50.0},     // column 4: max(50, 25)
      {"wave case 2", 1, 0, 0, 2, 50.0, 200.0 / 50.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto q = stabtest::simple_wall();
    q->cs.phase = c.phase;
    q->cs.tide = c.tide;
    q->cs.cond = c.cond;
    q->cs.wave_no = c.wave_no;
    q->cs.zone_on = {1, 1, 0};
    q->in.sz.q[0] = {10.0, 20.0, 30.0, 40.0, 50.0};
    q->in.sz.q[1] = {16.0, 8.0, 24.0, 80.0, 25.0};
    q->in.sz.q[2] = {99.0, 99.0, 99.0, 99.0, 99.0};  // larger than all, but not acting
    quaywall::q_scale(*q);
    EXPECT_DOUBLE_EQ(q->lay.q_max, c.q_max);
    EXPECT_DOUBLE_EQ(q->lay.q_scale, c.scale);
  }
}

TEST(Kit, SurchargeArrowRowsOnASlopeAndWithoutRoom) {
  auto q = stabtest::simple_wall();
  q->lay.txt[1] = 70;
  // Slope (2300 − 2500)/(4255 − 4455) = 1; len 30 ≤ 35: plain lines.
  Lines l = drawn([&](platform::TextWriter& w) { quaywall::q_arrow_row(*q, 2500, 2300, 4455, 4255, 30, 80, w); });
  EXPECT_EQ(l, (Lines{"L 2420 4375 2450 4375 0 2", "L 2340 4295 2370 4295 0 2"}));
  // Both ends at one sheet y: no arrows, no trap.
  EXPECT_TRUE(drawn([&](platform::TextWriter& w) { quaywall::q_arrow_row(*q, 2500, 2300, 4455, 4455, 30, 80, w); })
                  .empty());
  // No surcharge acting: scale 0.
  q->cs.zone_on = {0, 0, 0};
  quaywall::q_scale(*q);
  EXPECT_DOUBLE_EQ(q->lay.q_scale, 0.0);
}

}  // namespace

namespace {

TEST(Kit, CatalogueBlockDrawnReflectedWithinItsWidth) {
  auto q = laid_out();
  for (auto& b : q->in.blk) b.type = -1;
  common::WallBlock& b = q->in.blk[0];
  b.type = 8;
  b.cat_no = 0;
  b.x0 = 10.0;
  b.y0 = -10.0;
  common::CatalogueBlock& c = q->in.cat[0];
  c.b = 3.0;
  c.n_cp = 2;
  c.cp_x[1] = 0.0;
  c.cp_y[1] = 0.0;
  c.cp_x[2] = 1.0;
  c.cp_y[2] = 2.0;
  c.n_cl = 1;
  c.cl_a[1] = 1;
  c.cl_b[1] = 2;
  // Levels −10 and −8 at sheet x 3600 and 3400; x 10, 11 at sheet y 4255,
  // 4155; reflected in the width 3: x 13, 12 at 3955, 4055.
  for (int mirror : {0, 1}) {
    b.mirror = static_cast<short>(mirror);
    Lines l = drawn([&](platform::TextWriter& w) { quaywall::drw_wall(*q, w, 3800, 5255, 0); });
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], mirror == 0 ? "L 3600 4255 3400 4155 0 3" : "L 3600 3955 3400 4055 0 3");
  }
}

TEST(Kit, HatchSymbolTurnedAQuarter) {
  // With the angle 0 only the quarter turn acts: (px, py) about (1000, 2000)
  // goes to (1000 + py − 2000, 2000 − px + 1000). The first stroke runs from
  // (1000, 2000) to (980, 2050); the first slanted line from (1040, 2000) to
  // (trunc(1100 − 60·sin²a), trunc(2000 + 60·sin a·cos a)) = (1091, 2020)
  // with a = atan 0.4.
  Lines l = drawn([](platform::TextWriter& w) { quaywall::hatch_mark(w, 1000, 2000, 0.0); });
  ASSERT_EQ(l.size(), 15u);
  EXPECT_EQ(l[0], "L 1000 2000 1050 2020 0 2");
  EXPECT_EQ(l[9], "L 1000 1960 1020 1909 0 2");
}

}  // namespace

namespace {

TEST(Kit, CaissonInnerLinesStopAtTheLastPointAndSetTheFillLineStyle) {
  auto q = laid_out();
  for (auto& b : q->in.blk) b.type = -1;
  q->in.fp.fill_on = 1;
  q->in.fp.n_fp = 2;
  q->in.fp.fp_x[0] = 4.0;
  q->in.fp.fp_y[0] = -6.0;
  q->in.fp.fp_x[1] = 10.0;
  q->in.fp.fp_y[1] = -6.0;
  // No block drawn: the fill line is solid. Level −6 at sheet x 3800 − 600 = 3200; x 4
  // and 10 at sheet y 4855 and 4255.
  Lines l = drawn([&](platform::TextWriter& w) { quaywall::drw_wall(*q, w, 3800, 5255, 1); });
  EXPECT_EQ(l, (Lines{"L 3200 4855 3200 4255 0 3"}));
  // A caisson of four outline points and no cell row; its drawing points 4
  // to 6 give one inner segment (4, 5): point 6 has no partner within the
  // seven points.
  common::WallBlock& b = q->in.blk[0];
  b.type = 2;
  b.n_out = 4;
  b.nx = 0;
  b.n_pts = 7;
  const float sx[7] = {0, 4, 4, 0, 1, 1, 3}, sy[7] = {-10, -10, -6, -6, -9, -7, -9};
  for (int k = 0; k < 7; ++k) {
    b.sx[k] = sx[k];
    b.sy[k] = sy[k];
  }
  l = drawn([&](platform::TextWriter& w) { quaywall::drw_wall(*q, w, 3800, 5255, 1); });
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[4], "L 3500 5155 3300 5155 1 3");
  // The fill line takes the style of the last block line: the inner line's.
  EXPECT_EQ(l[7], "L 3200 4855 3200 4255 1 3");
}

}  // namespace
