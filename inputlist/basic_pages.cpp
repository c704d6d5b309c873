// The four pages of the basic conditions (基本条件): design conditions, safety
// factors and surcharge, earth pressure options, reaction and wave options.
#include "common/print_data.h"
#include "inputlist/check_list.h"
#include "inputlist/page_text.h"

namespace inputlist {

using common::pfm_blank;
using common::pfm_line;

namespace {

// Only the value 1 reads as studied. Any other value, 2 or a negative one included, prints 検討しない.
const char* studied(int on) { return on == 1 ? "検討する" : "検討しない"; }
// The test runs the other way from studied: only 0 prints 計算しない, so a flag of 2 reads as computed
// here but as not studied there. The two are not interchangeable for flags outside 0 and 1.
const char* computed(int on) { return on == 0 ? "計算しない" : "計算する"; }

// Page 1: job, design standard, design cases, tide levels, seismic
// coefficients, unit weight of water, levels and calculation switches.
void design_page(const InputModel& in, TextWriter& out) {
  const common::DesignConditions& dc = in.dc;
  // Each of the four pages writes this marker ahead of its title line, so a new page needs its own
  // before any text.
  page_marker(out, "@-1");
  pfm_line(out, "【基本条件-１】");
  pfm_blank(out);
  // The name is padded on the right to 64 characters so that the closing bracket keeps its column.
  // A longer name is not cut and pushes the bracket out.
  pfm_line(out, " ◎ 業務名称 [%-64s]", in.job.job_name);
  // Any code other than 1 and 2 falls through to the road and river standard, with no message for
  // an unknown one.
  label_line(out, " ◎ 設計基準                               ",
             dc.std == 1 ? "港湾基準" : dc.std == 2 ? "漁港基準" : "道路、河川基準");
  pfm_blank(out);
  pfm_line(out, " ◎ 検討パターン                           ");
  // The first index of case_on is the tide level (0 L.W.L., 1 H.W.L.), the second the condition (0
  // ordinary, 1 earthquake).
  label_line(out, "  ◇ L.W.L.時 常  時                       ", studied(dc.case_on[0][0]));
  label_line(out, "  ◇ L.W.L.時 地震時                       ", studied(dc.case_on[0][1]));
  label_line(out, "  ◇ H.W.L.時 常  時                       ", studied(dc.case_on[1][0]));
  label_line(out, "  ◇ H.W.L.時 地震時                       ", studied(dc.case_on[1][1]));
  pfm_blank(out);
  label_line(out, " ◎ 引き波時検討                           ", in.wave.wave_on == 1 ? "検討する  " : "検討しない");
  // The dynamic water pressure line appears only when eq_on is 1, so the page is one line shorter
  // otherwise.
  if (dc.eq_on == 1) {
    label_line(out, " ◎ 地震時動水圧                           ", dc.dsu_on == 1 ? "考慮する  " : "考慮しない");
  }
  pfm_blank(out);
  pfm_line(out, " ◎ 潮  位");
  // Levels carry an explicit sign in a field of eight: 1.5 prints as +1.500 with two blanks before
  // it.
  pfm_line(out, "  ◇ H.W.L.                                %+8.3f", dc.hwl);
  pfm_line(out, "  ◇ L.W.L.                                %+8.3f", dc.lwl);
  pfm_line(out, " ◎ 残留水位");
  pfm_line(out, "  ◇ R.W.L.                                %+8.3f", dc.rwl);
  pfm_blank(out);
  pfm_line(out, " ◎ 設計震度");
  pfm_line(out, "  ◇ 土圧用                                %8.2f", dc.kh_ep);
  pfm_line(out, "  ◇ 慣性力用                              %8.2f", dc.kh_in);
  // Mode 1 also prints the entered coefficient on a line of its own. Every mode other than 1 and 3
  // ends in the last branch, 0 included.
  if (dc.kd_mode == 1) {
    pfm_line(out, " ◎ 見かけの震度                           入力値を使用");
    pfm_line(out, "                                           %8.2f", dc.kd_in);
  } else if (dc.kd_mode == 3) {
    pfm_line(out, " ◎ 見かけの震度                           荒井･横井の提案式使用");
  } else {
    pfm_line(out, " ◎ 見かけの震度                           二建の提案式使用");
  }
  pfm_blank(out);
  pfm_line(out, " ◎ 水の単位体積重量                       %8.2f", dc.gw);
  pfm_blank(out);
  lead(out, " ◎ 動水圧計算時水深Ｈにおける地盤高       ");
  // The entered level dsu_lvl is shown only when it is the one chosen; with 0 its stored value
  // stays off the list.
  if (dc.dsu_sb == 0) {
    pfm_line(out, "壁体底面位置を使用");
  } else {
    pfm_line(out, "入力位置を使用  %+8.3f", dc.dsu_lvl);
  }
  pfm_blank(out);
  lead(out, " ◎ 天端高                                 ");
  // In automatic mode top_lvl is not printed, whatever it holds.
  if (dc.top_mode == 0) {
    pfm_line(out, "自動設定");
  } else {
    pfm_line(out, "入力位置を使用  %+8.3f", dc.top_lvl);
  }
  pfm_blank(out);
  label_line(out, " ◎ 土圧計算                               ",
             dc.dap_mode == 0 ? "計算する" : dc.dap_mode == 1 ? "土圧強度入力値を使用" : "土圧入力値を使用");
  pfm_blank(out);
  lead(out, " ◎ L.W.L.からH.W.L.まで検討               ");
  if (dc.trs_on == 0) {
    pfm_line(out, "検討しない");
  } else {
    pfm_line(out, "指定ピッチで検討する %8.3f", dc.trs_step);
  }
  pfm_blank(out);
}

// Page 2: required safety factors, surcharge zones, surcharge on the wall and
// the fill shape.
void safety_page(const InputModel& in, TextWriter& out) {
  const common::SafetyFactors& sf = in.sf;
  const common::SurchargeZone& sz = in.sz;
  page_marker(out, "@-1");
  pfm_line(out, "【基本条件-２】");
  pfm_blank(out);
  pfm_line(out, " ◎ 安 全 率                              常  時    地震時");
  // In each pair of this table index 0 is the ordinary condition and index 1 the earthquake.
  pfm_line(out, "  ◇ 滑    動                              %5.2f     %5.2f", sf.fs_slide[0], sf.fs_slide[1]);
  pfm_line(out, "  ◇ 転    倒                              %5.2f     %5.2f", sf.fs_over[0], sf.fs_over[1]);
  pfm_line(out, "  ◇ 支 持 力(砂質土)                      %5.2f     %5.2f", sf.fs_sand[0], sf.fs_sand[1]);
  pfm_line(out, "  ◇ 支 持 力(粘性土)                      %5.2f     %5.2f", sf.fs_clay[0], sf.fs_clay[1]);
  pfm_line(out, "  ◇ 支 持 力(SCP地盤)                     %5.2f     %5.2f", sf.fs_scp[0], sf.fs_scp[1]);
  // A field of six after four blanks ends in the same column as the neighbours' field of five
  // after five blanks. A change to one width needs the blanks changed with it.
  pfm_line(out, "  ◇ 許容端趾圧                           %6.2f    %6.2f", sf.qa_toe[0], sf.qa_toe[1]);
  pfm_line(out, "  ◇ 偏心傾斜荷重                          %5.2f     %5.2f", sf.fs_ecc[0], sf.fs_ecc[1]);
  pfm_blank(out);
  pfm_line(out, " ◎ 上載荷重");
  pfm_line(out, "               作用位置(m)               作用力(kN/m$U2$Z)");
  pfm_line(out, "                                 L.W.L.時          H.W.L.時");
  pfm_line(out, "                              常  時   地震時   常  時   地震時   引波時");
  // All three zones are printed, unused ones too. The loads q[r][0] to q[r][4] follow the headings
  // above: L.W.L. ordinary and earthquake, H.W.L. ordinary and earthquake, then wave recession.
  for (int r = 0; r < 3; ++r) {
    pfm_line(out, "           %7.3f～%7.3f  %7.3f  %7.3f  %7.3f  %7.3f  %7.3f", sz.x1[r], sz.x2[r], sz.q[r][0],
             sz.q[r][1], sz.q[r][2], sz.q[r][3], sz.q[r][4]);
  }
  pfm_blank(out);
  label_line(out, " ◎ 壁体上の上載荷重を考慮した支持力計算        ", computed(in.dc.hsj_q));
  label_line(out, " ◎ 壁体上の上載荷重を考慮した滑動/転倒の計算   ", computed(in.dc.ant_q));
  pfm_blank(out);
  if (in.fp.fill_on == 0) {
    pfm_line(out, " ◎ 盛土形状                               直線形状");
  } else {
    pfm_line(out, " ◎ 盛土形状                               盛土形状");
  }
  // This choice is printed even when fill_on is 0 and the line above reports a straight shape.
  if (in.opt.fill_ang == 0) {
    pfm_line(out, " ◎ 盛土形状内の崩壊角                     第１層の崩壊角を使用");
  } else {
    pfm_line(out, " ◎ 盛土形状内の崩壊角                     90度(直上がり)を使用");
  }
}

// Page 3: the options of the earth pressure calculation.
void earth_pressure_page(const InputModel& in, TextWriter& out) {
  const common::CalcOptions& opt = in.opt;
  page_marker(out, "@-1");
  pfm_line(out, "【基本条件-３】");
  pfm_blank(out);
  label_line(out, " ◎ 土圧係数                           ",
             opt.ep_sep == 0 ? "土圧合力より水平(cos)／鉛直(sin)を計算" : "土圧強度を水平力とし、鉛直力は(tan)で計算");
  label_line(out, " ◎ 地震時残留水位での土圧強度         ", opt.ep_rwl == 0 ? "不連続" : "連続");
  label_line(out, " ◎ 土圧鉛直力 sin(ψ+δ)<0 の場合     ", opt.ep_neg == 0 ? "－値で計算" : "0.0として計算");
  lead(out, " ◎ 上載荷重複数作用時                 ");
  // Only the last choice takes two lines; the second is indented by hand to stand under the value
  // column.
  if (opt.q_multi == 0) {
    pfm_line(out, "各土層の崩壊面で求めたＷを使用");
  } else if (opt.q_multi == 1) {
    pfm_line(out, "各検討面（最下土圧作用点）で求めたＷを使用");
  } else {
    pfm_line(out, "最下検討面の最下土圧作用点で求めたＷを");
    pfm_line(out, "                                       全ての土層で使用");
  }
  label_line(out, " ◎ 残留水圧下端                       ", opt.rw_bot == 0 ? "検討面まで作用" : "最下土圧作用点まで作用");
}

// Page 4: the ground reaction options and the options of the wave-recession cases.
void reaction_page(const InputModel& in, TextWriter& out) {
  const common::CalcOptions& opt = in.opt;
  page_marker(out, "@-1");
  pfm_line(out, "【基本条件-４】");
  pfm_blank(out);
  label_line(out, " ◎ 偏心量 e<0 の場合の反力            ", opt.ecc_neg == 0 ? "等分布とする" : "偏心の方向を逆にする");
  label_line(out, " ◎ 偏心量 e<0 の場合の分散角          ",
             opt.ecc_ang == 0 ? "30ﾟ+θ,30ﾟ-θ (θ=tan-1(H/V) )" : "30ﾟ   ,30ﾟ    (θ=0 )");
  label_line(out, " ◎ 背面側分散角                       ",
             opt.back_ang == 0 ? "30ﾟ-θ (θ=tan-1(H/V) )" : "30ﾟ    (θ=0 )");
  label_line(out, " ◎ ２層目の地盤反力計算方法           ",
             opt.lay2_rx == 0 ? "１層目の地盤反力より求める" : "壁体底面の地盤反力より求める");
  // These are texts only; no level is calculated here. With a studied level of 1.0, HWL 2.5 and
  // LWL 0.4, the four rules would give 1.5, 2.0, 0.6 and 0.8. Any code other than 0, 1 and 2
  // prints the fourth.
  const char* rwl_rule = opt.wv_rwl == 0   ? "RWL = 検討潮位 + ( HWL - 検討潮位 )*1/3"
                         : opt.wv_rwl == 1 ? "RWL = 検討潮位 + ( HWL - 検討潮位 )*2/3"
                         : opt.wv_rwl == 2 ? "RWL = LWL + ( 検討潮位 - LWL )*1/3"
                                           : "RWL = LWL + ( 検討潮位 - LWL )*2/3";
  label_line(out, " ◎ 引き波時残留水位                   ", rwl_rule);
  pfm_line(out, "  ◇ 小数点以下桁数                        %2d 桁", opt.wv_dec);
  // The wave texts on this page do not depend on wave_on, so they are listed even when page 1 says
  // the recession case is not studied.
  const char* uplift = opt.pu_mode == 0   ? "壁体底面はpuの値､底面以外ではその面の波圧強度"
                       : opt.pu_mode == 1 ? "全ての検討面でpuの値を使用"
                                          : "全ての検討面で波圧強度を使用";
  label_line(out, " ◎ 引き波時揚圧力                     ", uplift);
  pfm_blank(out);
}

}  // namespace

// Writes the four pages in the order of their title numbers, which are fixed in the page texts;
// reordering the calls would leave the numbers out of sequence. The input is only read, and out
// must already be open.
void chk_basic(const InputModel& in, TextWriter& out) {
  design_page(in, out);
  safety_page(in, out);
  earth_pressure_page(in, out);
  reaction_page(in, out);
}

}  // namespace inputlist
