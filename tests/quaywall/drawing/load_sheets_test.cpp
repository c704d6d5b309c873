// The load conversion sheets: the angle text, the failure line with its
// continuation, wedge width and polygon numbers, the levels behind the wall,
// the dimension chains of zones and strips, and the sheets of a case with
// their names, titles and list lines.
//
// Most tests draw on a fixed layout of 200 units per metre: level −10 at
// sheet x 3800 and x 0 at sheet y 4968, so that
//   X(z) = 3800 − trunc((z + 10)·200),  Y(x) = 4968 − trunc(x·200);
// col_y[3] = 968, col_y[4] = 618, zmax 3.5 (the top of the model 2700 units
// above zmin).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/drawing_file.h"
#include "quaywall/drawing/load_sheets.h"
#include "quaywall/drawing/steps.h"
#include "tests/quaywall/drawing/sheet.h"
#include "tests/quaywall/stability/simple_wall.h"

namespace {

using drwtest::drawn;
using kbwtest::sjis;
using Lines = std::vector<std::string>;

constexpr double kPi = 3.141592653589793;

void fixed_layout(quaywall::DrawLayout& lay) {
  lay.txt = {70, 70, 0, 0, 0, 0, 0};
  lay.xmin = 0.0;
  lay.zmin = -10.0;
  lay.zmax = 3.5;
  lay.scale = 200.0;
  lay.col_y = {5883, 5068, 4968, 968, 618, 0, 0, 0, 0, 0};
}

// The simple wall (blocks from x 0 to 8, levels −10 to 0) with the wall-back
// points of its study point at x 8 and the given levels.
std::unique_ptr<quaywall::Quaywall> wall_with_back(const std::vector<double>& levels) {
  auto q = stabtest::simple_wall();
  common::StudyPoint& p = q->in.pt[0];
  p.n_bk = static_cast<int>(levels.size());
  for (std::size_t k = 0; k < levels.size(); ++k) {
    p.bk_x[k] = 8.0;
    p.bk_y[k] = levels[k];
    if (k > 0) q->d[0].hh[k - 1] = levels[k - 1] - levels[k];
  }
  fixed_layout(q->lay);
  return q;
}

bool has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }

TEST(LoadSheets, AngleTextSplitsAfterRoundingToHundredthsOfASecond) {
  EXPECT_EQ(quaywall::zeta_text(30.0), sjis(u8"ζ=30° 0′ 0.00″"));
  EXPECT_EQ(quaywall::zeta_text(45.5), sjis(u8"ζ=45°30′ 0.00″"));
  // 56°51′35.34″ = 56 + 51/60 + 35.34/3600 degrees.
  EXPECT_EQ(quaywall::zeta_text(56.0 + 51.0 / 60.0 + 35.34 / 3600.0), sjis(u8"ζ=56°51′35.34″"));
  // 10°59′59.996″ rounds to a whole 11°, not to 59′60.00″.
  EXPECT_EQ(quaywall::zeta_text(10.0 + 59.0 / 60.0 + 59.996 / 3600.0), sjis(u8"ζ=11° 0′ 0.00″"));
  // The integer degrees that a round trip through radians lands just below.
  for (int d : {11, 15, 22, 30, 44, 60, 67, 69, 88}) {
    const double round_trip = d * kPi / 180.0 * 180.0 / kPi;
    char want[32];
    std::snprintf(want, sizeof want, "%2d", d);
    EXPECT_EQ(quaywall::zeta_text(round_trip), sjis(u8"ζ=") + want + sjis(u8"° 0′ 0.00″")) << d;
  }
}

TEST(LoadSheets, FailureLineOfTheNormalCaseWithItsWedge) {
  auto q = wall_with_back({0.0, -10.0});
  q->d[0].gt[0][1] = 60.0;
  quaywall::WedgeGeometry& w = q->wedge[0][0][1];
  w.xe = 14.5;
  w.ye = 1.0;
  w.wid = 5.7735;
  w.npol = 2;
  w.cx[0] = 10.0, w.cy[0] = 0.5, w.xl[0] = 8.0, w.yl[0] = 1.0, w.xr[0] = 13.0, w.yr[0] = 1.0;
  w.cx[1] = 11.0, w.cy[1] = 2.0;
  Lines l = drawn([&](platform::TextWriter& f) { quaywall::mrd_wedge0(*q, 0, 1, f); });
  // Start (8, −10) at (3800, 3368); top at level 0, x 8 + 10/tan 60° =
  // 13.7735..., sheet (1800, 4968 − 2754). Angle mark: 80·sin 60° = 69.3,
  // 80·cos 60° = 40. Text at (3800 − 35, 3368 − 17 − 80).
  // Continuation to (14.5, 1.0) = (1600, 2068). The width arrow 50 units
  // above the level of the wall-back top from T to the wall (1800, 3368);
  // "5.7735m" (7 bytes) at (1800 + 91, (2214 + 3368)/2 + trunc(7·70/4)).
  // Polygon 1 at (10, 0.5) = (1700, 2968), its number at (+35, +17), its
  // top from (8, 1) to (13, 1); polygon 2 at (11, 2) = (1400, 2768) without
  // a line.
  const Lines want = {"L 3800 3368 1800 2214 0 2",
                      "P 3800 3288 3800 3368 3731 3328 2",
                      "L 3800 3368 3800 3248 0 2",
                      "K 3765 3271   70   70   90 2",
                      sjis(u8"ζ=60° 0′ 0.00″"),
                      "L 1800 2214 1600 2068 0 2",
                      "Y 1750 2214 1750 3368   35   17 2",
                      "L 1725 2214 1775 2214 0 2",
                      "L 1725 3368 1775 3368 0 2",
                      "K 1891 2913   70   70   90 2",
                      "5.7735m",
                      "K 1735 2985   70   70   90 2",
                      "1",
                      "L 1600 3368 1600 2368 0 2",
                      "K 1435 2785   70   70   90 2",
                      "2"};
  EXPECT_EQ(l, want);
}

TEST(LoadSheets, SeismicFailureLineTakesTheAnglesOfTheIterationAndPassesOverThinLayers) {
  // Layers 0 (0 to −4), 1 (no height), 2 (−4 to −10); the sheet of layer 2.
  auto q = wall_with_back({0.0, -4.0, -4.0, -10.0});
  q->d[0].gt[2][1] = 30.0;  // the normal-case angles are not used
  q->d[0].gt[0][1] = 30.0;
  q->d[0].gtm[2][2] = kPi / 4;        // tan 1: x 8 + 6 = 14 at −4
  q->d[0].gtm[2][0] = std::atan(2.0);  // tan 2: x 14 + 4/2 = 16 at 0
  Lines l = drawn([&](platform::TextWriter& f) { quaywall::jsk_wedge1(*q, 0, 3, f); });
  // (8, −10) = (3800, 3368), (14, −4) = (2600, 2168), (16, 0) = (1800, 1768).
  // 80·sin 45° = 56.6; atan 2: 80·0.8944 = 71.6 and 80·0.4472 = 35.8.
  // atan 2 = 63.434948822922° = 63°26′5.8158″.
  const Lines want = {"L 3800 3368 2600 2168 0 2",  "P 3800 3288 3800 3368 3744 3312 2",
                      "L 3800 3368 3800 3248 0 2",  "K 3765 3271   70   70   90 2",
                      sjis(u8"ζ=45° 0′ 0.00″"),     "L 2600 2168 1800 1768 0 2",
                      "P 2600 2088 2600 2168 2529 2133 2", "L 2600 2168 2600 2048 0 2",
                      "K 2565 2071   70   70   90 2", sjis(u8"ζ=63°26′ 5.82″")};
  EXPECT_EQ(l, want);
}

TEST(LoadSheets, ALayerWithoutFailureAngleDrawsNothingAndTheNextStartsAtTheSameX) {
  auto q = wall_with_back({0.0, -4.0, -10.0});
  q->d[0].gt[1][1] = 0.0;
  q->d[0].gt[0][1] = 45.0;
  Lines l = drawn([&](platform::TextWriter& f) { quaywall::jsk_wedge0(*q, 0, 2, f); });
  // Layer 1 has no angle: the line of layer 0 starts at (8, −4) =
  // (2600, 3368) and reaches level 0 at x 8 + 4 = 12: (1800, 2568).
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0], "L 2600 3368 1800 2568 0 2");
}

// The level lines and level texts of a levels drawing: the lines of line
// type 1 and the "%+8.3f" texts.
struct LevelMarks {
  Lines lines, values;
};

LevelMarks level_marks(const Lines& l) {
  LevelMarks m;
  for (std::size_t k = 0; k < l.size(); ++k) {
    if (l[k][0] == 'L' && l[k].size() > 4 && l[k].substr(l[k].size() - 4) == " 1 2") m.lines.push_back(l[k]);
    if (l[k][0] == 'K' && k + 1 < l.size() && l[k + 1].size() == 8) m.values.push_back(l[k + 1]);
  }
  return m;
}

TEST(LoadSheets, LevelsBehindTheWallCompareEachLayerWithTheOneAbove) {
  // Soils A, A, B, A from the top; R.W.L. at −1.0; one fill layer up to +2.0.
  auto q = wall_with_back({0.0, -2.0, -4.0, -7.0, -10.0});
  common::BackfillSoil& s = q->in.pt[0].soil;
  const double soil[4][3] = {{30, 18, 10}, {30, 18, 10}, {35, 19, 11}, {30, 18, 10}};
  for (int k = 0; k < 4; ++k) {
    s.phi[k] = soil[k][0];
    s.gam[k][0] = soil[k][1];
    s.gam[k][1] = soil[k][2];
  }
  q->in.dc.rwl = -1.0;
  q->in.fp.n_fl = 1;
  q->in.fl[0].top = 2.0;
  Lines l = drawn([&](platform::TextWriter& f) { quaywall::mrd_levels(*q, 0, 0, f); });
  // Surface from the wall-back top (8, 0) = (1800, 3368) level out to
  // col_y[4]; its end (4968 − 618)/200 = 21.75 m at level 0.
  EXPECT_EQ(l[0], "L 1800 3368 1800  618 0 2");
  EXPECT_DOUBLE_EQ(q->lay.end_x, 21.75);
  EXPECT_DOUBLE_EQ(q->lay.end_z, 0.0);
  // R.W.L. −1.0 at X 2000, from the back face (x 8) out; label at
  // (2000 − 14, 618 + 35·16).
  EXPECT_TRUE(has(l, "L 2000 3368 2000  618 0 2"));
  EXPECT_TRUE(has(l, "K 1986 1178   70   70   90 2"));
  // Level lines from the wall face at x 8: at −4 (A to B), at −7 (B back to
  // A: a walk that compared with the top layer only would lose it), at the
  // bottom −10; none at −2 (A over A). The fill layer line is 12 half sizes
  // long from col_y[4]. Texts at X − 14, 618 + 350: the wall-back top, the
  // soil levels, the fill level.
  LevelMarks m = level_marks(l);
  EXPECT_EQ(m.lines, (Lines{"L 2600 3368 2600  618 1 2", "L 3200 3368 3200  618 1 2", "L 3800 3368 3800  618 1 2",
                            "L 1400 1038 1400  618 1 2"}));
  EXPECT_EQ(m.values, (Lines{"  +0.000", "  -4.000", "  -7.000", " -10.000", "  +2.000"}));
  EXPECT_TRUE(has(l, "K 1786  968   70   70   90 2"));
  EXPECT_TRUE(has(l, "K 3186  968   70   70   90 2"));

  // A boundary at R.W.L. is left to the R.W.L. line on the fill-load sheets;
  // the next boundary still compares with the layer above it (B).
  q->in.dc.rwl = -4.0;
  m = level_marks(drawn([&](platform::TextWriter& f) { quaywall::mrd_levels(*q, 0, 0, f); }));
  EXPECT_EQ(m.values, (Lines{"  +0.000", "  -7.000", " -10.000", "  +2.000"}));
  // The surcharge sheets keep it, and have neither the wall-back top level
  // nor fill levels.
  m = level_marks(drawn([&](platform::TextWriter& f) { quaywall::jsk_levels(*q, 0, 0, f); }));
  EXPECT_EQ(m.values, (Lines{"  -4.000", "  -7.000", " -10.000"}));
}

TEST(LoadSheets, RwlBelowTheBackFaceStartsAtColumnThree) {
  auto q = wall_with_back({0.0, -6.0});
  q->in.dc.rwl = -8.0;
  double x = -1;
  EXPECT_EQ(quaywall::bk_level_x(*q, 0, -8.0, &x), 1);
  EXPECT_DOUBLE_EQ(x, 0.0);
  EXPECT_EQ(quaywall::bk_level_x(*q, 0, -3.0, &x), 0);
  EXPECT_DOUBLE_EQ(x, 8.0);
  Lines l = drawn([&](platform::TextWriter& f) { quaywall::jsk_levels(*q, 0, 0, f); });
  // X(−8) = 3400; from col_y[3] = 968.
  EXPECT_TRUE(has(l, "L 3400  968 3400  618 0 2"));
}

TEST(LoadSheets, ZoneDimensionsOnTheWedgeTop) {
  auto q = wall_with_back({0.0, -10.0});
  quaywall::WedgeGeometry& w = q->wedge[0][0][1];
  w.nz = 2;
  w.zx[0] = 8.0, w.zw[0] = 3.0;
  w.zx[1] = 11.0, w.zw[1] = 3.5;
  Lines l = drawn([&](platform::TextWriter& f) { quaywall::mrd_dims(*q, 0, 1, f); });
  // P = 3800 − 2700 − 400 = 700. Zone 1 from Y(8) = 3368 to Y(11) = 2768,
  // zone 2 on to Y(14.5) = 2068; "3.0000m" (7 bytes) at (700 − 14,
  // mid + 35·7/2 = mid + 122).
  const Lines want = {"L  675 3368  725 3368 0 2", "Y  700 3368  700 2768   35   17 2", "K  686 3190   70   70   90 2",
                      "3.0000m",                   "L  675 2768  725 2768 0 2",         "Y  700 2768  700 2068   35   17 2",
                      "K  686 2540   70   70   90 2", "3.5000m",                         "L  675 2068  725 2068 0 2"};
  EXPECT_EQ(l, want);
  // No loaded zone: no dimension and no stray tick.
  w.nz = 0;
  EXPECT_TRUE(drawn([&](platform::TextWriter& f) { quaywall::mrd_dims(*q, 0, 1, f); }).empty());
}

TEST(LoadSheets, StripDimensionsBetweenTheWallAndTheExitPoint) {
  auto q = wall_with_back({0.0, -10.0});
  q->d[0].xe[0] = 14.0;
  struct Strip {
    double x1, x2;
  };
  struct Case {
    const char* what;
    std::vector<Strip> strips;
    int result;
    Lines want;
  };
  // Xb = 3800 − 2700 − 350 = 750; Y(8) = 3368, Y(10) = 2968, Y(12) = 2568,
  // Y(14) = 2168. A width text of 7 bytes sits 14 below the arrow and 122
  // along it from the middle.
  const std::vector<Case> cases = {
      {"no strip reaches the wedge", {{20.0, 999.0}}, 1, {}},
      {"one strip narrower than the wedge: its own width and the wedge's",
       {{10.0, 12.0}},
       0,
       {"L  750 2968  670 2968 0 2", "L  750 2568  670 2568 0 2", "Y  700 2968  700 2568   35   17 2",
        "K  686 2890   70   70   90 2", "2.0000m", "L  750 3368  560 3368 0 2", "L  750 2168  560 2168 0 2",
        "Y  580 3368  580 2168   35   17 2", "K  566 2890   70   70   90 2", "6.0000m"}},
      {"one strip over the whole wedge: its own width only",
       {{0.0, 999.0}},
       0,
       {"L  750 3368  670 3368 0 2", "L  750 2168  670 2168 0 2", "Y  700 3368  700 2168   35   17 2",
        "K  686 2890   70   70   90 2", "6.0000m"}},
      {"two strips over the wedge: each and their sum",
       {{0.0, 10.0}, {10.0, 999.0}},
       0,
       {"L  750 3368  670 3368 0 2", "L  750 2968  670 2968 0 2", "Y  700 3368  700 2968   35   17 2",
        "K  686 3290   70   70   90 2", "2.0000m", "L  750 2968  670 2968 0 2", "L  750 2168  670 2168 0 2",
        "Y  700 2968  700 2168   35   17 2", "K  686 2690   70   70   90 2", "4.0000m", "L  750 3368  560 3368 0 2",
        "L  750 2168  560 2168 0 2", "Y  580 3368  580 2168   35   17 2", "K  566 2890   70   70   90 2", "6.0000m"}},
  };
  for (const Case& c : cases) {
    q->strip.nstrip = static_cast<int>(c.strips.size());
    q->strip.x1.clear();
    q->strip.x2.clear();
    for (const Strip& s : c.strips) {
      q->strip.x1.push_back(s.x1);
      q->strip.x2.push_back(s.x2);
    }
    int r = -1;
    Lines l = drawn([&](platform::TextWriter& f) { r = quaywall::jsk_dims(*q, 0, 1, f); });
    EXPECT_EQ(r, c.result) << c.what;
    EXPECT_EQ(l, c.want) << c.what;
  }
}

// Two study points on the simple wall: a at −5 with one layer, b at −10
// with layers 0 to −5, a thin one at −5 and −5 to −10.
std::unique_ptr<quaywall::Quaywall> two_points() {
  auto q = stabtest::simple_wall();
  q->in.dc.n_pt = 2;
  common::StudyPoint& a = q->in.pt[0];
  a.y = -5.0;
  a.blk_on = {};
  a.blk_on[1] = 1;
  a.n_bk = 2;
  a.bk_x[0] = a.bk_x[1] = 8.0;
  a.bk_y[0] = 0.0;
  a.bk_y[1] = -5.0;
  common::StudyPoint& b = q->in.pt[1];
  b = q->in.pt[0];
  b.y = -10.0;
  b.blk_on[0] = 1;
  b.n_bk = 4;
  const double y[4] = {0.0, -5.0, -5.0, -10.0};
  for (int k = 0; k < 4; ++k) {
    b.bk_x[k] = 8.0;
    b.bk_y[k] = y[k];
  }
  quaywall::alloc_work(*q);
  q->strip.nstrip = 0;
  std::snprintf(q->cs.case_cap[0], sizeof q->cs.case_cap[0], "%s", "CASE0");
  return q;
}

struct SheetRun {
  Lines list;                   // the lines the sheets added to the list
  std::vector<Lines> sheets;    // each announced sheet
};

SheetRun run_sheets(quaywall::Quaywall& q, bool fill, const char* zumen = nullptr) {
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  if (zumen != nullptr) kbwtest::write_file(dir.file("ZUMEN.DAT"), zumen);
  platform::TextWriter list;
  platform::open_output(list, "L.PDT");
  if (fill) {
    quaywall::drw_mrd(q, list);
  } else {
    quaywall::drw_jsk(q, list);
  }
  platform::close_output(list);
  SheetRun r;
  r.list = kbwtest::split_lines(kbwtest::read_file(dir.file("L.PDT")));
  for (const std::string& line : r.list) {
    r.sheets.push_back(kbwtest::split_lines(kbwtest::read_file(dir.file(line.substr(20)))));
  }
  return r;
}

TEST(LoadSheets, OneSheetPerPointAndLayerByTheSurchargeMode) {
  struct Case {
    int q_multi;
    Lines list;
  };
  for (const Case& c : {Case{0, {"M_MRD0A1.PZK", "M_MRD0B1.PZK", "M_MRD0B3.PZK"}}, Case{1, {"M_MRD0A1.PZK", "M_MRD0B3.PZK"}},
                        Case{2, {"M_MRD0B3.PZK"}}}) {
    auto q = two_points();
    q->in.opt.q_multi = c.q_multi;
    SheetRun r = run_sheets(*q, true);
    Lines want;
    for (const std::string& n : c.list) want.push_back("$1                  " + n);
    EXPECT_EQ(r.list, want) << c.q_multi;
    for (std::size_t k = 0; k < r.sheets.size(); ++k) {
      ASSERT_GE(r.sheets[k].size(), 9u);
      EXPECT_EQ(r.sheets[k][0], c.list[k]);
      EXPECT_EQ(r.sheets[k][6], "L  400  300  400 6200 0 3");
    }
    // The title of the last sheet: point b at −10, layer bottom −10.
    const std::string title = r.sheets.back()[8];
    if (c.q_multi == 0) {
      EXPECT_EQ(title, sjis(u8"《 盛土荷重換算図 》  CASE0  〈 ｂ点 -10.000 m 〉  (-10.000m)"));
    } else if (c.q_multi == 1) {
      EXPECT_EQ(title, sjis(u8"《 盛土荷重換算図 》  CASE0  〈 ｂ点 -10.000 m 〉"));
    } else {
      EXPECT_EQ(title, sjis(u8"《 盛土荷重換算図 》  CASE0  "));
    }
  }
}

TEST(LoadSheets, SurchargeSheetsOfAWaveCaseTurnedByTheDrawingSwitch) {
  auto q = two_points();
  q->in.opt.q_multi = 1;
  q->in.dc.sec_name = 1;
  std::snprintf(q->cs.sec_pfx, sizeof q->cs.sec_pfx, "%s", "Sec.");
  q->cs.phase = 1;
  q->cs.wave_no = 2;
  std::snprintf(q->in.wave.wv_name[2], 16, "%s", "WAVE3");
  SheetRun r = run_sheets(*q, false, "1\r\n");
  EXPECT_EQ(r.list, (Lines{"$1                  M_JSK6A1.PZK", "$1                  M_JSK6B3.PZK"}));
  ASSERT_EQ(r.sheets.size(), 2u);
  ASSERT_GE(r.sheets[0].size(), 9u);
  // Turned by 180°: the separator at x 3700, the title at (3775, 500).
  EXPECT_EQ(r.sheets[0][6], "L 3700 6200 3700  300 0 3");
  EXPECT_EQ(r.sheets[0][7], "K 3775  500  150  150  270 2");
  EXPECT_EQ(r.sheets[0][8], sjis(u8"《 上載荷重換算図 》  引き波時 WAVE3  〈 Sec.1  -5.000 m 〉"));
}

}  // namespace
