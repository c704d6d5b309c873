// The earth pressure step as the driver runs it: the list KBW<c>2DAT.PDT with
// its directives, chapter and section numbers and sheet counter, the pages
// it names, and the given earth pressures of both input modes.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/rounding.h"
#include "platform/process.h"
#include "quaywall/pressure/pressure.h"
#include "quaywall/pressure/steps.h"
#include "tests/quaywall/pressure/pressure_fixture.h"

using ptest::kDeg;

namespace {

std::string sj(const char8_t* s) { return kbwtest::sjis(s); }

// One study point: vertical wall back at x = 5 from +3 through R.W.L. 0.0
// to -6, plane -6, reference x 0; φ 30°, δ 15°, γ 18 / 10 / 20; surcharge
// 10 kN/m2 from x = 0 (normal L.W.L. column), 5 (seismic).
struct Step {
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd{dir.path()};
  std::unique_ptr<quaywall::Quaywall> q = ptest::make_q(1);

  Step() {
    quaywall::Quaywall& w = *q;
    ptest::no_blocks(w);
    ptest::wall_back(w, 0, {{5, 3}, {5, 0}, {5, -6}}, 30, 15);
    w.in.pt[0].soil.dlt[0] = {15, 15};
    w.in.pt[0].soil.dlt[1] = {15, 15};
    w.in.pt[0].y = -6;
    w.in.dc.rwl = 0;
    w.in.dc.lwl = 0;
    w.in.dc.hwl = 1.5;
    w.in.dc.kh_ep = 0.15;
    w.in.dc.kd_in = 0.3;
    w.in.dc.kd_mode = 1;
    w.in.dc.gw = 10;
    w.cs.crown_lvl = 3;
    ptest::zone(w, 0, 0, 999, 10);
    w.in.sz.q[0][1] = 5;
    w.in.job = {};
    w.in.job.yy = 26;
    w.in.job.mm = 1;
    w.in.job.dd = 2;
    std::strcpy(w.in.job.proc_file, "P1");
    std::strcpy(w.cs.case_cap[0], "CAP0");
    std::strcpy(w.cs.case_cap[1], "CAP1");
    w.cs.chap_no = 2;
    w.cs.sec_no = 1;
  }
  std::vector<std::string> lines(const std::string& name) const {
    return kbwtest::split_lines(kbwtest::read_file(dir.file(name)));
  }
  // Every generated page states the number of lines that follow its count line.
  void expect_page_counts() const {
    DIR* d = opendir(dir.path().c_str());
    ASSERT_NE(d, nullptr);
    int pages = 0;
    while (dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      if (n.size() < 4 || n.substr(n.size() - 4) != ".PFM") continue;
      const auto ls = lines(n);
      ASSERT_GE(ls.size(), 2u) << n;
      EXPECT_EQ(ls[0], n);
      EXPECT_EQ(ls[1], std::to_string(ls.size() - 2)) << n;
      ++pages;
    }
    closedir(d);
    EXPECT_GT(pages, 0);
  }
};

const std::string kHead = "  26   1   2   0   0   0        P1";

}  // namespace

TEST(EarthPressureStep, NormalCaseListAndIntensityPage) {
  Step s;
  EXPECT_EQ(quaywall::calc_ep(*s.q), 0);
  const std::vector<std::string> want = {
      sj(u8"土圧及び残留水圧 CAP0"), kHead, "$1  KBW_DZT.PFM", sj(u8"00  2.常 時(L.W.L. +0.000m) 安定計算"),
      "01  2-1", "$0  KBW_DKS0.PFM    KBW_DKS0.PZK", "00  [1]", "$0  M_DKS0A.PFM",
      "$1  KBW_DKK.PFM     KBW_DKK.PZK", "00  [2]", "$0  M_DKK0A.PFM     KBW_DKK0.PZK", "$1  KBW_DAT.PFM",
      "00  [3]", "$0  M_DAT0A.PFM", "$1  KBW_DAH.PFM", "00  [4]", "$0  M_DAH0A.PFM", "$1  KBW_DAV.PFM", "00  [5]",
      "$0  M_DAV0A.PFM", "$1  KBW_ZSU.PFM", "00  [6]", "$0  M_ZAN0A.PFM", "$E"};
  EXPECT_EQ(s.lines("KBW02DAT.PDT"), want);
  s.expect_page_counts();

  // Ka = cos²30° / (cos 15° (1 + √(sin 45° sin 30° / cos 15°))²) = 0.30142 -> 0.3014.
  const double ka = common::rnd_unit(
      std::pow(std::cos(30 * kDeg), 2) /
          (std::cos(15 * kDeg) *
           std::pow(1 + std::sqrt(std::sin(45 * kDeg) * std::sin(30 * kDeg) / std::cos(15 * kDeg)), 2)),
      0.0001, 0);
  ASSERT_EQ(ka, 0.3014);
  // Layer ends: (0 + 10) K = 3.014; (54 + 10) K = 19.2896 -> 19.290 (γh of
  // the first layer, wet: its bottom is at R.W.L.); (114 + 10) K = 37.3736 -> 37.374.
  const auto dkk = s.lines("M_DKK0A.PFM");
  ASSERT_EQ(dkk.size(), 15u);
  EXPECT_EQ(dkk[4], sj(u8"    a点 <  -6.000m 面 >"));
  EXPECT_EQ(dkk[9], sj(u8"   │   3.000│ 0.000│   0.000│   0.000│   0.0│   10.000 │0.3014│   3.014│"));
  EXPECT_EQ(dkk[10], sj(u8"   │   0.000│ 3.000│  54.000│  54.000│   0.0│   10.000 │0.3014│  19.290│"));
  EXPECT_EQ(dkk[12], sj(u8"   │   0.000│ 3.000│  54.000│  54.000│   0.0│   10.000 │0.3014│  19.290│"));
  EXPECT_EQ(dkk[13], sj(u8"   │  -6.000│ 6.000│  60.000│ 114.000│   0.0│   10.000 │0.3014│  37.374│"));
  EXPECT_EQ(dkk[14], sj(u8"   └────┴───┴────┴────┴───┴─────┴───┴────┘"));

  // Resultants from these intensities (cos 15° -> 0.966): P 4.521, 28.935,
  // 57.87, 112.122 at heights 8, 7, 4, 2.
  const quaywall::ForceSummary& g = s.q->g[0];
  EXPECT_NEAR(g.ph, 4.367 + 27.951 + 55.902 + 108.31, 1e-9);
  // Residual water: R.W.L. = L.W.L., no difference.
  EXPECT_EQ(s.q->zsu[0].st, 1);
}

TEST(EarthPressureStep, SeismicCaseWithTheWeightRatio) {
  Step s;
  s.q->cs.cond = 1;
  s.q->cs.chap_no = 3;
  s.q->cs.sec_no = 1;
  s.q->in.dc.kd_mode = 2;
  quaywall::calc_ep(*s.q);
  const auto l = s.lines("KBW12DAT.PDT");
  const std::vector<std::string> head = {
      sj(u8"土圧及び残留水圧 CAP1"), kHead, "$1  KBW_DZT.PFM", sj(u8"00  3.地震時(L.W.L. +0.000m) 安定計算"),
      "01  3-1", "$0  KBW_DKS1.PFM    KBW_DKS1.PZK", "00  [1]", "$0  KBW_SHI0.PFM", "$0  M_NIKN1A.PFM",
      "$0  M_DKS1A.PFM", "$1  KBW_DKK.PFM     KBW_DKK.PZK", "00  [2]"};
  ASSERT_GE(l.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + head.size()), head);
  EXPECT_EQ(l.back(), "$E");
  s.expect_page_counts();
  // One layer below R.W.L.: k' = 0.15 (114 + 5 + 60) / (114 + 5) = 0.2256 -> 0.23.
  const auto nikn = s.lines("M_NIKN1A.PFM");
  ASSERT_EQ(nikn.size(), 9u);
  EXPECT_EQ(nikn[1], "7");
  EXPECT_EQ(nikn[4], sj(u8"      a点 < -6.000m 面 >     土層  -6.000 m"));
  EXPECT_EQ(nikn[6], "              114.000 + 60.000 +  5.000");
  EXPECT_EQ(nikn[7], sj(u8"        k' = ────────────── x 0.15   =  0.23"));
  EXPECT_EQ(nikn[8], "                  114.000 +  5.000");
  // The layer above R.W.L. has one row, the layer below two (its top end at
  // R.W.L. keeps k 0.15 by the weight ratio, its bottom 0.23).
  const auto dks = s.lines("M_DKS1A.PFM");
  EXPECT_EQ(dks[1], "12");
}

TEST(EarthPressureStep, PartialZoneAddsTheConversionPages) {
  Step s;
  ptest::zone(*s.q, 0, 6, 999, 10);
  quaywall::set_strip(*s.q);
  quaywall::calc_ep(*s.q);
  const auto l = s.lines("KBW02DAT.PDT");
  // wr_jk: its heading, one group per layer end (2 layers), each with its
  // keep-together count 2 n + 2 q + 14.
  EXPECT_EQ(l[5], "$0  KBW_JK00.PFM    KBW_JK00.PZK");
  EXPECT_EQ(l[6], "$R  18");
  EXPECT_EQ(l[7], "$0  KBW_JK02.PFM");
  EXPECT_EQ(l[8], sj(u8"00  a点 <  -6.000m 面 >   土層レベル[  +0.000m]"));
  EXPECT_EQ(l[9], "$0  KBW_JK03.PFM");
  // ζ = 45° + ... of φ 30°, δ 15°: degrees, minutes, seconds truncated.
  const double z = s.q->d[0].gt[0][1];
  const int dg = static_cast<int>(z), mn = static_cast<int>((z - dg) * 60);
  char ang[64];
  std::snprintf(ang, sizeof ang, "02  %3d%s%2d%s%5.2f%s", dg, sj(u8"°").c_str(), mn, sj(u8"′").c_str(),
                ((z - dg) * 60 - mn) * 60, sj(u8"″").c_str());
  EXPECT_EQ(l[12], ang);
  // Strip 6 .. 999 on the wedge x0 = 5 .. xe: one piece of width xe - 6.
  const double xe = s.q->d[0].xe[0];
  char w[32];
  std::snprintf(w, sizeof w, "02  %8.4f", xe - 6);
  EXPECT_EQ(l[18], w);
  const auto it = std::find(l.begin(), l.end(), "$0  KBW_DKS0.PFM    KBW_DKS0.PZK");
  ASSERT_NE(it, l.end());
  EXPECT_EQ(*(it + 1), "00  [2]");
}

TEST(EarthPressureStep, ZoneStartingAtTheWallBackTopLoadsItsTopEnd) {
  // A closed zone of 10 from x 5, exactly the wall-back top, to 8: the top
  // end of the first layer carries ω = 10, so Pa = (0 + 10)·0.3014 = 3.014.
  // Starting 0.0001 behind the top, the zone leaves that end unloaded.
  struct Case {
    double x1;
    double omega;
    const char8_t* row;
  };
  const Case cases[] = {
      {5.0, 10.0, u8"   │   3.000│ 0.000│   0.000│   0.000│   0.0│   10.000 │0.3014│   3.014│"},
      {5.0001, 0.0, u8"   │   3.000│ 0.000│   0.000│   0.000│   0.0│    0.000 │0.3014│   0.000│"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x1);
    Step s;
    ptest::zone(*s.q, 0, c.x1, 8, 10);
    quaywall::set_strip(*s.q);
    quaywall::calc_ep(*s.q);
    EXPECT_EQ(s.q->cs.multi_zone, 1);
    EXPECT_EQ(s.q->d[0].ww[0][0], c.omega);
    const auto dkk = s.lines("M_DKK0A.PFM");
    ASSERT_EQ(dkk.size(), 15u);
    EXPECT_EQ(dkk[9], sj(c.row));
  }
}

TEST(EarthPressureStep, GivenIntensitiesByLayerAfterTheSplit) {
  // dap_mode 1: the given segments follow the layering after the split; the
  // resultant part starts the sheet counter at 1.
  Step s;
  s.q->in.dc.dap_mode = 1;
  s.q->in.pt[0].n_bk = 2;
  s.q->in.pt[0].bk_y[1] = -6;
  s.q->in.dc.rwl = 0;  // splits (5,3)-(5,-6) at 0: two layers
  s.q->in.dap[0][0].pa[0] = {2, 12};
  s.q->in.dap[0][0].pa[1] = {12, 30};
  s.q->in.dap[0][0].seg[0] = {99, 98};  // levels are not consulted
  quaywall::calc_ep(*s.q);
  const auto l = s.lines("KBW02DAT.PDT");
  EXPECT_EQ(l[5], "$0  KBW_DAT.PFM");
  EXPECT_EQ(l[6], "00  [1]");
  EXPECT_EQ(s.q->d[0].ka[0][0], 0.0);
  // P 3, 18, 36, 90 at heights 8, 7, 4, 2, cos 15° -> 0.966.
  EXPECT_NEAR(s.q->g[0].ph, 2.898 + 17.388 + 34.776 + 86.94, 1e-9);
  EXPECT_NEAR(s.q->g[0].mph, 2.898 * 8 + 17.388 * 7 + 34.776 * 4 + 86.94 * 2, 1e-9);

  // The seismic case of the level gives no intensities: its sums are 0, not
  // those that the normal case left in g.
  s.q->cs.cond = 1;
  // The driver restores the wall back as read before every case.
  s.q->in.pt[0].n_bk = 2;
  s.q->in.pt[0].bk_y[1] = -6;
  quaywall::calc_ep(*s.q);
  EXPECT_EQ(s.q->g[0].ph, 0.0);
  EXPECT_EQ(s.q->g[0].mpv, 0.0);
}

TEST(EarthPressureStep, GivenResultants) {
  // dap_mode 2: g takes the resultants, the wall back keeps its input form.
  Step s;
  s.q->in.dc.dap_mode = 2;
  s.q->in.dc.rwl = -3;
  common::EarthPressureInput& e = s.q->in.dap[0][0];
  e.ph = 120.5;
  e.pv = 30.25;
  e.mph = 400.125;
  e.mpv = 150.0625;
  s.q->d[0].ww[0][0] = 7;  // not cleared in this mode
  quaywall::calc_ep(*s.q);
  const quaywall::ForceSummary& g = s.q->g[0];
  EXPECT_EQ(g.ph, 120.5);
  EXPECT_EQ(g.pv, 30.25);
  EXPECT_EQ(g.mph, 400.125);
  EXPECT_EQ(g.mpv, 150.0625);
  EXPECT_EQ(s.q->in.pt[0].n_bk, 3);
  EXPECT_EQ(s.q->d[0].ww[0][0], 7);
  const auto l = s.lines("KBW02DAT.PDT");
  const std::vector<std::string> tail = {"01  2-1", "$0  KBW_ZSU.PFM", "00  [1]", "$0  M_ZAN0A.PFM", "$E"};
  ASSERT_EQ(l.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(l.begin() + 4, l.end()), tail);
}

TEST(EarthPressureStep, FillShapeWritesOnlyTheFillConversionPages) {
  // The fill wedge of the equivalent surcharge tests, with a partial zone as
  // well: only the fill pages. One layer +3 .. 0, φ 30°, δ 0 (ζ 60°); fill
  // (5,3) (7,5) (30,5), γ 18 / 10 cut at R.W.L. +4, vertical continuation.
  Step s;
  quaywall::Quaywall& q = *s.q;
  ptest::wall_back(q, 0, {{5, 3}, {5, 0}}, 30, 0);
  q.in.dc.rwl = 4;
  q.in.fp.fill_on = 1;
  q.in.fp.n_fp = 3;
  q.in.fp.fp_x = {5, 7, 30};
  q.in.fp.fp_y = {3, 5, 5};
  q.in.fp.n_fl = 1;
  q.in.fl[0] = {5, 18, 10, 0};
  q.in.opt.fill_ang = 1;
  ptest::zone(q, 0, 0, 999, 10);
  ptest::zone(q, 1, 20, 999, 1);
  quaywall::calc_ep(q);
  const auto l = s.lines("KBW02DAT.PDT");
  EXPECT_EQ(std::count(l.begin(), l.end(), "$0  KBW_JK00.PFM    KBW_JK00.PZK"), 0);
  EXPECT_EQ(l[5], "$0  KBW_MR00.PFM    KBW_JK00.PZK");
  EXPECT_EQ(l[6], "$R  8");
  EXPECT_EQ(l[7], "$1  KBW_JK02.PFM");
  EXPECT_EQ(l[13], "$0  KBW_JK04.PFM");
  EXPECT_EQ(l[14], "$0  KBW_MR10.PFM");
  const double s3 = std::sqrt(3.0);
  const double up = 0.5 * (s3 - 1) * (s3 - 1), lo = 0.5 * (2 * s3 - 1);
  const double sw = 18 * up + 10 * lo, sq = 10 * s3;
  auto field = [](int n, const char* fmt, double v) {
    char b[64], t[48];
    std::snprintf(t, sizeof t, fmt, v);
    std::snprintf(b, sizeof b, "%02d  %s", n, t);
    return std::string(b);
  };
  const auto mr09 = std::find(l.begin(), l.end(), "$0  KBW_MR09.PFM");
  ASSERT_NE(mr09, l.end());
  const std::vector<std::string> sum = {field(1, "%10.4f", sw), field(2, "%10.4f", sq), field(3, "%8.4f", s3),
                                        field(4, "%10.3f", (sw + sq) / s3)};
  EXPECT_EQ(std::vector<std::string>(mr09 + 1, mr09 + 5), sum);
  // Two polygons, each kept together with its points, then the weights.
  EXPECT_EQ(std::count(l.begin(), l.end(), "$0  KBW_MR03.PFM"), 3 + 4);
  EXPECT_NE(std::find(l.begin(), l.end(), sj(u8"01  (土荷重の換算)")), l.end());
  const auto dks = std::find(l.begin(), l.end(), "$0  KBW_DKS0.PFM    KBW_DKS0.PZK");
  ASSERT_NE(dks, l.end());
  EXPECT_EQ(*(dks + 1), "00  [2]");
}

TEST(EarthPressureStep, ListOrPageThatCannotBeCreatedStops) {
  for (const char* blocked : {"KBW02DAT.PDT", "M_DKK0A.PFM"}) {
    Step s;
    // A directory of that name: the file cannot be created.
    ASSERT_EQ(::mkdir(s.dir.file(blocked).c_str(), 0755), 0);
    EXPECT_EXIT(quaywall::calc_ep(*s.q), testing::ExitedWithCode(1), "\\[error\\]") << blocked;
    EXPECT_EQ(kbwtest::read_file(s.dir.file("mode.flg")), "-1\r\n") << blocked;
  }
}

TEST(EarthPressureStep, SeismicCoefficientTable) {
  // The seismic case of the weight-ratio test: layer 0 (+3 .. 0) with k 0.15,
  // layer 1 (0 .. -6) with k 0.15 at its top (R.W.L.) and 0.23 at its
  // bottom, so two rows. θ = atan k: 8.53° and 12.95°; Ka by Mononobe-Okabe
  // with φ 30°, δ 15° from the rounded θ.
  Step s;
  s.q->cs.cond = 1;
  s.q->in.dc.kd_mode = 2;
  quaywall::calc_ep(*s.q);
  auto ka = [](double th) {
    const double f = 30 * kDeg, d = 15 * kDeg, t = th * kDeg;
    const double r = std::sin(f + d) * std::sin(f - t) / std::cos(d + t);
    return common::rnd_unit(std::pow(std::cos(f - t), 2) / (std::cos(t) * std::cos(d + t) * std::pow(1 + std::sqrt(r), 2)),
                            0.0001, 0);
  };
  char r0[160], r1[160], r2[160];
  std::snprintf(r0, sizeof r0, "%s%6.4f%s", sj(u8"   │  3.000～  0.000│   0.0│  30.0│  15.0│   0.0│  0.15│  8.53│").c_str(),
                ka(8.53), sj(u8"│").c_str());
  std::snprintf(r1, sizeof r1, "%s%6.4f%s", sj(u8"   │  0.000～       │   0.0│  30.0│  15.0│   0.0│  0.15│  8.53│").c_str(),
                ka(8.53), sj(u8"│").c_str());
  std::snprintf(r2, sizeof r2, "%s%6.4f%s", sj(u8"   │          -6.000│      │      │      │      │  0.23│ 12.95│").c_str(),
                ka(12.95), sj(u8"│").c_str());
  const auto dks = s.lines("M_DKS1A.PFM");
  ASSERT_EQ(dks.size(), 14u);
  EXPECT_EQ(dks[9], r0);
  EXPECT_EQ(dks[10], sj(u8"   ├────────┼───┼───┼───┼───┼───┼───┼───┤"));
  EXPECT_EQ(dks[11], r1);
  EXPECT_EQ(dks[12], r2);
  EXPECT_EQ(dks[13], sj(u8"   └────────┴───┴───┴───┴───┴───┴───┴───┘"));
  // "～" is the code page's 0x81 0x60, the box rules its 0x84 0x9F ...
  EXPECT_NE(dks[9].find("\x81\x60"), std::string::npos);
  EXPECT_EQ(dks[13].substr(3, 4), "\x84\xA4\x84\x9F");
}

namespace {

// The load conversion list of the section of `s` under one zone of
// 10 kN/m2 from x = 6 to 999: strips, soil layers, the ordinary pass, wr_jk.
std::vector<std::string> zone_conversion_list(Step& s) {
  quaywall::Quaywall& q = *s.q;
  ptest::zone(q, 0, 6, 999, 10);
  quaywall::set_strip(q);
  quaywall::clr_ep(q);
  quaywall::set_layer(q);
  quaywall::calc_ka0(q);
  platform::TextWriter list;
  platform::open_output(list, "L.PDT");
  quaywall::wr_jk(q, list);
  platform::close_output(list);
  return s.lines("L.PDT");
}

}  // namespace

TEST(LoadConversionPages, SelectionByQMultiAndStripClipping) {
  struct Case {
    int q_multi;
    int groups;
    bool caption, level;
  } cases[] = {{0, 2, true, true}, {1, 1, true, false}, {2, 1, false, false}};
  for (const Case& c : cases) {
    Step s;
    quaywall::Quaywall& q = *s.q;
    q.in.opt.q_multi = c.q_multi;
    const auto l = zone_conversion_list(s);
    EXPECT_EQ(std::count(l.begin(), l.end(), "$0  KBW_JK02.PFM"), c.groups) << c.q_multi;
    const bool caption = std::any_of(l.begin(), l.end(), [](const std::string& x) { return x.rfind("00  a", 0) == 0; });
    const bool level = std::any_of(l.begin(), l.end(), [](const std::string& x) {
      return x.find(sj(u8"土層レベル")) != std::string::npos;
    });
    EXPECT_EQ(caption, c.caption) << c.q_multi;
    EXPECT_EQ(level, c.level) << c.q_multi;
  }

  // A strip that starts exactly at the exit point of the failure line lies
  // outside the wedge: no piece, ω 0; a wall back of one point has no group.
  Step s;
  quaywall::Quaywall& q = *s.q;
  quaywall::clr_ep(q);
  quaywall::set_layer(q);
  quaywall::calc_ka0(q);
  q.d[0].xe[0] = 6.5;
  q.strip.nstrip = 1;
  q.strip.x1 = {6.5};
  q.strip.x2 = {999};
  q.strip.y1 = q.strip.y2 = {3};
  q.strip.q = {10};
  q.in.opt.q_multi = 1;
  q.in.pt[0].n_bk = 2;  // the group of the layer +3 .. 0 alone
  platform::TextWriter list;
  platform::open_output(list, "L.PDT");
  quaywall::wr_jk(q, list);
  q.in.pt[0].n_bk = 1;
  quaywall::wr_jk(q, list);
  platform::close_output(list);
  const auto l = s.lines("L.PDT");
  EXPECT_EQ(std::count(l.begin(), l.end(), "$0  KBW_JK06.PFM"), 0);
  EXPECT_EQ(std::count(l.begin(), l.end(), "$0  KBW_JK02.PFM"), 1);
  EXPECT_EQ(l[1], "$R  16");
  EXPECT_EQ(l.end()[-5], "$0  KBW_JK07.PFM");
  EXPECT_EQ(l.end()[-4], "00    1.5000");
  EXPECT_EQ(l.end()[-2], "02      0.0000");
  // The second call, without a layer, writes its heading alone.
  EXPECT_EQ(l.end()[-1], "$0  KBW_JK00.PFM    KBW_JK00.PZK");
}

TEST(LoadConversionPages, OneGroupPerPointAtItsLowestLayerWithAThickness) {
  // The wall back ends in a layer of thickness 0 (+3, 0, -6, -6): the
  // surcharge spread by q_multi 1 and 2 is the one at -6, the bottom of the
  // lowest layer that has a thickness, and the page shows its conversion.
  // δ 0 and φ 30° give ζ 60° in both layers, so the failure line from -6
  // reaches +3 at xe = 5 + 9/√3; the strip from 6 to 999 with 10 kN/m2 is
  // loaded over xe - 6 of the wedge width xe - 5.
  const double xe = 5 + 9 / std::sqrt(3.0);
  auto fmt = [](const char* f, double v) {
    char s[64];
    std::snprintf(s, sizeof s, f, v);
    return std::string(s);
  };
  for (int mode : {1, 2}) {
    Step s;
    quaywall::Quaywall& q = *s.q;
    ptest::wall_back(q, 0, {{5, 3}, {5, 0}, {5, -6}, {5, -6}}, 30, 0);
    q.in.opt.q_multi = mode;
    const auto l = zone_conversion_list(s);
    ASSERT_EQ(std::count(l.begin(), l.end(), "$0  KBW_JK02.PFM"), 1) << mode;
    // One piece and the layer end at wall-back point 2: 2·1 + 2·2 + 14 lines.
    EXPECT_EQ(l[1], "$R  20") << mode;
    EXPECT_EQ(std::count(l.begin(), l.end(), "$0  KBW_JK03.PFM"), 2) << mode;
    const std::vector<std::string> sum = {"$0  KBW_JK07.PFM", "00  " + fmt("%8.4f", xe - 5),
                                          "01  " + fmt("%10.4f", 10 * (xe - 6)),
                                          "02  " + fmt("%10.4f", 10 * (xe - 6) / (xe - 5))};
    EXPECT_EQ(std::vector<std::string>(l.end() - 4, l.end()), sum) << mode;
  }
}

TEST(LoadConversionPages, FailureAnglesInDegreesByTheFactor180OverPi) {
  // With δ = ψ = β = 0 and no seismic angle the failure angle is
  // ζ = 45° + φ/2: 61° for φ 32° in the normal case, 57.5° for φ 25° in a
  // seismic case whose design coefficient is 0 (θ = 0 above R.W.L.). The
  // radians of the closed form times the factor 180/π give these degrees
  // exactly, so the truncated degrees, minutes and seconds show them whole.
  struct Case {
    int cond;
    double phi;
    const char8_t* line;
  } cases[] = {{0, 32, u8"02   61° 0′ 0.00″"}, {1, 25, u8"02   57°30′ 0.00″"}};
  for (const Case& c : cases) {
    Step s;
    quaywall::Quaywall& q = *s.q;
    ptest::wall_back(q, 0, {{5, 3}, {5, 0}, {5, -6}}, c.phi, 0);
    for (auto& d : q.in.pt[0].soil.dlt) d = {0, 0};
    q.cs.cond = c.cond;
    q.in.dc.kh_ep = 0;
    q.in.dc.rwl = -20;
    ptest::zone(q, 0, 6, 999, 10);
    quaywall::set_strip(q);
    quaywall::clr_ep(q);
    quaywall::set_layer(q);
    if (c.cond == 0) {
      quaywall::calc_ka0(q);
    } else {
      quaywall::calc_ka1(q);
    }
    platform::TextWriter list;
    platform::open_output(list, "L.PDT");
    quaywall::wr_jk(q, list);
    platform::close_output(list);
    const auto l = s.lines("L.PDT");
    // Two layer ends: one angle line for the first, two for the second.
    EXPECT_EQ(std::count(l.begin(), l.end(), sj(c.line)), 3) << c.cond;
  }
}
