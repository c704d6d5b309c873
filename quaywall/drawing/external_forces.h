#pragma once
// The parts of the external forces summary diagram (外力総括図) of one study
// point: the earth pressure scale and figure and the residual water figure.
#include "platform/text_file.h"
#include "quaywall/state.h"

namespace quaywall {

// p_max and p_scale of study point s: the largest earth pressure intensity
// over its soil layers is drawn 800 units long (p_scale 0 when no intensity
// is positive). Returns 0.
int gzm_pscale(Quaywall& q, int s);

// The earth pressure figure of study point s in columns 4 to 6: one
// trapezoid per soil layer with its triangle numbers, the intensity labels
// and the layer thicknesses. Returns 0.
int gzm_earth(Quaywall& q, int s, platform::TextWriter& file);

// The residual water pressure figure of study point s in columns 8 and 9, or
// the note why there is none. Returns 0.
int gzm_water(Quaywall& q, int s, platform::TextWriter& file);

}  // namespace quaywall
