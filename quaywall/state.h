#pragma once
// The program data of quaywall: the input model, the case state and the
// records of the frame, and the per-study-point arrays and tables of the
// calculation steps. One instance lives for the whole run; every step takes
// it by reference as its first parameter.
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/input_model.h"
#include "common/print_data.h"
#include "platform/window.h"
#include "quaywall/drawing/records.h"
#include "quaywall/frame/records.h"
#include "quaywall/pressure/records.h"
#include "quaywall/stability/exchange_records.h"
#include "quaywall/weight/records.h"

namespace quaywall {

using common::InputModel;

struct Quaywall {
  platform::Window wnd;  // the progress window
  // The input as read. These fields of it change during a run:
  // - dc.hwl, dc.lwl: set to the levels of each trial by the continuous
  //   calculation (frame/trials.cpp); restore_levels puts them back after it.
  // - dc.rwl: set for each trial (trial_rwl), to H.W.L. in the H.W.L. design
  //   cases (frame/driver.cpp) and for each wave-recession case
  //   (set_rwl_wave, frame/work.cpp); restore_levels puts it back after the
  //   continuous calculation and before the wave-recession cases.
  // - dc.case_on: the continuous calculation studies the L.W.L. cases alone;
  //   restore_levels puts the switches back after it.
  // - pt[i]: the earth pressure step splits each wall back at R.W.L. (bk_x,
  //   bk_y, n_bk and the soil layers, pressure/layers.cpp) and sets the soil
  //   of its layers (clr_ep); save_input(q, 1) puts the study points and the
  //   soil record back at the start of every case.
  // - sz: on an inclined ground surface the case preparation keeps zone 0
  //   alone and without an end (set_load_flg, frame/work.cpp), for the rest
  //   of the run.
  // - blk[b].gam, gam_w of a box of given weight: derived from its weight by
  //   the weight step (wt_box, weight/simple_blocks.cpp), the same values at
  //   every call; never restored.
  // - sec[k].ds1, ds2 of a clay section (kind 3): set to dn1, dn2 by the
  //   bearing steps (clay_depths, stability/bearing.h), for the rest of the run.
  InputModel in;
  CaseState cs;
  FlagSettings flg;

  // Per-study-point arrays, n_pt + 1 records each, allocated once at start-up.
  std::vector<EarthPressureRecord> d;
  std::vector<DynamicWaterRecord> dsu;
  std::vector<ResidualWaterRecord> zsu;
  std::vector<ForceSummary> g;
  std::vector<StabilityResult> f;
  std::vector<WallSurcharge> jk;
  std::vector<OtherForceLoads> sg;
  std::vector<NegativePressureRecord> ha;
  WaveData wd;  // wave data of the current wave-recession case

  // The soil and study-point input as read, restored before every case, and
  // the tide levels and case switches as read (save_input, restore_levels).
  common::BackfillSoil save_soil;
  std::array<common::StudyPoint, common::kMaxPoints> save_pt{};
  SavedLevels save_lvl;

  // Wedges of the equivalent surcharge [study point][layer][end] and the
  // surcharge strips of the current case.
  Array2<std::array<WedgeGeometry, 2>, common::kMaxPoints, common::kMaxLayers> wedge{};
  SurchargeStrip strip;
  // Work of the earth pressure step: the ground-surface line of the case, the
  // strata table of the apparent seismic coefficient, the fill regions per
  // study point and the surcharge intensity over the wall-back top of the
  // study point under work.
  BackFaceProfile prof;
  std::array<KdStratum, common::kMaxLayers> strata{};
  int n_strata = 0;
  std::array<FillRegion, common::kMaxPoints> fill{};
  double omega_u = 0;

  // Weight and buoyancy of every wall block, and the item number of the
  // weight section that its pages print.
  BlockResults blk_res{};
  int item_no = 0;

  // The two bearing work areas of a case, [0] without and [1] with the
  // surcharge on the wall, allocated at start-up.
  std::array<BearingWork*, 2> brg_work{};
  std::vector<std::unique_ptr<BearingWork>> brg_store;

  // Copies of the results kept by the case driver.
  std::vector<TrialRecord> trs;          // trial area of the continuous calculation
  std::array<CaseResult, 7> case_res{};  // per case digit
  std::array<SinCase, 4> sin{};          // design cases for the .SIN file
  KsnValues ksn;
  Kl2Values kl2;  // values of the L-shaped block exchange file

  // The drawing state of the cross-section diagrams and the sheet state of
  // the ground reaction sheets.
  DrawLayout lay;
  JzmSheet jzm;
};

// Study points in use: n_pt within the capacity of the study-point table.
// The per-point arrays hold n_pt + 1 records, so this count bounds them too.
inline int points_in_use(const Quaywall& q) { return common::points_in_use(q.in); }

// Digit of the per-case file names of the current case.
inline int case_digit(const Quaywall& q) { return case_digit(q.cs); }

// Other forces in use in the slot of the case (n_frc, kept within the 10
// rows of a slot).
inline int force_count(const Quaywall& q) {
  return std::clamp(q.in.dc.n_frc[load_slot(q.cs)], 0, common::kMaxForces);
}

// The caption of the case in list titles: the case caption, or the name of
// the wave in a wave-recession case.
inline const char* case_title(const Quaywall& q) {
  const CaseState& cs = q.cs;
  return cs.phase == 1 ? q.in.wave.wv_name[cs.wave_no] : cs.case_cap[design_case(cs)];
}

// The name of study point i in captions. When the section names its points
// by letter (sec_name 0) it is letter_fmt, a printf format given the letter
// as a string ("a", or the full-width "ａ" when wide); when it numbers them,
// the prefix of numbered captions and i + 1 ("Sec.1"), whatever the format.
inline std::string point_label(const Quaywall& q, int i, const char* letter_fmt = "%s点", bool wide = false) {
  char buf[64];
  if (q.in.dc.sec_name == 0) {
    const char letter = static_cast<char>('a' + i);
    const std::string text = wide ? common::full_width(letter) : std::string(1, letter);
    std::snprintf(buf, sizeof buf, letter_fmt, text.c_str());
  } else {
    std::snprintf(buf, sizeof buf, "%.23s%d", q.cs.sec_pfx, i + 1);
  }
  return buf;
}

// The caption of study point i that opens its report pages, without a line
// end: "    a点 < -12.000m 面 >", or "    Sec.1 < -12.000m 面 >".
inline std::string point_heading(const Quaywall& q, int i) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "    %s < %+7.3fm 面 >", point_label(q, i).c_str(), q.in.pt[i].y);
  return buf;
}

// The name of a page of study point i: the prefix, the case digit and the
// point letter ("M_DKS2B.PFM").
inline std::string page_name(const Quaywall& q, const char* prefix, int i) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%1d%c.PFM", prefix, case_digit(q), 'A' + i);
  return name;
}

}  // namespace quaywall
