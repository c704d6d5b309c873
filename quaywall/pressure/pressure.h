#pragma once
// Routines of the earth and residual water pressure step shared by the
// source files of this folder.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "quaywall/state.h"

namespace quaywall {

// ---- back-face profile and surcharge strips ----
// The start of the walk over the block outlines: of the crossings of the
// vertical at the start of the first acting zone that meets an outline, the
// highest (a tie goes by the vertex after it), with its block and that
// vertex. 0, or -1 when there is none.
int bk_start(Quaywall& q, int* blk, int* vtx, double* sx, double* sy);
// The upper outline of the wall blocks from that start to the wall-back top
// of study point pt, into q.prof. 0, or -1 (no point) when there is no start.
int bk_trace(Quaywall& q, int pt);
// The backfill surface appended to q.prof (the fill profile, or the straight
// slope to a far point), the zone loads laid on its segments and the zone
// edges made points of their own.
int bk_extend(Quaywall& q, int pt);

// The halves of the walk of bk_trace.
struct BkPoint {
  double x = 0, y = 0;
};
// A point where the walk can pass onto the outline of another block: the
// point, that block, the index of the vertex after the point on its outline
// and that vertex W.
struct BkCandidate {
  BkPoint p;
  int blk = 0;
  int vtx = 0;
  BkPoint next;
};
// Whether the segment P->N of the walk passes onto the edge A->E of another
// block, and where (at): at N when A is N; else where the two lines meet,
// when that point is A (within 0.0001) and lies on P->N, or is N and lies on
// A->E. Never when A or E is P or E is N.
bool bk_cross(BkPoint p, BkPoint n, BkPoint a, BkPoint e, BkPoint* at);
// Of the candidates nearest P (within 0.0001 of the smallest distance), the
// one whose outline turns most to the left, the upper envelope of the
// blocks; the last of equal turns. Its index in cand, which is not empty.
std::size_t bk_turn(BkPoint p, const std::vector<BkCandidate>& cand);

// ---- soil layers at R.W.L. ----
// Clears the earth pressure records of the case and gives every study point
// the soil of the case: the surface slope (level with two or more zones)
// and, with one soil for all, the backfill soil in every layer.
int clr_ep(Quaywall& q);
// Splits every wall back at R.W.L. and derives the layers' geometry and
// weights, the strata of the last study point and the fill regions.
int set_layer(Quaywall& q);

// ---- coefficients (angles in radians) ----
// The coefficient of active earth pressure Ka of the Coulomb wedge, seismic
// with the angle θ.
int calc_ka(double beta, double phi, double delta, double psi, double theta, double* ka);
// The failure angle ζ of that wedge from the horizontal (0 where it has none).
int calc_zeta(double beta, double phi, double delta, double psi, double theta, double* zeta);
// The seismic coefficient of end k of layer j of study point i: the design
// one above R.W.L., below it the given apparent one or the strata or the
// weight-ratio formula by kd_mode. record 1 keeps the stratum of the layer.
int get_kd(Quaywall& q, int i, int j, int k, double omega, double* kd, int record);
// The apparent seismic coefficient by the strata formula, and by the weight ratio.
int kd_strata(Quaywall& q, int i, int j, int k, double omega, double* kd, int record);
int kd_ratio(Quaywall& q, int i, int j, int k, double omega, double* kd);

// ---- coefficient passes and equivalent surcharge ----
// The ordinary pass: ω, ζ and Ka of every layer end of every study point.
int calc_ka0(Quaywall& q);
// The seismic pass: the iteration on ω below R.W.L., then k, θ, ζ and Ka of
// every layer end.
int calc_ka1(Quaywall& q);
// The equivalent surcharge ω of end k of layer j of study point i and the x
// where the failure line of the layer leaves the ground, in the ordinary and
// in the seismic pass.
int cnv_q0(Quaywall& q, int i, int j, int k, double* omega, double* x_exit);
int cnv_q1(Quaywall& q, int i, int j, int k, double* omega, double* x_exit);

// ---- pages of the earth pressure list (list: the open KBW<c>2DAT.PDT) ----
// How the apparent seismic coefficient of each layer below R.W.L. follows
// from its formula, one page per study point (M_NIKN by the weight ratio,
// M_ARYK by the strata formula); nothing with a given coefficient.
int wr_kd(Quaywall& q, platform::TextWriter& list);
// The coefficient table M_DKS of study point i, ordinary and seismic case.
int wr_dks0(Quaywall& q, int i, platform::TextWriter& list);
int wr_dks1(Quaywall& q, int i, platform::TextWriter& list);
// The intensity pa of every layer end of study point i, with its page M_DKK;
// -1 (no page) without a layer.
int calc_pa(Quaywall& q, int i, platform::TextWriter& list);
// The load conversion pages: partial zones on a straight surface (forms
// KBW_JK..), and the fill shape with its weighed wedge (KBW_MR..).
int wr_jk(Quaywall& q, platform::TextWriter& list);
int wr_mr(Quaywall& q, platform::TextWriter& list);
// The resultants of study point i from the intensities, two triangles a
// layer: the resultant P of each (page M_DAT), and its horizontal (M_DAH)
// and vertical (M_DAV) components with their arms and moments, summed into
// g[i]. -1 (no page, sums 0) without intensities.
int calc_pg(Quaywall& q, int i, platform::TextWriter& list);
int calc_ph(Quaywall& q, int i, platform::TextWriter& list);
int calc_pv(Quaywall& q, int i, platform::TextWriter& list);
// The residual water pressure of study point i into zsu[i] and g[i], with
// its page M_ZAN.
int calc_zsu(Quaywall& q, int i, platform::TextWriter& list);

// The point line of a page, "    a点 < -12.500m 面 >" or "    Sec.1 < ... >",
// followed by `tail`.
void point_line(platform::TextWriter& page, const Quaywall& q, int i, const char* tail = "");
// Opens the page `prefix`<c><P>.PFM of study point i with its line count,
// announces it in the list ("$0  name" and `list_tail`) and writes the two
// blank lines and the point line that every such page starts with.
void open_point_page(Quaywall& q, int i, platform::TextWriter& list, platform::TextWriter& page, const char* prefix,
                     int count, const char* list_tail = "");
// The last layer of non-zero thickness of study point i, -1 when none.
int last_thick(const common::StudyPoint& p);

// Shared facts of a case.
bool fill_shape(const Quaywall& q);  // the ground surface is given as a fill profile
// A layer of the (split) wall back whose thickness counts.
bool layer_thick(const common::StudyPoint& p, int j);

}  // namespace quaywall
