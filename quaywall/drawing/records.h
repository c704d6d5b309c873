#pragma once
// Records of the calculation drawings: the drawing state that every diagram
// of the wall cross-section sets at the start of a sheet and the kit reads,
// and the sheet state of the ground reaction sheets.
#include <array>

namespace quaywall {

// Layout columns of a turned-layout sheet and text sizes.
constexpr int kLayoutCols = 10;
constexpr int kTextSizes = 7;

// The drawing state of the diagrams that show the wall in cross-section. A
// value that a diagram does not set keeps what the previous sheet left in it.
struct DrawLayout {
  double xmin = 0, xmax = 0;  // horizontal model extent (m)
  double zmin = 0, zmax = 0;  // level extent (m)
  // The extent after the wall blocks and force points, before the water
  // levels and the other extras.
  double bxmin = 0, bxmax = 0, bzmin = 0, bzmax = 0;
  double scale = 0;                   // drawing units per metre
  std::array<int, kTextSizes> txt{};  // text sizes; [0] level labels, [1] block letters and surcharge labels
  // Widths of the layout columns along the sheet's y axis and the sheet y
  // where each starts: col_y[k] = col_y[k-1] - col_w[k-1]. Column 0 holds
  // the level labels, column 2 the model.
  std::array<int, kLayoutCols> col_w{}, col_y{};
  double q_max = 0, q_scale = 0;  // largest surcharge of the case, arrow units per kN/m2
  double end_x = 0, end_z = 0;    // right end of the drawn ground surface (m)
  double p_max = 0, p_scale = 0;  // external forces summary: largest earth pressure, units per kN/m2
};

// Sheet state of a ground reaction sheet, set anew for every sheet.
struct JzmSheet {
  int t = 70;        // text size T
  int i = 0;         // the bottom study point (the wall base)
  double s = 0;      // length scale (drawing units per m)
  double ps = 0;     // pressure scale (drawing units per kN/m2)
  double tan1 = 0;   // toe-side spread tangent tan(30 deg + theta1)
};

}  // namespace quaywall
