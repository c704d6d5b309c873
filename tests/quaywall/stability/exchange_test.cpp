// Exchange files for the follow-up design programs: the DT_PATH prefix and
// its refusals, the .SIN lines of the design cases, the .KL2 values collected
// from the L.W.L. and wave-recession cases, and the .KSN file of a caisson.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "quaywall/stability/dt_path.h"
#include "quaywall/stability/steps.h"
#include "tests/quaywall/stability/result_fixture.h"
#include "tests/support/test_support.h"

using kbwtest::ChangeDir;
using kbwtest::crlf;
using kbwtest::file_exists;
using kbwtest::read_file;
using kbwtest::sjis;
using kbwtest::TempDir;
using kbwtest::utf8;
using kbwtest::write_file;
using results_test::Section;

namespace {

// The section of the fixture with an L-shaped block (slot 0, rear edge at
// x 6.0) and a rectangle block standing on its heel (x 5.0 to 6.0, +1.0 to
// +3.0), both in the bottom study point, whose wall back has two soil layers
// (+1.0 to +0.6 and +0.6 to -12.5).
void add_l_block(Section& s) {
  quaywall::Quaywall& q = *s.q;
  common::WallBlock& l = q.in.blk[0];
  l.type = 5;
  l.sub = 1;
  l.n_out = 4;
  l.dx = {0.0, 6.0, 6.0, 0.0};
  l.dy = {-12.5, -12.5, 1.0, 1.0};
  l.wid = {6.0, 0.5, 5.5, 0.4};
  l.hgt = {5.0, 4.5, 0.6, 0.4};
  l.len = {2.0, 2.0, 0, 0};
  l.hch = {0.3, 0.2, 0, 0};
  l.nx = 2;
  l.cw_y = {1.0, 1.5};
  common::WallBlock& r = q.in.blk[1];
  r.type = 1;
  r.px[10] = 5.0, r.py[10] = 1.0, r.px[11] = 6.0, r.py[11] = 1.0;
  r.px[12] = 6.0, r.py[12] = 3.0, r.px[13] = 5.0, r.py[13] = 3.0;
  for (int b = 2; b < common::kMaxBlocks; ++b) q.in.blk[b].type = -1;
  q.in.pt[1].blk_on[0] = 1;
  q.in.pt[1].blk_on[1] = 1;
  q.cs.lblk_on = 1;
  q.cs.crown_lvl = 3.0;
  q.cs.base_lvl = -12.5;
  q.cs.rwl_in = 0.6;
  q.in.dc.q_on = 1;
  q.in.sz.q[0] = {10.0, 5.0, 10.0, 5.0, 0.0};
  q.in.soil.gam[0] = {18.0, 10.0, 20.0};
  common::StudyPoint& pt = q.in.pt[1];
  pt.n_bk = 3;
  pt.bk_y[0] = 1.0, pt.bk_y[1] = 0.6, pt.bk_y[2] = -12.5;
  pt.soil.dlt[0] = {15.0, 7.5};
  pt.soil.dlt[1] = {15.0, 7.5};
  q.in.toe[1].x = {-1.0, 12.0};
}

// The earth pressure intensities of the bottom point at both ends of its two layers.
void set_pressures(Section& s, double top0, double bottom0, double top1, double bottom1) {
  quaywall::EarthPressureRecord& d = s.q->d[1];
  d.pa[0] = {top0, bottom0};
  d.pa[1] = {top1, bottom1};
}

void in_wave_case(Section& s) {
  quaywall::Quaywall& q = *s.q;
  q.cs.phase = 1;
  q.cs.wave_no = 1;
  q.cs.cond = 0;
  q.in.dc.rwl = 1.2;
  q.in.wave.up_sw[1] = 0;
  q.in.wave.rw_sw[1] = 1;
  quaywall::NegativePressureRecord& ha = q.ha[1];
  ha.np = 2;
  ha.y[0] = {0.9, -2.0}, ha.p[0] = {0.0, -5.0};
  ha.y[1] = {-2.0, -12.5}, ha.p[1] = {-4.0, -4.0};  // a jump of 1.0 at -2.0
  ha.pu = -3.5;
}

std::string err_of(const char8_t* text) { return "\\[error\\] " + utf8(text); }

}  // namespace

TEST(DtPath, PrefixOfTheExchangeFiles) {
  struct Case {
    const char* dt_path;
    const char* prefix;
  };
  const Case cases[] = {
      {"A01\r\n", "A01"},          // CR LF removed
      {"A01\n", "A01"},            // LF alone
      {"A01", "A01"},              // a last line without its line end
      {"A01 \r\nB02\r\n", "A01 "},  // the first line only; a trailing blank stays
      {"sub/A01\r\n", "sub/A01"},  // another directory
  };
  for (const Case& c : cases) {
    TempDir d;
    ChangeDir cd(d.path());
    ::mkdir("sub", 0755);
    write_file("DT_PATH", c.dt_path);
    EXPECT_EQ(quaywall::rd_dt_path(), c.prefix) << c.dt_path;
  }
  // A Shift-JIS name whose last byte is 0x5C ("ソ" = 83 5C) is no separator.
  TempDir d;
  ChangeDir cd(d.path());
  write_file("DT_PATH", sjis(u8"ソ") + "\r\n");
  EXPECT_EQ(quaywall::rd_dt_path(), sjis(u8"ソ"));
}

TEST(DtPathDeath, RefusedPrefixStopsTheRun) {
  const char* refused[] = {
      nullptr,      // no DT_PATH
      "",           // an empty file
      "\r\nA01\r\n",  // an empty first line
      "A\t01\r\n",  // a control character
      "A\r01\r\n",  // a CR inside the line
      "out/\r\n",   // no file name after the directory
      "out\\\r\n",
  };
  for (const char* dt : refused) {
    TempDir d;
    ChangeDir cd(d.path());
    if (dt != nullptr) write_file("DT_PATH", dt);
    Section s;
    EXPECT_EXIT(quaywall::wr_sin(*s.q), testing::ExitedWithCode(1), err_of(u8"データパスファイル")) << dt;
    EXPECT_EQ(read_file("mode.flg"), "-1\r\n");
  }
  // A NUL byte inside the line.
  TempDir d;
  ChangeDir cd(d.path());
  write_file("DT_PATH", std::string("A0\0" "1\r\n", 5));
  Section s;
  EXPECT_EXIT(quaywall::wr_sin(*s.q), testing::ExitedWithCode(1), err_of(u8"データパスファイル"));
}

TEST(DtPathDeath, DirectoryThatDoesNotExist) {
  TempDir d;
  ChangeDir cd(d.path());
  write_file("DT_PATH", "nodir/A01\r\n");
  Section s;
  EXPECT_EXIT(quaywall::wr_sin(*s.q), testing::ExitedWithCode(1),
              err_of(u8"深層混合システム用ファイル") + " .nodir/A01.SIN.");
  EXPECT_EQ(read_file("mode.flg"), "-1\r\n");
  add_l_block(s);
  EXPECT_EXIT(quaywall::wr_kl2(*s.q), testing::ExitedWithCode(1), err_of(u8"Ｌ型用ファイル") + " .nodir/A01.KL2.");
  s.q->ksn.kson = 1;
  s.q->in.blk[1].type = 2;
  EXPECT_EXIT(quaywall::wr_ksn(*s.q), testing::ExitedWithCode(1),
              err_of(u8"ケーソン細部設計用ファイル") + " .nodir/A01.KSN.");
}

TEST(Exchange, DeepMixingFileOfTheDesignCases) {
  TempDir d;
  ChangeDir cd(d.path());
  ::mkdir("out", 0755);
  write_file("DT_PATH", "out/A01\r\n");
  Section s;
  // Normal L.W.L. and seismic H.W.L. computed, the two others not.
  s.q->sin[0] = {-1.0, -12.5, 13.0, 11.3, 250.0, 10.0, 0.0, 0.0, 0.0};
  s.q->sin[3] = {-1.0, -12.5, 10.25, 16.7, 310.12346, 10.0, 0.0, 120.5, 4.2};
  EXPECT_EQ(quaywall::wr_sin(*s.q), 0);
  EXPECT_EQ(read_file("out/A01.SIN"),
            crlf({"-1.0000,-12.5000,13.0000,11.3000,250.0000,10.0000,0.0000,0.0000",
                  "0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000",
                  "0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000",
                  "-1.0000,-12.5000,10.2500,16.7000,310.1235,10.0000,120.5000,4.2000"}));
}

TEST(Exchange, LShapedBlockFileOfAllThreeSlots) {
  TempDir d;
  ChangeDir cd(d.path());
  write_file("DT_PATH", "L01\r\n");
  Section s;
  add_l_block(s);
  quaywall::Quaywall& q = *s.q;

  // Normal L.W.L.: g = cos(0 + 15°) = 0.96593 -> 0.966.
  set_pressures(s, 0.0, 10.0, 12.0, 80.0);
  EXPECT_EQ(quaywall::get_lblk(q, 0, s.brg), 0);
  // Seismic L.W.L.: g = cos(7.5°) = 0.99144 -> 0.991.
  q.cs.cond = 1;
  set_pressures(s, 0.0, 15.0, 18.0, 120.0);
  s.w0.p1 = 300.0, s.w0.p2 = 20.0, s.w0.bd = 11.0;
  quaywall::get_lblk(q, 1, s.brg);
  // The first wave-recession case, then a second one that leaves the slot alone.
  in_wave_case(s);
  set_pressures(s, 0.0, 2.0, 5.0, 40.0);
  s.w0.p1 = 200.0, s.w0.p2 = 100.0, s.w0.bd = 13.0;
  quaywall::get_lblk(q, 2, s.brg);
  q.cs.wave_no = 2;
  set_pressures(s, 99.0, 99.0, 99.0, 99.0);
  quaywall::get_lblk(q, 2, s.brg);

  EXPECT_EQ(quaywall::wr_kl2(q), 0);
  EXPECT_EQ(read_file("L01.KL2"),
            crlf({
                "TEST QUAY",
                "1",
                "3.000,-12.500,3.000",  // crest, base, top of the rectangle at the rear edge x 6.0
                "1.800,0.000,0.600",
                "10.000,5.000,10.000",  // zone 0, load cases 0, 1, 2
                "10.100,18.000,10.000",
                "1",
                "6.000,5.000,2.000",
                "0.500,4.500,2.000",
                "5.500,0.600,0.300",
                "0.400,0.400,0.200",
                "0.000,0.000",
                // Both ends of both layers: 0.966 and 0.991 times the intensities.
                "4",
                "1.000,0.000,0.000",
                "0.600,9.660,14.865",
                "0.600,11.592,17.838",
                "-12.500,77.280,118.920",
                "4",
                "1.000,0.000",
                "0.600,1.932",
                "0.600,4.830",
                "-12.500,38.640",
                // R.W.L. 0.6 down to L.W.L. 0.0: 0.6 x 10.1 = 6.06; wave case:
                // R.W.L. 1.2 down to its still water level 0.9: 0.3 x 10.1 = 3.03.
                "2",
                "0.600,0.000",
                "0.000,6.060",
                "2",
                "1.200,0.000",
                "0.900,3.030",
                "250.000,57.500,13.000",
                "300.000,20.000,11.000",
                "200.000,100.000,13.000",
                // Three segment ends and the jump at -2.0.
                "4",
                "0.900,0.000",
                "-2.000,-5.000",
                "-2.000,-4.000",
                "-12.500,-4.000",
                "1",
                "-3.500,1.000",  // uplift; toe at x -1.0 to the block's first point at 0.0
                "2,1",
                "WAVE-2",
                "0.900",
                "2",
                "3.500",  // cw_y[1] + len[1] = 1.5 + 2.0
            }));
}

TEST(Exchange, LShapedBlockFileWithTheSeismicCaseAlone) {
  TempDir d;
  ChangeDir cd(d.path());
  write_file("DT_PATH", "L01\r\n");
  Section s;
  add_l_block(s);
  quaywall::Quaywall& q = *s.q;
  q.in.dc.q_on = 0;
  q.in.opt.ep_sep = 1;  // intensities taken as horizontal: g = 1
  q.in.blk[0].sub = 3;
  q.in.blk[1].type = -1;  // no other block at the rear edge
  // A layer thinner than 0.0001 m gives no points.
  q.in.pt[1].n_bk = 4;
  q.in.pt[1].bk_y[3] = -12.50005;
  q.cs.cond = 1;
  set_pressures(s, 0.0, 15.0, 18.0, 120.0);
  quaywall::get_lblk(q, 1, s.brg);
  quaywall::wr_kl2(q);
  std::vector<std::string> lines = kbwtest::split_lines(read_file("L01.KL2"));
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines[2], "3.000,-12.500,-9999.999");
  EXPECT_EQ(lines[4], "0.000,0.000,0.000");
  // Subtype 3: the haunch, a zero line, the third width and height.
  EXPECT_EQ(lines[9], "0.000,0.000,0.300");
  EXPECT_EQ(lines[10], "0.000,0.000,0.000");
  EXPECT_EQ(lines[11], "5.500,0.600");
  // The seismic pressures and the residual water reach the file with the
  // layer points of their case.
  std::vector<std::string> ep(lines.begin() + 12, lines.begin() + 17);
  EXPECT_EQ(ep, (std::vector<std::string>{"4", "1.000,0.000,0.000", "0.600,0.000,15.000", "0.600,0.000,18.000",
                                          "-12.500,0.000,120.000"}));
  // No wave case: zero counts, the slot-2 reaction of zeros, no name.
  std::vector<std::string> rest(lines.begin() + 17, lines.end());
  EXPECT_EQ(rest, (std::vector<std::string>{"0", "2", "0.600,0.000", "0.000,6.060", "0", "0.000,0.000,0.000",
                                            "250.000,57.500,13.000",
                                            "0.000,0.000,0.000", "0", "0", "0,0", "", "0.000", "2", "3.500"}));
}

TEST(Exchange, CaissonDetailFile) {
  TempDir d;
  ChangeDir cd(d.path());
  write_file("DT_PATH", "K01\r\n");
  Section s;
  quaywall::Quaywall& q = *s.q;
  EXPECT_EQ(quaywall::wr_ksn(q), -1);  // no caisson in use
  EXPECT_FALSE(file_exists("K01.KSN"));

  common::WallBlock& c = q.in.blk[3];
  for (int b = 0; b < 3; ++b) q.in.blk[b].type = -1;
  c.type = 2;
  c.sub = 1;
  c.gam = 24.0, c.gam_w = 14.0, c.y0 = -12.5;
  c.wid = {12.0, 0.4, 1.0, 0.8};
  c.len = {20.0, 0.25, 0.2, 0};
  c.hgt = {13.5, 0.7, 0.4, 0};
  c.hch = {0.4, 0, 0.3, 0};
  c.nx = 3, c.ny = 2;
  c.cw_x = {3.55, 3.6, 3.55};
  c.cw_y = {4.65, 4.65};
  c.n_fill = 2;
  std::strcpy(c.fill_name[0], "CAP");
  std::strcpy(c.fill_name[1], "SAND");
  c.fill_t = {0.5, 12.3}, c.fill_gs = {23.0, 20.0}, c.fill_g = {22.6, 18.0}, c.fill_gw = {12.5, 10.0};
  q.in.pt[1].blk_on[3] = 1;
  q.ksn.kson = 1;
  q.cs.crown_lvl = 3.0;
  q.cs.rwl_in = 0.6;
  q.ksn.rk[0] = {250.0, 57.5, 13.0};
  q.ksn.rkind[0] = 0;
  q.ksn.rk[1] = {410.2, 0.0, 9.75};
  q.ksn.rkind[1] = 1;
  EXPECT_EQ(quaywall::wr_ksn(q), 0);
  EXPECT_EQ(read_file("K01.KSN"), crlf({
                                      "#1",
                                      "0",
                                      "TEST QUAY",
                                      "1",
                                      "1.800,0.000,0.600",
                                      "1,24.000,14.000",
                                      "12.000,1.000,0.800",
                                      "20.000,0.250,0.200",
                                      "3.000,13.500,-12.500,0.700,0.400",
                                      "0.400,0.400,0.300",
                                      "3,3.550,3.600,3.550",
                                      "2,4.650,4.650",
                                      "2",
                                      "CAP",
                                      "0.500,23.000,22.600,12.500",
                                      "SAND",
                                      "12.300,20.000,18.000,10.000",
                                      "0.000",
                                      "0.000,0.000",
                                      "250.000,57.500,13.000,0",
                                      "410.200,0.000,9.750,1",
                                  }));
}
