// The external forces summary diagram of the simple wall with two soil layers
// and one residual water piece given by hand. On the sheet of the external
// forces the simple wall (x 0 to 8, levels −10 to 0, H.W.L. +1.0) is drawn
// at 1956/8 = 244.5 units per metre with zmin = −10 − 510.5/733.5, so level
// 0 lies at sheet x 1185, −5 at 2408 and −10 at 3630.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "quaywall/drawing/steps.h"
#include "tests/quaywall/drawing/grammar.h"
#include "tests/quaywall/stability/simple_wall.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::read_file;
using kbwtest::sjis;
using kbwtest::split_lines;
using Lines = std::vector<std::string>;

std::unique_ptr<quaywall::Quaywall> two_layer_wall() {
  auto q = stabtest::simple_wall();
  q->in.dc.hwl = 1.0;
  q->in.dc.lwl = 0.0;
  q->in.dc.rwl = 0.5;
  std::snprintf(q->in.job.proc_file, sizeof q->in.job.proc_file, "%s", "JOB");
  std::snprintf(q->cs.case_cap[0], sizeof q->cs.case_cap[0], "%s", "CAP");
  q->cs.crown_lvl = 0.0;
  q->cs.base_lvl = -10.0;
  common::StudyPoint& p = q->in.pt[0];
  p.n_bk = 3;
  p.bk_x = {8.0, 8.0, 8.0};
  p.bk_y = {0.0, -5.0, -10.0};
  quaywall::EarthPressureRecord& d = q->d[0];
  d.pa[0] = {0.0, 10.0};
  d.pa[1] = {15.0, 40.0};
  d.hh[0] = d.hh[1] = 5.0;
  quaywall::ResidualWaterRecord& z = q->zsu[0];
  z.st = 3;
  z.n = 1;
  z.shp[0] = 0;
  z.yt[0] = -5.0;
  z.yb[0] = -10.0;
  z.pt[0] = 0.0;
  z.pb[0] = 20.0;
  return q;
}

struct GzmFiles {
  Lines list, sheet;
};

GzmFiles run_gzm(quaywall::Quaywall& q, const char* list, const char* sheet, const char* zumen = nullptr) {
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  if (zumen != nullptr) kbwtest::write_file(dir.file("ZUMEN.DAT"), zumen);
  EXPECT_EQ(quaywall::drw_gzm(q), 0);
  GzmFiles r{split_lines(read_file(dir.file(list))), split_lines(read_file(dir.file(sheet)))};
  for (const std::string& f : drwtest::grammar_faults(r.sheet)) ADD_FAILURE() << sheet << " " << f;
  return r;
}

bool ends_with(const Lines& l, const Lines& tail) {
  return l.size() >= tail.size() && std::equal(tail.begin(), tail.end(), l.end() - tail.size());
}

TEST(ExternalForces, SheetOfTwoSoilLayersAndAResidualWaterPiece) {
  auto q = two_layer_wall();
  GzmFiles r = run_gzm(*q, "KBW06GZM.PDT", "M_GZM0A.PZK");
  ASSERT_EQ(r.list.size(), 3u);
  EXPECT_EQ(r.list[0], sjis(u8"外力総括図　　　 CAP"));
  EXPECT_EQ(r.list[2], "$1                  M_GZM0A.PZK");  // no end directive follows
  ASSERT_GT(r.sheet.size(), 8u);
  EXPECT_EQ(r.sheet[6], "L  400  300  400 6200 0 3");
  EXPECT_EQ(r.sheet[8], sjis(u8"《 外 力 総 括 図 》 CAP 〈 ａ点 -10.000 m 〉"));
  // Earth pressure: p_max 40 drawn 800 long, 20 units per kN/m2, base line
  // at col_y[5] = 2835: P(10) = 2635, P(15) = 2535, P(40) = 2035. The value
  // row LY = 2835 − 800 − 105 = 1930, labels at LY − 70 = 1860, leaders up
  // to LY − 35 − 490 = 1405. Triangle numbers at the thirds plus 30 and
  // n·60/4 = 15. Thicknesses "5.000" (W = 5·70/2 = 175) centred on the
  // dimension at Y0 + 70 = 2905, texts at Y0 + 110 = 2945.
  // Residual water: 20 kN/m2 drawn 350 long from col_y[8] = 1275.
  Lines want = {
      "L 3630 2835 1185 2835 0 1", "L 1185 2835 1185 2835 0 1",
      // layer 0, from 0 to 10 kN/m2
      "L 1185 2835 1185 2835 0 1", "L 1185 2835 2408 2635 0 1", "L 2408 2635 2408 2835 0 1",
      "L 2408 2835 1185 2835 1 1", "K 2030 2783   60   60   90 2", "1",
      "L 1185 2765 1185 1930 0 1", "L 1185 1930 1185 1895 0 1", "L 1185 1895 1185 1405 0 1",
      "K 1171 1860   70   70   90 2", "  0.000 kN/m\\U2",
      // its bottom leader from the larger intensity below the boundary, P(15) − 70
      "L 2408 2465 2408 1930 0 1", "L 2408 1930 2408 1895 0 1", "L 2408 1895 2408 1405 0 1",
      "K 2394 1860   70   70   90 2", " 10.000 kN/m\\U2",
      "Y 1185 2905 2408 2905   50   30 2", "K 1884 2945   70   70  180 2", "5.000",
      "L 1185 2842 1185 3109 0 1",
      // layer 1, from 15 to 40 kN/m2: the jump gets a second label at 2408 + 84
      "L 2408 2835 2408 2535 0 1", "L 2408 2535 3630 2035 0 1", "L 3630 2035 3630 2835 0 1",
      "L 3630 2835 2408 2535 1 1", "K 2845 2750   60   60   90 2", "2", "K 3252 2483   60   60   90 2", "3",
      "K 2492 1860   70   70   90 2", " 15.000 kN/m\\U2",
      "L 3630 1965 3630 1930 0 1", "L 3630 1930 3630 1895 0 1", "L 3630 1895 3630 1405 0 1",
      "K 3616 1860   70   70   90 2", " 40.000 kN/m\\U2",
      "Y 2408 2905 3630 2905   50   30 2", "K 3107 2945   70   70  180 2", "5.000",
      "L 2408 2842 2408 2990 0 1", "L 3630 2842 3630 3109 0 1",
      // the residual water triangle
      "L 2408 1275 2408 1275 0 2", "L 2408 1275 3630  925 0 2", "L 3630  925 3630 1275 0 2",
      "L 3630 1275 2408 1275 0 2", "K 3252 1173   60   60   90 2", "1",
      "L 3630  855 3630  365 0 2", "K 3616  820   70   70   90 2", " 20.000 kN/m\\U2",
  };
  EXPECT_TRUE(ends_with(r.sheet, want)) << r.sheet.size();
}

bool has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }

TEST(ExternalForces, ZeroLayersAreSkippedAndCloseLabelsPushedOn) {
  auto q = two_layer_wall();
  common::StudyPoint& p = q->in.pt[0];
  // A layer of no thickness first, two thin layers of 0.3 m (73 and 74
  // units: dimensions without heads), then the rest down to the base.
  p.n_bk = 5;
  p.bk_y = {0.0, 0.0, -0.3, -0.6, -10.0};
  quaywall::EarthPressureRecord& d = q->d[0];
  d.pa[0] = {0.0, 0.0};
  d.pa[1] = {0.0, 5.0};
  d.pa[2] = {5.0, 8.0};
  d.pa[3] = {12.0, 30.0};
  d.hh = {0.0, 0.3, 0.3, 9.4};
  q->zsu[0].st = 0;
  GzmFiles r = run_gzm(*q, "KBW06GZM.PDT", "M_GZM0A.PZK");
  // Levels 0, −0.3, −0.6, −10 at sheet x 1185, 1259, 1332, 3630; 30 kN/m2
  // is drawn 800 long (26.67 units per kN/m2): P(5) = 2702, P(8) = 2622,
  // P(12) = 2515, P(30) = 2035; LY = 2835 − 800 − 105 = 1930.
  auto it = std::find(r.sheet.begin(), r.sheet.end(), "L 3630 2835 1185 2835 0 1");
  ASSERT_NE(it, r.sheet.end());
  Lines texts;
  for (; it != r.sheet.end() && *it != "K 2000  970   60   60   90 2"; ++it) {
    if ((*it)[0] == 'K') {
      texts.push_back(*it);
      texts.push_back(*(it + 1));
    }
  }
  Lines want = {
      // layer 1: one triangle number; its bottom label 1259 − 1171 < 112
      // from the top one, pushed on to 1171 + 112 − 14
      "K 1264 2805   60   60   90 2", "1", "K 1171 1860   70   70   90 2", "  0.000 kN/m\\U2",
      "K 1269 1860   70   70   90 2", "  5.000 kN/m\\U2", "K 1309 2945   70   70  180 2", "0.300",
      // layer 2: the same 5 kN/m2 on both sides of its top: no second label;
      // its thickness text would run into the one before: one row on
      "K 1313 2805   60   60   90 2", "2", "K 1337 2734   60   60   90 2", "3",
      "K 1381 1860   70   70   90 2", "  8.000 kN/m\\U2", "K 1383 3029   70   70  180 2", "0.300",
      // layer 3: a jump from 8 to 12, labelled beside the corner 1395 + 84
      "K 2128 2743   60   60   90 2", "4", "K 2894 2476   60   60   90 2", "5",
      "K 1479 1860   70   70   90 2", " 12.000 kN/m\\U2", "K 3616 1860   70   70   90 2", " 30.000 kN/m\\U2",
      "K 2569 2945   70   70  180 2", "9.400",
  };
  EXPECT_EQ(texts, want);
  for (const char* l : {"L 1259 2632 1259 1930 0 1", "L 1259 1930 1283 1895 0 1", "L 1283 1895 1283 1405 0 1",
                        "L 1332 2445 1332 1930 0 1", "L 1332 1930 1395 1895 0 1", "L 1395 1895 1395 1405 0 1",
                        "L 1185 2905 1259 2905 0 1", "L 1259 2905 1332 2905 0 1",
                        "Y 1332 2905 3630 2905   50   30 2"}) {
    EXPECT_TRUE(has(r.sheet, l)) << l;
  }
}

TEST(ExternalForces, ResidualWaterNotesInsteadOfTheFigure) {
  auto q = two_layer_wall();
  struct Case {
    int st;
    Lines texts;
  };
  const Case cases[] = {
      {0, {sjis(u8"残留水圧は"), sjis(u8"  考慮しない")}},
      {1, {sjis(u8"水位差0.0のため"), sjis(u8"残留水圧は"), sjis(u8"作用しない")}},
      {2, {sjis(u8"残留水圧は"), sjis(u8"  作用しない")}},
  };
  for (const Case& c : cases) {
    q->zsu[0].st = c.st;
    GzmFiles r = run_gzm(*q, "KBW06GZM.PDT", "M_GZM0A.PZK");
    // The notes at x 2000, 2120, 2240 and y 7·60 + 550 = 970 close the sheet.
    Lines want;
    for (std::size_t k = 0; k < c.texts.size(); ++k) {
      want.push_back("K " + std::to_string(2000 + 120 * static_cast<int>(k)) + "  970   60   60   90 2");
      want.push_back(c.texts[k]);
    }
    EXPECT_TRUE(ends_with(r.sheet, want)) << c.st;
  }
}

TEST(ExternalForces, NoPositiveIntensityDrawsNoFigure) {
  auto q = two_layer_wall();
  q->d[0].pa = {};
  q->zsu[0].pb[0] = 0.0;
  GzmFiles r = run_gzm(*q, "KBW06GZM.PDT", "M_GZM0A.PZK");
  for (const std::string& l : r.sheet) {
    EXPECT_EQ(l.find(" 0 1"), std::string::npos) << l;  // no pen-1 figure line
    EXPECT_EQ(l.find("kN/m\\U2"), std::string::npos) << l;
  }
}

TEST(ExternalForces, WaveCaseNamesAndTurnedSheet) {
  auto q = two_layer_wall();
  q->cs.phase = 1;
  q->cs.wave_no = 1;
  std::snprintf(q->in.wave.wv_name[1], 16, "%s", "WV");
  GzmFiles r = run_gzm(*q, "KBW56GZM.PDT", "M_GZM5A.PZK", "1\n");
  ASSERT_EQ(r.list.size(), 3u);
  EXPECT_EQ(r.list[0], sjis(u8"外力総括図　　　　[引波時 WV]"));
  EXPECT_EQ(r.list[2], "$1                  M_GZM5A.PZK");
  ASSERT_GT(r.sheet.size(), 8u);
  // Turned by ZUMEN.DAT: the separator lies at x 3700.
  EXPECT_EQ(r.sheet[6], "L 3700 6200 3700  300 0 3");
  EXPECT_EQ(r.sheet[8], sjis(u8"《 外 力 総 括 図 》 引き波時 WV 〈 ａ点 -10.000 m 〉"));
}

}  // namespace
