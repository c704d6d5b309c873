// The stability report KBW<c>5ANT.PDT: the page of a point, the page variants
// chosen by the surcharge options, the line counts and the page flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "quaywall/stability/stability.h"
#include "quaywall/stability/steps.h"
#include "tests/quaywall/stability/pages.h"
#include "tests/quaywall/stability/simple_wall.h"

using kbwtest::ChangeDir;
using kbwtest::TempDir;
using stabtest::file_of;
using stabtest::sj;

namespace {

// Loads with round totals: V = 50 + 1000 − 200 = 850, H = 100 + 20 = 120,
// MR = 400 + 4000 − 800 = 3600, MD = 300 + 40 = 340.
void round_loads(quaywall::Quaywall& q, int i) {
  quaywall::ForceSummary& g = q.g[i];
  g.pv = 50;
  g.ph = 100;
  g.mpv = 400;
  g.mph = 300;
  g.pw = 20;
  g.mpw = 40;
  g.w = 1000;
  g.mw = 4000;
  g.wf = 200;  // stored positive
  g.mwf = 800;
}

// Two study points: A above at −5.0 and B at the base; the strip of the wall
// from x 0 acts at a point only when its wall back begins behind x 0.
std::unique_ptr<quaywall::Quaywall> two_points(bool strips_a, bool strips_b) {
  auto q = stabtest::simple_wall();
  q->in.dc.n_pt = 2;
  q->in.pt[1] = q->in.pt[0];
  q->in.pt[0].y = -5.0;
  q->in.pt[0].blk_on[0] = 0;
  q->in.pt[0].bk_x[0] = strips_a ? 8.0 : 0.0;
  q->in.pt[1].bk_x[0] = strips_b ? 8.0 : 0.0;
  quaywall::alloc_work(*q);
  round_loads(*q, 0);
  round_loads(*q, 1);
  return q;
}

std::string heading(const std::string& path) { return stabtest::lines_of(path).at(4); }

}  // namespace

TEST(StabilityReport, PageOfStandardOneWithTheCheckTable) {
  TempDir dir;
  ChangeDir cd(dir.path());
  auto q = stabtest::simple_wall();
  q->strip.nstrip = 0;
  round_loads(*q, 0);
  q->in.sf.fs_slide[0] = 4.25;  // equal to the factor: passes
  quaywall::calc_load(*q);
  ASSERT_EQ(quaywall::calc_stab(*q), 0);
  // 0.6·850/120 = 4.25; 3600/340 = 10.5882 -> 10.588.
  EXPECT_EQ(kbwtest::read_file(dir.file("M_ANT0A.PFM")),
            file_of({
                u8"M_ANT0A.PFM",
                u8"22",
                u8"",
                u8"",
                u8"    a点 < -10.000m 面 >",
                u8"   ┌──────────┬─────┬─────┬──────┬──────┐",
                u8"   │                    │ Ｖ (kN/m)│ Ｈ (kN/m)│Ｍ$SR$Z (kN･m/m)│Ｍ$SD$Z (kN･m/m)│",
                u8"   ├──────────┼─────┼─────┼──────┼──────┤",
                u8"   │土       圧         │    50.000│   100.000│     400.000│     300.000│",
                u8"   │残 留 水 圧         │─────│    20.000│──────│      40.000│",
                u8"   │壁 体 重 量         │  1000.000│─────│    4000.000│──────│",
                u8"   │浮       力         │  -200.000│─────│    -800.000│──────│",
                u8"   ├──────────┼─────┼─────┼──────┼──────┤",
                u8"   │合       計         │   850.000│   120.000│    3600.000│     340.000│",
                u8"   └──────────┴─────┴─────┴──────┴──────┘",
                u8"   ┌───────────────────┬┬───────────────┐",
                u8"   │             滑        動             ││          転      倒          │",
                u8"   ├───────────────┬───┼┼───────────┬───┤",
                u8"   │         安全率   Ｆ          │許容値││      安全率  Ｆ      │許容値│",
                u8"   ├──────────┬────┼───┼┼──────┬────┼───┤",
                u8"   │ 0.600 x    850.000 │        │      ││    3600.000│        │      │",
                u8"   │──────────│   4.250│≧4.25││──────│  10.588│≧1.20│",
                u8"   │        120.000     │        │      ││     340.000│        │      │",
                u8"   └──────────┴────┴───┴┴──────┴────┴───┘",
            }));
  EXPECT_EQ(q->f[0].pg, 1);
  EXPECT_EQ(q->f[0].pgq, 0);

  // A factor below its required value is marked "＜".
  q->in.sf.fs_slide[0] = 4.251;
  quaywall::calc_stab(*q);
  EXPECT_EQ(stabtest::lines_of(dir.file("M_ANT0A.PFM")).at(21),
            sj(u8"   │──────────│   4.250│＜4.25││──────│  10.588│≧1.20│"));
}

TEST(StabilityReport, PageVariantsAndFlagsFollowTheSurchargeOptions) {
  struct Case {
    const char* what;
    int ant_q, hsj_q;
    bool strips_a, strips_b;
    std::vector<std::string> pages;  // after the field line 00
    int pgq_a, pgq_b;
  };
  const Case cases[] = {
      {"bearing with surcharge, strips at the base", 0, 1, false, true,
       {"M_ANT0A.PFM", "M_ANT0B.PFM", "M_ANZ0B.PFM"}, 0, 0},
      {"bearing with surcharge, no strips at the base", 0, 1, true, false, {"M_ANT0A.PFM", "M_ANT0B.PFM"}, 0, 0},
      {"stability with surcharge", 1, 0, true, true, {"M_ANT0A.PFM", "M_ANT0B.PFM", "M_ANZ0A.PFM", "M_ANZ0B.PFM"}, 1, 1},
      {"stability with surcharge, strips at A only", 1, 1, true, false,
       {"M_ANT0A.PFM", "M_ANT0B.PFM", "M_ANZ0A.PFM"}, 1, 0},
      {"no surcharge options", 0, 0, true, true, {"M_ANT0A.PFM", "M_ANT0B.PFM"}, 0, 0},
  };
  const std::string without = sj(u8"  壁体上の上載荷重を考慮しない場合");
  const std::string with = sj(u8"  壁体上の上載荷重を考慮した場合");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    ChangeDir cd(dir.path());
    auto q = two_points(c.strips_a, c.strips_b);
    q->in.dc.ant_q = c.ant_q;
    q->in.dc.hsj_q = c.hsj_q;
    quaywall::calc_load(*q);
    quaywall::calc_stab(*q);
    std::vector<std::string> list = stabtest::lines_of(dir.file("KBW05ANT.PDT"));
    ASSERT_GE(list.size(), 4u);
    EXPECT_EQ(list[2], "$1  KBW_ANT0.PFM");
    std::vector<std::string> pages;
    for (std::size_t k = 4; k < list.size(); ++k) pages.push_back(list[k].substr(4));
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(q->f[0].pg, 1);
    EXPECT_EQ(q->f[1].pg, 1);
    EXPECT_EQ(q->f[0].pgq, c.pgq_a);
    EXPECT_EQ(q->f[1].pgq, c.pgq_b);

    const bool any = c.ant_q + c.hsj_q > 0;
    auto ends_with = [](const std::string& s, const std::string& tail) {
      return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    // The page without surcharge says so only where strips act and an option asks for them.
    EXPECT_EQ(ends_with(heading(dir.file("M_ANT0A.PFM")), without), any && c.strips_a);
    EXPECT_EQ(ends_with(heading(dir.file("M_ANT0B.PFM")), without), any && c.strips_b);
    for (const std::string& p : pages) {
      if (p.rfind("M_ANZ", 0) != 0) continue;
      const std::string path = dir.file(p);
      EXPECT_TRUE(ends_with(heading(path), with)) << p;
      // 22 lines, one more for the surcharge row; a table-only page has no
      // nine check lines.
      const int expect = c.ant_q == 1 ? 23 : 23 - 9;
      EXPECT_EQ(stabtest::count_line(path), expect) << p;
      EXPECT_EQ(stabtest::body_lines(path), expect) << p;
    }
  }
}

TEST(StabilityReport, LineCountsOfEveryRowKind) {
  // Seismic case with dynamic water and two other forces (one with both
  // parts, one vertical only), standard 1: 22 + 1 + 2 = 25 lines; at wave
  // recession 22 + 2 (wave force and uplift) + 2 = 26.
  struct Case {
    int phase, cond, std_no, lines;
  };
  const Case cases[] = {{0, 1, 1, 25}, {1, 0, 1, 26}, {0, 1, 3, 52}, {1, 0, 3, 53}};
  for (const Case& c : cases) {
    TempDir dir;
    ChangeDir cd(dir.path());
    auto q = stabtest::simple_wall();
    q->strip.nstrip = 0;
    q->cs.phase = c.phase;
    q->cs.cond = c.cond;
    q->in.dc.std = c.std_no;
    q->in.dc.dsu_on = 1;
    const int slot = c.phase == 1 ? 2 : 1;
    q->in.dc.n_frc[slot] = 2;
    q->in.frc[0][slot] = {"F1", 10.0, 5.0, 1.0, -2.0};
    q->in.frc[1][slot] = {"F2", 10.0, 0.0, 1.0, -2.0};
    round_loads(*q, 0);
    quaywall::calc_load(*q);
    quaywall::calc_stab(*q);
    char name[32];
    std::snprintf(name, sizeof name, "M_ANT%dA.PFM", c.phase == 1 ? 4 : 1);
    EXPECT_EQ(stabtest::count_line(dir.file(name)), c.lines) << c.phase << c.std_no;
    EXPECT_EQ(stabtest::body_lines(dir.file(name)), c.lines) << c.phase << c.std_no;
  }
}

TEST(StabilityReport, StandardThreeChecksSlidingAndEccentricity) {
  TempDir dir;
  ChangeDir cd(dir.path());
  auto q = stabtest::simple_wall();
  q->in.dc.std = 3;
  q->in.dc.hsj_q = 1;  // the base carries the strip: a table-only page follows
  round_loads(*q, 0);
  quaywall::calc_load(*q);
  ASSERT_EQ(quaywall::calc_stab(*q), 0);
  std::vector<std::string> list = stabtest::lines_of(dir.file("KBW05ANT.PDT"));
  EXPECT_EQ(list.at(2), "$1  KBW_ANT1.PFM");
  // d = (3600 − 340)/850 = 3.8353 -> 3.835, e = 4 − 3.835 = 0.165, B/6 -> 1.333.
  const std::vector<std::string> page = stabtest::lines_of(dir.file("M_ANT0A.PFM"));
  EXPECT_EQ(page.at(1), "49");
  EXPECT_EQ(page.size(), 51u);
  auto has = [&](const std::u8string& line) { return std::find(page.begin(), page.end(), sj(line)) != page.end(); };
  EXPECT_TRUE(has(u8"     Ｆ ＝ 4.250  ≧  安全率 ＝ 1.200   ..... OK"));
  EXPECT_TRUE(has(u8"     ｄ ＝ ────── ＝ ─────────────  ＝  3.835"));
  EXPECT_TRUE(has(u8"     ｅ ＝ ── － ｄ ＝ ──── -  3.835             ＝  0.165"));
  EXPECT_TRUE(has(u8"     │ｅ│＝  0.165  ≦  ── ＝  1.333  ..... OK"));
  const std::vector<std::string> table = stabtest::lines_of(dir.file("M_ANZ0A.PFM"));
  EXPECT_EQ(table.at(1), "14");  // 49 + 1 surcharge row − 36 check lines
  EXPECT_EQ(table.at(4),
            sj(u8"    a点 < -10.000m 面 >  支持力検討では次表の壁体上の上載荷重を考慮した値を使用する"));

  // |e| equal to the allowed value is OK; beyond it OUT. With B = 8.0 the
  // allowed value is 1.333: d = 2.667 gives e = 1.333, d = 2.666 gives 1.334.
  for (double d : {2.667, 2.666}) {
    q->g[0] = quaywall::ForceSummary{};
    q->g[0].pv = 1000;
    q->g[0].ph = 100;
    q->g[0].mpv = d * 1000;
    q->strip.nstrip = 0;
    quaywall::calc_load(*q);
    quaywall::calc_stab(*q);
    const std::vector<std::string> p = stabtest::lines_of(dir.file("M_ANT0A.PFM"));
    const std::u8string ok = d == 2.667 ? u8"     │ｅ│＝  1.333  ≦  ── ＝  1.333  ..... OK"
                                        : u8"     │ｅ│＝  1.334  ＞  ── ＝  1.333  ..... OUT";
    EXPECT_NE(std::find(p.begin(), p.end(), sj(ok)), p.end()) << d;
  }
}
