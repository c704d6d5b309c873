#pragma once
// The program data of quaywall: the input model, the case state and the
// records of the frame, and the per-study-point arrays and tables of the
// calculation steps. One instance lives for the whole run; every step takes
// it by reference as its first parameter.
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "common/input_model.h"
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
  InputModel in;       // the input as read (R.W.L., surcharge zones and a few fields change per case)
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

  // The soil and study-point input as read, restored before every case.
  common::BackfillSoil save_soil;
  std::array<common::StudyPoint, common::kMaxPoints> save_pt{};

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
inline int points_in_use(const Quaywall& q) { return std::clamp(q.in.dc.n_pt, 0, common::kMaxPoints); }

// Digit of the per-case file names of the current case.
inline int case_digit(const Quaywall& q) { return case_digit(q.cs); }

}  // namespace quaywall
