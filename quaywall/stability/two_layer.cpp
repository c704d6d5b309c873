// Two-layer ground (二層地盤) under design standard 2: the rubble mound is the
// upper layer and the foundation ground the lower one. The decision steps
// compare the reach of the failure zone in the mound with the distance to
// the nearer slope on the seaward side and choose the reaction of the check:
// the reaction on the mound bottom (1) or on the two-layer boundary (2). For
// the first, when the mound is thicker than its embedment, the base reaction
// and the mound's weight are taken as one uniform reaction over the mound
// bottom.
#include <cmath>

#include "common/print_data.h"
#include "common/rounding.h"
#include "quaywall/stability/bearing.h"
#include "quaywall/stability/stability.h"

namespace quaywall {

namespace {

constexpr double kHalfPi = kPi / 2;
constexpr double kQuarterPi = kPi / 4;           // 45°
constexpr double kClayAlpha = 66.8 * kPi / 180;  // 66.8°

// The mound depths of the section into the work area; a clay section takes
// its mound thickness and embedment from dn1 and dn2.
void store_depths(Quaywall& q, int k, BearingWork& w) {
  common::GroundSection& sec = q.in.sec[k];
  clay_depths(sec);
  w.ds1[k] = sec.ds1;
  w.ds2[k] = sec.ds2;
  w.dsd[k] = sec.ds1 - sec.ds2;
}

// The decision of a sand (clay false) or clay section.
int decide(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int b, bool clay) {
  store_depths(q, k, w);
  const common::GroundSection& sec = q.in.sec[k];
  const Spread a = spread(q, w);
  const double t1 = a.t1(), t2 = a.t2();
  const double d1 = sec.ds1, d2 = sec.ds2;
  const double bb = w.b;
  const double dd = w.dd;
  const bool heel = w.kind == 3 || w.kind == 4;

  // Reach of the failure zone in the mound, as a ratio X of the base width.
  double n = 0, x;
  if (!clay) {
    const double phi = sec.phi * kPi / 180;
    n = rnd3(std::exp(kHalfPi * std::tan(phi)) * std::tan(kQuarterPi + phi / 2));
    x = t1 * d1 / bb + n * ((t1 + t2) * d1 / bb + 2 * dd / bb);
    if (heel) x += -1 + 2 * dd / bb;
  } else {
    const double sa = std::sin(kClayAlpha);
    const double head = (2.18 * sa * (t1 + t2) - std::tan(kSpread - a.th1)) * d1 / bb;
    x = heel ? head + 4.36 * sa * dd / bb - 1 : head + (4.36 * sa - 2) * dd / bb;
  }
  x = rnd3(x);
  const double lx = rnd3(x * bb);

  // Distance to the nearer slope on the seaward side: the mound slope or the
  // slope of the excavation; the excavation wins a tie.
  const double lm = d1 > d2 ? sec.l1 + sec.s1 / 2 : 0.0;
  double ts = sec.ts1;
  double le = 0.0;
  if (d2 >= 0.0001) {
    if (!(d1 > d2)) ts = rnd3(sec.ts1 / d2 * d1);
    le = sec.tl1 + ts / 2;
  }
  double kk, shoulder, slope;
  if (le < 0.0001 || (lm >= 0.0001 && lm < le)) {
    kk = lm;
    shoulder = sec.l1;
    slope = sec.s1;
  } else {
    kk = le;
    shoulder = sec.tl1;
    slope = ts;
  }
  kk = rnd3(kk);
  const int r = lx > kk ? 1 : 2;
  w.dec[k] = r;

  common::pdt_form(list, common::kSamePage, "KBW_JG07.PFM");
  common::pdt_field(list, 0, clay ? "粘性土" : "砂質土");
  if (a.plain) {
    common::pdt_form(list, common::kSamePage, "KBW_JG09.PFM");
  } else {
    common::pdt_form_drw(list, common::kSamePage, "KBW_JG08.PFM", "KBW_JG08.PZK");
    common::pdt_field(list, 2, "%8.3f", total_h(q, i, b));
    common::pdt_field(list, 3, "%8.3f", total_v(q, i, b));
    common::pdt_field(list, 4, "%5.1f", a.th1_deg);
  }
  if (clay) {
    common::pdt_form_drw(list, common::kSamePage, heel ? "KBW_JG12.PFM" : "KBW_JG01.PFM",
                         heel ? "KBW_JG12.PZK" : "KBW_JG01.PZK");
  } else {
    common::pdt_form_drw(list, common::kSamePage, heel ? "KBW_JG11.PFM" : "KBW_JG00.PFM", "KBW_JG00.PZK");
  }
  common::pdt_field(list, 4, "%5.1f", a.th1_deg);
  common::pdt_field(list, 13, "%5.1f", a.th2_deg);
  if (!clay) {
    common::pdt_field(list, 5, "%3.0f", sec.phi);
    common::pdt_field(list, 6, "%6.3f", n);
  }
  common::pdt_field(list, 7, "%6.3f", dd);
  common::pdt_field(list, 8, "%6.3f", d1);
  common::pdt_field(list, 9, "%6.3f", bb);
  common::pdt_field(list, 10, "%7.3f", x);
  common::pdt_field(list, 11, "%7.3f", lx);
  common::pdt_field(list, 12, "%7.3f", kk);
  common::pdt_field(list, 16, "%6.3f", shoulder);
  common::pdt_field(list, 17, "%6.3f", slope);
  if (r == 1) {
    common::pdt_field(list, 14, "＞ ");
    if (d1 > d2) {
      common::pdt_field(list, 15, "よって、「捨石マウンド底面に作用する地盤反力」より算定する。");
    } else {
      common::pdt_field(list, 15, "よって、上層地盤は有限となるが、基礎形状より「二層地盤の境界面に");
      common::pdt_field(list, 20, "作用する地盤反力」を用いて算定する。");
    }
  } else {
    common::pdt_field(list, 14, "≦ ");
    common::pdt_field(list, 15, "よって、「二層地盤の境界面に作用する地盤反力」より算定する。");
  }
  return r;
}

}  // namespace

int lay2_sand(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int b) {
  return decide(q, list, i, k, w, b, false);
}

int lay2_clay(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int b) {
  return decide(q, list, i, k, w, b, true);
}

int lay2_react(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int /*b*/) {
  store_depths(q, k, w);
  const common::GroundSection& sec = q.in.sec[k];
  const Spread a = spread(q, w);
  w.an1[k] = kSpread + a.th1;
  w.an2[k] = kSpread - a.th2;
  const double d1 = sec.ds1;
  const double dd = w.dd;
  const double e = w.ee;
  const double bb = w.b;

  // The base reaction spread through the mound, and the mound's weight over
  // its whole bottom, taken together as one uniform reaction qg over the
  // widths L1 and L2 that carry the same load and the same moments.
  const double b1 = rnd3(a.t1() * d1 + dd);
  const double b2 = rnd3(a.t2() * d1 + dd);
  need_width(b1 + b2);
  const double q0 = rnd3(2 * dd / (b1 + b2) * w.qd);
  const Split s = rwl_split(q.in.pt[i].y, d1, q.in.dc.rwl);
  const double wm = rnd3(s.weight(sec.ga, sec.ga_w));
  const double s1 = rnd3(bb / 2 + sec.l1 + sec.s1 / 2);
  const double s2 = rnd3(bb / 2 + sec.l2 + sec.s2 / 2);
  const double v = rnd3((b1 + b2) * q0 + (s1 + s2) * wm);
  const double m1 = rnd3(q0 * b1 * b1 / 2 + wm * (s1 - e) * (s1 - e) / 2);
  const double m2 = rnd3(q0 * b2 * b2 / 2 + wm * (s2 + e) * (s2 + e) / 2);
  need_width(v);
  const double r1 = std::sqrt(m1), r2 = std::sqrt(m2);
  const double qg = common::rnd_unit(v * v / (2 * (r1 + r2) * (r1 + r2)), 0.001, 2);
  const double l1 = rnd3(2 / v * r1 * (r1 + r2));
  const double l2 = rnd3(2 / v * r2 * (r1 + r2));

  const double tl[12] = {q0, b1, b2, wm, s1, s2, qg, l1, l2, v, m1, m2};
  for (int n = 0; n < 12; ++n) w.tl[n][k] = tl[n];
  if (sec.kind == 3) {
    w.p1l[k] = w.p2l[k] = qg;
    w.bw2[k] = l1 + l2;
  } else {
    w.p1m[k] = w.p2m[k] = qg;
    w.bw1[k] = l1 + l2;
  }

  const char* shape = w.kind == 0 || w.kind == 3 ? "KBW_JG05.PFM" : w.kind == 2 ? "KBW_JG10.PFM" : "KBW_JG06.PFM";
  common::pdt_form(list, common::kSamePage, shape);
  common::pdt_field(list, 0, "%6.3f", w.bd);
  common::pdt_field(list, 1, "%6.3f", dd);
  common::pdt_field(list, 2, "%7.3f", w.p1);
  common::pdt_field(list, 3, "%7.3f", w.p2);
  common::pdt_field(list, 4, "%7.3f", w.qd);
  common::pdt_field(list, 5, "%6.3f", w.bd2);

  common::pdt_form(list, common::kSamePage, "KBW_JG02.PFM");
  common::pdt_field(list, 4, "%5.1f", a.th1_deg);
  common::pdt_field(list, 13, "%5.1f", a.th2_deg);
  common::pdt_field(list, 6, "%6.3f", d1);
  common::pdt_field(list, 20, "%6.3f", dd);
  common::pdt_field(list, 21, "%6.3f", b1);
  common::pdt_field(list, 22, "%6.3f", b2);
  common::pdt_field(list, 23, "%7.3f", w.qd);
  common::pdt_field(list, 24, "%7.3f", q0);

  common::pdt_form(list, common::kSamePage, "KBW_JG03.PFM");
  common::pdt_field(list, 5, "%6.3f", bb);
  weight_line(list, 9, s, sec.ga, sec.ga_w, "%6.3f ×%6.3f", "%6.3f×%6.3f＋%6.3f×%6.3f");
  common::pdt_field(list, 25, "%7.3f", wm);
  common::pdt_field(list, 26, "%6.3f", sec.l1);
  common::pdt_field(list, 27, "%6.3f", sec.s1);
  common::pdt_field(list, 28, "%6.3f", s1);
  common::pdt_field(list, 29, "%6.3f", sec.l2);
  common::pdt_field(list, 30, "%6.3f", sec.s2);
  common::pdt_field(list, 31, "%6.3f", s2);

  common::pdt_form_drw(list, common::kSamePage, "KBW_JG04.PFM", "KBW_JG04.PZK");
  common::pdt_field(list, 21, "%6.3f", b1);
  common::pdt_field(list, 22, "%6.3f", b2);
  common::pdt_field(list, 24, "%7.3f", q0);
  common::pdt_field(list, 25, "%7.3f", wm);
  common::pdt_field(list, 28, "%6.3f", s1);
  common::pdt_field(list, 31, "%6.3f", s2);
  common::pdt_field(list, 32, "%8.3f", v);
  common::pdt_field(list, 33, "%9.3f", m1);
  common::pdt_field(list, 34, "%9.3f", m2);
  common::pdt_field(list, 35, "%7.3f", qg);
  common::pdt_field(list, 36, "%6.3f", l1);
  common::pdt_field(list, 37, "%6.3f", l2);
  common::pdt_field(list, 38, "%6.3f", l1 + l2);
  if (e >= 0) {
    common::pdt_field(list, 7, "－%6.3f", e);
    common::pdt_field(list, 8, "＋%6.3f", e);
  } else {
    common::pdt_field(list, 7, "＋%6.3f", -e);
    common::pdt_field(list, 8, "－%6.3f", -e);
  }
  return 0;
}

}  // namespace quaywall
