#pragma once
// The trial wedge program (試行くさび法): active earth pressure on a back face
// from plane failure lines through its heel, tried at every whole degree.
//
// Model coordinates are metres: x horizontal, growing away from the wall into
// the backfill, y the level. Point 1, the top of the back face, lies at the
// origin and point 0, the heel, at level −H. A failure angle ω is measured from
// the horizontal at the heel, rising toward the backfill. α > 0 puts the heel
// on the backfill side of the top (heel x = H·tanα).
#include <array>

#include "platform/window.h"

namespace wedgecalc {

// Ground points of kusabi.dat (lines 11 to 30).
constexpr int kGroundPoints = 20;
// The rows of the trial list.
constexpr int kMaxTrials = 180;
// Vertices of a wedge: point 1 to point 19, the exit point and the heel.
constexpr int kPolyCap = 22;
// Vertices of a part of the wedge above or below the water level.
constexpr int kPartCap = 100;
// The thrust table by failure angle covers 0 to 89 degrees.
constexpr int kAngles = 90;
// The first failure angle tried.
constexpr int kFirstAngle = 25;

// kusabi.dat, read once.
struct WedgeInput {
  double h = 0;      // height H of the back face (m)
  double b = 0;      // base width B (m), used by the report only
  double alpha = 0;  // inclination α of the back face from the vertical (°)
  double delta = 0;  // wall friction angle δ (°); in mode 1 the δ of the trial being tried
  int mode = 0;      // 1: α = δ = 0 and δ taken from the ground line for every trial (β')
  double phi = 0;    // internal friction angle φ (°)
  double gam = 0;    // unit weight γ above the water level (kN/m³)
  double gam_w = 0;  // submerged unit weight γ' (kN/m³)
  double hw = 0;     // height Hw of the water level above the heel (m)
  double kh = 0;     // seismic coefficient Kh
  // Ground point i (m) and the surcharge q (kN/m²) of the ground segment that
  // ends at point i. Point 20 closes the walk at the origin and carries no load.
  std::array<double, kGroundPoints + 1> gx{}, gy{}, gq{};
};

// One row of the trial list.
struct WedgeTrial {
  int om = 0;     // failure angle ω (°)
  double pa = 0;  // active thrust (kN/m)
  double w = 0;   // weight of the wedge with its surcharge (kN/m)
  double a1 = 0;  // area above the water level (m²)
  double a2 = 0;  // area below the water level (m²)
  double q = 0;   // surcharge resultant on the wedge (kN/m)
};

// A part of the wedge on one side of the water level.
struct WedgePart {
  std::array<double, kPartCap> x{}, y{};
  int n = 0;
};

// The governing trial: the wedge of the largest thrust. All zero while no
// trial has given a positive thrust.
struct WedgeMax {
  int om_max = 0;
  double pa_max = 0;
  double w_max = 0;
  double x_exit = 0, y_exit = 0;  // where the failure line leaves the ground, not rounded
  int n_poly = 0;                 // vertices of the wedge
  WedgePart above, below;         // the parts above and below the water level
  double a1 = 0, a2 = 0, q = 0;
  double delta = 0;  // δ of that trial (δm)
};

// The wedge of one trial.
struct WedgeShape {
  std::array<double, kPolyCap> x{}, y{};
  int n = 0;
  double x_exit = 0, y_exit = 0;  // the exit point as computed
  double q = 0;                   // surcharge resultant, rounded
};

// The program data of wedgecalc.
struct Wedge {
  platform::Window wnd;
  WedgeInput in;
  double theta = 0;  // seismic angle θ (°)
  int om_end = 0;    // the first failure angle not tried
  std::array<WedgeTrial, kMaxTrials> trials{};
  int n_trials = 0;
  std::array<double, kAngles> pa_deg{};  // thrust by failure angle; 0 for an angle not tried
  WedgeMax max;
};

// ---- the run ----

// Reads kusabi.dat into `in`. A missing file, a short file or a line that
// cannot be read is an "error" box and exit code 1. Returns 0.
int rd_kusabi(Wedge& wg);

// The whole run: reads the input, tries the failure angles and writes the
// result files. A run without any trial wedge writes them with the zero values
// of no governing trial, then stops with an "error" box and exit code 1.
int run_wedge(Wedge& wg);

// θ and om_end from the input, then every failure angle from 25° to om_end − 1:
// fills the trial list, pa_deg and the governing trial.
int try_wedges(Wedge& wg);

// One trial at failure angle om: the wedge, its weight and thrust. False when
// the failure line meets no ground segment within 100 m of the heel or the
// trial gives no finite thrust; such a trial is left out.
bool try_angle(Wedge& wg, int om, WedgeTrial& row, WedgeShape& shape, WedgePart& above, WedgePart& below);

// ---- plane geometry and rounding of the program ----

// Intersection of the segment P1-P2 with the segment P3-P4. (*x, *y) is set to
// (0, 0) first. Parallel segments (|cross product| < 1e-10) give −1; otherwise
// the crossing of the two lines is written and the result has bit 0 set when
// it lies off P1-P2 and bit 1 set when it lies off P3-P4 (0: the segments
// cross, their ends included).
int seg_cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double* x,
              double* y);

// Shoelace term of vertex i of the closed polygon, (x[i−1] − x[i+1])·y[i] with
// cyclic neighbours, rounded to 6 decimals.
double shoe_term(const double x[], const double y[], int n, int i);

// Area of the closed polygon of n vertices from its rounded shoelace terms;
// 0 for fewer than three vertices.
double poly_area6(const double x[], const double y[], int n);

// Rounds to the given number of decimals, exact halves to the even neighbour.
// 0 and values that are not finite are returned as they are.
double rnd_dec(double value, double decimals);

// ---- result files ----

// kusabi.ans and the trial list 試行くさび結果一覧.CSV. Returns 0.
int wr_ans(const Wedge& wg);

// The print-data list kusabi.pdt, with the drawing kusabi1.pzk written in its
// middle. Returns 0.
int wr_kusabi(const Wedge& wg);

// The drawing kusabi1.pzk of the governing wedge. Returns 0.
int drw_kusabi(const Wedge& wg);

// The δ that the input page and the trial list show: the governing δ in mode
// 1, else δ as read.
double shown_delta(const Wedge& wg);

}  // namespace wedgecalc
