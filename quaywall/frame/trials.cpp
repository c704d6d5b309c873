// The continuous calculation: trial levels from L.W.L. up to H.W.L.
#include "quaywall/frame/trials.h"

#include <cmath>
#include <new>

#include "common/rounding.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "quaywall/drawing/steps.h"
#include "quaywall/frame/case_steps.h"
#include "quaywall/frame/progress.h"
#include "quaywall/frame/work.h"
#include "quaywall/pressure/steps.h"
#include "quaywall/stability/steps.h"

namespace quaywall {

namespace {

constexpr double kSameLevel = 0.0001;  // two levels closer than this are the same level

const char* const kNoTrialArea = "TRS のエリアを確保できません(main)";

// The results of the case q.cs.cond at the current trial level into record r.
void store_trial(const Quaywall& q, TrialRecord& r) {
  const common::DesignConditions& dc = q.in.dc;
  int c = q.cs.cond;
  r.lvl = q.cs.trial_lvl;
  r.rwl = dc.rwl;
  r.hwl = dc.hwl;
  r.lwl = dc.lwl;
  int n = points_in_use(q);
  for (int i = 0; i < n; ++i) {
    const ForceSummary& g = q.g[i];
    const StabilityResult& f = q.f[i];
    r.ph[c][i] = g.ph;
    r.pv[c][i] = g.pv;
    r.pw[c][i] = g.pw;
    r.w[c][i] = g.w;
    r.wh[c][i] = g.wh;
    r.wf[c][i] = g.wf;
    r.pdw[c][i] = g.pdw;
    r.mph[c][i] = g.mph;
    r.mpv[c][i] = g.mpv;
    r.mpw[c][i] = g.mpw;
    r.mw[c][i] = g.mw;
    r.mwh[c][i] = g.mwh;
    r.mwf[c][i] = g.mwf;
    r.mpdw[c][i] = g.mpdw;
    // b 0 without, b 1 with the surcharge on the wall.
    r.h[c][i] = {g.h0, g.h};
    r.v[c][i] = {g.v0, g.v};
    r.mh[c][i] = {g.mh0, g.mh};
    r.mv[c][i] = {g.mv0, g.mv};
    r.fs_sl[c][i] = f.fs_sl;
    r.fs_ot[c][i] = f.fs_ot;
  }
  for (int b = 0; b < 2; ++b) {
    const BearingWork& w = *q.brg_work[b];
    r.p1[c][b] = w.p1;
    r.p2[c][b] = w.p2;
    r.bd[c][b] = w.bd;
    r.e[c][b] = w.e;
    r.x[c][b] = w.x;
    r.bw1[c][b] = w.bw1;
    r.p1m[c][b] = w.p1m;
    r.p2m[c][b] = w.p2m;
    r.bw2[c][b] = w.bw2;
    r.p1l[c][b] = w.p1l;
    r.p2l[c][b] = w.p2l;
    r.qas[c][b] = w.qas;
    r.qac[c][b] = w.qac;
  }
}

// One case of a trial level: the steps of a design case without the
// surcharge-on-wall list, the result CSV files and the exchange values.
void trial_case(Quaywall& q) {
  CaseState& cs = q.cs;
  const BrgWork& brg = q.brg_work;
  clr_bear(q, brg);
  cs.sec_no = 1;
  disp_prog(q, -1);
  save_input(q, 1);
  set_load_flg(q);
  set_strip(q);
  calc_ep(q);
  ++cs.sec_no;
  if (q.in.dc.dsu_on == 1 && cs.cond == 1) {
    cs.dsu_wl = 1;  // the trial level is the L.W.L. of the case
    calc_dsu(q);
    ++cs.sec_no;
  }
  weight_to_reaction(q);
  drw_cond(q);
  ++cs.chap_no;
}

}  // namespace

int trial_count(double hwl, double lwl, double step) {
  if (!(step > 0) && !(step < 0)) return 0;  // 0 or not a number
  // Below L.W.L. or within the tolerance of it, H.W.L. is reached by the
  // first level whatever the sign of the pitch; above it, only upward.
  if (step < 0 && hwl - lwl >= kSameLevel) return 0;
  double quot = (hwl - lwl) / step;
  if (std::isnan(quot)) return 0;
  double n = std::trunc(quot) + 2;  // trunc also of -inf and +inf
  if (n < 1) return 0;
  if (n > kMaxTrials) return kMaxTrials + 1;
  return static_cast<int>(n);
}

double trial_rwl(double lvl, double hwl, int rwl_rule) {
  if (rwl_rule == 3) return common::rnd_unit(lvl + 2.0 * (hwl - lvl) / 3.0, 0.001, 0);
  return common::rnd_unit(lvl + (hwl - lvl) * 1.0 / 3.0, 0.001, 0);
}

int continuous_calc(Quaywall& q) {
  common::DesignConditions& dc = q.in.dc;
  CaseState& cs = q.cs;
  if (dc.trs_on != 1) return 0;
  int n = trial_count(dc.hwl, dc.lwl, dc.trs_step);
  if (n < 1) return 0;
  if (n > kMaxTrials) platform::stop_error(kNoTrialArea);
  try {
    q.trs.assign(static_cast<std::size_t>(n), TrialRecord{});
  } catch (const std::bad_alloc&) {
    platform::stop_error(kNoTrialArea);
  }

  // Every trial is an L.W.L. case whose normal case is computed.
  const double hwl = dc.hwl;
  const double lwl = dc.lwl;
  cs.tide = 0;
  dc.case_on = {{{1, 1}, {0, 0}}};
  cs.trial_lvl = lwl;
  int t = 0;
  while (t < n) {
    if (cs.trial_lvl > hwl) cs.trial_lvl = hwl;
    clr_result(q);
    dc.hwl = hwl;
    dc.lwl = cs.trial_lvl;
    dc.rwl = trial_rwl(cs.trial_lvl, hwl, dc.rwl_rule);
    for (int cond = 0; cond < 2; ++cond) {
      cs.cond = cond;
      trial_case(q);
      store_trial(q, q.trs[t]);
    }
    ++t;
    if (std::fabs(cs.trial_lvl - hwl) < kSameLevel) break;
    cs.trial_lvl += dc.trs_step;
  }

  wr_trs(q, t);
  cs.n_trial = t;
  drw_grp(q);
  platform::message_box("連続計算(L.W.L.～H.W.L.) 正常終了しました。", "END", platform::kBoxOk,
                        platform::kIconNone);
  restore_levels(q);
  return t;
}

}  // namespace quaywall
