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

// ---- pages of the earth pressure list (list: the open KBW<c>2DAT.PDT) ----
int wr_kd(Quaywall& q, platform::TextWriter& list);
int wr_dks0(Quaywall& q, int i, platform::TextWriter& list);
int wr_dks1(Quaywall& q, int i, platform::TextWriter& list);
int calc_pa(Quaywall& q, int i, platform::TextWriter& list);
int wr_jk(Quaywall& q, platform::TextWriter& list);
int wr_mr(Quaywall& q, platform::TextWriter& list);
int calc_pg(Quaywall& q, int i, platform::TextWriter& list);
int calc_ph(Quaywall& q, int i, platform::TextWriter& list);
int calc_pv(Quaywall& q, int i, platform::TextWriter& list);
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
