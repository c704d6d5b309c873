// Coefficient pages of the earth pressure list: the apparent seismic
// coefficient per layer below R.W.L., the coefficient tables of the ordinary
// and the seismic case, and the earth pressure intensity (土圧強度) at every
// layer end with its page.
#include <cmath>
#include <cstdio>
#include <string>

#include "common/geometry.h"
#include "common/print_data.h"
#include "common/rounding.h"
#include "quaywall/pressure/pressure.h"

namespace quaywall {

namespace {

// The soil and layer records hold angles in degrees; this factor turns them into radians for the
// cosines in calc_pa.
constexpr double kDeg = common::kPi / 180.0;

// The callers derive the line count of a page from this number, so it must use the same
// layer_thick test as their row loops. With n_bk of 0 or 1 there is no layer and the result is 0.
int thick_layers(const common::StudyPoint& p) {
  int n = 0;
  for (int j = 0; j + 1 < p.n_bk; ++j) n += layer_thick(p, j) ? 1 : 0;
  return n;
}

// The rule after the rows of layer j: the bottom rule after the last layer
// that has rows, else the middle rule.
const char* rule(const common::StudyPoint& p, int j, const char* middle, const char* bottom) {
  return j == last_thick(p) ? bottom : middle;
}

}  // namespace

// Index of the lowest layer that gets rows, or -1 when there is none. If layers 0 and 1 are thick
// and layer 2 is not, the result is 1, and rule closes the table under layer 1 although another
// layer follows.
int last_thick(const common::StudyPoint& p) {
  int last = -1;
  for (int j = 0; j + 1 < p.n_bk; ++j) {
    if (layer_thick(p, j)) last = j;
  }
  return last;
}

// Prints how k' was obtained, one page per study point. Nothing is calculated here: the terms and
// the result come from the layer records, so a change to the k' formula must be repeated in these
// lines.
int wr_kd(Quaywall& q, platform::TextWriter& list) {
  const common::DesignConditions& dc = q.in.dc;
  if (dc.kd_mode != 2 && dc.kd_mode != 3) return 0;
  for (int i = 0; i < points_in_use(q); ++i) {
    const common::StudyPoint& p = q.in.pt[i];
    const EarthPressureRecord& d = q.d[i];
    // A layer counts when its lower end is strictly below R.W.L., so one that straddles the level
    // is included and one that ends exactly on it is not. The line count and the row loop share
    // this test and must stay in step.
    auto below = [&](int j) { return layer_thick(p, j) && p.bk_y[j + 1] < dc.rwl; };
    int n = 0;
    for (int j = 0; j + 1 < p.n_bk; ++j) n += below(j) ? 1 : 0;
    platform::TextWriter page;
    const std::string name = page_name(q, dc.kd_mode == 3 ? "M_ARYK" : "M_NIKN", i);
    list.printf("$0  %s\n", name.c_str());
    // Each layer takes seven lines: two blanks, the heading, another blank and three lines of
    // formula. A point without such a layer still gets its page, with a count of 0.
    common::pfm_create(page, name.c_str(), 7 * n);
    for (int j = 0; j + 1 < p.n_bk; ++j) {
      if (!below(j)) continue;
      common::pfm_blank(page, 2);
      common::pfm_line(page, "      %s <%+7.3fm 面 >     土層%8.3f m", point_label(q, i).c_str(), p.y, p.bk_y[j + 1]);
      common::pfm_blank(page);
      if (dc.kd_mode == 3) {
        // Layers are reached through lay because the terms of this formula are kept per stratum,
        // not per layer of the study point.
        const KdStratum& s = q.strata[d.lay[j]];
        common::pfm_line(page, "              2x(%7.3f +%7.3f +%7.3f ) + %7.3f", s.sgh, s.sgt1, d.ww[j][1], s.gt1);
        common::pfm_line(page, "        k' = ───────────────────── x%5.2f   = %5.2f", dc.kh_ep, d.kh[j][1]);
        common::pfm_line(page, "              2x(%7.3f +%7.3f +%7.3f ) + %7.3f", s.sgh, s.sgt2, d.ww[j][1], s.gt2);
      } else {
        // The three lines form one fraction. With sgh 20, gwh 10 and ww 10 it reads (20 + 10 + 10)
        // / (20 + 10), and a kh_ep of 0.15 then gives k' = 0.20.
        common::pfm_line(page, "              %7.3f +%7.3f +%7.3f", d.sgh[j], d.gwh[j], d.ww[j][1]);
        common::pfm_line(page, "        k' = ────────────── x%5.2f   = %5.2f", dc.kh_ep, d.kh[j][1]);
        common::pfm_line(page, "                  %7.3f +%7.3f", d.sgh[j], d.ww[j][1]);
      }
    }
    common::pfm_close(page);
  }
  return 0;
}

int wr_dks0(Quaywall& q, int i, platform::TextWriter& list) {
  const common::StudyPoint& p = q.in.pt[i];
  const EarthPressureRecord& d = q.d[i];
  // Seven fixed lines are the three from open_point_page and the four of the table head. Each
  // layer adds a row and a rule, so two layers make 11. A total of 7 means no layer to show, and
  // the function leaves before the page is entered in the list.
  const int n = 7 + 2 * thick_layers(p);
  if (n == 7) return -1;
  platform::TextWriter page;
  open_point_page(q, i, list, page, "M_DKS", n);
  common::pfm_line(page, "   ┌────────┬───┬───┬───┬───┬───┐");
  common::pfm_line(page, "   │ 土圧作用 Level │  β  │  φ  │  δ  │  ψ  │  Ｋ$Sa$Z │");
  common::pfm_line(page, "   │      (m)       │ (度) │ (度) │ (度) │ (度) │      │");
  common::pfm_line(page, "   ├────────┼───┼───┼───┼───┼───┤");
  for (int j = 0; j + 1 < p.n_bk; ++j) {
    if (!layer_thick(p, j)) continue;
    // One row serves the whole layer, so only the upper-end coefficient is printed. The wall
    // friction angle is picked by the condition of the case.
    common::pfm_line(page, "   │%7.3f～%7.3f│ %5.1f│ %5.1f│ %5.1f│ %5.1f│%6.4f│", p.bk_y[j], p.bk_y[j + 1], p.soil.beta,
                     p.soil.phi[j], p.soil.dlt[j][q.cs.cond], d.psi[j], d.ka[j][0]);
    common::pfm_line(page, "%s",
                     rule(p, j, "   ├────────┼───┼───┼───┼───┼───┤", "   └────────┴───┴───┴───┴───┴───┘"));
  }
  common::pfm_close(page);
  return 0;
}

int wr_dks1(Quaywall& q, int i, platform::TextWriter& list) {
  const common::StudyPoint& p = q.in.pt[i];
  const EarthPressureRecord& d = q.d[i];
  // Tells whether the coefficient or the angle θ changes between the upper and the lower end of a
  // layer. It decides both the line count and the row layout, so the two loops below must keep
  // using it alike.
  auto differ = [&](int j) {
    return std::fabs(d.ka[j][0] - d.ka[j][1]) >= 0.00001 || std::fabs(d.th[j][0] - d.th[j][1]) >= 0.00001;
  };
  int n = 7;
  for (int j = 0; j + 1 < p.n_bk; ++j) {
    // A layer with differing ends takes two rows and a rule, others one row and a rule. One of
    // each gives 7 + 3 + 2 = 12 lines.
    if (layer_thick(p, j)) n += differ(j) ? 3 : 2;
  }
  if (n == 7) return -1;
  platform::TextWriter page;
  open_point_page(q, i, list, page, "M_DKS", n);
  common::pfm_line(page, "   ┌────────┬───┬───┬───┬───┬───┬───┬───┐");
  common::pfm_line(page, "   │ 土圧作用 Level │  β  │  φ  │  δ  │  ψ  │ｋ or │  θ  │  Ｋ$Sa$Z │");
  common::pfm_line(page, "   │      (m)       │ (度) │ (度) │ (度) │ (度) │   ｋ'│ (度) │      │");
  common::pfm_line(page, "   ├────────┼───┼───┼───┼───┼───┼───┼───┤");
  for (int j = 0; j + 1 < p.n_bk; ++j) {
    if (!layer_thick(p, j)) continue;
    const double beta = p.soil.beta, phi = p.soil.phi[j], dlt = p.soil.dlt[j][q.cs.cond];
    if (differ(j)) {
      // The level range is split over two rows. β, φ, δ and ψ hold for the whole layer and stand
      // in the upper row only; the lower row repeats just the values that can differ at its end.
      common::pfm_line(page, "   │%7.3f～       │ %5.1f│ %5.1f│ %5.1f│ %5.1f│%6.2f│%6.2f│%6.4f│", p.bk_y[j], beta, phi, dlt,
                       d.psi[j], d.kh[j][0], d.th[j][0], d.ka[j][0]);
      common::pfm_line(page, "   │         %7.3f│      │      │      │      │%6.2f│%6.2f│%6.4f│", p.bk_y[j + 1],
                       d.kh[j][1], d.th[j][1], d.ka[j][1]);
    } else {
      common::pfm_line(page, "   │%7.3f～%7.3f│ %5.1f│ %5.1f│ %5.1f│ %5.1f│%6.2f│%6.2f│%6.4f│", p.bk_y[j], p.bk_y[j + 1],
                       beta, phi, dlt, d.psi[j], d.kh[j][0], d.th[j][0], d.ka[j][0]);
    }
    common::pfm_line(page, "%s",
                     rule(p, j, "   ├────────┼───┼───┼───┼───┼───┼───┼───┤",
                          "   └────────┴───┴───┴───┴───┴───┴───┴───┘"));
  }
  common::pfm_close(page);
  return 0;
}

// Computes the intensity at both ends of each thick layer, stores it in pa and prints the row.
// Layers that are not thick keep whatever pa held before, and a point without thick layers returns
// -1 with no page.
int calc_pa(Quaywall& q, int i, platform::TextWriter& list) {
  const common::StudyPoint& p = q.in.pt[i];
  EarthPressureRecord& d = q.d[i];
  const int n = 7 + 3 * thick_layers(p);
  if (n == 7) return -1;
  platform::TextWriter page;
  open_point_page(q, i, list, page, "M_DKK", n, "     KBW_DKK0.PZK");
  // With this option the coefficient already includes cos(δ+ψ), so the stored intensity does too.
  // The column head has to agree with kk below.
  const bool sep = q.in.opt.ep_sep != 0;
  common::pfm_line(page, "   ┌────┬───┬────┬────┬───┬─────┬───┬────┐");
  if (!sep) {
    common::pfm_line(page, "   │土圧作用│  ｈ  │  γｈ  │ Σγｈ │  ψ  │ ω･cosψ │ Ｋ$Sa$Z  │   Ｐ$Sa$Z  │");
    common::pfm_line(page, "   │Level(m)│  (m) │ (kN/m$U2$Z)│ (kN/m$U2$Z)│ (度) │cos(ψ-β)│      │ (kN/m$U2$Z)│");
  } else {
    common::pfm_line(page, "   │土圧作用│  ｈ  │  γｈ  │ Σγｈ │  ψ  │ ω･cosψ │Kacos(│   Ｐ$Sa$Z  │");
    common::pfm_line(page, "   │Level(m)│  (m) │ (kN/m$U2$Z)│ (kN/m$U2$Z)│ (度) │cos(ψ-β)│δ+ψ)│ (kN/m$U2$Z)│");
  }
  common::pfm_line(page, "   ├────┼───┼────┼────┼───┼─────┼───┼────┤");
  for (int j = 0; j + 1 < p.n_bk; ++j) {
    if (!layer_thick(p, j)) continue;
    const double psi = d.psi[j] * kDeg, beta = p.soil.beta * kDeg, dlt = p.soil.dlt[j][q.cs.cond] * kDeg;
    for (int k = 0; k < 2; ++k) {
      // Boundary e is the upper end of layer j for k = 0 and the lower end for k = 1. A boundary
      // between two thick layers therefore appears twice, once with the coefficient of each layer.
      const int e = j + k;
      // The layer whose h and γh the row shows: the one just above the end
      // point, or above a layer too thin to show, the nearest shown one.
      double h = 0.0, gh = 0.0;
      // At the topmost boundary nothing lies above, so h and γh stay 0. The backward search stops
      // at layer 0 at the latest: with thicknesses 2.0 and 0.0 above boundary 2, it goes from
      // layer 1 to layer 0 and shows 2.0.
      if (e > 0) {
        int m = e - 1;
        if (std::fabs(d.hh[m]) < 0.0001) {
          while (m >= 1 && d.hh[m] == 0.0) --m;
        }
        h = d.hh[m];
        gh = d.gh[m];
      }
      double sgh = 0.0;
      // The sum takes in all layers above the end, thin ones included, whichever layer the row
      // shows for h. With γh of 36 and 20 it is 0, 36 and 56 at boundaries 0, 1 and 2.
      for (int m = 0; m < e; ++m) sgh += d.gh[m];
      // The surcharge term and the coefficient with cosine are rounded to the decimals printed,
      // before they are used, so the row can be checked by hand. With level ground, a vertical
      // wall back, a surcharge of 10, a sum of 36 and a coefficient of 0.3, the intensity is (36 +
      // 10) x 0.3 = 13.8.
      const double w = common::rnd_unit(d.ww[j][k] * std::cos(psi) / std::cos(psi - beta), 0.001, 0);
      const double kk = sep ? common::rnd_unit(std::cos(psi + dlt) * d.ka[j][k], 0.0001, 0) : d.ka[j][k];
      d.pa[j][k] = common::rnd_unit((sgh + w) * kk, 0.001, 0);
      common::pfm_line(page, "   │%8.3f│%6.3f│%8.3f│%8.3f│%6.1f│%9.3f │%6.4f│%8.3f│", p.bk_y[e], h, gh, sgh, d.psi[j], w, kk,
                       d.pa[j][k]);
    }
    common::pfm_line(page, "%s",
                     rule(p, j, "   ├────┼───┼────┼────┼───┼─────┼───┼────┤",
                          "   └────┴───┴────┴────┴───┴─────┴───┴────┘"));
  }
  common::pfm_close(page);
  return 0;
}

}  // namespace quaywall
