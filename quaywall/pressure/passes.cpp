// Coefficient passes of the ordinary and the seismic case: the equivalent
// surcharge ω, the failure angle ζ and the earth pressure coefficient Ka of
// every layer end, and in the seismic case the seismic coefficient k, the
// seismic angle θ and the failure angles of the wedges. Below R.W.L. the
// apparent seismic coefficient depends on ω, and ω on ζ through the wedge, so
// the seismic pass iterates on ω layer by layer.
#include <cmath>

#include "common/geometry.h"
#include "common/rounding.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "quaywall/pressure/pressure.h"

namespace quaywall {

namespace {

using common::kPi;
constexpr double kDeg = kPi / 180.0;     // degrees to radians: the factor π/180
constexpr double kToDeg = 180.0 / kPi;  // radians to degrees: the factor 180/π
constexpr int kMaxPasses = 50;

// The angles of layer j of study point i in radians.
struct LayerAngles {
  double beta, phi, delta, psi;
};

LayerAngles angles(const Quaywall& q, int i, int j) {
  const common::StudyPoint& p = q.in.pt[i];
  return {p.soil.beta * kDeg, p.soil.phi[j] * kDeg, p.soil.dlt[j][q.cs.cond] * kDeg, q.d[i].psi[j] * kDeg};
}

// Zones acting behind the wall-back top of study point i: the number of those
// that act only over part of the backfill, and the intensity of the one that
// covers the wall-back top.
void zone_scan(Quaywall& q, int i) {
  const common::SurchargeZone& sz = q.in.sz;
  const double x0 = q.in.pt[i].bk_x[0];
  const int lc = surcharge_column(q.cs);
  q.cs.multi_zone = 0;
  q.omega_u = 0.0;
  for (int z = 0; z < 3; ++z) {
    if (q.cs.zone_on[z] == 0 || !(sz.x2[z] > x0)) continue;
    if (sz.x1[z] <= x0) {
      q.omega_u = sz.q[z][lc];
      if (sz.x2[z] < 999.0) ++q.cs.multi_zone;
    } else {
      ++q.cs.multi_zone;
    }
  }
}

// The bottom ω of the lowest layer that has a thickness; false when none has.
bool lowest_omega(const Quaywall& q, int i, double* omega) {
  const common::StudyPoint& p = q.in.pt[i];
  for (int j = p.n_bk - 2; j >= 0; --j) {
    if (layer_thick(p, j)) {
      *omega = q.d[i].ww[j][1];
      return true;
    }
  }
  return false;
}

// One ω for the whole wall back (q_multi 1: per study point, 2: the last
// study point's for all), taken at the lowest earth pressure point.
void spread_by_q_multi(Quaywall& q) {
  const int n = points_in_use(q);
  const int mode = q.in.opt.q_multi;
  if (n == 0 || (mode != 1 && mode != 2)) return;
  double last = 0.0;
  const bool have_last = lowest_omega(q, n - 1, &last);
  for (int i = 0; i < n; ++i) {
    double w = last;
    if (mode == 1 ? !lowest_omega(q, i, &w) : !have_last) continue;
    EarthPressureRecord& d = q.d[i];
    for (int j = 0; j + 1 < q.in.pt[i].n_bk; ++j) d.ww[j][0] = d.ww[j][1] = w;
  }
}

// The seismic iteration on the bottom ω of layer j: ω gives k' of every layer
// down to j, k' gives θ and ζ, ζ gives the wedge and a new ω.
void iterate_layer(Quaywall& q, int i, int j) {
  EarthPressureRecord& d = q.d[i];
  double prev = 0.0;
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    for (int m = 0; m <= j; ++m) {
      double kd = 0.0;
      get_kd(q, i, m, 1, prev, &kd, 0);
      d.kh[m][0] = d.kh[m][1] = kd;
      const double theta = std::atan(kd);  // radians
      const LayerAngles a = angles(q, i, m);
      double z = 0.0;
      calc_zeta(a.beta, a.phi, a.delta, a.psi, theta, &z);
      d.gtr[m][0] = d.gtr[m][1] = z;
      d.gtm[j][m] = z;
    }
    cnv_q1(q, i, j, 0, &d.ww[j][0], &d.xe[j]);
    cnv_q1(q, i, j, 1, &d.ww[j][1], &d.xe[j]);
    if (std::fabs(prev - d.ww[j][1]) < 0.0001) {
      d.ww[j][1] = prev;  // the value the converged pass started from
      return;
    }
    prev = d.ww[j][1];
  }
  platform::message_box("上載荷重の換算で崩壊角の変動が大きいため収束できません", "Waring", platform::kBoxOk,
                        platform::kIconWarning);
  platform::stop_without_flag();
}

// Every layer of non-zero thickness of every study point, from the top, each
// study point after its zone scan.
template <class F>
void each_layer(Quaywall& q, F layer) {
  for (int i = 0; i < points_in_use(q); ++i) {
    zone_scan(q, i);
    const common::StudyPoint& p = q.in.pt[i];
    for (int j = 0; j + 1 < p.n_bk; ++j) {
      if (layer_thick(p, j)) layer(i, j);
    }
  }
}

}  // namespace

int calc_ka0(Quaywall& q) {
  each_layer(q, [&](int i, int j) {
    EarthPressureRecord& d = q.d[i];
    const LayerAngles a = angles(q, i, j);
    for (int k = 0; k < 2; ++k) {
      double ka = 0.0, z = 0.0;
      calc_ka(a.beta, a.phi, a.delta, a.psi, 0.0, &ka);
      d.ka[j][k] = common::rnd_unit(ka, 0.0001, 0);
      calc_zeta(a.beta, a.phi, a.delta, a.psi, 0.0, &z);
      d.gt[j][k] = z * kToDeg;
      cnv_q0(q, i, j, k, &d.ww[j][k], &d.xe[j]);
    }
  });
  spread_by_q_multi(q);
  return 0;
}

int calc_ka1(Quaywall& q) {
  each_layer(q, [&](int i, int j) {
    EarthPressureRecord& d = q.d[i];
    if (q.cs.multi_zone == 0 && !fill_shape(q)) {
      d.ww[j][0] = d.ww[j][1] = q.omega_u;
    } else {
      iterate_layer(q, i, j);
    }
  });
  spread_by_q_multi(q);

  // Final pass, every layer: k from the kept ω, rounded, then θ from the
  // rounded k, ζ and Ka from the rounded θ.
  const common::DesignConditions& dc = q.in.dc;
  for (int i = 0; i < points_in_use(q); ++i) {
    const common::StudyPoint& p = q.in.pt[i];
    EarthPressureRecord& d = q.d[i];
    for (int j = 0; j + 1 < p.n_bk; ++j) {
      const LayerAngles a = angles(q, i, j);
      for (int k = 0; k < 2; ++k) {
        double kd = 0.0;
        get_kd(q, i, j, k, d.ww[j][1], &kd, 1);
        // Continuity at R.W.L.: the top end of the layer just below it keeps
        // the coefficient of the layer above.
        const bool at_rwl = std::fabs(p.bk_y[j] - dc.rwl) < 0.0001;
        if (k == 0 && j > 0 && at_rwl && (dc.kd_mode == 1 || dc.kd_mode == 3) && q.in.opt.ep_rwl == 1) {
          kd = d.kh[j - 1][1];
        }
        d.kh[j][k] = common::rnd_unit(kd, 0.01, 0);
        d.th[j][k] = common::rnd_unit(std::atan(d.kh[j][k]) * kToDeg, 0.01, 0);
        const double theta = d.th[j][k] * kDeg;
        double z = 0.0, ka = 0.0;
        calc_zeta(a.beta, a.phi, a.delta, a.psi, theta, &z);
        d.gt[j][k] = z * kToDeg;
        calc_ka(a.beta, a.phi, a.delta, a.psi, theta, &ka);
        d.ka[j][k] = common::rnd_unit(ka, 0.0001, 0);
      }
    }
  }
  return 0;
}

}  // namespace quaywall
