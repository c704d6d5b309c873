// Load totals per study point (荷重の集計): the width of the wall base on the
// study plane, the surcharge acting on the wall crown, the sign of the
// buoyancy, the other external forces of the case, the totals of vertical and
// horizontal force and of resisting and overturning moment without and with
// the surcharge on the wall, and from them the sliding and overturning safety
// factors (design standards 1 and 2) or the eccentricity (standard 3).
//
// Arms are measured from the reference point of the study point: a vertical
// force V acts with its x - xp, a horizontal force H with its y - yp.
#include <cmath>

#include "common/geometry.h"
#include "common/rounding.h"
#include "platform/process.h"
#include "quaywall/stability/stability.h"
#include "quaywall/stability/steps.h"

namespace quaywall {

namespace {

constexpr double kTol = 0.0001;

// The per-strip arrays of the wall surcharge hold one entry per strip of the
// case's strip table.
void fit_strips(WallSurcharge& jk, int nstrip) {
  std::size_t n = static_cast<std::size_t>(nstrip);
  for (std::vector<double>* a : {&jk.q, &jk.b, &jk.v, &jk.x, &jk.mv, &jk.h, &jk.y, &jk.mh}) {
    if (a->size() < n) a->resize(n, 0.0);
  }
}

}  // namespace

int calc_b(Quaywall& q, int i) {
  const common::InputModel& in = q.in;
  const common::StudyPoint& pt = in.pt[i];
  double lo = 9999.999;
  double hi = -9999.999;
  for (int b = 0; b < common::kMaxBlocks; ++b) {
    if (pt.blk_on[b] == 0 || in.blk[b].type < 0) continue;
    int first = 0, end = 0;
    common::blk_vrange(in, b, &first, &end);
    for (int k = first; k < end; ++k) {
      double x = 0.0, y = 0.0;
      common::blk_vtx(in, b, k, &x, &y);
      if (std::fabs(pt.y - y) >= kTol) continue;  // not on the study plane
      if (x <= lo) lo = x;
      if (x >= hi) hi = x;
    }
  }
  double width = hi - lo;  // -19999.998 when no vertex lies on the plane
  StabilityResult& f = q.f[i];
  if (q.flg.zbqf_on != 0) {
    width = q.flg.zbqf_b;  // the base width given by the flag file ZBQF
  } else if (width < kTol && (in.dc.std >= 3 || i == points_in_use(q) - 1)) {
    platform::stop_error("底面幅が計算できません。処理を中止します。");
  }
  f.b[0] = width;
  f.b[1] = width;
  return 0;
}

int calc_jk(Quaywall& q, int i) {
  const common::StudyPoint& pt = q.in.pt[i];
  const SurchargeStrip& st = q.strip;
  WallSurcharge& jk = q.jk[i];
  const double xp = pt.x;
  const double yp = pt.y;
  const double back = pt.bk_x[0];  // the first point of the wall back
  jk.sv = jk.smv = jk.sh = jk.smh = 0.0;
  fit_strips(jk, st.nstrip);
  int n = 0;
  for (int k = 0; k < st.nstrip; ++k) {
    const double x1 = st.x1[k], y1 = st.y1[k], qs = st.q[k];
    double x2 = st.x2[k], y2 = st.y2[k];
    // Only strips that begin on the crown side of the wall back act on the wall.
    if (std::fabs(qs) < kTol || x1 >= back) continue;
    if (back < x2) {
      y2 = rnd3(y1 + (y2 - y1) / (x2 - x1) * (back - x1));
      x2 = back;
    }
    jk.q[n] = qs;
    jk.b[n] = x2 - x1;
    jk.v[n] = rnd3((x2 - x1) * qs);
    jk.x[n] = rnd3((x2 + x1) * 0.5 - xp);
    jk.mv[n] = rnd3(jk.v[n] * jk.x[n]);
    jk.sv += jk.v[n];
    jk.smv += jk.mv[n];
    if (q.cs.cond == 1) {
      jk.h[n] = rnd3(q.in.dc.kh_in * jk.v[n]);
      jk.y[n] = rnd3((y2 + y1) / 2 - yp);
      jk.mh[n] = rnd3(jk.h[n] * jk.y[n]);
      jk.sh += jk.h[n];
      jk.smh += jk.mh[n];
    } else {
      jk.h[n] = jk.y[n] = jk.mh[n] = 0.0;
    }
    ++n;
  }
  jk.n = n;
  return 0;
}

int calc_sum(Quaywall& q, int i) {
  const common::InputModel& in = q.in;
  const CaseState& cs = q.cs;
  const common::StudyPoint& pt = in.pt[i];
  ForceSummary& g = q.g[i];
  if (cs.phase == 0) {  // negative wave force and uplift act only at wave recession
    g.pp = g.mpp = g.pu = g.mpu = 0.0;
  }
  g.v = g.pv + g.w + g.wf + g.pu;
  g.h = g.ph + g.pw + g.wh + g.pp;
  g.mv = g.mpv + g.mw + g.mwf + g.mpu;
  g.mh = g.mph + g.mpw + g.mwh + g.mpp;
  if (cs.cond > 0 && in.dc.dsu_on == 1 && cs.phase == 0) {
    g.h += g.pdw;
    g.mh += g.mpdw;
  }

  // Other external forces of the case's slot. A vertical force counts at any
  // level; a horizontal one only when it acts above the study plane.
  OtherForceLoads& sg = q.sg[i];
  sg = OtherForceLoads{};
  const int slot = load_slot(cs);
  for (int r = 0; r < force_count(q); ++r) {
    const common::OtherForce& fo = in.frc[r][slot];
    if (fo.v != 0.0) {
      sg.v[r] = fo.v;
      sg.x[r] = rnd3(fo.x - pt.x);
      sg.mv[r] = rnd3(fo.v * sg.x[r]);
    }
    if (fo.h != 0.0 && fo.y - pt.y > kTol) {
      sg.h[r] = fo.h;
      sg.y[r] = rnd3(fo.y - pt.y);
      sg.mh[r] = rnd3(fo.h * sg.y[r]);
    }
    g.v += sg.v[r];
    g.h += sg.h[r];
    g.mv += sg.mv[r];
    g.mh += sg.mh[r];
  }

  g.v0 = g.v;
  g.h0 = g.h;
  g.mv0 = g.mv;
  g.mh0 = g.mh;

  const WallSurcharge& jk = q.jk[i];
  for (int k = 0; k < jk.n; ++k) {
    g.v += jk.v[k];
    g.h += jk.h[k];
    g.mv += jk.mv[k];
    g.mh += jk.mh[k];
  }
  return calc_fs(q, i);
}

int calc_fs(Quaywall& q, int i) {
  const ForceSummary& g = q.g[i];
  StabilityResult& f = q.f[i];
  const double mu = q.in.pt[i].mu;
  for (int s = 0; s < 2; ++s) {
    const double v = s == 0 ? g.v0 : g.v;
    const double h = s == 0 ? g.h0 : g.h;
    const double mr = s == 0 ? g.mv0 : g.mv;
    const double md = s == 0 ? g.mh0 : g.mh;
    const double b = f.b[s];
    f.fs_sl[s] = h == 0.0 ? 0.0 : common::rnd_unit(v * mu / h, 0.001, 1);
    if (q.in.dc.std >= 3) {
      f.d[s] = v == 0.0 ? 0.0 : rnd3((mr - md) / v);
      f.e[s] = common::rnd_unit(b / 2 - f.d[s], 0.001, 2);
      f.ea[s] = common::rnd_unit(q.cs.cond == 0 ? b / 6 : b / 3, 0.001, 1);
    } else {
      f.fs_ot[s] = md == 0.0 ? 0.0 : common::rnd_unit(mr / md, 0.001, 1);
    }
  }
  return 0;
}

int calc_load(Quaywall& q) {
  const CaseState& cs = q.cs;
  // The weight step stores the buoyancy positive. A seismic case whose normal
  // case of the same tide level was computed finds it already negated, since
  // it reuses the normal case's weight and buoyancy; every other case turns
  // the sign itself, so that it is turned exactly once per tide level.
  const bool negate = cs.cond == 0 || q.in.dc.case_on[cs.tide][0] != 1;
  for (int i = 0; i < points_in_use(q); ++i) {
    calc_b(q, i);
    calc_jk(q, i);
    if (negate) {
      // 0 - x keeps a zero buoyancy +0, which the pages print as 0.000, not -0.000.
      q.g[i].wf = 0.0 - q.g[i].wf;
      q.g[i].mwf = 0.0 - q.g[i].mwf;
    }
    calc_sum(q, i);
  }
  return wr_gai(q);
}

}  // namespace quaywall
