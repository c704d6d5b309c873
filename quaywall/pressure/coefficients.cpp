// Active earth pressure coefficient Ka (主働土圧係数), the active failure angle
// ζ (主働崩壊角) of a sandy backfill by Coulomb and Mononobe–Okabe, and the
// seismic coefficient of a layer end, which below R.W.L. is the apparent
// seismic coefficient k' (見かけの震度).
#include <cmath>
#include <cstdio>

#include "platform/process.h"
#include "platform/format.h"
#include "quaywall/pressure/pressure.h"

namespace quaywall {

namespace {

[[noreturn]] void bad_strata(int i, int j, const char* what) {
  char text[192];
  platform::format_to(text, sizeof text, "見かけの震度が計算できません (検討点 %d, 土層 %d): %s", i + 1, j + 1, what);
  platform::stop_error(text);
}

}  // namespace

int calc_ka(double beta, double phi, double delta, double psi, double theta, double* ka) {
  double r = std::sin(phi + delta) * std::sin(phi - beta - theta) / (std::cos(psi + delta + theta) * std::cos(psi - beta));
  if (r < 0.0) {
    platform::warn_or_stop("主働土圧係数計算式の√内が負の値になりました．\n\n      0.0として計算を続行しますか？");
    r = 0.0;
  }
  const double c = std::cos(phi - psi - theta);
  const double cp = std::cos(psi);
  const double root = 1.0 + std::sqrt(r);
  *ka = c * c / (std::cos(theta) * cp * cp * std::cos(psi + delta + theta) * root * root);
  return 0;
}

int calc_zeta(double beta, double phi, double delta, double psi, double theta, double* zeta) {
  double r = std::sin(phi + delta) * std::cos(psi + delta + theta) / (std::sin(phi - beta - theta) * std::cos(psi - beta));
  if (r < 0.0) {
    platform::warn_or_stop(
        "砂質土主働崩壊角計算式の√内が負の値になりました．\n\n        主働崩壊角を0.0として計算を続行しますか？");
    r = -1.0;
  }
  if (std::isnan(r)) {
    // φ + δ and φ − β − θ both zero, a layer without friction under a level
    // surface in the normal case: the radicand 0/0 has no value, and the
    // angle is asked for like that of a negative radicand.
    platform::warn_or_stop(
        "砂質土主働崩壊角計算式の√内が定まりません (φ+δ = 0, φ-β-θ = 0)．\n\n        主働崩壊角を0.0として計算を続行しますか？");
    r = -1.0;
  }
  if (r < 0.0) {
    *zeta = 0.0;
    return 0;
  }
  const double u = phi + delta + psi - beta;
  *zeta = beta + std::atan(1.0 / (-std::tan(u) + std::sqrt(r) / std::cos(u)));
  return 0;
}

int get_kd(Quaywall& q, int i, int j, int k, double omega, double* kd, int record) {
  const common::StudyPoint& p = q.in.pt[i];
  const common::DesignConditions& dc = q.in.dc;
  if (p.bk_y[j + 1] >= dc.rwl) {
    *kd = dc.kh_ep;  // the layer lies above R.W.L.
  } else if (dc.kd_mode == 1) {
    *kd = dc.kd_in;
  } else if (dc.kd_mode == 3) {
    kd_strata(q, i, j, k, omega, kd, record);
  } else {
    kd_ratio(q, i, j, k, omega, kd);
  }
  return 0;
}

// k' = k [2(Σγt h + Σγsat h + ω) + γsat h] / [2(Σγt h + Σ(γsat - 10) h + ω) + (γsat - 10) h],
// over the whole strata of the last study point above the layer's stratum.
int kd_strata(Quaywall& q, int i, int j, int /*k*/, double omega, double* kd, int record) {
  if (q.n_strata <= 0) bad_strata(i, j, "最下段の検討点に土層がありません");
  const double top = q.in.pt[i].bk_y[j];
  // A layer deeper than the last study point reaches takes the lowest stratum.
  int s = q.n_strata - 1;
  for (int m = 0; m < q.n_strata; ++m) {
    if (top > q.strata[m].bot) {
      s = m;
      break;
    }
  }
  double b = 0.0, c = 0.0;
  for (int m = 0; m < s; ++m) {
    b += q.strata[m].gt1;
    c += q.strata[m].gt2;
  }
  const double num = 2.0 * (b + omega) + q.strata[s].gt1;
  const double den = 2.0 * (c + omega) + q.strata[s].gt2;
  if (den == 0.0 && num == 0.0) {
    *kd = q.in.dc.kh_ep;  // a stratum without weight and no load above it
  } else if (den <= 0.0) {
    bad_strata(i, j, "飽和単位体積重量が 10.0 以下です");
  } else {
    *kd = q.in.dc.kh_ep * num / den;
  }
  if (record == 1) q.d[i].lay[j] = s;
  return 0;
}

// k' = k (Σγh + ω + γw hw) / (Σγh + ω), hw the depth of the end below R.W.L.
int kd_ratio(Quaywall& q, int i, int j, int k, double omega, double* kd) {
  const common::StudyPoint& p = q.in.pt[i];
  const common::DesignConditions& dc = q.in.dc;
  EarthPressureRecord& d = q.d[i];
  double s = 0.0;
  for (int m = 0; m < j + k; ++m) s += d.gh[m];
  const double hw = dc.rwl <= p.bk_y[0] ? dc.rwl - p.bk_y[j + k] : p.bk_y[0] - p.bk_y[j + k];
  // At the top of a wall back lying wholly below R.W.L. without surcharge
  // nothing weighs on the end: the ratio tends to the design coefficient.
  *kd = s + omega == 0.0 ? dc.kh_ep : dc.kh_ep * (s + omega + dc.gw * hw) / (s + omega);
  if (k == 1) d.gwh[j] = dc.gw * hw;
  return 0;
}

}  // namespace quaywall
