// Ground reaction under the wall base (地盤反力): for the bottom study point,
// the lever and the eccentricity of the resultant, the shape of the reaction
// (trapezoid or triangle at the toe or the heel, or uniform), its values, the
// equivalent uniform reaction and the inclination of the resultant, and the
// toe pressure against its allowable value. One pass without and, when the
// bearing study asks for it and the base carries surcharge, one pass with
// the surcharge on the wall, each into its bearing work area and its list
// KBW<c>70HSJ.PDT / KBW<c>80HSJ.PDT; the bearing capacity of the ground
// sections follows in the same list.
#include <cmath>
#include <cstdio>
#include <limits>

#include "common/print_data.h"
#include "common/rounding.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "quaywall/stability/bearing.h"
#include "quaywall/stability/stability.h"
#include "quaywall/stability/steps.h"

namespace quaywall {

namespace {

constexpr double kTwoThirds = 0.6666666666666666;

// Away from zero to 0.001, the mode of ground reactions.
using common::rnd3_up;

// A reaction that came out negative, or that cannot be formed at all: the
// bearing study and the reaction diagram of the case are cancelled, the run
// goes on.
int cancel_bearing() {
  platform::message_box(
      "壁体底面における地盤反力値がマイナスになりました。    \n"
      "支持力検討、地盤反力図の帳票作成をキャンセルします。  ",
      "error");
  return -1;
}

bool finite(double v) { return std::isfinite(v); }

// True when an allowable value is a whole number of 0.001 kN/m2 as closely as
// a double holds one: 300.9 is held as 300.89999999999998 and its multiple of
// 0.001 as 300.90000000000003, a few units of the last binary place apart,
// where a value with more decimals (102.2996) lies a part of 0.001 away.
bool whole_thousandths(double qa) {
  if (!finite(qa)) return false;
  const double r = rnd3(qa);
  return std::fabs(qa - r) <= 4 * std::numeric_limits<double>::epsilon() * std::fabs(r);
}

}  // namespace

int calc_react(Quaywall& q, BearingWork& w, int s, platform::TextWriter& list) {
  const int n = points_in_use(q);
  if (n < 1) return -1;
  const int i = n - 1;
  const ForceSummary& g = q.g[i];
  const double v = s == 0 ? g.v0 : g.v;
  const double h = s == 0 ? g.h0 : g.h;
  const double mr = s == 0 ? g.mv0 : g.mv;
  const double md = s == 0 ? g.mh0 : g.mh;
  const double b = q.f[i].b[s];
  const int ecc_neg = q.in.opt.ecc_neg;
  const double qa_toe = q.in.sf.qa_toe[q.cs.cond];

  w.done = 1;
  // Without a vertical force, or with a base width that is not positive, the
  // resultant has no lever on the base and no reaction can be formed.
  if (v == 0.0 || !(b > 0.0) || !finite(b) || !finite(h) || !finite(mr - md)) return cancel_bearing();
  const double lever = (mr - md) / v;
  if (!finite(lever)) return cancel_bearing();
  const double d = rnd3(lever);
  const double e = rnd3(b / 2 - d);
  w.x = d;
  w.e = e;
  w.b = b;

  int kind;
  if (e > 0 && e <= b / 6) {
    kind = 0;
  } else if (e > b / 6) {
    kind = 1;
  } else if (e == 0) {
    kind = 2;
  } else if (e >= -b / 6) {
    kind = 3;
  } else {
    kind = 4;
  }

  if (ecc_neg == 1 && d > b) {
    char text[1024];
    platform::format_to(text, sizeof text,
                  "偏心位置が底面幅より後に位置します。\n"
                  "このまま偏心方向を逆にして計算する場合[はい]を、\n"
                  "等分布として計算する場合は[いいえ]を選択し、設計条件を変更して再計算して下さい。\n"
                  "  X=%1.3f , B=%1.3f",
                  d, b);
    platform::warn_or_stop(text);
  }
  if (ecc_neg == 0 && (kind == 3 || kind == 4)) kind = 2;  // heel side taken as uniform
  w.kind = kind;
  w.ee = e;

  // A triangle divides by its lever from the loaded end: d from the toe
  // (kind 1) or d' from the heel (kind 4). A zero lever gives no reaction at
  // all; a negative one a negative reaction, which is shown and then cancels
  // the study below.
  if (kind == 3 || kind == 4) w.xd = b - d;
  if ((kind == 1 && d == 0) || (kind == 4 && w.xd == 0)) return cancel_bearing();

  const double ae = std::fabs(e);
  switch (kind) {
    case 0:
    case 3:
      w.p1 = rnd3_up((6 * ae / b + 1) * v / b);
      w.p2 = rnd3_up((1 - 6 * ae / b) * v / b);
      w.bd = rnd3(b);
      w.dd = kind == 0 ? d : w.xd;
      break;
    case 1:
      w.p1 = rnd3_up(v / d * kTwoThirds);
      w.p2 = 0.0;
      w.bd = rnd3(3 * d);
      w.dd = d;
      break;
    case 2:
      w.p1 = rnd3_up(v / b);
      w.p2 = w.p1;
      w.bd = rnd3(b);
      w.dd = w.bd / 2;
      w.ee = 0.0;
      break;
    default:  // 4
      w.p1 = rnd3_up(v / w.xd * kTwoThirds);
      w.p2 = 0.0;
      w.bd = rnd3(3 * w.xd);
      w.dd = w.xd;
      break;
  }
  // A base narrower than half a millimetre rounds to a loaded width of zero,
  // over which no equivalent uniform reaction can be formed.
  if (w.dd == 0) return cancel_bearing();
  w.qd = rnd3(w.bd * (w.p1 + w.p2) / (4 * w.dd));
  w.bd2 = rnd3(2 * w.dd);

  common::pdt_form_drw(list, common::kSamePage, ecc_neg == 0 ? "KBW_HSJ0.PFM" : "KBW_HSJ5.PFM", "KBW_HSJ0.PZK");
  common::pdt_field(list, 0, "%10.3f", mr);
  common::pdt_field(list, 1, "%10.3f", md);
  common::pdt_field(list, 2, "%8.3f", v);
  common::pdt_field(list, 3, "%6.3f", d);
  common::pdt_field(list, 4, "%6.3f", b);
  common::pdt_field(list, 5, "%6.3f", e);
  switch (kind) {
    case 0:
    case 3:
      common::pdt_form_drw(list, common::kSamePage, "KBW_HSJ1.PFM", "KBW_HSJ1.PZK");
      common::pdt_field(list, 0, "%6.3f", ae);
      common::pdt_field(list, 1, "%6.3f", b);
      common::pdt_field(list, 2, "%8.3f", v);
      common::pdt_field(list, 3, "%8.3f", w.p1);
      common::pdt_field(list, 4, "%8.3f", w.p2);
      common::pdt_field(list, 10, "%6.3f", b / 6);
      break;
    case 1:
      common::pdt_form(list, common::kSamePage, "KBW_HSJ2.PFM");
      common::pdt_field(list, 0, "%8.3f", v);
      common::pdt_field(list, 1, "%6.3f", d);
      common::pdt_field(list, 2, "%8.3f", w.p1);
      common::pdt_field(list, 3, "%6.3f", w.bd);
      common::pdt_field(list, 10, "%6.3f", b / 6);
      break;
    case 4:
      common::pdt_form(list, common::kSamePage, "KBW_HSJ7.PFM");
      common::pdt_field(list, 0, "%8.3f", v);
      common::pdt_field(list, 1, "%6.3f", d);
      common::pdt_field(list, 2, "%8.3f", w.p1);
      common::pdt_field(list, 3, "%6.3f", w.bd);
      common::pdt_field(list, 4, "%6.3f", b);
      common::pdt_field(list, 5, "%6.3f", w.xd);
      common::pdt_field(list, 10, "%6.3f", b / 6);
      break;
    default:  // 2
      common::pdt_form(list, common::kSamePage, "KBW_HSJ3.PFM");
      common::pdt_field(list, 0, "%8.3f", v);
      common::pdt_field(list, 1, "%6.3f", b);
      common::pdt_field(list, 2, "%8.3f", w.p1);
      break;
  }
  // Toe pressure against its allowable value; equal passes. The reaction is a
  // whole number of 0.001 kN/m2 that can lie a binary digit above the same
  // pressure typed as the allowable value (300.9 as 300.90000000000003), so
  // an allowable value that is itself a multiple of 0.001 counts as equal to
  // that multiple; one with more decimals is compared as it stands.
  common::pdt_form(list, common::kSamePage, "KBW_HSJ4.PFM");
  common::pdt_field(list, 0, "%8.3f", w.p1);
  common::pdt_field(list, 1, "%8.3f", qa_toe);
  if (w.p1 <= qa_toe || (whole_thousandths(qa_toe) && w.p1 == rnd3(qa_toe))) {
    common::pdt_field(list, 2, "≦");
    common::pdt_field(list, 3, "ＯＫ");
  } else {
    common::pdt_field(list, 2, "＞");
    common::pdt_field(list, 3, "ＯＵＴ");
  }

  if (w.p1 < 0 || w.p2 < 0) return cancel_bearing();
  w.th = common::rnd_unit(std::atan(h / v) * 180 / kPi, 0.1, 0);
  if (q.in.dc.n_sec >= 1) calc_brg(q, list, i, w, s);
  return 0;
}

int calc_bear(Quaywall& q, const BrgWork& brg_work) {
  const int n = points_in_use(q);
  if (n < 1) return -1;
  const CaseState& cs = q.cs;
  const common::DesignConditions& dc = q.in.dc;
  const bool two = dc.hsj_q == 1 && q.jk[n - 1].n > 0;  // a pass with the surcharge on the wall
  const bool wave = cs.phase == 1;
  int result = 0;
  for (int s = 0; s < (two ? 2 : 1); ++s) {
    char name[32];
    platform::format_to(name, sizeof name, "KBW%1d%1d0HSJ.PDT", case_digit(cs), 7 + s);
    const char* title;
    if (s == 1) {
      title = wave ? "支持力  :上載あり [引波時 %s]" : "支持力  :上載あり%s";
    } else if (two) {
      title = wave ? "支持力  :上載なし [引波時 %s]" : "支持力  :上載なし%s";
    } else {
      title = wave ? "支持力検討        [引波時 %s]" : "支持力検討       %s";
    }
    platform::TextWriter list;
    common::pdt_create(list, name, q.in.job, title, case_title(q));
    common::pdt_form(list, common::kNewPage, "KBW_HSJ6.PFM");
    if (s == 1) {
      common::pdt_field(list, 0, "%1d-%1d.支持力の検討《壁体上の上載荷重を考慮した場合》", cs.chap_no, cs.sec_no + 1);
    } else if (two) {
      common::pdt_field(list, 0, "%1d-%1d.支持力の検討《壁体上の上載荷重を考慮しない場合》", cs.chap_no, cs.sec_no);
    } else {
      common::pdt_field(list, 0, "%1d-%1d.支持力の検討", cs.chap_no, cs.sec_no);
    }
    if (calc_react(q, *brg_work[s], s, list) == -1) result = -1;
    common::pdt_end(list);
    common::pdt_close(list);
  }
  return result;
}

}  // namespace quaywall
