// The pages of the wave-recession conditions (波条件), the fill shape (盛土形状)
// and the earth pressures given as input (土圧強度, 土圧).
#include <array>

#include "common/print_data.h"
#include "inputlist/check_list.h"
#include "inputlist/page_text.h"

namespace inputlist {

using common::pfm_blank;
using common::pfm_line;

namespace {

constexpr int kWaveCases = 3;  // wave-recession cases of the conditions table

// The cell of a wave case that is not studied, or whose value does not apply.
constexpr const char* kDashCell = "  ──────";

// A row of the wave conditions table: the label, then one cell per wave case,
// the dash cell where the case is not studied or `shown` says the value does
// not apply, else the value ("  %12.3f").
template <class Shown>
void value_row(const common::WaveCase& wv, TextWriter& out, const char* label,
               const std::array<double, common::kWaveSlots>& v, Shown shown) {
  lead(out, label);
  for (int w = 0; w < kWaveCases; ++w) {
    if (wv.wv_on[w] != 1 || !shown(w)) {
      lead(out, kDashCell);
    } else {
      out.printf("  %12.3f", v[w]);
    }
  }
  end_line(out);
}

// A row of switch texts: the first text when the switch is 0, else the second.
void switch_row(const common::WaveCase& wv, TextWriter& out, const char* label,
                const std::array<int, common::kWaveSlots>& sw, const char* when0, const char* otherwise) {
  lead(out, label);
  for (int w = 0; w < kWaveCases; ++w) lead(out, wv.wv_on[w] != 1 ? kDashCell : sw[w] == 0 ? when0 : otherwise);
  end_line(out);
}

const char* dap_heading(int c) {
  switch (c) {
    case 0: return "   ◎ 常  時 L.W.L.";
    case 1: return "   ◎ 地震時 L.W.L.";
    case 2: return "   ◎ 常  時 H.W.L.";
    default: return "   ◎ 地震時 H.W.L.";
  }
}

// The given earth pressures of case c: intensities per segment of the wall
// back (dap_mode 1) or resultants and moments per study point.
void dap_case(const InputModel& in, int c, TextWriter& out) {
  if (c < 4) {
    pfm_line(out, "%s", dap_heading(c));
  } else {
    pfm_line(out, "   ◎ 引き波時%d", c - 4);
  }
  if (in.dc.dap_mode == 1) {
    pfm_line(out, "                  作用レベル  作用レベル    土圧強度    土圧強度  ");
    pfm_line(out, "        検討点       上限        下限         上限        下限    ");
    for (int j = 0; j < in.dc.n_pt; ++j) {
      const common::EarthPressureInput& e = in.dap[c][j];
      for (int k = 0; k < in.pt[j].n_bk - 1; ++k) {
        pfm_line(out, "           %c       %+8.3f    %+8.3f     %8.3f    %8.3f  ", point_letter(j),
                 e.seg[k][0], e.seg[k][1], e.pa[k][0], e.pa[k][1]);
      }
    }
  } else {
    pfm_line(out, "                                           土圧水平力  土圧鉛直力  ");
    pfm_line(out, "        検討点    土圧水平力  土圧鉛直力   モーメント  モーメント  ");
    for (int j = 0; j < in.dc.n_pt; ++j) {
      const common::EarthPressureInput& e = in.dap[c][j];
      pfm_line(out, "           %c      %9.3f   %9.3f    %9.3f   %9.3f   ", point_letter(j), e.ph, e.pv,
               e.mph, e.mpv);
    }
  }
  pfm_blank(out);
}

}  // namespace

void chk_wave(const InputModel& in, TextWriter& out) {
  const common::WaveCase& wv = in.wave;
  page_marker(out, "@-2");
  pfm_line(out, "【波条件】");
  pfm_blank(out);
  label_line(out, " ◎ 波圧公式                          ", wv.wave_frm == 0 ? "p'=0.5･w･H  " : "重複波or砕波");
  pfm_blank(out);
  pfm_line(out, " ◎ 検討潮位");
  for (int w = 0; w < kWaveCases; ++w) {
    pfm_line(out, "      潮位 (%1d)                        %s %8.3f   %s", w + 1,
             wv.wv_on[w] == 1 ? "検討する  " : "検討しない", wv.wv_lvl[w], wv.wv_name[w]);
  }
  pfm_blank(out);
  pfm_line(out, " ◎ 諸条件");
  pfm_line(out, "                                    %12s  %12s  %12s", wv.wv_name[0], wv.wv_name[1], wv.wv_name[2]);
  auto always = [](int) { return true; };
  value_row(wv, out, "      設計波高 ＨD                  ", wv.wv_h, always);
  switch_row(wv, out, "      波長ＳＷ                      ", wv.wl_sw, "    Ｔより計算", "    Ｌ直接入力");
  // The period applies when the wave length is computed from it, the wave length when it is given.
  value_row(wv, out, "      周期   Ｔ                     ", wv.wv_t, [&](int w) { return wv.wl_sw[w] != 1; });
  value_row(wv, out, "      波長   Ｌ                     ", wv.wv_l, [&](int w) { return wv.wl_sw[w] != 0; });
  value_row(wv, out, "      ｈでの海底高さ                ", wv.sb_h, always);
  value_row(wv, out, "      ｄでの海底高さ                ", wv.sb_d, always);
  switch_row(wv, out, "      揚圧力ＳＷ                    ", wv.up_sw, "      考慮する", "    考慮しない");
  switch_row(wv, out, "      残留水圧ＳＷ                  ", wv.rw_sw, "      考慮する", "    考慮しない");
  pfm_blank(out);
}

void chk_fill(const InputModel& in, TextWriter& out) {
  const common::FillProfile& fp = in.fp;
  page_marker(out, "@-2");
  pfm_line(out, "【盛土形状】");
  pfm_blank(out);
  pfm_line(out, " ◎ 盛土形状構成点       No       Ｘ         Ｙ");
  for (int i = 0; i < fp.n_fp; ++i) {
    pfm_line(out, "                         %2d    %7.3f    %7.3f", i + 1, fp.fp_x[i], fp.fp_y[i]);
  }
  pfm_blank(out, 2);
  pfm_line(out, " ◎ 盛土土層         層上限       γ         γ' ");
  for (int i = 0; i < fp.n_fl; ++i) {
    const common::FillLayer& l = in.fl[i];
    pfm_line(out, "                    %7.3f     %6.3f     %6.3f", l.top, l.gt, l.gs);
  }
  pfm_blank(out);
}

void chk_dap(const InputModel& in, TextWriter& out) {
  page_marker(out, "@-2");
  if (in.dc.dap_mode == 1) {
    pfm_line(out, "【土圧強度】");
    pfm_blank(out);
  } else if (in.dc.dap_mode == 2) {
    pfm_line(out, "【土圧】");
    pfm_blank(out);
  }
  // Cases 0 to 3 are the design cases (digit tide * 2 + cond), 4 to 6 the wave-recession cases.
  for (int c = 0; c < 7; ++c) {
    if (c < 4) {
      if (in.dc.case_on[c / 2][c % 2] != 0) dap_case(in, c, out);
      continue;
    }
    if (in.wave.wave_on != 1) break;
    if (in.wave.wv_on[c - 4] == 1) dap_case(in, c, out);
  }
}

}  // namespace inputlist
