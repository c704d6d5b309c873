#pragma once
// The rounding routine of the calculation (丸め処理). Every rounded quantity of
// the report goes through it, at the points where each step rounds.

namespace common {

// Rounds v to an integer multiple of the unit u (u > 0) by the mode:
//   0  to the nearest multiple; a magnitude lying strictly between 0.4999 and
//      0.5001 units above a multiple counts as an exact half and goes to the
//      even multiple (this absorbs the binary error of decimal halves);
//   1  toward zero, with a tolerance of 0.001 units (a magnitude within 0.001
//      units below a multiple goes up to it);
//   2  away from zero, with a tolerance of 0.001 units (a magnitude within
//      0.001 units above a multiple stays at it);
//   9  v unchanged.
// The rule works on the magnitude and the sign is put back, so every mode is
// symmetric about zero; a result of zero is +0.
// Any other mode, a unit that is not a positive finite number, or a value
// that is not finite (or not finite in units) stops the run with an "error"
// box and mode.flg "-1".
double rnd_unit(double v, double u, int mode);

// Rounding to 0.001, the unit of most rounded quantities of the calculation,
// in the three modes of rnd_unit.
inline double rnd3(double v) { return rnd_unit(v, 0.001, 0); }       // to the nearest
inline double rnd3_down(double v) { return rnd_unit(v, 0.001, 1); }  // toward zero
inline double rnd3_up(double v) { return rnd_unit(v, 0.001, 2); }    // away from zero

// The rule of mode 0 on a magnitude x (finite, x >= 0) already counted in
// units: the whole number of units nearest to x, exact halves within the band
// above going to the even neighbour. Shared with the trial wedge program's
// rounding to decimals, which scales by a power of ten instead of dividing by
// a unit.
double rnd_nearest_units(double x);

}  // namespace common
