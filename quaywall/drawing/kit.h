#pragma once
// The drawing kit of the cross-section diagrams (load conversion, dynamic
// water pressure, wave pressure, external forces summary, study conditions):
// the model extent and scale, the wall cross-section, the level marks and
// symbols, and the force and surcharge arrows. Every routine draws into an
// open drawing file on the turned layout and reads the drawing state q.lay.
//
// Mapping of a model point (x m, level z m) to the sheet:
//   sheet x = ox − trunc((z − zmin)·scale)     (higher levels at smaller x)
//   sheet y = oy − trunc((x − xmin)·scale)     (larger x at smaller y)
// each coordinate truncated toward zero on its own. ox is the sheet x of the
// level zmin (kLevelOx on every sheet of the kit) and oy the sheet y of xmin
// (normally col_y[2]).
//
// Calling order on a sheet: set the columns and text sizes, set_bbox,
// set_scale (or a diagram's own scale), then drw_wall and the other routines.
#include <string>

#include "common/geometry.h"
#include "platform/text_file.h"
#include "quaywall/state.h"

namespace quaywall {

// Sheet x of the level zmin on the kit's sheets.
constexpr int kLevelOx = 3800;

// The water-level symbol is drawn turned by a quarter turn so that it reads
// upright on a turned-layout sheet.
constexpr double kQuarterTurn = common::kPi / 2;

// Truncation of a drawing coordinate toward zero. A value that is no
// coordinate of a sheet (not finite, or beyond ±10^9 units) stops the run.
int trunc_i(double v);

// The mapping above.
int sheet_x(const DrawLayout& lay, double z, int ox);
int sheet_y(const DrawLayout& lay, double x, int oy);

// The two-byte full-width form of an ASCII letter or digit (Shift-JIS), as the
// titles show study points and ground sections.
std::string full_width(char c);

// True when wall block b takes part in the drawings: its type is not negative
// and some study point of the n_pt in use flags it in blk_on.
bool blk_drawn(const common::InputModel& in, int b);

// Creates the print-data list KBW<c><code>.PDT of a diagram of the case (c
// the case digit) with its title and header: the topic, three full-width
// blanks and a blank, then the case caption; at wave recession the topic,
// four full-width blanks and "[引波時 <wave name>]". Returns 0.
int open_drawing_list(Quaywall& q, platform::TextWriter& list, const char* code, const char* topic);

// ---- extent, scale and wall cross-section ----

// The model extent into xmin .. zmax and its copy bxmin .. bzmax. Kinds:
// 0 external forces summary, dynamic water and wave pressure sheets;
// 1 study conditions; 2 surcharge conversion; 3 fill-load conversion.
// Returns 0.
int set_bbox(Quaywall& q, int kind);

// The scale from the extent and col_w[2], with xmin and zmin moved for the
// margins. Modes: 0 external forces summary (centred across the column),
// 1 study conditions, 2 load conversion sheets. Returns 0.
int set_scale(Quaywall& q, int mode);

// The cross-section of every drawn wall block (outlines pen 3, inner lines
// of caissons and cellular blocks style 1) with its block letter, and with
// fill 1 and a fill shape the fill surface line. Returns 0.
int drw_wall(Quaywall& q, platform::TextWriter& file, int ox, int oy, int fill);

// ---- levels and symbols ----

// The level marks at the left of the drawing: who >= 0 the study point of an
// external forces sheet, -1 the study conditions sheet, -2 the load
// conversion sheets with every study point. Returns 0.
int drw_lvl(Quaywall& q, int who, platform::TextWriter& file);

// The largest x (m) where the level, taken from x −100 to 100, crosses an
// edge of a drawn wall block: 0 with that x, 1 with x 0.0 when none does.
int wall_face_x(const Quaywall& q, double level, double* x);

// The water-level symbol at the sheet point (x, y), turned by angle (rad).
int wl_mark(platform::TextWriter& file, int x, int y, double angle);

// The ground hatch symbol at the sheet point (x, y), turned by angle (rad)
// and a quarter turn.
int hatch_mark(platform::TextWriter& file, int x, int y, double angle);

// ---- force and surcharge arrows ----

// Arrows, application dots, values and names of the other external forces of
// the case. Returns 0.
int frc_arrows(Quaywall& q, platform::TextWriter& file);

// q_max and q_scale of the case (q_scale 0 when no surcharge acts). Returns 0.
int q_scale(Quaywall& q);

// The surcharge figure over every strip of the case with its value labels;
// strips without end reach (end_x, end_z). Returns 0.
int q_arrows(Quaywall& q, platform::TextWriter& file);

// One row of arrows of length len spaced step along the top line of a strip
// from (xa, ya) to (xb, yb) (sheet coordinates). Returns 0.
int q_arrow_row(Quaywall& q, int xa, int xb, int ya, int yb, int len, int step, platform::TextWriter& file);

}  // namespace quaywall
