// Work arrays and case preparation: allocation of the per-study-point arrays,
// the saved input, the surcharge-zone flags, the R.W.L. of a wave case and
// the clearing of the force sums and bearing work areas.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "quaywall/frame/work.h"

using quaywall::BearingWork;
using quaywall::ForceSummary;
using quaywall::Quaywall;
using quaywall::WedgeGeometry;

namespace {

std::unique_ptr<Quaywall> make_q() { return std::make_unique<Quaywall>(); }

// The 26 fields of the force summary, in record order.
constexpr std::array<double ForceSummary::*, 26> kForceFields = {
    &ForceSummary::ph,  &ForceSummary::pv,  &ForceSummary::mph, &ForceSummary::mpv, &ForceSummary::pw,
    &ForceSummary::mpw, &ForceSummary::w,   &ForceSummary::mw,  &ForceSummary::wh,  &ForceSummary::mwh,
    &ForceSummary::wf,  &ForceSummary::mwf, &ForceSummary::pp,  &ForceSummary::mpp, &ForceSummary::pu,
    &ForceSummary::mpu, &ForceSummary::pdw, &ForceSummary::mpdw, &ForceSummary::v,  &ForceSummary::h,
    &ForceSummary::mv,  &ForceSummary::mh,  &ForceSummary::v0,  &ForceSummary::h0,  &ForceSummary::mv0,
    &ForceSummary::mh0};

}  // namespace

TEST(AllocWork, OneRecordPerStudyPointAndASpare) {
  for (int n_pt : {0, 15}) {
    auto q = make_q();
    q->in.dc.n_pt = n_pt;
    EXPECT_EQ(quaywall::alloc_work(*q), 0);
    const std::size_t n = static_cast<std::size_t>(n_pt) + 1;
    EXPECT_EQ(q->d.size(), n);
    EXPECT_EQ(q->dsu.size(), n);
    EXPECT_EQ(q->zsu.size(), n);
    EXPECT_EQ(q->g.size(), n);
    EXPECT_EQ(q->f.size(), n);
    EXPECT_EQ(q->jk.size(), n);
    EXPECT_EQ(q->sg.size(), n);
    EXPECT_EQ(q->ha.size(), n);
    // Every field starts at zero, also those that the steps fill only in
    // some cases (the totals without surcharge, the page flags, the spare record).
    const std::size_t last = n - 1;
    EXPECT_EQ(q->g[last].v0, 0.0);
    EXPECT_EQ(q->g[last].mh0, 0.0);
    EXPECT_EQ(q->f[last].pg, 0);
    EXPECT_EQ(q->f[last].pgq, 0);
    EXPECT_EQ(q->d[last].lay[15], 0);
    EXPECT_EQ(q->dsu[last].kind, 0);
    EXPECT_EQ(q->zsu[last].st, 0);
    EXPECT_EQ(q->jk[last].n, 0);
    EXPECT_EQ(q->sg[last].mh[9], 0.0);
    EXPECT_EQ(q->ha[last].pu, 0.0);
  }
}

TEST(SaveInput, RestoresSoilAndAllFifteenStudyPoints) {
  auto q = make_q();
  q->in.dc.n_pt = 2;
  q->in.soil.beta = 5.0;
  q->in.soil.phi[3] = 30.0;
  for (int i = 0; i < 15; ++i) {
    q->in.pt[i].y = -1.0 - i;
    q->in.pt[i].n_bk = 3;
    q->in.pt[i].bk_y[2] = -2.0 - i;
    q->in.pt[i].soil.gam[1][1] = 10.0 + i;
  }
  EXPECT_EQ(quaywall::save_input(*q, 0), 0);

  // The earth pressure step splits layers; here every record is spoiled,
  // those beyond n_pt included.
  q->in.soil.beta = 0.0;
  q->in.soil.phi[3] = 0.0;
  for (int i = 0; i < 15; ++i) {
    q->in.pt[i].y = 99.0;
    q->in.pt[i].n_bk = 5;
    q->in.pt[i].bk_y[2] = 99.0;
    q->in.pt[i].soil.gam[1][1] = 99.0;
  }
  q->in.sz.q[0][0] = 7.0;  // not part of the saved input
  EXPECT_EQ(quaywall::save_input(*q, 1), 0);

  EXPECT_EQ(q->in.soil.beta, 5.0);
  EXPECT_EQ(q->in.soil.phi[3], 30.0);
  for (int i = 0; i < 15; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(q->in.pt[i].y, -1.0 - i);
    EXPECT_EQ(q->in.pt[i].n_bk, 3);
    EXPECT_EQ(q->in.pt[i].bk_y[2], -2.0 - i);
    EXPECT_EQ(q->in.pt[i].soil.gam[1][1], 10.0 + i);
  }
  EXPECT_EQ(q->in.sz.q[0][0], 7.0);

  // Restoring twice gives the same input again (the save area is not consumed).
  q->in.pt[14].y = 42.0;
  quaywall::save_input(*q, 1);
  EXPECT_EQ(q->in.pt[14].y, -15.0);
}

// The per-case restore leaves the levels of a trial alone; restore_levels puts
// back the tide levels and case switches as read.
TEST(SaveInput, LevelsAndCaseSwitchesComeBackByRestoreLevelsAlone) {
  auto q = make_q();
  common::DesignConditions& dc = q->in.dc;
  dc.hwl = 1.8;
  dc.lwl = 0.0;
  dc.rwl = 0.6;
  dc.case_on = {{{1, 0}, {0, 1}}};
  quaywall::save_input(*q, 0);

  // A trial at +0.4 under the one-third rule: R.W.L. 0.4 + (1.8 - 0.4) / 3.
  dc.lwl = 0.4;
  dc.rwl = 0.867;
  dc.case_on = {{{1, 1}, {0, 0}}};
  dc.hwl = 1.5;
  quaywall::save_input(*q, 1);
  EXPECT_EQ(dc.hwl, 1.5);
  EXPECT_EQ(dc.lwl, 0.4);
  EXPECT_EQ(dc.rwl, 0.867);
  EXPECT_EQ(dc.case_on[0][1], 1);

  quaywall::restore_levels(*q);
  EXPECT_EQ(dc.hwl, 1.8);
  EXPECT_EQ(dc.lwl, 0.0);
  EXPECT_EQ(dc.rwl, 0.6);
  EXPECT_EQ(dc.case_on, (common::Array2<int, 2, 2>{{{1, 0}, {0, 1}}}));
}

namespace {

struct ZoneCase {
  const char* name;
  int phase, tide, cond;
  std::array<double, 3> x1, x2;
  std::array<std::array<double, 5>, 3> q;
  std::array<int, 3> on;
  int multi;
};

}  // namespace

TEST(SetLoadFlg, ZonesActingInTheCase) {
  const ZoneCase cases[] = {
      {"nothing given", 0, 0, 0, {}, {}, {}, {0, 0, 0}, 0},
      {"one zone", 0, 0, 0, {}, {}, {{{10, 0, 0, 0, 0}, {}, {}}}, {1, 0, 0}, 0},
      {"two zones", 0, 0, 0, {}, {}, {{{10, 0, 0, 0, 0}, {}, {5, 0, 0, 0, 0}}}, {1, 0, 1}, 1},
      {"three zones", 0, 0, 0, {}, {}, {{{10, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {0, 2, 0, 0, 0}}}, {1, 1, 1}, 1},
      // A zone whose x range is given acts even without a load in the case.
      {"x range only", 0, 0, 0, {0, 5, 0}, {0, 10, 0}, {{{10, 0, 0, 0, 0}, {}, {}}}, {1, 1, 0}, 1},
      {"x1 only", 0, 0, 0, {0, 0, -3}, {}, {}, {0, 0, 1}, 0},
      // The tolerance: 0.0001 counts, a smaller magnitude does not; the sign does not matter.
      {"tolerance", 0, 0, 0, {}, {0.00009, 0, 0}, {{{0.00009, 0, 0, 0, 0}, {-0.0001, 0, 0, 0, 0}, {0, 0.0001, 0, 0, 0}}},
       {0, 1, 1}, 1},
      // At L.W.L. the normal and the seismic load of L.W.L. are tested, whatever the condition.
      {"L.W.L. normal case, seismic load", 0, 0, 0, {}, {}, {{{0, 4, 0, 0, 0}, {0, 0, 6, 6, 6}, {}}}, {1, 0, 0}, 0},
      {"L.W.L. seismic case", 0, 0, 1, {}, {}, {{{4, 0, 0, 0, 0}, {0, 0, 6, 6, 6}, {}}}, {1, 0, 0}, 0},
      // At H.W.L. columns 2 and 3.
      {"H.W.L.", 0, 1, 0, {}, {}, {{{4, 4, 0, 0, 4}, {0, 0, 6, 0, 0}, {0, 0, 0, 6, 0}}}, {0, 1, 1}, 1},
      // A wave-recession case tests column 4 only.
      {"wave case", 1, 0, 0, {}, {}, {{{4, 4, 4, 4, 0}, {0, 0, 0, 0, 3}, {}}}, {0, 1, 0}, 0},
  };
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto q = make_q();
    q->cs.phase = c.phase;
    q->cs.tide = c.tide;
    q->cs.cond = c.cond;
    for (int i = 0; i < 3; ++i) {
      q->in.sz.x1[i] = c.x1[i];
      q->in.sz.x2[i] = c.x2[i];
      for (int k = 0; k < 5; ++k) q->in.sz.q[i][k] = c.q[i][k];
    }
    EXPECT_EQ(quaywall::set_load_flg(*q), 0);
    EXPECT_EQ(q->cs.zone_on[0], c.on[0]);
    EXPECT_EQ(q->cs.zone_on[1], c.on[1]);
    EXPECT_EQ(q->cs.zone_on[2], c.on[2]);
    EXPECT_EQ(q->cs.multi_zone, c.multi);
    // A level ground surface leaves the zones as they were.
    EXPECT_EQ(q->in.sz.x2[0], c.x2[0]);
  }
}

TEST(SetLoadFlg, FlagsDoNotDependOnTheCaseBefore) {
  auto q = make_q();
  q->in.sz.q[0][0] = 10.0;   // L.W.L. normal
  q->in.sz.q[1][2] = 10.0;   // H.W.L. normal
  q->in.sz.q[2][3] = 10.0;   // H.W.L. seismic
  q->cs.tide = 1;
  quaywall::set_load_flg(*q);
  EXPECT_EQ(q->cs.multi_zone, 1);
  q->cs.tide = 0;
  quaywall::set_load_flg(*q);
  EXPECT_EQ(q->cs.zone_on[0], 1);
  EXPECT_EQ(q->cs.zone_on[1], 0);
  EXPECT_EQ(q->cs.zone_on[2], 0);
  EXPECT_EQ(q->cs.multi_zone, 0);
}

TEST(SetLoadFlg, InclinedGroundSurfaceKeepsZoneZeroOnly) {
  auto setup = [](Quaywall& q, double beta) {
    q.in.soil.beta = beta;
    q.in.sz.x1 = {0.0, 5.0, 12.0, 0.0};
    q.in.sz.x2 = {5.0, 12.0, 20.0, 0.0};
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 5; ++k) q.in.sz.q[i][k] = 10.0 * (i + 1) + k;
  };

  // The slope rounded to 0.001 decides: 0.0004 is level, nothing changes.
  {
    auto q = make_q();
    setup(*q, 0.0004);
    quaywall::set_load_flg(*q);
    EXPECT_EQ(q->cs.multi_zone, 1);
    EXPECT_EQ(q->in.sz.x2[0], 5.0);
    EXPECT_EQ(q->in.sz.x1[2], 12.0);
    EXPECT_EQ(q->in.sz.q[2][4], 34.0);
  }

  // 0.0006 (and -0.0006) is inclined: zone 0 without an end, zones 1 and 2 cleared.
  for (double beta : {0.0006, -0.0006, 20.0}) {
    SCOPED_TRACE(beta);
    auto q = make_q();
    setup(*q, beta);
    quaywall::set_load_flg(*q);
    EXPECT_EQ(q->cs.multi_zone, 0);
    // The flags of the case are those found before the zones were rewritten.
    EXPECT_EQ(q->cs.zone_on[0], 1);
    EXPECT_EQ(q->cs.zone_on[1], 1);
    EXPECT_EQ(q->cs.zone_on[2], 1);
    EXPECT_EQ(q->in.sz.x1[0], 0.0);
    EXPECT_EQ(q->in.sz.x2[0], 999.0);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(q->in.sz.q[0][k], 10.0 + k);
    for (int i = 1; i < 3; ++i) {
      EXPECT_EQ(q->in.sz.x1[i], 0.0);
      EXPECT_EQ(q->in.sz.x2[i], 0.0);
      for (int k = 0; k < 5; ++k) EXPECT_EQ(q->in.sz.q[i][k], 0.0);
    }
    // From the next call on zones 1 and 2 no longer act.
    q->cs.tide = 1;
    quaywall::set_load_flg(*q);
    EXPECT_EQ(q->cs.zone_on[0], 1);
    EXPECT_EQ(q->cs.zone_on[1], 0);
    EXPECT_EQ(q->cs.zone_on[2], 0);
    EXPECT_EQ(q->cs.multi_zone, 0);
  }
}

TEST(SetRwlWave, RulesAndDecimals) {
  struct Case {
    int rule, dec;
    double wl, hwl, lwl, rwl_before;
    double expect;
    const char* how;
  };
  const Case cases[] = {
      {0, 3, 1.0, 2.5, -1.0, 9.0, 1.5, "(2.5 - 1.0) / 3 + 1.0 = 1.5"},
      {1, 3, 1.0, 2.0, -1.0, 9.0, 1.667, "(2.0 - 1.0) * 2 / 3 + 1.0 = 1.6667"},
      {1, 2, 1.0, 2.0, -1.0, 9.0, 1.67, "1.6667 to 0.01"},
      {2, 3, 1.0, 5.0, 0.0, 9.0, 0.333, "(1.0 - 0.0) / 3 + 0.0 = 0.3333"},
      {3, 2, 1.0, 5.0, 0.0, 9.0, 0.67, "(1.0 - 0.0) * 2 / 3 + 0.0 = 0.6667 to 0.01"},
      {2, 1, 1.25, 5.0, 0.5, 9.0, 0.8, "(1.25 - 0.5) / 3 + 0.5 = 0.75, half to the even 0.8"},
      {0, 0, 1.0, 2.5, -1.0, 9.0, 2.0, "1.5 to whole metres, half to the even 2"},
      {7, 2, 1.0, 2.5, -1.0, 1.2345, 1.23, "any other rule keeps R.W.L., rounded to 0.01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    auto q = make_q();
    q->cs.wave_no = 2;
    q->in.wave.wv_lvl = {-5.0, -6.0, c.wl, -7.0};  // only the level of the case's slot counts
    q->in.dc.hwl = c.hwl;
    q->in.dc.lwl = c.lwl;
    q->in.dc.rwl = c.rwl_before;
    q->in.opt.wv_rwl = c.rule;
    q->in.opt.wv_dec = c.dec;
    EXPECT_EQ(quaywall::set_rwl_wave(*q), 0);
    EXPECT_NEAR(q->in.dc.rwl, c.expect, 1e-12);
  }
}

TEST(ClrResult, ClearsForceSumsAndWedgesButKeepsWedgeOutlines) {
  auto q = make_q();
  q->in.dc.n_pt = 2;
  quaywall::alloc_work(*q);
  for (ForceSummary& g : q->g)
    for (auto m : kForceFields) g.*m = 3.25;

  auto fill = [](WedgeGeometry& w) {
    w.npol = 2;
    w.npt[1] = 5;
    w.px[3][31] = 1.0;
    w.py[0][0] = 2.0;
    w.pa2[1][2] = 3.0;
    w.pa1[0] = 4.0;
    w.area[1] = 5.0;
    w.gam[2] = 6.0;
    w.wt[3] = 7.0;
    w.cx[0] = 8.0;
    w.cy[1] = 9.0;
    w.xl[2] = 10.0;
    w.yl[3] = 11.0;
    w.xr[0] = 12.0;
    w.yr[1] = 13.0;
    w.sw = 14.0;
    w.wid = 15.0;
    w.om = 16.0;
    w.xe = 17.0;
    w.ye = 18.0;
    w.nz = 3;
    w.zq[0] = w.zw[1] = w.zv[2] = w.zx[3] = 19.0;
    w.sq = 20.0;
  };
  fill(q->wedge[0][0][0]);
  fill(q->wedge[14][15][1]);

  EXPECT_EQ(quaywall::clr_result(*q), 0);

  for (int i = 0; i < 2; ++i)
    for (auto m : kForceFields) EXPECT_EQ(q->g[i].*m, 0.0);
  // The spare record is not a study point.
  EXPECT_EQ(q->g[2].ph, 3.25);
  EXPECT_EQ(q->g[2].mh0, 3.25);

  for (const WedgeGeometry* w : {&q->wedge[0][0][0], &q->wedge[14][15][1]}) {
    EXPECT_EQ(w->npol, 0);
    EXPECT_EQ(w->npt[1], 0);
    EXPECT_EQ(w->px[3][31], 0.0);
    EXPECT_EQ(w->py[0][0], 0.0);
    EXPECT_EQ(w->pa2[1][2], 0.0);
    EXPECT_EQ(w->pa1[0], 0.0);
    EXPECT_EQ(w->area[1], 0.0);
    EXPECT_EQ(w->gam[2], 0.0);
    EXPECT_EQ(w->wt[3], 0.0);
    EXPECT_EQ(w->wid, 0.0);
    EXPECT_EQ(w->om, 0.0);
    EXPECT_EQ(w->xe, 0.0);
    EXPECT_EQ(w->ye, 0.0);
    EXPECT_EQ(w->nz, 0);
    EXPECT_EQ(w->zq[0], 0.0);
    EXPECT_EQ(w->zw[1], 0.0);
    EXPECT_EQ(w->zv[2], 0.0);
    EXPECT_EQ(w->zx[3], 0.0);
    EXPECT_EQ(w->sq, 0.0);
    // Kept: the centre, the lower boundary points and the sum of weights.
    EXPECT_EQ(w->cx[0], 8.0);
    EXPECT_EQ(w->cy[1], 9.0);
    EXPECT_EQ(w->xl[2], 10.0);
    EXPECT_EQ(w->yl[3], 11.0);
    EXPECT_EQ(w->xr[0], 12.0);
    EXPECT_EQ(w->yr[1], 13.0);
    EXPECT_EQ(w->sw, 14.0);
  }
}

TEST(ClrResult, NoStudyPointClearsNoForceSum) {
  auto q = make_q();
  q->in.dc.n_pt = 0;
  quaywall::alloc_work(*q);
  q->g[0].w = 1.0;
  quaywall::clr_result(*q);
  EXPECT_EQ(q->g[0].w, 1.0);
}

TEST(ClrBear, ClearsReactionSectionResultsAndTwoLayerValuesOnly) {
  BearingWork a, b;
  for (BearingWork* w : {&a, &b}) {
    w->p1 = w->p2 = w->b = w->bd = w->x = w->e = w->th = 1.5;
    w->xd = w->dd = w->qd = w->bd2 = w->ee = 2.5;
    w->kind = 3;
    w->done = 1;
    for (int k = 0; k < 5; ++k) {
      w->bw1[k] = w->p1m[k] = w->p2m[k] = w->bw2[k] = w->p1l[k] = w->p2l[k] = w->qas[k] = w->qac[k] = 4.5;
      w->ds1[k] = w->ds2[k] = w->dsd[k] = w->an1[k] = w->an2[k] = 5.5;
      w->p1m_sv[k] = w->p2m_sv[k] = w->bw1_sv[k] = 6.5;
      w->dec[k] = 2;
      w->sw2[k] = 1;
      for (int r = 0; r < 12; ++r) w->tl[r][k] = 7.5;
    }
  }
  auto q = make_q();
  quaywall::BrgWork bw = {&a, &b};
  EXPECT_EQ(quaywall::clr_bear(*q, bw), 0);

  for (const BearingWork* w : {&a, &b}) {
    EXPECT_EQ(w->p1, 0.0);
    EXPECT_EQ(w->p2, 0.0);
    EXPECT_EQ(w->b, 0.0);
    EXPECT_EQ(w->bd, 0.0);
    EXPECT_EQ(w->x, 0.0);
    EXPECT_EQ(w->e, 0.0);
    EXPECT_EQ(w->th, 0.0);
    EXPECT_EQ(w->kind, 0);
    EXPECT_EQ(w->done, 0);
    // Kept from the previous case.
    EXPECT_EQ(w->xd, 2.5);
    EXPECT_EQ(w->dd, 2.5);
    EXPECT_EQ(w->qd, 2.5);
    EXPECT_EQ(w->bd2, 2.5);
    EXPECT_EQ(w->ee, 2.5);
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(w->bw1[k], 0.0);
      EXPECT_EQ(w->p1m[k], 0.0);
      EXPECT_EQ(w->p2m[k], 0.0);
      EXPECT_EQ(w->bw2[k], 0.0);
      EXPECT_EQ(w->p1l[k], 0.0);
      EXPECT_EQ(w->p2l[k], 0.0);
      EXPECT_EQ(w->qas[k], 0.0);
      EXPECT_EQ(w->qac[k], 0.0);
      EXPECT_EQ(w->ds1[k], 5.5);
      EXPECT_EQ(w->dsd[k], 5.5);
      EXPECT_EQ(w->an2[k], 5.5);
      EXPECT_EQ(w->p1m_sv[k], 6.5);
      EXPECT_EQ(w->bw1_sv[k], 6.5);
      // The two-layer decision and values of an earlier case never pass for
      // this case's, also where this case computes no bearing capacity.
      EXPECT_EQ(w->dec[k], 0);
      EXPECT_EQ(w->sw2[k], 0);
      EXPECT_EQ(w->tl[0][k], 0.0);
      EXPECT_EQ(w->tl[11][k], 0.0);
    }
  }
}
