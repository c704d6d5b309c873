// The weight step of a case: the sequence of its list by case, the seismic
// case with and without its normal case, the pages per study point and the
// one membership rule of the blocks.
#include "tests/quaywall/weight/weight_test_util.h"

namespace {

using weighttest::body;
using weighttest::expect_lines;
using weighttest::Section;
using weighttest::sj;

// The L-shaped polygon of the polygon tests (weight 420 at (1.839, 2.318),
// buoyancy 120 at x = 2.25), about the study point (-1, 0), kh 0.2:
// Wh = 420 * 0.2 = 84, arm 2.318 - 0, M = 84 * 2.318 = 194.712.
void l_section(Section& s) {
  s.polygon(0, 0.0, 0.0, {{0, 0}, {0, 6}, {2, 6}, {2, 2}, {5, 2}, {5, 0}}, 23.0, 13.5, 23.5);
  s.point(0, -1.0, 0.0, {0});
  s.q().in.dc.rwl = 3.0;
  s.q().in.dc.kh_in = 0.2;
}

void expect_l_sums(const quaywall::ForceSummary& g) {
  EXPECT_DOUBLE_EQ(g.w, 420.0);
  EXPECT_DOUBLE_EQ(g.mw, 1192.38);
  EXPECT_DOUBLE_EQ(g.wf, 120.0);
  EXPECT_DOUBLE_EQ(g.mwf, 390.0);
  EXPECT_DOUBLE_EQ(g.wh, 84.0);
  EXPECT_DOUBLE_EQ(g.mwh, 194.712);
}

TEST(SeismicCase, AfterItsNormalCaseAddsOnlyTheInertiaForce) {
  Section s;
  l_section(s);
  s.q().in.dc.case_on[0] = {1, 1};
  s.set_case(0, 0);
  quaywall::calc_wt(s.q());
  s.set_case(0, 1);
  s.q().cs.sec_no = 3;
  quaywall::calc_wt(s.q());
  std::vector<std::string> ls = s.lines("KBW13BLK.PDT");
  EXPECT_EQ(ls[0], sj(u8"壁体重量及び浮力 〈地震時 L.W.L.〉"));
  expect_lines(body(ls), {"$1  KBW_BWT2.PFM", "00  2-3", "$0  KBW_BLH.PFM", "00  [1]", "$0  M_BKH1A.PFM", "$E"});
  expect_l_sums(s.q().g[0]);
  EXPECT_FALSE(s.has("M_BKV1A.PFM"));

  std::vector<std::string> page = s.lines("M_BKH1A.PFM");
  ASSERT_EQ(page.size(), 11u);
  EXPECT_EQ(page[1], "9");  // one row + 8
  EXPECT_EQ(page[3], sj(u8"    a点 <  +0.000m 面 >"));
  EXPECT_EQ(page[7], sj(u8"   │ A│BLK0            │   420.000│ 0.200│    84.000│   2.318│     194.712│"));
  EXPECT_EQ(page[9], sj(u8"   │        計          │                  │    84.000│        │     194.712│"));
}

TEST(SeismicCase, WithoutItsNormalCaseComputesTheSameWeights) {
  Section s;
  l_section(s);
  s.q().in.dc.case_on[0] = {0, 1};
  s.set_case(0, 1);
  quaywall::calc_wt(s.q());
  expect_l_sums(s.q().g[0]);
  // Items [3] inertia, [4] buoyancy per block, [5] buoyancy per point.
  std::vector<std::string> ls = body(s.lines("KBW13BLK.PDT"));
  auto at = [&](const std::string& line) { return std::find(ls.begin(), ls.end(), line) - ls.begin(); };
  ASSERT_LT(at("$1  KBW_BLH.PFM") + 2, static_cast<long>(ls.size()));
  EXPECT_EQ(ls[at("$1  KBW_BLH.PFM") + 1], "00  [3]");
  EXPECT_EQ(ls[at("$1  KBW_FRK.PFM") + 1], "00  [4]");
  EXPECT_EQ(ls[at("$1  KBW_FRV.PFM") + 1], "00  [5]");
  EXPECT_LT(at("$0  M_BKV1A.PFM"), at("$1  KBW_BLH.PFM"));
  EXPECT_LT(at("$0  M_BKH1A.PFM"), at("$1  KBW_FRK.PFM"));
  EXPECT_EQ(ls.front(), "$1  KBW_BWT.PFM");
  EXPECT_EQ(ls.back(), "$E");
}

TEST(WaveCase, WritesItsOwnListLikeANormalCase) {
  Section s;
  l_section(s);
  s.q().cs.phase = 1;
  s.q().cs.wave_no = 1;
  std::strcpy(s.q().in.wave.wv_name[1], "WAVE-B");
  quaywall::calc_wt(s.q());
  std::vector<std::string> ls = s.lines("KBW53BLK.PDT");
  EXPECT_EQ(ls[0], sj(u8"壁体重量及び浮力　[引波時 WAVE-B]"));
  EXPECT_TRUE(s.has("M_BKV5A.PFM"));
  EXPECT_TRUE(s.has("M_FKV5A.PFM"));
  EXPECT_FALSE(s.has("M_BKH5A.PFM"));
  EXPECT_DOUBLE_EQ(s.q().g[0].wf, 120.0);
}

TEST(StudyPointSums, TakeOnlyTheBlocksFlaggedOneAndCountTheRowsWritten) {
  Section s;
  s.polygon(0, 0.0, 0.0, {{0, 0}, {0, 2}, {3, 2}, {3, 0}}, 20.0, 10.0, 20.0);  // 120 at (1.5, 1)
  s.polygon(1, 0.0, 2.0, {{0, 0}, {0, 1}, {3, 1}, {3, 0}}, 20.0, 10.0, 20.0);  // flagged 2: not carried
  s.polygon(2, 0.0, 3.0, {{0, 0}, {0, 1}, {3, 1}, {3, 0}}, 20.0, 10.0, 20.0);  // empty record
  s.q().in.blk[2].type = -1;
  s.polygon(3, 9.0, 0.0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 20.0, 10.0, 20.0);  // on no study point
  s.point(0, 0.0, 0.0, {0, 2});
  s.q().in.pt[0].blk_on[1] = 2;
  s.q().in.pt[0].n_blk = 5;  // as read, disagreeing with the flags
  s.q().blk_res[3][0].sw = 77.0;
  s.q().in.dc.rwl = -1.0;
  quaywall::calc_wt(s.q());
  EXPECT_DOUBLE_EQ(s.q().g[0].w, 120.0);
  EXPECT_DOUBLE_EQ(s.q().g[0].mw, 180.0);
  EXPECT_EQ(s.q().blk_res[3][0].sw, 77.0);  // not computed: it belongs to no study point
  EXPECT_EQ(s.q().blk_res[1][0].sw, 0.0);   // flag 2 is not "in use"
  std::vector<std::string> page = s.lines("M_BKV0A.PFM");
  EXPECT_EQ(page[1], "10");  // one row + 9
  EXPECT_EQ(page.size(), 12u);
  // R.W.L. at or below the plane: the short page, no buoyancy.
  EXPECT_EQ(s.lines("M_FKV0A.PFM"),
            (std::vector<std::string>{"M_FKV0A.PFM", "4", "", "", sj(u8"    a点 <  +0.000m 面 >"),
                                      sj(u8"   この検討面で浮力は作用しない")}));
  EXPECT_EQ(s.q().g[0].wf, 0.0);
}

TEST(StudyPointSums, BlocksOfOneLetterComeInSlotOrderUnderThatLetter) {
  Section s;
  s.polygon(4, 0.0, 0.0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 20.0, 10.0, 20.0);
  s.polygon(2, 0.0, 1.0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 20.0, 10.0, 20.0);
  s.polygon(7, 0.0, 2.0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 20.0, 10.0, 20.0);
  s.q().in.blk_no[4] = 0;  // A
  s.q().in.blk_no[2] = 1;  // B
  s.q().in.blk_no[7] = 1;  // B
  s.point(0, 0.0, 0.0, {2, 4, 7});
  s.point(1, 0.0, 1.0, {2, 7});
  s.q().in.dc.n_pt = 2;
  s.q().in.dc.sec_name = 1;
  s.q().in.dc.rwl = -5.0;
  quaywall::calc_wt(s.q());
  std::vector<std::string> ls = body(s.lines("KBW03BLK.PDT"));
  std::vector<std::string> heads;
  for (const auto& l : ls) {
    if (l.rfind(sj(u8"00  《"), 0) == 0) heads.push_back(l);
  }
  EXPECT_EQ(heads, (std::vector<std::string>{sj(u8"00  《A:BLK4》 "), sj(u8"00  《B:BLK2》 "), sj(u8"00  《B:BLK7》 ")}));
  std::vector<std::string> page = s.lines("M_BKV0B.PFM");
  EXPECT_EQ(page[3], sj(u8"    Sec.2 <  +1.000m 面 >"));
  EXPECT_EQ(page[1], "11");
  // 20 each, centroids at levels 1.5 and 2.5 above the plane at +1: 0.5 and 1.5.
  EXPECT_DOUBLE_EQ(s.q().g[1].w, 40.0);
  EXPECT_DOUBLE_EQ(s.q().g[0].w, 60.0);
}

}  // namespace
