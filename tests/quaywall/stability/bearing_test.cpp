// Bearing capacity below the wall base: the chapter's page lists, the 30°
// spread through the rubble mound and to a lower layer, sandy, cohesive and
// SCP-improved ground, and the two-layer decision with the uniform reaction
// on the mound bottom. Every value is worked by hand in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "quaywall/frame/work.h"
#include "quaywall/stability/bearing.h"
#include "quaywall/stability/stability.h"
#include "quaywall/stability/steps.h"
#include "tests/quaywall/stability/pages.h"
#include "tests/quaywall/stability/simple_wall.h"

using kbwtest::ChangeDir;
using kbwtest::TempDir;
using quaywall::BearingWork;
using stabtest::sj;

namespace {

// The simple wall with V = 800 and the lever d = 3 from the toe: e = 1, a
// trapezoid at the toe of 175 and 25 kN/m2 over b' = 8, d* = 3, q' = 133.333;
// one ground section under it. R.W.L. 0.0 lies above the base (−10.0).
struct Ground {
  TempDir dir;
  ChangeDir cd{dir.path()};
  std::unique_ptr<quaywall::Quaywall> q = stabtest::simple_wall();
  BearingWork a0, a1;
  quaywall::BrgWork brg{&a0, &a1};
  common::GroundSection& sec = q->in.sec[0];

  explicit Ground(double h = 80.0) {
    q->strip.nstrip = 0;
    q->g[0].pv = 800;
    q->g[0].mpv = 2400;
    q->g[0].ph = h;
    q->in.dc.n_sec = 1;
    q->in.dc.rwl = 0.0;
    q->in.sf.fs_sand = {2.5, 1.5};
    q->in.sf.fs_clay = {1.2, 1.0};
    q->in.sf.fs_scp = {1.5, 1.2};
    sec.kind = 1;
    sec.ga = 18;
    sec.ga_w = 10;
    sec.gb = 19;
    sec.gb_w = 9;
    sec.gc = 17;
    sec.gc_w = 8;
    sec.ds1 = 2.0;
    sec.ds2 = 1.0;
    sec.beta_f = 0.5;
    sec.nr = 20;
    sec.nq = 15;
    sec.phi = 35;
    sec.phi_frm = 6;
  }
  int run() {
    quaywall::calc_load(*q);
    return quaywall::calc_bear(*q, brg);
  }
  std::vector<std::string> list() const { return stabtest::lines_of(dir.file("KBW070HSJ.PDT")); }
};

// The lines of the list from the first line equal to `from`, `n` of them.
std::vector<std::string> lines_from(const std::vector<std::string>& l, const std::string& from, std::size_t n) {
  auto it = std::find(l.begin(), l.end(), from);
  if (it == l.end()) return {"(no line " + from + ")"};
  std::vector<std::string> out(it, l.end());
  if (out.size() > n) out.resize(n);
  return out;
}

// Sand compaction piles of φ 30°, γ 9, Nr 10, Nq 8.
void sand_piles(common::GroundSection& s) {
  s.sp_phi = 30;
  s.sp_gam = 9;
  s.sp_nr = 10;
  s.sp_nq = 8;
}

std::vector<std::string> sj_lines(const std::vector<std::u8string>& ls) {
  std::vector<std::string> out;
  for (const auto& l : ls) out.push_back(sj(l));
  return out;
}

}  // namespace

TEST(Bearing, SpreadToTheMoundBottomAndSandyGround) {
  Ground t;
  ASSERT_EQ(t.run(), 0);
  // θ = atan(80/800) = 5.71° -> 5.7. b'' = (tan 35.7° + tan 24.3°)·2 + 8
  // = (0.71857 + 0.45152)·2 + 8 = 10.34018 -> 10.340. The mound lies below
  // R.W.L.: W = 10·2 = 20. P1'' = 8/10.34·175 + 20 = 155.3965 -> 155.397 and
  // P2'' = 8/10.34·25 + 20 = 39.3424 -> 39.343, away from zero.
  const BearingWork& w = t.a0;
  EXPECT_DOUBLE_EQ(w.th, 5.7);
  EXPECT_DOUBLE_EQ(w.bw1[0], 10.34);
  EXPECT_DOUBLE_EQ(w.p1m[0], 155.397);
  EXPECT_DOUBLE_EQ(w.p2m[0], 39.343);
  EXPECT_DOUBLE_EQ(w.bw1_sv[0], 10.34);
  EXPECT_NEAR(w.an1[0], (30 + 5.7) * M_PI / 180, 1e-12);
  EXPECT_NEAR(w.an2[0], (30 - 5.7) * M_PI / 180, 1e-12);
  // qa = (0.5·9·10.34·20 + 10·2·15)/2.5 + 8·1 = (930.6 + 300)/2.5 + 8 = 500.24.
  EXPECT_DOUBLE_EQ(w.qas[0], 500.24);
  EXPECT_EQ(w.dec[0], 0);
  EXPECT_EQ(w.sw2[0], 0);

  const std::vector<std::string> l = t.list();
  EXPECT_EQ(lines_from(l, "$1  KBW_JBK0.PFM    KBW_JBK0.PZK", 4),
            sj_lines({u8"$1  KBW_JBK0.PFM    KBW_JBK0.PZK", u8"$0  KBW_JBK1.PFM", u8"$0  KBW_JBK2.PFM", u8"00  1) "}));
  EXPECT_EQ(lines_from(l, "$1  KBW_JBS7.PFM", 35),
            sj_lines({u8"$1  KBW_JBS7.PFM",
                      u8"00  Ａ断面",
                      u8"01  （砂質土）",
                      u8"$0  KBW_JBS2.PFM    KBW_JBS2.PZK",
                      u8"00  -12.000",
                      u8"01  [砂質土地盤]",
                      u8"02    80.000",
                      u8"03   800.000",
                      u8"04    5.7",
                      u8"13    5.7",
                      u8"05   8.000",
                      u8"06   2.000",
                      u8"07  10.340",
                      u8"08  175.000",
                      u8"09  10.000x 2.000",
                      u8"10  155.397",
                      u8"11   25.000",
                      u8"12   39.343",
                      u8"$0  KBW_JBS1.PFM",
                      u8"04   35",
                      u8"05   20.00",
                      u8"06   15.00",
                      u8"07  0.5",
                      u8"08   2.5",
                      u8"09   9.000",
                      u8"10  10.340",
                      u8"11  10.000x 2.000x 15.00)",
                      u8"12   8.000x 1.000",
                      u8"14   500.240",
                      u8"15  155.397",
                      u8"16  ≦",
                      u8"17  ＯＫ",
                      u8"$E"}));
}

TEST(Bearing, FrictionAngleFromTheNValueIsPrintedOnly) {
  // φN = √(12·12) + 20 = 32.0 with formula 2; the capacity keeps the given
  // factors. A formula number outside 1 to 6 is taken as a given φ.
  for (int frm : {2, 7}) {
    Ground t;
    t.sec.phi_frm = frm;
    t.sec.n_val = 12;
    ASSERT_EQ(t.run(), 0);
    EXPECT_DOUBLE_EQ(t.a0.qas[0], 500.24);
    const std::vector<std::string> l = t.list();
    if (frm == 2) {
      EXPECT_EQ(lines_from(l, "$0  KBW_JBS3.PFM    KBW_JBS3.PZK", 5),
                sj_lines({u8"$0  KBW_JBS3.PFM    KBW_JBS3.PZK", u8"00   12.0", u8"01   12", u8"02   20", u8"03  32.0"}));
    } else {
      EXPECT_EQ(std::count(l.begin(), l.end(), "$0  KBW_JBS1.PFM"), 1);
      EXPECT_EQ(std::count(l.begin(), l.end(), "$0  KBW_JBS3.PFM    KBW_JBS3.PZK"), 0);
    }
  }
}

TEST(Bearing, ClayUnderStandardOneAndItsLimit) {
  // Kind 3: the mound is dn1 = 2 thick (ds1 := dn1), embedded dn2 = 1; the
  // spread is that of the sand case, b'' = 10.340, P1'' = 155.397. The clay
  // surface is the mound bottom z = −12, c0 = |−12 − (−12)|·2 + 20 = 20.
  // k·B/c0 = 2·10.34/20 = 1.034 <= 4:
  // qa = (1.018·2·10.34 + 5.14·20)/1.2 + 8·1 = 103.2102 + 8 -> 111.210.
  Ground t;
  t.sec.kind = 3;
  t.sec.ds1 = 7.0;  // replaced by dn1
  t.sec.ds2 = 7.0;
  t.sec.dn1 = 2.0;
  t.sec.dn2 = 1.0;
  t.sec.k = 2.0;
  t.sec.c = 20.0;
  t.sec.c_lvl = -12.0;
  ASSERT_EQ(t.run(), 0);
  const BearingWork& w = t.a0;
  EXPECT_DOUBLE_EQ(t.sec.ds1, 2.0);
  EXPECT_DOUBLE_EQ(t.sec.ds2, 1.0);
  EXPECT_DOUBLE_EQ(w.bw2[0], w.bw1[0]);
  EXPECT_DOUBLE_EQ(w.p1l[0], 155.397);
  EXPECT_DOUBLE_EQ(w.p2l[0], w.p2m[0]);
  EXPECT_DOUBLE_EQ(w.qac[0], 111.21);
  const std::vector<std::string> l = t.list();
  EXPECT_EQ(lines_from(l, "$R  19", 16),
            sj_lines({u8"$R  19", u8"$0  KBW_JBS5.PFM", u8"00  (k･B/ｃ$So$Z≦4.0)  k･B/ｃ$So$Z = 1.034", u8"01  1.018",
                      u8"02  5.14", u8"03  1.20", u8"04   2.000", u8"05  10.340", u8"06   20.000", u8"07   8.000x 1.000",
                      u8"09   111.210", u8"$0  KBW_JBS6.PFM", u8"00  155.397", u8"01   111.210", u8"02  ＞",
                      u8"03  ＯＵＴ"}));
}

TEST(BearingDeathTest, ClayBeyondThePracticalFormulaStopsTheRun) {
  // Without a mound (dn1 = 0) b'' = b' = 8; c0 = 4: k = 2 gives k·B/c0 = 4.0
  // exactly, still inside; k = 2.001 is beyond and stops.
  for (double kk : {2.0, 2.001}) {
    Ground t;
    t.sec.kind = 3;
    t.sec.dn1 = 0.0;
    t.sec.dn2 = 0.0;
    t.sec.k = kk;
    t.sec.c = 4.0;
    t.sec.c_lvl = -10.0;
    if (kk == 2.0) {
      ASSERT_EQ(t.run(), 0);
      // (1.018·2·8 + 5.14·4)/1.2 = (16.288 + 20.56)/1.2 = 30.70666 -> 30.706
      EXPECT_DOUBLE_EQ(t.a0.qac[0], 30.706);
      const std::vector<std::string> l = t.list();
      EXPECT_NE(std::find(l.begin(), l.end(), sj(u8"00  (k･B/ｃ$So$Z≦4.0)  k･B/ｃ$So$Z = 4.000")), l.end());
    } else {
      EXPECT_EXIT(t.run(), testing::ExitedWithCode(1),
                  kbwtest::utf8(u8"\\[粘性土許容支持力\\] 実用式の範囲外のため処理を中止します"));
      EXPECT_EQ(kbwtest::read_file(t.dir.file("mode.flg")), "-1\r\n");
    }
  }
}

TEST(Bearing, ClayUnderStandardTwoByTheRatioHB) {
  // No mound: B' = 8, P = 175 (the toe value), clay surface at the base, no
  // overburden (dn2 = 0). Fs = 1.2.
  struct Case {
    double kk, c0;
    const char8_t* form;
    double qa;
  };
  const Case cases[] = {
      // H/B = 16/5/8 = 0.4 exactly: (1.84·5·8 + 5.52·16)/1.2 = 161.92/1.2 = 134.9333
      {5.0, 16.0, u8"00  (H/B≧0.4の場合)  H/B = ｃ$So$Z/(k･B) = 0.400", 134.933},
      // H/B = 8/5/8 = 0.2: (1.18·5·8 + 6.94·8)/1.2 = 102.72/1.2 = 85.6
      {5.0, 8.0, u8"00  (H/B＜0.4の場合)  H/B = ｃ$So$Z/(k･B) = 0.200", 85.6},
      // k = 0: 5.52·16/1.2 = 73.6
      {0.0, 16.0, nullptr, 73.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kk);
    Ground t;
    t.q->in.dc.std = 2;
    t.sec.kind = 3;
    t.sec.dn1 = 0.0;
    t.sec.dn2 = 0.0;
    t.sec.k = c.kk;
    t.sec.c = c.c0;
    t.sec.c_lvl = -10.0;
    ASSERT_EQ(t.run(), 0);
    EXPECT_DOUBLE_EQ(t.a0.qac[0], c.qa);
    const std::vector<std::string> l = t.list();
    if (c.form != nullptr) {
      EXPECT_NE(std::find(l.begin(), l.end(), sj(c.form)), l.end());
    } else {
      EXPECT_EQ(lines_from(l, "$R  18", 6), sj_lines({u8"$R  18", u8"$0  KBW_JBS4.PFM", u8"00  1.20", u8"01  16.000",
                                                      u8"02   8.000x 0.000", u8"04    73.600"}));
    }
  }
}

TEST(Bearing, ScpImprovedGroundUnderTheMound) {
  // Kind 5, θ = 0 (H = 0): b'' = 2·tan 30°·2 + 8 = 10.3094 -> 10.309. R.W.L.
  // at the mound bottom (−12): the mound is dry, W = 18·2 = 36,
  // P1'' = 8/10.309·175 + 36 = 171.8037 -> 171.804. Case m7: Wq = 18·2 = 36.
  // qsp = 0.5·(0.5·9·10.309·10 + 36·8)/1.5 = 250.635;
  // c0 = 30, k·B/c0 = 0.687: qcl = (1.018·2·10.309 + 5.14·30)/1.5·0.5 = 58.3964 -> 58.396;
  // overburden of the mound from −11 to −12 just above R.W.L.: 18·1 + 10·0.
  // qa = 250.635 + 58.396 + 18 = 327.031.
  Ground t(0.0);
  t.q->in.dc.rwl = -12.0;
  t.sec.kind = 5;
  t.sec.alpha = 0.5;
  sand_piles(t.sec);
  t.sec.scp_k = 2;
  t.sec.scp_c = 30;
  t.sec.scp_c_lvl = -12;
  ASSERT_EQ(t.run(), 0);
  EXPECT_DOUBLE_EQ(t.a0.p1m[0], 171.804);
  EXPECT_DOUBLE_EQ(t.a0.qac[0], 327.031);
  const std::vector<std::string> l = t.list();
  EXPECT_EQ(lines_from(l, "$0  KBW_SCP0.PFM", 34),
            sj_lines({u8"$0  KBW_SCP0.PFM", u8"00   30.0", u8"01   10.00", u8"02    8.00", u8"03  0.5", u8"04   1.5",
                      u8"05  0.50", u8"06   9.000", u8"07  10.309", u8"08  18.000", u8"09   2.000", u8"10   250.635",
                      u8"$0  KBW_SCP3.PFM", u8"00  (k･B/ｃ$So$Z≦4.0)  k･B/ｃ$So$Z = 0.687", u8"01  1.018", u8"02  5.14",
                      u8"03   1.5", u8"04   2.000", u8"05  10.309", u8"06   30.000", u8"07  0.500", u8"08    58.396",
                      u8"$0  KBW_SCP4.PFM", u8"00   250.635", u8"01    58.396", u8"02  18.000x 1.000 + 10.000x 0.000",
                      u8"04   327.031", u8"05  171.804", u8"06  ≦", u8"07  ＯＫ", u8"$E"}));
}

TEST(Bearing, ScpWeightOverTheImprovedGroundByWhereRwlStands) {
  // Base −10, mound 2 m (18 / 10) to −12; with kind 4 a sand layer 1 m
  // (19 / 9) to −13 over the improved ground. A level that R.W.L. meets
  // exactly counts as dry above it. The pile share with α 0.5, Fs 1.5,
  // γ 9, B 10, Nr 10, Nq 8: (0.5·9·10·10 + 8·Wq)·0.5/1.5 = (450 + 8·Wq)/3.
  struct Case {
    const char* what;
    int kind;
    double rwl;
    int m;
    double wq, qsp;
  };
  const Case cases[] = {
      {"sand layer, R.W.L. above the base", 4, -9.0, 1, 10 * 2 + 9 * 1, 227.333},
      {"sand layer, R.W.L. at the base", 4, -10.0, 2, 18 * 0 + 10 * 2 + 9 * 1, 227.333},
      {"sand layer, R.W.L. within the mound", 4, -11.0, 2, 18 * 1 + 10 * 1 + 9 * 1, 248.667},
      {"sand layer, R.W.L. at the mound bottom", 4, -12.0, 3, 18 * 2 + 19 * 0 + 9 * 1, 270.0},
      {"sand layer, R.W.L. within it", 4, -12.5, 3, 18 * 2 + 19 * 0.5 + 9 * 0.5, 283.333},
      {"sand layer, R.W.L. at the improved ground", 4, -13.0, 4, 18 * 2 + 19 * 1, 296.667},
      {"sand layer, R.W.L. below it", 4, -14.0, 4, 18 * 2 + 19 * 1, 296.667},
      {"no sand layer, R.W.L. above the base", 5, -9.0, 5, 10 * 2, 203.333},
      {"no sand layer, R.W.L. at the base", 5, -10.0, 6, 18 * 0 + 10 * 2, 203.333},
      {"no sand layer, R.W.L. within the mound", 5, -11.0, 6, 18 * 1 + 10 * 1, 224.667},
      {"no sand layer, R.W.L. at the mound bottom", 5, -12.0, 7, 18 * 2, 246.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ground t;
    t.q->in.dc.rwl = c.rwl;
    t.sec.kind = c.kind;
    t.sec.dn1 = c.kind == 4 ? 1.0 : 0.0;
    t.sec.alpha = 0.5;
    sand_piles(t.sec);
    t.sec.scp_c = 30;
    t.a0.bw1[0] = t.a0.bw2[0] = 10;
    const quaywall::ScpCapacity s = quaywall::scp_capacity(*t.q, 0, 0, t.a0);
    EXPECT_EQ(s.m, c.m);
    EXPECT_NEAR(s.wq, c.wq, 1e-9);
    EXPECT_DOUBLE_EQ(s.qsp, c.qsp);
  }
}

namespace {

// Standard 2, sand with the two-layer method, θ = 0. Mound D1 = 3 embedded
// D2 = 1.5; φ 40°: N = e^(π/2·tan 40°)·tan 65° = 8.0118 -> 8.012.
// X = tan30·3/8 + 8.012·(2·tan30·3/8 + 2·3/8) = 0.2165 + 8.012·1.1830 = 9.695, Lx = 77.56.
// Seaward: mound slope Lm = 5 + 6/2 = 8; excavation Le = 10 + 4/2 = 12.
void two_layer_sand(Ground& t) {
  t.q->in.dc.std = 2;
  t.sec.brg_mode = 1;
  t.sec.ds1 = 3.0;
  t.sec.ds2 = 1.5;
  t.sec.phi = 40;
  t.sec.l1 = 5;
  t.sec.s1 = 6;
  t.sec.l2 = 4;
  t.sec.s2 = 4;
  t.sec.tl1 = 10;
  t.sec.ts1 = 4;
}

}  // namespace

TEST(Bearing, TwoLayerDecisionAndTheUniformReactionOnTheMoundBottom) {
  // The two-layer sand above: K = 8 < Lx, decision 1.
  {
    Ground t(0.0);
    two_layer_sand(t);
    ASSERT_EQ(t.run(), 0);
    const BearingWork& w = t.a0;
    EXPECT_EQ(w.dec[0], 1);
    EXPECT_EQ(w.sw2[0], 1);
    EXPECT_DOUBLE_EQ(w.dsd[0], 1.5);
    // b1 = b2 = tan30·3 + 3 = 4.732; q0 = 2·3/9.464·133.333 = 84.531;
    // w = 10·3 = 30; s1' = 4 + 5 + 3 = 12, s2' = 4 + 4 + 2 = 10;
    // V' = 9.464·84.531 + 22·30 = 1460.001; M1 = 84.531·4.732²/2 + 30·(12 − 1)²/2
    // = 2761.402 = M2 (e = 1 moves both levers by the same 1).
    const double b1 = w.tl[1][0], q0 = w.tl[0][0], v = w.tl[9][0], m1 = w.tl[10][0], m2 = w.tl[11][0];
    EXPECT_DOUBLE_EQ(b1, 4.732);
    EXPECT_DOUBLE_EQ(w.tl[2][0], 4.732);
    EXPECT_DOUBLE_EQ(q0, 84.531);
    EXPECT_DOUBLE_EQ(w.tl[3][0], 30.0);
    EXPECT_DOUBLE_EQ(w.tl[4][0], 12.0);
    EXPECT_DOUBLE_EQ(w.tl[5][0], 10.0);
    EXPECT_NEAR(v, 2 * 4.732 * 84.531 + 22 * 30, 0.0005);
    EXPECT_NEAR(m1, 84.531 * 4.732 * 4.732 / 2 + 30 * 11 * 11 / 2.0, 0.0005);
    EXPECT_DOUBLE_EQ(m2, m1);
    // The uniform qg over L1 + L2 carries V' and the moments M1, M2 about the
    // resultant: qg (L1 + L2) = V', qg L1²/2 = M1, within what the rounding of
    // qg and the widths to 0.001 leaves (qg·0.001 + (L1 + L2)·0.001 and
    // qg·L1·0.0005 + L1²/2·0.001).
    const double qg = w.tl[6][0], l1 = w.tl[7][0], l2 = w.tl[8][0];
    EXPECT_NEAR(qg * (l1 + l2), v, 0.15);
    EXPECT_NEAR(qg * l1 * l1 / 2, m1, 0.5);
    EXPECT_DOUBLE_EQ(qg, 96.491);
    EXPECT_DOUBLE_EQ(l1, 7.565);
    EXPECT_DOUBLE_EQ(w.p1m[0], qg);
    EXPECT_DOUBLE_EQ(w.p2m[0], qg);
    EXPECT_DOUBLE_EQ(w.bw1[0], l1 + l2);
    // Sand capacity over L1 + L2 = 15.13 with the embedded part of the mound
    // (1.5 m, below R.W.L.) as the Nq surcharge:
    // (0.5·9·15.13·20 + 10·1.5·15)/2.5 + 8·1.5 = 646.68.
    EXPECT_DOUBLE_EQ(w.qas[0], 646.68);
    const std::vector<std::string> l = t.list();
    EXPECT_NE(std::find(l.begin(), l.end(), sj(u8"15  よって、「捨石マウンド底面に作用する地盤反力」より算定する。")), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "$1  KBW_JG20.PFM"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), sj(u8"12    8.000")), l.end());  // K
  }
  {
    // Both slopes far off: Lm = 100 + 3 = 103, Le = 100 + 2 = 102 -> K = 102 > Lx: decision 2,
    // the 30° spread with the two-layer page.
    Ground t(0.0);
    two_layer_sand(t);
    t.sec.l1 = 100;
    t.sec.tl1 = 100;
    ASSERT_EQ(t.run(), 0);
    EXPECT_EQ(t.a0.dec[0], 2);
    EXPECT_EQ(t.a0.sw2[0], 0);
    const std::vector<std::string> l = t.list();
    EXPECT_NE(std::find(l.begin(), l.end(), "$0  KBW_JG34.PFM"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), sj(u8"12  102.000")), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), sj(u8"14  ≦ ")), l.end());
  }
}

TEST(Bearing, TwoLayerReachEqualToTheSlopeDistanceDecidesTheBoundary) {
  // The two-layer sand: the reach Lx = 9.695·8 = 77.560. The mound slope
  // Lm = l1 + 6/2 is the nearer one (the excavation's is 100 + 4/2).
  // Lx > K, strictly, decides the mound bottom (1); both are rounded to
  // 0.001 first, so K of 77.5596 ties as 77.560 and decides the boundary (2).
  struct Case {
    double l1;
    const char* k_line;
    int dec;
  };
  const Case cases[] = {
      {74.56, "12   77.560", 2},
      {74.5596, "12   77.560", 2},
      {74.559, "12   77.559", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.l1);
    Ground t(0.0);
    two_layer_sand(t);
    t.sec.l1 = c.l1;
    t.sec.tl1 = 100;
    ASSERT_EQ(t.run(), 0);
    EXPECT_EQ(t.a0.dec[0], c.dec);
    const std::vector<std::string> page = lines_from(t.list(), "$0  KBW_JG00.PFM    KBW_JG00.PZK", 40);
    auto has_line = [&](const std::string& l) { return std::find(page.begin(), page.end(), l) != page.end(); };
    EXPECT_TRUE(has_line("11   77.560"));
    EXPECT_TRUE(has_line(c.k_line));
    EXPECT_TRUE(has_line(sj(c.dec == 1 ? u8"14  ＞ " : u8"14  ≦ ")));
  }
}

TEST(Bearing, NoValueOfAnEarlierCaseReachesALaterOne) {
  // A two-layer case, then a case whose reaction is negative: once the areas
  // are cleared for the second case, none of the first case's bearing
  // values is left; and the reverse order gives the two-layer values afresh.
  Ground t(0.0);
  t.q->in.dc.std = 2;
  t.sec.brg_mode = 1;
  t.sec.ds1 = 3.0;
  t.sec.ds2 = 1.5;
  t.sec.phi = 40;
  t.sec.l1 = 5;
  t.sec.s1 = 6;
  ASSERT_EQ(t.run(), 0);
  ASSERT_EQ(t.a0.sw2[0], 1);
  const double qg = t.a0.tl[6][0];

  quaywall::clr_bear(*t.q, t.brg);
  t.q->g[0] = quaywall::ForceSummary{};
  t.q->g[0].pv = -10;  // a uniform reaction of −1.25
  t.q->g[0].mpv = -40;
  testing::internal::CaptureStderr();
  EXPECT_EQ(t.run(), -1);
  testing::internal::GetCapturedStderr();
  for (const BearingWork* w : {&t.a0, &t.a1}) {
    EXPECT_EQ(w->sw2[0], 0);
    EXPECT_EQ(w->dec[0], 0);
    EXPECT_EQ(w->tl[6][0], 0.0);
    EXPECT_EQ(w->tl[7][0], 0.0);
    EXPECT_EQ(w->qas[0], 0.0);
    EXPECT_EQ(w->p1m[0], 0.0);
  }

  quaywall::clr_bear(*t.q, t.brg);
  t.q->g[0] = quaywall::ForceSummary{};
  t.q->g[0].pv = 800;
  t.q->g[0].mpv = 2400;
  ASSERT_EQ(t.run(), 0);
  EXPECT_EQ(t.a0.sw2[0], 1);
  EXPECT_DOUBLE_EQ(t.a0.tl[6][0], qg);
}

TEST(BearingDeathTest, RequiredFactorOfZeroIsRefused) {
  // An older condition file leaves the factors of clay and SCP ground at 0;
  // an allowance divided by it would pass every reaction.
  struct Case {
    int kind;
    const char8_t* ground;
  };
  const Case cases[] = {{1, u8"砂質土地盤"}, {3, u8"粘性土地盤"}, {5, u8"改良地盤"}};
  for (const Case& c : cases) {
    Ground t;
    t.sec.kind = c.kind;
    t.sec.k = 1.0;
    t.sec.c = 50.0;
    t.sec.scp_c = 50.0;
    t.q->in.sf.fs_sand[0] = 0.0;
    t.q->in.sf.fs_clay[0] = 0.0;
    t.q->in.sf.fs_scp[0] = -1.0;
    EXPECT_EXIT(t.run(), testing::ExitedWithCode(1), kbwtest::utf8(u8"\\[error\\] ") + kbwtest::utf8(c.ground));
    EXPECT_EQ(kbwtest::read_file(t.dir.file("mode.flg")), "-1\r\n");
  }
}

TEST(Bearing, SectionsOutsideTheKindsAreSkippedAndLettersFollowTheIndex) {
  // Standard 1, sections: sand, none (kind 0), clay. The head lists two
  // kinds on a new page; the third section prints Ｃ断面.
  Ground t;
  t.q->in.dc.n_sec = 3;
  t.q->in.sec[1] = t.sec;
  t.q->in.sec[1].kind = 0;
  t.q->in.sec[2] = t.sec;
  t.q->in.sec[2].kind = 3;
  t.q->in.sec[2].dn1 = 2.0;
  t.q->in.sec[2].dn2 = 1.0;
  t.q->in.sec[2].c = 50.0;
  ASSERT_EQ(t.run(), 0);
  const std::vector<std::string> l = t.list();
  EXPECT_EQ(lines_from(l, "$1  KBW_JBK0.PFM    KBW_JBK0.PZK", 6),
            sj_lines({u8"$1  KBW_JBK0.PFM    KBW_JBK0.PZK", u8"$1  KBW_JBK1.PFM", u8"$0  KBW_JBK2.PFM", u8"00  1) ",
                      u8"$0  KBW_JBK5.PFM", u8"00  2) "}));
  EXPECT_EQ(std::count(l.begin(), l.end(), "$1  KBW_JBS7.PFM"), 2);
  EXPECT_NE(std::find(l.begin(), l.end(), sj(u8"00  Ａ断面")), l.end());
  EXPECT_EQ(std::find(l.begin(), l.end(), sj(u8"00  Ｂ断面")), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), sj(u8"00  Ｃ断面")), l.end());
  EXPECT_EQ(t.a0.qas[1], 0.0);
  EXPECT_GT(t.a0.qac[2], 0.0);
}

TEST(Bearing, LowerLayerFromTheBaseWithOneDryTerm) {
  // Kind 2 with the lower-layer reaction spread from the base (lay2_rx 1),
  // R.W.L. below the lower layer surface (−13), unit weights 19.0 and
  // 19.00005 taken as one: W = 19·(2 + 1). θ = 0: b = 2·tan30·3 + 8 = 11.464;
  // P1 = 1400/11.464 + 57 = 122.1214 + 57 = 179.1214 -> 179.122.
  Ground t(0.0);
  t.q->in.opt.lay2_rx = 1;
  t.q->in.dc.rwl = -20.0;
  t.sec.kind = 2;
  t.sec.ga = 19.0;
  t.sec.gb = 19.00005;
  t.sec.dn1 = 1.0;
  t.sec.dn2 = 0.5;
  t.sec.c = 80.0;
  t.sec.c_lvl = -13.0;
  ASSERT_EQ(t.run(), 0);
  EXPECT_DOUBLE_EQ(t.a0.bw2[0], 11.464);
  EXPECT_DOUBLE_EQ(t.a0.p1l[0], 179.122);
  const std::vector<std::string> l = t.list();
  EXPECT_NE(std::find(l.begin(), l.end(), sj(u8"09  19.000x 3.000")), l.end());
  EXPECT_EQ(std::find_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("14  +", 0) == 0; }), l.end());
}

TEST(Bearing, SandLayerOverImprovedGroundWithRwlAcrossTheLayers) {
  // Kind 4, θ = 0, R.W.L. −12.5 inside the sand layer (−12 to −13).
  // Mound (2 m, dry): b'' = 2·tan30·2 + 8 = 10.309, W = 36,
  // P1'' = 1400/10.309 + 36 = 171.8037 -> 171.804, P2'' = 200/10.309 + 36 = 55.4005 -> 55.401.
  // Sand layer from the mound bottom: b = tan30·2·1 + 10.309 = 11.4637 -> 11.464,
  // W = 19·0.5 + 9·0.5 = 14, P1 = 10.309/11.464·171.804 + 14 = 168.4947 -> 168.495,
  // P2 = 10.309/11.464·55.401 + 14 = 63.8193 -> 63.820.
  Ground t(0.0);
  t.q->in.dc.rwl = -12.5;
  t.sec.kind = 4;
  t.sec.dn1 = 1.0;
  t.sec.dn2 = 0.5;
  t.sec.alpha = 0.3;
  sand_piles(t.sec);
  t.sec.scp_c = 40;
  t.sec.scp_c_lvl = -13;
  ASSERT_EQ(t.run(), 0);
  const BearingWork& w = t.a0;
  EXPECT_DOUBLE_EQ(w.p1m[0], 171.804);
  EXPECT_DOUBLE_EQ(w.p2m[0], 55.401);
  EXPECT_DOUBLE_EQ(w.bw2[0], 11.464);
  EXPECT_DOUBLE_EQ(w.p1l[0], 168.495);
  EXPECT_DOUBLE_EQ(w.p2l[0], 63.82);
  const std::vector<std::string> l = t.list();
  // The lower-layer page names the improved ground and prints the split weight.
  EXPECT_EQ(lines_from(l, sj(u8"00  -13.000"), 14),
            sj_lines({u8"00  -13.000", u8"01  [ＳＣＰ改良地盤]", u8"02     0.000", u8"03   800.000", u8"04    0.0",
                      u8"13    0.0", u8"05  10.309", u8"06   1.000", u8"07  11.464",
                      u8"08  171.804", u8"09  19.000x 0.500+ 9.000x 0.500", u8"10  168.495", u8"11   55.401",
                      u8"12   63.820"}));
  // Case m3 of the pile share: 18·2 and, across R.W.L., 19·0.5 + 9·0.5.
  EXPECT_EQ(lines_from(l, "$0  KBW_SCP5.PFM", 11).back(), sj(u8"09  +19.000x 0.500+ 9.000x 0.500)x  8.00)"));
  EXPECT_NE(std::find(l.begin(), l.end(), sj(u8"08  18.000x 2.000")), l.end());
}

TEST(Bearing, SpreadAngleOptions) {
  // A uniform base reaction (d = 4) with ecc_ang 1 spreads at 30° on both
  // sides whatever the inclination: b'' = 2·tan30·2 + 8 = 10.309, the page
  // KBW_JBS8 without H, V and the angles. R.W.L. at the mound bottom: the
  // split form with a zero submerged part.
  {
    Ground t(80.0);
    t.q->g[0].mpv = 3200;
    t.q->in.opt.ecc_ang = 1;
    t.q->in.dc.rwl = -12.0;
    ASSERT_EQ(t.run(), 0);
    EXPECT_EQ(t.a0.kind, 2);
    EXPECT_DOUBLE_EQ(t.a0.bw1[0], 10.309);
    const std::vector<std::string> l = t.list();
    EXPECT_EQ(lines_from(l, "$0  KBW_JBS8.PFM", 4),
              sj_lines({u8"$0  KBW_JBS8.PFM", u8"00  -12.000", u8"01  [砂質土地盤]", u8"05   8.000"}));
    EXPECT_NE(std::find(l.begin(), l.end(), sj(u8"09  18.000x 2.000+10.000x 0.000")), l.end());
  }
  // back_ang 1 with θ = 10°: the heel side spreads at 30°, field 13 prints
  // 0.0; b'' = (tan 40° + tan 30°)·2 + 8 = 10.833.
  {
    Ground t(800 * std::tan(10 * M_PI / 180));
    t.q->in.opt.back_ang = 1;
    ASSERT_EQ(t.run(), 0);
    EXPECT_DOUBLE_EQ(t.a0.th, 10.0);
    EXPECT_DOUBLE_EQ(t.a0.bw1[0], 10.833);
    EXPECT_NEAR(t.a0.an2[0], M_PI / 6, 1e-15);
    const std::vector<std::string> l = t.list();
    EXPECT_EQ(lines_from(l, sj(u8"04   10.0"), 2), sj_lines({u8"04   10.0", u8"13    0.0"}));
  }
}

TEST(Bearing, DistanceToTheNearerSeawardSlope) {
  // Standard 2, sand, θ = 0, φ 40° (N = 8.012); the reach Lx is far beyond
  // every K below, so each case decides 1.
  struct Case {
    const char* what;
    double d1, d2, l1, s1, tl1, ts1;
    double k, shoulder, slope;
    bool uniform;  // the mound is thicker than its embedment: the uniform reaction
  };
  const Case cases[] = {
      // no embedment: no excavation slope, K = 5 + 6/2
      {"mound not embedded", 3.0, 0.0, 5, 6, 10, 4, 8.0, 5, 6, true},
      // a mound thinner than its embedment: no mound slope, the excavation
      // slope scaled to the mound, ts' = 8/2·1 = 4, K = 10 + 4/2
      {"mound within the excavation", 1.0, 2.0, 5, 6, 10, 8, 12.0, 10, 4, false},
      // Lm = 5 + 6/2 = 8 = Le = 6 + 4/2: the excavation wins the tie
      {"equal distances", 3.0, 1.5, 5, 6, 6, 4, 8.0, 6, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ground t(0.0);
    t.q->in.dc.std = 2;
    t.sec.brg_mode = 1;
    t.sec.phi = 40;
    t.sec.ds1 = c.d1;
    t.sec.ds2 = c.d2;
    t.sec.l1 = c.l1;
    t.sec.s1 = c.s1;
    t.sec.tl1 = c.tl1;
    t.sec.ts1 = c.ts1;
    ASSERT_EQ(t.run(), 0);
    EXPECT_EQ(t.a0.dec[0], 1);
    EXPECT_EQ(t.a0.sw2[0], c.uniform ? 1 : 0);
    const std::vector<std::string> l = t.list();
    const std::vector<std::string> page = lines_from(l, "$0  KBW_JG00.PFM    KBW_JG00.PZK", 40);
    auto field = [&](int n) {
      char head[8];
      std::snprintf(head, sizeof head, "%02d  ", n);
      for (const std::string& s : page)
        if (s.rfind(head, 0) == 0) return std::atof(s.c_str() + 4);
      return -1.0;
    };
    EXPECT_DOUBLE_EQ(field(12), c.k);
    EXPECT_DOUBLE_EQ(field(16), c.shoulder);
    EXPECT_DOUBLE_EQ(field(17), c.slope);
    const bool two_lines = std::find(l.begin(), l.end(), sj(u8"20  作用する地盤反力」を用いて算定する。")) != l.end();
    EXPECT_EQ(two_lines, !c.uniform);
    // Without the uniform reaction the mound spread is printed on the two-layer page.
    EXPECT_EQ(std::find(l.begin(), l.end(), "$0  KBW_JG34.PFM") != l.end(), !c.uniform);
  }
}

TEST(Bearing, UniformReactionOfAResultantOnTheHeelSide) {
  // The heel option with d = 5: e = −1, a heel trapezoid, d* = d' = 3. The
  // reach takes the heel form, and the moments of the uniform reaction move
  // the levers by e: M1 with s1' − e = 13, M2 with s2' + e = 9.
  Ground t(0.0);
  t.q->g[0].mpv = 4000;
  t.q->in.opt.ecc_neg = 1;
  t.q->in.dc.std = 2;
  t.sec.brg_mode = 1;
  t.sec.phi = 40;
  t.sec.ds1 = 3.0;
  t.sec.ds2 = 1.5;
  t.sec.l1 = 5;
  t.sec.s1 = 6;
  t.sec.l2 = 4;
  t.sec.s2 = 4;
  ASSERT_EQ(t.run(), 0);
  const BearingWork& w = t.a0;
  ASSERT_EQ(w.kind, 3);
  ASSERT_EQ(w.sw2[0], 1);
  // b1 = b2 = 4.732, q0 = 84.531, w = 30 as in the toe case;
  // M1 = 84.531·4.732²/2 + 30·13²/2, M2 = 84.531·4.732²/2 + 30·9²/2.
  const double qpart = 84.531 * 4.732 * 4.732 / 2;
  EXPECT_NEAR(w.tl[10][0], qpart + 30 * 169 / 2.0, 0.0005);
  EXPECT_NEAR(w.tl[11][0], qpart + 30 * 81 / 2.0, 0.0005);
  const std::vector<std::string> l = t.list();
  EXPECT_NE(std::find(l.begin(), l.end(), "$0  KBW_JG11.PFM    KBW_JG00.PZK"), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), "$0  KBW_JG05.PFM"), l.end());
  EXPECT_EQ(lines_from(l, sj(u8"07  ＋ 1.000"), 2), sj_lines({u8"07  ＋ 1.000", u8"08  － 1.000"}));
}

TEST(Bearing, CohesionAtTheClaySurfaceFromEitherSideOfItsReferenceLevel) {
  // Standard 2, no mound, clay surface at the base (−10): a reference level
  // 2 m below or 2 m above gives the same c0 = 2·5 + 6 = 16, so the capacity
  // (1.84·5·8 + 5.52·16)/1.2 = 134.933 of the H/B = 0.4 case.
  for (double lvl : {-12.0, -8.0}) {
    Ground t;
    t.q->in.dc.std = 2;
    t.sec.kind = 3;
    t.sec.dn1 = 0.0;
    t.sec.dn2 = 0.0;
    t.sec.k = 5.0;
    t.sec.c = 6.0;
    t.sec.c_lvl = lvl;
    ASSERT_EQ(t.run(), 0);
    EXPECT_DOUBLE_EQ(t.a0.qac[0], 134.933) << lvl;
  }
}

TEST(Bearing, ImprovedGroundFullyReplacedWithRwlAtTheBase) {
  // Kind 4, θ = 0, R.W.L. at the wall base: case m2 with no dry part of the
  // mound. α = 1 leaves the clay between the piles nothing: qcl = 0, its page
  // is still written. Mound 2 m and sand layer 1 m below R.W.L.:
  // Wq = 10·2 + 9·1 = 29; b'' = 10.309 (as above), the sand layer from the
  // mound bottom b = 11.464; qsp = 1/1.5·(0.5·9·11.464·10 + 29·8) = 498.587.
  Ground t(0.0);
  t.q->in.dc.rwl = -10.0;
  t.sec.kind = 4;
  t.sec.dn1 = 1.0;
  t.sec.dn2 = 0.0;
  t.sec.alpha = 1.0;
  sand_piles(t.sec);
  t.sec.scp_c = 40;
  t.sec.scp_c_lvl = -13;
  ASSERT_EQ(t.run(), 0);
  EXPECT_DOUBLE_EQ(t.a0.bw2[0], 11.464);
  EXPECT_DOUBLE_EQ(t.a0.qac[0], 498.587);
  const std::vector<std::string> l = t.list();
  EXPECT_EQ(lines_from(l, "$0  KBW_SCP5.PFM", 11).back(), sj(u8"09  +10.000x 2.000+ 9.000x 1.000)x  8.00)"));
  EXPECT_NE(std::find(l.begin(), l.end(), sj(u8"08  18.000x 0.000")), l.end());
  EXPECT_EQ(lines_from(l, "$0  KBW_SCP3.PFM", 10).back(), sj(u8"08     0.000"));
}
