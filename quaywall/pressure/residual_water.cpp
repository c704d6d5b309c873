// Residual water pressure (残留水圧): the head difference between the residual
// water level behind the wall and the front water level, acting on the wall
// back from the level where it starts (cut at the crest) down to the lower
// end for the study plane, as triangle and rectangle parts with their forces,
// arms and moments.
#include <cmath>
#include <string>

#include "common/print_data.h"
#include "common/rounding.h"
#include "quaywall/pressure/pressure.h"

namespace quaywall {

namespace {

using common::rnd3;

enum Shape { kTriangle = 0, kRectangle = 1, kTrapezoid = 2 };

void piece(ResidualWaterRecord& z, int shape, double yt, double yb, double pt, double pb) {
  const int m = z.n++;
  z.shp[m] = shape;
  z.yt[m] = yt;
  z.yb[m] = yb;
  z.ht[m] = yt - yb;
  z.pt[m] = rnd3(pt);
  z.pb[m] = rnd3(pb);
}

void row(ResidualWaterRecord& z, int kind, double p, double h, double arm) {
  const int r = z.nr++;
  z.tri[r] = kind;
  z.pw[r] = p;
  z.hw[r] = h;
  z.yw[r] = arm;
}

// What the page of a study point needs beside its record: the state, and
// the two water levels that the page of state 1 shows.
struct ResidualWater {
  int st = 0;
  double r = 0;  // R.W.L.
  double f = 0;  // the front water level
};

// The state of study point i in the case and, when the pressure acts, its
// pieces and rows in zsu[i]; the sums in g[i].
ResidualWater residual_water(Quaywall& q, int i) {
  const common::StudyPoint& p = q.in.pt[i];
  const common::DesignConditions& dc = q.in.dc;
  const CaseState& cs = q.cs;
  ResidualWaterRecord& z = q.zsu[i];
  ForceSummary& g = q.g[i];
  const double r = dc.rwl;
  const double f = cs.phase == 0 || q.in.opt.wv_rwl >= 2 ? dc.lwl : q.in.wave.wv_lvl[cs.wave_no];
  const double y = p.y;
  // The lowest wall-back point; a study point without one ends at its plane.
  const double b = q.in.opt.rw_bot != 0 && p.n_bk > 0 ? p.bk_y[p.n_bk - 1] : y;
  const double c = cs.crown_lvl;
  const double gw = dc.gw;

  const bool not_considered = cs.phase != 0 ? q.in.wave.rw_sw[cs.wave_no] != 0 : cs.tide == 1;
  const double top = c >= r ? r : c;
  if (not_considered) {
    z.st = 0;
    g.pw = g.mpw = 0.0;
  } else if (rnd3(r - f) <= 0.0) {
    z.st = 1;
    g.pw = g.mpw = 0.0;
  } else if (top <= b) {
    z.st = 2;
    z.n = z.nr = 0;
    g.pw = g.mpw = 0.0;
  } else {
    z.st = 3;
    z.n = z.nr = 0;
    const double by = b - y;  // every arm is measured from the study plane
    if (c >= r && f <= b) {
      piece(z, kTriangle, r, b, 0.0, gw * (r - b));
      row(z, 0, gw * (r - b), r - b, (r - b) / 3.0 + by);
    } else if (c >= r) {
      piece(z, kTriangle, r, f, 0.0, gw * (r - f));
      piece(z, kRectangle, f, b, gw * (r - f), gw * (r - f));
      row(z, 0, gw * (r - f), r - f, (r - f) / 3.0 + (f - b) + by);
      row(z, 1, gw * (r - f), f - b, (f - b) / 2.0 + by);
    } else if (f <= b) {
      piece(z, kTrapezoid, c, b, gw * (r - c), gw * (r - b));
      row(z, 0, gw * (r - c), c - b, 2.0 * (c - b) / 3.0 + by);
      row(z, 0, gw * (r - b), c - b, (c - b) / 3.0 + by);
    } else if (f <= c) {
      piece(z, kTrapezoid, c, f, gw * (r - c), gw * (r - f));
      piece(z, kRectangle, f, b, gw * (r - f), gw * (r - f));
      row(z, 0, gw * (r - c), c - f, 2.0 * (c - f) / 3.0 + (f - b) + by);
      row(z, 0, gw * (r - f), c - f, (c - f) / 3.0 + (f - b) + by);
      row(z, 1, gw * (r - f), f - b, (f - b) / 2.0 + by);
    } else {
      piece(z, kRectangle, c, b, gw * (r - f), gw * (r - f));
      row(z, 1, gw * (r - f), c - b, (c - b) / 2.0 + by);
    }
    g.pw = g.mpw = 0.0;
    for (int k = 0; k < z.nr; ++k) {
      z.pw[k] = rnd3(z.pw[k]);
      z.pwf[k] = z.tri[k] == 0 ? rnd3(0.5 * z.pw[k] * z.hw[k]) : rnd3(z.pw[k] * z.hw[k]);
      z.yw[k] = rnd3(z.yw[k]);
      z.mw[k] = rnd3(z.pwf[k] * z.yw[k]);
      g.pw += z.pwf[k];
      g.mpw += z.mw[k];
    }
  }
  return {z.st, r, f};
}

// The page M_ZAN<c><P>.PFM of study point i in its state, announced in the list.
void residual_page(const Quaywall& q, int i, const ResidualWater& w, platform::TextWriter& list) {
  const ResidualWaterRecord& z = q.zsu[i];
  const ForceSummary& g = q.g[i];
  const std::string name = page_name(q, "M_ZAN", i);
  list.printf("$0  %s\n", name.c_str());
  platform::TextWriter page;
  if (w.st == 0) {
    common::pfm_create(page, name.c_str(), 3);
    common::pfm_blank(page, 2);
    point_line(page, q, i, "    残留水圧は考慮しない");
  } else if (w.st == 1) {
    common::pfm_create(page, name.c_str(), 5);
    common::pfm_blank(page, 2);
    point_line(page, q, i);
    common::pfm_line(page, "   水位差が0.0のため、この検討面で残留水圧は作用しない");
    common::pfm_line(page, "     R.W.L = %+7.3f    前面水位 = %+7.3f", w.r, w.f);
  } else if (w.st == 2) {
    common::pfm_create(page, name.c_str(), 4);
    common::pfm_blank(page, 2);
    point_line(page, q, i);
    common::pfm_line(page, "   この検討面で残留水圧は作用しない");
  } else {
    common::pfm_create(page, name.c_str(), z.nr + 9);
    common::pfm_blank(page, 2);
    point_line(page, q, i);
    common::pfm_line(page, "   ┌──┬──────────┬─────┬───┬──────┐");
    common::pfm_line(page, "   │番号│       p$Sw$Z       ｈ  │Ｐ$Sw$Z (kN/m)│  ｙ  │Ｍ$SPW$Z(kN･m/m)│");
    common::pfm_line(page, "   ├──┼──────────┼─────┼───┼──────┤");
    for (int k = 0; k < z.nr; ++k) {
      page.printf(z.tri[k] == 0 ? "   │ %2d │1/2 x" : "   │ %2d │     ", k + 1);
      common::pfm_line(page, "%7.3fx%7.3f│  %8.3f│%6.3f│   %8.3f │", z.pw[k], z.hw[k], z.pwf[k], z.yw[k], z.mw[k]);
    }
    common::pfm_line(page, "   ├──┼──────────┼─────┼───┼──────┤");
    common::pfm_line(page, "   │合計│                    │  %8.3f│      │   %8.3f │", g.pw, g.mpw);
    common::pfm_line(page, "   └──┴──────────┴─────┴───┴──────┘");
  }
  common::pfm_close(page);
}

}  // namespace

int calc_zsu(Quaywall& q, int i, platform::TextWriter& list) {
  residual_page(q, i, residual_water(q, i), list);
  return 0;
}

}  // namespace quaywall
