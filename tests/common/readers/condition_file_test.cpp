// The condition file kbwjkn.cal: where every line lands, the numeric line
// rules, the shorter files of older front ends, the text cuts and the errors.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "common/readers.h"
#include "tests/common/readers/reader_test_util.h"
#include "tests/support/test_support.h"

using common::InputModel;
using readertest::encoded_line;
using readertest::expect_stop;
using readertest::file_of;
using readertest::int_value;
using readertest::real_value;
using readertest::text_value;
using readertest::where;

namespace {

// The form of every line of a newest-generation condition file with n_fl fill
// layers, in file order (the line numbers of the comments are those of n_fl 0;
// from the first fill layer on they move down by n_fl).
std::vector<std::string> jkn_forms(int n_fl) {
  std::vector<std::string> f;
  auto add = [&](std::initializer_list<std::string> forms, int times = 1) {
    for (int i = 0; i < times; ++i) f.insert(f.end(), forms);
  };
  const std::string R4 = "RRRR", R8 = "RRRRRRRR", R10 = "RRRRRRRRRR", I4 = "IIII";
  add({"*I", "T", "III", "III", "T"});                                    // 1-5 job header
  add({"I", "I", R8, "I", "I", R8});                                      // 6-11 levels, seismic coefficients
  add({"I", "I", "I", "R", "I", "R"});                                    // 12-17
  add({"I", "I", "I", "III"});                                            // 18-21 n_sec, rsv19, n_pt, n_frc[0..2]
  add({"RR", "RR", "RR", "RR", "RR", R4, R4, R4, R4, "R"});               // 22-31 safety factors, zones, beta
  add({R8}, 10);                                                          // 32-41 backfill soil
  add({"I", "RR", "RR", "RR", "RR", "RRRRRI", "RR", "RRRRRRR"}, 5);       // 42-81 ground sections
  add({"T", R4}, 6);                                                      // 82-93 forces of slots 0, 1 (older)
  add({"I", R8, R8, R8, R8, R8, R8, R8, R8, "II"});                       // 94-103 ground surface, n_dim
  add({R10}, 20);                                                         // 104-123 dimension lists 0, 1
  add({"I", "I", I4, R4, "T", "T", "T", "T", R4});                        // 124-132 wave group
  add({"*R", "*I", "T", "T", "T", "T", I4, I4, I4, R4, R4, R4, R4, R4});  // 133-146
  add({R4}, 15);                                                          // 147-161 uplift toes
  add({"RR", "RR", "RR", "RR", "RR", "I", "RR", "RR", R8, R8, "I"});      // 162-172 gc ... n_frc[2]
  add({"T", R4}, 3);                                                      // 173-178 forces of slot 2 (older)
  add({"IR"});                                                            // 179 dsu_sb, dsu_lvl
  add({"RRR", "RRR", "RRR", "I", "R", "RRRRR", "RRRRR", "III"});          // 180-187
  add({R10}, 30);                                                         // 188-217 dimension lists 2 to 4
  add({"I", "I"});                                                        // 218-219 fill_on, n_fl
  add({"RRR"}, n_fl);                                                     // fill layers
  add({"IIIII", "IIIIIII", I4, "II", "I", "I", "IR", "I"});               // 220-227 switches
  add({"IIIII"});                                                         // 228 n_frc[0..4]
  add({"T", R4}, 50);                                                     // 229-328 forces of all slots
  add({"I"});                                                             // 329 fill_ang
  add({"IRRRR"}, 5);                                                      // 330-334
  add({"RRRRI"}, 5);                                                      // 335-339
  return f;
}

// The complete encoded file with two fill layers (341 lines); the counts hold
// small values within their capacities in place of the encoded ones.
constexpr int kFill = 2;
std::vector<std::string> jkn_lines() {
  std::vector<std::string> forms = jkn_forms(kFill);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < forms.size(); ++i) lines.push_back(encoded_line(static_cast<int>(i) + 1, forms[i]));
  auto set = [&](int line, const char* text) { lines[line - 1] = text; };
  set(18, "5");                   // n_sec
  set(20, "15");                  // n_pt
  set(21, "1,2,3");               // n_frc[0..2], older form
  set(94, "16");                  // n_fp
  set(103, "11,12");              // n_dim[0..1]
  set(172, "4");                  // n_frc[2], older form
  set(187, "13,14,15");           // n_dim[2..4]
  set(219, "2");                  // n_fl
  set(228 + kFill, "5,6,7,8,9");  // n_frc[0..4]
  return lines;
}

std::unique_ptr<InputModel> read_jkn_file(const std::string& bytes, InputModel* start = nullptr) {
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  kbwtest::write_file(dir.file("kbwjkn.cal"), bytes);
  auto in = std::make_unique<InputModel>();
  if (start != nullptr) *in = *start;
  EXPECT_EQ(common::rd_jkn(*in), 0);
  return in;
}

// Rows of (field, value read, value expected).
struct Rows {
  struct Num {
    std::string field;
    double actual, expected;
  };
  struct Text {
    std::string field, actual, expected;
  };
  std::vector<Num> num;
  std::vector<Text> text;

  void i(const std::string& field, int actual, int line, int k) {
    num.push_back({field, double(actual), double(int_value(line, k))});
  }
  void r(const std::string& field, double actual, int line, int k) {
    num.push_back({field, actual, real_value(line, k)});
  }
  void v(const std::string& field, double actual, double expected) { num.push_back({field, actual, expected}); }
  void t(const std::string& field, const char* actual, int line) { text.push_back({field, actual, text_value(line)}); }
  void tv(const std::string& field, const char* actual, const std::string& expected) {
    text.push_back({field, actual, expected});
  }

  void check() const {
    for (const auto& n : num) EXPECT_NEAR(n.actual, n.expected, 1e-9) << n.field;
    for (const auto& t : text) EXPECT_EQ(t.actual, t.expected) << t.field;
  }
};

// The reading in the child process of a death test (the model is static: the
// child ends inside the reader).
void read_in_child() {
  static InputModel in;
  common::rd_jkn(in);
}

std::string idx(const char* name, int a) { return std::string(name) + "[" + std::to_string(a) + "]"; }
std::string idx(const char* name, int a, int b) { return idx(name, a) + "[" + std::to_string(b) + "]"; }

}  // namespace

TEST(ConditionFile, FormTableHasTheLineCountOfANewestFile) {
  for (int n_fl : {0, 2, 5}) EXPECT_EQ(jkn_forms(n_fl).size(), 339u + n_fl);
}

TEST(ConditionFile, EveryFieldLandsInItsPlace) {
  auto in = read_jkn_file(file_of(jkn_lines()));
  const auto& dc = in->dc;
  const auto& sf = in->sf;
  const auto& sz = in->sz;
  const auto& so = in->soil;
  const auto& fp = in->fp;
  const auto& wv = in->wave;
  const auto& op = in->opt;
  Rows t;

  // Job header and design conditions, lines 1 to 21.
  t.i("head_int", in->job.head_int, 1, 1);
  t.t("proc_file", in->job.proc_file, 2);
  t.i("yy", in->job.yy, 3, 1), t.i("mm", in->job.mm, 3, 2), t.i("dd", in->job.dd, 3, 3);
  t.i("hh", in->job.hh, 4, 1), t.i("mi", in->job.mi, 4, 2), t.i("ss", in->job.ss, 4, 3);
  t.t("job_name", in->job.job_name, 5);
  t.i("std", dc.std, 6, 1), t.i("eq_on", dc.eq_on, 7, 1);
  t.r("hwl", dc.hwl, 8, 1), t.r("lwl", dc.lwl, 8, 2), t.r("rwl", dc.rwl, 8, 3);
  t.r("lvl_rsv[0]", dc.lvl_rsv[0], 8, 4), t.r("lvl_rsv[4]", dc.lvl_rsv[4], 8, 8);
  t.i("rwl_rule", dc.rwl_rule, 9, 1), t.i("kd_mode", dc.kd_mode, 10, 1);
  t.r("kh_ep", dc.kh_ep, 11, 1), t.r("kd_in", dc.kd_in, 11, 2), t.r("kh_in", dc.kh_in, 11, 3);
  t.r("kh_rsv[4]", dc.kh_rsv[4], 11, 8);
  t.i("soil_mode", dc.soil_mode, 12, 1), t.i("rsv13", dc.rsv13, 13, 1), t.i("q_on", dc.q_on, 14, 1);
  t.r("gw", dc.gw, 15, 1), t.i("rsv16", dc.rsv16, 16, 1), t.r("rsv17", dc.rsv17, 17, 1);
  t.v("n_sec", dc.n_sec, 5), t.i("rsv19", dc.rsv19, 19, 1), t.v("n_pt", dc.n_pt, 15);

  // Safety factors and surcharge zones, lines 22 to 30.
  const std::pair<const char*, const std::array<double, 2>*> pairs[] = {{"fs_slide", &sf.fs_slide},
                                                                        {"fs_over", &sf.fs_over},
                                                                        {"fs_sand", &sf.fs_sand},
                                                                        {"qa_toe", &sf.qa_toe},
                                                                        {"fs_ecc", &sf.fs_ecc}};
  for (int n = 0; n < 5; ++n) {
    t.r(idx(pairs[n].first, 0), (*pairs[n].second)[0], 22 + n, 1);
    t.r(idx(pairs[n].first, 1), (*pairs[n].second)[1], 22 + n, 2);
  }
  t.r("x1[0]", sz.x1[0], 27, 1), t.r("x1[3]", sz.x1[3], 27, 4);
  t.r("x2[0]", sz.x2[0], 28, 1), t.r("x2[3]", sz.x2[3], 28, 4);
  for (int c = 0; c < 2; ++c) t.r(idx("q", 0, c), sz.q[0][c], 29 + c, 1), t.r(idx("q", 3, c), sz.q[3][c], 29 + c, 4);

  // Global backfill soil, lines 31 to 41 (layers 0 to 7 on the first line of a pair, 8 to 15 on the second).
  t.r("beta", so.beta, 31, 1);
  auto layer_pair = [&](const char* name, int line, auto get) {
    t.r(idx(name, 0), get(0), line, 1), t.r(idx(name, 7), get(7), line, 8);
    t.r(idx(name, 8), get(8), line + 1, 1), t.r(idx(name, 15), get(15), line + 1, 8);
  };
  layer_pair("phi", 32, [&](int j) { return so.phi[j]; });
  layer_pair("dlt[][0]", 34, [&](int j) { return so.dlt[j][0]; });
  layer_pair("dlt[][1]", 36, [&](int j) { return so.dlt[j][1]; });
  layer_pair("gam[][0]", 38, [&](int j) { return so.gam[j][0]; });
  layer_pair("gam[][1]", 40, [&](int j) { return so.gam[j][1]; });

  // Ground sections, eight lines each from line 42.
  for (int s = 0; s < 5; ++s) {
    const auto& g = in->sec[s];
    const int b = 42 + 8 * s;
    const std::string p = idx("sec", s) + ".";
    t.i(p + "kind", g.kind, b, 1);
    t.r(p + "ga", g.ga, b + 1, 1), t.r(p + "ga_w", g.ga_w, b + 1, 2);
    t.r(p + "gb", g.gb, b + 2, 1), t.r(p + "gb_w", g.gb_w, b + 2, 2);
    t.r(p + "ds1", g.ds1, b + 3, 1), t.r(p + "ds2", g.ds2, b + 3, 2);
    t.r(p + "dn1", g.dn1, b + 4, 1), t.r(p + "dn2", g.dn2, b + 4, 2);
    t.r(p + "beta_f", g.beta_f, b + 5, 1), t.r(p + "nr", g.nr, b + 5, 2), t.r(p + "nq", g.nq, b + 5, 3);
    t.r(p + "phi", g.phi, b + 5, 4), t.r(p + "n_val", g.n_val, b + 5, 5), t.i(p + "phi_frm", g.phi_frm, b + 5, 6);
    t.r(p + "k", g.k, b + 6, 1), t.r(p + "c", g.c, b + 6, 2);
    t.r(p + "alpha", g.alpha, b + 7, 1), t.r(p + "sp_phi", g.sp_phi, b + 7, 2), t.r(p + "sp_gam", g.sp_gam, b + 7, 3);
    t.r(p + "sp_nr", g.sp_nr, b + 7, 4), t.r(p + "sp_nq", g.sp_nq, b + 7, 5), t.r(p + "scp_k", g.scp_k, b + 7, 6);
    t.r(p + "scp_c", g.scp_c, b + 7, 7);
    // Later groups of the same section.
    t.r(p + "gc", g.gc, 162 + s, 1), t.r(p + "gc_w", g.gc_w, 162 + s, 2);
    t.r(p + "c_lvl", g.c_lvl, 185, s + 1), t.r(p + "scp_c_lvl", g.scp_c_lvl, 186, s + 1);
    const int m = 330 + kFill + s, e = 335 + kFill + s;
    t.i(p + "brg_mode", g.brg_mode, m, 1), t.r(p + "l1", g.l1, m, 2), t.r(p + "s1", g.s1, m, 3);
    t.r(p + "l2", g.l2, m, 4), t.r(p + "s2", g.s2, m, 5);
    t.r(p + "tl1", g.tl1, e, 1), t.r(p + "ts1", g.ts1, e, 2), t.r(p + "tl2", g.tl2, e, 3), t.r(p + "ts2", g.ts2, e, 4);
    t.i(p + "nq_gam", g.nq_gam, e, 5);
  }

  // Ground surface, lines 94 to 102.
  t.v("n_fp", fp.n_fp, 16);
  layer_pair("fp_x", 95, [&](int j) { return fp.fp_x[j]; });
  layer_pair("fp_y", 97, [&](int j) { return fp.fp_y[j]; });
  layer_pair("fp_rsv[][0]", 99, [&](int j) { return fp.fp_rsv[j][0]; });
  layer_pair("fp_rsv[][1]", 101, [&](int j) { return fp.fp_rsv[j][1]; });

  // Dimension point lists: all x rows (list by list, five rows each), then all y rows.
  t.v("n_dim[0]", in->dim.n_dim[0], 11), t.v("n_dim[1]", in->dim.n_dim[1], 12);
  t.v("n_dim[2]", in->dim.n_dim[2], 13), t.v("n_dim[3]", in->dim.n_dim[3], 14), t.v("n_dim[4]", in->dim.n_dim[4], 15);
  for (int l = 0; l < 5; ++l) {
    const int x0 = l < 2 ? 104 + 5 * l : 188 + 5 * (l - 2);
    const int y0 = l < 2 ? 114 + 5 * l : 203 + 5 * (l - 2);
    for (int row = 0; row < 5; ++row) {
      t.r(idx("dim_x", l, 10 * row), in->dim.dim_x[l][10 * row], x0 + row, 1);
      t.r(idx("dim_x", l, 10 * row + 9), in->dim.dim_x[l][10 * row + 9], x0 + row, 10);
      t.r(idx("dim_y", l, 10 * row), in->dim.dim_y[l][10 * row], y0 + row, 1);
      t.r(idx("dim_y", l, 10 * row + 9), in->dim.dim_y[l][10 * row + 9], y0 + row, 10);
    }
  }

  // Wave group, lines 124 to 161.
  t.i("wave_on", wv.wave_on, 124, 1), t.i("wave_frm", wv.wave_frm, 125, 1);
  t.i("wv_on[0]", wv.wv_on[0], 126, 1), t.i("wv_on[3]", wv.wv_on[3], 126, 4);
  t.r("wv_lvl[0]", wv.wv_lvl[0], 127, 1), t.r("wv_lvl[3]", wv.wv_lvl[3], 127, 4);
  for (int w = 0; w < 4; ++w)
    t.t(idx("wv_name", w), wv.wv_name[w], 128 + w), t.t(idx("wv_name2", w), wv.wv_name2[w], 135 + w);
  t.r("wv_rsv[0]", wv.wv_rsv[0], 132, 1), t.r("wv_rsv[3]", wv.wv_rsv[3], 132, 4);
  t.r("wv_rsv2", wv.wv_rsv2, 133, 1), t.i("wv_rsv3", wv.wv_rsv3, 134, 1);
  t.i("wl_sw[0]", wv.wl_sw[0], 139, 1), t.i("wl_sw[3]", wv.wl_sw[3], 139, 4);
  t.i("up_sw[0]", wv.up_sw[0], 140, 1), t.i("up_sw[3]", wv.up_sw[3], 140, 4);
  t.i("rw_sw[0]", wv.rw_sw[0], 141, 1), t.i("rw_sw[3]", wv.rw_sw[3], 141, 4);
  t.r("wv_h[0]", wv.wv_h[0], 142, 1), t.r("wv_h[3]", wv.wv_h[3], 142, 4);
  t.r("wv_t[0]", wv.wv_t[0], 143, 1), t.r("wv_t[3]", wv.wv_t[3], 143, 4);
  t.r("wv_l[0]", wv.wv_l[0], 144, 1), t.r("wv_l[3]", wv.wv_l[3], 144, 4);
  t.r("sb_h[0]", wv.sb_h[0], 145, 1), t.r("sb_h[3]", wv.sb_h[3], 145, 4);
  t.r("sb_d[0]", wv.sb_d[0], 146, 1), t.r("sb_d[3]", wv.sb_d[3], 146, 4);
  for (int i = 0; i < 15; ++i) {
    t.r(idx("toe", i) + ".x[0]", in->toe[i].x[0], 147 + i, 1),
        t.r(idx("toe", i) + ".y[0]", in->toe[i].y[0], 147 + i, 2);
    t.r(idx("toe", i) + ".x[1]", in->toe[i].x[1], 147 + i, 3),
        t.r(idx("toe", i) + ".y[1]", in->toe[i].y[1], 147 + i, 4);
  }

  // Lines 167 to 187.
  t.i("dsu_on", dc.dsu_on, 167, 1);
  t.r("fs_clay[0]", sf.fs_clay[0], 168, 1), t.r("fs_clay[1]", sf.fs_clay[1], 168, 2);
  t.r("fs_scp[0]", sf.fs_scp[0], 169, 1), t.r("fs_scp[1]", sf.fs_scp[1], 169, 2);
  layer_pair("gam[][2]", 170, [&](int j) { return so.gam[j][2]; });
  t.i("dsu_sb", dc.dsu_sb, 179, 1), t.r("dsu_lvl", dc.dsu_lvl, 179, 2);
  for (int c = 2; c < 5; ++c) {
    t.r(idx("q", 0, c), sz.q[0][c], 178 + c, 1), t.r(idx("q", 2, c), sz.q[2][c], 178 + c, 3);
    t.v(idx("q", 3, c), sz.q[3][c], 0);  // zone 3 is carried for the L.W.L. cases only
  }
  t.i("rsv96", dc.rsv96, 183, 1), t.r("top_lvl", dc.top_lvl, 184, 1);

  // Fill layers and switches (lines 218 on, moved by the two fill layers from 220 on).
  t.i("fill_on", fp.fill_on, 218, 1), t.v("n_fl", fp.n_fl, 2);
  for (int i = 0; i < 2; ++i) {
    t.r(idx("fl", i) + ".top", in->fl[i].top, 220 + i, 1), t.r(idx("fl", i) + ".gt", in->fl[i].gt, 220 + i, 2);
    t.r(idx("fl", i) + ".gs", in->fl[i].gs, 220 + i, 3), t.v(idx("fl", i) + ".g3", in->fl[i].g3, 0);
  }
  t.v("fl[2].top", in->fl[2].top, 0);
  t.i("ep_sep", op.ep_sep, 222, 1), t.i("ep_rwl", op.ep_rwl, 222, 2), t.i("ep_neg", op.ep_neg, 222, 3);
  t.i("q_multi", op.q_multi, 222, 4), t.i("rw_bot", op.rw_bot, 222, 5);
  t.i("ecc_neg", op.ecc_neg, 223, 1), t.i("ecc_ang", op.ecc_ang, 223, 2), t.i("back_ang", op.back_ang, 223, 3);
  t.i("lay2_rx", op.lay2_rx, 223, 4), t.i("wv_rwl", op.wv_rwl, 223, 5), t.i("wv_dec", op.wv_dec, 223, 6);
  t.i("pu_mode", op.pu_mode, 223, 7);
  t.i("case_on[0][0]", dc.case_on[0][0], 224, 1), t.i("case_on[0][1]", dc.case_on[0][1], 224, 2);
  t.i("case_on[1][0]", dc.case_on[1][0], 224, 3), t.i("case_on[1][1]", dc.case_on[1][1], 224, 4);
  t.i("hsj_q", dc.hsj_q, 225, 1), t.i("ant_q", dc.ant_q, 225, 2);
  t.i("dap_mode", dc.dap_mode, 226, 1), t.i("top_mode", dc.top_mode, 227, 1);
  t.i("trs_on", dc.trs_on, 228, 1), t.r("trs_step", dc.trs_step, 228, 2);
  t.i("sec_name", dc.sec_name, 229, 1);
  t.i("fill_ang", op.fill_ang, 331, 1);

  // The newer force counts and forces (lines 230 to 330) replace the older
  // ones of lines 21, 82 to 93, 172 and 173 to 178.
  for (int s = 0; s < 5; ++s) t.v(idx("n_frc", s), dc.n_frc[s], 5 + s);
  for (int s = 0; s < 5; ++s) {
    for (int r = 0; r < 10; ++r) {
      const auto& f = in->frc[r][s];
      const int name = 231 + 20 * s + 2 * r;
      const std::string p = idx("frc", r, s) + ".";
      t.t(p + "name", f.name, name);
      t.r(p + "v", f.v, name + 1, 1), t.r(p + "h", f.h, name + 1, 2), t.r(p + "x", f.x, name + 1, 3);
      t.r(p + "y", f.y, name + 1, 4);
    }
  }
  t.check();
}

TEST(ConditionFile, NumericLinesFollowTheScanRules) {
  struct Case {
    int line;
    const char* text;
    std::function<void(const InputModel&)> check;
  } cases[] = {
      // A blank after a comma is skipped: every value is set.
      {8, "1.5, 2.5, 3.5, 4, 5, 6, 7, 8",
       [](const InputModel& in) {
         EXPECT_DOUBLE_EQ(in.dc.hwl, 1.5);
         EXPECT_DOUBLE_EQ(in.dc.lwl, 2.5);
         EXPECT_DOUBLE_EQ(in.dc.rwl, 3.5);
         EXPECT_DOUBLE_EQ(in.dc.lvl_rsv[4], 8);
       }},
      // A blank before a comma stops the line: only the values before it are set.
      {11, "0.15 ,0.2,0.3",
       [](const InputModel& in) {
         EXPECT_DOUBLE_EQ(in.dc.kh_ep, 0.15);
         EXPECT_DOUBLE_EQ(in.dc.kd_in, 0);
         EXPECT_DOUBLE_EQ(in.dc.kh_in, 0);
       }},
      // A missing value sets nothing, the fields behind it neither.
      {27, "", [](const InputModel& in) { EXPECT_DOUBLE_EQ(in.sz.x1[0], 0); }},
      // Empty fields with nothing behind them end the line as a shorter line does.
      {28, "1,,",
       [](const InputModel& in) {
         EXPECT_DOUBLE_EQ(in.sz.x2[0], 1);
         EXPECT_DOUBLE_EQ(in.sz.x2[1], 0);
         EXPECT_DOUBLE_EQ(in.sz.x2[2], 0);
       }},
      // A trailing comma, and blanks behind the last value.
      {29, "1.5,2.5, ",
       [](const InputModel& in) {
         EXPECT_DOUBLE_EQ(in.sz.q[0][0], 1.5);
         EXPECT_DOUBLE_EQ(in.sz.q[1][0], 2.5);
         EXPECT_DOUBLE_EQ(in.sz.q[2][0], 0);
       }},
      {30, "0.5 ", [](const InputModel& in) { EXPECT_DOUBLE_EQ(in.sz.q[0][1], 0.5); }},
      // A line of one value with more behind it: the extra values are ignored.
      {6, "3,9", [](const InputModel& in) { EXPECT_EQ(in.dc.std, 3); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> lines = jkn_lines();
    lines[c.line - 1] = c.text;
    auto in = read_jkn_file(file_of(lines));
    c.check(*in);
  }
}

TEST(ConditionFile, OlderFileEndingAfterTheDimensionLists) {
  // 123 lines: no wave group, no overburden unit weights, none of the later groups.
  // The older force-count line (line 21) with two numbers sets n_frc[0] and n_frc[1] and keeps n_frc[2].
  std::vector<std::string> lines = jkn_lines();
  lines[20] = "1,2";
  auto start = std::make_unique<InputModel>();
  start->dc.n_frc[2] = 7;
  start->wave.wv_lvl[1] = 5;  // the defaults replace the whole wave group
  start->toe[3].x[1] = 5;
  auto in = read_jkn_file(file_of(lines, 123), start.get());
  const auto& wv = in->wave;

  EXPECT_EQ(wv.wave_on, 2);
  EXPECT_EQ(wv.wave_frm, 0);
  for (int w = 0; w < 4; ++w) EXPECT_EQ(wv.wv_on[w], 2) << w;
  EXPECT_DOUBLE_EQ(wv.wv_lvl[1], 0);
  const std::string names[] = {"H.W.L", "L.W.L", kbwtest::sjis(u8"任意潮位"), ""};
  for (int w = 0; w < 4; ++w) {
    EXPECT_EQ(wv.wv_name[w], names[w]) << w;
    EXPECT_EQ(wv.wv_name2[w], names[w]) << w;
  }
  EXPECT_DOUBLE_EQ(wv.wv_rsv2, 0.1);
  EXPECT_DOUBLE_EQ(in->toe[3].x[1], 0);

  for (int s = 0; s < 5; ++s) {
    EXPECT_NEAR(in->sec[s].gc, real_value(44 + 8 * s, 1), 1e-9) << s;
    EXPECT_NEAR(in->sec[s].gc_w, real_value(44 + 8 * s, 2), 1e-9) << s;
  }
  EXPECT_EQ(in->dc.n_frc[0], 1);
  EXPECT_EQ(in->dc.n_frc[1], 2);
  EXPECT_EQ(in->dc.n_frc[2], 7);
  // The older forces of slots 0 and 1: name and value lines from line 82.
  for (int s = 0; s < 2; ++s) {
    for (int r = 0; r < 3; ++r) {
      const int name = 82 + 6 * s + 2 * r;
      EXPECT_EQ(in->frc[r][s].name, text_value(name));
      EXPECT_NEAR(in->frc[r][s].v, real_value(name + 1, 1), 1e-9);
      EXPECT_NEAR(in->frc[r][s].y, real_value(name + 1, 4), 1e-9);
    }
  }
  // Fields that only the later lines set stay 0.
  EXPECT_EQ(in->dc.dsu_on, 0);
  EXPECT_DOUBLE_EQ(in->sf.fs_clay[0], 0);
  EXPECT_DOUBLE_EQ(in->soil.gam[0][2], 0);
  EXPECT_DOUBLE_EQ(in->frc[0][2].v, 0);
  EXPECT_DOUBLE_EQ(in->dc.dsu_lvl, 0);
  EXPECT_DOUBLE_EQ(in->sz.q[0][2], 0);
  EXPECT_DOUBLE_EQ(in->dc.top_lvl, 0);
  EXPECT_EQ(in->dim.n_dim[2], 0);
  EXPECT_EQ(in->fp.n_fl, 0);
  EXPECT_EQ(in->dc.case_on[0][0], 0);
  EXPECT_EQ(in->dc.dap_mode, 0);
  EXPECT_EQ(in->opt.fill_ang, 0);
  EXPECT_EQ(in->sec[4].nq_gam, 0);
}

TEST(ConditionFile, OlderFilesEndingAtTheLaterGroups) {
  // 161 lines: with the wave group, without the overburden unit weights.
  {
    auto in = read_jkn_file(file_of(jkn_lines(), 161));
    EXPECT_EQ(in->wave.wave_on, int_value(124, 1));
    EXPECT_NEAR(in->toe[14].y[1], real_value(161, 4), 1e-9);
    EXPECT_NEAR(in->sec[2].gc, real_value(60, 1), 1e-9);  // gb of section 2
    EXPECT_NEAR(in->sec[2].gc_w, real_value(60, 2), 1e-9);
    EXPECT_EQ(in->dc.dsu_on, 0);
    EXPECT_EQ(in->dc.n_frc[2], 3);
  }
  // 179 lines: without the newer groups. The older forms of the force counts
  // and forces stand; the switches stay 0, so no design case is studied.
  {
    auto in = read_jkn_file(file_of(jkn_lines(), 179));
    EXPECT_NEAR(in->sec[0].gc, real_value(162, 1), 1e-9);
    EXPECT_NEAR(in->sec[4].gc_w, real_value(166, 2), 1e-9);
    EXPECT_EQ(in->dc.dsu_on, int_value(167, 1));
    EXPECT_NEAR(in->soil.gam[15][2], real_value(171, 8), 1e-9);
    EXPECT_EQ(in->dc.n_frc[0], 1);
    EXPECT_EQ(in->dc.n_frc[1], 2);
    EXPECT_EQ(in->dc.n_frc[2], 4);
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(in->frc[r][2].name, text_value(173 + 2 * r));
      EXPECT_NEAR(in->frc[r][2].x, real_value(174 + 2 * r, 3), 1e-9);
    }
    EXPECT_EQ(in->dc.dsu_sb, int_value(179, 1));
    EXPECT_NEAR(in->dc.dsu_lvl, real_value(179, 2), 1e-9);
    for (int t = 0; t < 2; ++t) {
      for (int c = 0; c < 2; ++c) EXPECT_EQ(in->dc.case_on[t][c], 0);
    }
    EXPECT_EQ(in->dc.dap_mode, 0);
    EXPECT_EQ(in->dc.trs_on, 0);
    EXPECT_DOUBLE_EQ(in->sz.q[0][2], 0);
    EXPECT_EQ(in->dc.n_frc[3], 0);
  }
}

TEST(ConditionFile, LastLineWithoutLineEndAtAGroupStartCountsAsMissing) {
  // The first line of a group is there but ends the file without a line end.
  struct Case {
    int lines;
    bool wave, gc, later;  // which of the three groups were read
  } cases[] = {{124, false, false, false}, {162, true, false, false}, {180, true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    auto in = read_jkn_file(file_of(jkn_lines(), c.lines, true));
    EXPECT_EQ(in->wave.wave_on, c.wave ? int_value(124, 1) : 2);
    EXPECT_NEAR(in->sec[0].gc, c.gc ? real_value(162, 1) : real_value(44, 1), 1e-9);
    EXPECT_DOUBLE_EQ(in->sz.q[0][2], 0);
  }
  // Anywhere else such a line is a line like any other: the last line of a
  // complete file is read.
  auto in = read_jkn_file(file_of(jkn_lines(), 339 + kFill, true));
  EXPECT_EQ(in->sec[4].nq_gam, int_value(341, 5));
}

TEST(ConditionFile, LinesBeyondTheNewestLayoutAreIgnored) {
  std::vector<std::string> lines = jkn_lines();
  lines.push_back("x,y,z");
  lines.push_back("");
  auto in = read_jkn_file(file_of(lines));
  EXPECT_EQ(in->sec[4].nq_gam, int_value(341, 5));
}

TEST(ConditionFile, TextLinesAreCutToTheirFields) {
  const std::string k = kbwtest::sjis(u8"業");  // one two-byte character
  const std::string name30(30, 'n'), title100(100, 't');
  struct Case {
    std::size_t lines;  // length of the file read
    int line;           // text line replaced
    std::string text;
    std::function<const char*(const InputModel&)> field;
    std::string expected;
  } cases[] = {
      {341, 5, title100, [](const InputModel& in) { return in.job.job_name; }, std::string(63, 't')},
      {341, 5, std::string(62, 't') + k, [](const InputModel& in) { return in.job.job_name; }, std::string(62, 't')},
      {341, 5, std::string(61, 't') + k, [](const InputModel& in) { return in.job.job_name; },
       std::string(61, 't') + k},
      // A processing file name keeps the whole line.
      {341, 2, std::string(254, 'p'), [](const InputModel& in) { return in.job.proc_file; }, std::string(254, 'p')},
      // Force names keep 20 bytes in their three places (the older ones in a file without the newer groups).
      {179, 82, name30, [](const InputModel& in) { return in.frc[0][0].name; }, std::string(20, 'n')},
      {179, 177, name30, [](const InputModel& in) { return in.frc[2][2].name; }, std::string(20, 'n')},
      {341, 329, name30, [](const InputModel& in) { return in.frc[9][4].name; }, std::string(20, 'n')},
      {341, 231, std::string(19, 'n') + k, [](const InputModel& in) { return in.frc[0][0].name; },
       std::string(19, 'n')},
      // Wave-case names keep 15 bytes.
      {341, 128, std::string(20, 'w'), [](const InputModel& in) { return in.wave.wv_name[0]; }, std::string(15, 'w')},
      {341, 131, std::string(14, 'w') + k, [](const InputModel& in) { return in.wave.wv_name[3]; },
       std::string(14, 'w')},
      {341, 138, std::string(13, 'w') + k + "x", [](const InputModel& in) { return in.wave.wv_name2[3]; },
       std::string(13, 'w') + k},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = jkn_lines();
    lines[c.line - 1] = c.text;
    auto in = read_jkn_file(file_of(lines, c.lines));
    EXPECT_EQ(std::string(c.field(*in)), c.expected);
  }
}

TEST(ConditionFileDeathTest, CountsOutsideTheirCapacityStopTheRun) {
  struct Case {
    int line;
    const char* text;
  } cases[] = {
      {18, "6"},  // n_sec, at most 5
      {18, "-1"},
      {20, "16"},  // n_pt, at most 15
      {20, "-1"},
      {21, "0,0,11"},  // n_frc, older form
      {21, "-1,0,0"},
      {94, "17"},  // n_fp, at most 16
      {94, "-1"},
      {103, "0,51"},  // n_dim of lists 0 and 1, at most 50
      {103, "-1,0"},
      {172, "11"},  // n_frc[2], older form
      {172, "-1"},
      {187, "0,0,51"},  // n_dim of lists 2 to 4
      {187, "0,-1,0"},
      {219, "6"},  // n_fl, at most 5
      {219, "-1"},
      {228 + kFill, "0,0,0,0,11"},  // n_frc, newer form
      {228 + kFill, "-1,0,0,0,0"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines = jkn_lines();
    lines[c.line - 1] = c.text;
    expect_stop({{"kbwjkn.cal", file_of(lines)}}, read_in_child,
                where("kbwjkn.cal", c.line) + ".*" + kbwtest::utf8(u8"範囲にありません"), c.text);
  }
}

TEST(ConditionFileDeathTest, FieldsThatAreNoNumberOfTheirKindStopTheRun) {
  struct Case {
    int line;
    const char* text;
    const char8_t* what;  // the field and what is wrong with it
  } cases[] = {
      // An integer written with a decimal point is no integer: read as one,
      // it would drop the values behind it.
      {3, "2.0,3,4", u8"yy,mm,dd の 1 番目の値 \\(2\\.0\\) が整数として読めません"},
      // A value behind an empty field would be lost.
      {28, "1,,3", u8"x2 の 2 番目の値が空欄で"},
      {8, "1.5,abc,0", u8"hwl,lwl,rwl の 2 番目の値 \\(abc\\) が数値として読めません"},
      {8, "1.5,0.0,0.5x", u8"3 番目の値 \\(0\\.5x\\) が数値として"},
      {8, "1.5,0.0,0.5 7", u8"3 番目の値 \\(0\\.5 7\\)"},
      {8, "0x1p3", u8"1 番目の値 \\(0x1p3\\) が数値として"},   // hexadecimal
      {8, "nan,0", u8"1 番目の値 \\(nan\\) が有限の数値ではありません"},
      {8, "0,-inf", u8"2 番目の値 \\(-inf\\) が有限の数値ではありません"},
      {8, "0,0,1e999", u8"3 番目の値 \\(1e999\\) が有限の数値ではありません"},  // beyond a double
      {1, "12abc", u8"head_int の 1 番目の値 \\(12abc\\) が整数として"},   // a whole-line integer
      {133, "inf", u8"wv_rsv2 の 1 番目の値 \\(inf\\) が有限"},         // a whole-line real
      {20, "4294967298", u8"n_pt の 1 番目の値 \\(4294967298\\) が整数の範囲を超えています"},
      {20, "-2147483649", u8"\\(-2147483649\\) が整数の範囲を超えています"},
      {7, "99999999999999999999", u8"\\(99999999999999999999\\) が整数の範囲を超えています"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines = jkn_lines();
    lines[c.line - 1] = c.text;
    expect_stop({{"kbwjkn.cal", file_of(lines)}}, read_in_child,
                where("kbwjkn.cal", c.line) + ".*" + kbwtest::utf8(c.what), c.text);
  }
}

TEST(ConditionFileDeathTest, FileCutShortOutsideTheGroupStartsStopsTheRun) {
  struct Case {
    std::size_t lines;
    bool last_open;
    int missing;  // the line the message names
  } cases[] = {
      {0, false, 1},      // empty file
      {50, false, 51},    // before the wave group
      {130, false, 131},  // inside the wave group
      {125, true, 126},   // a last line without a line end is still a line
      {170, false, 171},  // inside the overburden group
      {250, false, 251},  // inside the newer groups
      {340, false, 341},  // the last line missing
  };
  for (const auto& c : cases) {
    expect_stop({{"kbwjkn.cal", file_of(jkn_lines(), c.lines, c.last_open)}}, read_in_child,
                where("kbwjkn.cal", c.missing) + ".*" + kbwtest::utf8(u8"途中で終わっています"),
                std::to_string(c.lines));
  }
}

TEST(ConditionFileDeathTest, LineLongerThanTheBufferStopsTheRun) {
  std::vector<std::string> lines = jkn_lines();
  lines[39] = std::string(255, '1');
  expect_stop({{"kbwjkn.cal", file_of(lines)}}, read_in_child,
              where("kbwjkn.cal", 40) + ".*" + kbwtest::utf8(u8"長すぎます"), "255 bytes");
}

TEST(ConditionFileDeathTest, MissingFileStopsTheRun) {
  expect_stop(
      {}, read_in_child,
      readertest::literal(kbwtest::utf8(
          u8"条件設定ファイル (KBWJKN.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。")),
      "missing");
}
