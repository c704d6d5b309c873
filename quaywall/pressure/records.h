#pragma once
// Records of the earth and water pressure steps: per study point the earth
// pressure by soil layer (d), the residual water pressure (zsu), the dynamic
// water pressure (dsu) and the negative wave pressure with uplift (ha); the
// wedge table of the equivalent surcharge and the surcharge strips of a case.
#include <array>
#include <vector>

#include "common/input_model.h"

namespace quaywall {

using common::Array2;
using common::kMaxLayers;

// Earth pressure of one study point, by soil layer j (from the top) and end k
// (0 top, 1 bottom).
struct EarthPressureRecord {
  std::array<double, kMaxLayers> psi{};        // wall-back angle from the vertical (deg, 0.1)
  std::array<double, kMaxLayers> hh{};         // thickness of the layer (0.001)
  std::array<double, kMaxLayers> gh{};         // gamma h of the layer (0.001)
  Array2<double, kMaxLayers, 2> kh{};          // seismic coefficient k or apparent k' (0.01)
  Array2<double, kMaxLayers, 2> th{};          // seismic angle theta = atan k (deg, 0.01)
  Array2<double, kMaxLayers, 2> ww{};          // equivalent surcharge omega
  Array2<double, kMaxLayers, 2> gt{};          // active failure angle zeta (deg)
  Array2<double, kMaxLayers, 2> gtr{};         // seismic iteration: zeta of its last pass (rad)
  Array2<double, kMaxLayers, 2> ka{};          // active earth pressure coefficient (0.0001)
  Array2<double, kMaxLayers, 2> pa{};          // earth pressure intensity (0.001)
  Array2<double, kMaxLayers, 2> pg{};          // triangle resultant of the intensity at end k
  std::array<double, kMaxLayers> xe{};         // x where the failure line leaves the level of the wall-back top
  Array2<double, kMaxLayers, kMaxLayers> gtm{};  // seismic: failure angle of upper layer m for the wedge of layer j [j][m] (rad)
  std::array<int, kMaxLayers> lay{};           // stratum of layer j (strata formula)
  std::array<double, kMaxLayers> sgh{};        // running sum of gh from layer 0 down to layer j
  std::array<double, kMaxLayers> gwh{};        // gamma_w h_w of the weight-ratio k' at the bottom of layer j
};

// Residual water pressure of one study point.
struct ResidualWaterRecord {
  int st = 0;                       // 0 not considered, 1 no level difference, 2 does not act here, 3 acts
  int n = 0;                        // drawing pieces, 1 or 2
  std::array<int, 6> shp{};         // piece shape: 0 triangle, 1 rectangle, 2 trapezoid
  std::array<double, 5> yt{}, yb{}, ht{}, pt{}, pb{};  // piece levels, height and pressures
  int nr = 0;                       // report rows, 1 to 3
  std::array<int, 5> tri{};         // row kind: 0 triangle, 1 rectangle
  std::array<double, 5> pw{}, hw{}, pwf{}, yw{}, mw{};  // row ordinate, height, force, arm, moment
};

// Dynamic water pressure of one study point.
struct DynamicWaterRecord {
  int kind = 0;        // 0 no water above the plane, 1 the whole depth acts, 2 water above the crest deducted
  double p = 0;        // pressure at the study plane
  double pdw = 0;      // resultant from the water surface down to the plane
  double ya = 0;       // its arm above the plane
  double mpdw = 0;     // its moment
  double y = 0;        // depth of the plane below the water level
  double p2 = 0;       // pressure at the crest level (kind 2)
  double pdw2 = 0;     // resultant from the surface down to the crest (kind 2)
  double ya2 = 0;      // its arm (kind 2)
  double mpdw2 = 0;    // its moment (kind 2)
  double y2 = 0;       // water level minus crest level (kind 2)
  double h0 = 0;       // water depth H of the formula
  double dy = 0;       // crest level minus plane level (kind 2)
};

// Negative wave pressure and uplift of one study point at wave recession.
struct NegativePressureRecord {
  int n = 0;                        // segments of the distribution (0 to 3)
  int np = 0;                       // segments above the study plane after the cut
  std::array<int, 8> kind{};        // 3 linear, 4 uniform
  Array2<double, 8, 2> y{}, p{}, pf{};  // levels, pressures, forces of the segments
  double pu = 0;                    // uplift ordinate at this plane
};

// Wave data of the current wave-recession case, rewritten by every
// negative wave pressure step.
struct WaveData {
  int brk = 0;         // 1 breaking-wave form (0.5 w H), 0 standing-wave form
  double wave_h = 0;   // wave height H
  double wave_t = 0;   // wave period T (s)
  double wave_l = 0;   // wave length L (0.001)
  double depth_h = 0;  // water depth h at the wall, SWL - sb_h
  double depth_d = 0;  // water depth d of the breaking test, SWL - sb_d
  double dlt0 = 0;     // rise delta0 of the mean level of the standing wave (0.001)
  double p1 = 0;       // pressure p1' at the trough level (0.001)
  double p2 = 0;       // pressure p2 at the sea bottom (0.001)
  double pu0 = 0;      // uplift ordinate at the base level
  double pbr = 0;      // pressure 0.5 w H of the breaking-wave form (0.001)
};

// Capacities of a failure wedge: one polygon per fill region (five fill
// layers, one of them split at R.W.L.) and the points of one polygon.
constexpr int kWedgePolys = 6;
constexpr int kWedgePoints = 64;

// Failure wedge of the equivalent surcharge of one study point, layer and end
// (only the bottom ends are filled, in the fill shape).
struct WedgeGeometry {
  int npol = 0;                                  // polygons kept
  std::array<int, kWedgePolys> npt{};            // points of polygon m
  Array2<double, kWedgePolys, kWedgePoints> px{}, py{};  // the points
  Array2<double, kWedgePolys, kWedgePoints> pa2{};       // shoelace terms
  std::array<double, kWedgePolys> pa1{}, area{}, gam{}, wt{};  // twice the area, area, unit weight, weight
  std::array<double, kWedgePolys> cx{}, cy{};    // centre (mean of the vertices without inner level-run points)
  std::array<double, kWedgePolys> xl{}, yl{}, xr{}, yr{};  // leftmost and rightmost point on the region's lower boundary
  double sw = 0, wid = 0, om = 0;                // sum of weights, width at the wall-back top, omega
  double xe = 0, ye = 0;                         // exit point of the failure line
  int nz = 0;                                    // zone loads on the wedge (at most 3)
  std::array<double, 4> zq{}, zw{}, zv{}, zx{};  // intensity, loaded width, load and start x of each
  double sq = 0;                                 // sum of zv
};

// One stratum of the apparent seismic coefficient by the strata formula: a
// run of layers of one soil that does not cross R.W.L. (last study point).
struct KdStratum {
  double g_sat = 0, g_t = 0, g_s = 0;  // saturated, wet and submerged unit weight
  double top = 0, bot = 0, h = 0;      // levels and thickness
  double gh = 0;                       // gamma h, wet above R.W.L., submerged below (0.001)
  double gt1 = 0;                      // gamma h, wet above R.W.L., saturated below (0.001)
  double gt2 = 0;                      // gamma h, wet above R.W.L., (saturated - 10) below (0.001)
  double sgh = 0;                      // sum of gh of the strata above R.W.L. down to this one
  double sgt1 = 0, sgt2 = 0;           // sums of gt1, gt2 of the strata below R.W.L. above this one
};

// The fill layers above the wall-back top of one study point, split at R.W.L.
constexpr int kFillRegions = common::kMaxFillLayers + 1;
struct FillRegion {
  int n = 0;                                      // regions in use
  std::array<double, kFillRegions> top{}, bot{};  // levels
  Array2<double, kFillRegions, 2> gam{};          // wet and submerged unit weight of its fill layer
  std::array<int, kFillRegions> sub{};            // 0 above R.W.L. (gam[0]), 1 below (gam[1])
};

// The loaded ground-surface line of the case, traced over the wall and along
// the backfill: points in walking order and the load of the segment that
// starts at each point (exactly -1.0: no load).
struct BackFaceProfile {
  int npf = 0;
  std::vector<double> q, x, y;
};

// The strips of constant surcharge behind the wall for the current case.
struct SurchargeStrip {
  int nstrip = 0;
  std::vector<double> x1, y1, x2, y2, q;
};

}  // namespace quaywall
