#pragma once
// Case state and result records of quaywall that no single step owns: the
// case variables, the flag-file values, the per-study-point force sums,
// stability values, wall surcharge and other forces, the bearing work areas,
// and the copies of results that the case driver keeps for the result files,
// the exchange files and the graph of the continuous calculation.
//
// Forces in kN/m, moments in kN.m/m about the reference x of the study point,
// pressures in kN/m2, lengths in m, angles in degrees. Index names: i study
// point, k ground section, b 0 without and 1 with the surcharge on the wall.
#include <array>
#include <vector>

#include "common/input_model.h"

namespace quaywall {

using common::Array2;
using common::kMaxPoints;
using common::kMaxSections;

// The current case as every step reads it.
struct CaseState {
  int tide = 0;        // tide level of the design case: 0 L.W.L., 1 H.W.L.
  int cond = 0;        // 0 normal (常時), 1 seismic (地震時)
  int wave_no = 0;     // wave-recession case 0 to 2
  int phase = 0;       // 0 start-up, design and trial cases; 1 wave-recession cases
  int chap_no = 0;     // report chapter of the current case (1 is the input conditions)
  int sec_no = 0;      // report section that the next list of the case will carry
  int dsu_wl = 0;      // water level of the dynamic water pressure: 1 L.W.L., 0 H.W.L.
  int lblk_on = 0;     // 1 when an L-shaped block belongs to some study point
  double base_lvl = 0; // lowest vertex level of the wall blocks in use
  double crown_lvl = 0;  // crest level that limits the pressures
  double rwl_in = 0;   // R.W.L. as read
  double trial_lvl = 0;  // tide level of the current trial of the continuous calculation
  int n_trial = 0;     // trial levels computed by the continuous calculation
  std::array<int, 3> zone_on{};  // 1 when surcharge zone i acts in the case
  // 1 when two or more surcharge zones act, as the case preparation sets it;
  // the earth pressure coefficient pass then holds in it the number of partial
  // zones of each study point, the last point's after the pass.
  int multi_zone = 0;
  char case_cap[4][24] = {};  // case captions, index tide*2 + cond
  char sec_pfx[24] = {};      // prefix of numbered study-point captions
};

// Index of the design case of the tide level and condition, tide·2 + cond
// (0 normal L.W.L., 1 seismic L.W.L., 2 normal H.W.L., 3 seismic H.W.L.): of
// the case captions and of the records the driver keeps per design case.
inline int design_case(const CaseState& cs) { return cs.tide * 2 + cs.cond; }

// Digit of the per-case file names: the design case in the design and trial
// cases, 4 + wave_no in a wave-recession case.
inline int case_digit(const CaseState& cs) { return cs.phase == 1 ? 4 + cs.wave_no : design_case(cs); }

// Column of the surcharge-zone intensities q[zone][column] that the case
// loads: the design case, 4 in every wave-recession case.
inline int surcharge_column(const CaseState& cs) { return cs.phase == 1 ? 4 : design_case(cs); }

// Slot of the other external forces of the case: 0 normal L.W.L., 1 seismic
// L.W.L., 2 wave recession, 3 normal H.W.L., 4 seismic H.W.L.
inline int load_slot(const CaseState& cs) {
  if (cs.phase == 1) return 2;
  if (cs.tide == 0) return cs.cond == 0 ? 0 : 1;
  return cs.cond == 0 ? 3 : 4;
}

// The tide levels and case switches of the input as read.
struct SavedLevels {
  double hwl = 0, lwl = 0, rwl = 0;
  Array2<int, 2, 2> case_on{};
};

// Values of the one-line flag files.
struct FlagSettings {
  int keson = 1;       // KESON: centroid rule of the corner haunches (0 a third, else the rule of the members)
  int henshin = 0;     // HENSHIN: content of the x column of KBWHSK.CSV
  int zbqf_on = 0;     // ZBQF line 1: not 0, every study point takes zbqf_b as its base width
  double zbqf_b = 0;   // ZBQF line 2: the given base width B
};

// Forces and moments about the study point, by kind, and their totals.
struct ForceSummary {
  double ph = 0, pv = 0, mph = 0, mpv = 0;  // earth pressure resultants and their moments
  double pw = 0, mpw = 0;                   // residual water pressure
  double w = 0, mw = 0;                     // wall weight
  double wh = 0, mwh = 0;                   // seismic inertia force of the wall
  double wf = 0, mwf = 0;                   // buoyancy (stored positive; the load step turns the sign)
  double pp = 0, mpp = 0;                   // negative wave force at wave recession
  double pu = 0, mpu = 0;                   // negative uplift
  double pdw = 0, mpdw = 0;                 // dynamic water pressure
  double v = 0, h = 0, mv = 0, mh = 0;      // totals with the surcharge on the wall
  double v0 = 0, h0 = 0, mv0 = 0, mh0 = 0;  // totals without the surcharge on the wall
};

// Sliding and overturning values per study point, each [b].
struct StabilityResult {
  std::array<double, 2> fs_sl{};  // sliding safety factor mu V / H (0 when H is 0)
  std::array<double, 2> fs_ot{};  // overturning safety factor (design standards 1 and 2)
  std::array<double, 2> b{};      // base width B
  std::array<double, 2> e{};      // eccentricity B/2 - d (standard 3)
  std::array<double, 2> d{};      // lever d = (resisting - overturning moment) / V (standard 3)
  std::array<double, 2> ea{};     // allowed eccentricity, B/6 normal, B/3 seismic (standard 3)
  int pg = 0;                     // 1 when the stability page of the point was written
  int pgq = 0;                    // 1 when the page with the surcharge on the wall was written
};

// Surcharge strips acting on the top of the wall above the study point; the
// per-strip arrays are allocated anew for every case.
struct WallSurcharge {
  int n = 0;  // number of strips
  std::vector<double> q, b, v, x, mv, h, y, mh;
  double sv = 0, smv = 0, sh = 0, smh = 0;  // sums of V, its moments, H and its moments
};

// The other external forces of the case as they act on the study point.
struct OtherForceLoads {
  std::array<double, common::kMaxForces> v{}, x{}, mv{}, h{}, y{}, mh{};
};

// A bearing-capacity work area ([0] without, [1] with the surcharge on the wall).
struct BearingWork {
  double p1 = 0, p2 = 0;    // toe and heel ground reaction
  double b = 0;             // base width B
  double bd = 0;            // loaded width b'
  double x = 0;             // lever d from the toe
  double e = 0;             // eccentricity
  double th = 0;            // inclination of the resultant (deg)
  double xd = 0;            // d' = B - d
  std::array<double, kMaxSections> bw1{}, p1m{}, p2m{};  // width b'' and reactions at the bottom of the mound
  std::array<double, kMaxSections> bw2{}, p1l{}, p2l{};  // width and reactions at the surface of the lower layer
  std::array<double, kMaxSections> qas{}, qac{};         // allowable bearing capacity of sand, of clay or SCP ground
  int kind = 0;             // reaction shape: 0 trapezoid, 1 triangle, 2 uniform, 3 heel trapezoid, 4 heel triangle
  int done = 0;             // 1 once the record was computed in the case
  double dd = 0;            // lever d* (d, d' or B/2)
  double qd = 0;            // equivalent uniform reaction q'
  double bd2 = 0;           // its width 2 d*
  Array2<double, 12, kMaxSections> tl{};  // two-layer ground values
  std::array<double, kMaxSections> ds1{}, ds2{}, dsd{};  // embedment depths and their difference
  std::array<int, kMaxSections> dec{};    // two-layer decision: 1 mound bottom governs, 2 layer boundary
  std::array<int, kMaxSections> sw2{};    // 1 when the section was computed by the two-layer path
  double ee = 0;            // copy of e (0 for the uniform shape)
  std::array<double, kMaxSections> an1{}, an2{};  // spread angles 30 + theta and 30 - theta
  std::array<double, kMaxSections> p1m_sv{}, p2m_sv{}, bw1_sv{};  // copies kept for the drawings
};

// The two bearing work areas handed to the bearing, drawing and result steps.
using BrgWork = std::array<BearingWork*, 2>;

// One trial level of the continuous calculation. [cond][i][b], [cond][b][k].
struct TrialRecord {
  double lvl = 0;  // tide level of the trial (the L.W.L. of its cases)
  double rwl = 0, hwl = 0, lwl = 0;
  Array2<std::array<double, 2>, 2, kMaxPoints> fs_sl{}, fs_ot{};
  Array2<double, 2, kMaxPoints> ph{}, pv{}, pw{}, w{}, wh{}, wf{}, pdw{};
  Array2<double, 2, kMaxPoints> mph{}, mpv{}, mpw{}, mw{}, mwh{}, mwf{}, mpdw{};
  Array2<std::array<double, 2>, 2, kMaxPoints> h{}, v{}, mh{}, mv{};
  Array2<double, 2, 2> p1{}, p2{}, bd{}, e{}, x{};
  Array2<std::array<double, kMaxSections>, 2, 2> bw1{}, p1m{}, p2m{}, bw2{}, p1l{}, p2l{}, qas{}, qac{};
};

// The results of one computed case for the results summary. [i][b], [b][k].
struct CaseResult {
  int id = 0;               // the case digit when computed; -1 when not
  double lvl = 0;           // tide level of the case
  char name[32] = {};       // name of the wave case (wave cases only)
  double rwl = 0;           // R.W.L. as read
  double hwl = 0, lwl = 0;
  Array2<int, kMaxPoints, 2> pgf{};
  Array2<double, kMaxPoints, 2> fs_sl{}, fs_ot{};
  std::array<double, kMaxPoints> ph{}, pv{}, pw{}, w{}, wh{}, wf{}, pdw{};
  std::array<double, kMaxPoints> q{}, qh{};
  std::array<double, kMaxPoints> pp{}, pu{};
  std::array<double, kMaxPoints> pk{}, pkh{};
  std::array<double, kMaxPoints> mph{}, mpv{}, mpw{}, mw{}, mwh{}, mwf{}, mpdw{};
  std::array<double, kMaxPoints> mq{}, mqh{};
  std::array<double, kMaxPoints> mpp{}, mpu{};
  std::array<double, kMaxPoints> mpk{}, mpkh{};
  std::array<double, kMaxPoints> mu{};
  Array2<double, kMaxPoints, 2> h{}, v{}, mh{}, mv{};
  std::array<double, 2> bdone{}, p1{}, p2{}, bd{}, e{}, x{}, th{};
  Array2<double, 2, kMaxSections> bw1{}, p1m{}, p2m{}, bw2{}, p1l{}, p2l{}, qas{}, qac{};
  Array2<double, 2, kMaxSections> tl6{}, tl7{}, tl8{};
  Array2<int, 2, kMaxSections> dec{}, sw2{};
};

// Values of one design case for the deep-mixing exchange file.
struct SinCase {
  double x = 0;    // reference x of the last study point (the base)
  double lvl = 0;  // its plane level
  double bd = 0;   // b' of brg_work[0]
  double th = 0;   // inclination of brg_work[0]
  double p1 = 0;   // toe reaction of brg_work[0]
  double gam = 0;  // submerged unit weight ga_w of ground section 0
  double p1m = 0;  // P1'' of ground section 0 in brg_work[0]
  double pdw = 0;  // dynamic water force
  double ya = 0;   // its arm
};

// Values for the caisson detail-design exchange file.
struct KsnValues {
  int kson = 0;                   // 1 when a caisson belongs to some study point
  std::array<double, 3> flt{};    // values of the file that no step computes, always 0
  Array2<double, 2, 3> rk{};      // [cond]: p1, p2, bd of brg_work[0] in the L.W.L. cases
  std::array<int, 2> rkind{};     // kind of brg_work[0] per L.W.L. case
};

}  // namespace quaywall
