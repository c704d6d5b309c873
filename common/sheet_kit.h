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

// The message of a coordinate off every sheet where a program names no
// sheet of its own.
constexpr const char* kOffSheetText = "図面の座標が図面の範囲を大きく外れています。入力データを確認してください。";

// v cut toward zero to drawing units. A value that is no sheet coordinate
// stops the run with an "error" box showing `text` (mode.flg "-1", exit 1).
int sheet_units(double v, const char* text = kOffSheetText);

// The water-level symbol (水位記号) with its apex at the sheet point (x, y):
// six lines "L x1 y1 x2 y2 0 2". Upright, the triangle stands on its apex
// with its corners at (−25, −50) and (25, −50) from it, and three bars,
// shorter and shorter, lie below the water line from (−75, 10) to (75, 10),
// (−50, 20) to (50, 20) and (−25, 30) to (25, 30). Every point is turned
// about the apex with rot_pt by the angle of cosine c and sine s (factor 1)
// and cut toward zero with sheet_units; a quarter turn (c 0, s 1) sets a local point (u, v)
// at (x + v, y − u), where the symbol reads upright on a turned-layout
// sheet. Returns 0.
int wl_symbol(platform::TextWriter& file, int x, int y, double c, double s);

// The leader of a level mark (レベル表示) beside a turned section, from the
// level's sheet x at y0 to the end of its label line at y3. Marks are drawn
// highest level first; a level closer than `gap` to the label before it
// (prev, its sheet x, 0 before the first) has its label moved on to
// prev + gap, and its leader bends: (x, y0)-(x, y1), (x, y1)-(xa, y2),
// (xa, y2)-(xa, y3); otherwise one line (x, y0)-(x, y3). Lines style 0,
// pen 2. Returns the label's sheet x xa, which becomes prev.
int level_leader(platform::TextWriter& file, int x, int& prev, int gap, int y0, int y1, int y2, int y3);

}  // namespace common
