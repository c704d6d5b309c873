#pragma once
// What the drawing programs share on a sheet: model lengths turned into
// drawing units and the water-level symbol.
//
// Sheet coordinates. A length in metres times the scale of a sheet is cut
// toward zero to whole drawing units, each coordinate on its own. A sheet is
// some thousands of units across and no drawing file reader takes a
// coordinate beyond ±10^9 units, so a value outside that range, or one that
// is no number at all, comes from input that no sheet can show.
#include "platform/text_file.h"

namespace common {

// The largest magnitude of a sheet coordinate, in drawing units.
constexpr double kSheetLimit = 1e9;

// True when v can stand as a sheet coordinate: finite and within
// ±kSheetLimit (the limit itself included).
bool on_sheet(double v);

// v cut toward zero to drawing units. A value that is no sheet coordinate
// stops the run with an "error" box showing `text` (mode.flg "-1", exit 1).
int sheet_units(double v, const char* text);

}  // namespace common
