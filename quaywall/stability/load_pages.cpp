// Report pages of the loads before the stability check: the other external
// forces acting on each study point (その他の外力, KBW<c>4GAI.PDT with the
// pages M_GAI<c><L>.PFM) and the surcharge acting on the wall crown (上載荷重,
// KBW<c>4JSK.PDT with the pages M_JSK<c><L>.PFM). They only show the values
// that the load step put into sg and jk.
#include <array>
#include <cstdio>

#include "common/print_data.h"
#include "platform/format.h"
#include "quaywall/stability/stability.h"
#include "quaywall/stability/steps.h"

namespace quaywall {

using common::PageText;

namespace {

using Row = std::array<double, common::kMaxForces>;

// Table of the other forces of one direction on a page: the rows whose force
// is not 0, in row order, with the force, its arm and its moment.
void force_table(const Quaywall& q, PageText& p, const char* title, const char* head, const Row& f,
                 const Row& arm, const Row& m) {
  const int slot = load_slot(q.cs);
  p.add("\n");
  p.add("%s\n", title);
  p.add("   ┌──────────┬─────┬────┬──────┐\n");
  p.add("%s\n", head);
  p.add("   ├──────────┼─────┼────┼──────┤\n");
  for (int r = 0; r < force_count(q); ++r) {
    if (f[r] == 0.0) continue;
    p.add("   │%-20s│%10.3f│%8.3f│%12.3f│\n", q.in.frc[r][slot].name, f[r], arm[r], m[r]);
  }
  p.add("   └──────────┴─────┴────┴──────┘\n");
}

// Table of the surcharge strips on the wall of study point i: per strip the
// two factors of its force (intensity x loaded width, or in the horizontal
// table V x Kh), the force, its arm and its moment; the sums when there are
// two strips or more.
void strip_table(const Quaywall& q, int i, PageText& p, bool horizontal) {
  const WallSurcharge& jk = q.jk[i];
  const double kh = q.in.dc.kh_in;
  if (horizontal) {
    p.add("     水平力及びモーメント\n");
  } else {
    p.add("     鉛直力及びモーメント\n");
  }
  p.add("   ┌─┬─────────┬─────┬────┬──────┐\n");
  if (horizontal) {
    p.add("   │No│上載荷重      Kh  │Ｈ$SJ$Z (kN/m)│ ｙ  (m)│Ｍ$SHJ$Z(kN･m/m)│\n");
  } else {
    p.add("   │No│上載荷重    作用幅│Ｖ$SJ$Z (kN/m)│ ｘ  (m)│Ｍ$SVJ$Z(kN･m/m)│\n");
  }
  p.add("   ├─┼─────────┼─────┼────┼──────┤\n");
  for (int k = 0; k < jk.n; ++k) {
    if (horizontal) {
      p.add("   │%2d│%7.3f x %7.3f │%10.3f│%8.3f│%12.3f│\n", k + 1, jk.v[k], kh, jk.h[k], jk.y[k], jk.mh[k]);
    } else {
      p.add("   │%2d│%7.3f x %7.3f │%10.3f│%8.3f│%12.3f│\n", k + 1, jk.q[k], jk.b[k], jk.v[k], jk.x[k], jk.mv[k]);
    }
  }
  if (jk.n > 1) {
    p.add("   ├─┴─────────┼─────┼────┼──────┤\n");
    p.add("   │合  計                │%10.3f│        │%12.3f│\n", horizontal ? jk.sh : jk.sv,
          horizontal ? jk.smh : jk.smv);
    p.add("   └───────────┴─────┴────┴──────┘\n");
  } else {
    p.add("   └─┴─────────┴─────┴────┴──────┘\n");
  }
}

}  // namespace

int wr_gai_pt(Quaywall& q, int i, platform::TextWriter& list) {
  const OtherForceLoads& sg = q.sg[i];
  int nv = 0, nh = 0;
  for (int r = 0; r < force_count(q); ++r) {
    if (sg.v[r] != 0.0) ++nv;
    if (sg.h[r] != 0.0) ++nh;
  }
  char name[32];
  platform::format_to(name, sizeof name, "M_GAI%1d%c.PFM", case_digit(q.cs), 'A' + i);
  common::pdt_form(list, common::kSamePage, name);

  PageText p;
  if (nv + nh == 0) {
    p.add("\n\n");
    p.add("%s\n", point_heading(q, i).c_str());
    p.add("   この検討面でその他の外力は作用しない\n");
  } else {
    p.add("\n");
    p.add("%s\n", point_heading(q, i).c_str());
    if (nv > 0) {
      force_table(q, p, "     鉛直力及びモーメント",
                  "   │  名            称  │Ｖ$SG$Z (kN/m)│ ｘ  (m)│Ｍ$SVG$Z(kN･m/m)│", sg.v, sg.x, sg.mv);
    }
    if (nh > 0) {
      force_table(q, p, "     水平力及びモーメント",
                  "   │  名            称  │Ｈ$SG$Z (kN/m)│ ｙ  (m)│Ｍ$SHG$Z(kN･m/m)│", sg.h, sg.y, sg.mh);
    }
  }
  write_page(name, p);
  return 0;
}

int wr_gai(Quaywall& q) {
  const CaseState& cs = q.cs;
  if (force_count(q) < 1) return -1;
  char name[32];
  platform::format_to(name, sizeof name, "KBW%1d4GAI.PDT", case_digit(cs));
  platform::TextWriter list;
  open_section(list, q, name, cs.phase == 1 ? "その他の外力　　　[引波時 %s]" : "その他の外力　　 %s", "KBW_GAI.PFM");
  for (int i = 0; i < points_in_use(q); ++i) wr_gai_pt(q, i, list);
  common::pdt_close(list);
  return 0;
}

int wr_jsk_pt(Quaywall& q, int i, platform::TextWriter& list) {
  char name[32];
  platform::format_to(name, sizeof name, "M_JSK%1d%c.PFM", case_digit(q.cs), 'A' + i);
  common::pdt_form(list, common::kSamePage, name);

  PageText p;
  p.add("\n");
  p.add("%s\n", point_heading(q, i).c_str());
  p.add("\n");
  if (q.jk[i].n == 0) {
    p.add("     上載荷重は作用しない\n");
  } else {
    strip_table(q, i, p, false);
    if (q.cs.cond == 1) {
      p.add("\n");
      strip_table(q, i, p, true);
    }
  }
  write_page(name, p);
  return 0;
}

int wr_jsk(Quaywall& q) {
  const CaseState& cs = q.cs;
  const common::DesignConditions& dc = q.in.dc;
  if (dc.hsj_q == 0 && dc.ant_q == 0) return -1;
  int strips = 0;
  for (int i = 0; i < points_in_use(q); ++i) strips += q.jk[i].n;
  if (strips == 0) return -1;
  char name[32];
  platform::format_to(name, sizeof name, "KBW%1d4JSK.PDT", case_digit(cs));
  platform::TextWriter list;
  open_section(list, q, name, "上載荷重　　　　 %s", "KBW_JSK.PFM");
  for (int i = 0; i < points_in_use(q); ++i) wr_jsk_pt(q, i, list);
  common::pdt_close(list);
  return 0;
}

}  // namespace quaywall
