#include "quaywall/frame/driver.h"

#include <cmath>
#include <memory>
#include <new>

#include "common/geometry.h"
#include "common/readers.h"
#include "common/run_time.h"
#include "common/text_input.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "quaywall/drawing/steps.h"
#include "quaywall/frame/case_steps.h"
#include "quaywall/frame/progress.h"
#include "quaywall/frame/skj_report.h"
#include "quaywall/frame/trials.h"
#include "quaywall/frame/work.h"
#include "quaywall/pressure/steps.h"
#include "quaywall/stability/steps.h"
#include "quaywall/weight/steps.h"

namespace quaywall {

namespace {

// Case captions, index tide*2 + cond.
const char* const kCaseCaption[4] = {
    "〈常  時 L.W.L.〉",
    "〈地震時 L.W.L.〉",
    "〈常  時 H.W.L.〉",
    "〈地震時 H.W.L.〉",
};

constexpr int kLineSize = static_cast<int>(common::kLineBuf);

// ---------------------------------------------------------------- flag files

// A flag line as an integer: the line end removed, then its first four
// characters read as a decimal number (leading blanks and a sign allowed,
// reading stops at the first other character, no digit gives 0).
int flag_int(char* buf) {
  common::cut_nl(buf, kLineSize);
  buf[4] = '\0';
  return common::whole_int(buf);
}

// The first line of a one-line flag file as an integer; `missing` when the
// file does not exist or holds no line.
int read_flag(const char* name, int missing) {
  common::InputFile f(name, common::FileKind::kFlag);
  if (!f.open()) return missing;
  int v = missing;
  if (f.next()) v = flag_int(f.buffer());
  f.close();
  return v;
}

// ZBQF: line 1 switches the given base width on, line 2 is the width B.
void read_zbqf(FlagSettings& flg) {
  flg.zbqf_on = 0;
  common::InputFile f("ZBQF", common::FileKind::kFlag);
  if (!f.open()) return;
  if (f.next()) {
    flg.zbqf_on = flag_int(f.buffer());
    bool width = false;
    if (flg.zbqf_on != 0) {
      // Every study point takes this width as its base width B, by which the
      // stability and bearing steps divide: it must be there and positive.
      f.need("底面幅 B");
      width = true;
    } else {
      width = f.next();
    }
    if (width) {
      common::cut_nl(f.buffer(), kLineSize);
      flg.zbqf_b = common::whole_real(f.line());
      if (flg.zbqf_on != 0 && !(flg.zbqf_b > 0 && std::isfinite(flg.zbqf_b))) {
        f.error(2, "底面幅 B (%s) は 0 より大きい値でなければなりません。", f.line());
      }
    }
  }
  f.close();
}

// ------------------------------------------------------------------ start-up

// Date and time of the run, from one sample of the clock.
void stamp_run_time(Quaywall& q) { common::stamp_run_time(q.in.job); }

// The two bearing work areas, [0] without and [1] with the surcharge on the wall.
void alloc_bear(Quaywall& q) {
  for (int b = 0; b < 2; ++b) {
    std::unique_ptr<BearingWork> w(new (std::nothrow) BearingWork());
    if (!w) platform::stop_error("支持力計算のエリアを確保できません(main)");
    q.brg_work[b] = w.get();
    q.brg_store.push_back(std::move(w));
  }
}

// 1 when a wall block of the type belongs to one of the study points in use.
int block_in_use(const Quaywall& q, int type) {
  for (int b = 0; b < common::kMaxBlocks; ++b) {
    if (q.in.blk[b].type == type && common::blk_in_use(q.in, b)) return 1;
  }
  return 0;
}

void start_up(Quaywall& q) {
  CaseState& cs = q.cs;
  common::inp_init();
  common::rd_jkn(q.in);
  common::rd_blk(q.in);
  common::rd_knt(q.in);
  cs.crown_lvl = q.in.dc.top_lvl;
  save_input(q, 0);
  rd_flg(q);
  if (q.in.dc.dap_mode != 0) common::rd_dap(q.in);
  chk_wv_dec(q);
  stamp_run_time(q);
  alloc_work(q);
  alloc_bear(q);
  for (int c = 0; c < 4; ++c) common::copy_text(cs.case_cap[c], kCaseCaption[c]);
  common::copy_text(cs.sec_pfx, "Sec.");
  common::blk_ymin(q.in, cs.base_lvl);
  cs.lblk_on = block_in_use(q, 5);  // L-shaped block
  q.ksn.kson = block_in_use(q, 2);  // caisson
  cs.phase = 0;
  set_load_flg(q);
  wr_skj(q);
  cs.chap_no = 2;
  cs.rwl_in = q.in.dc.rwl;
}

// ---------------------------------------------------------- records of a case

// Ground reaction of an L.W.L. case for the caisson detail-design file.
void store_ksn(Quaywall& q) {
  const BearingWork& w = *q.brg_work[0];
  int c = q.cs.cond;
  q.ksn.rk[c] = {w.p1, w.p2, w.bd};
  q.ksn.rkind[c] = w.kind;
}

// Base, ground reaction and dynamic water values of design case c for the
// deep-mixing exchange file.
void store_sin(Quaywall& q, int c) {
  SinCase& s = q.sin[c];
  const BearingWork& w = *q.brg_work[0];
  int n = points_in_use(q);
  if (n >= 1) {
    s.x = q.in.pt[n - 1].x;
    s.lvl = q.in.pt[n - 1].y;
  }
  s.bd = w.bd;
  s.th = w.th;
  s.p1 = w.p1;
  s.gam = q.in.sec[0].ga_w;
  s.p1m = w.p1m[0];
  s.pdw = 0;
  s.ya = 0;
  if (q.cs.cond == 1 && n >= 1 && q.in.dc.dsu_on == 1) {
    const DynamicWaterRecord& dw = q.dsu[n - 1];
    if (dw.kind == 1) {
      s.pdw = dw.pdw;
      s.ya = dw.ya;
    } else if (dw.kind != 0) {
      // Water above the crest deducted: the force below the crest and its arm.
      s.pdw = dw.pdw - dw.pdw2;
      s.ya = s.pdw != 0 ? (dw.mpdw - dw.mpdw2) / s.pdw : 0;
    }
  }
}

// The results of computed case c (tide level lvl) for the results summary.
void store_case(Quaywall& q, int c, double lvl) {
  CaseResult& r = q.case_res[c];
  const common::DesignConditions& dc = q.in.dc;
  r.id = c;
  r.lvl = lvl;
  r.name[0] = '\0';
  r.rwl = q.cs.rwl_in;
  r.hwl = dc.hwl;
  r.lwl = dc.lwl;
  for (int i = 0; i < points_in_use(q); ++i) {
    const ForceSummary& g = q.g[i];
    const StabilityResult& f = q.f[i];
    const WallSurcharge& jk = q.jk[i];
    const OtherForceLoads& sg = q.sg[i];
    r.ph[i] = g.ph;
    r.pv[i] = g.pv;
    r.pw[i] = g.pw;
    r.w[i] = g.w;
    r.wh[i] = g.wh;
    r.wf[i] = g.wf;
    r.pdw[i] = g.pdw;
    r.mph[i] = g.mph;
    r.mpv[i] = g.mpv;
    r.mpw[i] = g.mpw;
    r.mw[i] = g.mw;
    r.mwh[i] = g.mwh;
    r.mwf[i] = g.mwf;
    r.mpdw[i] = g.mpdw;
    r.q[i] = jk.sv;
    r.qh[i] = jk.sh;
    r.mq[i] = jk.smv;
    r.mqh[i] = jk.smh;
    r.mu[i] = q.in.pt[i].mu;
    // b 0 without, b 1 with the surcharge on the wall.
    r.fs_sl[i][0] = f.fs_sl[0];
    r.fs_ot[i][0] = f.fs_ot[0];
    r.h[i][0] = g.h0;
    r.v[i][0] = g.v0;
    r.mh[i][0] = g.mh0;
    r.mv[i][0] = g.mv0;
    r.pgf[i][0] = f.pg;
    r.fs_sl[i][1] = f.fs_sl[1];
    r.fs_ot[i][1] = f.fs_ot[1];
    r.h[i][1] = g.h;
    r.v[i][1] = g.v;
    r.mh[i][1] = g.mh;
    r.mv[i][1] = g.mv;
    r.pgf[i][1] = f.pgq;
    r.pk[i] = 0;
    r.pkh[i] = 0;
    r.mpk[i] = 0;
    r.mpkh[i] = 0;
    for (int k = 0; k < common::kMaxForces; ++k) {
      r.pk[i] += sg.v[k];
      r.pkh[i] += sg.h[k];
      r.mpk[i] += sg.mv[k];
      r.mpkh[i] += sg.mh[k];
    }
  }
  for (int b = 0; b < 2; ++b) {
    const BearingWork& w = *q.brg_work[b];
    r.bdone[b] = static_cast<double>(w.done);
    r.p1[b] = w.p1;
    r.p2[b] = w.p2;
    r.bd[b] = w.bd;
    r.e[b] = w.e;
    r.x[b] = w.x;
    r.th[b] = w.th;
    for (int k = 0; k < common::kMaxSections; ++k) {
      r.bw1[b][k] = w.bw1[k];
      r.p1m[b][k] = w.p1m[k];
      r.p2m[b][k] = w.p2m[k];
      r.bw2[b][k] = w.bw2[k];
      r.p1l[b][k] = w.p1l[k];
      r.p2l[b][k] = w.p2l[k];
      r.qas[b][k] = w.qas[k];
      r.qac[b][k] = w.qac[k];
      r.tl6[b][k] = w.tl[6][k];
      r.tl7[b][k] = w.tl[7][k];
      r.tl8[b][k] = w.tl[8][k];
      r.dec[b][k] = w.dec[k];
      r.sw2[b][k] = w.sw2[k];
    }
  }
}

// ------------------------------------------------------------- design cases

// One enabled design case of the tide level and condition in q.cs.
void design_case(Quaywall& q, int& csv_append) {
  CaseState& cs = q.cs;
  common::DesignConditions& dc = q.in.dc;
  const BrgWork& brg = q.brg_work;
  cs.sec_no = 1;
  save_input(q, 1);
  if (cs.tide == 1) dc.rwl = dc.hwl;  // at H.W.L. the residual water level is H.W.L.
  set_load_flg(q);
  set_strip(q);
  disp_prog(q, 0);
  disp_prog(q, 1);
  calc_ep(q);
  ++cs.sec_no;
  if (dc.dsu_on == 1 && cs.cond == 1) {
    cs.dsu_wl = cs.tide == 0 ? 1 : 0;
    calc_dsu(q);
    ++cs.sec_no;
  }
  disp_prog(q, 2);
  calc_wt(q);
  ++cs.sec_no;
  disp_prog(q, 3);
  if (calc_load(q) == 0) ++cs.sec_no;
  if (wr_jsk(q) == 0) ++cs.sec_no;
  disp_prog(q, 4);
  calc_stab(q);
  ++cs.sec_no;
  disp_prog(q, 5);
  int bear = calc_bear(q, brg);
  ++cs.sec_no;
  disp_prog(q, 6);
  drw_gzm(q);
  if (bear != -1) {
    disp_prog(q, 7);
    drw_jzm(q, brg);
  }
  wr_res(q, csv_append, brg);
  wr_hsk(q, csv_append, brg);
  drw_cond(q);
  if (cs.lblk_on == 1 && cs.tide == 0) get_lblk(q, cs.cond, brg);
  if (q.ksn.kson == 1 && cs.tide == 0) store_ksn(q);
  csv_append = 1;
  ++cs.chap_no;
  int c = design_case(cs);
  store_sin(q, c);
  store_case(q, c, cs.tide == 0 ? dc.lwl : dc.hwl);
}

// The normal and the seismic case at L.W.L. and at H.W.L., each when enabled.
// The force sums are cleared once per tide level: the seismic case uses the
// weight and buoyancy that its normal case left in g.
void design_cases(Quaywall& q, int& csv_append) {
  CaseState& cs = q.cs;
  for (CaseResult& r : q.case_res) r.id = -1;
  for (SinCase& s : q.sin) s = SinCase{};
  cs.chap_no = 2;
  for (int tide = 0; tide < 2; ++tide) {
    cs.tide = tide;
    clr_result(q);
    for (int cond = 0; cond < 2; ++cond) {
      cs.cond = cond;
      clr_bear(q, q.brg_work);
      if (q.in.dc.case_on[tide][cond] != 1) continue;
      design_case(q, csv_append);
    }
  }
  wr_sin(q);
  wr_ksn(q);
  platform::message_box("常時／地震時 正常終了しました。", "END", platform::kBoxOk, platform::kIconNone);
}

// ------------------------------------------------------ wave-recession cases

// The results of computed wave-recession case w for the results summary: those
// of a design case, with the case name, the still water level and the
// negative wave pressure and uplift.
void store_wave_case(Quaywall& q, int w) {
  const common::WaveCase& wv = q.in.wave;
  store_case(q, 4 + w, wv.wv_lvl[w]);
  CaseResult& r = q.case_res[4 + w];
  common::copy_text(r.name, wv.wv_name[w]);
  for (int i = 0; i < points_in_use(q); ++i) {
    r.pp[i] = q.g[i].pp;
    r.pu[i] = q.g[i].pu;
    r.mpp[i] = q.g[i].mpp;
    r.mpu[i] = q.g[i].mpu;
  }
}

// One enabled wave-recession case, q.cs.wave_no: the steps of a design case
// with the negative wave pressure and uplift in place of the dynamic water
// pressure, without progress lines, surcharge-on-wall list and
// study-conditions drawing.
void wave_case(Quaywall& q, int& csv_append, int& lblk_done) {
  CaseState& cs = q.cs;
  const BrgWork& brg = q.brg_work;
  save_input(q, 1);
  set_rwl_wave(q);
  set_load_flg(q);
  set_strip(q);
  calc_ep(q);
  ++cs.sec_no;
  calc_ha(q);
  ++cs.sec_no;
  weight_to_reaction(q);
  wr_res(q, csv_append, brg);
  wr_hsk(q, csv_append, brg);
  // Only the first computed wave case gives the L-shaped block values.
  if (lblk_done == 0 && cs.lblk_on == 1) {
    get_lblk(q, 2, brg);
    lblk_done = 1;
  }
  csv_append = 1;
  ++cs.chap_no;
  store_wave_case(q, cs.wave_no);
}

// The wave-recession cases, then the results summary and the .KL2 file. The
// chapters go on from the design cases; the CSV files are appended to when a
// design case created them.
void wave_cases(Quaywall& q, int& csv_append) {
  CaseState& cs = q.cs;
  restore_levels(q);
  clr_result(q);
  cs.cond = 0;
  cs.phase = 1;
  int lblk_done = 0;
  if (q.in.wave.wave_on != 1) {
    if (cs.lblk_on == 1) wr_kl2(q);
    wr_summary(q);
    return;
  }
  for (int w = 0; w < 3; ++w) {
    cs.wave_no = w;
    cs.tide = 0;  // the wave cases select their data by phase and wave_no; tide keeps a valid index
    cs.cond = 0;
    cs.sec_no = 1;
    clr_bear(q, q.brg_work);
    clr_result(q);
    if (q.in.wave.wv_on[w] != 1) continue;
    wave_case(q, csv_append, lblk_done);
  }
  wr_summary(q);
  if (cs.lblk_on == 1) wr_kl2(q);
  platform::message_box("引き波時 正常終了しました。", "END", platform::kBoxOk, platform::kIconNone);
}

}  // namespace

int rd_flg(Quaywall& q) {
  q.flg.keson = read_flag("KESON", 1);
  q.flg.henshin = read_flag("HENSHIN", 0);
  read_zbqf(q.flg);
  return 0;
}

int main(Quaywall& q) {
  start_up(q);
  continuous_calc(q);
  int csv_append = 0;  // 0 until the first computed case has created the result CSV files
  design_cases(q, csv_append);
  wave_cases(q, csv_append);
  return 0;
}

}  // namespace quaywall
