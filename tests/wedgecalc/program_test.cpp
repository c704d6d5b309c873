// Whole runs of wedgecalc: the result files of a wall worked by hand, the
// failures of the input, of the trial search and of the output files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/wedgecalc/run.h"

namespace {

using kbwtest::fmt;
using kbwtest::Kusabi;
using kbwtest::sjis;
using kbwtest::utf8;
using kbwtest::WedgeRun;

constexpr double kPi = 3.141592653589793;
double rad(double deg) { return deg * kPi / 180.0; }
double round3(double v) { return std::round(v * 1000.0) / 1000.0; }

// The wall of the hand calculation: H = 10 m vertical, B = 5 m, δ = 15°,
// φ = 30°, γ = 18 kN/m³, dry, static, horizontal ground to x = 50 m (the
// input of the default Kusabi with the ground cut at 50 m).
Kusabi hand_wall() {
  Kusabi k;
  k.ground = {{50.0, 0.0, 0.0}};
  return k;
}

// Hand calculation of a trial at ω: the wedge is the triangle (0,0), (X,0),
// (0,−10) with X = 10·cot ω rounded to 0.001 m; its area by the shoelace
// terms is ½·10·X (the only term is that of the heel, −10·X);
// W = 18·A; Pa = W·sin(ω − 30°) / cos(ω − 30° − 15°), rounded to 0.001.
struct HandTrial {
  double x, xr, a, w, pa;
};
HandTrial hand_trial(int om) {
  HandTrial t;
  t.x = 10.0 / std::tan(rad(om));
  t.xr = round3(t.x);
  t.a = round3(5.0 * t.xr);
  t.w = 18.0 * t.a;
  t.pa = round3(t.w * std::sin(rad(om - 30.0)) / std::cos(rad(om - 45.0)));
  return t;
}

// The governing angle of the hand calculation: the largest thrust (Coulomb's
// critical plane lies at 56.9°).
int hand_governing() {
  int best = 0;
  double pa = 0;
  for (int om = 25; om < 90; ++om) {
    if (hand_trial(om).pa > pa) {
      pa = hand_trial(om).pa;
      best = om;
    }
  }
  return best;
}

TEST(WedgeProgram, AnswerAndTrialListOfTheHandCalculation) {
  WedgeRun r;
  const kbwtest::RunResult res = r.run(hand_wall());
  ASSERT_EQ(res.status, 0) << res.err;
  EXPECT_EQ(res.err, "");
  EXPECT_FALSE(r.has("mode.flg"));
  const int om = hand_governing();
  ASSERT_EQ(om, 57);
  const HandTrial g = hand_trial(om);

  EXPECT_TRUE(kbwtest::all_crlf(r.bytes("kusabi.ans")));
  const std::vector<std::string> ans = r.lines("kusabi.ans");
  const std::vector<std::string> want_ans = {"57", fmt("%lf", g.pa), fmt("%lf", g.w), fmt("%lf,%lf", g.x, 0.0),
                                             "15.000000"};
  EXPECT_EQ(ans, want_ans);

  ASSERT_TRUE(r.has(kbwtest::trial_list_name()));
  EXPECT_TRUE(kbwtest::all_crlf(r.bytes(kbwtest::trial_list_name())));
  const std::vector<std::string> csv = r.lines(kbwtest::trial_list_name());
  ASSERT_EQ(csv.size(), 4u + 65u);
  EXPECT_EQ(csv[0], sjis(u8"Ｈ(m),Ｂ(m),Ｈw(m),α(度),φ(度),δ(度),θ(度),Ｋh,γ(kN/m3),γ’(kN/m3)"));
  EXPECT_EQ(csv[1], "10.000000,5.000000,0.000000,0.000000,30.000000,15.000000,0.000000,0.000000,18.000000,10.000000");
  EXPECT_EQ(csv[2], "");
  EXPECT_EQ(csv[3], sjis(u8"ω(度),Pa(kN/m),,Ｗ(kN/m),Ｗ1(m2),Ｗ2(m2),ｑ(kN/m)"));
  for (int a = 25; a < 90; ++a) {
    const HandTrial t = hand_trial(a);
    const std::string mark = a == om ? sjis(u8"※ Max") : "";
    EXPECT_EQ(csv[4 + a - 25], fmt("%d,%lf,%s,%lf,%lf,%lf,%lf", a, t.pa, mark.c_str(), t.w, t.a, 0.0, 0.0)) << a;
  }
}

TEST(WedgeProgram, PrintListOfTheHandCalculation) {
  WedgeRun r;
  ASSERT_EQ(r.run(hand_wall()).status, 0);
  const HandTrial g = hand_trial(57);
  EXPECT_TRUE(kbwtest::all_crlf(r.bytes("kusabi.pdt")));
  std::vector<std::string> pdt = r.lines("kusabi.pdt");
  ASSERT_GT(pdt.size(), 2u);
  // The list header: six "%4d" date and time fields, then the program's own text.
  const std::string head = pdt[1];
  ASSERT_EQ(head.substr(24), "        " + sjis(u8"試行くさび"));
  for (int f = 0; f < 6; ++f) {
    const int v = std::atoi(head.substr(4 * f, 4).c_str());
    EXPECT_TRUE(v >= 0 && v <= 99) << head;
  }
  pdt.erase(pdt.begin() + 1);

  // Polygon (0,0), (X,0), (0,−10): terms 0, 0 and −10·X; the sum 10·X and
  // half of it the area.
  const double v = g.pa * std::sin(rad(15.0));
  const double hf = g.pa * std::cos(rad(15.0));
  const std::vector<std::string> want = {
      sjis(u8"試行くさび法 土圧算定"),
      "$1  KUSABI1.PFM",
      "01   10.000",
      "09    5.000",
      "02    0.000",
      "03   15.000",
      "04   30.000",
      "05   18.000",
      "06  10.000",
      "07   0.000",
      "08   0.000",
      "$0  KUSABI_T.PFM",
      "01    1",
      "02  50.000",
      "03   0.000",
      "04   0.000",
      "$0                   KUSABI1.PZK",
      "$1  WMPR_TT2.PFM",
      sjis(u8"01  水上部"),
      "$0  WMPR_TT3.PFM",
      sjis(u8"00  Ｗ1"),
      "01       0.000",
      "02       0.000",
      "03          0.000000",
      "$0  WMPR_TT4.PFM",
      fmt("01  %10.3lf", g.xr),
      "02       0.000",
      "03          0.000000",
      "$0  WMPR_TT4.PFM",
      "01       0.000",
      "02     -10.000",
      fmt("03  %16.6lf", -10.0 * g.xr),
      "$0  WMPR_TT5.PFM",
      fmt("00  %16.6lf", 10.0 * g.xr),
      fmt("01  %16.7lf", 5.0 * g.xr),
      "$0  KUSABI2.PFM",
      fmt("00  %8.3lf", g.a),
      "01  18.000",
      "02     0.000",
      "03  10.000",
      "04     0.000",
      fmt("05  %8.3lf", g.w),
      fmt("06  %8.3lf", g.w),
      "07  57",
      "08  30.000",
      "09  15.000",
      "10  -0.000",
      "21    0.000",
      fmt("11  %8.3lf", g.pa),
      fmt("12  %8.3lf", v),
      fmt("13  %8.3lf", hf),
      "14  10.000",
      "15   3.333",
      "17   5.000",
      "18   5.000",
      fmt("19  %8.3lf", round3(v) * 5.0),
      fmt("20  %8.3lf", round3(hf) * 3.333),
  };
  EXPECT_EQ(pdt, want);
}

TEST(WedgeProgram, ShippedExampleAtFortyFiveDegrees) {
  WedgeRun r;
  r.write_lines(kbwtest::split_lines(kbwtest::read_file(std::string(KBW_EXAMPLES) + "/wedge/kusabi.dat")));
  const kbwtest::RunResult res = r.run();
  ASSERT_EQ(res.status, 0) << res.err;
  // H = 8, Hw = 5, Kh = 0.15; ground (0,0) - (3,0) - (9,1.5) - (40,1.5), 10 kN/m².
  // At 45° the failure line y = −8 + x leaves the ground at (9.5, 1.5). The
  // wedge (0,0), (3,0), (9,1.5), (9.5,1.5), (0,−8) has the area
  //   ½·|0 + 3·1.5 + (9·1.5 − 9.5·1.5) − 9.5·8| = 36.125 m²,
  // of which the triangle below the water level (y = −3) is ½·5·5 = 12.5 m².
  // Surcharge 10·(3 + √(6² + 1.5²) + 0.5) = 96.847 kN/m;
  // W = 23.625·18 + 96.847 + 12.5·10 = 647.097 kN/m;
  // θ = atan 0.15 = 8.531°; Pa = W·sin(45 − 30 + θ) / (cos θ·cos(45 − 30 − 15)).
  const double theta = 8.531;
  const double pa = round3(647.097 * std::sin(rad(15.0 + theta)) / std::cos(rad(theta)));
  const std::vector<std::string> csv = r.lines(kbwtest::trial_list_name());
  ASSERT_GT(csv.size(), 24u);
  EXPECT_EQ(csv[4 + 45 - 25], fmt("45,%lf,,%lf,%lf,%lf,%lf", pa, 647.097, 23.625, 12.5, 96.847));
  EXPECT_EQ(csv[1], "8.000000,6.000000,5.000000,0.000000,30.000000,15.000000,8.531000,0.150000,18.000000,10.000000");
}

TEST(WedgeProgram, WaterSurchargeAndSeismicPages) {
  Kusabi k = hand_wall();
  k.hw = 4.0;
  k.kh = 0.2;
  k.alpha = -5.0;
  k.ground = {{50.0, 0.0, 10.0}};
  WedgeRun r;
  ASSERT_EQ(r.run(k).status, 0);
  const std::vector<std::string> pdt = r.lines("kusabi.pdt");
  const std::vector<std::string> ans = r.lines("kusabi.ans");
  auto has = [&pdt](const std::string& line) {
    for (const auto& l : pdt)
      if (l == line) return true;
    return false;
  };
  // The part below the water level is a triangle: its table is kept together
  // over 2·3 + 8 lines.
  EXPECT_TRUE(has("$R  14"));
  EXPECT_TRUE(has(sjis(u8"01  水中部")));
  EXPECT_TRUE(has(sjis(u8"00  Ｗ2")));
  EXPECT_TRUE(has("$0  KUSABI3.PFM"));
  EXPECT_FALSE(has("$0  KUSABI2.PFM"));
  // θ = atan 0.2 = 11.310°; the face leans toward the wall: α printed as +5.000.
  EXPECT_TRUE(has("16  11.310"));
  EXPECT_TRUE(has("10  +5.000"));
  EXPECT_TRUE(has("21   -5.000"));
  EXPECT_TRUE(has("04  10.000"));  // the surcharge of the ground segment
  const std::vector<std::string> csv = r.lines(kbwtest::trial_list_name());
  EXPECT_EQ(csv[1], fmt("10.000000,5.000000,4.000000,-5.000000,30.000000,15.000000,11.310000,0.200000,18.000000,"
                        "10.000000"));
  // x_V = B − tan α·H/3 = 5 + tan 5°·10/3.
  EXPECT_TRUE(has(fmt("18  %6.3lf", round3(5.0 + std::tan(rad(5.0)) * 10.0 / 3.0))));
  EXPECT_EQ(ans.size(), 5u);
}

TEST(WedgeProgram, ModeOneShowsTheGoverningGroundAngle) {
  // Ground (0,0) - (5,1) - (60,1): the last trial (89°) leaves through the
  // first piece with β' = atan(1/5) = 11.3°, the governing one further out.
  Kusabi k = hand_wall();
  k.mode = 1;
  k.alpha = 7.0;  // set to 0 by mode 1
  k.ground = {{5.0, 1.0, 0.0}, {60.0, 1.0, 0.0}};
  std::vector<std::string> ls = k.lines();
  ls[10] = "0.0,-10.0,0.0";  // the heel below the top of the face
  WedgeRun r;
  r.write_lines(ls);
  ASSERT_EQ(r.run().status, 0);
  const std::vector<std::string> ans = r.lines("kusabi.ans");
  const double dm = std::atof(ans[4].c_str());
  const double x = 11.0 / std::tan(rad(std::atoi(ans[0].c_str())));
  EXPECT_NEAR(dm, std::atan(1.0 / (5.0 + (x - 5.0) * 0.5)) * 180.0 / kPi, 0.0005);
  EXPECT_LT(dm, 11.0);
  const std::vector<std::string> csv = r.lines(kbwtest::trial_list_name());
  EXPECT_EQ(csv[1], fmt("10.000000,5.000000,0.000000,0.000000,30.000000,%lf,0.000000,0.000000,18.000000,10.000000",
                        dm));
  const std::vector<std::string> pdt = r.lines("kusabi.pdt");
  EXPECT_EQ(pdt[6], fmt("03  %7.3lf", dm));
}

TEST(WedgeProgram, NoPositiveThrustIsARealAnswer) {
  // φ = 89°: every trial wedge stands; the results are zero and the run ends normally.
  Kusabi k = hand_wall();
  k.phi = 89.0;
  k.delta = 0.0;
  WedgeRun r;
  const kbwtest::RunResult res = r.run(k);
  ASSERT_EQ(res.status, 0) << res.err;
  EXPECT_FALSE(r.has("mode.flg"));
  const std::vector<std::string> want = {"0", "0.000000", "0.000000", "0.000000,0.000000", "0.000000"};
  EXPECT_EQ(r.lines("kusabi.ans"), want);
  const std::string csv = r.bytes(kbwtest::trial_list_name());
  EXPECT_EQ(csv.find(sjis(u8"※ Max")), std::string::npos);
  EXPECT_EQ(r.lines(kbwtest::trial_list_name()).size(), 4u + 65u);
  const std::string pdt = r.bytes("kusabi.pdt");
  EXPECT_EQ(pdt.find("KUSABI_T.PFM"), std::string::npos);
  EXPECT_EQ(pdt.find("WMPR_TT"), std::string::npos);
  EXPECT_NE(pdt.find("$0  KUSABI2.PFM\r\n00     0.000\r\n"), std::string::npos);
  EXPECT_TRUE(r.has("kusabi1.pzk"));
}

struct BadInput {
  const char* name;
  int line;          // line of kusabi.dat replaced (0: the file is cut after `keep` lines)
  std::string text;  // its new text
  int keep;
  const char8_t* message;
};

class BadKusabi : public testing::TestWithParam<BadInput> {};

TEST_P(BadKusabi, ErrorBoxAndExitCodeOneWithoutResults) {
  const BadInput& b = GetParam();
  std::vector<std::string> ls = hand_wall().lines();
  if (b.line > 0) ls[b.line - 1] = b.text;
  if (b.keep > 0) ls.resize(b.keep);
  WedgeRun r;
  r.write_lines(ls);
  const kbwtest::RunResult res = r.run();
  EXPECT_EQ(res.status, 1);
  EXPECT_NE(res.err.find(utf8(u8"[error] ")), std::string::npos) << res.err;
  EXPECT_NE(res.err.find(utf8(b.message)), std::string::npos) << res.err;
  EXPECT_FALSE(r.has("mode.flg"));
  EXPECT_FALSE(r.has("kusabi.ans"));
  EXPECT_FALSE(r.has(kbwtest::trial_list_name()));
  EXPECT_FALSE(r.has("kusabi.pdt"));
  EXPECT_FALSE(r.has("kusabi1.pzk"));
}

INSTANTIATE_TEST_SUITE_P(
    Input, BadKusabi,
    testing::Values(BadInput{"short_file", 0, "", 29, u8"30 行目"},
                    BadInput{"no_ground_points", 0, "", 10, u8"11 行目"},
                    BadInput{"mode_not_a_number", 5, "x", 0, u8"5 行目: 計算モードが読めません。"},
                    BadInput{"phi_empty", 6, "", 0, u8"6 行目"},
                    BadInput{"blank_before_comma", 13, "50.0 ,0.0,0.0", 0, u8"13 行目"},
                    BadInput{"point_without_q", 13, "50.0,0.0", 0, u8"13 行目"},
                    BadInput{"height_not_finite", 1, "nan", 0, u8"1 行目"},
                    BadInput{"height_zero", 1, "0.0", 0, u8"1 行目"},
                    BadInput{"value_too_large", 7, "1e300", 0, u8"7 行目"},
                    // Junk behind a number: Kh, the mode (1 would be another
                    // calculation) and the fields of a ground line.
                    BadInput{"seismic_coefficient_with_junk", 10, "0.15abc", 0, u8"10 行目: 設計震度 Kh が読めません。"},
                    BadInput{"mode_with_junk", 5, "1x", 0, u8"5 行目: 計算モードが読めません。"},
                    BadInput{"ground_q_with_junk", 13, "50.0,0.0,0.0zz", 0, u8"13 行目: 点 2 の x,y,q が読めません。"},
                    // An exponent mark without its digits.
                    BadInput{"height_with_open_exponent", 1, "1e", 0, u8"1 行目: 壁高 H が読めません。"},
                    BadInput{"ground_y_with_open_exponent", 13, "50.0,2E-,0.0", 0, u8"13 行目"},
                    // A NUL inside a line would end it: "1" and the rest unread.
                    BadInput{"nul_inside_a_line", 13, std::string("50.0\0,0.0,0.0", 13), 0,
                             u8"13 行目: 5 バイト目に NUL 文字 (0x00) があります。"}),
    [](const testing::TestParamInfo<BadInput>& i) { return std::string(i.param.name); });

// A run without any trial: the four result files hold the zero values of no
// governing trial, as after a run whose trials gave no positive thrust, and
// replace those of an earlier run; then the "error" box and exit code 1.
struct NoTrial {
  const char* name;
  int line;
  const char* text;
  const char8_t* message;
};

class WedgeWithoutTrial : public testing::TestWithParam<NoTrial> {};

TEST_P(WedgeWithoutTrial, WritesTheZeroResultsThenStops) {
  const NoTrial& c = GetParam();
  WedgeRun r;
  // The results of an earlier run of the hand calculation (ω = 57°).
  ASSERT_EQ(r.run(hand_wall()).status, 0);
  ASSERT_EQ(r.lines("kusabi.ans")[0], "57");
  std::vector<std::string> ls = hand_wall().lines();
  ls[c.line - 1] = c.text;
  r.write_lines(ls);
  const kbwtest::RunResult res = r.run();
  EXPECT_EQ(res.status, 1);
  EXPECT_NE(res.err.find(utf8(u8"[error] ")), std::string::npos) << res.err;
  EXPECT_NE(res.err.find(utf8(c.message)), std::string::npos) << res.err;
  EXPECT_FALSE(r.has("mode.flg"));
  const std::vector<std::string> want = {"0", "0.000000", "0.000000", "0.000000,0.000000", "0.000000"};
  EXPECT_EQ(r.lines("kusabi.ans"), want);
  // The heading, the input row, the empty line and the column row; no trial row.
  const std::vector<std::string> csv = r.lines(kbwtest::trial_list_name());
  ASSERT_EQ(csv.size(), 4u);
  EXPECT_EQ(csv[3], sjis(u8"ω(度),Pa(kN/m),,Ｗ(kN/m),Ｗ1(m2),Ｗ2(m2),ｑ(kN/m)"));
  const std::string pdt = r.bytes("kusabi.pdt");
  EXPECT_EQ(pdt.find("KUSABI_T.PFM"), std::string::npos);
  EXPECT_EQ(pdt.find("WMPR_TT"), std::string::npos);
  EXPECT_NE(pdt.find("$0  KUSABI2.PFM\r\n00     0.000\r\n"), std::string::npos);
  EXPECT_NE(pdt.find("\r\n07  0\r\n"), std::string::npos);
  EXPECT_NE(pdt.find("\r\n11     0.000\r\n"), std::string::npos);
  // The drawing of no wedge: the thrust table of the angles −2 to 2, all 0.000.
  const std::string pzk = r.bytes("kusabi1.pzk");
  EXPECT_EQ(pzk.rfind("QV_DTS1.PZK\r\n", 0), 0u);
  EXPECT_NE(pzk.find(sjis(u8"※採用値  0°   0.000kN/m")), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Input, WedgeWithoutTrial,
    testing::Values(
        // α = −70°: no failure angle from 25° on lies in the backfill.
        NoTrial{"no_angle_to_try", 3, "-70.0", u8"試行するすべり角がありません"},
        // Ground ending at 0.1 m: no failure line from 25° to 89° meets it
        // (at 89° the exit lies at 10·cot 89° = 0.17 m).
        NoTrial{"ground_too_short", 13, "0.1,0.0,0.0", u8"試行くさびがありません"}),
    [](const testing::TestParamInfo<NoTrial>& i) { return std::string(i.param.name); });

TEST(WedgeProgram, MissingInput) {
  WedgeRun r;
  const kbwtest::RunResult res = r.run();
  EXPECT_EQ(res.status, 1);
  EXPECT_EQ(res.err, utf8(u8"[error] KUSABI.DAT が見つかりません。\n"));
  EXPECT_FALSE(r.has("mode.flg"));
  EXPECT_FALSE(r.has("kusabi.ans"));
}

TEST(WedgeProgram, InputNameInAnotherLetterCase) {
  WedgeRun r;
  r.write_lines(hand_wall().lines(), "KUSABI.DAT");
  EXPECT_EQ(r.run().status, 0);
  EXPECT_EQ(r.lines("kusabi.ans")[0], "57");
}

TEST(WedgeProgram, TrialListThatCannotBeCreated) {
  WedgeRun r;
  ASSERT_EQ(::mkdir(r.path(kbwtest::trial_list_name()).c_str(), 0755), 0);
  const kbwtest::RunResult res = r.run(hand_wall());
  EXPECT_EQ(res.status, 1);
  EXPECT_EQ(res.err, utf8(u8"[error] [試行くさび結果一覧.CSV]がオープンできません。\n"));
  EXPECT_FALSE(r.has("mode.flg"));
  EXPECT_TRUE(r.has("kusabi.ans"));
  EXPECT_FALSE(r.has("kusabi.pdt"));
  EXPECT_FALSE(r.has("kusabi1.pzk"));
}

TEST(WedgeProgram, ResultFilesThatCannotBeCreated) {
  for (const char* name : {"kusabi.ans", "kusabi.pdt", "kusabi1.pzk"}) {
    WedgeRun r;
    ASSERT_EQ(::mkdir(r.path(name).c_str(), 0755), 0);
    const kbwtest::RunResult res = r.run(hand_wall());
    EXPECT_EQ(res.status, 1) << name;
    EXPECT_EQ(res.err.rfind(utf8(u8"[error] "), 0), 0u) << res.err;
    EXPECT_NE(res.err.find(name), std::string::npos) << res.err;
    EXPECT_FALSE(r.has("mode.flg")) << name;
  }
}

}  // namespace
