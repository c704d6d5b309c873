// Reader of the condition file kbwjkn.cal (条件設定ファイル): every design
// condition of the section except the wall blocks and the study points.
//
// The file has grown with the generations of the front end. Older files end
// before the wave-recession group, before the overburden unit weights of the
// ground sections, or before the newer groups (H.W.L. surcharge onwards); the
// end of the file is tested only when the first line of one of these groups
// is read. Two groups of an older generation (the force counts and the other
// external forces of slots 0 to 2) are read at their old place and again, in
// their newer form, near the end of the file; the later reading wins.
#include "common/readers.h"
#include "common/text_input.h"
#include "platform/process.h"

namespace common {

namespace {

// The lines of the condition file. Once the file has ended at one of the three
// group boundaries, every later line is missing and sets nothing. A file that
// ends at any other line is cut short: an error naming the line.
class JknLines {
 public:
  explicit JknLines(InputFile& f) : f_(f) {}

  // The next line, which the file must hold; nullptr once the file has ended
  // at a group boundary.
  const char* line(const char* what) { return ended_ ? nullptr : f_.need(what); }

  // The first line of a group that older files lack; nullptr when the end of
  // the file was met in reading it (no line was left, or the line was the last
  // of the file without a line end, which then counts as missing).
  const char* group_start() {
    if (ended_) return nullptr;
    f_.next();
    if (f_.eof()) {
      ended_ = true;
      return nullptr;
    }
    return f_.line();
  }

  InputFile& file() { return f_; }

 private:
  InputFile& f_;
  bool ended_ = false;
};

// A numeric line into the fields given in order.
template <class... T>
void values(JknLines& lines, const char* what, T&&... fields) {
  if (lines.line(what)) lines.file().values(what, fields...);
}

// A numeric line of n values into ref(0) .. ref(n - 1).
template <class Ref>
void list(JknLines& lines, const char* what, int n, Ref ref) {
  if (lines.line(what)) lines.file().values_each(what, n, ref);
}

// A text line without its line end, kept up to max_bytes bytes.
template <std::size_t N>
void text(JknLines& lines, const char* what, char (&dst)[N], std::size_t max_bytes) {
  if (lines.line(what) == nullptr) return;
  char* buf = lines.file().buffer();
  cut_nl(buf, static_cast<int>(kLineBuf));
  lines.file().check_text(what);
  copy_text(dst, buf, max_bytes);
}

// A line of n counts into ref(0) .. ref(n - 1), each tested against max.
template <class Ref>
void counts(JknLines& lines, const char* what, int n, int max, Ref ref) {
  if (lines.line(what)) {
    InputFile& f = lines.file();
    f.values_each(what, n, ref);
    for (int k = 0; k < n; ++k) check_count(f, f.line_no(), what, ref(k), max);
  }
}

void count(JknLines& lines, const char* what, int& field, int max) {
  counts(lines, what, 1, max, [&](int) -> int& { return field; });
}

// Two lines of eight reals: the values of soil layers 0 to 7, then 8 to 15.
template <class Ref>
void layers(JknLines& lines, const char* what, Ref ref) {
  list(lines, what, 8, [&](int k) -> decltype(auto) { return ref(k); });
  list(lines, what, 8, [&](int k) -> decltype(auto) { return ref(8 + k); });
}

// Four values of the wave cases.
template <class T>
void wave4(JknLines& lines, const char* what, std::array<T, kWaveSlots>& a) {
  list(lines, what, kWaveSlots, [&](int k) -> T& { return a[k]; });
}
// Four levels or lengths of the wave cases (m).
void wave4_m(JknLines& lines, const char* what, std::array<double, kWaveSlots>& a) {
  list(lines, what, kWaveSlots, [&](int k) { return metres(a[k]); });
}

// One other external force: its name line (20 bytes kept) and its value line.
void force(JknLines& lines, OtherForce& f) {
  text(lines, "その他外力の名称", f.name, 20);
  values(lines, "その他外力 V,H,X,Y", f.v, f.h, metres(f.x), metres(f.y));
}

// The dimension point lists first..last: all dim_x rows (list by list, five
// rows of ten points each), then all dim_y rows.
void dim_rows(JknLines& lines, DimPointList& dim, int first, int last) {
  for (int xy = 0; xy < 2; ++xy) {
    auto& a = xy == 0 ? dim.dim_x : dim.dim_y;
    for (int l = first; l <= last; ++l) {
      for (int row = 0; row < kMaxDimPoints / 10; ++row) {
        list(lines, xy == 0 ? "dim_x" : "dim_y", 10, [&](int k) { return metres(a[l][10 * row + k]); });
      }
    }
  }
}

// The wave group of a file that does not carry it.
void wave_defaults(InputModel& in) {
  static const char* const names[kWaveSlots] = {"H.W.L", "L.W.L", "任意潮位", ""};
  WaveCase& wv = in.wave;
  wv = WaveCase{};
  wv.wave_on = 2;
  wv.wv_on.fill(2);
  for (int w = 0; w < kWaveSlots; ++w) {
    copy_text(wv.wv_name[w], names[w]);
    copy_text(wv.wv_name2[w], names[w]);
  }
  wv.wv_rsv2 = 0.1;
  in.toe = {};
}

}  // namespace

int inp_init() { return 0; }

int rd_jkn(InputModel& in) {
  InputFile f("kbwjkn.cal");
  if (!f.open()) {
    platform::stop_error(
        "条件設定ファイル (KBWJKN.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。");
  }
  JknLines lines(f);
  JobHeader& job = in.job;
  DesignConditions& dc = in.dc;
  SafetyFactors& sf = in.sf;
  SurchargeZone& sz = in.sz;
  BackfillSoil& soil = in.soil;
  FillProfile& fp = in.fp;
  WaveCase& wv = in.wave;
  CalcOptions& opt = in.opt;

  // Job header.
  if (lines.line("head_int")) job.head_int = f.whole_int("head_int");
  text(lines, "処理ファイル名", job.proc_file, sizeof job.proc_file - 1);
  values(lines, "yy,mm,dd", job.yy, job.mm, job.dd);
  values(lines, "hh,mi,ss", job.hh, job.mi, job.ss);
  text(lines, "業務名称", job.job_name, 63);

  // Design conditions.
  values(lines, "std", dc.std);
  values(lines, "eq_on", dc.eq_on);
  values(lines, "hwl,lwl,rwl", metres(dc.hwl), metres(dc.lwl), metres(dc.rwl), dc.lvl_rsv[0], dc.lvl_rsv[1], dc.lvl_rsv[2], dc.lvl_rsv[3],
         dc.lvl_rsv[4]);
  values(lines, "rwl_rule", dc.rwl_rule);
  values(lines, "kd_mode", dc.kd_mode);
  values(lines, "kh_ep,kd_in,kh_in", dc.kh_ep, dc.kd_in, dc.kh_in, dc.kh_rsv[0], dc.kh_rsv[1], dc.kh_rsv[2],
         dc.kh_rsv[3], dc.kh_rsv[4]);
  values(lines, "soil_mode", dc.soil_mode);
  values(lines, "rsv13", dc.rsv13);
  values(lines, "q_on", dc.q_on);
  values(lines, "gw", dc.gw);
  values(lines, "rsv16", dc.rsv16);
  values(lines, "rsv17", dc.rsv17);
  count(lines, "地盤断面数 n_sec", dc.n_sec, kMaxSections);
  values(lines, "rsv19", dc.rsv19);
  count(lines, "検討点数 n_pt", dc.n_pt, kMaxPoints);
  // Older form of the force counts of slots 0 to 2.
  counts(lines, "その他外力数 n_frc", 3, kMaxForces, [&](int k) -> int& { return dc.n_frc[k]; });

  // Required safety factors [normal, seismic].
  values(lines, "fs_slide", sf.fs_slide[0], sf.fs_slide[1]);
  values(lines, "fs_over", sf.fs_over[0], sf.fs_over[1]);
  values(lines, "fs_sand", sf.fs_sand[0], sf.fs_sand[1]);
  values(lines, "qa_toe", sf.qa_toe[0], sf.qa_toe[1]);
  values(lines, "fs_ecc", sf.fs_ecc[0], sf.fs_ecc[1]);

  // Surcharge zones: start, end, and the intensities of the two L.W.L. cases.
  list(lines, "x1", kZoneSlots, [&](int z) { return metres(sz.x1[z]); });
  list(lines, "x2", kZoneSlots, [&](int z) { return metres(sz.x2[z]); });
  for (int c = 0; c < 2; ++c) list(lines, "q", kZoneSlots, [&](int z) -> double& { return sz.q[z][c]; });

  // Global backfill soil.
  values(lines, "beta", soil.beta);
  layers(lines, "phi", [&](int j) -> double& { return soil.phi[j]; });
  layers(lines, "dlt", [&](int j) -> double& { return soil.dlt[j][0]; });
  layers(lines, "dlt", [&](int j) -> double& { return soil.dlt[j][1]; });
  layers(lines, "gam", [&](int j) -> double& { return soil.gam[j][0]; });
  layers(lines, "gam", [&](int j) -> double& { return soil.gam[j][1]; });

  // Foundation ground sections, eight lines each.
  for (GroundSection& s : in.sec) {
    values(lines, "kind", s.kind);
    values(lines, "ga,ga_w", s.ga, s.ga_w);
    values(lines, "gb,gb_w", s.gb, s.gb_w);
    values(lines, "ds1,ds2", metres(s.ds1), metres(s.ds2));
    values(lines, "dn1,dn2", metres(s.dn1), metres(s.dn2));
    values(lines, "beta_f,nr,nq,phi,n_val,phi_frm", s.beta_f, s.nr, s.nq, s.phi, s.n_val, s.phi_frm);
    values(lines, "k,c", s.k, s.c);
    values(lines, "alpha,sp_phi,sp_gam,sp_nr,sp_nq,scp_k,scp_c", s.alpha, s.sp_phi, s.sp_gam, s.sp_nr, s.sp_nq, s.scp_k,
           s.scp_c);
  }

  // Older form of the other forces: forces 0 to 2 of slot 0, then of slot 1.
  for (int s = 0; s < 2; ++s) {
    for (int r = 0; r < 3; ++r) force(lines, in.frc[r][s]);
  }

  // Ground-surface profile behind the wall.
  count(lines, "地表面点数 n_fp", fp.n_fp, kMaxFillPoints);
  layers(lines, "fp_x", [&](int j) { return metres(fp.fp_x[j]); });
  layers(lines, "fp_y", [&](int j) { return metres(fp.fp_y[j]); });
  layers(lines, "fp_rsv", [&](int j) -> double& { return fp.fp_rsv[j][0]; });
  layers(lines, "fp_rsv", [&](int j) -> double& { return fp.fp_rsv[j][1]; });

  // Dimension point lists 0 (upper) and 1 (lower).
  counts(lines, "寸法点数 n_dim", 2, kMaxDimPoints, [&](int l) -> int& { return in.dim.n_dim[l]; });
  dim_rows(lines, in.dim, 0, 1);

  // Wave-recession cases and the uplift toe points (引き波時).
  if (lines.group_start()) {
    f.values("wave_on", wv.wave_on);
    values(lines, "wave_frm", wv.wave_frm);
    wave4(lines, "wv_on", wv.wv_on);
    wave4_m(lines, "wv_lvl", wv.wv_lvl);
    for (auto& name : wv.wv_name) text(lines, "wv_name", name, 15);
    wave4(lines, "wv_rsv", wv.wv_rsv);
    if (lines.line("wv_rsv2")) wv.wv_rsv2 = f.whole_real("wv_rsv2");
    if (lines.line("wv_rsv3")) wv.wv_rsv3 = f.whole_int("wv_rsv3");
    for (auto& name : wv.wv_name2) text(lines, "wv_name2", name, 15);
    wave4(lines, "wl_sw", wv.wl_sw);
    wave4(lines, "up_sw", wv.up_sw);
    wave4(lines, "rw_sw", wv.rw_sw);
    wave4_m(lines, "wv_h", wv.wv_h);
    wave4(lines, "wv_t", wv.wv_t);
    wave4_m(lines, "wv_l", wv.wv_l);
    wave4_m(lines, "sb_h", wv.sb_h);
    wave4_m(lines, "sb_d", wv.sb_d);
    for (UpliftToe& t : in.toe) {
      values(lines, "揚圧力の端点", metres(t.x[0]), metres(t.y[0]), metres(t.x[1]), metres(t.y[1]));
    }
  } else {
    wave_defaults(in);
  }

  // Unit weights of the overburden beside the foundation; a file without
  // them takes those of the ground below the foundation.
  if (lines.group_start()) {
    f.values("gc,gc_w", in.sec[0].gc, in.sec[0].gc_w);
    for (int s = 1; s < kMaxSections; ++s) values(lines, "gc,gc_w", in.sec[s].gc, in.sec[s].gc_w);
  } else {
    for (GroundSection& s : in.sec) {
      s.gc = s.gb;
      s.gc_w = s.gb_w;
    }
  }

  values(lines, "dsu_on", dc.dsu_on);
  values(lines, "fs_clay", sf.fs_clay[0], sf.fs_clay[1]);
  values(lines, "fs_scp", sf.fs_scp[0], sf.fs_scp[1]);
  layers(lines, "gam", [&](int j) -> double& { return soil.gam[j][2]; });
  // Older form of the forces of slot 2 (wave recession).
  count(lines, "その他外力数 n_frc", dc.n_frc[2], kMaxForces);
  for (int r = 0; r < 3; ++r) force(lines, in.frc[r][2]);
  values(lines, "dsu_sb,dsu_lvl", dc.dsu_sb, metres(dc.dsu_lvl));

  // The newer groups; a file without them ends here.
  if (lines.group_start() == nullptr) {
    f.close();
    return 0;
  }
  f.values_each("q", 3, [&](int z) -> double& { return sz.q[z][2]; });
  list(lines, "q", 3, [&](int z) -> double& { return sz.q[z][3]; });
  list(lines, "q", 3, [&](int z) -> double& { return sz.q[z][4]; });
  values(lines, "rsv96", dc.rsv96);
  values(lines, "top_lvl", metres(dc.top_lvl));
  list(lines, "c_lvl", kMaxSections, [&](int s) { return metres(in.sec[s].c_lvl); });
  list(lines, "scp_c_lvl", kMaxSections, [&](int s) { return metres(in.sec[s].scp_c_lvl); });

  // Dimension point lists 2 (right inner), 3 (right outer) and 4 (elevations).
  counts(lines, "寸法点数 n_dim", 3, kMaxDimPoints, [&](int k) -> int& { return in.dim.n_dim[2 + k]; });
  dim_rows(lines, in.dim, 2, 4);

  // Fill layers.
  values(lines, "fill_on", fp.fill_on);
  count(lines, "盛土層数 n_fl", fp.n_fl, kMaxFillLayers);
  for (int i = 0; i < fp.n_fl; ++i) values(lines, "top,gt,gs", metres(in.fl[i].top), in.fl[i].gt, in.fl[i].gs);

  // Method switches and the case switches.
  values(lines, "ep_sep,ep_rwl,ep_neg,q_multi,rw_bot", opt.ep_sep, opt.ep_rwl, opt.ep_neg, opt.q_multi, opt.rw_bot);
  values(lines, "ecc_neg,ecc_ang,back_ang,lay2_rx,wv_rwl,wv_dec,pu_mode", opt.ecc_neg, opt.ecc_ang, opt.back_ang,
         opt.lay2_rx, opt.wv_rwl, opt.wv_dec, opt.pu_mode);
  values(lines, "case_on", dc.case_on[0][0], dc.case_on[0][1], dc.case_on[1][0], dc.case_on[1][1]);
  values(lines, "hsj_q,ant_q", dc.hsj_q, dc.ant_q);
  values(lines, "dap_mode", dc.dap_mode);
  values(lines, "top_mode", dc.top_mode);
  values(lines, "trs_on,trs_step", dc.trs_on, metres(dc.trs_step));
  values(lines, "sec_name", dc.sec_name);

  // The force counts and the other forces of all five slots, newer form.
  counts(lines, "その他外力数 n_frc", kForceSlots, kMaxForces, [&](int s) -> int& { return dc.n_frc[s]; });
  for (int s = 0; s < kForceSlots; ++s) {
    for (int r = 0; r < kMaxForces; ++r) force(lines, in.frc[r][s]);
  }

  values(lines, "fill_ang", opt.fill_ang);
  // Bearing capacity: the mound shoulders and slopes, then those of the excavation bottom.
  for (GroundSection& s : in.sec) {
    values(lines, "brg_mode,l1,s1,l2,s2", s.brg_mode, metres(s.l1), metres(s.s1), metres(s.l2), metres(s.s2));
  }
  for (GroundSection& s : in.sec) {
    values(lines, "tl1,ts1,tl2,ts2,nq_gam", metres(s.tl1), metres(s.ts1), metres(s.tl2), metres(s.ts2), s.nq_gam);
  }

  f.close();
  return 0;
}

}  // namespace common
