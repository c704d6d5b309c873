// Load conversion pages (上載荷重の換算): how the surcharge of partial zones on
// a straight surface, or of the fill shape with its weighed wedge, became
// the equivalent surcharge at a layer bottom. Fields of the front end's
// fixed forms KBW_JK00..07 and KBW_MR00..15.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/geometry.h"
#include "common/print_data.h"
#include "platform/format.h"
#include "quaywall/pressure/pressure.h"

namespace quaywall {

namespace {

using common::kPi;

// A page group: study point i and the bottom end of layer L = q - 1.
struct Group {
  int i, q;
};

// Every layer end of every study point (q_multi 0); otherwise the one end
// whose surcharge the pass spread over the study point, the bottom of its
// lowest layer that has a thickness: of every study point (1) or of the last
// one (2). Layers of thickness 0 and wall backs without a layer give none.
std::vector<Group> groups(const Quaywall& qw) {
  std::vector<Group> v;
  const int n = points_in_use(qw);
  const int mode = qw.in.opt.q_multi;
  for (int i = mode == 2 ? n - 1 : 0; i >= 0 && i < n; ++i) {
    const common::StudyPoint& p = qw.in.pt[i];
    if (mode != 0) {
      const int lowest = last_thick(p);
      if (lowest >= 0) v.push_back({i, lowest + 1});
      continue;
    }
    for (int q = 1; q <= p.n_bk - 1; ++q) {
      if (std::fabs(p.bk_y[q] - p.bk_y[q - 1]) >= 0.0001) v.push_back({i, q});
    }
  }
  return v;
}

// The caption and the failure angles of the layers above the layer end.
void caption_and_angles(const Quaywall& qw, const Group& gr, platform::TextWriter& list) {
  const common::StudyPoint& p = qw.in.pt[gr.i];
  const EarthPressureRecord& d = qw.d[gr.i];
  const int mode = qw.in.opt.q_multi;
  if (mode != 2) {
    char cap[160];
    int len = platform::format_to(cap, sizeof cap, "%s <%+8.3fm 面 >", point_label(qw, gr.i).c_str(), p.y);
    if (mode == 0 && len >= 0 && static_cast<std::size_t>(len) < sizeof cap) {
      platform::format_to(cap + len, sizeof cap - len, "   土層レベル[%+8.3fm]", p.bk_y[gr.q]);
    }
    common::pdt_field(list, 0, "%s", cap);
  }
  const int layer = gr.q - 1;
  for (int k = 0; k < gr.q; ++k) {
    if (std::fabs(p.bk_y[k + 1] - p.bk_y[k]) < 0.0001) continue;
    const double zeta = qw.cs.cond == 0 ? d.gt[k][1] : d.gtm[layer][k] * (180.0 / kPi);
    // Degrees, minutes and seconds, each truncated toward zero.
    const int deg = static_cast<int>(zeta);
    const int min = static_cast<int>((zeta - deg) * 60.0);
    const double sec = ((zeta - deg) * 60.0 - min) * 60.0;
    common::pdt_form(list, common::kSamePage, "KBW_JK03.PFM");
    common::pdt_field(list, 0, "%3d", k + 1);
    common::pdt_field(list, 1, "%+8.3f", p.bk_y[k + 1]);
    common::pdt_field(list, 2, "%3d°%2d′%5.2f″", deg, min, sec);
  }
}

}  // namespace

int wr_jk(Quaywall& qw, platform::TextWriter& list) {
  const bool seismic = qw.cs.cond != 0;
  common::pdt_form_drw(list, common::kSamePage, seismic ? "KBW_JK01.PFM" : "KBW_JK00.PFM",
                       seismic ? "KBW_JK01.PZK" : "KBW_JK00.PZK");
  const SurchargeStrip& st = qw.strip;
  for (const Group& gr : groups(qw)) {
    const double x0 = qw.in.pt[gr.i].bk_x[0];
    const double xe = qw.d[gr.i].xe[gr.q - 1];
    // The strips on the wedge width x0 .. xe, each clipped to it.
    struct Piece {
      double q, w, v;
    };
    std::vector<Piece> pieces;
    double sv = 0.0;
    for (int s = 0; s < st.nstrip; ++s) {
      if (st.x2[s] <= x0 || xe < st.x1[s]) continue;
      const double w = std::min(st.x2[s], xe) - std::max(st.x1[s], x0);
      if (w <= 0.0) continue;
      pieces.push_back({st.q[s], w, st.q[s] * w});
      sv += st.q[s] * w;
    }
    const double wid = xe - x0;
    const double omega = wid > 0.0001 ? sv / wid : 0.0;
    const int n = static_cast<int>(pieces.size());
    common::pdt_reserve(list, 2 * n + 2 * gr.q + 14);
    common::pdt_form(list, common::kSamePage, "KBW_JK02.PFM");
    caption_and_angles(qw, gr, list);
    common::pdt_form(list, common::kSamePage, "KBW_JK04.PFM");
    common::pdt_form(list, common::kSamePage, "KBW_JK05.PFM");
    for (int m = 0; m < n; ++m) {
      common::pdt_form(list, common::kSamePage, "KBW_JK06.PFM");
      common::pdt_field(list, 0, "%3d", m + 1);
      common::pdt_field(list, 1, "%8.3f", pieces[m].q);
      common::pdt_field(list, 2, "%8.4f", pieces[m].w);
      common::pdt_field(list, 3, "%10.4f", pieces[m].v);
    }
    common::pdt_form(list, common::kSamePage, "KBW_JK07.PFM");
    common::pdt_field(list, 0, "%8.4f", wid);
    common::pdt_field(list, 1, "%10.4f", sv);
    common::pdt_field(list, 2, "%10.4f", omega);
  }
  return 0;
}

int wr_mr(Quaywall& qw, platform::TextWriter& list) {
  const bool seismic = qw.cs.cond != 0;
  common::pdt_form_drw(list, common::kSamePage, seismic ? "KBW_MR01.PFM" : "KBW_MR00.PFM",
                       seismic ? "KBW_JK01.PZK" : "KBW_JK00.PZK");
  for (const Group& gr : groups(qw)) {
    const WedgeGeometry& w = qw.wedge[gr.i][gr.q - 1][1];
    common::pdt_reserve(list, 2 * gr.q + 6);
    common::pdt_form(list, common::kNewPage, "KBW_JK02.PFM");
    caption_and_angles(qw, gr, list);
    common::pdt_form(list, common::kSamePage, "KBW_JK04.PFM");

    if (w.sq > 0.0001) {
      common::pdt_form(list, common::kSamePage, "KBW_MR10.PFM");
      for (int m = 0; m < w.nz; ++m) {
        common::pdt_form(list, common::kSamePage, "KBW_MR11.PFM");
        common::pdt_field(list, 1, "%8.3f", w.zq[m]);
        common::pdt_field(list, 2, "%8.4f", w.zw[m]);
        common::pdt_field(list, 3, "%10.4f", w.zv[m]);
      }
      common::pdt_form(list, common::kSamePage, "KBW_MR12.PFM");
      common::pdt_field(list, 1, "%10.4f", w.sq);
    } else {
      common::pdt_form(list, common::kSamePage, "KBW_MR14.PFM");
    }

    if (w.sw > 0.0001) {
      for (int m = 0; m < w.npol; ++m) {
        common::pdt_reserve(list, w.npt[m] + 8);
        if (m == 0) {
          common::pdt_form(list, common::kSamePage, "KBW_MR02.PFM");
          common::pdt_field(list, 1, "(土荷重の換算)");
        } else {
          common::pdt_form(list, common::kSamePage, "KBW_MR13.PFM");
        }
        for (int c = 0; c < w.npt[m]; ++c) {
          common::pdt_form(list, common::kSamePage, "KBW_MR03.PFM");
          if (c == 0) common::pdt_field(list, 1, "%3d", m + 1);
          common::pdt_field(list, 2, "%8.4f", w.px[m][c]);
          common::pdt_field(list, 3, "%8.4f", w.py[m][c]);
          common::pdt_field(list, 4, "%16.8f", w.pa2[m][c]);
        }
        common::pdt_form(list, common::kSamePage, "KBW_MR05.PFM");
        common::pdt_field(list, 1, "%16.8f", w.pa1[m]);
        common::pdt_field(list, 2, "%16.9f", w.area[m]);
      }
      common::pdt_reserve(list, 2 * w.npol + 6);
      common::pdt_form(list, common::kSamePage, "KBW_MR06.PFM");
      for (int m = 0; m < w.npol; ++m) {
        common::pdt_form(list, common::kSamePage, "KBW_MR07.PFM");
        common::pdt_field(list, 1, "%4d", m + 1);
        common::pdt_field(list, 2, "%16.9f", w.area[m]);
        common::pdt_field(list, 3, "%8.3f", w.gam[m]);
        common::pdt_field(list, 4, "%10.4f", w.wt[m]);
      }
      common::pdt_form(list, common::kSamePage, "KBW_MR08.PFM");
      common::pdt_field(list, 1, "%10.4f", w.sw);
    } else {
      common::pdt_form(list, common::kSamePage, "KBW_MR15.PFM");
    }

    common::pdt_form(list, common::kSamePage, "KBW_MR09.PFM");
    common::pdt_field(list, 1, "%10.4f", w.sw);
    common::pdt_field(list, 2, "%10.4f", w.sq);
    common::pdt_field(list, 3, "%8.4f", w.wid);
    common::pdt_field(list, 4, "%10.3f", w.om);
  }
  return 0;
}

}  // namespace quaywall
