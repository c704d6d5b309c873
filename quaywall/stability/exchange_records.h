#pragma once
// Records of the result steps: the values of the L-shaped block exchange file
// collected while the cases run.
#include <array>

#include "common/input_model.h"

namespace quaywall {

// Earth-pressure points of one case: the two ends of every soil layer of the
// bottom study point (a layer boundary gives two points at the same level).
constexpr int kKl2EpPoints = 2 * common::kMaxLayers;
// Points of the negative wave pressure polyline: two ends of every segment.
constexpr int kKl2NpPoints = 16;

// Values of the .KL2 file, slot s: 0 normal case at L.W.L., 1 seismic case at
// L.W.L., 2 wave-recession case. Levels m, pressures kN/m2.
struct Kl2Values {
  double top_back = 0;                // highest level of the other blocks at the rear edge of the L-shaped blocks
  std::array<int, 3> filled{};        // 1 once the case of the slot was stored
  std::array<int, 3> ep_n{};          // earth-pressure points of the slot
  common::Array2<double, 3, kKl2EpPoints> ep_lvl{}, ep_p{};  // their levels and horizontal intensities
  std::array<int, 3> rw_n{};          // residual-water points of the slot: 0 or 2
  common::Array2<double, 3, 2> rw_lvl{}, rw_p{};  // upper point (pressure 0) and lower point
  common::Array2<double, 3, 3> rx{};  // ground reaction without surcharge on the wall: p1, p2, b'
  int np_n = 0;                       // points of the negative wave pressure polyline (slot 2)
  std::array<double, kKl2NpPoints> np_y{}, np_p{};
  int pu_n = 0;                       // 1 once slot 2 was filled
  double toe_d = 0;                   // first section point of the L-shaped block to the front uplift toe
  double pu = 0;                      // negative uplift ordinate of the wave case
  int up_sw1 = 0;                     // negative uplift switch of the wave case + 1
  int rw_sw1 = 0;                     // residual water switch of the wave case + 1
  char wv_name[16] = {};              // name of the wave case
  double wv_lvl = 0;                  // still water level of the wave case
};

}  // namespace quaywall
