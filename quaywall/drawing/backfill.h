#pragma once
// The ground behind the wall as the study-conditions and the load conversion
// sheets draw it on the turned layout: the ground surface with its slope and
// hatch, the residual water level, and the level lines of the soil and fill
// layers, which run from the wall face (or column 3) to the drawing's right
// edge col_y[4]. Model points map with the kit's origin (kLevelOx, col_y[2]).
#include "platform/text_file.h"
#include "quaywall/state.h"

namespace quaywall {

// The starts col_y[1] .. col_y[4] of the five layout columns of these
// sheets from col_y[0] and the widths: 0 level labels, 1 gap, 2 drawing,
// 3 labels, 4 the strip right of the ground.
void column_starts(DrawLayout& lay);

// Sheet x of a level and sheet y of a horizontal position on these sheets.
int cross_x(const Quaywall& q, double z);
int cross_y(const Quaywall& q, double x);

// The ground surface from the wall-back top (x0, z0) at the slope angle beta
// of the backfill out to col_y[4], its far end kept in end_x and end_z
// (rounded to 0.001 m) for the surcharge zones without end, and the ground
// hatch 300 units in from that end. Returns the sheet x of the far end.
int ground_surface(Quaywall& q, double x0, double z0, platform::TextWriter& file);

// The sheet y where a level line behind the wall at level z starts: the back
// face of the wall blocks that wall_face_x finds there, else col_y[3].
int face_start(const Quaywall& q, double z);

// The R.W.L. line from the sheet y ys out to col_y[4], its label and the
// water-level symbol beyond it. Returns the sheet x of R.W.L.
int rwl_line(Quaywall& q, int ys, platform::TextWriter& file);

// A layer boundary (line type 1) at level z from the wall face out to
// col_y[4]. Returns its sheet x.
int boundary_line(Quaywall& q, double z, platform::TextWriter& file);

// True when the soil of layers a and b of a study point has the same
// friction angle, wet and submerged unit weight within 0.0001.
bool same_soil(const common::BackfillSoil& s, int a, int b);

}  // namespace quaywall
