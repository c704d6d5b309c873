#pragma once
// Drawing files (.PZK): the one writer of the plotter files of every program
// of the suite, the announcement of a sheet in a print-data list, the drawing
// switch ZUMEN.DAT, the point transform and the turning of a sheet by 180°.
//
// A drawing file is a text file of plotter commands, one item a line:
//   line 1   the drawing's name (the file's own name, as used to create it)
//   line 2   the extent: sheet width and height in hundreds of drawing units
//            ("46  65" for a portrait sheet)
//   then     one command a line, its letter followed by integer fields, each
//            preceded by one blank; a K command is followed by exactly one
//            text line.
//
//   L x1 y1 x2 y2 style pen           straight line
//   K x y w h angle pen  + text line  text: (x, y) starts the base line, w is
//                                     the width of a two-byte character (a
//                                     one-byte character takes w/2), h the
//                                     height, angle in degrees counter-clockwise
//                                     as seen on the sheet (90 reads upward)
//   Y x1 y1 x2 y2 head_len head_wid kind
//                                     arrow; kind 1 one head at (x2, y2),
//                                     kind 2 a head at each end
//   A x y r pen                       circle
//   P x1 y1 x2 y2 x3 y3 pen           triangle
//   #text                             comment, draws nothing
//
// Coordinates are integer drawing units, origin at the top left corner of the
// sheet, x to the right, y downward; a portrait sheet's frame runs from
// (100, 300) to (4000, 6200). Coordinates and sizes are written "%4d", the
// trailing style, pen and kind fields "%1d". In a text "\U" followed by one
// character sets it as a superscript and "\D" as a subscript (kN/m\U2).
//
// Files are created in the current directory through platform::open_output
// (a file that cannot be created stops the run with an "error" box and
// mode.flg "-1") and every line ends in CR LF. Texts are Shift-JIS bytes.
#include "platform/text_file.h"

namespace common {

// Extent line of a portrait sheet (4600 × 6500 drawing units).
constexpr const char* kPortraitExtent = "46  65";

// The portrait frame, from (kFrameX0, kFrameY0) over kFrameW × kFrameH; a
// sheet is turned about the centre of this frame, (2050, 3250).
constexpr int kFrameX0 = 100;
constexpr int kFrameY0 = 300;
constexpr int kFrameW = 3900;
constexpr int kFrameH = 5900;

// The opening of a framed portrait sheet: the separator line and the title
// command of each layout.
enum class SheetLayout {
  // Read with the sheet given a quarter turn clockwise: the title band
  // (x 100 to 400) is at the top. Separator "L  400  300  400 6200 0 3",
  // title "K  325 6000  150  150   90 2" (load conversion, external forces,
  // study conditions, block division sheets).
  kTurned,
  // The turned layout with the small title "K  310 6000  120  120   90 2"
  // (dynamic water pressure, wave pressure at wave recession).
  kTurnedSmallTitle,
  // Read as it lies: separator "L  100  600 4000  600 0 3", title
  // "K  200  510  120  120    0 2" (ground reaction).
  kUpright,
  // The upright layout of the dimension drawings: separator
  // "L  100  500 4000  500 0 3", title "K  300  450  100  100    0 2".
  kUprightDimension,
};

// ---- writing a drawing file ----

// Creates the drawing file `name` and writes its name line and the extent
// line. The name line is `own_name` when given (a drawing whose name differs
// from its file's), else `name`.
void pzk_create(platform::TextWriter& pzk, const char* name, const char* extent = kPortraitExtent,
                const char* own_name = nullptr);

// Creates the portrait sheet `name` with its head: name line, "46  65", the
// four frame lines (pen 3), the separator and title command of the layout,
// and the title text line (printf-formatted).
void pzk_sheet(platform::TextWriter& pzk, const char* name, SheetLayout layout, const char* title_fmt, ...)
    __attribute__((format(printf, 4, 5)));

// "L %4d %4d %4d %4d %1d %1d".
void pzk_line(platform::TextWriter& pzk, int x1, int y1, int x2, int y2, int style, int pen);

// "K %4d %4d %4d %4d %4d %1d" followed by the text line (printf-formatted).
// The text is written up to its first CR or LF, so that the command is always
// followed by exactly one text line.
void pzk_text(platform::TextWriter& pzk, int x, int y, int w, int h, int angle, int pen, const char* fmt, ...)
    __attribute__((format(printf, 8, 9)));

// "Y %4d %4d %4d %4d %4d %4d %1d".
void pzk_arrow(platform::TextWriter& pzk, int x1, int y1, int x2, int y2, int head_len, int head_wid, int kind);

// "A %4d %4d %4d %1d".
void pzk_circle(platform::TextWriter& pzk, int x, int y, int r, int pen);

// "P %4d %4d %4d %4d %4d %4d %1d".
void pzk_tri(platform::TextWriter& pzk, int x1, int y1, int x2, int y2, int x3, int y3, int pen);

// "#" followed by the comment text.
void pzk_comment(platform::TextWriter& pzk, const char* text);

// One line in a writer's own format (the graphs and the summary sheets write
// their style and pen fields "%2d"); the line end is added.
void pzk_put(platform::TextWriter& pzk, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Closes the drawing file (a file that could not be written completely stops
// the run).
void pzk_close(platform::TextWriter& pzk);

// Closes a turned-layout sheet and, when the ZUMEN.DAT value `zumen` is
// kZumenTurn, turns it by 180° (rot_sheet about the frame's centre).
void pzk_close_sheet(platform::TextWriter& pzk, int zumen);

// ---- the sheet in its print-data list ----

// Announces the sheet `name` in the open print-data list `list`: the
// drawing-only line "$1", 18 blanks, the name (the sheet on a new page).
void pzk_announce(platform::TextWriter& list, const char* name);

// ---- the drawing switch ----

// The value of ZUMEN.DAT that turns the sheets.
constexpr int kZumenTurn = 1;

// Reads the drawing switch ZUMEN.DAT of the current directory: the first four
// characters of its first line, converted with atoi (" 1", "0001" and "1abc"
// give 1; "00001" gives 0). A missing or empty file gives 0. Every routine
// that writes turned-layout sheets reads it once when it starts and applies
// the value to all its sheets.
int rd_zumen();

// ---- transforms ----

// Turns (x, y) about (cx, cy) by the angle whose cosine is c and sine is s,
// counter-clockwise as seen on the sheet (y downward), scales its distance
// from the centre by k and moves the centre to (ox, oy):
//   X = ((x − cx)·c + (y − cy)·s)·k + ox,   Y = ((y − cy)·c − (x − cx)·s)·k + oy.
// Returns 0.
int rot_pt(double x, double y, double cx, double cy, double c, double s, double k, double ox, double oy, double* X,
           double* Y);

// Turns the drawing file `name` by 180° about (x0 + w/2, y0 + h/2) (integer
// halves): every point (x, y) becomes (2·cx − x, 2·cy − y) exactly, a text's
// angle grows by 180 (modulo 360) and its text line is kept; lines 1 and 2
// are copied; comment lines are dropped; every command is rewritten in the
// writer's formats. The turned copy is written to ZUMEN.TMP and, once it is
// complete, renamed over the sheet, so the sheet is never lost: a sheet that
// cannot be read, a command whose fields cannot be read, or a ZUMEN.TMP that
// cannot be written or renamed stops the run with an "error" box and leaves
// the sheet as it was. Every caller passes the frame (100, 3900, 300, 5900).
// Returns 0.
int rot_sheet(const char* name, int x0, int w, int y0, int h);

}  // namespace common
