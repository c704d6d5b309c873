// The two-layer sheets of the ground reaction diagram, drawn through
// drw_jzm for one sandy section decided as two-layer ground, with bearing
// work areas given by hand. The base is 10 m wide at −10.0 m. Every sheet
// coordinate below is worked out in the comments from the point table:
//   SX = 140 + trunc((X − xmin)·s),  SY = 700 + trunc(Hz − (Y − zmin)·s),
//   Hz = trunc((zmax − zmin)·s).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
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

bool has_run(const Lines& lines, const Lines& want) {
  return std::search(lines.begin(), lines.end(), want.begin(), want.end()) != lines.end();
}

bool has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }

struct TwoLayerRun {
  std::unique_ptr<quaywall::Quaywall> q = stabtest::simple_wall();
  quaywall::BearingWork w0, w1;
  quaywall::BrgWork areas{&w0, &w1};
  TwoLayerRun() {
    std::snprintf(q->in.job.proc_file, sizeof q->in.job.proc_file, "%s", "JOB");
    std::snprintf(q->cs.case_cap[0], sizeof q->cs.case_cap[0], "%s", "CAP");
    q->in.dc.n_sec = 1;
    q->in.sec[0].kind = 1;
    w0.b = 10.0;
    w0.done = 1;
    w0.dec[0] = 1;
  }
  // Runs the ground reaction diagram and gives the sheet of section A; the
  // list announces it alone.
  Lines sheet() {
    kbwtest::TempDir dir;
    kbwtest::ChangeDir cd(dir.path());
    EXPECT_EQ(quaywall::drw_jzm(*q, areas), 0);
    const Lines list = split_lines(read_file(dir.file("KBW09JZM.PDT")));
    EXPECT_EQ(std::count(list.begin(), list.end(), "$1                  M_JZM0A0.PZK"), 1);
    Lines s = split_lines(read_file(dir.file("M_JZM0A0.PZK")));
    for (const std::string& f : drwtest::grammar_faults(s)) ADD_FAILURE() << f;
    return s;
  }
};

// The spread reaction without excavation: a toe triangle (kind 1), p1 180
// over b' 9, lever d* 3, e 2, inclination 10°; mound D1 2 on the seabed
// (D2 0), shoulders l1 3.3 and l2 2.3, slopes s1 and s2 3.7; the spread
// P1'' 80, P2'' 0 over b'' 11, spread at atan(0.5) on the toe side. Crest 0.
//   c = 180/2/0.9 = 100: a reaction q is drawn q/100 m tall.
//   Points: 1 (0, −10), 0 (10, −10), 3 (3, −10), 5 (−3.3, −10),
//   4 (12.3, −10), 7 = 9 = 21 (−7, −12), 6 = 8 = 20 (16, −12), 11 (0, 0),
//   13 (9, −10), 15 (0, −11.8), 16 (−1, −12), 17 (10, −12), 19 (−1, −12.8).
//   Extent x −8 to 17, levels −13.8 to 1: sx = 3240/25 = 129.6 below
//   sz = 5300/14.8, so s = 129.6 and no centring; Hz = trunc(1918.08).
//   SX: 0 → 1176, 10 → 2472, 9 → 2343, 3 → 1565, 5 → 1824, 12.3 → 2770,
//   −3.3 → 749, 16 → 3250, −7 → 269, −1 → 1047.
//   SY: −10 → 2125, 0 → 829, −12 → 2384, −11.8 → 2358, −12.8 → 2488.
quaywall::BearingWork& spread_area(TwoLayerRun& r) {
  quaywall::BearingWork& w = r.w0;
  common::GroundSection& gs = r.q->in.sec[0];
  gs.l1 = 3.3;
  gs.s1 = 3.7;
  gs.l2 = 2.3;
  gs.s2 = 3.7;
  w.kind = 1;
  w.p1 = 180.0;
  w.bd = 9.0;
  w.x = 3.0;
  w.dd = 3.0;
  w.e = w.ee = 2.0;
  w.th = 10.0;
  w.ds1[0] = 2.0;
  w.ds2[0] = 0.0;
  w.dsd[0] = 2.0;
  w.an1[0] = std::atan(0.5);
  w.bw1_sv[0] = 11.0;
  w.p1m_sv[0] = 80.0;
  w.p2m_sv[0] = 0.0;
  r.q->cs.crown_lvl = 0.0;
  return w;
}

TEST(TwoLayerSheet, SpreadReactionOnTheSeabed) {
  TwoLayerRun r;
  spread_area(r);
  const Lines s = r.sheet();
  ASSERT_GT(s.size(), 9u);
  EXPECT_EQ(s[8], sjis(u8"《 地盤反力図 》〈 Ａ断面 〉"));
  EXPECT_DOUBLE_EQ(r.q->jzm.s, 129.6);
  // The wall, the mound bottom with the seabed stubs, the mound top, the
  // spread lines.
  EXPECT_TRUE(has_run(s, {"L 2472 2125 1176 2125 0 2", "L 1176 2125 1176  829 0 2", "L 1176  829 2472  829 0 2",
                          "L 2472  829 2472 2125 0 2", "L  269 2384  269 2384 0 2", "L  269 2384 3250 2384 0 2",
                          "L 3250 2384 3250 2384 0 2", "L  269 2384  749 2125 0 2", "L  749 2125 2770 2125 0 2",
                          "L 2770 2125 3250 2384 0 2", "L  169 2384  269 2384 0 2", "L 3350 2384 3250 2384 0 2",
                          "L 1176 2125 1047 2384 0 2", "L 2343 2125 2472 2384 0 2"}));
  // The base reaction; its first arrow: 1167 wide, rem 67, at 1176 + 83.
  EXPECT_TRUE(has_run(s, {"L 1176 2125 1176 2358 0 2", "L 1176 2358 2343 2125 0 2", "L 2343 2125 2343 2125 0 2",
                          "Y 1259 2125 1259 2342   35   17 1"}));
  // Its values: left 1176 − (7 + 9)·35 = 616 at max(2241 + 35, 2125 + 70);
  // right 2343 + 35 at max(2125 + 35, 2195).
  EXPECT_TRUE(has_run(s, {"K  616 2276   70   70    0 2", "p\\D1=180.000 kN/m\\U2"}));
  EXPECT_TRUE(has_run(s, {"K 2378 2195   70   70    0 2", "p\\D2=0.000 kN/m\\U2"}));
  // The spread reaction and its values: left 1047 − (6 + 10)·35 = 487 at
  // max(2436 + 35, 2454); right 2472 + 35 at max(2419, 2454).
  EXPECT_TRUE(has_run(s, {"L 1047 2384 2472 2384 0 2", "L 1047 2384 1047 2488 0 2", "L 1047 2488 2472 2384 0 2",
                          "L 2472 2384 2472 2384 0 2"}));
  EXPECT_TRUE(has_run(s, {"K  487 2471   70   70    0 2", "p\\D1'=80.000 kN/m\\U2"}));
  EXPECT_TRUE(has_run(s, {"K 2507 2454   70   70    0 2", "p\\D2'=0.000 kN/m\\U2"}));
  // Its width on row 2488 + 105, the text centred: 1759 − 490/4.
  EXPECT_TRUE(has_run(s, {"Y 1047 2593 2472 2593   35   17 2", "K 1637 2586   70   70    0 2", "11.000m",
                          "L 1047 2509 1047 2614 0 2", "L 2472 2405 2472 2614 0 2"}));
  // Centre line (style 3) from 50 above the wall top; resultant (style 1)
  // from mid-height of the wall.
  EXPECT_TRUE(has_run(s, {"L 1824  779 1824 2125 3 2", "L 1565 1477 1565 2125 1 2"}));
  // Rows above the base: lever on 2125 − 46 with its text (8 + 1)·35 left of
  // the resultant; eccentricity on 1939; loaded width of the triangle on
  // 1799 with the extension line at its inner end; base width moved up to
  // 2125 − 501; the mound widths on that row.
  EXPECT_TRUE(has_run(s, {"Y 1176 2079 1565 2079   35   17 2", "K 1250 2072   70   70    0 2", "x=3.000m",
                          "Y 1565 1939 1824 1939   35   17 2", "K 1554 1932   70   70    0 2", "e=2.000m",
                          "Y 1176 1799 2343 1799   35   17 2", "K 1602 1792   70   70    0 2", "b'=9.000m",
                          "L 2343 1764 2343 2090 0 2", "Y 1176 1624 2472 1624   35   17 2",
                          "K 1667 1617   70   70    0 2", "b=10.000m"}));
  EXPECT_TRUE(has_run(s, {"Y  269 1624  749 1624   35   17 2", "K  404 1617   70   70    0 2", "3.700m",
                          "Y  749 1624 1176 1624   35   17 2", "K  857 1617   70   70    0 2", "3.300m",
                          "Y 2472 1624 2770 1624   35   17 2", "K 2516 1617   70   70    0 2", "2.300m",
                          "Y 2770 1624 3250 1624   35   17 2", "K 2905 1617   70   70    0 2", "3.700m",
                          "L  269 2363  269 1603 0 2", "L  749 2104  749 1603 0 2", "L 2770 2104 2770 1603 0 2",
                          "L 3250 2363 3250 1603 0 2"}));
  // No excavation: no row below the reactions.
  EXPECT_FALSE(has(s, "1.000m"));
  // Inclination 10°: a = 80°, the line to (1565 + trunc(24.31), 2125 −
  // trunc(137.87)), the text on the toe side, the wedge to (1583, 2022).
  EXPECT_TRUE(has_run(s, {"L 1565 2125 1589 1988 0 2", "K 1594 2091   70   70    0 2", sjis(u8"θ=10.0ﾟ"),
                          "P 1583 2022 1565 2125 1565 2020 2"}));
  // Level marks from 3250 + 14 to 3250 + 420, texts (9 + 1)·35 before the
  // end: the base, the mound bottom and, D1 ≠ D2, the seabed (here the same
  // level).
  EXPECT_TRUE(has_run(s, {"L 3264 2125 3670 2125 0 2", "K 3320 2118   70   70    0 2", "-10.000 m",
                          "L 3264 2384 3670 2384 0 2", "K 3320 2377   70   70    0 2", "-12.000 m",
                          "L 3264 2384 3670 2384 0 2", "K 3320 2377   70   70    0 2", "-12.000 m"}));
  // The centre-line symbol above the wall top.
  EXPECT_TRUE(has_run(s, {"K 1807  744   70   70    0 2", "C", "K 1817  764   70   70    0 2", "L"}));
}

// An embedded mound (D1 2.2 ≤ D2 3, Dd −0.8) in an excavation with a
// heel-side trapezoid (kind 3): p1 150 at the heel, p2 60, b' = B = 10,
// d* 4, e −1; excavation shoulders tl1 = tl2 = 1, slopes ts1 2.7, ts2 2.5;
// spread P1'' 100, P2'' 40 over b'' 10.8 at atan(0.25). Crest +0.5.
//   The mound's shoulders are where the excavation slopes reach the base
//   level: from the corners (11, −12.2) and (−1, −12.2) to the tops
//   (13.5, −9.2) and (−3.7, −9.2), D1 up: X4 = 11 + 2.5·2.2/3 = 12.8333,
//   X5 = −1 − 2.7·2.2/3 = −2.98.
//   c = 150/2.2/0.9; heights 1.98 (p1), 0.792 (p2), 1.32 (P1''), 0.528.
//   Extent x −4.7 to 14.5, levels −14.52 to 1.5: s = 3240/19.2 = 168.75,
//   Hz = trunc(16.02·168.75) = 2703.
//   SX: −3.7 → 308, −2.98 → 430, −1 → 764, −0.55 → 840, 0 → 933, 5 → 1776,
//   6 → 1945, 10 → 2620, 10.25 → 2662, 11 → 2789, 12.8333 → 3098,
//   13.5 → 3211.
//   SY: −9.2 → 2505, −10 → 2640, −10.792 → 2773, −11.98 → 2974,
//   −12.2 → 3011, −12.728 → 3100, −13.52 → 3234.
TEST(TwoLayerSheet, EmbeddedMoundWithAHeelSideReaction) {
  TwoLayerRun r;
  quaywall::BearingWork& w = r.w0;
  common::GroundSection& gs = r.q->in.sec[0];
  gs.l1 = 3.0;
  gs.s1 = 4.0;
  gs.l2 = 2.0;
  gs.s2 = 4.0;
  gs.tl1 = gs.tl2 = 1.0;
  gs.ts1 = 2.7;
  gs.ts2 = 2.5;
  w.kind = 3;
  w.p1 = 150.0;
  w.p2 = 60.0;
  w.bd = 10.0;
  w.dd = 4.0;
  w.e = w.ee = -1.0;
  w.ds1[0] = 2.2;
  w.ds2[0] = 3.0;
  w.dsd[0] = -0.8;
  w.an1[0] = std::atan(0.25);
  w.bw1_sv[0] = 10.8;
  w.p1m_sv[0] = 100.0;
  w.p2m_sv[0] = 40.0;
  r.q->cs.crown_lvl = 0.5;
  const Lines s = r.sheet();
  const quaywall::JzmPoints& p = r.q->jzm.pts;
  EXPECT_NEAR(p.X[4], 12.833333333333334, 1e-12);
  EXPECT_NEAR(p.X[5], -2.98, 1e-12);
  EXPECT_EQ(p.X[20], p.X[4]);
  EXPECT_EQ(p.Y[21], -10.0);
  EXPECT_DOUBLE_EQ(r.q->jzm.s, 168.75);
  // The mound top is the base-level line between the excavation slopes.
  EXPECT_TRUE(has_run(s, {"L  430 2640  430 2640 0 2", "L  430 2640 3098 2640 0 2", "L 3098 2640 3098 2640 0 2"}));
  // Heel side: the prefixes swap; left p2 at 933 − (6 + 9)·35 and
  // max(2706 + 35, 2710), right p1 at 2620 + 35 and 2807 + 35.
  EXPECT_TRUE(has_run(s, {"K  408 2741   70   70    0 2", "p\\D2=60.000 kN/m\\U2"}));
  EXPECT_TRUE(has_run(s, {"K 2655 2842   70   70    0 2", "p\\D1=150.000 kN/m\\U2"}));
  EXPECT_TRUE(has_run(s, {"K  280 3090   70   70    0 2", "p\\D2'=40.000 kN/m\\U2"}));
  EXPECT_TRUE(has_run(s, {"K 2697 3157   70   70    0 2", "p\\D1'=100.000 kN/m\\U2"}));
  // The lever from the resultant to the heel, its text right of the heel;
  // no loaded-width row, the base width on 2640 − 326; no mound widths
  // (D1 − D2 < 0).
  EXPECT_TRUE(has_run(s, {"Y 1945 2594 2620 2594   35   17 2", "K 2655 2587   70   70    0 2", "x=4.000m",
                          "Y 1945 2454 1776 2454   35   17 2", "K 1703 2447   70   70    0 2", "e=-1.000m",
                          "Y  933 2314 2620 2314   35   17 2", "K 1619 2307   70   70    0 2", "b=10.000m"}));
  EXPECT_FALSE(has(s, "2.000m"));
  // Excavation widths on 3234 + 420, and the second row 157 higher with the
  // distances from the slopes at the base level to the corners:
  // X9 − X21 = 1.98 and X20 − X8 = 1.833.
  EXPECT_TRUE(has_run(s, {"Y  308 3654  764 3654   35   17 2", "K  431 3647   70   70    0 2", "2.700m",
                          "Y  764 3654  933 3654   35   17 2", "K  743 3647   70   70    0 2", "1.000m",
                          "Y  933 3654 2620 3654   35   17 2", "K 1654 3647   70   70    0 2", "10.000m",
                          "Y 2620 3654 2789 3654   35   17 2", "K 2599 3647   70   70    0 2", "1.000m",
                          "Y 2789 3654 3211 3654   35   17 2", "K 2895 3647   70   70    0 2", "2.500m",
                          "L  308 2526  308 3675 0 2", "L  764 3032  764 3675 0 2", "L 2789 3032 2789 3675 0 2",
                          "L 3211 2526 3211 3675 0 2", "L  933 3549  933 3675 0 2", "L 2620 3549 2620 3675 0 2",
                          "Y  430 3497  764 3497   35   17 2", "K  492 3490   70   70    0 2", "1.980m",
                          "Y 2789 3497 3098 3497   35   17 2", "K 2838 3490   70   70    0 2", "1.833m",
                          "L  430 2661  430 3518 0 2", "L 3098 2661 3098 3518 0 2"}));
  // No inclination: no wedge.
  for (const std::string& l : s) EXPECT_NE(l.rfind("P ", 0), 0u) << l;
  // Level marks: the base, the mound bottom −12.2 and the seabed y0 − Dd.
  EXPECT_TRUE(has_run(s, {"L 3225 2640 3631 2640 0 2", "K 3281 2633   70   70    0 2", "-10.000 m",
                          "L 3225 3011 3631 3011 0 2", "K 3281 3004   70   70    0 2", "-12.200 m",
                          "L 3225 2505 3631 2505 0 2", "K 3316 2498   70   70    0 2", "-9.200 m"}));
}

// A wall tall for its width is centred across the sheet; a mound bottom
// flush with the excavation bottom (D1 = D2 = 2, Dd 0) gets two level marks.
// The spread sheet above with the crest at +29.3 and an excavation (tl1 1,
// ts1 2, tl2 1.4, ts2 2): extent x −4 to 14.4, levels −13.8 to 30.3;
// sz = 5300/44.1 = 120.18 < sx = 3240/18.4, so s = sz and xmin moves left
// by (3240 − 18.4·s)·0.5/s = 4.2796 to −8.2796.
TEST(TwoLayerSheet, TallWallCentredAndAFlushMoundBottom) {
  TwoLayerRun r;
  quaywall::BearingWork& w = spread_area(r);
  common::GroundSection& gs = r.q->in.sec[0];
  gs.tl1 = 1.0;
  gs.ts1 = 2.0;
  gs.tl2 = 1.4;
  gs.ts2 = 2.0;
  w.ds2[0] = 2.0;
  w.dsd[0] = 0.0;
  r.q->cs.crown_lvl = 29.3;
  const Lines s = r.sheet();
  const quaywall::JzmPoints& p = r.q->jzm.pts;
  EXPECT_NEAR(r.q->jzm.s, 5300 / 44.1, 1e-9);
  EXPECT_NEAR(p.xmin, -8.279622641509436, 1e-9);
  // The outermost points, the slope tops at −3 and 13.4, lie as far from
  // either side of the 3240 units as truncation allows.
  const int left = p.SX[7] - 140, right = 140 + 3240 - p.SX[6];
  EXPECT_LE(std::abs(left - right), 1) << left << " " << right;
  // The base and the mound bottom; the seabed coincides with the base level
  // and is not marked again.
  EXPECT_EQ(std::count(s.begin(), s.end(), "-10.000 m"), 1);
  EXPECT_EQ(std::count(s.begin(), s.end(), "-12.000 m"), 1);
}

TEST(TwoLayerSheet, NoReactionAtTheToeDrawsTheReactionsFlat) {
  // p1 0 leaves the pressure factor undefined; the sheet is still drawn,
  // with the reactions on their level lines.
  TwoLayerRun r;
  quaywall::BearingWork& w = spread_area(r);
  w.p1 = 0.0;
  const Lines s = r.sheet();
  const quaywall::JzmPoints& p = r.q->jzm.pts;
  EXPECT_EQ(p.SY[15], p.SY[12]);
  EXPECT_EQ(p.SY[19], p.SY[16]);
  EXPECT_TRUE(has(s, "b=10.000m"));
}

// The equivalent reaction (sw2 1): a uniform reaction taken for a negative
// eccentricity (kind 2, e −0.5, so ee 0), p1 = p2 = 100 over b' 10, d* 5,
// q' 90, inclination 5°; D1 3, D2 1 (excavation), Dd 2; mound l1 2, s1 3.4,
// l2 2, s2 3; excavation tl 1.5, ts 1.3; spread q' 60 over 6.5 + 7.0,
// mound block qR 20 over 8 + 8, equivalent qG 70 over 7.5 + 7.5. Crest +0.5.
//   c = 100/3/0.9 = 37.037: heights 1.62 (60), 0.54 (20), 1.89 (70),
//   2.43 (90), 2.7 (100).
//   Panel levels: yA = −13, yB = −14.62, yC = −14.62 − 3 − 0.54 = −18.16.
//   Extent x −6.4 to 16, levels −24.05 (qG under panel C) to 1.5:
//   s = 3240/22.4 = 144.6429 < 4000/25.55; Hz = trunc(3695.6) = 3695.
//   SX: −5.4 → 284, −3 → 631, −2.8 → 660, −2.5 → 704, −2 → 776,
//   −1.5 → 848, 0 → 1065, 5 → 1788, 5.5 → 1861, 10 → 2512, 11.5 → 2729,
//   12 → 2801, 12.5 → 2873, 12.8 → 2917, 13 → 2946, 15 → 3235.
//   SY (panel A): 0.5 → 844, −10 → 2362, −12 → 2652, −12.43 → 2714,
//   −13 → 2796, −14.62 → 3031; panel B 700 lower: −14.62 → 3731,
//   −16.62 → 4020, −17.62 → 4164, −18.16 → 4243; panel C 1300 lower:
//   −20.16 → 5132, −21.16 → 5276, −23.05 → 5550.
// The section and the two-layer values shared by the equivalent-reaction
// sheets: mound l1 2, s1 3.4, l2 2, s2 3; excavation tl 1.5, ts 1.3; q' 90
// under the base; spread q' 60 over 6.5 + 7.0, mound block qR 20 over 8 + 8,
// equivalent qG 70 over 7.5 + 7.5; crest +0.5.
quaywall::BearingWork& equivalent_area(TwoLayerRun& r) {
  quaywall::BearingWork& w = r.w0;
  common::GroundSection& gs = r.q->in.sec[0];
  gs.l1 = 2.0;
  gs.s1 = 3.4;
  gs.l2 = 2.0;
  gs.s2 = 3.0;
  gs.tl1 = gs.tl2 = 1.5;
  gs.ts1 = gs.ts2 = 1.3;
  w.sw2[0] = 1;
  w.qd = 90.0;
  const double tl[9] = {60.0, 6.5, 7.0, 20.0, 8.0, 8.0, 70.0, 7.5, 7.5};
  for (int j = 0; j < 9; ++j) w.tl[j][0] = tl[j];
  r.q->cs.crown_lvl = 0.5;
  return w;
}

TEST(TwoLayerSheet, EquivalentReactionInThreePanels) {
  TwoLayerRun r;
  quaywall::BearingWork& w = equivalent_area(r);
  w.kind = 2;
  w.p1 = w.p2 = 100.0;
  w.bd = 10.0;
  w.dd = 5.0;
  w.e = -0.5;
  w.ee = 0.0;
  w.th = 5.0;
  w.ds1[0] = 3.0;
  w.ds2[0] = 1.0;
  w.dsd[0] = 2.0;
  const Lines s = r.sheet();
  EXPECT_NEAR(r.q->jzm.s, 3240 / 22.4, 1e-9);
  // The wall and the three panels' mounds, ground outlines and seabeds;
  // panel B 700 below its model place.
  EXPECT_TRUE(has_run(s, {"L 2512 2362 1065 2362 0 2", "L 1065 2362 1065  844 0 2", "L 1065  844 2512  844 0 2",
                          "L 2512  844 2512 2362 0 2", "L  284 2652  776 2362 0 2", "L  776 2362 2801 2362 0 2",
                          "L 2801 2362 3235 2652 0 2", "L  660 2652  848 2796 0 2", "L  848 2796 2729 2796 0 2",
                          "L 2729 2796 2917 2652 0 2", "L 3235 2652  284 2652 1 2", "L  184 2652  284 2652 0 2",
                          "L 3335 2652 3235 2652 0 2", "L 1065 2362 2512 2362 0 2", "L 2512 2362 2801 2796 0 2",
                          "L 2801 2796  848 2796 0 2", "L  848 2796 1065 2362 0 2"}));
  EXPECT_TRUE(has_run(s, {"L  284 4020  776 3731 0 2", "L  776 3731 2801 3731 0 2", "L 2801 3731 3235 4020 0 2",
                          "L  660 4020  848 4164 0 2", "L  848 4164 2729 4164 0 2", "L 2729 4164 2917 4020 0 2",
                          "L 3235 4020  284 4020 1 2", "L  184 4020  284 4020 0 2", "L 3335 4020 3235 4020 0 2"}));
  EXPECT_TRUE(has_run(s, {"L  284 5132  776 4843 0 2", "L  776 4843 2801 4843 0 2", "L 2801 4843 3235 5132 0 2"}));
  // The base reaction dashed in pen 1, then q' under the base with its text.
  EXPECT_TRUE(has_run(s, {"L 1065 2362 2512 2362 1 1", "L 2512 2362 2512 2753 1 1", "L 2512 2753 1065 2753 1 1",
                          "L 1065 2753 1065 2362 1 1", "L 1065 2362 2512 2362 0 2", "L 2512 2362 2512 2714 0 2",
                          "L 2512 2714 1065 2714 0 2", "L 1065 2714 1065 2362 0 2"}));
  EXPECT_TRUE(has_run(s, {"K 2547 2573   70   70    0 2", sjis(u8"ｑ=90.000 kN/m\\U2")}));
  // The spread q' with its extents each side of the resultant at the mound
  // bottom (1788), on 3031 + 105.
  EXPECT_TRUE(has_run(s, {"Y  848 3136 1788 3136   35   17 2", "K 1213 3129   70   70    0 2", "6.500m",
                          "Y 1788 3136 2801 3136   35   17 2", "K 2189 3129   70   70    0 2", "7.000m",
                          "L  848 3052  848 3157 0 2", "L 2801 3052 2801 3157 0 2", "K  848 3227   70   70    0 2",
                          sjis(u8"ｑ'=60.000 kN/m\\U2")}));
  // The mound block of panel B about the base centre.
  EXPECT_TRUE(has_run(s, {"Y  631 4348 1788 4348   35   17 2", "K 1104 4341   70   70    0 2", "8.000m",
                          "Y 1788 4348 2946 4348   35   17 2", "K 2262 4341   70   70    0 2", "8.000m",
                          "L  631 4264  631 4369 0 2", "L 2946 4264 2946 4369 0 2", "K  631 4439   70   70    0 2",
                          sjis(u8"ｑ\\DR=20.000 kN/m\\U2")}));
  // The equivalent reaction of panel C; the resultant at the mound bottom
  // (1788) is not the one at the base (1861), so it gets its own extension
  // line.
  EXPECT_TRUE(has_run(s, {"Y  704 5655 1788 5655   35   17 2", "K 1141 5648   70   70    0 2", "7.500m",
                          "Y 1788 5655 2873 5655   35   17 2", "K 2225 5648   70   70    0 2", "7.500m",
                          "L  704 5571  704 5676 0 2", "L 2873 5571 2873 5676 0 2", "L 1788 5571 1788 5676 0 2",
                          "K  704 5746   70   70    0 2", sjis(u8"ｑ\\DG=70.000 kN/m\\U2")}));
  // The centre line down to between panels B and C, the resultant to 210
  // below the equivalent reaction.
  EXPECT_TRUE(has_run(s, {"L 1788  794 1788 4576 3 2", "L 1861 1603 1861 5760 1 2"}));
  // Rows above the base: the lever from the toe to the resultant at the
  // mound bottom, the eccentricity, the base width (no loaded-width row for
  // kind 2) and always the mound widths.
  EXPECT_TRUE(has_run(s, {"Y 1065 2316 1788 2316   35   17 2", "K 1473 2309   70   70    0 2", "x=5.000m",
                          "Y 1861 2176 1788 2176   35   17 2", "K 1667 2169   70   70    0 2", "e=-0.500m",
                          "Y 1065 2036 2512 2036   35   17 2", "K 1631 2029   70   70    0 2", "b=10.000m",
                          "Y  284 2036  776 2036   35   17 2", "K  425 2029   70   70    0 2", "3.400m",
                          "Y  776 2036 1065 2036   35   17 2", "K  815 2029   70   70    0 2", "2.000m",
                          "Y 2512 2036 2801 2036   35   17 2", "K 2551 2029   70   70    0 2", "2.000m",
                          "Y 2801 2036 3235 2036   35   17 2", "K 2913 2029   70   70    0 2", "3.000m",
                          "L  284 2631  284 2015 0 2", "L  776 2341  776 2015 0 2", "L 2801 2341 2801 2015 0 2",
                          "L 3235 2631 3235 2015 0 2"}));
  // The excavation widths on 3031 + 420.
  EXPECT_TRUE(has_run(s, {"Y  660 3451  848 3451   35   17 2", "K  649 3444   70   70    0 2", "1.300m",
                          "Y  848 3451 1065 3451   35   17 2", "K  851 3444   70   70    0 2", "1.500m",
                          "Y 1065 3451 2512 3451   35   17 2", "K 1666 3444   70   70    0 2", "10.000m",
                          "Y 2512 3451 2729 3451   35   17 2", "K 2515 3444   70   70    0 2", "1.500m",
                          "Y 2729 3451 2917 3451   35   17 2", "K 2718 3444   70   70    0 2", "1.300m",
                          "L  660 2673  660 3472 0 2", "L  848 2817  848 3472 0 2", "L 2729 2817 2729 3472 0 2",
                          "L 2917 2673 2917 3472 0 2", "L 1065 3346 1065 3472 0 2", "L 2512 3346 2512 3472 0 2"}));
  // Inclination 5°: the line to (1861 + 12, 2362 − 139), the wedge.
  EXPECT_TRUE(has_run(s, {"L 1861 2362 1873 2223 0 2", "K 1884 2327   70   70    0 2", sjis(u8"θ=5.0ﾟ"),
                          "P 1870 2258 1861 2362 1861 2257 2"}));
  // Level marks: the base, the mound bottom −13 and the seabed −12.
  EXPECT_TRUE(has_run(s, {"L 3249 2362 3655 2362 0 2", "K 3305 2355   70   70    0 2", "-10.000 m",
                          "L 3249 2796 3655 2796 0 2", "K 3305 2789   70   70    0 2", "-13.000 m",
                          "L 3249 2652 3655 2652 0 2", "K 3305 2645   70   70    0 2", "-12.000 m"}));
  EXPECT_TRUE(has_run(s, {"K 1771  759   70   70    0 2", "C", "K 1781  779   70   70    0 2", "L"}));
}

// The equivalent-reaction sheet without excavation (D2 0, so Dd = D1 = 3)
// for a heel-side trapezoid (kind 3) with e 0: p1 100 at the heel, p2 50,
// b' 7.8, d* 3.9, the rest as above. The extent and scale are those of the
// sheet above (s = 144.6429); the q' block and the base reaction start at
// the heel side, X = 10 − 7.8 = 2.2 (SX 1383), and p2 is drawn 1.35 m tall
// (−11.35, SY 2558), p1 2.7 m (SY 2753).
TEST(TwoLayerSheet, EquivalentReactionOnTheSeabedFromTheHeel) {
  TwoLayerRun r;
  quaywall::BearingWork& w = equivalent_area(r);
  w.kind = 3;
  w.p1 = 100.0;
  w.p2 = 50.0;
  w.bd = 7.8;
  w.dd = 3.9;
  w.ds1[0] = 3.0;
  w.ds2[0] = 0.0;
  w.dsd[0] = 3.0;
  const Lines s = r.sheet();
  EXPECT_TRUE(has_run(s, {"L 1383 2362 2512 2362 1 1", "L 2512 2362 2512 2753 1 1", "L 2512 2753 1383 2558 1 1",
                          "L 1383 2558 1383 2362 1 1", "L 1383 2362 2512 2362 0 2", "L 2512 2362 2512 2714 0 2"}));
  // The ground outline runs along the seabed from one slope foot to the
  // other; no excavation row.
  EXPECT_TRUE(has_run(s, {"L  284 2796  284 2796 0 2", "L  284 2796 3235 2796 0 2", "L 3235 2796 3235 2796 0 2"}));
  EXPECT_FALSE(has(s, "1.300m"));
  // The lever from the resultant at the mound bottom to the heel, its text
  // right of the heel.
  EXPECT_TRUE(has_run(s, {"Y 1788 2316 2512 2316   35   17 2", "K 2547 2309   70   70    0 2", "x=3.900m"}));
  // With e 0 the resultant at the base and at the mound bottom coincide: no
  // extension line of its own below the equivalent reaction.
  EXPECT_FALSE(has(s, "L 1788 5571 1788 5676 0 2"));
  EXPECT_TRUE(has(s, "L 2873 5571 2873 5676 0 2"));
  // D1 = Dd: the mound bottom is the seabed, marked once.
  EXPECT_EQ(std::count(s.begin(), s.end(), "-13.000 m"), 1);
  EXPECT_EQ(std::count(s.begin(), s.end(), "-10.000 m"), 1);
}

}  // namespace
