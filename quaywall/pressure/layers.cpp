// Soil layers at the residual water level (残留水位): the wall back of every
// study point split at R.W.L., the geometry and weight of every layer, the
// strata table of the apparent seismic coefficient and the fill regions.
#include <algorithm>
#include <cmath>

#include "common/geometry.h"
#include "common/rounding.h"
#include "platform/process.h"
#include "quaywall/pressure/pressure.h"

namespace quaywall {

namespace {

constexpr double kTol = 0.0001;
using common::kPi;

using common::rnd3;

// Splits the wall back at R.W.L.: the first segment that strictly contains
// it gets a point of its own, and the soil of the split layer serves both
// halves.
void split_at_rwl(common::StudyPoint& p, double rwl) {
  for (int a = 0; a + 1 < p.n_bk; ++a) {
    if (!(p.bk_y[a] > rwl && rwl > p.bk_y[a + 1])) continue;
    if (p.n_bk >= common::kMaxBackPoints) {
      platform::stop_error("背面点が多すぎて残留水位で分割できません。(set_layer)");
    }
    const double x = (p.bk_x[a + 1] - p.bk_x[a]) / (p.bk_y[a + 1] - p.bk_y[a]) * (rwl - p.bk_y[a]) + p.bk_x[a];
    for (int m = p.n_bk; m > a + 1; --m) {
      p.bk_x[m] = p.bk_x[m - 1];
      p.bk_y[m] = p.bk_y[m - 1];
    }
    p.bk_x[a + 1] = x;
    p.bk_y[a + 1] = rwl;
    common::BackfillSoil& s = p.soil;
    for (int m = p.n_bk - 1; m > a; --m) {
      s.phi[m] = s.phi[m - 1];
      s.dlt[m] = s.dlt[m - 1];
      s.gam[m] = s.gam[m - 1];
    }
    ++p.n_bk;
    return;
  }
}

void layer_quantities(const common::StudyPoint& p, EarthPressureRecord& d, double rwl) {
  for (int j = 0; j + 1 < p.n_bk; ++j) {
    const double prev = j == 0 ? 0.0 : d.sgh[j - 1];
    if (!layer_thick(p, j)) {
      d.psi[j] = d.hh[j] = d.gh[j] = 0.0;
      d.sgh[j] = prev;
      continue;
    }
    const double a = std::atan2(p.bk_y[j + 1] - p.bk_y[j], p.bk_x[j + 1] - p.bk_x[j]) + kPi / 2.0;
    d.psi[j] = common::rnd_unit(a * 180.0 / kPi, 0.1, 0);
    d.hh[j] = rnd3(p.bk_y[j] - p.bk_y[j + 1]);
    const double gam = p.bk_y[j + 1] >= rwl ? p.soil.gam[j][0] : p.soil.gam[j][1];
    d.gh[j] = rnd3(d.hh[j] * gam);
    d.sgh[j] = prev + d.gh[j];
  }
}

// Strata of the last study point: runs of layers of one soil (friction angle
// and the three unit weights) that do not cross R.W.L.
void build_strata(Quaywall& q, const common::StudyPoint& p, double rwl) {
  q.n_strata = 0;
  if (p.n_bk < 2) return;
  auto& st = q.strata;
  const common::BackfillSoil& s = p.soil;
  auto open = [&](int l) {
    KdStratum& k = st[q.n_strata++];
    k = KdStratum{};
    k.g_sat = s.gam[l][2];
    k.g_t = s.gam[l][0];
    k.g_s = s.gam[l][1];
    k.top = p.bk_y[l];
    k.bot = p.bk_y[l + 1];
  };
  open(0);
  for (int l = 1; l + 1 < p.n_bk; ++l) {
    const bool same_soil = s.phi[l] == s.phi[l - 1] && s.gam[l][2] == s.gam[l - 1][2] &&
                           s.gam[l][0] == s.gam[l - 1][0] && s.gam[l][1] == s.gam[l - 1][1];
    if (same_soil && std::fabs(p.bk_y[l] - rwl) >= kTol) {
      st[q.n_strata - 1].bot = p.bk_y[l + 1];
    } else {
      open(l);
    }
  }
  bool below_seen = false;
  for (int i = 0; i < q.n_strata; ++i) {
    KdStratum& k = st[i];
    const KdStratum* up = i > 0 ? &st[i - 1] : nullptr;
    k.h = k.top - k.bot;
    if (k.bot >= rwl) {
      k.gh = k.gt1 = k.gt2 = rnd3(k.h * k.g_t);
      k.sgh = (up ? up->sgh : 0.0) + k.gh;
      k.sgt1 = k.sgt2 = 0.0;
    } else {
      k.gh = rnd3(k.h * k.g_s);
      k.gt1 = rnd3(k.h * k.g_sat);
      k.gt2 = rnd3((k.g_sat - 10.0) * k.h);
      k.sgh = up ? up->sgh : 0.0;
      if (!below_seen) {
        k.sgt1 = k.sgt2 = 0.0;
      } else {
        k.sgt1 = up->sgt1 + up->gt1;
        k.sgt2 = up->sgt2 + up->gt2;
      }
      below_seen = true;
    }
  }
}

// The fill layers between the top of the fill and the wall-back top, split
// at R.W.L.
void fill_regions(const Quaywall& q, const common::StudyPoint& p, FillRegion& fr, double rwl) {
  fr = FillRegion{};
  const int n_fl = std::clamp(q.in.fp.n_fl, 0, common::kMaxFillLayers);
  int r = 0;
  auto add = [&](double top, double bot, int sub, const common::FillLayer& fl) {
    if (r >= kFillRegions) platform::stop_error("盛土層の区分が多すぎます。盛土層の上端標高を確認してください。(set_layer)");
    fr.top[r] = top;
    fr.bot[r] = bot;
    fr.gam[r] = {fl.gt, fl.gs};
    fr.sub[r] = sub;
    ++r;
  };
  for (int f = 0; f < n_fl; ++f) {
    const common::FillLayer& fl = q.in.fl[f];
    const double top = fl.top;
    const double e = f + 1 < n_fl ? q.in.fl[f + 1].top : p.bk_y[0];
    if (e >= rwl) {
      add(top, e, 0, fl);
    } else if (top > rwl && rwl > e) {
      add(top, rwl, 0, fl);
      add(rwl, e, 1, fl);
    } else {
      add(top, e, 1, fl);
    }
  }
  fr.n = r;
}

}  // namespace

bool layer_thick(const common::StudyPoint& p, int j) { return std::fabs(p.bk_y[j] - p.bk_y[j + 1]) >= kTol; }

// The fill shape is on exactly when the switch is 1, as every step that
// draws or weighs the fill tests it.
bool fill_shape(const Quaywall& q) { return q.in.fp.fill_on == 1; }

int clr_ep(Quaywall& q) {
  const int n = points_in_use(q);
  for (int i = 0; i < n; ++i) q.d[i] = EarthPressureRecord{};
  const common::BackfillSoil& g = q.in.soil;
  for (int i = 0; i < n; ++i) {
    common::StudyPoint& p = q.in.pt[i];
    for (int j = 0; j + 1 < p.n_bk; ++j) {
      if (!layer_thick(p, j)) continue;
      // With two or more surcharge zones the ground surface counts as level.
      p.soil.beta = q.cs.multi_zone == 0 ? g.beta : 0.0;
      if (q.in.dc.soil_mode == 1) {
        p.soil.phi[j] = g.phi[0];
        p.soil.dlt[j] = g.dlt[0];
        p.soil.gam[j] = g.gam[0];
      }
    }
  }
  return 0;
}

int set_layer(Quaywall& q) {
  const double rwl = q.in.dc.rwl;
  const int n = points_in_use(q);
  for (int i = 0; i < n; ++i) {
    common::StudyPoint& p = q.in.pt[i];
    split_at_rwl(p, rwl);
    layer_quantities(p, q.d[i], rwl);
  }
  q.n_strata = 0;
  if (n > 0) build_strata(q, q.in.pt[n - 1], rwl);
  for (int i = 0; i < n; ++i) fill_regions(q, q.in.pt[i], q.fill[i], rwl);
  return 0;
}

}  // namespace quaywall
