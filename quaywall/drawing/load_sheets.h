#pragma once
// The pieces of the load conversion sheets (M_MRD fill-load, M_JSK surcharge
// conversion), one sheet per study point and soil layer: layout, failure line
// of the layer with its angles, levels behind the wall, and the dimension
// chains of the loads on the wedge. Layer s of a sheet (1 ≤ s ≤ n_bk − 1)
// lies between the wall-back points s − 1 and s of its study point.
#include <string>

#include "platform/text_file.h"
#include "quaywall/state.h"

namespace quaywall {

// The angle text "ζ=%2d°%2d′%5.2f″" of an angle in degrees, split into
// degrees, minutes and seconds after rounding to 0.01″, so that no 60.00″
// or 60′ is ever printed.
std::string zeta_text(double deg);

// Text sizes, columns and scale of the fill-load sheets (mrd_layout, then
// mrd_cols centres the columns) and of the surcharge sheets (jsk_layout,
// which centres with jsk_cols only when no load reaches beyond the wall).
int mrd_layout(Quaywall& q);
int mrd_cols(Quaywall& q);
int jsk_layout(Quaywall& q);
int jsk_cols(Quaywall& q);

// The failure line of layer s of study point i from the layer bottom up to
// the wall-back top, with the angle mark and text of each layer: …0 in the
// normal case from the layers' own angles gt, …1 in the seismic case from the
// angles gtm of the iteration for layer s − 1. The fill-load sheets (mrd_…)
// continue the line to the ground surface and add the wedge width at the
// wall-back top and the numbered soil polygons of the wedge.
int mrd_wedge0(Quaywall& q, int i, int s, platform::TextWriter& file);
int mrd_wedge1(Quaywall& q, int i, int s, platform::TextWriter& file);
int jsk_wedge0(Quaywall& q, int i, int s, platform::TextWriter& file);
int jsk_wedge1(Quaywall& q, int i, int s, platform::TextWriter& file);

// Ground surface, R.W.L. and the soil-layer levels of the last study point
// `last` (n_pt − 1). mrd_levels adds the wall-back top level and the fill
// layer levels and passes over wall-back points at R.W.L.
int mrd_levels(Quaywall& q, int i, int last, platform::TextWriter& file);
int jsk_levels(Quaywall& q, int i, int last, platform::TextWriter& file);

// Where the horizontal line at `level`, from x −100 to 100, first crosses the
// back face of study point i: 0 with that x, 1 with x 0.0 when it does not.
int bk_level_x(const Quaywall& q, int i, double level, double* x);

// Dimension chain of the surcharge zones loading the wedge top of layer s.
// Returns 0.
int mrd_dims(Quaywall& q, int i, int s, platform::TextWriter& file);

// Dimension chain of the surcharge strips between the wall and the exit of
// the failure line of layer s, with the overall width. Returns 1 when no
// strip reaches the wedge, else 0.
int jsk_dims(Quaywall& q, int i, int s, platform::TextWriter& file);

}  // namespace quaywall
