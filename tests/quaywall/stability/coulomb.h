#pragma once
// The textbook active earth pressure coefficient for the hand calculations
// of the tests.
#include <cmath>

namespace stabtest {

constexpr double kPi = 3.141592653589793;
inline double rad(double deg) { return deg * kPi / 180.0; }

// Coulomb active earth pressure coefficient of a vertical wall under a level
// surface, with the seismic angle th (Mononobe–Okabe; 0 in the normal case):
// Ka = cos²(φ−θ) / (cos θ cos(δ+θ) [1 + √(sin(φ+δ) sin(φ−θ) / cos(δ+θ))]²).
inline double coulomb_ka(double phi, double dlt, double th) {
  const double root = std::sqrt(std::sin(rad(phi + dlt)) * std::sin(rad(phi) - th) / std::cos(rad(dlt) + th));
  return std::pow(std::cos(rad(phi) - th), 2) / (std::cos(th) * std::cos(rad(dlt) + th) * std::pow(1 + root, 2));
}

}  // namespace stabtest
