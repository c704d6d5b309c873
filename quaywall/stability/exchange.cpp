#include "quaywall/stability/steps.h"

namespace quaywall {

// Stores the values of the L-shaped blocks in use for the .KL2 exchange file.
int get_lblk(Quaywall&, int, const BrgWork&) { return 0; }

// Base, ground reaction and dynamic water values of the design cases (.SIN file).
int wr_sin(Quaywall&) { return 0; }

// Ground reaction values of the L.W.L. cases for the caisson design (.KSN file).
int wr_ksn(Quaywall&) { return 0; }

// The L-shaped block values of the computed cases (.KL2 file).
int wr_kl2(Quaywall&) { return 0; }

}  // namespace quaywall
