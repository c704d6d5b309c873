// The result files of the trial wedge: the answer for the front end, the
// trial list and the print-data list of the report (input page, ground
// segments, weight-by-coordinates tables and result page).
#include <cmath>
#include <cstdio>

#include "common/geometry.h"
#include "common/input_model.h"
#include "common/print_data.h"
#include "common/run_time.h"
#include "common/text_input.h"
#include "platform/process.h"
#include "wedgecalc/wedge.h"

namespace wedgecalc {

namespace {

constexpr double kRadOfDeg = common::kPi / 180.0;

// The vertex rows of the weight table of one part of the wedge and its
// totals: the shoelace term of every vertex, their sum and half the sum.
void weight_rows(platform::TextWriter& list, const WedgePart& p, int label) {
  // Sums the terms as shoe_term rounds them, to 6 decimals, so the printed rows add up to the
  // printed total and agree with the area from poly_area6.
  double sum = 0.0;
  for (int v = 0; v < p.n; ++v) {
    // Only the first vertex row carries the part label; the later rows use a form without it.
    if (v == 0) {
      common::pdt_form(list, common::kSamePage, "WMPR_TT3.PFM");
      common::pdt_field(list, 0, "Ｗ%d", label);
    } else {
      common::pdt_form(list, common::kSamePage, "WMPR_TT4.PFM");
    }
    const double t = shoe_term(p.x.data(), p.y.data(), p.n, v);
    sum += t;
    common::pdt_field(list, 1, "%10.3lf", p.x[v]);
    common::pdt_field(list, 2, "%10.3lf", p.y[v]);
    common::pdt_field(list, 3, "%16.6lf", t);
  }
  common::pdt_form(list, common::kSamePage, "WMPR_TT5.PFM");
  // The sign of the sum depends on the direction in which the vertices run, so the magnitude is
  // taken once, after the loop. Half of a 6-decimal sum can need a seventh decimal, hence the
  // wider format below.
  common::pdt_field(list, 0, "%16.6lf", std::fabs(sum));
  common::pdt_field(list, 1, "%16.7lf", std::fabs(sum) * 0.5);
}

bool at_origin(double x, double y) { return std::fabs(x) < 0.0001 && std::fabs(y) < 0.0001; }

}  // namespace

// In mode 1 try_angle overwrites in.delta for each wedge it closes, so after the loop it belongs
// to the last such trial; the governing value survives only in max.delta.
double shown_delta(const Wedge& wg) { return wg.in.mode == 1 ? wg.max.delta : wg.in.delta; }

int wr_ans(const Wedge& wg) {
  const WedgeInput& in = wg.in;
  const WedgeMax& m = wg.max;
  platform::TextWriter ans;
  platform::open_output(ans, "kusabi.ans");
  ans.printf("%d\n", m.om_max);
  ans.printf("%lf\n", m.pa_max);
  ans.printf("%lf\n", m.w_max);
  ans.printf("%lf,%lf\n", m.x_exit, m.y_exit);
  ans.printf("%lf\n", m.delta);
  platform::close_output(ans);

  platform::TextWriter csv;
  // A failure here ends the run with kusabi.ans already written and kusabi.pdt not yet begun.
  if (!csv.open("試行くさび結果一覧.CSV")) platform::stop_error("[試行くさび結果一覧.CSV]がオープンできません。");
  csv.put("Ｈ(m),Ｂ(m),Ｈw(m),α(度),φ(度),δ(度),θ(度),Ｋh,γ(kN/m3),γ’(kN/m3)\n");
  csv.printf("%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", in.h, in.b, in.hw, in.alpha, in.phi, shown_delta(wg),
             wg.theta, in.kh, in.gam, in.gam_w);
  csv.put("\n");
  csv.put("ω(度),Pa(kN/m),,Ｗ(kN/m),Ｗ1(m2),Ｗ2(m2),ｑ(kN/m)\n");
  for (int k = 0; k < wg.n_trials; ++k) {
    const WedgeTrial& t = wg.trials[k];
    // Both formats take the same arguments and differ only in the mark column. Angles are
    // distinct, so at most one row is marked; without a positive thrust om_max stays 0 and no row
    // matches.
    csv.printf(t.om == m.om_max ? "%d,%lf,※ Max,%lf,%lf,%lf,%lf\n" : "%d,%lf,,%lf,%lf,%lf,%lf\n", t.om, t.pa, t.w,
               t.a1, t.a2, t.q);
  }
  platform::close_output(csv);
  return 0;
}

// Needs the governing trial and θ from try_wedges.
int wr_kusabi(const Wedge& wg) {
  const WedgeInput& in = wg.in;
  const WedgeMax& m = wg.max;

  common::JobHeader job;
  common::copy_text(job.proc_file, "試行くさび");
  common::stamp_run_time(job);

  platform::TextWriter list;
  common::pdt_create(list, "kusabi.pdt", job, "試行くさび法 土圧算定");

  // Input page.
  common::pdt_form(list, common::kNewPage, "KUSABI1.PFM");
  common::pdt_field(list, 1, "%7.3lf", in.h);
  common::pdt_field(list, 9, "%7.3lf", in.b);
  common::pdt_field(list, 2, "%7.3lf", in.alpha);
  common::pdt_field(list, 3, "%7.3lf", shown_delta(wg));
  common::pdt_field(list, 4, "%7.3lf", in.phi);
  common::pdt_field(list, 5, "%7.3lf", in.gam);
  common::pdt_field(list, 6, "%6.3lf", in.gam_w);
  common::pdt_field(list, 7, "%6.3lf", in.hw);
  common::pdt_field(list, 8, "%6.3lf", in.kh);

  // The ground segments from the top of the back face up to the one the
  // governing failure line crosses, whole and with signed extents.
  for (int j = 2; j < m.n_poly && j <= kGroundPoints; ++j) {
    // A point back at the origin ends the ground, as point 20 does. Otherwise n_poly sets the end:
    // a line leaving between points 3 and 4 gives 5 vertices (points 1 to 3, exit, heel), so j
    // runs from 2 to 4.
    if (at_origin(in.gx[j], in.gy[j])) break;
    common::pdt_form(list, common::kSamePage, "KUSABI_T.PFM");
    common::pdt_field(list, 1, "%3d", j - 1);
    common::pdt_field(list, 2, "%6.3lf", in.gx[j] - in.gx[j - 1]);
    common::pdt_field(list, 3, "%6.3lf", in.gy[j] - in.gy[j - 1]);
    // The surcharge is stored with the end point of its segment, so it is read at j, not j - 1.
    common::pdt_field(list, 4, "%6.3lf", in.gq[j]);
  }

  drw_kusabi(wg);
  list.put("$0                   KUSABI1.PZK\n");

  // Weight by coordinates of the parts above and below the water level.
  if (m.a1 > 0.0001) {
    // Areas are already rounded to 3 decimals, so this only tells zero from at least 0.001. A run
    // without a governing trial prints neither table.
    common::pdt_form(list, common::kNewPage, "WMPR_TT2.PFM");
    common::pdt_field(list, 1, "水上部");
    weight_rows(list, m.above, 1);
  }
  if (m.a2 > 0.0001) {
    // The room asked for grows with the vertex rows: 5 vertices give 18.
    common::pdt_reserve(list, 2 * m.below.n + 8);
    common::pdt_form(list, common::kSamePage, "WMPR_TT2.PFM");
    common::pdt_field(list, 1, "水中部");
    weight_rows(list, m.below, 2);
  }

  // Result page.
  const bool seismic = in.kh > 0.0001;
  const double dm = m.delta;
  // Same terms as w_max, built from the rounded areas printed on this page.
  const double w = m.a1 * in.gam + m.q + m.a2 * in.gam_w;
  // The thrust is inclined at α + δ to the horizontal: 100 kN/m at 30° gives 50 vertical and
  // 86.603 horizontal.
  const double v = m.pa_max * std::sin((in.alpha + dm) * kRadOfDeg);
  const double hf = m.pa_max * std::cos((in.alpha + dm) * kRadOfDeg);
  const double h3 = rnd_dec(in.h / 3.0, 3);
  // Lever arm of the vertical component: the base width less the horizontal offset of the face at
  // a third of its height. B = 3, H = 5 and α = 10° give 3 - 0.294 = 2.706. A negative α lengthens
  // the arm.
  const double xv = rnd_dec(in.b - std::tan(in.alpha * kRadOfDeg) * (in.h / 3.0), 3);
  common::pdt_form(list, common::kSamePage, seismic ? "KUSABI3.PFM" : "KUSABI2.PFM");
  common::pdt_field(list, 0, "%8.3lf", m.a1);
  common::pdt_field(list, 1, "%6.3lf", in.gam);
  common::pdt_field(list, 2, "%8.3lf", m.a2);
  common::pdt_field(list, 3, "%6.3lf", in.gam_w);
  common::pdt_field(list, 4, "%8.3lf", m.q);
  common::pdt_field(list, 5, "%8.3lf", w);
  common::pdt_field(list, 6, "%8.3lf", w);
  common::pdt_field(list, 7, "%d", m.om_max);
  common::pdt_field(list, 8, "%6.3lf", in.phi);
  common::pdt_field(list, 9, "%6.3lf", dm);
  // The form prints the inclination with the opposite sign.
  if (in.alpha > -0.0001) {
    // α = 5 appears as -5.000 and α = -5 as +5.000; field 21 keeps the sign as read.
    common::pdt_field(list, 10, "-%1.3lf", in.alpha);
  } else {
    common::pdt_field(list, 10, "+%1.3lf", std::fabs(in.alpha));
  }
  common::pdt_field(list, 21, "%7.3lf", in.alpha);
  common::pdt_field(list, 11, "%8.3lf", m.pa_max);
  common::pdt_field(list, 12, "%8.3lf", v);
  common::pdt_field(list, 13, "%8.3lf", hf);
  common::pdt_field(list, 14, "%6.3lf", in.h);
  common::pdt_field(list, 15, "%6.3lf", h3);
  if (seismic) common::pdt_field(list, 16, "%6.3lf", wg.theta);
  common::pdt_field(list, 17, "%6.3lf", in.b);
  common::pdt_field(list, 18, "%6.3lf", xv);
  // Moments multiply the rounded force by the rounded arm, so they can be checked from the printed
  // figures: 50.000 × 2.706 = 135.300.
  common::pdt_field(list, 19, "%8.3lf", rnd_dec(v, 3) * xv);
  common::pdt_field(list, 20, "%8.3lf", rnd_dec(hf, 3) * h3);
  common::pdt_close(list);
  return 0;
}

}  // namespace wedgecalc
