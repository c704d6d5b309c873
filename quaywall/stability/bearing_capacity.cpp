// Bearing capacity driver (支持力の検討) and the reaction below the rubble
// mound: for every foundation ground section, the page list of the chapter by
// ground kind and the steps each kind needs; the base reaction spread at 30°
// (with the inclination of the resultant) through the rubble mound to its
// bottom, and on to the surface of a lower layer.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/print_data.h"
#include "common/rounding.h"
#include "platform/format.h"
#include "platform/process.h"
#include "quaywall/stability/bearing.h"
#include "quaywall/stability/stability.h"

namespace quaywall {

namespace {

constexpr double kSame = 0.0001;  // two unit weights closer than this count as equal

using common::rnd3_up;

// The spread angle fields of a reaction page: H, V, θ1 and θ2, left out when
// the reaction spreads without the inclination.
void angle_lines(const Quaywall& q, platform::TextWriter& list, int i, int b, const Spread& a) {
  if (a.plain) return;
  common::pdt_field(list, 2, "%8.3f", total_h(q, i, b));
  common::pdt_field(list, 3, "%8.3f", total_v(q, i, b));
  common::pdt_field(list, 4, "%5.1f", a.th1_deg);
  common::pdt_field(list, 13, "%5.1f", a.th2_deg);
}

// The reaction page of a lower layer, KBW_JBS2 with its drawing, or KBW_JBS8
// when the reaction spreads without the inclination.
void lower_layer_form(platform::TextWriter& list, const Spread& a) {
  if (a.plain) {
    common::pdt_form(list, common::kSamePage, "KBW_JBS8.PFM");
  } else {
    common::pdt_form_drw(list, common::kSamePage, "KBW_JBS2.PFM", "KBW_JBS2.PZK");
  }
}

// One term of a layer weight: unit weight and thickness.
struct Term {
  double gam, t;
};

}  // namespace

// The inclination widens the toe side and narrows the heel side: at 10° on both, t1 is tan 40° =
// 0.839 and t2 is tan 20° = 0.364. t2 turns negative once θ2 passes 30°, which shrinks the loaded
// width, and t1 is finite and positive only while θ1 stays below 60°.
double Spread::t1() const { return std::tan(kSpread + th1); }
double Spread::t2() const { return std::tan(kSpread - th2); }

// Reads w.th in degrees, so calc_brg has to set it before any reaction step runs. The plain case
// zeroes both angles, which makes t1 + t2 = 2 tan 30° = 1.155. back_ang zeroes the heel angle
// alone and leaves plain unset, so such a page still prints H, V and both angles.
Spread spread(const Quaywall& q, const BearingWork& w) {
  Spread a;
  a.th1_deg = a.th2_deg = w.th;
  if (w.kind == 2 && q.in.opt.ecc_ang == 1) {
    a.plain = true;
    a.th1_deg = a.th2_deg = 0.0;
  }
  if (q.in.opt.back_ang == 1) a.th2_deg = 0.0;
  a.th1 = a.th1_deg * kPi / 180;
  a.th2 = a.th2_deg * kPi / 180;
  return a;
}

// In each case above + below equals t, so no thickness is lost. With zt = -5, t = 2 and rwl = -6
// the layer is across the water with 1 above and 1 below. Water exactly at the top or the bottom
// also counts as kAcross, with one part of zero thickness.
Split rwl_split(double zt, double t, double rwl) {
  Split s;
  if (rwl > zt) {
    s.where = Split::kSubmerged;
    s.below = t;
  } else if (rwl >= zt - t) {
    s.where = Split::kAcross;
    s.above = zt - rwl;
    s.below = t - (zt - rwl);
  } else {
    s.where = Split::kDry;
    s.above = t;
  }
  return s;
}

void weight_line(platform::TextWriter& list, int field, const Split& s, double gam, double gam_w, const char* one,
                 const char* two) {
  // The format must match the number of values passed: `one` takes two numbers and `two` takes
  // four. The case is read from s.where and not from the thicknesses, so a layer with water
  // exactly at its edge prints both terms, one of them with thickness 0.
  switch (s.where) {
    case Split::kSubmerged:
      common::pdt_field(list, field, one, gam_w, s.below);
      break;
    case Split::kAcross:
      common::pdt_field(list, field, two, gam, s.above, gam_w, s.below);
      break;
    default:
      common::pdt_field(list, field, one, gam, s.above);
      break;
  }
}

void need_factor(double fs, const char* what) {
  // A NaN fails the first test and an infinity the second, so both stop the run together with zero
  // and negative factors.
  if (fs > 0 && std::isfinite(fs)) return;
  char text[256];
  platform::format_to(text, sizeof text, "%sの支持力の安全率が 0 以下です。処理を中止します。", what);
  platform::stop_error(text);
}

void need_width(double width) {
  if (width > 0 && std::isfinite(width)) return;
  platform::stop_error("支持力を算定する載荷幅が 0 以下です。処理を中止します。");
}

double total_v(const Quaywall& q, int i, int b) { return b == 0 ? q.g[i].v0 : q.g[i].v; }
double total_h(const Quaywall& q, int i, int b) { return b == 0 ? q.g[i].h0 : q.g[i].h; }

void ground_line(platform::TextWriter& list, int kind) {
  if (kind == 3 || kind == 2) {
    common::pdt_field(list, 1, "[粘性土地盤]");
  } else if (kind == 5 || kind == 4) {
    common::pdt_field(list, 1, "[ＳＣＰ改良地盤]");
  } else {
    common::pdt_field(list, 1, "[砂質土地盤]");
  }
}

// Spreads the load from width bd to bw1 over the thickness ds1, scaling p1 and p2 by bd/bw1 and
// adding the weight of the mound. With bd = 10, ds1 = 2, no inclination, p1 = 200 and a weight of
// 20, bw1 is 12.309 and p1m is 10/12.309 x 200 + 20 = 182.483. lay_react continues from bw1, p1m
// and p2m, so this must run first.
int mnd_react(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int b) {
  common::GroundSection& sec = q.in.sec[k];
  // Must come before ds1 is read: for kind 3 it replaces ds1 in the input itself, and the level
  // zb, the width and the weight all depend on it. Repeating it for another area or study point
  // changes nothing more, since it copies from dn1 and dn2, which it leaves alone.
  clay_depths(sec);
  const Spread a = spread(q, w);
  const double y = q.in.pt[i].y;
  const double zb = y - sec.ds1;
  w.bw1[k] = rnd3((a.t1() + a.t2()) * sec.ds1 + w.bd);
  // The width is checked before it becomes a divisor in the two pressures below.
  need_width(w.bw1[k]);
  const Split s = rwl_split(y, sec.ds1, q.in.dc.rwl);
  const double wt = s.weight(sec.ga, sec.ga_w);
  w.p1m[k] = rnd3_up(w.bd / w.bw1[k] * w.p1 + wt);
  w.p2m[k] = rnd3_up(w.bd / w.bw1[k] * w.p2 + wt);
  w.an1[k] = kSpread + a.th1;
  w.an2[k] = kSpread - a.th2;
  w.p1m_sv[k] = w.p1m[k];
  w.p2m_sv[k] = w.p2m[k];
  w.bw1_sv[k] = w.bw1[k];

  // A non-zero w.dec[k] selects the JG forms and zero the JBS forms. Within each pair, plain
  // selects the form without the angle fields, in step with the early return of angle_lines.
  if (a.plain) {
    common::pdt_form(list, common::kSamePage, w.dec[k] != 0 ? "KBW_JG35.PFM" : "KBW_JBS8.PFM");
  } else if (w.dec[k] != 0) {
    common::pdt_form(list, common::kSamePage, "KBW_JG34.PFM");
  } else {
    common::pdt_form_drw(list, common::kSamePage, "KBW_JBS2.PFM", "KBW_JBS2.PZK");
  }
  common::pdt_field(list, 0, "%7.3f", zb);
  // Only kinds 3 and 5 have their own ground directly under the mound. Kinds 2 and 4 have sand
  // there first, so this page names sand for them and the page of the lower layer names the clay
  // or the improved ground.
  ground_line(list, sec.kind == 3 || sec.kind == 5 ? sec.kind : 1);
  angle_lines(q, list, i, b, a);
  common::pdt_field(list, 5, "%6.3f", w.bd);
  common::pdt_field(list, 6, "%6.3f", sec.ds1);
  common::pdt_field(list, 7, "%6.3f", w.bw1[k]);
  common::pdt_field(list, 8, "%7.3f", w.p1);
  weight_line(list, 9, s, sec.ga, sec.ga_w, "%6.3fx%6.3f", "%6.3fx%6.3f+%6.3fx%6.3f");
  common::pdt_field(list, 10, "%7.3f", w.p1m[k]);
  common::pdt_field(list, 11, "%7.3f", w.p2);
  common::pdt_field(list, 12, "%7.3f", w.p2m[k]);

  // Kind 3 runs no lower layer step, so the lower layer slots take the mound bottom values here.
  // For kind 2 the same slots are filled by lay_react or lay_react2 before qa_clay is called.
  if (sec.kind == 3) {
    w.p1l[k] = w.p1m[k];
    w.p2l[k] = w.p2m[k];
    w.bw2[k] = w.bw1[k];
  }
  return 0;
}

// Second stage of the spread, from the mound bottom through dn1. It starts from the rounded bw1,
// p1m and p2m of mnd_react. The mound weight is already inside p1m and is therefore reduced by
// bw1/bw2 along with the load: in a spread from 12.309 to 15.773 a mound weight of 20 counts as
// 15.608.
int lay_react(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int b) {
  const common::GroundSection& sec = q.in.sec[k];
  const Spread a = spread(q, w);
  const double zb = q.in.pt[i].y - sec.ds1;
  const double zl = zb - sec.dn1;
  w.bw2[k] = rnd3((a.t1() + a.t2()) * sec.dn1 + w.bw1[k]);
  need_width(w.bw2[k]);
  const Split s = rwl_split(zb, sec.dn1, q.in.dc.rwl);
  const double wt = s.weight(sec.gb, sec.gb_w);
  w.p1l[k] = rnd3_up(w.bw1[k] / w.bw2[k] * w.p1m[k] + wt);
  w.p2l[k] = rnd3_up(w.bw1[k] / w.bw2[k] * w.p2m[k] + wt);

  lower_layer_form(list, a);
  common::pdt_field(list, 0, "%7.3lf", zl);
  ground_line(list, sec.kind);
  angle_lines(q, list, i, b, a);
  common::pdt_field(list, 5, "%6.3f", w.bw1[k]);
  common::pdt_field(list, 6, "%6.3f", sec.dn1);
  common::pdt_field(list, 7, "%6.3f", w.bw2[k]);
  common::pdt_field(list, 8, "%7.3f", w.p1m[k]);
  weight_line(list, 9, s, sec.gb, sec.gb_w, "%6.3fx%6.3f", "%6.3fx%6.3f+%6.3fx%6.3f");
  common::pdt_field(list, 10, "%7.3f", w.p1l[k]);
  common::pdt_field(list, 11, "%7.3f", w.p2m[k]);
  common::pdt_field(list, 12, "%7.3f", w.p2l[k]);
  return 0;
}

// Spreads the base reaction in one step through ds1 + dn1, without using bw1 or p1m. Unlike in
// lay_react the mound weight is added in full and not reduced by the second widening, so the two
// methods give different pressures for the same section.
int lay_react2(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int b) {
  const common::GroundSection& sec = q.in.sec[k];
  const Spread a = spread(q, w);
  const double y = q.in.pt[i].y;
  const double rwl = q.in.dc.rwl;
  const double zb = y - sec.ds1;
  const double zl = zb - sec.dn1;
  w.bw2[k] = rnd3((a.t1() + a.t2()) * (sec.ds1 + sec.dn1) + w.bd);
  need_width(w.bw2[k]);

  // The weight of the mound and the layer above the lower layer surface, as
  // terms of unit weight and thickness by where R.W.L. stands; layers of the
  // same unit weight are taken as one term.
  std::vector<Term> terms;
  // The equality test compares the weights that meet at the mound bottom zb: the submerged pair
  // while zb is under water, the dry pair otherwise. With y = -10, zb = -12, zl = -15 and rwl =
  // -13 the terms are ga x 2, gb x 1 and gb_w x 2, and equal dry weights turn the first two into
  // ga x 3. The thicknesses add up to ds1 + dn1 in every branch.
  if (rwl > y) {
    if (std::fabs(sec.ga_w - sec.gb_w) < kSame) {
      terms = {{sec.ga_w, sec.ds1 + sec.dn1}};
    } else {
      terms = {{sec.ga_w, sec.ds1}, {sec.gb_w, sec.dn1}};
    }
  } else if (rwl > zb) {
    if (std::fabs(sec.ga_w - sec.gb_w) < kSame) {
      terms = {{sec.ga, y - rwl}, {sec.ga_w, rwl - zl}};
    } else {
      terms = {{sec.ga, y - rwl}, {sec.ga_w, rwl - zb}, {sec.gb_w, sec.dn1}};
    }
  } else if (rwl > zl) {
    if (std::fabs(sec.ga - sec.gb) < kSame) {
      terms = {{sec.ga, y - rwl}, {sec.gb_w, rwl - zl}};
    } else {
      terms = {{sec.ga, sec.ds1}, {sec.gb, zb - rwl}, {sec.gb_w, rwl - zl}};
    }
  } else {
    if (std::fabs(sec.ga - sec.gb) < kSame) {
      terms = {{sec.ga, sec.ds1 + sec.dn1}};
    } else {
      terms = {{sec.ga, sec.ds1}, {sec.gb, sec.dn1}};
    }
  }
  double wt = 0.0;
  for (const Term& t : terms) wt += t.gam * t.t;
  w.p1l[k] = rnd3_up(w.bd / w.bw2[k] * w.p1 + wt);
  w.p2l[k] = rnd3_up(w.bd / w.bw2[k] * w.p2 + wt);

  lower_layer_form(list, a);
  common::pdt_field(list, 0, "%7.3lf", zl);
  ground_line(list, sec.kind);
  angle_lines(q, list, i, b, a);
  common::pdt_field(list, 5, "%6.3f", w.bd);
  common::pdt_field(list, 6, "%6.3f", sec.ds1 + sec.dn1);
  common::pdt_field(list, 7, "%6.3f", w.bw2[k]);
  common::pdt_field(list, 8, "%7.3f", w.p1);
  // Field 9 has room for two terms at most, so a third goes to field 14 with its own leading plus
  // sign. The branches above give between one and three terms.
  if (terms.size() == 1) {
    common::pdt_field(list, 9, "%6.3fx%6.3f", terms[0].gam, terms[0].t);
  } else {
    common::pdt_field(list, 9, "%6.3fx%6.3f+%6.3fx%6.3f", terms[0].gam, terms[0].t, terms[1].gam, terms[1].t);
    if (terms.size() == 3) common::pdt_field(list, 14, "+%6.3fx%6.3f", terms[2].gam, terms[2].t);
  }
  common::pdt_field(list, 10, "%7.3f", w.p1l[k]);
  common::pdt_field(list, 11, "%7.3f", w.p2);
  common::pdt_field(list, 12, "%7.3f", w.p2l[k]);
  return 0;
}

namespace {

// Page list of the chapter head by the ground kinds in use: the ordinary one,
// or under standard 2 with a two-layer section the two-layer one.
void chapter_list(const Quaywall& q, platform::TextWriter& list, int n_sec) {
  const common::DesignConditions& dc = q.in.dc;
  bool two_layer = false;
  int s = 0, c = 0, p = 0, s2 = 0, c2 = 0;
  for (int k = 0; k < n_sec; ++k) {
    const common::GroundSection& sec = q.in.sec[k];
    if (sec.brg_mode > 0) two_layer = true;
    if (sec.kind == 1 || sec.kind == 2 || sec.kind == 4) s = 1;
    if (sec.kind == 2 || sec.kind == 3) c = 1;
    if (sec.kind == 4 || sec.kind == 5) p = 1;
    if (sec.kind == 1 && sec.brg_mode == 1) s2 = 1;
    if (sec.kind == 3 && sec.brg_mode == 1) c2 = 1;
  }
  // The mode alone is not enough: under any standard but 2 the ordinary list is printed even when
  // a section has brg_mode set. calc_brg applies the same standard when it picks the path of a
  // section.
  two_layer = two_layer && dc.std == 2;
  const int same = common::kSamePage;
  if (!two_layer) {
    common::pdt_form_drw(list, common::kNewPage, "KBW_JBK0.PFM", "KBW_JBK0.PZK");
    // One or three ground types keep the next form on the current page, while two start a new
    // page.
    const int flags = s + c + p;
    common::pdt_form(list, flags == 1 || flags == 3 ? same : common::kNewPage, "KBW_JBK1.PFM");
    // The number advances only for items that are printed, so clay and improved ground without
    // sand come out as 1) and 2).
    int n = 1;
    auto item = [&](const char* form) {
      common::pdt_form(list, same, form);
      common::pdt_field(list, 0, "%1d) ", n++);
    };
    if (s) item("KBW_JBK2.PFM");
    if (c) item(dc.std == 1 ? "KBW_JBK5.PFM" : "KBW_JBK3.PFM");
    if (p) item(dc.std == 1 ? "KBW_JBK6.PFM" : "KBW_JBK4.PFM");
    return;
  }
  int n = 0;
  auto letter = [&](int field) { common::pdt_field(list, field, "%c) ", 'a' + n++); };
  // Reached with s2 + c2 = 0 when the mode is set only on other kinds, or has a value other than 1
  // on kinds 1 and 3. The letters run on through the forms that follow, so adding or moving a
  // letter() call shifts all later ones.
  if (s2 + c2 == 0) {
    common::pdt_form(list, common::kNewPage, "KBW_JG30.PFM");
  } else {
    common::pdt_form(list, common::kNewPage, "KBW_JG20.PFM");
    if (s2) {
      common::pdt_form_drw(list, same, "KBW_JG21.PFM", "KBW_JG21.PZK");
      letter(1);
    }
    if (c2) {
      common::pdt_form_drw(list, same, "KBW_JG22.PFM", "KBW_JG22.PZK");
      letter(1);
    }
    common::pdt_form(list, same, "KBW_JG23.PFM");
    letter(1);
  }
  common::pdt_form(list, same, "KBW_JG24.PFM");
  letter(1);
  common::pdt_form(list, same, "KBW_JG25.PFM");
  letter(1);
  common::pdt_form(list, same, "KBW_JG26.PFM");
  common::pdt_form_drw(list, same, "KBW_JG27.PFM", "KBW_JG27.PZK");
  common::pdt_drw(list, same, "KBW_JG28.PZK");
  if (s) {
    common::pdt_form(list, same, "KBW_JG28.PFM");
    letter(1);
    common::pdt_form(list, same, s2 + c2 > 0 ? "KBW_JG32.PFM" : "KBW_JG33.PFM");
  }
  if (c) {
    common::pdt_form(list, same, "KBW_JG29.PFM");
    letter(1);
  }
  if (p) {
    common::pdt_form(list, same, "KBW_JBK4.PFM");
    letter(0);
  }
}

// The two-layer path of a sand (kind 1) or clay (kind 3) section: the
// decision, the reaction it calls for and its capacity.
template <class Decide, class Capacity>
void two_layer_path(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int b, Decide decide,
                    Capacity capacity) {
  // The decision comes first because it chooses the reaction step, and r is also handed to the
  // capacity step, which gets 0 on the ordinary path. lay2_react runs only for r = 1 with w.ds1
  // greater than w.ds2: 2.0 against 1.5 takes it, while equal depths or r = 2 go to mnd_react.
  // These depths belong to the work area w, not to the ground section.
  const int r = decide(q, list, i, k, w, b);
  w.sw2[k] = r == 1 && w.ds1[k] > w.ds2[k] ? 1 : 0;
  if (w.sw2[k] == 1) {
    lay2_react(q, list, i, k, w, b);
  } else {
    mnd_react(q, list, i, k, w, b);
  }
  capacity(q, list, i, k, w, b, r);
}

}  // namespace

int calc_brg(Quaywall& q, platform::TextWriter& list, int i, BearingWork& w, int b) {
  const common::DesignConditions& dc = q.in.dc;
  // One angle serves all sections of this area. For example H = 100 and V = 500 give atan 0.2 =
  // 11.31° before the rounding to a unit of 0.1°. The spread uses the rounded value, which keeps
  // the calculation in line with the printed angle.
  w.th = common::rnd_unit(std::atan(total_h(q, i, b) / total_v(q, i, b)) * 180 / kPi, 0.1, 0);
  // The table holds five sections; a larger count reads only those.
  const int n_sec = std::min(dc.n_sec, common::kMaxSections);
  chapter_list(q, list, n_sec);
  for (int k = 0; k < n_sec; ++k) {
    const int kind = q.in.sec[k].kind;
    if (kind < 1 || kind > 5) continue;  // no section
    common::pdt_form(list, common::kNewPage, "KBW_JBS7.PFM");
    // The letter follows the table index, so a skipped entry leaves a gap: with the second section
    // unused, the third is still C.
    common::pdt_field(list, 0, "%s断面", common::full_width(static_cast<char>('A' + k)).c_str());
    const bool two_layer = dc.std == 2 && q.in.sec[k].brg_mode != 0;
    // w.dec[k] has to be cleared before mnd_react, which picks its form by it.
    auto ordinary = [&] {
      w.dec[k] = 0;
      w.sw2[k] = 0;
      mnd_react(q, list, i, k, w, b);
    };
    // Valid only after ordinary(), since lay_react reads the mound bottom results.
    auto lower = [&] {
      if (q.in.opt.lay2_rx == 0) {
        lay_react(q, list, i, k, w, b);
      } else {
        lay_react2(q, list, i, k, w, b);
      }
    };
    // Each step appends its pages to the list, so the call order is also the page order. Kinds 2
    // and 4 finish the sand check at the mound bottom before the reaction moves down to the lower
    // layer. The two-layer path exists for kinds 1 and 3 only; the other kinds ignore two_layer.
    switch (kind) {
      case 1:
        common::pdt_field(list, 1, "（砂質土）");
        if (two_layer) {
          two_layer_path(q, list, i, k, w, b, lay2_sand, qa_sand);
        } else {
          ordinary();
          qa_sand(q, list, i, k, w, b, 0);
        }
        break;
      case 2:
        common::pdt_field(list, 1, "（砂質土＋粘性土）");
        ordinary();
        qa_sand(q, list, i, k, w, b, 0);
        lower();
        qa_clay(q, list, i, k, w, b, 0);
        break;
      case 3:
        common::pdt_field(list, 1, "（粘性土）");
        if (two_layer) {
          two_layer_path(q, list, i, k, w, b, lay2_clay, qa_clay);
        } else {
          ordinary();
          qa_clay(q, list, i, k, w, b, 0);
        }
        break;
      case 4:
        common::pdt_field(list, 1, "（砂質土＋改良地盤）");
        ordinary();
        qa_sand(q, list, i, k, w, b, 0);
        lower();
        qa_scp(q, list, i, k, w, b);
        break;
      default:  // 5
        common::pdt_field(list, 1, "（改良地盤）");
        ordinary();
        qa_scp(q, list, i, k, w, b);
        break;
    }
  }
  return 0;
}

}  // namespace quaywall
