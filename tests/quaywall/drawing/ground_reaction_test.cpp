// The ground reaction diagram of the simple wall (base at −10.0 m, 8 m wide)
// with bearing work areas given by hand: the base alone, a sandy section
// with its mound bottom and the pass with the surcharge on the wall, and the
// lever, eccentricity and inclination rows by reaction kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "quaywall/drawing/ground_reaction.h"
#include "quaywall/drawing/steps.h"
#include "tests/quaywall/drawing/grammar.h"
#include "tests/quaywall/drawing/sheet.h"
#include "tests/quaywall/stability/simple_wall.h"

namespace {

using kbwtest::read_file;
using kbwtest::sjis;
using kbwtest::split_lines;
using Lines = std::vector<std::string>;

// A trapezoid reaction: 200 kN/m2 at the toe, 100 at the heel over the whole
// base (b' = B = 8), lever d 3.5, e = 4 − 3.5 = 0.5, inclination 10°.
quaywall::BearingWork trapezoid() {
  quaywall::BearingWork w;
  w.kind = 0;
  w.p1 = 200.0;
  w.p2 = 100.0;
  w.b = w.bd = 8.0;
  w.x = 3.5;
  w.e = 0.5;
  w.xd = 4.5;
  w.th = 10.0;
  w.done = 1;
  return w;
}

struct JzmRun {
  std::unique_ptr<quaywall::Quaywall> q = stabtest::simple_wall();
  quaywall::BearingWork w0 = trapezoid(), w1 = trapezoid();
  quaywall::BrgWork areas{&w0, &w1};
  JzmRun() {
    std::snprintf(q->in.job.proc_file, sizeof q->in.job.proc_file, "%s", "JOB");
    std::snprintf(q->cs.case_cap[0], sizeof q->cs.case_cap[0], "%s", "CAP");
  }
  // Runs drw_jzm and keeps the files it wrote.
  Lines run(const char* list, std::vector<std::pair<std::string, Lines*>> sheets) {
    kbwtest::TempDir dir;
    kbwtest::ChangeDir cd(dir.path());
    EXPECT_EQ(quaywall::drw_jzm(*q, areas), 0);
    for (auto& [name, lines] : sheets) {
      *lines = split_lines(read_file(dir.file(name)));
      for (const std::string& f : drwtest::grammar_faults(*lines)) ADD_FAILURE() << name << " " << f;
    }
    return split_lines(read_file(dir.file(list)));
  }
};

bool has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }

// The lines from the first occurrence of `from` on, `n` of them.
Lines from(const Lines& l, const std::string& first, std::size_t n) {
  auto it = std::find(l.begin(), l.end(), first);
  if (it == l.end()) return {};
  return Lines(it, it + std::min<std::ptrdiff_t>(n, l.end() - it));
}

TEST(GroundReaction, BaseAloneSheetWorkedByHand) {
  JzmRun r;
  Lines sheet;
  Lines list = r.run("KBW09JZM.PDT", {{"M_JZM000.PZK", &sheet}});
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0], sjis(u8"地盤反力図　　　 CAP"));
  EXPECT_EQ(list[2], "$1                  M_JZM000.PZK");
  EXPECT_EQ(list[3], "$E");
  ASSERT_GT(sheet.size(), 9u);
  EXPECT_EQ(sheet[6], "L  100  600 4000  600 0 3");
  EXPECT_EQ(sheet[7], "K  200  510  120  120    0 2");
  EXPECT_EQ(sheet[8], sjis(u8"《 地盤反力図 》"));
  // s = min(2840/8, 5100/8) = 355, ps = 500/200 = 2.5. From (405, 1800):
  // the right end 405 + 2840 = 3245, the pressure line from 1800 + 500 to
  // 1800 + 250. The width row at 1800 − 420 with " 8.000 m" (8 bytes) at
  // 1825 − 8·70/4; 28 arrows from 405 + (40 + 100)/2 = 475 to 3175.
  Lines head = {
      "L  405 1800  405 2300 0 2", "L  405 2300 3245 2050 0 2", "L 3245 2050 3245 1800 0 2",
      "L 3245 1800  405 1800 0 2", "K  370 2293   70   70   90 2", sjis(u8"200.000 kN/m\\U2"),
      "K 3350 2043   70   70   90 2", sjis(u8"100.000 kN/m\\U2"), "Y  405 1380 3245 1380   35   17 2",
      "K 1685 1359   70   70    0 2", " 8.000 m", "L  405 1800  405 1310 0 2", "L 3245 1800 3245 1310 0 2",
      // first arrow: 2300 − trunc(70·250/2840) = 2294
      "Y  475 1800  475 2294   35   17 1",
  };
  EXPECT_EQ(Lines(sheet.begin() + 9, sheet.begin() + 9 + head.size()), head);
  // last arrow: 2300 − trunc(2770·250/2840) = 2057; then the level mark, the
  // lever at 405 + trunc(355·3.5) = 1647 with "x= 3.500m" (9 bytes) centred
  // on the row 1800 − 280, the centre 405 + 4·355 = 1825 (178 > 105 away:
  // an arrow), and the inclination: trunc(tan 10°·210) = 37,
  // trunc(sin 10°·140) = 24, trunc(cos 10°·140) = 137.
  Lines tail = {
      "Y 3175 1800 3175 2057   35   17 1", "L 3450 1800 3800 1800 0 2", "K 3485 1779   70   70    0 2", " -10.000",
      "L 1647 1800 1647 1450 0 2", "Y 1647 1520  405 1520   35   17 2", "K  869 1499   70   70    0 2", "x= 3.500m",
      "L 1825 1800 1825 1450 0 2", "Y 1825 1520 1647 1520   35   17 2", "K 1682 1499   70   70    0 2", "e= 0.500m",
      "Y 1684 1590 1647 1800   35   17 1", "P 1671 1663 1647 1800 1647 1660 2", "K 1706 1698   70   70    0 2",
      sjis(u8"θ=10.0°"),
  };
  EXPECT_EQ(from(sheet, tail[0], tail.size()), tail);
  EXPECT_EQ(sheet.back(), tail.back());
  int arrows = 0;
  for (const std::string& l : sheet) arrows += l.rfind("Y ", 0) == 0 && l.substr(l.size() - 1) == "1" ? 1 : 0;
  EXPECT_EQ(arrows, 28 + 1);  // the reaction arrows and the resultant
}

TEST(GroundReaction, SandySectionWithItsMoundBottomInBothPasses) {
  JzmRun r;
  common::InputModel& in = r.q->in;
  in.dc.n_sec = 2;
  in.sec[0].kind = 1;
  in.sec[0].ds1 = 2.0;
  in.sec[1].kind = 0;  // no section: no sheet
  in.dc.hsj_q = 1;
  r.q->jk[0].n = 1;
  for (quaywall::BearingWork* w : {&r.w0, &r.w1}) {
    w->bw1[0] = 8.0;
    w->p1m[0] = 150.0;
    w->p2m[0] = 80.0;
  }
  Lines s0, s1;
  Lines list = r.run("KBW09JZM.PDT", {{"M_JZM0A0.PZK", &s0}, {"M_JZM0A1.PZK", &s1}});
  EXPECT_EQ(list, (Lines{list[0], list[1], "$1                  M_JZM0A0.PZK", "$1                  M_JZM0A1.PZK", "$E"}));
  ASSERT_GT(s0.size(), 9u);
  ASSERT_GT(s1.size(), 9u);
  EXPECT_EQ(s0[8], sjis(u8"《 地盤反力図 》〈 Ａ断面 〉壁体上の上載荷重を考慮しない場合"));
  EXPECT_EQ(s1[8], sjis(u8"《 地盤反力図 》〈 Ａ断面 〉壁体上の上載荷重を考慮した場合"));
  // s = min(2840/8, 5100/2) = 355; ps = min(trunc(355·2·0.8)/200,
  // trunc((4700 − 710)·0.8)/150) = 568/200 = 2.84. The base is moved right by
  // trunc(tan 40°·2·355) = 595 to 1000; its pressure line runs from
  // 1800 + 568 to 1800 + 284. The mound bottom lies at 1800 + 710 = 2510
  // from x 405 to 405 + 2840: pressures 2510 + trunc(150·2.84) = 2936 and
  // 2510 + trunc(80·2.84) = 2737; the spread lines rise to the base ends.
  EXPECT_TRUE(has(s0, "L 1000 1800 1000 2368 0 2"));
  EXPECT_TRUE(has(s0, "L 1000 2368 3840 2084 0 2"));
  Lines level = {
      "L  405 2510  405 2936 0 2", "L  405 2936 3245 2737 0 2", "L 3245 2737 3245 2510 0 2",
      "L 3245 2510  405 2510 0 2", "L  405 2510 1000 1800 0 2", "L 3245 2510 3840 1800 0 2",
      // left text at min(405, 1000 − 105) − 35, right at max(3245, 3840 + 105) + 105
      "K  370 2929   70   70   90 2", sjis(u8"150.000 kN/m\\U2"), "K 4050 2730   70   70   90 2",
      sjis(u8"80.000 kN/m\\U2"),
      // no next level: the width row 2T below the deeper end 2936
      "Y  405 3076 3245 3076   35   17 2", "K 1685 3055   70   70    0 2", " 8.000 m",
      "L  405 2971  405 3111 0 2", "L 3245 2772 3245 3111 0 2",
      // arrows from 475: 2936 − trunc(70·199/2840) = 2932
      "Y  475 2510  475 2932   35   17 1",
  };
  EXPECT_EQ(from(s0, level[0], level.size()), level);
  // The level mark of the mound bottom, 2 m below the base.
  Lines mark = {"L 3450 2510 3800 2510 0 2", "K 3485 2489   70   70    0 2", " -12.000"};
  EXPECT_EQ(from(s0, mark[0], mark.size()), mark);
}

TEST(GroundReaction, SandOverClayWithAHeelSideReaction) {
  JzmRun r;
  common::InputModel& in = r.q->in;
  in.dc.n_sec = 1;
  in.sec[0].kind = 2;
  in.sec[0].ds1 = 1.0;
  in.sec[0].dn1 = 0.5;
  quaywall::BearingWork& w = r.w0;
  w.kind = 3;  // heel-side trapezoid: the left values are the heel-side ones
  w.th = 0.0;
  w.bw1[0] = 8.0;
  w.p1m[0] = 150.0;
  w.p2m[0] = 90.0;
  w.bw2[0] = 9.0;
  w.p1l[0] = 120.0;
  w.p2l[0] = 70.0;
  w.dec[0] = 1;  // never a two-layer sheet on this ground kind
  Lines sheet;
  r.run("KBW09JZM.PDT", {{"M_JZM0A0.PZK", &sheet}});
  // s = min(2840/9, 5100/1.5) = 315.56; ps = min(252/200, 126/150,
  // 3381/120) = 0.84; tan1 = tan 30°. The base starts at 405 +
  // trunc(1.5·tan1·s) = 678, the mound bottom at 405 + trunc(0.5·tan1·s) =
  // 496 and 1800 + trunc(s) = 2115, the lower layer at 405 and 1800 +
  // trunc(1.5·s) = 2273.
  EXPECT_TRUE(has(sheet, "L  678 1800  678 1884 0 2"));  // p2 = 100 on the left
  Lines mound = {
      "L  496 2115  496 2190 0 2", "L  496 2190 3020 2241 0 2", "L 3020 2241 3020 2115 0 2",
      "L 3020 2115  496 2115 0 2", "L  496 2115  678 1800 0 2", "L 3020 2115 3202 1800 0 2",
      "K  461 2183   70   70   90 2", sjis(u8"90.000 kN/m\\U2"), "K 3412 2234   70   70   90 2",
      sjis(u8"150.000 kN/m\\U2"),
      // 31 units from the deeper end 2241 down to the next level 2272: the
      // width row halfway, its text after the left end for a heel reaction
      "Y  496 2256 3020 2256   35   17 2", "K  566 2242   70   70    0 2", " 8.000 m",
      "L  496 2204  496 2258 0 2", "L 3020 2255 3020 2258 0 2",
  };
  EXPECT_EQ(from(sheet, mound[0], mound.size()), mound);
  Lines lower = {
      "L  405 2273  405 2331 0 2", "L  405 2331 3245 2373 0 2", "L 3245 2373 3245 2273 0 2",
      "L 3245 2273  405 2273 0 2", "L  405 2273  496 2115 0 2", "L 3245 2273 3020 2115 0 2",
  };
  EXPECT_EQ(from(sheet, lower[0], lower.size()), lower);
  // No level below: the width row 2T below the deeper end 2373.
  EXPECT_TRUE(has(sheet, "Y  405 2513 3245 2513   35   17 2"));
  EXPECT_TRUE(has(sheet, "K 1685 2492   70   70    0 2"));
  for (const char* level : {" -11.000", " -11.500"}) EXPECT_TRUE(has(sheet, level)) << level;
}

TEST(GroundReaction, LeverEccentricityAndInclinationByReactionKind) {
  auto q = stabtest::simple_wall();
  q->jzm.t = 70;
  q->jzm.i = 0;
  q->jzm.s = 100.0;
  q->jzm.ps = 1.0;
  // A heel triangle (kind 4): p1 at the heel, the lever x' = 2 from the
  // right end 405 + 600, the centre at 1005 − (2 + 2)·100 = 605.
  quaywall::BearingWork heel;
  heel.kind = 4;
  heel.p1 = 120.0;
  heel.p2 = 0.0;
  heel.b = 8.0;
  heel.bd = 6.0;
  heel.x = 6.0;
  heel.xd = 2.0;
  heel.e = -2.0;
  heel.th = 5.0;
  int xr = 0, yr = 0;
  Lines l = drwtest::drawn([&](platform::TextWriter& w) { quaywall::jzm_base(*q, w, 405, 1800, heel, &xr, &yr); });
  EXPECT_EQ(xr, 1005);
  EXPECT_EQ(yr, 1800);
  // No left pressure text (0 at the toe end), the heel value at 1005 + 105.
  EXPECT_EQ(l[4], "K 1110 1913   70   70   90 2");
  Lines rows = {
      "L  805 1800  805 1450 0 2", "Y  805 1520 1005 1520   35   17 2", "K  730 1499   70   70    0 2", "x'= 2.000m",
      "L  605 1800  605 1450 0 2", "Y  605 1520  805 1520   35   17 2",
      // e text left of the lever: 805 − (9 + 1)·70/2
      "K  455 1499   70   70    0 2", "e=-2.000m",
  };
  EXPECT_EQ(from(l, rows[0], rows.size()), rows);

  // A uniform reaction spread at 30° without the inclination (ecc_ang 1):
  // the centre 405 + 400 lies 50 units from the resultant at 855, so the
  // eccentricity is a plain pen-1 line on the row 1800 − 350 + 35, and the
  // drawing ends with its text.
  quaywall::BearingWork uni = heel;
  uni.kind = 2;
  uni.p1 = uni.p2 = 100.0;
  uni.bd = 8.0;
  uni.x = 4.5;
  uni.e = -0.5;
  uni.th = 8.0;
  q->in.opt.ecc_ang = 1;
  l = drwtest::drawn([&](platform::TextWriter& w) { quaywall::jzm_base(*q, w, 405, 1800, uni, &xr, &yr); });
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(Lines(l.end() - 3, l.end()), (Lines{"L  805 1485  855 1485 0 1", "K  505 1464   70   70    0 2", "e=-0.500m"}));
  for (const std::string& s : l) EXPECT_NE(s[0], 'P');
}

TEST(GroundReaction, ArrowsAreCentredAndShortOnesArePlainLines) {
  auto q = stabtest::simple_wall();
  q->jzm.t = 70;
  // Width 430 (rem 30): arrows at x1 + 65, 165, 265, 365; ordinates
  // 1900 − trunc(dx·100/430): 1885, 1862, 1839 (arrows), 1816 (16 ≤ 35:
  // a plain line).
  Lines l = drwtest::drawn([&](platform::TextWriter& w) { quaywall::jzm_arrows(*q, w, 1000, 1430, 1800, 1900, 1800, 100); });
  EXPECT_EQ(l, (Lines{"Y 1065 1800 1065 1885   35   17 1", "Y 1165 1800 1165 1862   35   17 1",
                      "Y 1265 1800 1265 1839   35   17 1", "L 1365 1800 1365 1816 0 2"}));
  // Narrower than 150 units: no arrows.
  EXPECT_TRUE(drwtest::drawn([&](platform::TextWriter& w) { quaywall::jzm_arrows(*q, w, 1000, 1149, 1800, 1900, 1900, 100); })
                  .empty());
}

TEST(GroundReaction, NoStudyPointWritesNothing) {
  JzmRun r;
  r.q->in.dc.n_pt = 0;
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  EXPECT_EQ(quaywall::drw_jzm(*r.q, r.areas), -1);
  EXPECT_FALSE(kbwtest::file_exists(dir.file("KBW09JZM.PDT")));
}

}  // namespace
