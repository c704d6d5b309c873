// Results summary: the print list KBWTTKEK.PDT with one sheet per computed
// case, and the table, texts and reaction and bearing block of a sheet at the
// places that the sheet geometry gives them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "quaywall/stability/steps.h"
#include "tests/quaywall/stability/result_fixture.h"
#include "tests/support/test_support.h"

using kbwtest::ChangeDir;
using kbwtest::crlf;
using kbwtest::file_exists;
using kbwtest::read_file;
using kbwtest::sjis;
using kbwtest::TempDir;
using results_test::Section;

namespace {

// A sheet read back: its lines, and the text written at a place.
struct Sheet {
  std::vector<std::string> lines;
  explicit Sheet(const std::string& name) : lines(kbwtest::split_lines(read_file(name))) {}

  // The text line after the K command at (x, y) of the size; "<none>" when
  // there is no such command.
  std::string text(int x, int y, int size = 75) const {
    char cmd[64];
    std::snprintf(cmd, sizeof cmd, "K %4d %4d %4d %4d %4d %2d", x, y, size, size, 0, 2);
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
      if (lines[k] == cmd) return lines[k + 1];
    }
    return "<none>";
  }
  bool has(int x1, int y1, int x2, int y2) const {
    char cmd[64];
    std::snprintf(cmd, sizeof cmd, "L %4d %4d %4d %4d %2d %2d", x1, y1, x2, y2, 0, 1);
    for (const std::string& l : lines) {
      if (l == cmd) return true;
    }
    return false;
  }
};

// The normal L.W.L. case of the fixture section: no stability report with the
// surcharge on the wall (five rows a study point) but the bearing study with
// it (one row more, at the wall base); two ground sections.
void fill_case(Section& s) {
  quaywall::Quaywall& q = *s.q;
  q.in.dc.kh_ep = 0.15;
  q.in.dc.soil_mode = 1;
  q.in.soil.phi[0] = 30.0;
  q.in.soil.gam[0] = {18.0, 10.0, 20.0};
  q.in.dc.n_sec = 2;
  for (quaywall::CaseResult& r : q.case_res) r.id = -1;
  quaywall::CaseResult& r = q.case_res[0];
  r.id = 0;
  r.hwl = 1.8, r.lwl = 0.0, r.rwl = 0.6;
  r.ph = {52.123, 410.5}, r.w = {540.0, 1234.5}, r.wf = {0.0, -880.25};
  r.q = {120.0, 130.0}, r.mq = {600.0, 650.0};
  r.mph = {26.0, 1850.75};
  r.mu = {0.6, 0.6};
  r.v[0] = {540.0, 600.0}, r.h[0] = {52.123, 60.0}, r.mv[0] = {1620.0, 1800.0}, r.mh[0] = {26.0, 30.0};
  r.v[1] = {2000.0, 2130.0}, r.h[1] = {400.0, 412.0}, r.mv[1] = {13000.0, 13900.0}, r.mh[1] = {3500.0, 3600.0};
  r.fs_sl[0] = {6.216, 6.0}, r.fs_ot[0] = {62.307, 60.0};
  r.fs_sl[1] = {3.0, 3.101}, r.fs_ot[1] = {3.714, 3.861};
  r.bdone = {1.0, 1.0};
  r.p1 = {250.0, 260.5}, r.p2 = {57.5, 40.0}, r.e = {1.0, -2.5}, r.x = {5.5, 4.0}, r.bd = {13.0, 12.0};
  r.th = {11.31, 12.0};
  r.bw1[0] = {15.309, 15.0}, r.p1m[0] = {180.0, 170.0}, r.p2m[0] = {60.0, 50.0}, r.qas[0] = {600.0, 700.0};
  r.bw2[0] = {0, 18.5}, r.p1l[0] = {0, 120.0}, r.p2l[0] = {0, 70.0}, r.qac[0] = {0, 300.0};
  r.sw2[1] = {1, 0};
  r.tl6[1] = {123.0, 0}, r.tl7[1] = {3.0, 0}, r.tl8[1] = {4.0, 0};
  r.qas[1] = {610.0, 710.0};
}

}  // namespace

TEST(Summary, ListOfTheComputedCases) {
  TempDir d;
  ChangeDir cd(d.path());
  Section s;
  fill_case(s);
  s.q->case_res[4].id = 4;  // the first wave-recession case
  std::strcpy(s.q->case_res[4].name, "WAVE-1");
  EXPECT_EQ(quaywall::wr_summary(*s.q), 0);
  EXPECT_EQ(read_file("KBWTTKEK.PDT"), crlf({sjis(u8"結果一覧"), "  24   3   5   9   7   3        SAMPLE",
                                             "$1                  M_KEKKA0.PZK", "$1                  M_KEKKA4.PZK",
                                             "$E"}));
  for (int c : {1, 2, 3, 5, 6}) EXPECT_FALSE(file_exists("M_KEKKA" + std::to_string(c) + ".PZK")) << c;
  // The wave case shows the negative wave force and the uplift in columns 5 and 6.
  Sheet w("M_KEKKA4.PZK");
  EXPECT_EQ(w.text(1760, 850), sjis(u8"  引波力  "));
  EXPECT_EQ(w.text(2155, 1040), "   Pu   ");
  EXPECT_EQ(w.text(10, 723), sjis(u8" 引 波 時   検討潮位：WAVE-1"));
}

TEST(Summary, SheetOfANormalCase) {
  TempDir d;
  ChangeDir cd(d.path());
  Section s;
  fill_case(s);
  quaywall::wr_summary(*s.q);
  Sheet k("M_KEKKA0.PZK");
  ASSERT_GE(k.lines.size(), 3u);
  EXPECT_EQ(k.lines[0], "M_KEKKA0.PZK");
  EXPECT_EQ(k.lines[1], "46  65");
  // Table: top 8·75 + 160 = 760; bottom 760 + (2 points · 5 rows + 1 + 5)·95 = 2280.
  EXPECT_EQ(k.lines[2], "L    0  760    0 2280  0  1");
  EXPECT_TRUE(k.has(4235, 760, 4235, 2280));
  // Column edges 0, 320, 640, 960, 1355, 1750, 2145, 2465, 2785, 3105, 3425, 3745, 3990.
  for (int x : {320, 640, 960, 1355, 1750, 2145, 2465, 2785, 3105, 3425, 3745}) EXPECT_TRUE(k.has(x, 760, x, 1235)) << x;
  EXPECT_TRUE(k.has(3990, 1045, 3990, 1235));
  // Header texts 10 right of their column, 5 above the row's lower line.
  EXPECT_EQ(k.text(10, 850), sjis(u8"水平土圧"));
  EXPECT_EQ(k.text(970, 850), sjis(u8" 壁体重量 "));
  EXPECT_EQ(k.text(2475, 945), sjis(u8" (鉛直)"));
  EXPECT_EQ(k.text(10, 945), "");  // an empty cell is written too
  EXPECT_EQ(k.text(3755, 1135), sjis(u8" 滑動 "));
  EXPECT_EQ(k.text(3755, 1230), " 1.200");  // the required normal factors
  EXPECT_EQ(k.text(4000, 1230), " 1.200");
  EXPECT_EQ(k.text(3878, 945), sjis(u8"安全率"));
  // Levels, seismic coefficient and the one-layer backfill.
  EXPECT_EQ(k.text(10, 185), "   H.W.L.   +1.800 (m)");
  EXPECT_EQ(k.text(10, 375), "   R.W.L.   +0.600 (m)");
  EXPECT_EQ(k.text(10, 565), sjis(u8" 設計震度    0.150"));
  EXPECT_EQ(k.text(1135, 185), sjis(u8"     φ = 30.00 (ﾟ)"));
  EXPECT_EQ(k.text(1135, 280), sjis(u8"   飽和 = 20.00 (kN/m\\U3)"));
  EXPECT_EQ(k.text(10, 723), sjis(u8" 常  時   検討潮位：L.W.L."));

  // Study point a: plane title row ending at 1235 + 2·95 = 1425, forces at
  // 1520, moments at 1615, sums at 1710; no row with the surcharge on the wall.
  EXPECT_TRUE(k.has(0, 1425, 4235, 1425));
  EXPECT_EQ(k.text(10, 1420), sjis(u8" +1.000 m 面"));
  EXPECT_EQ(k.text(10, 1515), "  52.123");
  EXPECT_EQ(k.text(970, 1515), "   540.000");
  EXPECT_EQ(k.text(2475, 1515), "   0.000");  // Q not shown without the row
  EXPECT_EQ(k.text(3755, 1515), "      ");
  EXPECT_EQ(k.text(10, 1610), "  26.000");
  EXPECT_TRUE(k.has(320, 1425, 320, 1615));
  EXPECT_EQ(k.text(10, 1705),
            sjis(u8"  ΣＶ=540.000   ΣＨ=52.123   ΣＭV=1620.000   ΣＭH=26.000   μ=0.60"));
  EXPECT_EQ(k.text(3755, 1705), " 6.216");
  EXPECT_EQ(k.text(4000, 1705), "62.307");
  // The wall base b (index 1): title 1235 + 7·95 = 1900, sums at 2185 and,
  // with the bearing study with surcharge, the row with it at 2280.
  EXPECT_EQ(k.text(10, 1895), sjis(u8" -12.500 m 面"));
  EXPECT_EQ(k.text(970, 1990), "  1234.500");
  EXPECT_EQ(k.text(1365, 1990), "  -880.250");
  EXPECT_EQ(k.text(2475, 1990), " 130.000");
  EXPECT_EQ(k.text(10, 2175, 65), sjis(u8"〔壁体上の上載荷重を考慮しない値〕"));
  EXPECT_EQ(k.text(1120, 2180),
            sjis(u8"ΣＶ=2000.000  ΣＨ=400.000  ΣＭV=13000.000  ΣＭH=3500.000  μ=0.60"));
  EXPECT_TRUE(k.has(0, 2280, 4235, 2280));
  EXPECT_EQ(k.text(10, 2270, 65), sjis(u8"〔壁体上の上載荷重を考慮した値〕"));
  EXPECT_EQ(k.text(1120, 2275),
            sjis(u8"ΣＶ=2130.000  ΣＨ=412.000  ΣＭV=13900.000  ΣＭH=3600.000  μ=0.60"));
  EXPECT_EQ(k.text(3755, 2275), " 3.101");

  // Reaction and bearing, from 2280 + 190 = 2470 down by 95 a line, 190
  // before the bearing capacity and an empty row after each section.
  EXPECT_EQ(k.text(10, 2465), sjis(u8"〔壁体上の上載荷重を考慮しない場合〕"));
  EXPECT_EQ(k.text(10, 2560), sjis(u8"  壁体底面反力"));
  EXPECT_EQ(k.text(10, 2655), sjis(u8"    P1 = 250.000 (kN/m\\U2)    偏心量 e = 1.000 (m)"));
  EXPECT_EQ(k.text(10, 2845), sjis(u8"     b =  13.000 (m)               θ=  11.3 (度)"));
  EXPECT_EQ(k.text(10, 3035), sjis(u8"  地盤支持力"));
  EXPECT_EQ(k.text(10, 3130), sjis(u8"   A断面"));
  EXPECT_EQ(k.text(10, 3225), sjis(u8"   砂質土面(-14.500m)"));  // -12.5 - 2.0
  EXPECT_EQ(k.text(10, 3320), "     b' =  15.309 (m)");
  EXPECT_EQ(k.text(10, 3415), "    P1' = 180.000 (kN/m\\U2)   P2' =  60.000(kN/m\\U2)");
  EXPECT_EQ(k.text(10, 3510), "     qa = 600.000 (kN/m\\U2)");
  EXPECT_EQ(k.text(10, 3700), sjis(u8"   B断面"));
  EXPECT_EQ(k.text(10, 3795), sjis(u8"   砂質土面(-14.500m)"));
  EXPECT_EQ(k.text(10, 4175), sjis(u8"   粘性土面(-17.500m)"));  // -12.5 - 2.0 - 3.0
  EXPECT_EQ(k.text(10, 4270), "     b' =  18.500 (m)");
  // With the surcharge on the wall, half a table width to the right; the
  // section computed as two-layer ground shows L1, L2 and qG.
  EXPECT_EQ(k.text(2127, 2465), sjis(u8"〔壁体上の上載荷重を考慮した場合〕"));
  EXPECT_EQ(k.text(2127, 2750), "    P2 =  40.000 (kN/m\\U2)           x = 4.000 (m)");
  EXPECT_EQ(k.text(2127, 3320), "     L1 =   3.000 (m)       L2 =    4.000 (m)");
  EXPECT_EQ(k.text(2127, 3415), "     q\\DG = 123.000 (kN/m\\U2)");
  EXPECT_EQ(k.text(2127, 3510), "     qa = 610.000 (kN/m\\U2)");
}

TEST(Summary, MultiLayerBackfillAndNoGroundSection) {
  TempDir d;
  ChangeDir cd(d.path());
  Section s;
  fill_case(s);
  quaywall::Quaywall& q = *s.q;
  q.in.dc.soil_mode = 2;
  q.in.dc.n_sec = 0;
  q.case_res[0].bdone[1] = 0;
  // The bottom point as read: three layers and one of no thickness.
  common::StudyPoint& pt = q.save_pt[1];
  pt.n_bk = 5;
  pt.bk_y[0] = 3.0, pt.bk_y[1] = 1.0, pt.bk_y[2] = 1.0, pt.bk_y[3] = -5.0, pt.bk_y[4] = -12.5;
  pt.soil.phi = {30.0, 0.0, 40.0, 35.0};
  pt.soil.gam[3] = {19.0, 11.0, 21.0};
  quaywall::wr_summary(q);
  Sheet k("M_KEKKA0.PZK");
  EXPECT_EQ(k.text(1135, 185), "   +3.000～ +1.000");
  EXPECT_EQ(k.text(2035, 185), "   +1.000～ -5.000");
  EXPECT_EQ(k.text(2035, 280), sjis(u8"     φ = 40.00 (ﾟ)"));
  EXPECT_EQ(k.text(2935, 185), "   -5.000～-12.500");
  EXPECT_EQ(k.text(2935, 470), sjis(u8"   湿潤 = 19.00 (kN/m\\U3)"));
  EXPECT_EQ(k.text(3835, 185), "<none>");
  // Five rows a point and no extra row: bottom 760 + 15·95 = 2185; the
  // reaction block has no caption and ends with the b' line.
  EXPECT_EQ(k.lines[2], "L    0  760    0 2185  0  1");
  EXPECT_EQ(k.text(10, 2370), sjis(u8"  壁体底面反力"));
  EXPECT_EQ(k.text(10, 2655), sjis(u8"     b =  13.000 (m)               θ=  11.3 (度)"));
  EXPECT_EQ(k.lines.back(), sjis(u8"     b =  13.000 (m)               θ=  11.3 (度)"));
  EXPECT_EQ(k.text(2127, 2370), "<none>");
}
