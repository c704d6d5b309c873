// The other-forces and surcharge pages: KBW<c>4GAI.PDT and KBW<c>4JSK.PDT with
// their generated pages, byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/text_input.h"
#include "quaywall/stability/stability.h"
#include "quaywall/stability/steps.h"
#include "tests/quaywall/stability/pages.h"
#include "tests/quaywall/stability/simple_wall.h"

using kbwtest::ChangeDir;
using kbwtest::TempDir;
using stabtest::file_of;
using stabtest::simple_wall;

namespace {

// Returns the simple wall with every printed input pinned, so the generated files can be compared
// byte for byte. The captions sit at tide·2 + cond: index 1 is tide 0 seismic, index 3 tide 1
// seismic, and the same number is the digit in the file names. The chapter and section numbers
// appear in the lists as "3-4".
std::unique_ptr<quaywall::Quaywall> dated_wall() {
  auto q = simple_wall();
  common::JobHeader& job = q->in.job;
  job.yy = 26;
  job.mm = 12;
  job.dd = 19;
  job.hh = 5;
  job.mi = 4;
  job.ss = 3;
  std::strcpy(job.proc_file, "WALL01");
  common::copy_text(q->cs.case_cap[1], "〈地震時 L.W.L.〉");
  common::copy_text(q->cs.case_cap[3], "〈地震時 H.W.L.〉");
  q->cs.chap_no = 3;
  q->cs.sec_no = 4;
  return q;
}

// Six date and time fields, each right-aligned in four columns, then the name from proc_file. It
// must agree with the values set in dated_wall.
const char8_t* const kHead = u8"  26  12  19   5   4   3        WALL01";

}  // namespace

TEST(OtherForcePages, ListAndPageOfTheSlotForces) {
  TempDir dir;
  ChangeDir cd(dir.path());
  auto q = dated_wall();
  // Without strips the surcharge adds nothing, so the case rests on the other forces alone.
  q->strip.nstrip = 0;
  q->cs.tide = 1;
  q->cs.cond = 1;
  // One count per slot. Only slot 4, the one for tide 1 with cond 1, is filled; frc is indexed by
  // row first and slot second.
  q->in.dc.n_frc = {0, 0, 0, 0, 3};
  q->in.frc[0][4] = {"A", 40.0, 10.0, 2.5, -4.0};
  q->in.frc[1][4] = {"B", 0.0, 7.0, 2.5, -9.9999};  // horizontal, too low: no row
  // Lies 2 m below the plane at -10 but still gets its vertical row, since the level rule drops
  // horizontal parts only: 15·6.25 = 93.75. Row A gives 40·2.5 = 100 and 10·(-4 + 10) = 60.
  q->in.frc[2][4] = {"C", 15.0, 0.0, 6.25, -12.0};
  // calc_load writes the list and the page into the current directory, hence the ChangeDir above.
  // It returns 0 when the slot of the case holds forces and -1 when it holds none.
  ASSERT_EQ(quaywall::calc_load(*q), 0);

  EXPECT_EQ(kbwtest::read_file(dir.file("KBW34GAI.PDT")),
            file_of({u8"その他の外力　　 〈地震時 H.W.L.〉", kHead, u8"$1  KBW_GAI.PFM", u8"00  3-4",
                     u8"$0  M_GAI3A.PFM"}));
  // 2 + (2 + 6) + (1 + 6) lines.
  EXPECT_EQ(kbwtest::read_file(dir.file("M_GAI3A.PFM")),
            file_of({
                u8"M_GAI3A.PFM",
                u8"17",
                u8"",
                u8"    a点 < -10.000m 面 >",
                u8"",
                u8"     鉛直力及びモーメント",
                u8"   ┌──────────┬─────┬────┬──────┐",
                u8"   │  名            称  │Ｖ$SG$Z (kN/m)│ ｘ  (m)│Ｍ$SVG$Z(kN･m/m)│",
                u8"   ├──────────┼─────┼────┼──────┤",
                u8"   │A                   │    40.000│   2.500│     100.000│",
                u8"   │C                   │    15.000│   6.250│      93.750│",
                u8"   └──────────┴─────┴────┴──────┘",
                u8"",
                u8"     水平力及びモーメント",
                u8"   ┌──────────┬─────┬────┬──────┐",
                u8"   │  名            称  │Ｈ$SG$Z (kN/m)│ ｙ  (m)│Ｍ$SHG$Z(kN･m/m)│",
                u8"   ├──────────┼─────┼────┼──────┤",
                u8"   │A                   │    10.000│   6.000│      60.000│",
                u8"   └──────────┴─────┴────┴──────┘",
            }));
}

TEST(OtherForcePages, PointWithoutForcesAndSlotWithoutForces) {
  TempDir dir;
  ChangeDir cd(dir.path());
  auto q = dated_wall();
  q->strip.nstrip = 0;
  // A wave-recession case: slot 2, whose one force acts horizontally below
  // the plane, so no force acts on the point; numbered captions.
  q->cs.phase = 1;
  // Wave index 1 gives case digit 4 + 1 = 5, and the caption is built from wv_name[1] instead of
  // case_cap.
  q->cs.wave_no = 1;
  common::copy_text(q->in.wave.wv_name[1], "H=3.0m");
  // With sec_name on, the page title shows the prefix and the point number, "Sec.1", in place of
  // "a点".
  q->in.dc.sec_name = 1;
  common::copy_text(q->cs.sec_pfx, "Sec.");
  q->in.dc.n_frc = {0, 0, 1, 0, 0};
  q->in.frc[0][2] = {"X", 0.0, 5.0, 1.0, -11.0};
  // Still 0 although nothing acts on the point: the count in the slot decides whether files are
  // written, and the page then states that no force acts.
  ASSERT_EQ(quaywall::calc_load(*q), 0);
  EXPECT_EQ(kbwtest::read_file(dir.file("KBW54GAI.PDT")),
            file_of({u8"その他の外力　　　[引波時 H=3.0m]", kHead, u8"$1  KBW_GAI.PFM", u8"00  3-4",
                     u8"$0  M_GAI5A.PFM"}));
  EXPECT_EQ(kbwtest::read_file(dir.file("M_GAI5A.PFM")),
            file_of({u8"M_GAI5A.PFM", u8"4", u8"", u8"", u8"    Sec.1 < -10.000m 面 >",
                     u8"   この検討面でその他の外力は作用しない"}));

  // No force in the slot of the case: no list.
  TempDir empty;
  // The second call has to run in a fresh directory; otherwise the list written above would still
  // be in place and the check for its absence would look in a directory nobody wrote to.
  ChangeDir cd2(empty.path());
  // Slots 3 and 4 hold forces, but the wave case reads slot 2, so they must not trigger a list.
  q->in.dc.n_frc = {0, 0, 0, 5, 5};
  EXPECT_EQ(quaywall::calc_load(*q), -1);
  EXPECT_FALSE(kbwtest::file_exists(empty.file("KBW54GAI.PDT")));
}

TEST(SurchargePages, NothingToWriteWithoutTheOptionsOrWithoutStrips) {
  TempDir dir;
  ChangeDir cd(dir.path());
  auto q = dated_wall();
  // Gives the wall a loaded strip first, so the first -1 can only come from the two options being
  // off.
  quaywall::calc_load(*q);  // one strip on the wall
  q->in.dc.hsj_q = 0;
  q->in.dc.ant_q = 0;
  EXPECT_EQ(quaywall::wr_jsk(*q), -1);
  q->in.dc.hsj_q = 1;
  q->strip.nstrip = 0;
  // wr_jsk reports the strips that calc_load found on the wall, so the loads are worked out again
  // after the strips are removed. With hsj_q now on, the missing strips are the only reason left
  // for -1.
  quaywall::calc_load(*q);  // no strip anywhere
  EXPECT_EQ(quaywall::wr_jsk(*q), -1);
  EXPECT_FALSE(kbwtest::file_exists(dir.file("KBW04JSK.PDT")));
}

TEST(SurchargePages, SeismicPageWithTwoStripsAndAPointWithout) {
  TempDir dir;
  ChangeDir cd(dir.path());
  auto q = dated_wall();
  q->cs.cond = 1;
  // ant_q enables the page of a seismic case; the normal case further down uses hsj_q.
  q->in.dc.ant_q = 1;
  // Point A at the base, point B on the crown where nothing acts on the wall
  // (its wall back starts at x 0).
  q->in.dc.n_pt = 2;
  q->in.pt[1] = q->in.pt[0];
  q->in.pt[1].y = 0.0;
  // Both strips begin to the right of x 0, at 2 and 1, and a strip that begins at or behind the
  // wall back is ignored, so point B gets none.
  q->in.pt[1].bk_x[0] = 0.0;
  // The work data is set up again for the raised point count before calc_load fills the results of
  // the second point.
  quaywall::alloc_work(*q);
  q->strip.nstrip = 2;
  q->strip.x1 = {2.0, 1.0};
  q->strip.y1 = {0.0, 0.5};
  q->strip.x2 = {12.0, 3.0};
  q->strip.y2 = {1.0, 0.5};
  q->strip.q = {5.0, 12.5};
  quaywall::calc_load(*q);
  // One loaded point is enough for 0. Point B still gets its own page and its own entry in the
  // list.
  ASSERT_EQ(quaywall::wr_jsk(*q), 0);
  EXPECT_EQ(kbwtest::read_file(dir.file("KBW14JSK.PDT")),
            file_of({u8"上載荷重　　　　 〈地震時 L.W.L.〉", kHead, u8"$1  KBW_JSK.PFM", u8"00  3-4",
                     u8"$0  M_JSK1A.PFM", u8"$0  M_JSK1B.PFM"}));
  // (n + 8)(cond + 1) + 2 = 22 lines. Strip 1 cut at x 8 (width 6, end level
  // 0.6): V 30 at 5, H 0.15·30 = 4.5 at 0.3 + 10; strip 2: V 25 at 2, H 3.75 at 10.5.
  EXPECT_EQ(kbwtest::read_file(dir.file("M_JSK1A.PFM")),
            file_of({
                u8"M_JSK1A.PFM",
                u8"22",
                u8"",
                u8"    a点 < -10.000m 面 >",
                u8"",
                u8"     鉛直力及びモーメント",
                u8"   ┌─┬─────────┬─────┬────┬──────┐",
                u8"   │No│上載荷重    作用幅│Ｖ$SJ$Z (kN/m)│ ｘ  (m)│Ｍ$SVJ$Z(kN･m/m)│",
                u8"   ├─┼─────────┼─────┼────┼──────┤",
                u8"   │ 1│  5.000 x   6.000 │    30.000│   5.000│     150.000│",
                u8"   │ 2│ 12.500 x   2.000 │    25.000│   2.000│      50.000│",
                u8"   ├─┴─────────┼─────┼────┼──────┤",
                u8"   │合  計                │    55.000│        │     200.000│",
                u8"   └───────────┴─────┴────┴──────┘",
                u8"",
                u8"     水平力及びモーメント",
                u8"   ┌─┬─────────┬─────┬────┬──────┐",
                u8"   │No│上載荷重      Kh  │Ｈ$SJ$Z (kN/m)│ ｙ  (m)│Ｍ$SHJ$Z(kN･m/m)│",
                u8"   ├─┼─────────┼─────┼────┼──────┤",
                u8"   │ 1│ 30.000 x   0.150 │     4.500│  10.300│      46.350│",
                u8"   │ 2│ 25.000 x   0.150 │     3.750│  10.500│      39.375│",
                u8"   ├─┴─────────┼─────┼────┼──────┤",
                u8"   │合  計                │     8.250│        │      85.725│",
                u8"   └───────────┴─────┴────┴──────┘",
            }));
  // The count 4 covers the blank line, the title, the second blank line and the sentence; no table
  // is drawn for a point without strips.
  EXPECT_EQ(kbwtest::read_file(dir.file("M_JSK1B.PFM")),
            file_of({u8"M_JSK1B.PFM", u8"4", u8"", u8"    b点 <  +0.000m 面 >", u8"", u8"     上載荷重は作用しない"}));
}

// A single strip drops the total row and the rule above it, which is why the count uses n + 6 here
// and n + 8 with two strips. With cond 0 only the vertical table remains: (1 + 6)·1 + 2 = 9.
TEST(SurchargePages, NormalPageWithOneStripHasNoTotalRowAndNoHorizontalTable) {
  TempDir dir;
  ChangeDir cd(dir.path());
  auto q = dated_wall();
  q->in.dc.hsj_q = 1;
  // The wall's own strip of 10 kN/m² from x 0 is cut at the wall back at x 8: V = 10·8 = 80 at x
  // 4, moment 320.
  quaywall::calc_load(*q);
  ASSERT_EQ(quaywall::wr_jsk(*q), 0);
  // (n + 6)(cond + 1) + 2 = 9 lines.
  EXPECT_EQ(kbwtest::read_file(dir.file("M_JSK0A.PFM")),
            file_of({
                u8"M_JSK0A.PFM",
                u8"9",
                u8"",
                u8"    a点 < -10.000m 面 >",
                u8"",
                u8"     鉛直力及びモーメント",
                u8"   ┌─┬─────────┬─────┬────┬──────┐",
                u8"   │No│上載荷重    作用幅│Ｖ$SJ$Z (kN/m)│ ｘ  (m)│Ｍ$SVJ$Z(kN･m/m)│",
                u8"   ├─┼─────────┼─────┼────┼──────┤",
                u8"   │ 1│ 10.000 x   8.000 │    80.000│   4.000│     320.000│",
                u8"   └─┴─────────┴─────┴────┴──────┘",
            }));
}
