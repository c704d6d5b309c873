#pragma once
// Division of a wall-block section into elementary pieces (ブロック分割):
// right triangles, triangles with one vertical side and rectangles, whose
// areas and centroids the weight and buoyancy steps sum, and the division
// lines that the division drawings show.

#include <vector>

namespace common {

constexpr int kDivVertices = 200;  // vertices of a polygon handed to blk_dv
constexpr int kDivPieces = 100;    // pieces of one division
constexpr int kDivLines = 300;     // division lines of one division

// The class of c against the range from a to b: 1 when c is within 0.0001 of
// a, else 3 when within 0.0001 of b, else 0 below a, 4 above b, 2 between.
int rng_cls(double a, double b, double c);

// Capacity stops of the piece and line lists: with n_pc pieces (n_ln lines)
// already stored, a further one does not fit; then the box "分割数オーバー"
// ("分割線数オーバー") with the caption "error blk_dv" is shown and the process
// ends with exit status 1, leaving mode.flg as it was. Return 0 otherwise.
int chk_npiece(int n_pc);
int chk_nline(int n_ln);

// Divides the simple polygon x[], y[] of n vertices (m, absolute, running
// clockwise with y upward) by vertical lines only. The polygon arrays are the
// work space of the division: they are scaled to mm and overwritten.
//
// Pieces (arrays of kDivPieces entries): centroid pc_x, pc_y; two extents
// pc_e1, pc_e2 (area pc_e1·pc_e2 for a rectangle, half of it for a triangle);
// pc_kind 3 triangle, 4 rectangle; *n_pc of them, ordered by ascending left x
// and, at equal left x, by descending centroid level. Division lines (arrays
// of kDivLines entries): ends (ln_x1, ln_y1)-(ln_x2, ln_y2), *n_ln of them in
// the order made. Every output array is cleared over its whole capacity first.
//
// Stops: more than kDivVertices vertices, a polygon that cannot be divided (a
// counter-clockwise one among them) or a degenerate one: an "error" box and
// mode.flg "-1"; more pieces or lines than fit: chk_npiece, chk_nline.
// Returns 0.
int blk_dv(double x[], double y[], int n, double pc_x[], double pc_y[], double pc_e1[],
           double pc_e2[], double ln_x1[], double ln_y1[], double ln_x2[], double ln_y2[],
           int pc_kind[], int* n_pc, int* n_ln);

// The pieces and division lines of a block divided by blk_dv part by part,
// as lists that grow with every part divided into them (the part above
// R.W.L. and the part below it of one block, say).
struct DivisionLists {
  std::vector<double> pc_x, pc_y;    // piece centroids (m)
  std::vector<double> pc_e1, pc_e2;  // the two extents of each piece (m)
  std::vector<int> pc_kind;          // 3 triangle, 4 rectangle
  std::vector<double> ln_x1, ln_y1, ln_x2, ln_y2;  // division lines (m)
  int n_pc() const { return static_cast<int>(pc_kind.size()); }
  int n_ln() const { return static_cast<int>(ln_x1.size()); }
};

// Divides the outline x, y (m, absolute, clockwise) with blk_dv and appends
// its pieces and lines, in the order blk_dv gives them, to `out`. An empty
// outline adds nothing. The outline is taken by value: blk_dv works on it.
void blk_dv_append(std::vector<double> x, std::vector<double> y, DivisionLists& out);

}  // namespace common
