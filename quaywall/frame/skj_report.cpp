// The input-conditions chapter of the report (chapter 1): the list
// KBW00SKJ.PDT and its generated page KBW_SKJ.PFM, written once at start-up.
#include "quaywall/frame/skj_report.h"

#include <algorithm>

#include "common/print_data.h"

namespace quaywall {

namespace {

using common::pfm_blank;
using common::pfm_line;

constexpr double kLoadTol = 0.00001;  // a zone load below this (a negative one too) is no load

// The surcharge table of section 1-4 (上載荷重). Load columns: normal = load
// case 0 (L.W.L. normal), seismic = 1 (L.W.L. seismic), wave = 4 (wave recession).
void skj_surcharge(const Quaywall& q, platform::TextWriter& page) {
  const common::SurchargeZone& sz = q.in.sz;
  const int eq_on = q.in.dc.eq_on;
  const bool wave = q.in.wave.wave_on == 1 && eq_on == 1;
  const bool seismic = !wave && eq_on == 1;

  // Fewer than two zones act (or the ground surface is inclined): the loads of zone 0.
  if (q.cs.multi_zone == 0) {
    if (wave) {
      pfm_line(page, "                                            常  時   地震時   引波時");
      pfm_line(page, "                                           (kN/m$U2$Z)  (kN/m$U2$Z)  (kN/m$U2$Z)");
      pfm_line(page, "                                           %7.3f  %7.3f  %7.3f", sz.q[0][0], sz.q[0][1], sz.q[0][4]);
    } else if (seismic) {
      pfm_line(page, "                                                     常  時   地震時");
      pfm_line(page, "                                                    (kN/m$U2$Z)  (kN/m$U2$Z)");
      pfm_line(page, "                                                    %7.3f  %7.3f", sz.q[0][0], sz.q[0][1]);
    } else {
      pfm_line(page, "                                                              常  時");
      pfm_line(page, "                                                             (kN/m$U2$Z)");
      pfm_line(page, "                                                             %7.3f", sz.q[0][0]);
    }
    return;
  }

  // Two or more zones: one row per zone that carries a load in a column shown
  // (the normal and the seismic load are tested also where only the normal
  // column is shown).
  if (wave) {
    pfm_line(page, "                             作用位置       常  時   地震時   引波時");
    pfm_line(page, "                                (m)        (kN/m$U2$Z)  (kN/m$U2$Z)  (kN/m$U2$Z)");
  } else if (seismic) {
    pfm_line(page, "                                      作用位置       常  時   地震時");
    pfm_line(page, "                                         (m)        (kN/m$U2$Z)  (kN/m$U2$Z)");
  } else {
    pfm_line(page, "                                            作用位置         常  時");
    pfm_line(page, "                                               (m)          (kN/m2)");
  }
  for (int i = 0; i < 3; ++i) {
    const auto& z = sz.q[i];
    bool loaded = z[0] >= kLoadTol || z[1] >= kLoadTol || (wave && z[4] >= kLoadTol);
    if (!loaded) continue;
    if (wave) {
      pfm_line(page, "                           %7.3f～%7.3f  %7.3f  %7.3f  %7.3f", sz.x1[i], sz.x2[i], z[0], z[1], z[4]);
    } else if (seismic) {
      pfm_line(page, "                                  %7.3f～%7.3f  %7.3f  %7.3f", sz.x1[i], sz.x2[i], z[0], z[1]);
    } else {
      pfm_line(page, "                                        %7.3f～%7.3f    %7.3f", sz.x1[i], sz.x2[i], z[0]);
    }
  }
}

// The safety factor table (安全率): sliding, overturning and the bearing
// capacities of the ground kinds in use.
void skj_safety(const Quaywall& q, platform::TextWriter& page) {
  const common::SafetyFactors& sf = q.in.sf;
  bool sand = false, clay = false, scp = false;
  int n_sec = std::clamp(q.in.dc.n_sec, 0, common::kMaxSections);
  for (int k = 0; k < n_sec; ++k) {
    int kind = q.in.sec[k].kind;
    if (kind == 1 || kind == 2 || kind == 4) sand = true;
    if (kind == 2 || kind == 3) clay = true;
    if (kind == 4 || kind == 5) scp = true;
  }
  const bool road = q.in.dc.std == 3;  // road and river standard: the eccentricity rule

  if (q.in.dc.eq_on == 1) {
    pfm_line(page, "                                                常  時        地震時");
    pfm_line(page, "   滑    動                                     %6.3f        %6.3f", sf.fs_slide[0], sf.fs_slide[1]);
    pfm_blank(page);
    if (road) {
      pfm_line(page, "   転    倒                                    |e|≦B/6      |e|≦B/3");
    } else {
      pfm_line(page, "   転    倒                                     %6.3f        %6.3f", sf.fs_over[0], sf.fs_over[1]);
    }
    pfm_blank(page);
    if (sand) {
      pfm_line(page, "   支 持 力(砂質土地盤)                         %6.3f        %6.3f", sf.fs_sand[0], sf.fs_sand[1]);
      pfm_blank(page);
    }
    if (clay) {
      pfm_line(page, "   支 持 力(粘性土地盤)                         %6.3f        %6.3f", sf.fs_clay[0], sf.fs_clay[1]);
      pfm_blank(page);
    }
    if (scp) {
      pfm_line(page, "   支 持 力(ＳＣＰ地盤)                         %6.3f        %6.3f", sf.fs_scp[0], sf.fs_scp[1]);
      pfm_blank(page);
    }
    return;
  }

  pfm_line(page, "                                                              常  時");
  pfm_line(page, "   滑    動                                                   %6.3f", sf.fs_slide[0]);
  pfm_blank(page);
  if (road) {
    pfm_line(page, "   転    倒                                                  |e|≦B/6");
  } else {
    pfm_line(page, "   転    倒                                                   %6.3f", sf.fs_over[0]);
  }
  pfm_blank(page);
  if (sand) {
    pfm_line(page, "   支 持 力(砂質土地盤)                                       %6.3f", sf.fs_sand[0]);
    pfm_blank(page);
  }
  if (clay) {
    pfm_line(page, "   支 持 力(粘性土地盤)                                       %6.3f", sf.fs_clay[0]);
    pfm_blank(page);
  }
  if (scp) {
    pfm_line(page, "   支 持 力(ＳＣＰ地盤)                                       %6.3f", sf.fs_scp[0]);
    pfm_blank(page);
  }
}

}  // namespace

int wr_skj(Quaywall& q) {
  platform::TextWriter list;
  common::pdt_create(list, "KBW00SKJ.PDT", q.in.job, "入力条件");
  common::pdt_form(list, common::kNewPage, "KBW_SKJ.PFM");
  common::pdt_end(list);
  common::pdt_close(list);

  // The page states 60 lines whatever it holds (at most 55).
  platform::TextWriter page;
  common::pfm_create(page, "KBW_SKJ.PFM", 60, "kbw_skj.pfm");

  pfm_blank(page, 2);
  pfm_line(page, "1.設計条件");
  pfm_blank(page, 2);
  pfm_line(page, " 1-1.形状寸法");
  pfm_blank(page);
  pfm_line(page, "   壁体天端高                                                %7.3f (m)", q.cs.crown_lvl);
  pfm_blank(page);
  pfm_line(page, "   壁体底面高                                                %7.3f (m)", q.cs.base_lvl);

  pfm_blank(page, 3);
  pfm_line(page, " 1-2.潮　位");
  pfm_blank(page);
  pfm_line(page, "   H.W.L                                                     %7.3f (m)", q.in.dc.hwl);
  pfm_blank(page);
  pfm_line(page, "   L.W.L                                                     %7.3f (m)", q.in.dc.lwl);

  // R.W.L. as read: the report is written at start-up, before any case sets it.
  pfm_blank(page, 3);
  pfm_line(page, " 1-3.残留水位");
  pfm_blank(page);
  pfm_line(page, "   R.W.L                                                     %7.3f (m)", q.in.dc.rwl);

  pfm_blank(page, 3);
  pfm_line(page, " 1-4.上載荷重");
  skj_surcharge(q, page);

  pfm_blank(page, 3);
  if (q.in.dc.eq_on == 1) {
    pfm_line(page, " 1-5.設計震度");
    pfm_line(page, "   地震時土圧用                                               %6.3f", q.in.dc.kh_ep);
    pfm_blank(page);
    pfm_line(page, "   地震時慣性力用                                             %6.3f", q.in.dc.kh_in);
  }

  // The safety factors are section 1-6 after the seismic coefficients, 1-5
  // without them (7 - eq_on for the values 1 and 2; any other value, as
  // everywhere in the report, counts as no seismic cases).
  pfm_blank(page, 3);
  pfm_line(page, " 1-%d.安全率", q.in.dc.eq_on == 1 ? 6 : 5);
  skj_safety(q, page);

  common::pfm_close(page);
  return 0;
}

}  // namespace quaywall
