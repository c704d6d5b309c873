// Whole runs of quaywall on a section whose wall is an L-shaped block
// (tests/fixtures/l_block): the block weighed and its buoyancy on their
// pages, against a hand calculation of its members and fill, and the .KL2
// exchange file of the L-shaped block design. The same section with an
// inclined front wall also leaves CHECK_L.CSV.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::Section;
using kbwtest::sjis;

Section l_block_section() { return Section(std::string(KBW_FIXTURES) + "/l_block"); }

// The line of the file that starts with the text, or "" when none does.
std::string line_starting(const std::vector<std::string>& ls, const std::string& head) {
  for (const std::string& l : ls) {
    if (l.compare(0, head.size(), head) == 0) return l;
  }
  return "";
}

// The lines of the .KL2 exchange file (DT_PATH names it LBLOCK1), the block's
// subtype and sizes from its seventh line on.
std::vector<std::string> kl2_lines(const Section& s) {
  EXPECT_TRUE(s.has("LBLOCK1.KL2"));
  if (!s.has("LBLOCK1.KL2")) return {};
  std::vector<std::string> kl2 = s.lines("LBLOCK1.KL2");
  EXPECT_GE(kl2.size(), 12u);
  kl2.resize(std::max<std::size_t>(kl2.size(), 12));
  return kl2;
}

// Block A, toe at x = -1.0, bottom at -12.5 (levels below relative to it):
// footing 1.0 x 0.8 with a haunch 0.4 (sub 1), slab 12.0 x 1.5, front wall
// 1.0 thick up to 13.5, two buttresses 0.6 thick in a length of 10.0, full
// width 11.0 up to 1.5 + 4.0 = 5.5 and 2.0 wide at the top (width 2 + 9 (13.5
// - z) / 8 in between); haunches 0.3; concrete 24 (14 below water); rubble
// 12.0 on the slab (18 above water, 20 below, 10 submerged).
//
// Concrete, V in m3:
//   slab 12 x 10 x 1.5                          180
//   front wall 1 x 10 x 12                      120
//   buttress, vertical 2 x 0.6 x 12 x 2          28.8
//   buttress, triangle 9 x 0.6 x 8 / 2 x 2       43.2
//   buttress, lower 9 x 0.6 x 4 x 2              43.2
//   vertical haunches 0.3 x 0.3 x 12 / 2 x 4      2.16
//   haunches across 10.7 x 0.3 x 0.3 / 2 x 4      1.926
//   haunches along 0.3 x (10 - 2 x 1.2) x 0.3 / 2 0.342
//   corner haunches 0.3^3 / 3 x 4                 0.036
//   footing 1 x 10 x 0.8                          8
//   footing haunch 0.4 x 10 x 0.4 / 2             0.8
//                                               428.464, x 24 = 10283.136 kN
// Rubble at L.W.L. (R.W.L. +0.6, 13.1 above the bottom), 11 x 10 in plan
// less the buttresses and haunches:
//   above water, 0.4: 44 - 2 x 0.6 x 0.4 x 2 - 0.45 x 0.6 x 0.4 / 2 x 2
//     - 0.3 x 0.3 x 0.4 / 2 x 4 = 44 - 0.96 - 0.108 - 0.072 = 42.86, x 18 = 771.48
//   below water, 11.6 (the buttress 2.45 wide at 13.1, full 11.0 below 5.5):
//     1276 - 2.45 x 0.6 x 11.6 x 2 - 8.55 x 0.6 x 7.6 / 2 x 2
//     - 8.55 x 0.6 x 4 x 2 - 0.3 x 0.3 x 11.6 / 2 x 4 - 1.926 - 0.342 - 0.036
//     = 1276 - 34.104 - 38.988 - 41.04 - 2.088 - 2.304 = 1157.476, x 20 = 23149.52
// The block: 1628.8 m3 and 34204.136 kN, over its 10.0 m 3420.4136 kN/m.
TEST(LBlockSection, RunsToItsEndWithTheBlockWeighedOnItsPages) {
  Section s = l_block_section();
  kbwtest::RunResult r = s.run();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(s.flag(), "0\r\n");
  EXPECT_FALSE(s.has("CHECK_L.CSV"));  // written for an inclined front wall only

  std::vector<std::string> vv = s.lines("BKVV_000.PFM");
  ASSERT_GE(vv.size(), 3u);
  EXPECT_EQ(vv[vv.size() - 2],
            sjis(u8"   │    合  計      │                            │1628.800│        │ 34204.136│"));
  std::vector<std::string> bkv = s.lines("M_BKV0B.PFM");
  ASSERT_GE(bkv.size(), 9u);
  const std::string head = "   " + sjis(u8"│") + " A" + sjis(u8"│") + sjis(u8"L型ブロック     ") + sjis(u8"│");
  ASSERT_EQ(bkv[8].substr(0, head.size()), head) << bkv[8];
  EXPECT_EQ(bkv[8].substr(head.size(), 32), "   34204.136 / 10.000   3420.414");

  // Buoyancy at L.W.L.: concrete (24 - 14) and rubble (20 - 10) both weigh 10
  // below water, so the buoyancy is 10 times the outline below R.W.L. over
  // the length 10, the buttresses and haunches cancelling out:
  //   footing 1 x 0.8 = 0.8 at x -0.5, its haunch 0.08 at -0.4/3, slab 12 x
  //   1.5 = 18 at 6.0, wall 1 x 11.6 = 11.6 at 0.5, behind it 11 x 11.6 =
  //   127.6 at 6.5: 158.08 m2, 1580.8 kN/m, at x 942.7893 / 158.08 = 5.964,
  //   an arm of 6.964 from the reference x -1.0 of study point b.
  std::vector<std::string> fkv = s.lines("M_FKV0B.PFM");
  ASSERT_GE(fkv.size(), 9u);
  ASSERT_EQ(fkv[8].substr(0, head.size()), head) << fkv[8];
  EXPECT_EQ(fkv[8].substr(head.size()), " 15808.000 / 10.000 1580.800" + sjis(u8"│") + "   6.964" + sjis(u8"│") +
                                            " 11008.691" + sjis(u8"│"));

  // The exchange file of the L-shaped block design carries the block's
  // subtype and sizes.
  std::vector<std::string> kl2 = kl2_lines(s);
  EXPECT_EQ(kl2[6], "1");
  EXPECT_EQ(kl2[7], "12.000,13.500,10.000");
  EXPECT_EQ(kl2[8], "1.000,1.500,0.600");
  EXPECT_EQ(kl2[9], "2.000,4.000,0.300");
  EXPECT_EQ(kl2[10], "1.000,0.800,0.400");
}

// Buoyancy of the normal H.W.L. case (R.W.L. = H.W.L.) with H.W.L. at the top
// of the footing and at the top of the slab, where the haunches standing on
// them are above water. Concrete 24 - 14 = 10 kN/m3; x of a member = the
// toe -1.0 plus its relative centre; study point b takes its moments about
// x = -1.0.
//   H.W.L. -11.7, the footing top (-12.5 + 0.8, which a double holds 6.7e-16
//   above -11.7): the slab 12 x 10 x 0.8 = 96 m3 at x -1.0 + 1.0 + 6.0 = 6.0,
//   the footing 1 x 10 x 0.8 = 8 m3 at -0.5, both centred at -12.5 + 0.4 =
//   -12.1; the footing haunch above water. 104 m3 x 10 = 1040.000 kN, Wx
//   960 x 6.0 - 80 x 0.5 = 5720, xg 5720 / 1040 = 5.500; per metre
//   1040 / 10 = 104.000 kN/m at an arm of 5.5 + 1.0 = 6.500, 676.000 kN.m/m.
//   H.W.L. -11.0, the slab top: the slab whole, 12 x 10 x 1.5 = 180 m3 at
//   6.0; the footing 8 m3 at -0.5 and its haunch, 0.7 and more below water,
//   0.4 x 10 x 0.4 / 2 = 0.8 m3 at -1.0 + 1.0 - 0.4 / 3 = -0.133; the front
//   wall, the buttresses and every haunch on the slab above water. 188.8 m3,
//   1888.000 kN, Wx 10800 - 40 - 8 x 0.133 = 10758.936, xg 5.69859 -> 5.699;
//   per metre 188.800 at 6.699, 188.8 x 6.699 = 1264.771.
TEST(LBlockSection, HaunchesOnTheFootingOrTheSlabAreDryWithTheWaterAtTheirBase) {
  struct Case {
    const char* hwl;
    const char8_t* volume;    // the total line of the volume page
    const char8_t* centroid;  // the total line of the centroid page
    std::string point_row;    // the block's row on the page of study point b
  };
  const std::string bar = sjis(u8"│");
  const Case cases[] = {
      {"-11.7", u8"   │    合  計      │                            │ 104.000│        │  1040.000│",
       u8"   │    合  計      │  1040.000│*  5.500│*-12.100│    5720.000│  -12584.000│",
       "  1040.000 / 10.000  104.000" + bar + "   6.500" + bar + "   676.000" + bar},
      {"-11.0", u8"   │    合  計      │                            │ 188.800│        │  1888.000│",
       u8"   │    合  計      │  1888.000│*  5.699│*-11.764│   10758.936│  -22210.536│",
       "  1888.000 / 10.000  188.800" + bar + "   6.699" + bar + "  1264.771" + bar},
  };
  // The y of the slab-top case: 1800 x -11.75 - 80 x 12.1 - 8 x 11.567 (the
  // haunch at -12.5 + 0.8 + 0.4 / 3) = -22210.536, over 1888 -11.764.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hwl);
    Section s = l_block_section();
    s.set_line("kbwjkn.cal", 8, std::string(c.hwl) + ",0.0,0.6,0,0,0,0,0");
    kbwtest::RunResult r = s.run();
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> vv = s.lines("FKVV_200.PFM");
    std::vector<std::string> vm = s.lines("FKVM_200.PFM");
    ASSERT_GE(vv.size(), 3u);
    ASSERT_GE(vm.size(), 3u);
    EXPECT_EQ(vv[vv.size() - 2], sjis(c.volume));
    EXPECT_EQ(vm[vm.size() - 2], sjis(c.centroid));
    EXPECT_EQ(line_starting(vv, sjis(u8"   │フーチングハンチ")) == "", std::string(c.hwl) == "-11.7");
    EXPECT_EQ(line_starting(vv, sjis(u8"   │水平ハンチ横断側")), "");
    std::vector<std::string> fkv = s.lines("M_FKV2B.PFM");
    ASSERT_GE(fkv.size(), 9u);
    const std::string head = "   " + bar + " A" + bar + sjis(u8"L型ブロック     ") + bar;
    ASSERT_EQ(fkv[8].substr(0, head.size()), head) << fkv[8];
    EXPECT_EQ(fkv[8].substr(head.size()), c.point_row);
  }
}

// The block made one with an inclined front wall (sub 3): slab 13.0 x 1.5
// from the toe, the face vertical up to 3.0 and leaning back 7.875 over the
// 10.5 up to 13.5 (a 3-4-5 slope: sin 0.6, cos 0.8, tan 0.75), the wall 1.0
// thick square to the face, the buttress chamfer 1.0 x 1.0, haunches 0.3.
// The last call of the run is the buoyancy of the H.W.L. case, R.W.L. +1.8,
// above the block, which crosses none of its lines.
TEST(InclinedLBlockSection, RunsToItsEndAndLeavesTheGeometryInCheckL) {
  Section s = l_block_section();
  // Record lines of slot 0, from file line 3: sub, hgt, wid, len, hch, fill_t.
  s.set_line("kbwblk.cal", 4, "3");
  s.set_line("kbwblk.cal", 15, "13.5,1.5,3.0,1.0");
  s.set_line("kbwblk.cal", 16, "13.0,1.0,7.875,1.0");
  s.set_line("kbwblk.cal", 18, "0.3,0,0,0");
  s.set_line("kbwblk.cal", 30, "11.22,0,0,0,0,0,0,0");
  kbwtest::RunResult r = s.run();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(s.flag(), "0\r\n");
  ASSERT_TRUE(s.has("CHECK_L.CSV"));
  std::vector<std::string> csv = s.lines("CHECK_L.CSV");
  ASSERT_EQ(csv.size(), 62u);
  // Points, relative to the toe:
  //   p2 (7.875, 13.5); p3 = p2 + 1.0 (0.8, -0.6) = (8.675, 12.9);
  //   p4 = p2 + 1.3 (0.8, -0.6) = (8.915, 12.72), the buttress top y5 12.72;
  //   p11 = (8.675 - 0.75 x 11.4, 1.5) = (0.125, 1.5), the back face at the slab;
  //   p13 = p2 - 0.75 (0.6, 0.8) = (7.425, 12.9); p14 = p3 - 0.225 (0.6, 0.8) =
  //   (8.54, 12.72); the chamfer from p15 (12, 12.72) to p16 (13, 11.72).
  const std::vector<std::string> points = {
      "0,0.0000000000,0.0000000000",   "1,0.0000000000,3.0000000000",   "2,7.8750000000,13.5000000000",
      "3,8.6750000000,12.9000000000",  "4,8.9150000000,12.7200000000",  "5,13.0000000000,12.7200000000",
      "6,13.0000000000,1.8000000000",  "7,13.0000000000,1.5000000000",  "8,13.0000000000,0.0000000000",
      "9,0.3500000000,1.8000000000",   "10,0.5000000000,1.5000000000",  "11,0.1250000000,1.5000000000",
      "12,0.7250000000,1.8000000000",  "13,7.4250000000,12.9000000000", "14,8.5400000000,12.7200000000",
      "15,12.0000000000,12.7200000000", "16,13.0000000000,11.7200000000", "17,0.0000000000,0.0000000000",
      "18,0.0000000000,0.0000000000",  "19,0.0000000000,0.0000000000",  "20,0.0000000000,0.0000000000",
      "21,0.0000000000,0.0000000000",  "22,0.0000000000,0.0000000000",  "23,0.0000000000,0.0000000000",
      "24,0.0000000000,0.0000000000"};
  EXPECT_EQ(csv[0], ",xdmy,ydmy");
  for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(csv[1 + i], points[i]);
  // Sizes: the wedge side 0.75 x 1.0; the slant of the wall from p1 to p13,
  // 9.9 / 0.8 = 12.375; p14 to p11, 11.22 / 0.8 = 14.025; the buttress 11.22
  // high; wb[3] 8.54 - 0.125, wb[4] 12.875 - 8.415, wb[5] 13 - 0.725, the
  // haunch widths 0.225 and 0.375; wb[9] 7.875 x 1.5 / 10.5; the haunch
  // length between the buttresses 10 - 2 (0.6 + 0.6).
  const std::vector<std::string> sizes = {
      "0,13.5000000000,13.0000000000,10.0000000000,0.3000000000",
      "1,1.5000000000,1.0000000000,0.6000000000,0.0000000000",
      "2,3.0000000000,7.8750000000,7.6000000000,0.0000000000",
      "3,10.5000000000,8.4150000000,0.0000000000,0.0000000000",
      "4,0.7500000000,4.4600000000,0.0000000000,0.0000000000",
      "5,12.3750000000,12.2750000000,0.0000000000,0.0000000000",
      "6,0.2250000000,0.2250000000,0.0000000000,0.0000000000",
      "7,14.0250000000,0.3750000000,0.0000000000,0.0000000000",
      "8,11.2200000000,0.1250000000,0.0000000000,0.0000000000",
      "9,1.5000000000,1.1250000000,0.0000000000,0.0000000000",
      "10,1.0000000000,1.0000000000,0.0000000000,0.0000000000",
      "11,10.2200000000,3.4600000000,0.0000000000,0.0000000000",
      "12,0.0000000000,0.0000000000,0.0000000000,0.0000000000",
      "13,0.0000000000,0.0000000000,0.0000000000,0.0000000000",
      "14,0.0000000000,0.0000000000,0.0000000000,0.0000000000"};
  EXPECT_EQ(csv[26], "");
  EXPECT_EQ(csv[27], ",wh[i],wb[i],wl[i],ws[i]");
  for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(csv[28 + i], sizes[i]);
  // Member rows: the wall between the knee and p13 centred midway between p1
  // and p3; the slab; the buttress block from p14 to the chamfer, 3.46 wide;
  // the chamfer triangle 1.0 x 1.0 at (13 - 2/3, 1.5 + 10.22 + 1/3).
  EXPECT_EQ(csv[43], "");
  EXPECT_EQ(csv[44], sjis(u8"名称,B,L,H,係数,個数,V,X,Y"));
  EXPECT_EQ(line_starting(csv, sjis(u8"前  壁  １")),
            sjis(u8"前  壁  １      ,1.0000000000,10.0000000000,12.3750000000,1,1,,4.3375000000,7.9500000000"));
  EXPECT_EQ(line_starting(csv, sjis(u8"底  版")),
            sjis(u8"底  版          ,13.0000000000,10.0000000000,1.5000000000,1,1,,6.5000000000,0.7500000000"));
  EXPECT_EQ(line_starting(csv, sjis(u8"扶  壁  四角    ")),
            sjis(u8"扶  壁  四角    ,3.4600000000,0.6000000000,11.2200000000,1,2,,10.2700000000,7.1100000000"));
  EXPECT_EQ(line_starting(csv, sjis(u8"扶  壁  三角３")),
            sjis(u8"扶  壁  三角３  ,1.0000000000,0.6000000000,1.0000000000,2,2,,12.3333333333,12.0533333333"));

  std::vector<std::string> kl2 = kl2_lines(s);
  EXPECT_EQ(kl2[6], "3");
  EXPECT_EQ(kl2[7], "13.000,13.500,10.000");
  EXPECT_EQ(kl2[9], "0.000,0.000,0.300");
  EXPECT_EQ(kl2[11], "7.875,3.000");
}

}  // namespace
