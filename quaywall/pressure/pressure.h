#pragma once
// Routines of the earth pressure step that only the step itself and its
// neighbours in this folder call.
#include "platform/text_file.h"
#include "quaywall/state.h"

namespace quaywall {

// ---- back-face profile and surcharge strips ----
int bk_start(Quaywall& q, int* blk, int* vtx, double* sx, double* sy);
int bk_trace(Quaywall& q, int pt);
int bk_extend(Quaywall& q, int pt);

// ---- soil layers at R.W.L. ----
int clr_ep(Quaywall& q);
int set_layer(Quaywall& q);

// ---- coefficients (angles in radians) ----
int calc_ka(double beta, double phi, double delta, double psi, double theta, double* ka);
int calc_zeta(double beta, double phi, double delta, double psi, double theta, double* zeta);
int get_kd(Quaywall& q, int i, int j, int k, double omega, double* kd, int record);
int kd_strata(Quaywall& q, int i, int j, int k, double omega, double* kd, int record);
int kd_ratio(Quaywall& q, int i, int j, int k, double omega, double* kd);

// ---- coefficient passes and equivalent surcharge ----
int calc_ka0(Quaywall& q);
int calc_ka1(Quaywall& q);
int cnv_q0(Quaywall& q, int i, int j, int k, double* omega, double* x_exit);
int cnv_q1(Quaywall& q, int i, int j, int k, double* omega, double* x_exit);

// Shared facts of a case.
int load_case(const Quaywall& q);    // column of the surcharge intensities
int case_digit(const Quaywall& q);   // digit of the per-case file names
bool fill_shape(const Quaywall& q);  // the ground surface is given as a fill profile
// Study points in use (n_pt within the capacity and the allocated arrays).
int study_points(const Quaywall& q);
// A layer of the (split) wall back whose thickness counts.
bool layer_thick(const common::StudyPoint& p, int j);

}  // namespace quaywall
