// Negative wave pressure (負圧) on the front of the wall at wave recession:
// the wave data of the case with the wave length, the distribution of the
// standing-wave (trough) or breaking-wave form cut at the crest, its cut at
// every study plane, the force and moment above each plane, and the list
// KBW<c>2HAT.PDT with its pages. The negative uplift is in uplift.cpp.
#include <cmath>
#include <cstdio>

#include "common/geometry.h"
#include "common/print_data.h"
#include "platform/format.h"
#include "platform/process.h"
#include "quaywall/drawing/steps.h"
#include "quaywall/pressure/steps.h"
#include "quaywall/pressure/water_pressure.h"

namespace quaywall {

namespace {

using common::kPi;
constexpr double kTwoPi = 2 * kPi;
constexpr double kGravity = 9.8;
constexpr double kSameLevel = 0.0001;  // a plane this close to a segment end lies on it
constexpr double kNoPressure = 0.00001;
constexpr int kLinear = 3;
constexpr int kUniform = 4;

// The distribution over the wall front, top down, before the cut at the planes.
struct Distribution {
  int n = 0;
  int kind[3] = {};
  double y[3][2] = {};
  double p[3][2] = {};
  void add(int k, double top, double bottom, double p_top, double p_bottom) {
    kind[n] = k;
    y[n][0] = top;
    y[n][1] = bottom;
    p[n][0] = p_top;
    p[n][1] = p_bottom;
    ++n;
  }
};

// Standing-wave (trough) form: linear from 0 at SWL (or the pressure at the
// crest below SWL) to p1' at the trough level Y1, then on the straight line
// through p1' and p2 at the sea bottom down to the base.
Distribution standing(Quaywall& q, double swl, double sb_h) {
  WaveData& wd = q.wd;
  const double gw = q.in.dc.gw;
  const double c = q.cs.crown_lvl;
  const double base = q.cs.base_lvl;
  const double h = wd.wave_h;
  const double k = kTwoPi * wd.depth_h / wd.wave_l;
  wd.dlt0 = rnd3(kPi * h * h / wd.wave_l / std::tanh(k));
  wd.p2 = rnd3(gw * h / std::cosh(k));
  wd.p1 = rnd3((h - wd.dlt0) * gw);
  wd.pu0 = gw * h / std::cosh(kTwoPi * (swl - base) / wd.wave_l);
  wd.pbr = 0;
  const double y1 = swl - (h - wd.dlt0);
  const double p_base = rnd3((wd.p2 - wd.p1) / (sb_h - y1) * (base - y1) + wd.p1);
  Distribution d;
  if (c > swl) {
    d.add(kLinear, swl, y1, 0, wd.p1);
    d.add(kLinear, y1, base, wd.p1, p_base);
  } else if (c > y1) {
    d.add(kLinear, c, y1, rnd3(wd.p1 / (h - wd.dlt0) * (swl - c)), wd.p1);
    d.add(kLinear, y1, base, wd.p1, p_base);
  } else {
    d.add(kLinear, c, base, wd.p1, p_base);  // p1' itself at the crest
  }
  return d;
}

// Breaking-wave form: linear from 0 at SWL to p_b = 0.5 w H at H/2 below
// it, uniform below.
Distribution breaking(Quaywall& q, double swl) {
  WaveData& wd = q.wd;
  const double c = q.cs.crown_lvl;
  const double base = q.cs.base_lvl;
  const double pb = rnd3(0.5 * q.in.dc.gw * wd.wave_h);
  wd.pbr = pb;
  wd.pu0 = pb;
  wd.dlt0 = 0;
  wd.p1 = 0;
  wd.p2 = 0;
  const double hb = rnd3(0.5 * wd.wave_h);
  const double depth = swl - base;
  const double y1 = swl - hb;
  // Pressure gradient of the linear part. A wave too low for a linear part
  // (h_b rounded to 0) reaches this only with the base at or above SWL,
  // where no study plane has water in front of it.
  const double grad = hb > 0 ? pb / hb : 0.0;
  Distribution d;
  if (depth < hb) {
    // The base lies above the level where the pressure becomes uniform.
    if (c > swl) {
      d.add(kLinear, swl, base, 0, rnd3(grad * depth));
    } else {
      d.add(kLinear, c, base, rnd3(grad * (swl - c)), rnd3(grad * depth));
    }
  } else if (c > swl) {
    d.add(kLinear, swl, y1, 0, pb);
    d.add(kUniform, y1, base, pb, pb);
  } else if (c > y1) {
    d.add(kLinear, c, y1, rnd3(grad * (swl - c)), pb);
    d.add(kUniform, y1, base, pb, pb);
  } else {
    d.add(kUniform, c, base, pb, pb);
  }
  return d;
}

// Opens page `name` of a study point and announces it in the list.
void open_page(platform::TextWriter& list, platform::TextWriter& page, const char* name, int count) {
  common::pdt_form(list, common::kSamePage, name);
  common::pfm_create(page, name, count);
}

}  // namespace

double wave_len(double t, double h, bool* converged) {
  const double l0 = kGravity * t * t / kTwoPi;
  double l = l0;
  double step = 0;
  int it = 0;
  do {
    const double k = kTwoPi * h / l;
    const double f = l / l0 - std::tanh(k);
    const double ch = std::cosh(k);
    const double df = k / (l * ch * ch) + 1 / l0;
    const double l_new = l - f / df;
    step = std::fabs((f / df) / l_new);
    l = l_new;
    ++it;
  } while (step > 0.000001 && it < kWaveLenIterations);
  if (converged != nullptr) *converged = step <= 0.000001;
  return l;
}

int set_wave(Quaywall& q) {
  const common::WaveCase& wv = q.in.wave;
  const int w = q.cs.wave_no;
  WaveData& wd = q.wd;
  const double swl = wv.wv_lvl[w];
  wd.depth_d = swl - wv.sb_d[w];
  wd.depth_h = swl - wv.sb_h[w];
  wd.wave_t = wv.wv_t[w];
  wd.wave_h = wv.wv_h[w];
  wd.brk = (wv.wave_frm == 0 || 2 * wd.wave_h >= wd.depth_d) ? 1 : 0;
  char msg[256];
  double l;
  if (wv.wl_sw[w] != 0) {
    l = wv.wv_l[w];
    if (!(l > 0)) {
      platform::format_to(msg, sizeof msg, "引き波時 %.15s の波長 L (%.3f m) は 0 より大きい値でなければなりません。",
                    wv.wv_name[w], l);
      platform::stop_error(msg);
    }
    // The standing-wave form divides by tanh(2 pi h / L): with the still
    // water level at or below the sea bottom it has no value.
    if (wd.brk == 0 && !(wd.depth_h > 0)) {
      platform::format_to(msg, sizeof msg,
                    "引き波時 %.15s の水深 h (%.3f m) は 0 より大きい値でなければなりません。"
                    "静水面と海底面の高さを確認してください。",
                    wv.wv_name[w], wd.depth_h);
      platform::stop_error(msg);
    }
  } else {
    // The dispersion relation has no positive root for a period or a depth
    // that is not positive.
    if (!(wd.wave_t > 0) || !(wd.depth_h > 0)) {
      platform::format_to(msg, sizeof msg,
                    "引き波時 %.15s の波長を計算できません (周期 T %.3f s, 水深 h %.3f m)。"
                    "周期と水深は 0 より大きい値でなければなりません。",
                    wv.wv_name[w], wd.wave_t, wd.depth_h);
      platform::stop_error(msg);
    }
    bool converged = false;
    l = wave_len(wd.wave_t, wd.depth_h, &converged);
    if (!converged || !(l > 0) || !std::isfinite(l)) {
      platform::format_to(msg, sizeof msg, "引き波時 %.15s の波長の計算が収束しません (周期 T %.3f s, 水深 h %.3f m)。",
                    wv.wv_name[w], wd.wave_t, wd.depth_h);
      platform::stop_error(msg);
    }
  }
  wd.wave_l = rnd3(l);
  // The standing-wave form divides by the length as rounded to the
  // millimetre: a length that rounds to zero (given so, or computed from a
  // period of a few hundredths of a second) leaves it without a value.
  if (wd.brk == 0 && !(wd.wave_l > 0)) {
    platform::format_to(msg, sizeof msg, "引き波時 %.15s の波長 L (%.3f m) は 0 より大きい値でなければなりません。",
                  wv.wv_name[w], wd.wave_l);
    platform::stop_error(msg);
  }
  return 0;
}

int ha_split(Quaywall& q, int i) {
  NegativePressureRecord& r = q.ha[i];
  const double y = q.in.pt[i].y;
  r.np = 0;
  bool met = false;
  for (int s = 0; s < r.n; ++s) {
    if (std::fabs(y - r.y[s][0]) < kSameLevel) {
      r.np = s;
      met = true;
    } else if (std::fabs(y - r.y[s][1]) < kSameLevel) {
      r.np = s + 1;
      met = true;
    } else if (r.y[s][1] < y && y < r.y[s][0]) {
      // The plane cuts segment s: the part below becomes segment s + 1.
      for (int m = r.n; m > s + 1; --m) {
        r.kind[m] = r.kind[m - 1];
        r.y[m] = r.y[m - 1];
        r.p[m] = r.p[m - 1];
      }
      const double p_cut =
          rnd3(r.p[s][0] + (r.p[s][1] - r.p[s][0]) / (r.y[s][1] - r.y[s][0]) * (y - r.y[s][0]));
      r.kind[s + 1] = r.kind[s];
      r.y[s + 1][0] = y;
      r.y[s + 1][1] = r.y[s][1];
      r.p[s + 1][0] = p_cut;
      r.p[s + 1][1] = r.p[s][1];
      r.y[s][1] = y;
      r.p[s][1] = p_cut;
      r.np = s + 1;
      ++r.n;
      return 0;
    }
  }
  // A plane below the lowest segment has the whole distribution above it.
  if (!met && r.n > 0 && y < r.y[r.n - 1][1]) r.np = r.n;
  return 0;
}

int ha_dist(Quaywall& q) {
  const common::WaveCase& wv = q.in.wave;
  const int w = q.cs.wave_no;
  const double swl = wv.wv_lvl[w];
  const Distribution d = q.wd.brk == 0 ? standing(q, swl, wv.sb_h[w]) : breaking(q, swl);
  const int pu_mode = q.in.opt.pu_mode;
  for (int i = 0; i < points_in_use(q); ++i) {
    NegativePressureRecord& r = q.ha[i];
    const double y = q.in.pt[i].y;
    if (y >= swl) {
      r.n = 0;
      r.np = 0;
      r.pu = 0;
      continue;
    }
    r.pu = q.wd.pu0;
    r.n = d.n;
    for (int s = 0; s < d.n; ++s) {
      r.kind[s] = d.kind[s];
      r.y[s] = {d.y[s][0], d.y[s][1]};
      r.p[s] = {d.p[s][0], d.p[s][1]};
    }
    ha_split(q, i);
    // The pressure at the plane: the bottom of the last segment above it;
    // none when no segment lies above the plane (a plane above the crest).
    const double at_plane = r.np >= 1 ? r.p[r.np - 1][1] : 0.0;
    if (pu_mode == 0) {
      r.pu = std::fabs(y - q.cs.base_lvl) < kSameLevel ? q.wd.pu0 : at_plane;
    } else if (pu_mode != 1) {
      r.pu = at_plane;
    }
    r.pu = rnd3(r.pu);
  }
  return 0;
}

int wr_wave(Quaywall& q, platform::TextWriter& list) {
  const common::WaveCase& wv = q.in.wave;
  const WaveData& wd = q.wd;
  const double gw = q.in.dc.gw;
  if (wv.wl_sw[q.cs.wave_no] == 0) {
    common::pdt_form(list, common::kSamePage, "KBW_HT01.PFM");
    common::pdt_field(list, 0, "%7.3f", wd.wave_l);
    common::pdt_field(list, 1, "%6.3f", wd.depth_h);
    common::pdt_field(list, 2, "%6.3f", wd.wave_t);
  } else {
    common::pdt_form(list, common::kSamePage, "KBW_HT02.PFM");
    common::pdt_field(list, 0, "%7.3f", wd.wave_l);
  }
  common::pdt_form(list, common::kSamePage, "KBW_HT03.PFM");
  common::pdt_field(list, 0, "%6.3f", wd.wave_h);
  if (wd.brk == 0) {
    common::pdt_form_drw(list, common::kSamePage, "KBW_HT04.PFM", "KBW_HT04.PZK", 20);
    common::pdt_field(list, 0, "%6.3f", gw);
    common::pdt_field(list, 1, "%6.3f", wd.depth_h);
    common::pdt_field(list, 2, "%6.3f", wd.wave_h);
    common::pdt_field(list, 3, "%7.3f", wd.wave_l);
    common::pdt_field(list, 4, "%6.3f", wd.dlt0);
    common::pdt_field(list, 5, "%7.3f", wd.p1);
    common::pdt_field(list, 6, "%7.3f", wd.p2);
  } else {
    common::pdt_form(list, common::kSamePage, "KBW_HT05.PFM");
    common::pdt_field(list, 0, "%6.3f", gw);
    common::pdt_field(list, 1, "%6.3f", wd.wave_h);
    common::pdt_field(list, 2, "%7.3f", wd.pbr);
    if (wv.wave_frm != 0) common::pdt_field(list, 3, "%s", "砕波の場合（ｈ≦２Ｈ）");
  }
  return 0;
}

int calc_hp(Quaywall& q, int i, platform::TextWriter& list) {
  NegativePressureRecord& r = q.ha[i];
  ForceSummary& g = q.g[i];
  const double y = q.in.pt[i].y;
  const std::string label = point_label(q, i);
  char name[32];
  platform::format_to(name, sizeof name, "M_HAT%1d%c.PFM", q.cs.wave_no, 'A' + i);
  platform::TextWriter page;
  if (r.np < 1) {
    if (i == 0) {
      common::pdt_reserve(list, 6);
      common::pdt_form(list, common::kSamePage, "KBW_HT06.PFM");
    }
    open_page(list, page, name, 3);
    common::pfm_blank(page);
    common::pfm_line(page, "    %s < %+7.3fm 面 >", label.c_str(), y);
    common::pfm_line(page, "     この検討面で負の波圧は作用しない");
    common::pfm_close(page);
    g.pp = 0;
    g.mpp = 0;
    return -1;
  }
  int rows = 0;
  for (int s = 0; s < r.np; ++s) {
    if (r.kind[s] == kUniform) {
      if (r.p[s][0] >= kNoPressure) ++rows;
    } else {
      for (int k = 0; k < 2; ++k) {
        if (r.p[s][k] >= kNoPressure) ++rows;
      }
    }
  }
  if (rows == 0) return -1;
  if (i == 0) {
    common::pdt_reserve(list, rows + 12);
    common::pdt_form(list, common::kSamePage, "KBW_HT06.PFM");
  }
  open_page(list, page, name, rows + 9);
  common::pfm_blank(page);
  common::pfm_line(page, "    %s < %+7.3fm 面 >", label.c_str(), y);
  common::pfm_line(page, "   ┌─┬───────────┬─────┬────┬─────┐");
  common::pfm_line(page, "   │  │    計   算   式      │ 水平波力 │作用長さ│ ﾓｰﾒﾝﾄ Ｍ$Sp$Z│");
  common::pfm_line(page, "   │NO│     波圧強度   高 さ │ Ｐ(kN/m) │  ｙ(m) │ (kN･m/m) │");
  common::pfm_line(page, "   ├─┼───────────┼─────┼────┼─────┤");
  g.pp = 0;
  g.mpp = 0;
  int row = 0;
  for (int s = 0; s < r.np; ++s) {
    const double hs = r.y[s][0] - r.y[s][1];
    if (r.kind[s] == kUniform) {
      if (r.p[s][0] < kNoPressure) continue;
      r.pf[s][0] = rnd3(hs * r.p[s][0]);
      const double arm = rnd3((r.y[s][0] + r.y[s][1]) / 2 - y);
      const double m = rnd3(arm * r.pf[s][0]);
      common::pfm_line(page, "   │%2d│     %7.3f x%7.3f │  %8.3f│ %7.3f│%10.3f│", ++row, r.p[s][0], hs, r.pf[s][0], arm, m);
      g.pp += r.pf[s][0];
      g.mpp += m;
      continue;
    }
    // A linear segment as two triangles, one for the pressure at each end.
    for (int k = 0; k < 2; ++k) {
      if (r.p[s][k] < kNoPressure) continue;
      r.pf[s][k] = rnd3(0.5 * r.p[s][k] * hs);
      const double arm = rnd3(r.y[s][0] - (k + 1) * hs / 3 - y);
      const double m = rnd3(arm * r.pf[s][k]);
      common::pfm_line(page, "   │%2d│1/2 x%7.3f x%7.3f │  %8.3f│ %7.3f│%10.3f│", ++row, r.p[s][k], hs, r.pf[s][k], arm, m);
      g.pp += r.pf[s][k];
      g.mpp += m;
    }
  }
  common::pfm_line(page, "   ├─┴───────────┼─────┼────┼─────┤");
  common::pfm_line(page, "   │ 合 計                    │  %8.3f│        │%10.3f│", g.pp, g.mpp);
  common::pfm_line(page, "   └─────────────┴─────┴────┴─────┘");
  common::pfm_close(page);
  return 0;
}

int calc_ha(Quaywall& q) {
  const int w = q.cs.wave_no;
  char name[32];
  platform::format_to(name, sizeof name, "KBW%1d2HAT.PDT", w + 4);
  set_wave(q);  // refuses wave data without a wave length before any file is written
  platform::TextWriter list;
  common::pdt_create(list, name, q.in.job, "負圧及び負の揚圧力[引波時 %s]", q.in.wave.wv_name[w]);
  common::pdt_form(list, common::kSamePage, "KBW_HT00.PFM");
  common::pdt_field(list, 0, "%1d-%1d", q.cs.chap_no, q.cs.sec_no);
  ha_dist(q);
  wr_wave(q, list);
  const int n = points_in_use(q);
  for (int i = 0; i < n; ++i) calc_hp(q, i, list);
  wr_uplift(q, list);
  for (int i = 0; i < n; ++i) calc_pu(q, i, list);
  drw_zhat(q, list);
  common::pdt_end(list);
  common::pdt_close(list);
  return 0;
}

}  // namespace quaywall
