// The pages of the basic conditions and of the ground sections, line by line
// for a model whose every printed value is set by the test. The labels line
// their values up by Shift-JIS bytes: page 1 and 2 at byte 43, pages 3 and 4
// at byte 39, the ground pages at byte 48 (texts) and 53 (values behind the
// symbol), so the expected lines pad each label to its column.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "inputlist/check_list.h"
#include "tests/inputlist/pages/check_list_util.h"

namespace {

using iltest::col;
using iltest::u;
using iltest::operator+;
using V = std::vector<std::string>;

// The model of the basic-condition pages.
std::unique_ptr<common::InputModel> basic_model() {
  auto in = iltest::model();
  // Page 1 prints the name between brackets in a field of 64 Shift-JIS bytes, so these 6 bytes are
  // followed by 58 blanks. A name of another length needs the padding in page1 changed with it.
  iltest::set_text(in->job.job_name, u8"東埠頭");  // 6 bytes
  common::DesignConditions& dc = in->dc;
  dc.std = 3;
  // L.W.L. ordinary and H.W.L. seismic are on and the other two cases off, so the pattern lines of
  // page 1 show both wordings at each water level.
  dc.case_on = {{{1, 0}, {0, 1}}};
  in->wave.wave_on = 1;
  // With eq_on 1 page 1 has the line on dynamic water pressure, and dsu_on picks its wording. One
  // variant sets eq_on to 2 and expects the whole line to go.
  dc.eq_on = 1;
  dc.dsu_on = 0;
  dc.hwl = 1.8, dc.lwl = 0.0, dc.rwl = 0.6;
  // kd_mode 1 takes two lines, the wording and below it kd_in as 0.30. Modes 2 and 3 name a
  // formula and print no value.
  dc.kh_ep = 0.15, dc.kh_in = 0.1, dc.kd_mode = 1, dc.kd_in = 0.3;
  dc.gw = 10.1;
  dc.dsu_sb = 1, dc.dsu_lvl = -11.5;
  // With top_mode 0 the crest level is not printed. It is set all the same, because the variant
  // CrestGiven only turns the mode to 1 and then expects +3.000.
  dc.top_mode = 0, dc.top_lvl = 3.0;
  dc.dap_mode = 2;
  dc.trs_on = 1, dc.trs_step = 0.25;
  common::SafetyFactors& sf = in->sf;
  // Each pair of factors is ordinary, then seismic, which is the order of the two columns on page
  // 2.
  sf.fs_slide = {1.2, 1.0};
  sf.fs_over = {1.2, 1.1};
  sf.fs_sand = {2.5, 1.5};
  sf.fs_clay = {1.2, 1.0};
  sf.fs_scp = {1.3, 1.1};
  sf.qa_toe = {500, 600};
  sf.fs_ecc = {1.0, 1.05};
  common::SurchargeZone& sz = in->sz;
  // Page 2 lists three zones, from x1 to x2. The third is left at zero and still gets its row of
  // zeros.
  sz.x1 = {0, 5.5, 0, 0};
  sz.x2 = {999, 20, 0, 0};
  // The five loads of a zone are L.W.L. ordinary and seismic, H.W.L. ordinary and seismic, then
  // the backwash case. The values 1 to 5 in the second zone differ from each other, so a swapped
  // column shows.
  sz.q[0] = {10, 5, 10, 5, 0};
  sz.q[1] = {1, 2, 3, 4, 5};
  // hsj_q governs the line on bearing capacity and ant_q the one on sliding and overturning. They
  // are set unlike each other so that an exchange of the two changes the page.
  dc.hsj_q = 1, dc.ant_q = 0;
  in->fp.fill_on = 1;
  common::CalcOptions& o = in->opt;
  o.fill_ang = 0;
  // q_multi 2 is the one choice whose wording runs over two lines; 0 and 1 take a single line,
  // which matters where lines are counted.
  o.ep_sep = 1, o.ep_rwl = 0, o.ep_neg = 1, o.q_multi = 2, o.rw_bot = 1;
  // wv_rwl combines two choices: 0 and 1 start from the studied level towards H.W.L., 2 and 3 from
  // L.W.L. towards the studied level; 0 and 2 take one third, 1 and 3 two thirds.
  o.ecc_neg = 1, o.ecc_ang = 0, o.back_ang = 1, o.lay2_rx = 0, o.wv_rwl = 2, o.wv_dec = 1, o.pu_mode = 1;
  return in;
}

// Runs chk_basic on a captured writer and returns the lines of all four pages as one list, without
// a split by page.
V basic_text(const common::InputModel& in) {
  return iltest::written([&](platform::TextWriter& w) { inputlist::chk_basic(in, w); });
}

// Checks the complete output, so blank lines, page markers and the order of the lines count as
// well as the texts. The variants below look for single lines only.
TEST(BasicConditions, FourPagesLineByLine) {
  auto in = basic_model();
  const V page1 = iltest::kMarker1 + V{
      u(u8"【基本条件-１】"),
      "",
      u(u8" ◎ 業務名称 [東埠頭") + std::string(58, ' ') + "]",
      col(u8" ◎ 設計基準", 43) + u(u8"道路、河川基準"),
      "",
      col(u8" ◎ 検討パターン", 43),
      col(u8"  ◇ L.W.L.時 常  時", 43) + u(u8"検討する"),
      col(u8"  ◇ L.W.L.時 地震時", 43) + u(u8"検討しない"),
      col(u8"  ◇ H.W.L.時 常  時", 43) + u(u8"検討しない"),
      col(u8"  ◇ H.W.L.時 地震時", 43) + u(u8"検討する"),
      "",
      col(u8" ◎ 引き波時検討", 43) + u(u8"検討する  "),
      col(u8" ◎ 地震時動水圧", 43) + u(u8"考慮しない"),
      "",
      u(u8" ◎ 潮  位"),
      col(u8"  ◇ H.W.L.", 43) + "  +1.800",
      col(u8"  ◇ L.W.L.", 43) + "  +0.000",
      u(u8" ◎ 残留水位"),
      col(u8"  ◇ R.W.L.", 43) + "  +0.600",
      "",
      u(u8" ◎ 設計震度"),
      col(u8"  ◇ 土圧用", 43) + "    0.15",
      col(u8"  ◇ 慣性力用", 43) + "    0.10",
      col(u8" ◎ 見かけの震度", 43) + u(u8"入力値を使用"),
      col(u8"", 43) + "    0.30",
      "",
      col(u8" ◎ 水の単位体積重量", 43) + "   10.10",
      "",
      col(u8" ◎ 動水圧計算時水深Ｈにおける地盤高", 43) + u(u8"入力位置を使用   -11.500"),
      "",
      col(u8" ◎ 天端高", 43) + u(u8"自動設定"),
      "",
      col(u8" ◎ 土圧計算", 43) + u(u8"土圧入力値を使用"),
      "",
      col(u8" ◎ L.W.L.からH.W.L.まで検討", 43) + u(u8"指定ピッチで検討する    0.250"),
      "",
  };
  // The toe pressure is padded to 42 instead of 43 because 500.00 is one character longer than the
  // field " 1.20". The decimal points then stand in one column: 42 + 3 = 43 + 2 = 45.
  const V page2 = iltest::kMarker1 + V{
      u(u8"【基本条件-２】"),
      "",
      col(u8" ◎ 安 全 率", 42) + u(u8"常  時    地震時"),
      col(u8"  ◇ 滑    動", 43) + " 1.20      1.00",
      col(u8"  ◇ 転    倒", 43) + " 1.20      1.10",
      col(u8"  ◇ 支 持 力(砂質土)", 43) + " 2.50      1.50",
      col(u8"  ◇ 支 持 力(粘性土)", 43) + " 1.20      1.00",
      col(u8"  ◇ 支 持 力(SCP地盤)", 43) + " 1.30      1.10",
      col(u8"  ◇ 許容端趾圧", 42) + "500.00    600.00",
      col(u8"  ◇ 偏心傾斜荷重", 43) + " 1.00      1.05",
      "",
      u(u8" ◎ 上載荷重"),
      u(u8"               作用位置(m)               作用力(kN/m$U2$Z)"),
      u(u8"                                 L.W.L.時          H.W.L.時"),
      u(u8"                              常  時   地震時   常  時   地震時   引波時"),
      u(u8"             0.000～999.000   10.000    5.000   10.000    5.000    0.000"),
      u(u8"             5.500～ 20.000    1.000    2.000    3.000    4.000    5.000"),
      u(u8"             0.000～  0.000    0.000    0.000    0.000    0.000    0.000"),
      "",
      col(u8" ◎ 壁体上の上載荷重を考慮した支持力計算", 48) + u(u8"計算する"),
      col(u8" ◎ 壁体上の上載荷重を考慮した滑動/転倒の計算", 48) + u(u8"計算しない"),
      "",
      col(u8" ◎ 盛土形状", 43) + u(u8"盛土形状"),
      col(u8" ◎ 盛土形状内の崩壊角", 43) + u(u8"第１層の崩壊角を使用"),
  };
  // The rule for W needs a second line here, written as an empty label padded to the same column
  // 39.
  const V page3 = iltest::kMarker1 + V{
      u(u8"【基本条件-３】"),
      "",
      col(u8" ◎ 土圧係数", 39) + u(u8"土圧強度を水平力とし、鉛直力は(tan)で計算"),
      col(u8" ◎ 地震時残留水位での土圧強度", 39) + u(u8"不連続"),
      col(u8" ◎ 土圧鉛直力 sin(ψ+δ)<0 の場合", 39) + u(u8"0.0として計算"),
      col(u8" ◎ 上載荷重複数作用時", 39) + u(u8"最下検討面の最下土圧作用点で求めたＷを"),
      col(u8"", 39) + u(u8"全ての土層で使用"),
      col(u8" ◎ 残留水圧下端", 39) + u(u8"最下土圧作用点まで作用"),
  };
  // The number of decimals belongs to the residual level line above it and is a sub-item, so its
  // value stands at 43 and not at 39.
  const V page4 = iltest::kMarker1 + V{
      u(u8"【基本条件-４】"),
      "",
      col(u8" ◎ 偏心量 e<0 の場合の反力", 39) + u(u8"偏心の方向を逆にする"),
      col(u8" ◎ 偏心量 e<0 の場合の分散角", 39) + u(u8"30ﾟ+θ,30ﾟ-θ (θ=tan-1(H/V) )"),
      col(u8" ◎ 背面側分散角", 39) + u(u8"30ﾟ    (θ=0 )"),
      col(u8" ◎ ２層目の地盤反力計算方法", 39) + u(u8"１層目の地盤反力より求める"),
      col(u8" ◎ 引き波時残留水位", 39) + u(u8"RWL = LWL + ( 検討潮位 - LWL )*1/3"),
      col(u8"  ◇ 小数点以下桁数", 43) + u(u8" 1 桁"),
      col(u8" ◎ 引き波時揚圧力", 39) + u(u8"全ての検討面でpuの値を使用"),
      "",
  };
  iltest::expect_lines(basic_text(*in), page1 + page2 + page3 + page4);
}

// One switch changed from the model, and the line of page 1 to 4 it gives
// (or, with an empty line text, the label whose line is left out).
struct Variant {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, as GoogleTest requires.
  const char* name;
  // Applied to a fresh basic_model for each variant, so no change carries over to the next one.
  std::function<void(common::InputModel&)> change;
  std::string line;     // the line expected after the change
  std::string absent;   // or: a line start that no longer occurs
};

// Each entry sets a switch to a value other than the one in basic_model; otherwise the expected
// line would be there without the change and the case would prove nothing. Fill either line or
// absent: absent is read only when line is empty.
const Variant kVariants[] = {
    {"PortStandard", [](auto& in) { in.dc.std = 1; }, col(u8" ◎ 設計基準", 43) + u(u8"港湾基準"), ""},
    {"FishingPortStandard", [](auto& in) { in.dc.std = 2; }, col(u8" ◎ 設計基準", 43) + u(u8"漁港基準"), ""},
    {"NoWaveStudy", [](auto& in) { in.wave.wave_on = 2; }, col(u8" ◎ 引き波時検討", 43) + u(u8"検討しない"), ""},
    {"DynamicWaterPressure", [](auto& in) { in.dc.dsu_on = 1; }, col(u8" ◎ 地震時動水圧", 43) + u(u8"考慮する  "), ""},
    {"NoSeismicCaseLeavesOutDynamicWaterPressure", [](auto& in) { in.dc.eq_on = 2; }, "",
     u(u8" ◎ 地震時動水圧")},
    {"ApparentSeismicByNiken", [](auto& in) { in.dc.kd_mode = 2; },
     col(u8" ◎ 見かけの震度", 43) + u(u8"二建の提案式使用"), ""},
    {"ApparentSeismicByAraiYokoi", [](auto& in) { in.dc.kd_mode = 3; },
     col(u8" ◎ 見かけの震度", 43) + u(u8"荒井･横井の提案式使用"), ""},
    {"GroundLevelAtTheWallBottom", [](auto& in) { in.dc.dsu_sb = 0; },
     col(u8" ◎ 動水圧計算時水深Ｈにおける地盤高", 43) + u(u8"壁体底面位置を使用"), ""},
    {"CrestGiven", [](auto& in) { in.dc.top_mode = 1; }, col(u8" ◎ 天端高", 43) + u(u8"入力位置を使用    +3.000"), ""},
    {"EarthPressureComputed", [](auto& in) { in.dc.dap_mode = 0; }, col(u8" ◎ 土圧計算", 43) + u(u8"計算する"), ""},
    {"GivenIntensities", [](auto& in) { in.dc.dap_mode = 1; },
     col(u8" ◎ 土圧計算", 43) + u(u8"土圧強度入力値を使用"), ""},
    {"NoContinuousCalculation", [](auto& in) { in.dc.trs_on = 0; },
     col(u8" ◎ L.W.L.からH.W.L.まで検討", 43) + u(u8"検討しない"), ""},
    {"StraightSurface", [](auto& in) { in.fp.fill_on = 0; }, col(u8" ◎ 盛土形状", 43) + u(u8"直線形状"), ""},
    {"FailureAngleVertical", [](auto& in) { in.opt.fill_ang = 1; },
     col(u8" ◎ 盛土形状内の崩壊角", 43) + u(u8"90度(直上がり)を使用"), ""},
    {"ComponentsFromTheResultant", [](auto& in) { in.opt.ep_sep = 0; },
     col(u8" ◎ 土圧係数", 39) + u(u8"土圧合力より水平(cos)／鉛直(sin)を計算"), ""},
    {"ContinuousAtRwl", [](auto& in) { in.opt.ep_rwl = 1; },
     col(u8" ◎ 地震時残留水位での土圧強度", 39) + u(u8"連続"), ""},
    {"NegativeVerticalKept", [](auto& in) { in.opt.ep_neg = 0; },
     col(u8" ◎ 土圧鉛直力 sin(ψ+δ)<0 の場合", 39) + u(u8"－値で計算"), ""},
    {"WPerLayer", [](auto& in) { in.opt.q_multi = 0; },
     col(u8" ◎ 上載荷重複数作用時", 39) + u(u8"各土層の崩壊面で求めたＷを使用"), ""},
    {"WPerStudyPlane", [](auto& in) { in.opt.q_multi = 1; },
     col(u8" ◎ 上載荷重複数作用時", 39) + u(u8"各検討面（最下土圧作用点）で求めたＷを使用"), ""},
    {"ResidualWaterToTheStudyPlane", [](auto& in) { in.opt.rw_bot = 0; },
     col(u8" ◎ 残留水圧下端", 39) + u(u8"検討面まで作用"), ""},
    {"UniformReaction", [](auto& in) { in.opt.ecc_neg = 0; },
     col(u8" ◎ 偏心量 e<0 の場合の反力", 39) + u(u8"等分布とする"), ""},
    {"SpreadWithoutInclination", [](auto& in) { in.opt.ecc_ang = 1; },
     col(u8" ◎ 偏心量 e<0 の場合の分散角", 39) + u(u8"30ﾟ   ,30ﾟ    (θ=0 )"), ""},
    {"BackSpreadWithInclination", [](auto& in) { in.opt.back_ang = 0; },
     col(u8" ◎ 背面側分散角", 39) + u(u8"30ﾟ-θ (θ=tan-1(H/V) )"), ""},
    {"SecondLayerFromTheBase", [](auto& in) { in.opt.lay2_rx = 1; },
     col(u8" ◎ ２層目の地盤反力計算方法", 39) + u(u8"壁体底面の地盤反力より求める"), ""},
    {"WaveRwlOneThirdFromHwl", [](auto& in) { in.opt.wv_rwl = 0; },
     col(u8" ◎ 引き波時残留水位", 39) + u(u8"RWL = 検討潮位 + ( HWL - 検討潮位 )*1/3"), ""},
    {"WaveRwlTwoThirdsFromHwl", [](auto& in) { in.opt.wv_rwl = 1; },
     col(u8" ◎ 引き波時残留水位", 39) + u(u8"RWL = 検討潮位 + ( HWL - 検討潮位 )*2/3"), ""},
    {"WaveRwlTwoThirdsFromLwl", [](auto& in) { in.opt.wv_rwl = 3; },
     col(u8" ◎ 引き波時残留水位", 39) + u(u8"RWL = LWL + ( 検討潮位 - LWL )*2/3"), ""},
    {"UpliftPuAtTheBase", [](auto& in) { in.opt.pu_mode = 0; },
     col(u8" ◎ 引き波時揚圧力", 39) + u(u8"壁体底面はpuの値､底面以外ではその面の波圧強度"), ""},
    {"UpliftFromTheIntensity", [](auto& in) { in.opt.pu_mode = 2; },
     col(u8" ◎ 引き波時揚圧力", 39) + u(u8"全ての検討面で波圧強度を使用"), ""},
};

// An empty fixture that only carries the Variant to the test body.
class BasicVariant : public testing::TestWithParam<Variant> {};

TEST_P(BasicVariant, WritesItsText) {
  auto in = basic_model();
  // Counted before the change, as the branch for a missing line compares against it.
  const std::size_t lines_before = basic_text(*in).size();
  GetParam().change(*in);
  const V text = basic_text(*in);
  // The line must match in full, padding included, but may stand on any page; its position is
  // covered by the test of the four pages.
  if (!GetParam().line.empty()) {
    EXPECT_NE(std::find(text.begin(), text.end(), GetParam().line), text.end()) << GetParam().line;
  } else {
    // rfind with position 0 can match only at the start of the string, so a result of 0 means that
    // the line begins with the label.
    for (const std::string& l : text) EXPECT_NE(l.rfind(GetParam().absent, 0), 0u) << l;
    // Exactly one line fewer: the label's line must go without leaving a blank in its place and
    // without taking a neighbour along.
    EXPECT_EQ(text.size(), lines_before - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Switches, BasicVariant, testing::ValuesIn(kVariants),
                         [](const testing::TestParamInfo<Variant>& i) { return std::string(i.param.name); });

// The variants find the new first line but would not notice a continuation line left behind it.
// The line count closes that gap for the two switches whose wording shrinks from two lines to one.
TEST(BasicConditions, ApparentSeismicByFormulaIsOneLine) {
  auto in = basic_model();
  const std::size_t n = basic_text(*in).size();
  in->dc.kd_mode = 2;
  in->opt.q_multi = 0;
  // The given coefficient's second line and the second line of W's rule go.
  EXPECT_EQ(basic_text(*in).size(), n - 2);
}

// ---------------------------------------------------------------------------
// Ground sections.

// A ground section with every value set; the kind is set by each case.
common::GroundSection ground(int kind) {
  common::GroundSection s;
  s.kind = kind;
  // The dn values appear under two labels: below the foundation for the layered kinds 2 and 4, and
  // as the foundation's own embedment for clay, kind 3.
  s.ds1 = 2.0, s.ds2 = 1.0, s.dn1 = 3.5, s.dn2 = 4.25;
  s.ga = 18, s.ga_w = 10, s.gb = 19, s.gb_w = 9.5, s.gc = 17, s.gc_w = 8;
  // phi agrees with formula 4 for this n_val: sqrt(20 * 20) + 15 = 35.
  s.beta_f = 0.5, s.n_val = 20, s.phi_frm = 4, s.phi = 35, s.nr = 37.2, s.nq = 33.3;
  s.k = 1.5, s.c = 20, s.c_lvl = -14.5;
  s.alpha = 0.7, s.sp_phi = 30, s.sp_gam = 9, s.sp_nr = 10.5, s.sp_nq = 12.25;
  // The values for the clay between the sand piles differ from k, c and c_lvl above, so a section
  // that printed the wrong set would fail.
  s.scp_k = 2, s.scp_c = 15, s.scp_c_lvl = -16;
  s.l1 = 5, s.s1 = 6, s.l2 = 7, s.s2 = 8, s.tl1 = 1, s.ts1 = 2, s.tl2 = 3, s.ts2 = 4;
  // Both switches at 1 choose the two-line wordings kMethod and kNqGamma; at 0 each wording is one
  // line.
  s.brg_mode = 1, s.nq_gam = 1;
  return s;
}

// The expected line groups of a section, from the values of ground().
const V kDs{col(u8"  ◇ 基礎の根入れ深さ", 48) + "DS1   2.000    DS2   1.000"};
const V kDnBelow{col(u8"  ◇ 基礎下の根入れ深さ", 48) + "DN1   3.500    DN2   4.250"};
// Same values as kDnBelow under the label that kDs uses; the clay section prints this line in
// place of kDs.
const V kDn{col(u8"  ◇ 基礎の根入れ深さ", 48) + "DN1   3.500    DN2   4.250"};
const V kWeights{col(u8"  ◇ 基礎の単位体積重量", 48) + u(u8"γa  18.000    γa' 10.000"),
                 col(u8"  ◇ 基礎下の単位体積重量", 48) + u(u8"γb  19.000    γb'  9.500"),
                 col(u8"  ◇ 土かぶり用の単位体積重量", 48) + u(u8"γc  17.000    γc'  8.000")};
// The order matters: PortStandardAndOtherChoices replaces entry 2, the line of the φ formula, by
// index.
const V kSand{col(u8"  ◇ 基礎の形状係数", 48) + u(u8"β    0.500"),
              col(u8"  ◇ 平均Ｎ値", 48) + u(u8"Ｎ    20.0"),
              col(u8"  ◇ φを求める式", 48) + u(u8"φ = sqrt(20･N)+15ﾟ（漁港）"),
              col(u8"", 48) + u(u8"φ   35.000"),
              col(u8"  ◇ 支持力係数", 48) + u(u8"Ｎr  37.200    Ｎq  33.300")};
const V kMethod{col(u8"  ◇ 支持力検討方法", 48) + u(u8"限界法肩幅より上層地盤が「有限」"),
                col(u8"", 48) + u(u8"か「無限」を判定して検討")};
// The second line starts at 49 so that its text stands behind the opening bracket of the first,
// which is 2 bytes wide: 47 + 2 = 49.
const V kNqGamma{col(u8"  ◇ 上層地盤が有限の場合のＮq項のγの取り扱い", 47) + u(u8"「基礎捨石のγ」と「在来地盤のγ」の"),
                 col(u8"", 49) + u(u8"小さい方を使用")};
// Index 1 is the seaward side and index 2 the harbour side. The mound's two lines come first, then
// those of the excavated bottom.
const V kMound{col(u8"  ◇ マウンド法肩幅、法面水平距離(港外側)", 48) + u(u8"ｌ1   5.000    ｓ1   6.000"),
               col(u8"  ◇ マウンド法肩幅、法面水平距離(港内側)", 48) + u(u8"ｌ2   7.000    ｓ2   8.000"),
               col(u8"  ◇ 床掘底面法肩幅、法面水平距離(港外側)", 48) + "tl1   1.000    ts1   2.000",
               col(u8"  ◇ 床掘底面法肩幅、法面水平距離(港内側)", 48) + "tl2   3.000    ts2   4.000"};
const V kClay{col(u8"  ◇ 粘着力増加係数", 48) + u(u8"ｋ    1.500"),
              col(u8"  ◇ 基準面における土の粘着力", 48) + u(u8"ｃ   20.000"),
              col(u8"  ◇ 粘着力基準高", 53) + "-14.500"};
// Kinds 4 and 5 print this group. It has its own three cohesion lines, so kClay is not added to
// it.
const V kScp{col(u8"  ◇ 置換率", 48) + u(u8"α    0.700"),
             col(u8"  ◇ 砂杭         内部摩擦角", 48) + u(u8"φ   30.000"),
             col(u8"  ◇ 砂杭         単位体積重量", 48) + u(u8"γs   9.000"),
             col(u8"  ◇ 砂杭         支持力係数", 48) + u(u8"Ｎr  10.500    Ｎq  12.250"),
             col(u8"  ◇ 砂杭間粘性土 粘着力増加係数", 48) + u(u8"ｋ    2.000"),
             col(u8"  ◇ 砂杭間粘性土 粘着力", 48) + u(u8"ｃ   15.000"),
             col(u8"  ◇ 砂杭間粘性土 粘着力基準高", 53) + "-16.000"};

// Only the list as a whole starts with the marker and the number of sections; the sections after
// the first are set apart by a line "@-1".
V ground_head(int n_sec) {
  return iltest::kMarker1 + V{u(u8"【地盤条件】"), "", col(u8" ◎ 検討断面数", 48) + std::to_string(n_sec)};
}

// The blank line above a heading belongs to the section, so it follows the "@-1" line from the
// second section on.
V kind_line(const char8_t* text) { return V{"", u(text)}; }

TEST(GroundSections, EveryKindUnderTheFishingPortStandard) {
  auto in = iltest::model();
  in->dc.std = 2;
  in->dc.n_sec = 5;
  // Section s gets kind s + 1, so the five sections run through kinds 1 to 5 in order.
  for (int s = 0; s < 5; ++s) in->sec[s] = ground(s + 1);
  const V bare{"@-1"};
  // ground() sets brg_mode and nq_gam to 1 for all five, yet only sand (1) and clay (3) print the
  // method and mound lines, and only sand the line on γ. The last section ends with a blank line
  // instead of "@-1".
  const V expect = ground_head(5) +
                   // Sandy ground: with the fishing-port standard its bearing method and mound lines.
                   kind_line(u8" ◎ 砂質土地盤") + kDs + kWeights + kSand + kMethod + kNqGamma + kMound +
                   bare + kind_line(u8" ◎ 砂質土地盤＋粘性土地盤") + kDs + kDnBelow + kWeights + kSand + kClay +
                   bare + kind_line(u8" ◎ 粘性土地盤") + kDn + kWeights + kClay + kMethod + kMound +
                   bare + kind_line(u8" ◎ 砂質土＋ＳＣＰ改良地盤") + kDs + kDnBelow + kWeights + kSand + kScp +
                   bare + kind_line(u8" ◎ ＳＣＰ改良地盤") + kDs + kWeights + kScp + V{""};
  iltest::expect_lines(iltest::written([&](platform::TextWriter& w) { inputlist::chk_ground(*in, w); }), expect);
}

TEST(GroundSections, PortStandardAndOtherChoices) {
  auto in = iltest::model();
  in->dc.std = 1;
  in->dc.n_sec = 3;
  in->sec[0] = ground(1);
  in->sec[0].brg_mode = 0;  // no method lines under the port standard, whatever the switch
  in->sec[0].phi_frm = 6;
  in->sec[1] = ground(3);   // clay under the port standard: no method and mound lines
  in->sec[2] = ground(0);   // no kind: the last kind's heading, no embedment
  // A changed copy, since kSand is shared with the other tests. Formula 6 stands for a given φ and
  // alters only the formula line; the φ of 35 below it stays.
  V sand = kSand;
  sand[2] = col(u8"  ◇ φを求める式", 48) + u(u8"入力値を使用");
  const V expect = ground_head(3) + kind_line(u8" ◎ 砂質土地盤") + kDs + kWeights + sand + V{"@-1"} +
                   kind_line(u8" ◎ 粘性土地盤") + kDn + kWeights + kClay + V{"@-1"} +
                   kind_line(u8" ◎ ＳＣＰ改良地盤") + kWeights + V{""};
  iltest::expect_lines(iltest::written([&](platform::TextWriter& w) { inputlist::chk_ground(*in, w); }), expect);
}

// The line on γ and the mound lines stay under the fishing-port standard even with brg_mode 0;
// only the wording of the method changes.
TEST(GroundSections, FormerMethodAndRubbleWeightAreOneLineEach) {
  auto in = iltest::model();
  in->dc.std = 2;
  in->dc.n_sec = 1;
  in->sec[0] = ground(1);
  in->sec[0].brg_mode = 0;
  in->sec[0].nq_gam = 0;
  // The γ wording begins with a blank after the padding to 47, so its text starts at 48 like the
  // other values.
  const V expect = ground_head(1) + kind_line(u8" ◎ 砂質土地盤") + kDs + kWeights + kSand +
                   V{col(u8"  ◇ 支持力検討方法", 48) + u(u8"旧基準の方法"),
                     col(u8"  ◇ 上層地盤が有限の場合のＮq項のγの取り扱い", 47) + u(u8" 基礎捨石のγを使用")} +
                   kMound + V{""};
  iltest::expect_lines(iltest::written([&](platform::TextWriter& w) { inputlist::chk_ground(*in, w); }), expect);
}

TEST(GroundSections, PhiFormulas) {
  const char8_t* const texts[] = {u8"φ = sqrt(12･N)+15ﾟ（港湾）", u8"φ = sqrt(12･N)+20ﾟ（港湾）",
                                  u8"φ = sqrt(12･N)+25ﾟ（港湾）", u8"φ = sqrt(20･N)+15ﾟ（漁港）",
                                  u8"φ = sqrt(15･N)+15ﾟ（道路･河川）"};
  // phi_frm counts from 1 and the table from 0, hence f - 1. Formula 6, the given value, is
  // checked in PortStandardAndOtherChoices.
  for (int f = 1; f <= 5; ++f) {
    auto in = iltest::model();
    in->dc.n_sec = 1;
    in->sec[0] = ground(1);
    in->sec[0].phi_frm = f;
    const V text = iltest::written([&](platform::TextWriter& w) { inputlist::chk_ground(*in, w); });
    const std::string line = col(u8"  ◇ φを求める式", 48) + u(texts[f - 1]);
    // Only the formula line is looked up, because ground() keeps φ at 35 whatever the formula. The
    // streamed f tells which formula failed.
    EXPECT_NE(std::find(text.begin(), text.end(), line), text.end()) << f;
  }
}

}  // namespace
