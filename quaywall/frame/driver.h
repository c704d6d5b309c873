#pragma once
// The case driver of quaywall: reads the input, prepares the program data,
// writes the input-conditions chapter and computes the continuous
// calculation, the design cases and the wave-recession cases.
#include "quaywall/state.h"

namespace quaywall {

// The whole calculation run; returns 0. Every failure ends the process inside
// the driver or the step that meets it.
int main(Quaywall& q);

// Reads the flag files KESON, HENSHIN and ZBQF of the current directory into
// q.flg; a missing file, or one without a first line, leaves its defaults
// (keson 1, henshin 0, zbqf_on 0). A given base width (ZBQF on) without its
// line, or not greater than 0, is bad input: "error" box and mode.flg "-1".
int rd_flg(Quaywall& q);

}  // namespace quaywall
