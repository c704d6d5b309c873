// Allowable bearing capacity (許容支持力) of the foundation ground below the
// rubble mound: sandy ground (the bearing capacity factors Nr and Nq with the
// overburden), cohesive ground (a cohesion growing linearly with depth, by the
// practical formula of the design standard) and ground improved by sand
// compaction piles (the shares of the piles and of the clay between them).
// Each compares its capacity with the reaction on that ground and writes its
// page into the open bearing list.
#include <cmath>
#include <cstdio>

#include "common/print_data.h"
#include "common/rounding.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "quaywall/stability/bearing.h"
#include "quaywall/stability/stability.h"

namespace quaywall {

namespace {

using common::rnd3_down;

// The verdict of a capacity check on the two given fields: equal passes.
void verdict(platform::TextWriter& list, int field, double p, double qa) {
  if (p <= qa) {
    common::pdt_field(list, field, "≦");
    common::pdt_field(list, field + 1, "ＯＫ");
  } else {
    common::pdt_field(list, field, "＞");
    common::pdt_field(list, field + 1, "ＯＵＴ");
  }
}

ClayCase clay_case(int std_no, double kk, double width, double c0) {
  ClayCase c;
  if (std_no == 1) {
    // The practical formula holds up to k·B/c0 = 4; without cohesion at the
    // surface it does not hold at all.
    if (!(c0 > 0) || kk * width / c0 > 4.0) {
      platform::message_box("実用式の範囲外のため処理を中止します", "粘性土許容支持力");
      platform::mode_exit(-1);
    }
    c.f = 3;
    c.a = 1.018;
    c.b = 5.14;
    c.ratio = width * kk / c0;
  } else if (kk < 0.00001) {
    c.f = 0;
    c.b = 5.52;
  } else {
    need_width(width);
    c.ratio = c0 / kk / width;
    c.f = c.ratio >= 0.4 ? 1 : 2;
    c.a = c.f == 1 ? 1.84 : 1.18;
    c.b = c.f == 1 ? 5.52 : 6.94;
  }
  return c;
}

// Field 00 of a clay page of cases 1 to 3: the ratio that chose the formula.
void clay_ratio_line(platform::TextWriter& list, const ClayCase& c) {
  if (c.f == 1) {
    common::pdt_field(list, 0, "(H/B≧0.4の場合)  H/B = ｃ$So$Z/(k･B) =%6.3f", c.ratio);
  } else if (c.f == 2) {
    common::pdt_field(list, 0, "(H/B＜0.4の場合)  H/B = ｃ$So$Z/(k･B) =%6.3f", c.ratio);
  } else {
    common::pdt_field(list, 0, "(k･B/ｃ$So$Z≦4.0)  k･B/ｃ$So$Z =%6.3f", c.ratio);
  }
}

// φ from the mean N value, φN = √(a N) + b.
struct PhiFormula {
  int a, b;
};
constexpr PhiFormula kPhiN[5] = {{12, 15}, {12, 20}, {12, 25}, {20, 15}, {15, 15}};

}  // namespace

int qa_sand(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int /*b*/, int c) {
  const common::GroundSection& sec = q.in.sec[k];
  const double fs = q.in.sf.fs_sand[q.cs.cond];
  need_factor(fs, "砂質土地盤");
  const double y = q.in.pt[i].y;
  const double rwl = q.in.dc.rwl;
  const double zb = y - sec.ds1;
  // A formula number outside the table is taken as a given φ.
  const bool from_n = sec.phi_frm >= 1 && sec.phi_frm <= 5;
  double phi_n = 0;
  if (from_n) {
    // The formula takes the square root of a N times N: a negative N value
    // leaves φ without a value.
    if (!(sec.n_val >= 0)) {
      char text[160];
      platform::format_to(text, sizeof text, "%c断面の N 値 (%.1f) が負のため φ を算定できません。処理を中止します。",
                    'A' + k, sec.n_val);
      platform::stop_error(text);
    }
    const PhiFormula& f = kPhiN[sec.phi_frm - 1];
    phi_n = common::rnd_unit(std::sqrt(f.a * sec.n_val) + f.b, 0.1, 0);
  }
  const double width = w.sw2[k] == 1 ? w.tl[7][k] + w.tl[8][k] : w.bw1[k];
  const double p = w.sw2[k] == 1 ? w.tl[6][k] : w.p1m[k];

  // The surcharge layer of the Nq term: the rubble mound, or with the
  // reaction on the mound bottom (decision 1) the embedded part of it.
  double zt = y, t = sec.ds1, ga = sec.ga, ga_w = sec.ga_w;
  if (c == 1) {
    if (w.ds1[k] >= w.ds2[k]) {
      zt = zb + sec.ds2;
      t = sec.ds2;
    }
    if (sec.nq_gam != 0 && sec.gc_w < sec.ga_w) {
      ga = sec.gc;
      ga_w = sec.gc_w;
    }
  }
  const Split sq = rwl_split(zt, t, rwl);
  const Split so = rwl_split(zb + sec.ds2, sec.ds2, rwl);  // overburden beside the foundation
  w.qas[k] = rnd3_down(1 / fs * (sec.beta_f * sec.gb_w * width * sec.nr + sq.weight(ga, ga_w) * sec.nq) +
                      so.weight(sec.gc, sec.gc_w));

  if (from_n) {
    const PhiFormula& f = kPhiN[sec.phi_frm - 1];
    common::pdt_form_drw(list, common::kSamePage, "KBW_JBS3.PFM", "KBW_JBS3.PZK");
    common::pdt_field(list, 0, "%5.1f", sec.n_val);
    common::pdt_field(list, 1, "%3d", f.a);
    common::pdt_field(list, 2, "%3d", f.b);
    common::pdt_field(list, 3, "%4.1f", phi_n);
  } else {
    common::pdt_form(list, common::kSamePage, "KBW_JBS1.PFM");
  }
  common::pdt_field(list, 4, "%3.0f", sec.phi);
  common::pdt_field(list, 5, "%6.2f", sec.nr);
  common::pdt_field(list, 6, "%6.2f", sec.nq);
  common::pdt_field(list, 7, "%3.1f", sec.beta_f);
  common::pdt_field(list, 8, "%4.1f", fs);
  common::pdt_field(list, 9, "%6.3f", sec.gb_w);
  common::pdt_field(list, 10, "%6.3f", width);
  switch (sq.where) {
    case Split::kSubmerged:
      common::pdt_field(list, 11, "%6.3fx%6.3fx%6.2f)", ga_w, sq.below, sec.nq);
      break;
    case Split::kAcross:
      common::pdt_field(list, 11, "(%6.3fx%6.3f+%6.3fx%6.3f)x%6.2f)", ga, sq.above, ga_w, sq.below, sec.nq);
      break;
    default:
      common::pdt_field(list, 11, "%6.3fx%6.3fx%6.2f)", ga, sq.above, sec.nq);
      break;
  }
  weight_line(list, 12, so, sec.gc, sec.gc_w, "%6.3fx%6.3f", "%6.3fx%6.3f+%6.3fx%6.3f");
  common::pdt_field(list, 14, "%8.3f", w.qas[k]);
  common::pdt_field(list, 15, "%7.3f", p);
  verdict(list, 16, p, w.qas[k]);
  return 0;
}

int qa_clay(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int /*b*/, int /*c*/) {
  const common::GroundSection& sec = q.in.sec[k];
  const int std_no = q.in.dc.std;
  const double fs = q.in.sf.fs_clay[q.cs.cond];
  need_factor(fs, "粘性土地盤");
  const double y = q.in.pt[i].y;
  const double z = sec.kind == 2 ? y - sec.ds1 - sec.dn1 : y - sec.dn1;  // clay surface
  const double c0 = rnd3(std::fabs(sec.c_lvl - z) * sec.k + sec.c);
  const Split so = rwl_split(z + sec.dn2, sec.dn2, q.in.dc.rwl);
  const double over = so.weight(sec.gc, sec.gc_w);
  const bool uniform = std_no != 1 && w.sw2[k] == 1;  // the reaction on the mound bottom
  const double width = uniform ? w.tl[7][k] + w.tl[8][k] : w.bw2[k];
  const double p = uniform ? w.tl[6][k] : w.p1l[k];
  const ClayCase cc = clay_case(std_no, sec.k, width, c0);
  w.qac[k] = rnd3_down(1 / fs * (cc.a * sec.k * width + cc.b * c0) + over);

  const char* one = "%6.3fx%6.3f";
  if (cc.f == 0) {
    common::pdt_reserve(list, 18);
    common::pdt_form(list, common::kSamePage, "KBW_JBS4.PFM");
    common::pdt_field(list, 0, "%4.2f", fs);
    common::pdt_field(list, 1, "%6.3f", c0);
    weight_line(list, 2, so, sec.gc, sec.gc_w, one, "%6.3fx%6.3f+%6.3fx%6.3f");
    common::pdt_field(list, 4, "%8.3f", w.qac[k]);
  } else {
    common::pdt_reserve(list, 19);
    common::pdt_form(list, common::kSamePage, "KBW_JBS5.PFM");
    clay_ratio_line(list, cc);
    common::pdt_field(list, 1, "%5.3f", cc.a);
    common::pdt_field(list, 2, "%4.2f", cc.b);
    common::pdt_field(list, 3, "%4.2f", fs);
    common::pdt_field(list, 4, "%6.3f", sec.k);
    common::pdt_field(list, 5, "%6.3f", width);
    common::pdt_field(list, 6, "%7.3f", c0);
    weight_line(list, 7, so, sec.gc, sec.gc_w, one, "%6.3fx%6.3f+%6.3fx%6.3f");
    common::pdt_field(list, 9, "%8.3f", w.qac[k]);
  }
  common::pdt_form(list, common::kSamePage, "KBW_JBS6.PFM");
  common::pdt_field(list, 0, "%7.3f", p);
  common::pdt_field(list, 1, "%8.3f", w.qac[k]);
  verdict(list, 2, p, w.qac[k]);
  return 0;
}

ScpCapacity scp_capacity(const Quaywall& q, int i, int k, const BearingWork& w) {
  const common::GroundSection& sec = q.in.sec[k];
  ScpCapacity s;
  const double fs = s.fs = q.in.sf.fs_scp[q.cs.cond];
  need_factor(fs, "改良地盤");
  const bool on_sand = sec.kind == 4;  // a sand layer between the mound and the improved ground
  const double width = s.width = on_sand ? w.bw2[k] : w.bw1[k];
  s.p = on_sand ? w.p1l[k] : w.p1m[k];
  const double y = q.in.pt[i].y;
  const double rwl = q.in.dc.rwl;
  const double zb = y - sec.ds1;
  const double zl = zb - sec.dn1;

  // The weight over the improved ground by where R.W.L. stands (cases 1 to 4
  // with the sand layer, 5 to 7 without).
  int& m = s.m;
  double& wq = s.wq;
  const double dry_m = s.dry_m = y - rwl;   // dry part of the mound
  const double dry_s = s.dry_s = zb - rwl;  // dry part of the sand layer
  if (on_sand) {
    if (rwl > y) {
      m = 1;
      wq = sec.ga_w * sec.ds1 + sec.gb_w * sec.dn1;
    } else if (rwl > zb) {
      m = 2;
      wq = sec.ga * dry_m + sec.ga_w * (sec.ds1 - dry_m) + sec.gb_w * sec.dn1;
    } else if (rwl > zl) {
      m = 3;
      wq = sec.ga * sec.ds1 + sec.gb * dry_s + sec.gb_w * (sec.dn1 - dry_s);
    } else {
      m = 4;
      wq = sec.ga * sec.ds1 + sec.gb * sec.dn1;
    }
  } else if (rwl > y) {
    m = 5;
    wq = sec.ga_w * sec.ds1;
  } else if (rwl > zb) {
    m = 6;
    wq = sec.ga * dry_m + sec.ga_w * (sec.ds1 - dry_m);
  } else {
    m = 7;
    wq = sec.ga * sec.ds1;
  }
  const double alpha = sec.alpha;
  const double qsp = s.qsp = rnd3(1 / fs * alpha * (0.5 * sec.sp_gam * width * sec.sp_nr + wq * sec.sp_nq));

  const double z = on_sand ? zl : zb;  // surface of the improved ground
  const double c0 = s.c0 = rnd3(std::fabs(sec.scp_c_lvl - z) * sec.scp_k + sec.scp_c);
  const ClayCase cc = s.cc = clay_case(q.in.dc.std, sec.scp_k, width, c0);
  const double qcl = s.qcl = rnd3(1 / fs * (cc.a * sec.scp_k * width + cc.b * c0) * (1 - alpha));

  s.gam = on_sand ? sec.gc : sec.ga;
  s.gam_w = on_sand ? sec.gc_w : sec.ga_w;
  s.so = on_sand ? rwl_split(zl + sec.dn2, sec.dn2, rwl) : rwl_split(zb + sec.ds2, sec.ds2, rwl);
  s.qa = rnd3_down(qsp + qcl + s.so.weight(s.gam, s.gam_w));
  return s;
}

int qa_scp(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int /*b*/) {
  const common::GroundSection& sec = q.in.sec[k];
  const ScpCapacity s = scp_capacity(q, i, k, w);
  w.qac[k] = s.qa;
  const double fs = s.fs, width = s.width, alpha = sec.alpha, dry_m = s.dry_m, dry_s = s.dry_s;
  const int m = s.m;
  const ClayCase& cc = s.cc;

  // Share of the sand piles.
  auto common_fields = [&] {
    common::pdt_field(list, 0, "%5.1f", sec.sp_phi);
    common::pdt_field(list, 1, "%6.2f", sec.sp_nr);
    common::pdt_field(list, 2, "%6.2f", sec.sp_nq);
    common::pdt_field(list, 3, "0.5");
    common::pdt_field(list, 4, "%4.1f", fs);
    common::pdt_field(list, 5, "%4.2f", alpha);
    common::pdt_field(list, 6, "%6.3f", sec.sp_gam);
    common::pdt_field(list, 7, "%6.3f", width);
  };
  const char* three = "%6.3fx%6.3f+%6.3fx%6.3f)x%6.2f)";
  if (m == 5 || m == 7) {
    common::pdt_form(list, common::kSamePage, "KBW_SCP0.PFM");
    common_fields();
    common::pdt_field(list, 8, "%6.3f", m == 5 ? sec.ga_w : sec.ga);
    common::pdt_field(list, 9, "%6.3f", sec.ds1);
    common::pdt_field(list, 10, "%8.3f", s.qsp);
  } else if (m == 2 || m == 3) {
    common::pdt_form(list, common::kSamePage, "KBW_SCP5.PFM");
    common_fields();
    if (m == 2) {
      common::pdt_field(list, 8, "%6.3fx%6.3f", sec.ga, dry_m);
      common::pdt_field(list, 9, "+%6.3fx%6.3f+%6.3fx%6.3f)x%6.2f)", sec.ga_w, sec.ds1 - dry_m, sec.gb_w, sec.dn1,
                        sec.sp_nq);
    } else {
      common::pdt_field(list, 8, "%6.3fx%6.3f", sec.ga, sec.ds1);
      common::pdt_field(list, 9, "+%6.3fx%6.3f+%6.3fx%6.3f)x%6.2f)", sec.gb, dry_s, sec.gb_w, sec.dn1 - dry_s,
                        sec.sp_nq);
    }
    common::pdt_field(list, 12, "%8.3f", s.qsp);
  } else {
    common::pdt_form(list, common::kSamePage, "KBW_SCP1.PFM");
    common_fields();
    if (m == 1) {
      common::pdt_field(list, 8, three, sec.ga_w, sec.ds1, sec.gb_w, sec.dn1, sec.sp_nq);
    } else if (m == 4) {
      common::pdt_field(list, 8, three, sec.ga, sec.ds1, sec.gb, sec.dn1, sec.sp_nq);
    } else {
      common::pdt_field(list, 8, three, sec.ga, dry_m, sec.ga_w, sec.ds1 - dry_m, sec.sp_nq);
    }
    common::pdt_field(list, 12, "%8.3f", s.qsp);
  }

  // Share of the clay between the piles.
  if (cc.f == 0) {
    common::pdt_form(list, common::kSamePage, "KBW_SCP2.PFM");
    common::pdt_field(list, 0, "%4.1f", fs);
    common::pdt_field(list, 1, "%6.3f", s.c0);
    common::pdt_field(list, 2, "%4.2f", alpha);
    common::pdt_field(list, 3, "%8.3f", s.qcl);
  } else {
    common::pdt_form(list, common::kSamePage, "KBW_SCP3.PFM");
    clay_ratio_line(list, cc);
    common::pdt_field(list, 1, "%5.3f", cc.a);
    common::pdt_field(list, 2, "%4.2f", cc.b);
    common::pdt_field(list, 3, "%4.1f", fs);
    common::pdt_field(list, 4, "%6.3f", sec.scp_k);
    common::pdt_field(list, 5, "%6.3f", width);
    common::pdt_field(list, 6, "%7.3f", s.c0);
    common::pdt_field(list, 7, "%5.3f", alpha);
    common::pdt_field(list, 8, "%8.3f", s.qcl);
  }

  // The sum with the overburden beside the foundation.
  common::pdt_form(list, common::kSamePage, "KBW_SCP4.PFM");
  common::pdt_field(list, 0, "%8.3f", s.qsp);
  common::pdt_field(list, 1, "%8.3f", s.qcl);
  weight_line(list, 2, s.so, s.gam, s.gam_w, "%6.3fx%6.3f", "%6.3fx%6.3f + %6.3fx%6.3f");
  common::pdt_field(list, 4, "%8.3f", w.qac[k]);
  common::pdt_field(list, 5, "%7.3f", s.p);
  verdict(list, 6, s.p, w.qac[k]);
  return 0;
}

}  // namespace quaywall
