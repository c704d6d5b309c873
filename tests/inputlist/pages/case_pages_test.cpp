// The pages of the wave-recession conditions, the fill shape and the given
// earth pressures, line by line for models set by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inputlist/check_list.h"
#include "tests/inputlist/pages/check_list_util.h"

namespace {

using iltest::col;
using iltest::u;
using iltest::operator+;
using V = std::vector<std::string>;

// Two blanks and six double-byte strokes make 14 Shift-JIS bytes, the width of a value such as "
// 3.500", so a dash fills a column without shifting the next one.
const std::string kDash = u(u8"  ──────");

TEST(WaveConditions, CasesNotStudiedAndValuesThatDoNotApplyShowDashes) {
  auto in = iltest::model();
  common::WaveCase& wv = in->wave;
  wv.wave_on = 1;
  wv.wave_frm = 1;
  // 1 marks a case as studied, 2 as not studied. Case 2 still gets a height, period and sea bed
  // levels below, so its dashes must come from this switch and not from zero values.
  wv.wv_on = {1, 2, 1, 0};
  wv.wv_lvl = {1.8, 0, 0.9, 0};
  iltest::set_text(wv.wv_name[0], u8"H.W.L");
  iltest::set_text(wv.wv_name[1], u8"L.W.L");
  iltest::set_text(wv.wv_name[2], u8"任意潮位");  // 8 bytes
  // Case 3 has both a period of 9 and a length of 85.5, and just the length may show; with 0 here
  // the period shows and the length is a dash.
  wv.wl_sw = {0, 0, 1, 0};
  wv.wv_h = {3.5, 2, 4.25, 0};
  wv.wv_t = {8, 7, 9, 0};
  wv.wv_l = {0, 0, 85.5, 0};
  wv.sb_h = {-12, -11, -13, 0};
  wv.sb_d = {-10, -10, -10.5, 0};
  // Zero means considered, here and in rw_sw. Cases 1 and 3 take opposite values in the two
  // switches, so swapped rows or an inverted switch would fail.
  wv.up_sw = {0, 0, 1, 0};
  wv.rw_sw = {1, 0, 0, 0};
  const V expect = iltest::kMarker2 + V{
      u(u8"【波条件】"),
      "",
      col(u8" ◎ 波圧公式", 38) + u(u8"重複波or砕波"),
      "",
      u(u8" ◎ 検討潮位"),
      u(u8"      潮位 (1)                        検討する      1.800   H.W.L"),
      u(u8"      潮位 (2)                        検討しない    0.000   L.W.L"),
      u(u8"      潮位 (3)                        検討する      0.900   任意潮位"),
      "",
      u(u8" ◎ 諸条件"),
      col(u8"", 36) + "       H.W.L         L.W.L  " + u(u8"    任意潮位"),
      col(u8"      設計波高 ＨD", 36) + "         3.500" + kDash + "         4.250",
      // Case 1 computes its wave length from the period, case 3 is given it.
      col(u8"      波長ＳＷ", 36) + u(u8"    Ｔより計算") + kDash + u(u8"    Ｌ直接入力"),
      col(u8"      周期   Ｔ", 36) + "         8.000" + kDash + kDash,
      col(u8"      波長   Ｌ", 36) + kDash + kDash + "        85.500",
      col(u8"      ｈでの海底高さ", 36) + "       -12.000" + kDash + "       -13.000",
      col(u8"      ｄでの海底高さ", 36) + "       -10.000" + kDash + "       -10.500",
      col(u8"      揚圧力ＳＷ", 36) + u(u8"      考慮する") + kDash + u(u8"    考慮しない"),
      col(u8"      残留水圧ＳＷ", 36) + u(u8"    考慮しない") + kDash + u(u8"      考慮する"),
      "",
  };
  iltest::expect_lines(iltest::written([&](platform::TextWriter& w) { inputlist::chk_wave(*in, w); }), expect);

  wv.wave_frm = 0;
  const V text = iltest::written([&](platform::TextWriter& w) { inputlist::chk_wave(*in, w); });
  // Index 5 is the formula line, after three marker lines, the title and an empty line. The size
  // check keeps the index in range on a short page.
  ASSERT_GT(text.size(), 5u);
  EXPECT_EQ(text[5], col(u8" ◎ 波圧公式", 38) + u(u8"p'=0.5･w･H  "));
}

TEST(FillShape, SurfacePointsAndLayers) {
  auto in = iltest::model();
  common::FillProfile& fp = in->fp;
  fp.n_fp = 3;
  fp.fp_x = {12, 20, 40};
  fp.fp_y = {3, 5, 5.5};
  fp.n_fl = 2;
  // Upper limit, γ and γ' stand in the order printed; the fourth value has no column on the page.
  in->fl[0] = {5.5, 18, 10, 0};
  in->fl[1] = {3, 19, 11.5, 0};
  const V expect = iltest::kMarker2 + V{
      u(u8"【盛土形状】"),
      "",
      u(u8" ◎ 盛土形状構成点       No       Ｘ         Ｙ"),
      "                          1     12.000      3.000",
      "                          2     20.000      5.000",
      "                          3     40.000      5.500",
      "",
      "",
      u(u8" ◎ 盛土土層         層上限       γ         γ' "),
      "                      5.500     18.000     10.000",
      "                      3.000     19.000     11.500",
      "",
  };
  iltest::expect_lines(iltest::written([&](platform::TextWriter& w) { inputlist::chk_fill(*in, w); }), expect);
}

// ---------------------------------------------------------------------------
// Given earth pressures: two study points, a with one segment of the wall
// back and b with two.

std::unique_ptr<common::InputModel> dap_model(int mode) {
  auto in = iltest::model();
  in->dc.dap_mode = mode;
  in->dc.n_pt = 2;
  // n_bk counts points and a segment lies between two neighbours, so 2 points give a one row and 3
  // points give b two.
  in->pt[0].n_bk = 2;
  in->pt[1].n_bk = 3;
  // The outer index is the water level, L.W.L. first, and the inner one normal before earthquake.
  in->dc.case_on = {{{1, 0}, {1, 0}}};
  in->wave.wave_on = 1;
  in->wave.wv_on = {2, 1, 2, 0};
  // Index 0 is L.W.L. normal, 2 is H.W.L. normal and 5 the second wave case. Adding c ties values
  // to their case: a's lower intensity becomes 12.5, 14.5 and 17.5, so reading the wrong case
  // fails.
  for (int c : {0, 2, 5}) {
    common::EarthPressureInput& a = in->dap[c][0];
    a.seg[0] = {3, 1};
    a.pa[0] = {0, 12.5 + c};
    common::EarthPressureInput& b = in->dap[c][1];
    b.seg[0] = {3, 1};
    b.seg[1] = {1, -12.5};
    b.pa[0] = {0, 12.5};
    b.pa[1] = {15, 80.25 + c};
    a.ph = 100 + c, a.pv = 20, a.mph = -150.5, a.mpv = 240;
    b.ph = 1234.5, b.pv = 300.25 + c, b.mph = -7000, b.mpv = 3600.125;
  }
  return in;
}

V dap_page(const common::InputModel& in) {
  return iltest::written([&](platform::TextWriter& w) { inputlist::chk_dap(in, w); });
}

TEST(GivenEarthPressures, IntensitiesOfTheStudiedCasesOnly) {
  auto in = dap_model(1);
  const V head{u(u8"                  作用レベル  作用レベル    土圧強度    土圧強度  "),
               u(u8"        検討点       上限        下限         上限        下限    ")};
  // Case c's rows: a's segment, then b's two.
  auto rows = [](const char* a_pa, const char* b_pa) {
    // Both arguments carry their own padding to 12 columns. The empty string is the blank line
    // that closes a case.
    return V{std::string("           a         +3.000      +1.000        0.000") + a_pa + "  ",
             "           b         +3.000      +1.000        0.000      12.500  ",
             std::string("           b         +1.000     -12.500       15.000") + b_pa + "  ", ""};
  };
  // L.W.L. normal and H.W.L. normal are studied; of the wave cases only the second (shown as 1).
  const V expect = iltest::kMarker2 + V{u(u8"【土圧強度】"), ""} + V{u(u8"   ◎ 常  時 L.W.L.")} + head +
                   rows("      12.500", "      80.250") + V{u(u8"   ◎ 常  時 H.W.L.")} + head +
                   rows("      14.500", "      82.250") + V{u(u8"   ◎ 引き波時1")} + head +
                   rows("      17.500", "      85.250");
  iltest::expect_lines(dap_page(*in), expect);
}

TEST(GivenEarthPressures, ResultantsWithoutWaveCases) {
  auto in = dap_model(2);
  // wv_on still marks the second wave case as studied, so this checks that wave_on set to 2 keeps
  // it off the page.
  in->wave.wave_on = 2;
  in->dc.case_on = {{{0, 0}, {1, 1}}};
  // dap_model leaves case 3, H.W.L. with earthquake, at zero. After the copy both blocks expect
  // case 2's rows: 100 + 2 for a's horizontal force, 300.25 + 2 for b's vertical one.
  in->dap[3] = in->dap[2];
  const V head{u(u8"                                           土圧水平力  土圧鉛直力  "),
               u(u8"        検討点    土圧水平力  土圧鉛直力   モーメント  モーメント  ")};
  const V rows{"           a        102.000      20.000     -150.500     240.000   ",
               "           b       1234.500     302.250    -7000.000    3600.125   ", ""};
  const V expect = iltest::kMarker2 + V{u(u8"【土圧】"), ""} + V{u(u8"   ◎ 常  時 H.W.L.")} + head + rows +
                   V{u(u8"   ◎ 地震時 H.W.L.")} + head + rows;
  iltest::expect_lines(dap_page(*in), expect);
}

TEST(GivenEarthPressures, OtherModeHasNoTitle) {
  auto in = dap_model(3);
  in->dc.case_on = {{{0, 1}, {0, 0}}};
  in->wave.wave_on = 0;
  const V text = dap_page(*in);
  ASSERT_GE(text.size(), 4u);
  // Mode 3 drops the title and its blank line, so the case heading directly follows the marker
  // lines. The lines after it are not compared.
  EXPECT_EQ(V(text.begin(), text.begin() + 4), (V{"@-2", "", "", u(u8"   ◎ 地震時 L.W.L.")}));
}

}  // namespace
