// Stability report (壁体の安定検討): KBW<c>5ANT.PDT with one page per study
// point, the table of forces and moments and the check against sliding and
// overturning (design standards 1 and 2) or against sliding and the
// eccentricity of the resultant (standard 3), followed, when the surcharge
// options ask for it, by pages with the surcharge on the wall. The page flags
// pg and pgq tell the result files which pages were written.
#include <cmath>
#include <cstdio>
#include <string>

#include "common/print_data.h"
#include "platform/format.h"
#include "platform/process.h"
#include "quaywall/stability/stability.h"
#include "quaywall/stability/steps.h"

namespace quaywall {

using common::PageText;

namespace {

// The totals of study point i without (s 0) or with (s 1) the surcharge on the wall.
struct Totals {
  double v, h, mr, md;
};

Totals totals(const ForceSummary& g, int s) {
  if (s == 0) return {g.v0, g.h0, g.mv0, g.mh0};
  return {g.v, g.h, g.mv, g.mh};
}

// Name line, heading and force table of a page; the checks follow.
void page_head(const Quaywall& q, int i, int t, int s, PageText& p) {
  const common::DesignConditions& dc = q.in.dc;
  const CaseState& cs = q.cs;
  const ForceSummary& g = q.g[i];
  const WallSurcharge& jk = q.jk[i];
  const OtherForceLoads& sg = q.sg[i];

  p.add("\n\n");
  const char* suffix = "";
  if (s == 0) {
    if (jk.n > 0 && dc.ant_q + dc.hsj_q > 0) suffix = "  壁体上の上載荷重を考慮しない場合";
  } else if (t == 1 && dc.std >= 3) {
    suffix = "  支持力検討では次表の壁体上の上載荷重を考慮した値を使用する";
  } else {
    suffix = "  壁体上の上載荷重を考慮した場合";
  }
  p.add("%s%s\n", point_heading(q, i).c_str(), suffix);

  p.add("   ┌──────────┬─────┬─────┬──────┬──────┐\n");
  p.add("   │                    │ Ｖ (kN/m)│ Ｈ (kN/m)│Ｍ$SR$Z (kN･m/m)│Ｍ$SD$Z (kN･m/m)│\n");
  p.add("   ├──────────┼─────┼─────┼──────┼──────┤\n");
  p.add("   │土       圧         │%10.3f│%10.3f│%12.3f│%12.3f│\n", g.pv, g.ph, g.mpv, g.mph);
  p.add("   │残 留 水 圧         │─────│%10.3f│──────│%12.3f│\n", g.pw, g.mpw);
  if (cs.cond == 0) {
    p.add("   │壁 体 重 量         │%10.3f│─────│%12.3f│──────│\n", g.w, g.mw);
  } else {
    p.add("   │壁 体 重 量         │%10.3f│%10.3f│%12.3f│%12.3f│\n", g.w, g.wh, g.mw, g.mwh);
  }
  p.add("   │浮       力         │%10.3f│─────│%12.3f│──────│\n", g.wf, g.mwf);
  if (cs.cond > 0 && dc.dsu_on == 1 && cs.phase == 0) {
    p.add("   │動 水 圧            │─────│%10.3f│──────│%12.3f│\n", g.pdw, g.mpdw);
  }
  if (cs.phase == 1) {
    p.add("   │引 き 波 波 力      │─────│%10.3f│──────│%12.3f│\n", g.pp, g.mpp);
    p.add("   │負 の 揚 圧 力      │%10.3f│─────│%12.3f│──────│\n", g.pu, g.mpu);
  }
  if (s == 1) {
    if (cs.cond == 0) {
      p.add("   │上 載 荷 重         │%10.3f│─────│%12.3f│──────│\n", jk.sv, jk.smv);
    } else {
      p.add("   │上 載 荷 重         │%10.3f│%10.3f│%12.3f│%12.3f│\n", jk.sv, jk.sh, jk.smv, jk.smh);
    }
  }
  const int slot = load_slot(cs);
  for (int r = 0; r < force_count(q); ++r) {
    const char* name = q.in.frc[r][slot].name;
    const bool v = sg.v[r] != 0.0;
    const bool h = sg.h[r] != 0.0;
    if (v && h) {
      p.add("   │%-20s│%10.3f│%10.3f│%12.3f│%12.3f│\n", name, sg.v[r], sg.h[r], sg.mv[r], sg.mh[r]);
    } else if (v) {
      p.add("   │%-20s│%10.3f│─────│%12.3f│──────│\n", name, sg.v[r], sg.mv[r]);
    } else if (h) {
      p.add("   │%-20s│─────│%10.3f│──────│%12.3f│\n", name, sg.h[r], sg.mh[r]);
    }
  }
  const Totals tot = totals(g, s);
  p.add("   ├──────────┼─────┼─────┼──────┼──────┤\n");
  p.add("   │合       計         │%10.3f│%10.3f│%12.3f│%12.3f│\n", tot.v, tot.h, tot.mr, tot.md);
  p.add("   └──────────┴─────┴─────┴──────┴──────┘\n");
}

// What the checks of a page read: the totals of s, the results of the
// point and the required values of the case.
struct Check {
  Totals tot;
  const StabilityResult& f;
  int s;
  double mu;
  double need_sl, need_ot;
};

// One page: "$0  M_ANT<c><L>.PFM" (s 0) or M_ANZ (s 1) into the list, the
// heading and the force table, and with t 0 the checks that `checks` adds.
template <class Checks>
int ant_page(Quaywall& q, int i, platform::TextWriter& list, int t, int s, Checks checks) {
  char name[32];
  platform::format_to(name, sizeof name, s == 0 ? "M_ANT%d%c.PFM" : "M_ANZ%d%c.PFM", case_digit(q.cs), 'A' + i);
  common::pdt_form(list, common::kSamePage, name);
  PageText p;
  page_head(q, i, t, s, p);
  if (t == 0) {
    const int c = q.cs.cond;
    checks(p, Check{totals(q.g[i], s), q.f[i], s, q.in.pt[i].mu, q.in.sf.fs_slide[c], q.in.sf.fs_over[c]});
  }
  write_page(name, p);
  return 0;
}

// Stops the run when the required safety factor of a check is not a
// positive number.
void need_required(double fs, const char* check) {
  if (fs > 0 && std::isfinite(fs)) return;
  char text[128];
  platform::format_to(text, sizeof text, "%sの所要安全率が 0 以下です。処理を中止します。", check);
  platform::stop_error(text);
}

}  // namespace

int wr_ant(Quaywall& q, int i, platform::TextWriter& list, int t, int s) {
  return ant_page(q, i, list, t, s, [](PageText& p, const Check& k) {
    const Totals& tot = k.tot;
    const StabilityResult& f = k.f;
    const int s = k.s;
    const double need_sl = k.need_sl;
    const double need_ot = k.need_ot;
    // A factor equal to its required value passes.
    const char* mark_sl = f.fs_sl[s] < need_sl ? "＜" : "≧";
    const char* mark_ot = f.fs_ot[s] < need_ot ? "＜" : "≧";
    p.add("   ┌───────────────────┬┬───────────────┐\n");
    p.add("   │             滑        動             ││          転      倒          │\n");
    p.add("   ├───────────────┬───┼┼───────────┬───┤\n");
    p.add("   │         安全率   Ｆ          │許容値││      安全率  Ｆ      │許容値│\n");
    p.add("   ├──────────┬────┼───┼┼──────┬────┼───┤\n");
    p.add("   │ %5.3f x %10.3f │        │      ││%12.3f│        │      │\n", k.mu, tot.v, tot.mr);
    p.add("   │──────────│%8.3f│%s%4.2f│", f.fs_sl[s], mark_sl, need_sl);
    p.add("│──────│%8.3f│%s%4.2f│\n", f.fs_ot[s], mark_ot, need_ot);
    p.add("   │     %10.3f     │        │      ││%12.3f│        │      │\n", tot.h, tot.md);
    p.add("   └──────────┴────┴───┴┴──────┴────┴───┘\n");
  });
}

int wr_ant3(Quaywall& q, int i, platform::TextWriter& list, int t, int s) {
  const char* den = q.cs.cond == 0 ? "６" : "３";  // allowed eccentricity B/6 normal, B/3 seismic
  return ant_page(q, i, list, t, s, [den](PageText& p, const Check& k) {
    const Totals& tot = k.tot;
    const StabilityResult& f = k.f;
    const int s = k.s;
    const double mu = k.mu;
    const double need_sl = k.need_sl;
    p.add("\n\n   [1] 滑  動\n");
    p.add("            μ･Ｖ       %5.3f x %10.3f\n", mu, tot.v);
    p.add("     Ｆ ＝ ──── ＝ ────────── ＝ %5.3lf\n", f.fs_sl[s]);
    p.add("              Ｈ            %10.3f\n\n", tot.h);
    if (f.fs_sl[s] >= need_sl) {
      p.add("     Ｆ ＝ %5.3f  ≧  安全率 ＝ %5.3f   ..... OK\n", f.fs_sl[s], need_sl);
    } else {
      p.add("     Ｆ ＝ %5.3f  ＜  安全率 ＝ %5.3f   ..... OUT\n", f.fs_sl[s], need_sl);
    }
    p.add("\n");
    p.add("     ここに\n");
    p.add("       Ｖ：荷重の鉛直合力                          (kN/m)\n");
    p.add("       Ｈ：荷重の水平合力                          (kN/m)\n");
    p.add("       μ：摩擦係数\n\n\n");
    p.add("   [2] 転  倒\n");
    p.add("            Ｍ$SR$Z － Ｍ$SD$Z     %12.3f -%12.3f\n", tot.mr, tot.md);
    p.add("     ｄ ＝ ────── ＝ ─────────────  ＝ %6.3f\n", f.d[s]);
    p.add("                Ｖ                 %10.3f\n", tot.v);
    p.add("            Ｂ            %6.3f\n", f.b[s]);
    p.add("     ｅ ＝ ── － ｄ ＝ ──── - %6.3f             ＝ %6.3f\n", f.d[s], f.e[s]);
    p.add("            ２               2\n");
    p.add("      Ｂ      %6.3f\n", f.b[s]);
    p.add("     ── ＝ ────                                  ＝ %6.3f\n", f.ea[s]);
    p.add("      %s        %s\n", den, den);
    p.add("\n");
    const double ae = std::fabs(f.e[s]);
    p.add("                           Ｂ\n");
    if (ae <= f.ea[s]) {
      p.add("     │ｅ│＝ %6.3f  ≦  ── ＝ %6.3f  ..... OK\n", ae, f.ea[s]);
    } else {
      p.add("     │ｅ│＝ %6.3f  ＞  ── ＝ %6.3f  ..... OUT\n", ae, f.ea[s]);
    }
    p.add("                           %s\n", den);
    p.add("\n");
    p.add("     ここに\n");
    p.add("       Ｍ$SR$Z：鉛直合力によるモーメント                (kN･m/m)\n");
    p.add("       Ｍ$SD$Z：水平合力によるモーメント                (kN･m/m)\n");
    p.add("        ｅ：合力の偏心量                            (m)\n");
    p.add("        Ｂ：壁体底面幅                              (m)\n");
    p.add("        ｄ：検討点から合力の作用点までの距離        (m)\n");
  });
}

int calc_stab(Quaywall& q) {
  const common::DesignConditions& dc = q.in.dc;
  const CaseState& cs = q.cs;
  const bool std3 = dc.std >= 3;
  // The verdicts compare the factor of every plane with the required one: a
  // required factor of 0 or less would pass every plane whatever its loads,
  // so it is refused, as the required factors of the bearing capacity are.
  need_required(q.in.sf.fs_slide[cs.cond], "滑動");
  if (!std3) need_required(q.in.sf.fs_over[cs.cond], "転倒");
  auto page = [&](int i, platform::TextWriter& list, int t, int s) {
    if (std3) {
      wr_ant3(q, i, list, t, s);
    } else {
      wr_ant(q, i, list, t, s);
    }
  };
  char name[32];
  platform::format_to(name, sizeof name, "KBW%1d5ANT.PDT", case_digit(cs));
  platform::TextWriter list;
  open_section(list, q, name, cs.phase == 1 ? "壁体の安定検討　　[引波時 %s]" : "壁体の安定検討　 %s",
               std3 ? "KBW_ANT1.PFM" : "KBW_ANT0.PFM");
  const int n = points_in_use(q);
  for (int i = 0; i < n; ++i) {
    page(i, list, 0, 0);
    q.f[i].pg = 1;
    q.f[i].pgq = 0;
  }
  if (dc.ant_q == 0 && dc.hsj_q == 1) {
    // Only the force table with the surcharge, for the bearing study at the base.
    if (n > 0 && q.jk[n - 1].n > 0) page(n - 1, list, 1, 1);
  } else if (dc.ant_q == 1) {
    for (int i = 0; i < n; ++i) {
      if (q.jk[i].n == 0) continue;
      q.f[i].pgq = 1;
      page(i, list, 0, 1);
    }
  }
  common::pdt_close(list);
  return 0;
}

}  // namespace quaywall
