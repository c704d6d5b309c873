// The graph of the continuous calculation: the nice-number search of its
// three axes, the ticks, curves, minimum marks and legend, and the list that
// announces the graphs. Positions are worked out by hand from
//   x = 500 + trunc((v − bottom)·scale),  y = 2520 − trunc((level − bottom)·scale).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "quaywall/drawing/steps.h"
#include "quaywall/frame/work.h"
#include "quaywall/state.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::sjis;
using Lines = std::vector<std::string>;

struct Row {
  double lvl;
  double sl[2];  // sliding factor, normal and seismic
  double ot[2];  // overturning factor
};

std::unique_ptr<quaywall::Quaywall> trials(const std::vector<Row>& rows, int n_pt = 1) {
  auto q = std::make_unique<quaywall::Quaywall>();
  q->in.dc.n_pt = n_pt;
  for (int i = 0; i < n_pt; ++i) q->in.pt[i].y = -10.0 + i;
  quaywall::alloc_work(*q);
  q->trs.assign(rows.size(), quaywall::TrialRecord{});
  for (std::size_t t = 0; t < rows.size(); ++t) {
    q->trs[t].lvl = rows[t].lvl;
    for (int c = 0; c < 2; ++c) {
      for (int i = 0; i < n_pt; ++i) {
        for (int b = 0; b < 2; ++b) {
          q->trs[t].fs_sl[c][i][b] = rows[t].sl[c];
          q->trs[t].fs_ot[c][i][b] = rows[t].ot[c];
        }
      }
    }
  }
  q->cs.n_trial = static_cast<int>(rows.size());
  return q;
}

// Runs drw_grp in a fresh directory and reads back the file `name`.
Lines run_grp(quaywall::Quaywall& q, const std::string& name = "M_GRP000.PZK") {
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  quaywall::drw_grp(q);
  return kbwtest::split_lines(kbwtest::read_file(dir.file(name)));
}

// The text lines that follow K commands of size `size`.
Lines texts_of_size(const Lines& l, int size) {
  char want[16];
  std::snprintf(want, sizeof want, " %4d %4d ", size, size);
  Lines t;
  for (std::size_t k = 0; k + 1 < l.size(); ++k) {
    if (l[k][0] == 'K' && l[k].find(want) != std::string::npos) t.push_back(l[k + 1]);
  }
  return t;
}

bool has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }

// The labels of the level axis: texts of size 80 and angle 0 left of the
// data frame, below the title band and off the rows of the factor labels.
Lines level_labels(const Lines& l) {
  Lines t;
  for (std::size_t k = 0; k + 1 < l.size(); ++k) {
    int x, y, w, h, a, pen;
    if (std::sscanf(l[k].c_str(), "K %d %d %d %d %d %d", &x, &y, &w, &h, &a, &pen) == 6 && w == 80 && a == 0 &&
        x < 450 && y > 180 && y != 2650 && y != 470) {
      t.push_back(l[k + 1]);
    }
  }
  return t;
}

// The lines that join the points of a curve, the only ones written with
// style and pen in "%2d": 27 characters.
int curve_joins(const Lines& l) {
  int n = 0;
  for (const std::string& s : l) n += s[0] == 'L' && s.size() == 27;
  return n;
}

// Three trials at the tide levels 1.25, 2.25, 3.25 (binary-exact, so that
// the level positions carry no rounding).
std::vector<Row> three_rows() {
  return {
      {1.25, {1.62, 1.10}, {2.05, 1.65}},
      {2.25, {1.40, 1.20}, {2.45, 1.65}},
      {3.25, {1.05, 1.30}, {2.85, 1.75}},
  };
}

TEST(Graph, FrameAxesCurvesAndMinimaOfOnePoint) {
  auto q = trials(three_rows());
  Lines l = run_grp(*q);
  ASSERT_GE(l.size(), 30u);
  // Head, title and frame.
  EXPECT_EQ(l[0], "M_GRP000.PZK");
  EXPECT_EQ(l[1], "47  31");
  EXPECT_EQ(l[2], sjis(u8"#タイトル"));
  EXPECT_EQ(l[3], "K  150  130   80   80    0 2");
  EXPECT_EQ(l[4], sjis(u8"検討点 a (-10.000m)   壁体上の上載荷重を考慮しない場合"));
  EXPECT_EQ(l[5], sjis(u8"#枠線"));
  EXPECT_EQ(l[6], "L    0 2850    0    0 0 2");
  EXPECT_EQ(l[10], "L    0  180 4300  180 0 2");
  EXPECT_EQ(l[11], sjis(u8"#データ枠"));
  EXPECT_EQ(l[12], "L  500 2520  500  520 0 2");
  EXPECT_EQ(l[16], sjis(u8"#X軸タイトル下側"));
  EXPECT_EQ(l[17], "K 1710 2760   80   80    0 2");
  EXPECT_EQ(l[18], sjis(u8"滑動安全率"));
  EXPECT_EQ(l[22], sjis(u8"#Y軸タイトル"));
  EXPECT_EQ(l[23], "K  170 1680   80   80   90 2");
  EXPECT_EQ(l[24], sjis(u8"検討潮位"));

  // Sliding 1.05 to 1.62: h 0.1 gives top 1.7, low 1.0001, r 0.6999 > 0.5;
  // h 0.2 gives top 1.8, low 1.0002, r 0.7998 <= 0.8: 1.0 to 1.8 in 4
  // steps, scale 2800/0.8 = 3500. The 1.20 tick: 1.2 − 1.0 is
  // 0.19999999999999996 in binary, times 3500 just under 700, so x 1199;
  // 1.40 likewise 1899; 1.60 is 0.6000000000000001 over: 2600.
  // Labels at x − 20·4 = x − 80, y 2650.
  const Lines sliding_ticks = {"L  500 2520  500 2500 0 2", "K  420 2650   80   80    0 2", "1.00",
                               "L 1199 2520 1199 2500 0 2", "K 1119 2650   80   80    0 2", "1.20",
                               "L 1899 2520 1899 2500 0 2", "K 1819 2650   80   80    0 2", "1.40",
                               "L 2600 2520 2600 2500 0 2", "K 2520 2650   80   80    0 2", "1.60",
                               "L 3300 2520 3300 2500 0 2", "K 3220 2650   80   80    0 2", "1.80"};
  ASSERT_GE(l.size(), 25 + sliding_ticks.size());
  EXPECT_EQ(Lines(l.begin() + 25, l.begin() + 25 + sliding_ticks.size()), sliding_ticks);

  // Overturning 1.65 to 2.85: h 0.1: r = 2.9 − 1.6001 > 0.5; h 0.2: 3.0 −
  // 1.6002 > 1.0; h 0.25: 3.0 − 1.50025 > 1.25; h 0.5: 3.0 − 1.5005 =
  // 1.4995 <= 1.5: 1.5 to 3.0 in 3 steps, scale 2800/1.5. 2.00: 933.3 →
  // 1433; 2.50: 1866.7 → 2366. Ticks point down from the upper edge.
  EXPECT_TRUE(has(l, "L 1433  520 1433  540 0 2"));
  EXPECT_TRUE(has(l, "K 2286  470   80   80    0 2"));
  // Levels 1.25 to 3.25: h 0.25 gives top 3.5, low 1.25025, r 2.24975 >
  // 1.25; h 0.5 gives top 3.5, low 1.0005, r 2.4995 <= 2.5: 1.0 to 3.5 in 5
  // steps, scale 800. Labels at 450 − 40·4 = 290, y + 40.
  EXPECT_EQ(texts_of_size(l, 80),
            (Lines{sjis(u8"検討点 a (-10.000m)   壁体上の上載荷重を考慮しない場合"), sjis(u8"滑動安全率"), sjis(u8"転倒安全率"), sjis(u8"検討潮位"), "1.00", "1.20", "1.40", "1.60", "1.80",
                   "1.50", "2.00", "2.50", "3.00", "1.00", "1.50", "2.00", "2.50", "3.00", "3.50",
                   sjis(u8"滑動/常  時"), "   Min =  1.050", "   W.L.= +3.250", sjis(u8"滑動/地震時"),
                   "   Min =  1.100", "   W.L.= +1.250", sjis(u8"転倒/常  時"), "   Min =  2.050",
                   "   W.L.= +1.250", sjis(u8"転倒/地震時"), "   Min =  1.650", "   W.L.= +1.250"}));
  EXPECT_EQ(level_labels(l), (Lines{"1.00", "1.50", "2.00", "2.50", "3.00", "3.50"}));
  EXPECT_TRUE(has(l, "L  500 2120  520 2120 0 2"));
  EXPECT_TRUE(has(l, "K  290 2160   80   80    0 2"));

  // Curves. Level 1.25 → 2520 − 200 = 2320, 2.25 → 1520, 3.25 → 720.
  // Sliding normal: 1.62 → 0.62·3500 = 2170.0000000000005 → 2670; 1.40 →
  // 1899; 1.05 → 175.00000000000017 → 675. The second and third points are
  // joined to the one before in line type 0.
  const Lines sliding_normal = {"A 2670 2320   10    2", "A 1899 1520   10    2", "L 2670 2320 1899 1520  0  2",
                                "A  675  720   10    2", "L 1899 1520  675  720  0  2"};
  auto at = std::find(l.begin(), l.end(), sliding_normal[0]);
  ASSERT_NE(at, l.end());
  ASSERT_GE(l.end() - at, static_cast<long>(sliding_normal.size()));
  EXPECT_EQ(Lines(at, at + sliding_normal.size()), sliding_normal);
  // Sliding seismic in line type 1: 1.10 → 850, 1.20 → 1199, 1.30 → 1550.
  EXPECT_TRUE(has(l, "L  850 2320 1199 1520  1  2"));
  EXPECT_TRUE(has(l, "L 1199 1520 1550  720  1  2"));
  // Overturning seismic: 1.65 → 0.15·1866.67 = 280 → 779 at two levels, a
  // square of side 20 about each point.
  EXPECT_TRUE(has(l, "L  769 2310  789 2310 0 2"));
  EXPECT_TRUE(has(l, "L  789 2310  789 2330 0 2"));
  EXPECT_TRUE(has(l, "L  779 2320  779 1520  1  2"));
  EXPECT_EQ(curve_joins(l), 8);  // two per curve

  // Minimum marks, text "%1.3f" of 5 bytes: w = 30·6 = 180, at (x − 180, y)
  // with a line back to the point. The tie of the seismic overturning curve
  // at 1.25 and 2.25 goes to the earlier row.
  EXPECT_EQ(texts_of_size(l, 60), (Lines{"1.050", "1.100", "2.050", "1.650"}));
  EXPECT_TRUE(has(l, "K  495  720   60   60    0 2"));
  EXPECT_TRUE(has(l, "L  675  720  495  720 0 2"));
  EXPECT_TRUE(has(l, "K  599 2320   60   60    0 2"));

  // Legend: curve k at yb = 570 + 320k; marker at (3550, yb + 40), sample
  // line in the curve's line type, the box last.
  EXPECT_TRUE(has(l, "K 3700  650   80   80    0 2"));
  EXPECT_TRUE(has(l, "A 3550  610   10    2"));
  EXPECT_TRUE(has(l, "L 3450  930 3650  930  1 2"));
  EXPECT_TRUE(has(l, "L 3540 1240 3560 1240 0 2"));  // square of curve 2 about (3550, 1250)
  EXPECT_TRUE(has(l, "K 3450 1790   80   80    0 2"));  // W.L. of curve 3 at yb 1530 + 260
  EXPECT_EQ(l.back(), "L 3400 1840 3400  520 0 2");
}

TEST(Graph, LevelAxisSearch) {
  struct Case {
    double first, last;
    Lines labels;
  };
  // 0.000 to 2.000: low is −h (first below 0.00001); h 0.5 gives 2.5 −
  // (−0.5) = 3.0 > 2.5; h 1 gives 3 − (−1) = 4 <= 4: −1 to 3 in 4 steps.
  // 1.230 to 3.270: h 0.5 gives top 3.5, low 1.0005, r 2.4995 <= 2.5: 1.0 to
  // 3.5 in 5 steps, the first level on the axis.
  // −2.400 to −0.700: low = −h·(trunc(2.4/h) + 1), top = h·(trunc(−0.7/h) +
  // 1); h 0.2: top −0.4, low −2.6, r 2.2 > 1.0; h 0.25: top −0.25, low −2.5,
  // r 2.25 > 1.25; h 0.5: top 0, low −2.5, r 2.5 <= 2.5: −2.5 to 0 in 5
  // steps.
  for (const Case& c : {Case{0.0, 2.0, {"-1.00", "0.00", "1.00", "2.00", "3.00"}},
                        Case{1.23, 3.27, {"1.00", "1.50", "2.00", "2.50", "3.00", "3.50"}},
                        Case{-2.4, -0.7, {"-2.50", "-2.00", "-1.50", "-1.00", "-0.50", "0.00"}}}) {
    auto q = trials({{c.first, {1.2, 1.1}, {1.6, 1.5}}, {c.last, {1.3, 1.2}, {1.7, 1.6}}});
    Lines l = run_grp(*q);
    EXPECT_EQ(level_labels(l), c.labels) << c.first;
  }
}

TEST(Graph, OneTrialRowGivesMarkersWithoutLines) {
  auto q = trials({{1.25, {1.5, 1.2}, {2.0, 1.8}}});
  Lines l = run_grp(*q);
  EXPECT_EQ(curve_joins(l), 0);
  // The minimum of each curve is its only value, marked on the marker.
  EXPECT_EQ(texts_of_size(l, 60), (Lines{"1.500", "1.200", "2.000", "1.800"}));
}

TEST(Graph, ListAnnouncesEveryPointAndTheSurchargeVariant) {
  auto q = trials(three_rows(), 2);
  q->in.dc.ant_q = 1;
  q->in.dc.sec_name = 1;
  std::snprintf(q->cs.sec_pfx, sizeof q->cs.sec_pfx, "%s", "Sec.");
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  quaywall::drw_grp(*q);
  Lines list = kbwtest::split_lines(kbwtest::read_file(dir.file("KBWTRSG.PDT")));
  ASSERT_EQ(list.size(), 7u);
  EXPECT_EQ(list[0], sjis(u8"連続計算結果グラフ"));
  EXPECT_EQ(list[2], "$1                  M_GRP000.PZK");
  EXPECT_EQ(list[3], "$0                  M_GRP010.PZK");
  EXPECT_EQ(list[4], "$1                  M_GRP001.PZK");
  EXPECT_EQ(list[5], "$0                  M_GRP011.PZK");
  EXPECT_EQ(list[6], "$E");
  Lines g = kbwtest::split_lines(kbwtest::read_file(dir.file("M_GRP011.PZK")));
  ASSERT_GE(g.size(), 5u);
  EXPECT_EQ(g[0], "M_GRP011.PZK");
  EXPECT_EQ(g[4], sjis(u8"Sec.2 ( -9.000m)   壁体上の上載荷重を考慮した場合"));
}

TEST(GraphDeathTest, AFactorNoAxisCanShowStopsTheRunWithTheErrorBox) {
  auto q = trials({{1.0, {std::numeric_limits<double>::infinity(), 1.2}, {1.5, 1.6}}, {1.5, {1.1, 1.3}, {1.6, 1.7}}});
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  // An infinite sliding factor: the search of its axis could never end.
  EXPECT_EXIT(quaywall::drw_grp(*q), testing::ExitedWithCode(1), "\\[error\\]");
}

}  // namespace
