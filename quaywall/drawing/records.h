#pragma once
// Records of the calculation drawings: the drawing state that every diagram
// of the wall cross-section sets at the start of a sheet and the kit reads,
// and the sheet state of the ground reaction sheets.
#include <array>

namespace quaywall {

// Layout columns of a turned-layout sheet and text sizes.
constexpr int kLayoutCols = 10;
constexpr int kTextSizes = 7;

// Scales and positions of a dynamic water pressure sheet (動水圧図), set for
// every sheet: a level z lies at sheet x x_0 − trunc((z − zmin)·s), a
// pressure p at sheet y y_base + trunc(p·ps).
struct DsuLayout {
  double pmax = 0;  // pressure at the bottom study point, the largest of the section (kN/m2)
  double s = 0;     // model scale (drawing units per m)
  double ps = 0;    // pressure scale s/6 (drawing units per kN/m2)
  int y_base = 0;   // sheet y of the pressure base line (pressure 0)
  int y_wall = 0;   // sheet y of the wall origin (x = xmin)
  int y_lvl = 0;    // sheet y where the level leaders start
  int x_0 = 0;      // sheet x of the level zmin
};

// Scales and positions of a wave pressure sheet at wave recession (波圧強度図):
// 20 kN/m2 are drawn as long as one metre.
struct ZhatLayout {
  int zh_w = 0, zh_h = 0;   // room across and along the sheet for wall and figures
  double zh_pmax = 0;       // largest negative wave pressure of the study point (kN/m2)
  double zh_pu = 0;         // its uplift ordinate (kN/m2)
  double zh_ps = 0;         // pressure scale, scale/20 (drawing units per kN/m2)
  int zh_py = 0;            // sheet y of the pressure base line
  int zh_wy = 0;            // sheet y of xmin
  int zh_ly = 0;            // sheet y where the level leaders start
  int zh_x0 = 0;            // sheet x of zmin
};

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
  DsuLayout dsu;                  // dynamic water pressure sheet
  ZhatLayout zh;                  // wave pressure sheet at wave recession
};

// The point table of a two-layer ground reaction sheet: model points (x m
// toward the heel, level m), their sheet coordinates, the count in use, the
// model extent (which always holds x 0 and level 0) and the sheet's scale in
// JzmSheet::s. Filled and used for one sheet.
constexpr int kJzmPoints = 256;
struct JzmPoints {
  std::array<double, kJzmPoints> X{}, Y{};
  std::array<int, kJzmPoints> SX{}, SY{};
  int n = 0;
  double xmin = 0, xmax = 0, zmin = 0, zmax = 0;
};

// Sheet state of a ground reaction sheet, set anew for every sheet.
struct JzmSheet {
  int t = 70;        // text size T
  int i = 0;         // the bottom study point (the wall base)
  double s = 0;      // length scale (drawing units per m)
  double ps = 0;     // pressure scale (drawing units per kN/m2)
  double tan1 = 0;   // toe-side spread tangent tan(30 deg + theta1)
  JzmPoints pts;     // the two-layer sheets' point table
};

}  // namespace quaywall
