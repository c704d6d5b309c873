// Soil layers at R.W.L.: the split of the wall back, the layer quantities,
// the strata table and the fill regions, and the case adjustments of the soil.
#include <gtest/gtest.h>

#include <cmath>

#include "quaywall/pressure/pressure.h"
#include "tests/quaywall/pressure/pressure_fixture.h"

using ptest::kDeg;

TEST(SoilLayers, SplitAtRwlInsideASegment) {
  // (5, 3) - (5, 1) - (6, -3), R.W.L. 0: the second segment gains the point
  // x = 5 + (6 - 5) / (-3 - 1) (0 - 1) = 5.25 at level 0.
  auto q = ptest::make_q(1);
  ptest::wall_back(*q, 0, {{5, 3}, {5, 1}, {6, -3}});
  common::BackfillSoil& s = q->in.pt[0].soil;
  s.phi[0] = 30;
  s.phi[1] = 35;
  s.phi[2] = 99;  // beyond the last layer: not a layer before the split
  s.gam[1] = {19, 11, 21};
  q->in.dc.rwl = 0.0;
  quaywall::set_layer(*q);
  const common::StudyPoint& p = q->in.pt[0];
  ASSERT_EQ(p.n_bk, 4);
  EXPECT_DOUBLE_EQ(p.bk_x[2], 5.25);
  EXPECT_EQ(p.bk_y[2], 0.0);
  EXPECT_EQ(p.bk_x[3], 6.0);
  EXPECT_EQ(p.bk_y[3], -3.0);
  // Both halves carry the soil of the split layer.
  EXPECT_EQ(p.soil.phi[1], 35);
  EXPECT_EQ(p.soil.phi[2], 35);
  EXPECT_EQ(p.soil.gam[2][1], 11);

  const quaywall::EarthPressureRecord& d = q->d[0];
  // ψ = atan(1 / 4) = 14.036° -> 14.0 for both halves.
  EXPECT_EQ(d.psi[0], 0.0);
  EXPECT_DOUBLE_EQ(d.psi[1], 14.0);
  EXPECT_DOUBLE_EQ(d.psi[2], 14.0);
  EXPECT_DOUBLE_EQ(d.hh[1], 1.0);
  EXPECT_DOUBLE_EQ(d.hh[2], 3.0);
  // γh: 2 x 18, 1 x 19 (bottom at R.W.L. is above), 3 x 11 submerged.
  EXPECT_DOUBLE_EQ(d.gh[0], 36.0);
  EXPECT_DOUBLE_EQ(d.gh[1], 19.0);
  EXPECT_DOUBLE_EQ(d.gh[2], 33.0);
  EXPECT_DOUBLE_EQ(d.sgh[2], 88.0);
}

TEST(SoilLayers, NoSplitAtAPointOrOutsideTheWallBack) {
  for (double rwl : {1.0, 3.0, 4.0, -3.0, -4.0}) {
    auto q = ptest::make_q(1);
    ptest::wall_back(*q, 0, {{5, 3}, {5, 1}, {6, -3}});
    q->in.dc.rwl = rwl;
    quaywall::set_layer(*q);
    EXPECT_EQ(q->in.pt[0].n_bk, 3) << rwl;
  }
}

TEST(SoilLayers, SixteenPointsAndTheSplitPoint) {
  // 16 wall-back points, R.W.L. inside the last segment: 17 points, 16 layers.
  auto q = ptest::make_q(1);
  std::vector<ptest::XY> pts;
  for (int k = 0; k < 16; ++k) pts.push_back({5.0, 10.0 - k});
  ptest::wall_back(*q, 0, pts);
  q->in.pt[0].soil.phi[14] = 36;
  q->in.dc.rwl = -4.5;
  quaywall::set_layer(*q);
  const common::StudyPoint& p = q->in.pt[0];
  ASSERT_EQ(p.n_bk, 17);
  EXPECT_EQ(p.bk_y[15], -4.5);
  EXPECT_EQ(p.bk_y[16], -5.0);
  EXPECT_EQ(p.soil.phi[15], 36);
  EXPECT_DOUBLE_EQ(q->d[0].hh[15], 0.5);
  EXPECT_DOUBLE_EQ(q->d[0].gh[15], 5.0);
}

TEST(SoilLayers, ZeroThicknessLayerCarriesZerosAndTheRunningSum) {
  auto q = ptest::make_q(1);
  ptest::wall_back(*q, 0, {{5, 3}, {5, 1}, {5.00005, 1}, {5, -1}});
  q->in.dc.rwl = -5;
  quaywall::set_layer(*q);
  const quaywall::EarthPressureRecord& d = q->d[0];
  EXPECT_EQ(d.hh[1], 0.0);
  EXPECT_EQ(d.psi[1], 0.0);
  EXPECT_DOUBLE_EQ(d.sgh[1], 36.0);
  EXPECT_DOUBLE_EQ(d.sgh[2], 72.0);
}

TEST(SoilLayers, StrataOfTheLastStudyPoint) {
  // Layers 0 and 1 differ only in wall friction: one stratum. Layer 2 starts
  // at R.W.L. (+1.0) with the same soil: a new stratum. Layer 3 has its own φ.
  auto q = ptest::make_q(2);
  ptest::wall_back(*q, 0, {{5, 3}, {5, 2}});  // not the last point: no strata of its own
  ptest::wall_back(*q, 1, {{5, 3}, {5, 2}, {5, 1}, {5, -1}, {5, -4}});
  common::BackfillSoil& s = q->in.pt[1].soil;
  s.dlt[1] = {20, 10};
  s.phi[3] = 40;
  q->in.dc.rwl = 1.0;
  quaywall::set_layer(*q);
  ASSERT_EQ(q->n_strata, 3);
  const auto& st = q->strata;
  EXPECT_EQ(st[0].top, 3.0);
  EXPECT_EQ(st[0].bot, 1.0);
  EXPECT_DOUBLE_EQ(st[0].gh, 36.0);
  EXPECT_DOUBLE_EQ(st[0].gt2, 36.0);
  EXPECT_DOUBLE_EQ(st[0].sgh, 36.0);
  // Below: γ' h = 20, γsat h = 40, (γsat - 10) h = 20 over 2 m; then 3 m.
  EXPECT_DOUBLE_EQ(st[1].gh, 20.0);
  EXPECT_DOUBLE_EQ(st[1].gt1, 40.0);
  EXPECT_DOUBLE_EQ(st[1].gt2, 20.0);
  EXPECT_DOUBLE_EQ(st[1].sgh, 36.0);
  EXPECT_EQ(st[1].sgt1, 0.0);
  EXPECT_DOUBLE_EQ(st[2].gt1, 60.0);
  EXPECT_DOUBLE_EQ(st[2].sgt1, 40.0);
  EXPECT_DOUBLE_EQ(st[2].sgt2, 20.0);
}

TEST(SoilLayers, FillRegionsSplitAtRwl) {
  // Five fill layers from +8 down to the wall-back top +3, R.W.L. +5.5 inside
  // the third: six regions, the table's full size.
  auto q = ptest::make_q(1);
  ptest::wall_back(*q, 0, {{5, 3}, {5, 0}});
  q->in.fp.n_fl = 5;
  const double tops[] = {8, 7, 6, 5, 4};
  for (int f = 0; f < 5; ++f) q->in.fl[f] = {tops[f], 18.0 + f, 10.0 + f, 0};
  q->in.dc.rwl = 5.5;
  quaywall::set_layer(*q);
  const quaywall::FillRegion& fr = q->fill[0];
  ASSERT_EQ(fr.n, 6);
  const double top[] = {8, 7, 6, 5.5, 5, 4}, bot[] = {7, 6, 5.5, 5, 4, 3};
  const int sub[] = {0, 0, 0, 1, 1, 1};
  const double gam[] = {18, 19, 20, 20, 21, 22};
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(fr.top[r], top[r]) << r;
    EXPECT_EQ(fr.bot[r], bot[r]) << r;
    EXPECT_EQ(fr.sub[r], sub[r]) << r;
    EXPECT_EQ(fr.gam[r][0], gam[r]) << r;
  }
  // A fill layer ending exactly at R.W.L. stays one region above it.
  q->in.dc.rwl = 5.0;
  quaywall::set_layer(*q);
  EXPECT_EQ(q->fill[0].n, 5);
  EXPECT_EQ(q->fill[0].bot[2], 5.0);
  EXPECT_EQ(q->fill[0].sub[2], 0);
  EXPECT_EQ(q->fill[0].sub[3], 1);
}

TEST(SoilLayers, CaseAdjustmentsOfTheSoil) {
  auto q = ptest::make_q(2);
  ptest::wall_back(*q, 0, {{5, 3}, {5, 0}, {5, -2}});
  ptest::wall_back(*q, 1, {{5, 3}, {5, 3.00005}});  // no layer of non-zero thickness
  q->in.pt[0].soil.beta = 7;
  q->in.pt[1].soil.beta = 7;
  q->in.soil.beta = 12;
  q->in.soil.phi[0] = 33;
  q->in.soil.gam[0] = {17, 9, 19};
  q->in.dc.soil_mode = 1;
  q->d[0].ww[3][1] = 5;
  quaywall::clr_ep(*q);
  EXPECT_EQ(q->d[0].ww[3][1], 0.0);
  EXPECT_EQ(q->in.pt[0].soil.beta, 12);
  EXPECT_EQ(q->in.pt[0].soil.phi[1], 33);
  EXPECT_EQ(q->in.pt[0].soil.gam[1][2], 19);
  EXPECT_EQ(q->in.pt[1].soil.beta, 7);
  EXPECT_EQ(q->in.pt[1].soil.phi[0], 30);
  // Two or more zones: the surface counts as level.
  q->cs.multi_zone = 1;
  quaywall::clr_ep(*q);
  EXPECT_EQ(q->in.pt[0].soil.beta, 0.0);
}
