// Work arrays and case preparation.
#include "quaywall/frame/work.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <new>

#include "common/rounding.h"
#include "platform/format.h"
#include "platform/process.h"

namespace quaywall {

namespace {

// Replaces v by n value-initialised records (every field zero). A failed
// allocation shows the array's message with the caption "error" and ends the
// run with mode.flg "-1".
template <class T>
void alloc_array(std::vector<T>& v, std::size_t n, const char* message) {
  try {
    v = std::vector<T>(n);
  } catch (const std::bad_alloc&) {
    platform::stop_error(message);
  }
}

constexpr double kTol = 0.0001;  // a coordinate or load of this size or more counts

}  // namespace

int alloc_work(Quaywall& q) {
  // One record per study point and a spare one; zeroed here, so the clearing
  // of the earth pressure, force and stability records is already done.
  std::size_t n = static_cast<std::size_t>(std::max(q.in.dc.n_pt, 0)) + 1;
  alloc_array(q.d, n, "メモリー(d)が確保できません");
  alloc_array(q.dsu, n, "メモリー(dsu)が確保できません");
  alloc_array(q.zsu, n, "メモリー(zsu)が確保できません");
  alloc_array(q.g, n, "メモリー(g)が確保できません");
  alloc_array(q.f, n, "メモリー(f)が確保できません");
  alloc_array(q.jk, n, "メモリー(jk)が確保できません");
  alloc_array(q.sg, n, "メモリー(sg)が確保できません");
  alloc_array(q.ha, n, "メモリー(ha)が確保できません");
  return 0;
}

int save_input(Quaywall& q, int mode) {
  // The earth pressure step splits the soil layers of the study points at
  // R.W.L.; every case starts again from the input as read.
  if (mode == 0) {
    q.save_soil = q.in.soil;
    q.save_pt = q.in.pt;
    const common::DesignConditions& dc = q.in.dc;
    q.save_lvl = {dc.hwl, dc.lwl, dc.rwl, dc.case_on};
  } else if (mode == 1) {
    q.in.soil = q.save_soil;
    q.in.pt = q.save_pt;
  }
  return 0;
}

void restore_levels(Quaywall& q) {
  common::DesignConditions& dc = q.in.dc;
  dc.hwl = q.save_lvl.hwl;
  dc.lwl = q.save_lvl.lwl;
  dc.rwl = q.save_lvl.rwl;
  dc.case_on = q.save_lvl.case_on;
}

int set_load_flg(Quaywall& q) {
  common::SurchargeZone& sz = q.in.sz;
  CaseState& cs = q.cs;
  int acting = 0;
  for (int i = 0; i < 3; ++i) {
    // A zone acts when its x range or one of the loads of the case is given.
    // At a tide level both the normal and the seismic load are tested,
    // whatever the condition of the case.
    bool on = std::fabs(sz.x1[i]) >= kTol || std::fabs(sz.x2[i]) >= kTol;
    if (cs.phase == 1) {
      on = on || std::fabs(sz.q[i][4]) >= kTol;
    } else {
      int c = cs.tide == 0 ? 0 : 2;
      on = on || std::fabs(sz.q[i][c]) >= kTol || std::fabs(sz.q[i][c + 1]) >= kTol;
    }
    cs.zone_on[i] = on ? 1 : 0;
    acting += cs.zone_on[i];
  }
  cs.multi_zone = acting >= 2 ? 1 : 0;

  // On an inclined ground surface only zone 0 is kept, without an end; the
  // zones are rewritten for the rest of the run (the flags above stay).
  if (common::rnd_unit(q.in.soil.beta, 0.001, 0) != 0.0) {
    cs.multi_zone = 0;
    sz.x2[0] = 999.0;
    for (int i = 1; i < 3; ++i) {
      sz.x1[i] = 0.0;
      sz.x2[i] = 0.0;
      for (int k = 0; k < common::kLoadCases; ++k) sz.q[i][k] = 0.0;
    }
  }
  return 0;
}

int set_rwl_wave(Quaywall& q) {
  common::DesignConditions& dc = q.in.dc;
  double wl = q.in.wave.wv_lvl[q.cs.wave_no];  // still water level of the wave case
  double x;
  switch (q.in.opt.wv_rwl) {
    case 0: x = (dc.hwl - wl) * 1.0 / 3.0 + wl; break;
    case 1: x = (dc.hwl - wl) * 2.0 / 3.0 + wl; break;
    case 2: x = (wl - dc.lwl) * 1.0 / 3.0 + dc.lwl; break;
    case 3: x = (wl - dc.lwl) * 2.0 / 3.0 + dc.lwl; break;
    default: x = dc.rwl; break;
  }
  double unit = 1.0 / std::pow(10.0, q.in.opt.wv_dec);  // wv_dec decimals
  dc.rwl = common::rnd_unit(x, unit, 0);
  return 0;
}

// The R.W.L. of a wave case is rounded to 10^-wv_dec. A negative count of
// decimals would round it to tens of metres or more, and a double carries no
// more than 15 decimal digits (beyond 308 the unit is not even a number
// above 0), so a run that studies a wave case needs 0 to 15.
int chk_wv_dec(const Quaywall& q) {
  const common::WaveCase& wv = q.in.wave;
  bool studied = false;
  for (int w = 0; w < 3; ++w) studied = studied || (wv.wave_on == 1 && wv.wv_on[w] == 1);
  const int d = q.in.opt.wv_dec;
  constexpr int kMaxDecimals = std::numeric_limits<double>::digits10;
  if (!studied || (d >= 0 && d <= kMaxDecimals)) return 0;
  char text[200];
  platform::format_to(text, sizeof text,
                "引き波時残留水位の小数点以下桁数 (wv_dec = %d) は 0 から %d の範囲でなければなりません。", d,
                kMaxDecimals);
  platform::stop_error(text);
}

int clr_result(Quaywall& q) {
  for (int i = 0; i < points_in_use(q); ++i) q.g[i] = ForceSummary{};

  // The wedge table keeps the centres, the lower boundary points and the sum
  // of weights of the previous case.
  for (auto& layers : q.wedge) {
    for (auto& ends : layers) {
      for (WedgeGeometry& w : ends) {
        WedgeGeometry keep{};
        keep.cx = w.cx;
        keep.cy = w.cy;
        keep.xl = w.xl;
        keep.yl = w.yl;
        keep.xr = w.xr;
        keep.yr = w.yr;
        keep.sw = w.sw;
        w = keep;
      }
    }
  }
  return 0;
}

int clr_bear(Quaywall& /*q*/, const BrgWork& brg_work) {
  // The reaction, the per-section results and the two-layer values, which
  // the result files and the summary read also in a case whose bearing study
  // was cancelled; the other fields keep the values of the previous case.
  for (BearingWork* bw : brg_work) {
    if (bw == nullptr) continue;
    bw->p1 = bw->p2 = bw->b = bw->bd = bw->x = bw->e = bw->th = 0.0;
    bw->kind = 0;
    bw->done = 0;
    bw->sw2 = {};
    bw->dec = {};
    bw->tl = {};
    for (int k = 0; k < common::kMaxSections; ++k) {
      bw->bw1[k] = bw->p1m[k] = bw->p2m[k] = 0.0;
      bw->bw2[k] = bw->p1l[k] = bw->p2l[k] = 0.0;
      bw->qas[k] = bw->qac[k] = 0.0;
    }
  }
  return 0;
}

}  // namespace quaywall
