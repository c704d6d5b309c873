// Earth pressure resultants (土圧合力): the trapezoid of intensity over every
// layer split into two triangles, each resultant split into its horizontal
// and vertical components with their arms and moments about the study point,
// summed into the force summary.
#include <cmath>
#include <vector>

#include "common/geometry.h"
#include "common/print_data.h"
#include "common/rounding.h"
#include "quaywall/pressure/pressure.h"

namespace quaywall {

namespace {

// Turns the intensities pa of a study point into triangle resultants, then into horizontal and
// vertical forces with moments, and prints one table page for each of the three steps. calc_pg has
// to come first, because calc_ph and calc_pv read the pg values it stores in the point's earth
// pressure record. All three take their rows from ordinates(), so while pa stays unchanged a row
// number means the same triangle on each page. Values are rounded to 0.001 before they are
// multiplied further or summed, so the totals agree with the printed rows.
constexpr double kDeg = common::kPi / 180.0;

using common::rnd3;

// An ordinate that takes part: end k of a layer of non-zero thickness whose
// intensity counts.
struct Ordinate {
  // Layer index and end, 0 top or 1 bottom; the end also fixes where the triangle's centroid lies.
  int j, k;
};

// n_bk wall-back points bound n_bk - 1 layers, so fewer than two points give an empty list. The
// order, layer by layer with the top end first, must be kept: the two helpers below compare only
// neighbouring entries.
std::vector<Ordinate> ordinates(const Quaywall& q, int i) {
  const common::StudyPoint& p = q.in.pt[i];
  const EarthPressureRecord& d = q.d[i];
  std::vector<Ordinate> v;
  for (int j = 0; j + 1 < p.n_bk; ++j) {
    if (!layer_thick(p, j)) continue;
    for (int k = 0; k < 2; ++k) {
      // The absolute value keeps negative intensities in; only those that are practically zero
      // drop out, so a layer may have one row or none.
      if (std::fabs(d.pa[j][k]) >= 0.0001) v.push_back({j, k});
    }
  }
  return v;
}

// Counts the changes of j along the list: entries (0,1), (1,0), (1,1) give 2. The pages need this
// number because a rule line closes each layer's rows.
int layers_with_rows(const std::vector<Ordinate>& v) {
  int n = 0;
  for (std::size_t r = 0; r < v.size(); ++r) n += (r == 0 || v[r].j != v[r - 1].j) ? 1 : 0;
  return n;
}

bool last_of_layer(const std::vector<Ordinate>& v, std::size_t r) { return r + 1 == v.size() || v[r + 1].j != v[r].j; }

// ψ + δ of layer j in radians.
double wall_angle(const Quaywall& q, int i, int j) {
  return (q.d[i].psi[j] + q.in.pt[i].soil.dlt[j][q.cs.cond]) * kDeg;
}

}  // namespace

// With no ordinates it returns -1 before a page is opened, leaving pg as it was.
int calc_pg(Quaywall& q, int i, platform::TextWriter& list) {
  const std::vector<Ordinate> ords = ordinates(q, i);
  if (ords.empty()) return -1;
  EarthPressureRecord& d = q.d[i];
  platform::TextWriter page;
  // The line count is fixed before any row is written: the 7 includes the four heading lines
  // below, then come one line per ordinate and one rule per layer. Adding a printed line means
  // changing this sum.
  open_point_page(q, i, list, page, "M_DAT", 7 + static_cast<int>(ords.size()) + layers_with_rows(ords));
  common::pfm_line(page, "   ┌──┬─────────────────┬─────┐");
  common::pfm_line(page, "   │    │  算    式                        │    Ｐ$SG$Z   │");
  common::pfm_line(page, "   │番号│           Ｐ$Sa$Z(kN/m$U2$Z)      ｈ(m)  │   (kN/m) │");
  common::pfm_line(page, "   ├──┼─────────────────┼─────┤");
  for (std::size_t r = 0; r < ords.size(); ++r) {
    const auto [j, k] = ords[r];
    // Each end intensity is the base of a triangle over the full layer height. With 12.0 at the
    // top, 18.0 at the bottom and hh 2.0, the parts are 12.0 and 18.0, together the trapezoid's
    // 30.0.
    d.pg[j][k] = rnd3(d.pa[j][k] * 0.5 * d.hh[j]);
    common::pfm_line(page, "   │%4d│   1/2   x%9.3f   x%9.3f  │%9.3f │", static_cast<int>(r + 1), d.pa[j][k], d.hh[j],
                     d.pg[j][k]);
    if (last_of_layer(ords, r)) {
      common::pfm_line(page, "%s", r + 1 == ords.size() ? "   └──┴─────────────────┴─────┘"
                                                          : "   ├──┼─────────────────┼─────┤");
    }
  }
  common::pfm_close(page);
  return 0;
}

int calc_ph(Quaywall& q, int i, platform::TextWriter& list) {
  ForceSummary& g = q.g[i];
  // Cleared before the early return, so a point without ordinates ends with zero sums instead of
  // earlier ones.
  g.ph = g.mph = 0.0;
  const std::vector<Ordinate> ords = ordinates(q, i);
  if (ords.empty()) return -1;
  const common::StudyPoint& p = q.in.pt[i];
  const EarthPressureRecord& d = q.d[i];
  const bool sep = q.in.opt.ep_sep != 0;
  platform::TextWriter page;
  open_point_page(q, i, list, page, "M_DAH", 9 + static_cast<int>(ords.size()) + layers_with_rows(ords));
  const char* layer_rule;
  if (!sep) {
    common::pfm_line(page, "   ┌──┬─────┬─────┬─────┬──────┬──────┐");
    common::pfm_line(page, "   │番号│ 土圧     │          │ 水平分力 │  作用長さ  │水平力ﾓｰﾒﾝﾄ │");
    common::pfm_line(page, "   │    │Ｐ$SG$Z (kN/m)│cos(ψ+δ)│Ｐ$SH$Z (kN/m)│    (m)     │Ｍ$SPH$Z(kN･m/m)│");
    layer_rule = "   ├──┼─────┼─────┼─────┼──────┼──────┤";
  } else {
    common::pfm_line(page, "   ┌──┬─────┬──────┬──────┐");
    common::pfm_line(page, "   │番号│ 土  圧   │  作用長さ  │水平力ﾓｰﾒﾝﾄ │");
    common::pfm_line(page, "   │    │Ｐ$SH$Z (kN/m)│    (m)     │Ｍ$SPH$Z(kN･m/m)│");
    layer_rule = "   ├──┼─────┼──────┼──────┤";
  }
  common::pfm_line(page, "%s", layer_rule);
  for (std::size_t r = 0; r < ords.size(); ++r) {
    const auto [j, k] = ords[r];
    const double pg = d.pg[j][k];
    const double c = sep ? 0.0 : rnd3(std::cos(wall_angle(q, i, j)));
    // With ep_sep set, pg itself is taken as the horizontal force; otherwise it is multiplied by
    // the rounded cosine, e.g. 30.0 at 15 degrees gives 0.966 x 30.0 = 28.98.
    const double ph = sep ? rnd3(pg) : rnd3(c * pg);
    // The centroid lies one third of the layer height below its top for k = 0 and two thirds for k
    // = 1. For a layer from 3.0 down to 0.0 and a plane at 0.0 the arms are 2.0 and 1.0.
    const double ya = rnd3(p.bk_y[j] - (p.bk_y[j] - p.bk_y[j + 1]) * (k + 1) / 3.0 - p.y);
    const double m = rnd3(ph * ya);
    g.ph += ph;
    g.mph += m;
    const int row = static_cast<int>(r + 1);
    if (!sep) {
      common::pfm_line(page, "   │%4d│%9.3f │%9.3f │%9.3f │  %9.3f │%11.3f │", row, pg, c, ph, ya, m);
    } else {
      common::pfm_line(page, "   │%4d│%9.3f │  %9.3f │%11.3f │", row, ph, ya, m);
    }
    if (last_of_layer(ords, r)) common::pfm_line(page, "%s", layer_rule);
  }
  if (!sep) {
    common::pfm_line(page, "   │合計│          │          │%9.3f │            │%11.3f │", g.ph, g.mph);
    common::pfm_line(page, "   └──┴─────┴─────┴─────┴──────┴──────┘");
  } else {
    common::pfm_line(page, "   │合計│%9.3f │            │%11.3f │", g.ph, g.mph);
    common::pfm_line(page, "   └──┴─────┴──────┴──────┘");
  }
  common::pfm_close(page);
  return 0;
}

int calc_pv(Quaywall& q, int i, platform::TextWriter& list) {
  ForceSummary& g = q.g[i];
  g.pv = g.mpv = 0.0;
  const std::vector<Ordinate> ords = ordinates(q, i);
  if (ords.empty()) return -1;
  const common::StudyPoint& p = q.in.pt[i];
  const EarthPressureRecord& d = q.d[i];
  const bool sep = q.in.opt.ep_sep != 0;
  const bool neg_off = q.in.opt.ep_neg != 0;
  platform::TextWriter page;
  open_point_page(q, i, list, page, "M_DAV", 9 + static_cast<int>(ords.size()) + layers_with_rows(ords));
  common::pfm_line(page, "   ┌──┬─────┬─────┬─────┬──────┬──────┐");
  common::pfm_line(page, "   │番号│ 土圧     │          │ 鉛直分力 │  作用長さ  │鉛直力ﾓｰﾒﾝﾄ │");
  common::pfm_line(page, "   │    │Ｐ$SG$Z (kN/m)│%s(ψ+δ)│Ｐ$SV$Z (kN/m)│    (m)     │Ｍ$SPV$Z(kN･m/m)│", sep ? "tan" : "sin");
  common::pfm_line(page, "   ├──┼─────┼─────┼─────┼──────┼──────┤");
  for (std::size_t r = 0; r < ords.size(); ++r) {
    const auto [j, k] = ords[r];
    const double pg = d.pg[j][k];
    const double a = wall_angle(q, i, j);
    // The tangent belongs to ep_sep, where pg is the horizontal force and the vertical one follows
    // as pg tan(ψ+δ); otherwise pg is the inclined resultant and the sine applies.
    const double s = rnd3(sep ? std::tan(a) : std::sin(a));
    const int row = static_cast<int>(r + 1);
    // The test uses the rounded factor, so an angle just below zero whose factor rounds to 0.000
    // is still treated as a normal row. An ignored row keeps its number but adds nothing to pv or
    // mpv.
    const bool ignored = s < 0.0 && neg_off;
    if (ignored) {
      common::pfm_line(page, "   │%4d│%9.3f │%9.3f │ sin(ψ+δ) < 0 のため土圧を無視する  │", row, pg, s);
    } else {
      const double pv = rnd3(s * pg);
      // The same third points as for the height, taken along the wall back in x; the arm is
      // negative where the centroid has a smaller x than the study point.
      const double xa = rnd3(p.bk_x[j] + (p.bk_x[j + 1] - p.bk_x[j]) * (k + 1) / 3.0 - p.x);
      const double m = rnd3(pv * xa);
      g.pv += pv;
      g.mpv += m;
      common::pfm_line(page, "   │%4d│%9.3f │%9.3f │%9.3f │  %9.3f │%11.3f │", row, pg, s, pv, xa, m);
    }
    // Both ends of a layer share one wall angle, so the state of its last row holds for the whole
    // layer. The bound on j below keeps j + 1 a real layer when the next angle is looked up.
    if (!last_of_layer(ords, r)) continue;
    // The rule joins the text of ignored rows to the rows around it.
    const bool next_neg = j < p.n_bk - 2 && neg_off && rnd3(std::sin(wall_angle(q, i, j + 1))) < 0.0;
    if (ignored && next_neg) {
      common::pfm_line(page, "   ├──┼─────┼─────┼───────────────────┤");
    } else if (ignored) {
      common::pfm_line(page, "   ├──┼─────┼─────┼─────┬──────┬──────┤");
    } else if (next_neg) {
      common::pfm_line(page, "   ├──┼─────┼─────┼─────┴──────┴──────┤");
    } else {
      common::pfm_line(page, "   ├──┼─────┼─────┼─────┼──────┼──────┤");
    }
  }
  common::pfm_line(page, "   │合計│          │          │%9.3f │            │%11.3f │", g.pv, g.mpv);
  common::pfm_line(page, "   └──┴─────┴─────┴─────┴──────┴──────┘");
  common::pfm_close(page);
  return 0;
}

}  // namespace quaywall
