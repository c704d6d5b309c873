#pragma once
// divdraw, the block division drawing program (ブロック分割図): the wall blocks
// of the cross-section in outline with their letters, the polygon blocks
// divided into the elementary pieces of the weight and buoyancy tables, the
// level ruler and four dimension chains, on two turned portrait sheets:
//   M_BLKDV.PZK  the whole section, polygon blocks cut at R.W.L. where the
//                unit weights above and below water differ;
//   M_FRKDV.PZK  the parts at or below R.W.L., which carry buoyancy.
// With them the print-data list KBWBLKDV.PDT and the division point lists
// KBW_DVL0.CSV and KBW_DVL1.CSV.
//
// Sheet transform: the cross-section lies turned on the sheet. The model level
// runs along sheet X and the abscissa along sheet Y, higher levels and larger
// abscissas giving smaller sheet coordinates:
//   X = org_x − trunc((y − ymin)·scale),   Y = org_y − trunc((x − xmin)·scale).
#include <vector>

#include "common/block_division.h"
#include "common/input_model.h"
#include "platform/text_file.h"

namespace divdraw {

using platform::TextWriter;

// Layout state of the sheet being drawn, rebuilt at the start of each sheet
// (extent, layout, vertex extent in this order).
struct DivLayout {
  double xmin = 0, xmax = 0;   // horizontal model extent (m)
  double ymin = 0, ymax = 0;   // vertical model extent (m); ymin is lowered by the layout
  double scale = 0;            // sheet units per metre
  int org_x = 0;               // sheet X of the level ymin (3600)
  int org_y = 0;               // sheet Y of the abscissa xmin
  int txt_size = 0;            // block letters and ruler texts (70)
  int num_size = 0;            // piece numbers (50)
  double vx_max = 0;           // largest vertex x of the drawn blocks
  double vy_min = 0, vy_max = 0;  // lowest and highest vertex level of the drawn blocks
  double crest = 0;            // crest level, copied from the input once it is read
};

// The program data: the input as read and the layout of the current sheet.
// The dimension chains sort the point lists of the input in place.
struct DivDraw {
  common::InputModel in;
  DivLayout lay;
};

// The pieces and division lines of one polygon block on one sheet: those of
// the part above R.W.L. (or of the whole outline) followed by those of the
// part below, each in the order blk_dv returns them.
using DivResult = common::DivisionLists;

// ---- the program (run.cpp)

// The run: the input files, the run date and time, the list KBWBLKDV.PDT and
// the two sheets. Returns 0; the entry then ends the run through mode.flg.
int run_div(DivDraw& d);

// Sheet a (0 M_BLKDV.PZK, 1 M_FRKDV.PZK): announced in the open list, drawn
// and, when ZUMEN.DAT asks for it, turned by 180°. Returns 0.
int drw_dv(DivDraw& d, TextWriter& list, int a);

// ---- extent, layout and sheet transform (layout.cpp)

// The drawn blocks of the sheets are the wall blocks in use
// (common::blk_in_use); no other block enters the sheets.

// The model extent of the drawn blocks and the three tide levels. Returns 0.
int dv_extent(DivDraw& d);

// Stops the run with an "error" box when no block is drawn or the extent has
// no width or no height, where no scale exists.
void dv_check_extent(const DivDraw& d);

// Scale, the lowered ymin and the sheet origin. Returns 0.
int dv_layout(DivDraw& d);

// The vertex extent of the drawn blocks (vx_max, vy_min, vy_max). Returns 0.
int dv_vext(DivDraw& d);

// The sheet X of a level and the sheet Y of an abscissa.
int sheet_x(const DivLayout& lay, double y);
int sheet_y(const DivLayout& lay, double x);

// A length in metres in sheet units, cut toward zero (and held within ±10^9,
// far off any sheet, so that no absurd input value overflows).
int trunc_units(double v);

// ---- outlines and letters (outline.cpp)

// The outline lines of every drawn block in slot order, each followed by the
// block letter. Returns 0.
int dv_outline(DivDraw& d, TextWriter& file);

// ---- level ruler (ruler.cpp)

// The level ruler beside the section: H.W.L., R.W.L., L.W.L., the crest, the
// lowest vertex and the points of the elevation list, highest first. Returns 0.
int dv_ruler(DivDraw& d, TextWriter& file);

// The water-level symbol with its apex at the sheet point (X, Y), turned by a
// quarter turn to read with the sheet. Returns 0.
int dv_wlmark(TextWriter& file, int X, int Y);

// ---- division, piece numbers and point lists (division.cpp)

// The division of every drawn polygon and rectangle block on sheet a, its
// numbers and lines, the point list KBW_DVL<a>.CSV and R.W.L. across the
// section. Returns 0.
int dv_divide(DivDraw& d, TextWriter& file, int a);

// The pieces and division lines of the polygon block in slot i on sheet a.
void dv_cut(const DivDraw& d, int i, int a, DivResult& r);

// The parts of the rectangle block in slot i on sheet a and their numbers.
int dv_rect(DivDraw& d, TextWriter& file, int i, int a);

// A division line between two model points, line type t, pen 1. Returns 0.
int dv_line(const DivDraw& d, TextWriter& file, double x1, double y1, double x2, double y2, int t);

// The piece number k at the model point (x, y). Returns 0.
int dv_num(const DivDraw& d, TextWriter& file, double x, double y, int k);

// The division points of block i: its vertices, then the ends of its m
// division lines that no earlier point matches within 0.0001 in x and y.
// Both ends of a line are tested against the list as it stood before that
// line. The points go to px, py and their number to count. Returns 0.
int dv_points(const DivDraw& d, int i, int m, const double x1[], const double y1[], const double x2[],
              const double y2[], std::vector<double>& px, std::vector<double>& py, int& count);

// ---- dimension chains (chains.cpp)

// The horizontal chain of point list l (0 upper, 1 lower) and the vertical
// chain of list l (2 right inner, 3 right outer). The list is sorted in place
// first. Each returns −1 when the list has fewer than two points (nothing is
// drawn), else 0.
int dv_chain_x(DivDraw& d, TextWriter& file, int l);
int dv_chain_y(DivDraw& d, TextWriter& file, int l);

}  // namespace divdraw
