// The input-conditions chapter: KBW00SKJ.PDT and KBW_SKJ.PFM byte for byte.
// The expected pages are laid out here from the report layout: runs of blanks
// are written as sp(n), values as printf of "%7.3f" / "%6.3f" would print them
// (worked out by hand).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "quaywall/frame/skj_report.h"
#include "tests/support/test_support.h"

using kbwtest::ChangeDir;
using kbwtest::TempDir;
using quaywall::Quaywall;

namespace {

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string u(const char8_t* s) { return kbwtest::utf8(s); }

// UTF-8 lines to the Shift-JIS bytes of the file, each line ended by CR LF.
std::string page_bytes(const std::vector<std::string>& lines) {
  std::vector<std::string> s;
  for (const auto& l : lines) s.push_back(kbwtest::sjis(reinterpret_cast<const char8_t*>(l.c_str())));
  return kbwtest::crlf(s);
}

// A section with every value set: levels, one surcharge zone, seismic
// coefficients and safety factors.
std::unique_ptr<Quaywall> base_input() {
  auto q = std::make_unique<Quaywall>();
  auto& in = q->in;
  in.job.yy = 24;
  in.job.mm = 3;
  in.job.dd = 5;
  in.job.hh = 9;
  in.job.mi = 7;
  in.job.ss = 3;
  std::strcpy(in.job.proc_file, "TEST01");
  q->cs.crown_lvl = 3.5;
  q->cs.base_lvl = -12.25;
  in.dc.hwl = 1.8;
  in.dc.lwl = 0.0;
  in.dc.rwl = 0.6;
  in.dc.kh_ep = 0.15;
  in.dc.kh_in = 0.1;
  in.dc.std = 1;
  in.dc.eq_on = 1;
  in.wave.wave_on = 1;
  q->cs.multi_zone = 0;
  in.sz.x1[0] = 0.0;
  in.sz.x2[0] = 999.0;
  in.sz.q[0] = {10.0, 5.0, 7.0, 3.5, 2.25};
  in.sf.fs_slide = {1.2, 1.0};
  in.sf.fs_over = {1.2, 1.1};
  in.sf.fs_sand = {2.5, 1.5};
  in.sf.fs_clay = {1.3, 1.0};
  in.sf.fs_scp = {1.4, 1.2};
  in.dc.n_sec = 0;
  return q;
}

struct Written {
  std::string pdt, pfm;
};

Written run_skj(Quaywall& q) {
  TempDir d;
  ChangeDir cd(d.path());
  EXPECT_EQ(quaywall::wr_skj(q), 0);
  return {kbwtest::read_file("KBW00SKJ.PDT"), kbwtest::read_file("KBW_SKJ.PFM")};
}

// The lines of the page from the line `from` up to (not including) the next empty line.
std::vector<std::string> block_after(const std::string& pfm, const std::string& from_utf8) {
  auto lines = kbwtest::split_lines(pfm);
  std::string from = kbwtest::sjis(reinterpret_cast<const char8_t*>(from_utf8.c_str()));
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != from) ++i;
  for (++i; i < lines.size() && !lines[i].empty(); ++i) out.push_back(lines[i]);
  return out;
}

std::vector<std::string> sjis_lines(std::initializer_list<std::string> utf8_lines) {
  std::vector<std::string> out;
  for (const auto& l : utf8_lines) out.push_back(kbwtest::sjis(reinterpret_cast<const char8_t*>(l.c_str())));
  return out;
}

// The page from its name line down to the surcharge heading, for the levels
// of base_input() and the crest level as "%7.3f" prints it.
std::vector<std::string> page_head(const std::string& crest) {
  return {
      "kbw_skj.pfm",
      "60",
      "",
      "",
      u(u8"1.設計条件"),
      "",
      "",
      u(u8" 1-1.形状寸法"),
      "",
      sp(3) + u(u8"壁体天端高") + sp(48) + crest + " (m)",
      "",
      sp(3) + u(u8"壁体底面高") + sp(48) + "-12.250 (m)",
      "",
      "",
      "",
      u(u8" 1-2.潮　位"),
      "",
      sp(3) + "H.W.L" + sp(53) + "  1.800 (m)",
      "",
      sp(3) + "L.W.L" + sp(53) + "  0.000 (m)",
      "",
      "",
      "",
      u(u8" 1-3.残留水位"),
      "",
      sp(3) + "R.W.L" + sp(53) + "  0.600 (m)",
      "",
      "",
      "",
      u(u8" 1-4.上載荷重"),
  };
}

void append(std::vector<std::string>& lines, std::initializer_list<std::string> more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// Head lines of the surcharge tables.
const std::string kHead3 = sp(44) + u(u8"常") + sp(2) + u(u8"時") + sp(3) + u(u8"地震時") + sp(3) + u(u8"引波時");
const std::string kUnit3 = sp(43) + "(kN/m$U2$Z)" + sp(2) + "(kN/m$U2$Z)" + sp(2) + "(kN/m$U2$Z)";
const std::string kZoneHead3 =
    sp(29) + u(u8"作用位置") + sp(7) + u(u8"常") + sp(2) + u(u8"時") + sp(3) + u(u8"地震時") + sp(3) + u(u8"引波時");
const std::string kZoneUnit3 = sp(32) + "(m)" + sp(8) + "(kN/m$U2$Z)" + sp(2) + "(kN/m$U2$Z)" + sp(2) + "(kN/m$U2$Z)";
const std::string kZoneHead2 = sp(38) + u(u8"作用位置") + sp(7) + u(u8"常") + sp(2) + u(u8"時") + sp(3) + u(u8"地震時");
const std::string kZoneUnit2 = sp(41) + "(m)" + sp(8) + "(kN/m$U2$Z)" + sp(2) + "(kN/m$U2$Z)";
const std::string kZoneHead1 = sp(44) + u(u8"作用位置") + sp(9) + u(u8"常") + sp(2) + u(u8"時");
const std::string kZoneUnit1 = sp(47) + "(m)" + sp(10) + "(kN/m2)";
const std::string kTilde = u(u8"～");

}  // namespace

TEST(WrSkj, WholeReportSeismicAndWaveCases) {
  // eq_on 1 with wave-recession cases, one zone acting, ground kinds 1 and 3
  // in use (a kind-5 section beyond n_sec does not count).
  auto q = base_input();
  q->in.dc.n_sec = 2;
  q->in.sec[0].kind = 1;
  q->in.sec[1].kind = 3;
  q->in.sec[2].kind = 5;
  Written w = run_skj(*q);

  EXPECT_EQ(w.pdt, kbwtest::crlf({kbwtest::sjis(u8"入力条件"), "  24   3   5   9   7   3        TEST01",
                                  "$1  KBW_SKJ.PFM", "$E"}));

  // The page up to the surcharge heading: levels of base_input(), crest 3.500.
  std::vector<std::string> expect = page_head("  3.500");
  append(expect, {
      kHead3,
      kUnit3,
      // zone 0: normal (load case 0), seismic (1), wave (4)
      sp(43) + " 10.000" + sp(2) + "  5.000" + sp(2) + "  2.250",
      "",
      "",
      "",
      u(u8" 1-5.設計震度"),
      sp(3) + u(u8"地震時土圧用") + sp(47) + " 0.150",
      "",
      sp(3) + u(u8"地震時慣性力用") + sp(45) + " 0.100",
      "",
      "",
      "",
      u(u8" 1-6.安全率"),
      sp(48) + u(u8"常") + sp(2) + u(u8"時") + sp(8) + u(u8"地震時"),
      sp(3) + u(u8"滑") + sp(4) + u(u8"動") + sp(37) + " 1.200" + sp(8) + " 1.000",
      "",
      sp(3) + u(u8"転") + sp(4) + u(u8"倒") + sp(37) + " 1.200" + sp(8) + " 1.100",
      "",
      sp(3) + u(u8"支 持 力(砂質土地盤)") + sp(25) + " 2.500" + sp(8) + " 1.500",
      "",
      sp(3) + u(u8"支 持 力(粘性土地盤)") + sp(25) + " 1.300" + sp(8) + " 1.000",
      "",
  });
  EXPECT_EQ(w.pfm, page_bytes(expect));
}

TEST(WrSkj, WholeReportWithoutSeismicCasesRoadStandard) {
  // eq_on 2: one load column (wave_on does not matter), no section 1-5, the
  // safety factors as section 1-5 with the normal column; road and river
  // standard: the eccentricity rule; no ground section: no bearing rows.
  auto q = base_input();
  q->in.dc.eq_on = 2;
  q->in.dc.std = 3;
  q->cs.crown_lvl = 2.0625;  // an exact binary tie: printed as the C library rounds it ("2.062")
  Written w = run_skj(*q);

  // The page up to the surcharge heading: levels of base_input(), crest 2.062.
  std::vector<std::string> expect = page_head("  2.062");
  append(expect, {
      sp(62) + u(u8"常") + sp(2) + u(u8"時"),
      sp(61) + "(kN/m$U2$Z)",
      sp(61) + " 10.000",
      "",
      "",
      "",
      "",
      "",
      "",
      u(u8" 1-5.安全率"),
      sp(62) + u(u8"常") + sp(2) + u(u8"時"),
      sp(3) + u(u8"滑") + sp(4) + u(u8"動") + sp(51) + " 1.200",
      "",
      sp(3) + u(u8"転") + sp(4) + u(u8"倒") + sp(50) + u(u8"|e|≦B/6"),
      "",
  });
  EXPECT_EQ(w.pfm, page_bytes(expect));
}

TEST(WrSkj, SurchargeTableOfOneLoadColumnSet) {
  // multi_zone 0: zone 0 is shown, whichever zone carries the load.
  struct Case {
    const char* name;
    int eq_on, wave_on;
    std::vector<std::string> table;
  };
  const Case cases[] = {
      {"seismic, no wave", 1, 0,
       {sp(53) + u(u8"常") + sp(2) + u(u8"時") + sp(3) + u(u8"地震時"), sp(52) + "(kN/m$U2$Z)" + sp(2) + "(kN/m$U2$Z)",
        sp(52) + "  0.000" + sp(2) + "  1.500"}},
      {"seismic and wave", 1, 1, {kHead3, kUnit3, sp(43) + "  0.000" + sp(2) + "  1.500" + sp(2) + "  2.500"}},
      {"no seismic", 2, 1, {sp(62) + u(u8"常") + sp(2) + u(u8"時"), sp(61) + "(kN/m$U2$Z)", sp(61) + "  0.000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto q = base_input();
    q->in.dc.eq_on = c.eq_on;
    q->in.wave.wave_on = c.wave_on;
    q->in.sz.q[0] = {0.0, 1.5, 9.0, 9.0, 2.5};
    q->in.sz.q[1] = {8.0, 8.0, 8.0, 8.0, 8.0};
    Written w = run_skj(*q);
    std::vector<std::string> want;
    for (const auto& l : c.table) want.push_back(kbwtest::sjis(reinterpret_cast<const char8_t*>(l.c_str())));
    EXPECT_EQ(block_after(w.pfm, u(u8" 1-4.上載荷重")), want);
  }
}

TEST(WrSkj, SurchargeZoneRows) {
  // Zone 0 carries normal and seismic loads, zone 1 none (only its x range),
  // zone 2 only a seismic load (case 1) and a wave load (case 4); H.W.L. loads
  // (cases 2 and 3) are never tested.
  auto zones = [](Quaywall& q) {
    q.cs.multi_zone = 1;
    q.in.sz.x1 = {0.0, 5.0, 12.5, 0.0};
    q.in.sz.x2 = {5.0, 12.5, 999.0, 0.0};
    q.in.sz.q[0] = {10.0, 5.0, 0.0, 0.0, 0.0};
    q.in.sz.q[1] = {0.000009, -3.0, 6.0, 6.0, 0.0};
    q.in.sz.q[2] = {0.0, 0.0, 0.0, 0.0, 4.0};
  };

  {
    SCOPED_TRACE("three columns: the wave-only zone is kept");
    auto q = base_input();
    zones(*q);
    Written w = run_skj(*q);
    EXPECT_EQ(block_after(w.pfm, u(u8" 1-4.上載荷重")),
              sjis_lines({kZoneHead3, kZoneUnit3,
                          sp(27) + "  0.000" + kTilde + "  5.000" + sp(2) + " 10.000" + sp(2) + "  5.000" + sp(2) +
                              "  0.000",
                          sp(27) + " 12.500" + kTilde + "999.000" + sp(2) + "  0.000" + sp(2) + "  0.000" + sp(2) +
                              "  4.000"}));
  }
  {
    SCOPED_TRACE("two columns: the wave-only zone is left out; a seismic-only zone is kept");
    auto q = base_input();
    zones(*q);
    q->in.wave.wave_on = 0;
    q->in.sz.q[1][1] = 0.5;
    Written w = run_skj(*q);
    EXPECT_EQ(block_after(w.pfm, u(u8" 1-4.上載荷重")),
              sjis_lines({kZoneHead2, kZoneUnit2,
                          sp(34) + "  0.000" + kTilde + "  5.000" + sp(2) + " 10.000" + sp(2) + "  5.000",
                          sp(34) + "  5.000" + kTilde + " 12.500" + sp(2) + "  0.000" + sp(2) + "  0.500"}));
  }
  {
    SCOPED_TRACE("one column: a zone with only a seismic load is kept, the \"(kN/m2)\" head");
    auto q = base_input();
    zones(*q);
    q->in.dc.eq_on = 2;
    q->in.sz.q[2][1] = 2.0;
    Written w = run_skj(*q);
    EXPECT_EQ(block_after(w.pfm, u(u8" 1-4.上載荷重")),
              sjis_lines({kZoneHead1, kZoneUnit1, sp(40) + "  0.000" + kTilde + "  5.000" + sp(4) + " 10.000",
                          sp(40) + " 12.500" + kTilde + "999.000" + sp(4) + "  0.000"}));
  }
  {
    SCOPED_TRACE("several zones without loads: the head lines and no row");
    auto q = base_input();
    zones(*q);
    q->in.sz.q = {};
    Written w = run_skj(*q);
    EXPECT_EQ(block_after(w.pfm, u(u8" 1-4.上載荷重")), sjis_lines({kZoneHead3, kZoneUnit3}));
  }
}

TEST(WrSkj, BearingRowsByGroundKindsInUse) {
  struct Case {
    const char* name;
    std::vector<int> kinds;
    bool sand, clay, scp;
  };
  const Case cases[] = {
      {"none", {}, false, false, false},
      {"sand and clay", {1, 3}, true, true, false},
      {"sand over clay", {2}, true, true, false},
      {"sand with SCP", {4}, true, false, true},
      {"SCP", {5}, false, false, true},
      {"all kinds", {5, 2, 4, 1, 3}, true, true, true},
      {"unknown kind", {0, 6}, false, false, false},
  };
  const std::string sand1 = sp(3) + u(u8"支 持 力(砂質土地盤)") + sp(25) + " 2.500" + sp(8) + " 1.500";
  const std::string clay1 = sp(3) + u(u8"支 持 力(粘性土地盤)") + sp(25) + " 1.300" + sp(8) + " 1.000";
  const std::string scp1 = sp(3) + u(u8"支 持 力(ＳＣＰ地盤)") + sp(25) + " 1.400" + sp(8) + " 1.200";
  const std::string sand2 = sp(3) + u(u8"支 持 力(砂質土地盤)") + sp(39) + " 2.500";
  const std::string clay2 = sp(3) + u(u8"支 持 力(粘性土地盤)") + sp(39) + " 1.300";
  const std::string scp2 = sp(3) + u(u8"支 持 力(ＳＣＰ地盤)") + sp(39) + " 1.400";

  for (const Case& c : cases) {
    for (int eq_on : {1, 2}) {
      SCOPED_TRACE(std::string(c.name) + (eq_on == 1 ? ", two columns" : ", normal column"));
      auto q = base_input();
      q->in.dc.eq_on = eq_on;
      q->in.dc.n_sec = static_cast<int>(c.kinds.size());
      for (std::size_t k = 0; k < c.kinds.size(); ++k) q->in.sec[k].kind = c.kinds[k];
      Written w = run_skj(*q);

      std::vector<std::string> want;
      if (eq_on == 1) {
        want = {sp(48) + u(u8"常") + sp(2) + u(u8"時") + sp(8) + u(u8"地震時"),
                sp(3) + u(u8"滑") + sp(4) + u(u8"動") + sp(37) + " 1.200" + sp(8) + " 1.000", "",
                sp(3) + u(u8"転") + sp(4) + u(u8"倒") + sp(37) + " 1.200" + sp(8) + " 1.100", ""};
      } else {
        want = {sp(62) + u(u8"常") + sp(2) + u(u8"時"), sp(3) + u(u8"滑") + sp(4) + u(u8"動") + sp(51) + " 1.200", "",
                sp(3) + u(u8"転") + sp(4) + u(u8"倒") + sp(51) + " 1.200", ""};
      }
      if (c.sand) want.insert(want.end(), {eq_on == 1 ? sand1 : sand2, ""});
      if (c.clay) want.insert(want.end(), {eq_on == 1 ? clay1 : clay2, ""});
      if (c.scp) want.insert(want.end(), {eq_on == 1 ? scp1 : scp2, ""});

      // The safety factor table runs to the end of the page.
      ASSERT_TRUE(kbwtest::all_crlf(w.pfm));
      auto lines = kbwtest::split_lines(w.pfm);
      std::string head = kbwtest::sjis(eq_on == 1 ? u8" 1-6.安全率" : u8" 1-5.安全率");
      std::size_t i = 0;
      while (i < lines.size() && lines[i] != head) ++i;
      ASSERT_LT(i, lines.size());
      std::vector<std::string> got(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, lines.end());
      std::vector<std::string> want_sjis;
      for (const auto& l : want) want_sjis.push_back(kbwtest::sjis(reinterpret_cast<const char8_t*>(l.c_str())));
      EXPECT_EQ(got, want_sjis);
    }
  }
}

TEST(WrSkj, LongestPageStatesSixtyLines) {
  // Every optional part present: section 1-5, three zone rows of three
  // columns, all three bearing rows. 24 lines of levels, 4 + 5 of surcharge,
  // 3 blank, 4 of seismic coefficients, 4 + 11 of safety factors = 55.
  auto q = base_input();
  q->cs.multi_zone = 1;
  q->in.sz.q[1] = {1.0, 1.0, 0.0, 0.0, 1.0};
  q->in.sz.q[2] = {2.0, 2.0, 0.0, 0.0, 2.0};
  q->in.dc.n_sec = 2;
  q->in.sec[0].kind = 2;
  q->in.sec[1].kind = 5;
  Written w = run_skj(*q);
  ASSERT_TRUE(kbwtest::all_crlf(w.pfm));
  auto lines = kbwtest::split_lines(w.pfm);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "60");
  EXPECT_EQ(lines.size() - 2, 55u);
}

TEST(WrSkjDeath, ListThatCannotBeCreatedStopsTheRun) {
  TempDir d;
  ChangeDir cd(d.path());
  // A directory in the way of the list.
  ASSERT_EQ(::mkdir("KBW00SKJ.PDT", 0755), 0);
  auto q = base_input();
  EXPECT_EXIT(quaywall::wr_skj(*q), testing::ExitedWithCode(1), "\\[error\\].*KBW00SKJ.PDT");
  EXPECT_EQ(kbwtest::read_file("mode.flg"), "-1\r\n");
  EXPECT_FALSE(kbwtest::file_exists("KBW_SKJ.PFM"));
}
