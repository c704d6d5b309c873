#pragma once
// The earth and water pressure steps that the case driver calls for every
// computed case.
#include "quaywall/state.h"

namespace quaywall {

// Back-face profile of the wall and the surcharge strips of the case.
int set_strip(Quaywall& q);
// Earth pressure and residual water pressure per study point (KBW<c>2DAT.PDT).
int calc_ep(Quaywall& q);
// Dynamic water pressure of a seismic case (KBW<c>2DSA.PDT).
int calc_dsu(Quaywall& q);
// Negative wave pressure and negative uplift of a wave-recession case
// (KBW<c>2HAT.PDT).
int calc_ha(Quaywall& q);

}  // namespace quaywall
