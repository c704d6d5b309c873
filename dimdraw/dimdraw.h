#pragma once
// dimdraw: one dimension sheet (寸法図) per caisson, cellular block and
// L-shaped block of the section, each with its section, side view and plan
// measured by dimension chains, announced in the print-data list KBWKESON.PDT.
#include <vector>

#include "common/input_model.h"
#include "platform/text_file.h"
#include "platform/window.h"

namespace dimdraw {

// One view of a sheet: where it stands on the sheet and the model extent it shows.
struct View {
  int x0 = 0;  // sheet x of the view's smallest model x
  int y0 = 0;  // sheet y of its smallest model y (the view's lower edge)
  double xmin = 9999.9, xmax = -9999.9;  // model extent in metres
  double ymin = 9999.9, ymax = -9999.9;
  double w() const { return xmax - xmin; }
  double h() const { return ymax - ymin; }
};

// The drawing state of the sheet in hand; every block starts it afresh.
struct DimSheet {
  char name[16] = {};  // the sheet's file name, for the messages
  double s = 0;        // scale, drawing units per metre, common to the three views
  View sec, side, plan;
  // Side-view points (x along the block length, y up), plan points (x across
  // the block, y along it) and, for an L-shaped block, its section points.
  std::vector<double> s_x, s_y, h_x, h_y, d_x, d_y;
  int n_s = 0, n_h = 0, n_d = 0;
};

// The program data of one run.
struct Dimdraw {
  common::InputModel in;
  platform::Window wnd;
  int T = 0;  // text size in drawing units; every label size and row offset is a multiple of it
  DimSheet sh;
};

// The driver: reads the three input files, stamps the run time, writes the
// list and the sheets. Returns the result of drw_kzm.
int run_dim(Dimdraw& dd);

// Writes KBWKESON.PDT and one sheet M_KZM<slot>.PZK per wall block of type 2,
// 3 or 5. Returns 0, or -1 (nothing written) when there is no such block.
int drw_kzm(Dimdraw& dd);

// The three views of block i (type 2, 3 or 5) on the open sheet, by the
// block's type and subtype. Returns 0.
int draw_views(Dimdraw& dd, int i, platform::TextWriter& f);

// Caisson and cellular block views, in the order drw_kzm runs them.
int box_geom(Dimdraw& dd, int i);    // the side-view and plan points, from the block's dimensions
int box_ext(Dimdraw& dd, int i);     // the extents of the three views (the section over its stored outline)
int box_layout(Dimdraw& dd, int i);  // the scale and the origins of the views
int box_lines(Dimdraw& dd, int i, platform::TextWriter& f);  // the lines of the three views
int box_dims(Dimdraw& dd, int i, platform::TextWriter& f);   // the captions and the dimension rows

// L-shaped block views; lblk_ext and lblk_layout also serve the block with an
// inclined front wall.
int lblk_geom(Dimdraw& dd, int i);    // the section, side-view and plan points, from the dimensions
int lblk_ext(Dimdraw& dd, int i);     // the extents of the three views
int lblk_layout(Dimdraw& dd, int i);  // the scale and the origins of the views
int lblk_lines(Dimdraw& dd, int i, platform::TextWriter& f);  // the lines of the three views
int lblk_dims(Dimdraw& dd, int i, platform::TextWriter& f);   // the captions and the dimension rows

// L-shaped block with an inclined front wall (subtype 3).
// The section points (the 17 stored, relative to the block origin) and the
// side-view and plan points.
int lblk3_geom(Dimdraw& dd, int i);
int lblk3_lines(Dimdraw& dd, int i, platform::TextWriter& f);  // the lines of the three views
// The captions and the dimension rows, with the wall thickness measured
// square to the inclined face.
int lblk3_dims(Dimdraw& dd, int i, platform::TextWriter& f);

}  // namespace dimdraw
