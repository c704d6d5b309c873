// Ground reaction under the wall base: the reaction shapes worked by hand,
// the heel option, the warning for a resultant behind the heel, the cases
// that cancel the bearing study, and the lists of the two passes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/text_input.h"
#include "quaywall/stability/stability.h"
#include "quaywall/stability/steps.h"
#include "tests/quaywall/stability/pages.h"
#include "tests/quaywall/stability/simple_wall.h"

using kbwtest::ChangeDir;
using kbwtest::TempDir;
using quaywall::BearingWork;
using stabtest::file_of;

namespace {

// The simple wall (B = 8) with V = v and MR − MD = v·d at the base, H = h,
// no surcharge; the loads go through the load step.
struct Base {
  TempDir dir;
  ChangeDir cd{dir.path()};
  std::unique_ptr<quaywall::Quaywall> q = stabtest::simple_wall();
  BearingWork a0, a1;
  quaywall::BrgWork brg{&a0, &a1};

  Base(double v, double d, double h = 0.0, int ecc_neg = 0) {
    q->strip.nstrip = 0;
    q->in.opt.ecc_neg = ecc_neg;
    q->g[0].pv = v;
    q->g[0].mpv = v * d;
    q->g[0].ph = h;
    common::copy_text(q->cs.case_cap[0], "〈常  時 L.W.L.〉");
    q->cs.chap_no = 3;
    q->cs.sec_no = 4;
    q->in.job.yy = 26;
    std::snprintf(q->in.job.proc_file, sizeof q->in.job.proc_file, "WALL01");
  }
  int run() {
    quaywall::calc_load(*q);
    return quaywall::calc_bear(*q, brg);
  }
  // The run with every Yes/No box answered Yes; what the boxes wrote.
  std::string run_answering_yes(int* result) {
    TempDir in;
    kbwtest::write_file(in.file("yes"), "\n");
    if (std::freopen(in.file("yes").c_str(), "r", stdin) == nullptr) ADD_FAILURE() << "no stdin";
    testing::internal::CaptureStderr();
    *result = run();
    return testing::internal::GetCapturedStderr();
  }
};

}  // namespace

TEST(GroundReaction, ShapesOfTheReactionWorkedByHand) {
  struct Case {
    const char* what;
    double v, d, b;  // b: a given base width (ZBQF), 0 for the 8 m of the wall
    int ecc_neg;
    int kind;
    double e, p1, p2, bd, dd, qd, bd2, xd;
  };
  const Case cases[] = {
      // e = 4 − 3 = 1 < 8/6: p = (1 ± 6·1/8)·800/8 = 175, 25; q' = 8·200/(4·3)
      {"trapezoid at the toe", 800, 3.0, 0, 0, 0, 1.0, 175, 25, 8, 3, 133.333, 6, 0},
      // B = 6, e = 3 − 2 = 1 = B/6 exactly: still the trapezoid, p2 = 0; q' = 6·200/(4·2)
      {"e = B/6", 600, 2.0, 6.0, 0, 0, 1.0, 200, 0, 6, 2, 150, 4, 0},
      // e = 2 > 8/6: triangle, p1 = 2/3·800/2 = 266.6667 up to 266.667, b' = 3·2;
      // q' = 6·266.667/8 = 200.00025 -> 200.000
      {"triangle at the toe", 800, 2.0, 0, 0, 1, 2.0, 266.667, 0, 6, 2, 200, 4, 0},
      // e = 0: uniform 800.001/8 = 100.000125, up to 100.001; d* = 8/2
      {"uniform", 800.001, 4.0, 0, 0, 2, 0.0, 100.001, 100.001, 8, 4, 100.001, 8, 0},
      // e = 4 − 5 = −1, heel option on: trapezoid at the heel, d' = 8 − 5
      {"trapezoid at the heel", 800, 5.0, 0, 1, 3, -1.0, 175, 25, 8, 3, 133.333, 6, 3},
      // e = −2 < −8/6: triangle at the heel, d' = 2, p1 = 2/3·800/2
      {"triangle at the heel", 800, 6.0, 0, 1, 4, -2.0, 266.667, 0, 6, 2, 200, 4, 2},
      // heel option off: any e < 0 is taken as uniform, 800/8
      {"heel side taken as uniform", 800, 6.0, 0, 0, 2, -2.0, 100, 100, 8, 4, 100, 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Base t(c.v, c.d, 0.0, c.ecc_neg);
    if (c.b > 0) {
      t.q->flg.zbqf_on = 1;
      t.q->flg.zbqf_b = c.b;
    }
    ASSERT_EQ(t.run(), 0);
    const BearingWork& w = t.a0;
    EXPECT_EQ(w.done, 1);
    EXPECT_EQ(w.kind, c.kind);
    EXPECT_DOUBLE_EQ(w.x, c.d);
    EXPECT_DOUBLE_EQ(w.e, c.e);
    EXPECT_DOUBLE_EQ(w.ee, c.kind == 2 ? 0.0 : c.e);
    EXPECT_DOUBLE_EQ(w.p1, c.p1);
    EXPECT_DOUBLE_EQ(w.p2, c.p2);
    EXPECT_DOUBLE_EQ(w.bd, c.bd);
    EXPECT_DOUBLE_EQ(w.dd, c.dd);
    EXPECT_DOUBLE_EQ(w.qd, c.qd);
    EXPECT_DOUBLE_EQ(w.bd2, c.bd2);
    EXPECT_DOUBLE_EQ(w.xd, c.xd);
    EXPECT_EQ(t.a1.done, 0);  // no surcharge on the wall: no second pass
  }
}

TEST(GroundReaction, ListOfAPassWithTheToePressureCheck) {
  Base t(800, 3.0, 80.0);
  t.q->in.sf.qa_toe[0] = 175.0;  // equal to the toe pressure: passes
  ASSERT_EQ(t.run(), 0);
  // atan(80/800) = 5.71° -> 5.7
  EXPECT_DOUBLE_EQ(t.a0.th, 5.7);
  EXPECT_EQ(kbwtest::read_file(t.dir.file("KBW070HSJ.PDT")),
            file_of({u8"支持力検討       〈常  時 L.W.L.〉",
                     u8"  26   0   0   0   0   0        WALL01",
                     u8"$1  KBW_HSJ6.PFM",
                     u8"00  3-4.支持力の検討",
                     u8"$0  KBW_HSJ0.PFM    KBW_HSJ0.PZK",
                     u8"00    2400.000",
                     u8"01       0.000",
                     u8"02   800.000",
                     u8"03   3.000",
                     u8"04   8.000",
                     u8"05   1.000",
                     u8"$0  KBW_HSJ1.PFM    KBW_HSJ1.PZK",
                     u8"00   1.000",
                     u8"01   8.000",
                     u8"02   800.000",
                     u8"03   175.000",
                     u8"04    25.000",
                     u8"10   1.333",
                     u8"$0  KBW_HSJ4.PFM",
                     u8"00   175.000",
                     u8"01   175.000",
                     u8"02  ≦",
                     u8"03  ＯＫ",
                     u8"$E"}));
  EXPECT_FALSE(kbwtest::file_exists(t.dir.file("KBW080HSJ.PDT")));
}

TEST(GroundReaction, ToePressureEqualToItsAllowableValuePasses) {
  // A uniform reaction V/8 on B = 8 (d = 4, e = 0), rounded up to 0.001:
  // V = 2407.2 gives 300.9 exactly, stored as 300.900; V = 818.4 gives 102.3,
  // stored as 102.300. An allowable value typed as the same multiple of 0.001
  // (300.9, 102.3) is the same pressure and passes. An allowable value with
  // more decimals is taken as it stands: 102.3 > 102.2996 fails, although
  // 102.2996 rounds to 102.300, and 102.3 ≤ 102.3004 passes. A reaction one
  // thousandth above its allowable value (300.900 against 300.899, 102.300
  // against 102.299) fails.
  struct Case {
    double v, qa;
    const char* p1;
    const char8_t* mark;
    const char8_t* verdict;
  };
  const Case cases[] = {
      {2407.2, 300.9, "00   300.900", u8"02  ≦", u8"03  ＯＫ"},
      {2407.2, 300.901, "00   300.900", u8"02  ≦", u8"03  ＯＫ"},
      {2407.2, 300.899, "00   300.900", u8"02  ＞", u8"03  ＯＵＴ"},
      {818.4, 102.3, "00   102.300", u8"02  ≦", u8"03  ＯＫ"},
      {818.4, 102.2996, "00   102.300", u8"02  ＞", u8"03  ＯＵＴ"},
      {818.4, 102.3004, "00   102.300", u8"02  ≦", u8"03  ＯＫ"},
      {818.4, 102.299, "00   102.300", u8"02  ＞", u8"03  ＯＵＴ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.qa);
    Base t(c.v, 4.0);
    t.q->in.sf.qa_toe[0] = c.qa;
    ASSERT_EQ(t.run(), 0);
    EXPECT_EQ(t.a0.kind, 2);
    std::vector<std::string> l = stabtest::lines_of(t.dir.file("KBW070HSJ.PDT"));
    auto toe = std::find(l.begin(), l.end(), std::string("$0  KBW_HSJ4.PFM"));
    ASSERT_LE(toe + 5, l.end());
    EXPECT_EQ(toe[1], c.p1);
    EXPECT_EQ(toe[3], stabtest::sj(c.mark));
    EXPECT_EQ(toe[4], stabtest::sj(c.verdict));
  }
}

TEST(GroundReaction, TwoPassesWithTheSurchargeOnTheWall) {
  // Pass 0 without the strip: V = −10, d = 4, a uniform −1.25 kN/m2, which
  // cancels its bearing study. Pass 1 with the strip of 80 kN/m at x 4:
  // V = 70, MR − MD = −40 + 320 = 280, d = 4, uniform 8.75; still computed.
  Base t(-10, 4.0);
  t.q->strip.nstrip = 1;
  t.q->in.dc.hsj_q = 1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(t.run(), -1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(kbwtest::utf8(u8"[error] 壁体底面における地盤反力値がマイナスになりました。")), std::string::npos);
  EXPECT_DOUBLE_EQ(t.a0.p1, -1.25);
  EXPECT_EQ(t.a1.done, 1);
  EXPECT_DOUBLE_EQ(t.a1.p1, 8.75);
  EXPECT_EQ(t.a1.kind, 2);

  std::vector<std::string> l0 = stabtest::lines_of(t.dir.file("KBW070HSJ.PDT"));
  std::vector<std::string> l1 = stabtest::lines_of(t.dir.file("KBW080HSJ.PDT"));
  EXPECT_EQ(l0.at(0), stabtest::sj(u8"支持力  :上載なし〈常  時 L.W.L.〉"));
  EXPECT_EQ(l0.at(3), stabtest::sj(u8"00  3-4.支持力の検討《壁体上の上載荷重を考慮しない場合》"));
  EXPECT_EQ(l1.at(0), stabtest::sj(u8"支持力  :上載あり〈常  時 L.W.L.〉"));
  EXPECT_EQ(l1.at(3), stabtest::sj(u8"00  3-5.支持力の検討《壁体上の上載荷重を考慮した場合》"));
  // The list of the negative pass is complete: its reaction lines, the toe
  // check and the end line.
  EXPECT_EQ(l0.back(), "$E");
  EXPECT_EQ(l1.back(), "$E");
  EXPECT_NE(std::find(l0.begin(), l0.end(), std::string("$0  KBW_HSJ4.PFM")), l0.end());
}

TEST(GroundReaction, ReactionsThatCannotBeFormedCancelTheBearingStudy) {
  struct Case {
    const char* what;
    double v, d;
    int ecc_neg;
  };
  const Case cases[] = {
      {"no vertical force", 0.0, 4.0, 0},
      // d = 0: e = 4 > B/6, a triangle at the toe with no lever
      {"triangle at the toe with d = 0", 800, 0.0, 0},
      // d = B: no warning (the resultant is not behind the heel), a triangle at
      // the heel with d' = 0
      {"triangle at the heel with d' = 0", 800, 8.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Base t(c.v, c.d, 10.0, c.ecc_neg);
    testing::internal::CaptureStderr();
    EXPECT_EQ(t.run(), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(kbwtest::utf8(u8"[error] 壁体底面における地盤反力値がマイナスになりました。")), std::string::npos);
    EXPECT_EQ(err.find("[Waring]"), std::string::npos);
    EXPECT_EQ(t.a0.done, 1);
    EXPECT_EQ(t.a0.th, 0.0);
    // Nothing undefined reaches the list: no reaction lines, only the head and the end.
    std::vector<std::string> l = stabtest::lines_of(t.dir.file("KBW070HSJ.PDT"));
    EXPECT_EQ(l.size(), 5u);
    EXPECT_EQ(l.back(), "$E");
  }
}

TEST(GroundReaction, NegativeLeverShowsItsReactionThenCancels) {
  // A lever that is negative, not zero, gives a finite negative reaction:
  // its lines and the toe check are written, then the study is cancelled.
  // d = −1 on B = 8: e = 4 + 1 = 5 > 8/6, the toe triangle with
  // p1 = 800/(−1)·2/3 = −533.333… away from zero −533.334, b' = 3·(−1).
  // d = 9 behind the heel with the heel option, answered Yes: e = −5, the heel
  // triangle with d' = 8 − 9 = −1 and the same p1 and b'.
  struct Case {
    const char* what;
    double d;
    int ecc_neg;
    std::vector<std::u8string> shape;
  };
  const Case cases[] = {
      {"toe triangle", -1.0, 0,
       {u8"$0  KBW_HSJ2.PFM", u8"00   800.000", u8"01  -1.000", u8"02  -533.334", u8"03  -3.000", u8"10   1.333"}},
      {"heel triangle", 9.0, 1,
       {u8"$0  KBW_HSJ7.PFM", u8"00   800.000", u8"01   9.000", u8"02  -533.334", u8"03  -3.000", u8"04   8.000",
        u8"05  -1.000", u8"10   1.333"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Base t(800, c.d, 0.0, c.ecc_neg);
    t.q->in.dc.n_sec = 1;  // a sand section, whose capacity is not studied
    t.q->in.sec[0].kind = 1;
    int result = 0;
    const std::string err = t.run_answering_yes(&result);
    EXPECT_EQ(result, -1);
    EXPECT_NE(err.find(kbwtest::utf8(u8"[error] 壁体底面における地盤反力値がマイナスになりました。")), std::string::npos);
    EXPECT_DOUBLE_EQ(t.a0.p1, -533.334);
    EXPECT_EQ(t.a0.th, 0.0);
    std::vector<std::string> l = stabtest::lines_of(t.dir.file("KBW070HSJ.PDT"));
    auto at = std::find(l.begin(), l.end(), stabtest::sj(c.shape[0]));
    ASSERT_NE(at, l.end());
    for (std::size_t k = 0; k < c.shape.size(); ++k) EXPECT_EQ(at[k], stabtest::sj(c.shape[k]));
    EXPECT_EQ(at[c.shape.size()], "$0  KBW_HSJ4.PFM");
    EXPECT_EQ(at[c.shape.size() + 1], "00  -533.334");
    EXPECT_EQ(l.back(), "$E");
    EXPECT_EQ(std::find(l.begin(), l.end(), std::string("$1  KBW_JBK0.PFM    KBW_JBK0.PZK")), l.end());
  }
}

TEST(GroundReactionDeathTest, ResultantBehindTheHeelAsksWhetherToGoOn) {
  // d = 9 > B = 8 with the heel option: the warning. Yes goes on with the
  // heel triangle, whose d' = −1 cancels the bearing study; No ends the run
  // at once and leaves mode.flg alone.
  {
    Base t(800, 9.0, 0.0, 1);
    int result = 0;
    const std::string err = t.run_answering_yes(&result);
    EXPECT_EQ(result, -1);
    EXPECT_NE(err.find(kbwtest::utf8(u8"[Waring] 偏心位置が底面幅より後に位置します。")), std::string::npos);
    EXPECT_NE(err.find("  X=9.000 , B=8.000"), std::string::npos);
    EXPECT_NE(err.find("[error]"), std::string::npos);
    EXPECT_EQ(t.a0.kind, 4);
  }
  {
    Base t(800, 9.0, 0.0, 1);
    TempDir in;
    kbwtest::write_file(in.file("no"), "no\n");
    EXPECT_EXIT(
        {
          if (std::freopen(in.file("no").c_str(), "r", stdin) == nullptr) std::_Exit(3);
          t.run();
          std::_Exit(0);
        },
        testing::ExitedWithCode(1), "Waring");
    EXPECT_FALSE(kbwtest::file_exists(t.dir.file("mode.flg")));
  }
}

TEST(GroundReaction, NoStudyPointNoList) {
  Base t(800, 4.0);
  t.q->in.dc.n_pt = 0;
  EXPECT_EQ(quaywall::calc_bear(*t.q, t.brg), -1);
  EXPECT_FALSE(kbwtest::file_exists(t.dir.file("KBW070HSJ.PDT")));
}
