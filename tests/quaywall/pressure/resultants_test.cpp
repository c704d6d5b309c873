// Earth pressure resultants and residual water pressure of one study point,
// worked by hand, with their pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/print_data.h"
#include "platform/process.h"
#include "quaywall/pressure/pressure.h"
#include "tests/quaywall/pressure/pressure_fixture.h"

namespace {

// A study point in a temporary directory with an open list.
struct Bench {
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd{dir.path()};
  std::unique_ptr<quaywall::Quaywall> q = ptest::make_q(1);
  platform::TextWriter list;
  Bench() { platform::open_output(list, "LIST.PDT"); }
  std::vector<std::string> page(const std::string& name) {
    return kbwtest::split_lines(kbwtest::read_file(dir.file(name)));
  }
  std::string line(const std::string& name, int n) { return page(name).at(static_cast<std::size_t>(n)); }
  std::string list_text() {
    platform::close_output(list);
    return kbwtest::read_file(dir.file("LIST.PDT"));
  }
};

std::string sj(const char8_t* s) { return kbwtest::sjis(s); }

// Vertical wall back at x = 5 from +3 to 0 and -6, plane -6, reference x 0,
// δ 15°; intensities 2 / 12 and 12 / 30 kN/m2.
void two_layers(quaywall::Quaywall& q) {
  ptest::wall_back(q, 0, {{5, 3}, {5, 0}, {5, -6}}, 30, 15);
  q.in.pt[0].y = -6;
  q.in.pt[0].x = 0;
  q.in.dc.rwl = -20;
  quaywall::set_layer(q);
  q.d[0].pa[0] = {2, 12};
  q.d[0].pa[1] = {12, 30};
}

}  // namespace

TEST(Resultants, TwoLayerTrapezoid) {
  // P = 1/2 p h: 3, 18 (h 3) and 36, 90 (h 6). cos 15° -> 0.966, sin 15°
  // -> 0.259; arms above the plane 8, 7, 4, 2; x arm 5.
  Bench b;
  two_layers(*b.q);
  quaywall::calc_pg(*b.q, 0, b.list);
  quaywall::calc_ph(*b.q, 0, b.list);
  quaywall::calc_pv(*b.q, 0, b.list);
  const quaywall::EarthPressureRecord& d = b.q->d[0];
  EXPECT_DOUBLE_EQ(d.pg[0][0], 3.0);
  EXPECT_DOUBLE_EQ(d.pg[1][1], 90.0);
  const quaywall::ForceSummary& g = b.q->g[0];
  EXPECT_NEAR(g.ph, 2.898 + 17.388 + 34.776 + 86.94, 1e-9);
  EXPECT_NEAR(g.mph, 2.898 * 8 + 17.388 * 7 + 34.776 * 4 + 86.94 * 2, 1e-9);
  EXPECT_NEAR(g.pv, 0.777 + 4.662 + 9.324 + 23.31, 1e-9);
  EXPECT_NEAR(g.mpv, (0.777 + 4.662 + 9.324 + 23.31) * 5, 1e-9);

  // M_DAT: 7 + 4 rows + 2 layers lines; the last layer closes the table.
  const auto dat = b.page("M_DAT0A.PFM");
  ASSERT_EQ(dat.size(), 15u);
  EXPECT_EQ(dat[1], "13");
  EXPECT_EQ(dat[7], sj(u8"   │番号│           Ｐ$Sa$Z(kN/m$U2$Z)      ｈ(m)  │   (kN/m) │"));
  EXPECT_EQ(dat[9], sj(u8"   │   1│   1/2   x    2.000   x    3.000  │    3.000 │"));
  EXPECT_EQ(dat[14], sj(u8"   └──┴─────────────────┴─────┘"));
  const auto dah = b.page("M_DAH0A.PFM");
  EXPECT_EQ(dah[1], "15");
  EXPECT_EQ(dah[10], sj(u8"   │   2│   18.000 │    0.966 │   17.388 │      7.000 │    121.716 │"));
  EXPECT_EQ(dah[15], sj(u8"   │合計│          │          │  142.002 │            │    457.884 │"));
  EXPECT_EQ(b.list_text(), "$0  M_DAT0A.PFM\r\n$0  M_DAH0A.PFM\r\n$0  M_DAV0A.PFM\r\n");
}

TEST(Resultants, IntensityTakenAsHorizontal) {
  // ep_sep 1: P_H = P, the vertical part with tan 15° -> 0.268.
  Bench b;
  two_layers(*b.q);
  b.q->in.opt.ep_sep = 1;
  quaywall::calc_pg(*b.q, 0, b.list);
  quaywall::calc_ph(*b.q, 0, b.list);
  quaywall::calc_pv(*b.q, 0, b.list);
  const quaywall::ForceSummary& g = b.q->g[0];
  EXPECT_NEAR(g.ph, 147.0, 1e-9);
  EXPECT_NEAR(g.mph, 3 * 8 + 18 * 7 + 36 * 4 + 90 * 2, 1e-9);
  EXPECT_NEAR(g.pv, 0.804 + 4.824 + 9.648 + 24.12, 1e-9);
  EXPECT_EQ(b.line("M_DAH0A.PFM", 9), sj(u8"   │   1│    3.000 │      8.000 │     24.000 │"));
  EXPECT_EQ(b.line("M_DAV0A.PFM", 7), sj(u8"   │    │Ｐ$SG$Z (kN/m)│tan(ψ+δ)│Ｐ$SV$Z (kN/m)│    (m)     │Ｍ$SPV$Z(kN･m/m)│"));
}

TEST(Resultants, LayerCutAtRwl) {
  // (5,3) - (6,-3) split at R.W.L. 0 at (5.5, 0): ψ = atan(1/6) -> 9.5°,
  // ψ + δ = 24.5°: cos -> 0.910, sin -> 0.415. Intensities 1 / 4 and 4 / 7,
  // h 3 each, plane -3. x arms on the unrounded wall back 5 + 1/6, 5 + 1/3,
  // 5.5 + 1/6, 5.5 + 1/3 -> 5.167, 5.333, 5.667, 5.833.
  Bench b;
  ptest::wall_back(*b.q, 0, {{5, 3}, {6, -3}}, 30, 15);
  b.q->in.pt[0].y = -3;
  b.q->in.dc.rwl = 0;
  quaywall::set_layer(*b.q);
  ASSERT_EQ(b.q->in.pt[0].n_bk, 3);
  b.q->d[0].pa[0] = {1, 4};
  b.q->d[0].pa[1] = {4, 7};
  quaywall::calc_pg(*b.q, 0, b.list);
  quaywall::calc_ph(*b.q, 0, b.list);
  quaywall::calc_pv(*b.q, 0, b.list);
  const quaywall::ForceSummary& g = b.q->g[0];
  // P 1.5, 6, 6, 10.5; arms above the plane 5, 4, 2, 1.
  EXPECT_NEAR(g.ph, 1.365 + 5.46 + 5.46 + 9.555, 1e-9);
  EXPECT_NEAR(g.mph, 6.825 + 21.84 + 10.92 + 9.555, 1e-9);
  // 0.415 x 1.5 = 0.6225 and 0.415 x 10.5 = 4.3575 are halves: to the even
  // neighbour, 0.622 and 4.358.
  EXPECT_NEAR(g.pv, 0.622 + 2.49 + 2.49 + 4.358, 1e-9);
  EXPECT_NEAR(g.mpv, 3.214 + 13.279 + 14.111 + 25.42, 1e-9);
}

TEST(Resultants, NegativeVerticalComponentIgnored) {
  // Layer 0 leans with ψ = -20°: ψ + δ = -5°, sin -> -0.087; with ep_neg its
  // rows are ignored and the rule lines join the text to the rows around it.
  Bench b;
  two_layers(*b.q);
  b.q->in.opt.ep_neg = 1;
  b.q->d[0].psi[0] = -20;
  quaywall::calc_pg(*b.q, 0, b.list);
  quaywall::calc_pv(*b.q, 0, b.list);
  EXPECT_NEAR(b.q->g[0].pv, 9.324 + 23.31, 1e-9);
  const auto dav = b.page("M_DAV0A.PFM");
  EXPECT_EQ(dav[9], sj(u8"   │   1│    3.000 │   -0.087 │ sin(ψ+δ) < 0 のため土圧を無視する  │"));
  EXPECT_EQ(dav[11], sj(u8"   ├──┼─────┼─────┼─────┬──────┬──────┤"));

  // The other way round: the layer before the ignored one closes with the
  // rule that opens onto the text.
  Bench c;
  two_layers(*c.q);
  c.q->in.opt.ep_neg = 1;
  c.q->d[0].psi[1] = -20;
  quaywall::calc_pg(*c.q, 0, c.list);
  quaywall::calc_pv(*c.q, 0, c.list);
  EXPECT_EQ(c.line("M_DAV0A.PFM", 11), sj(u8"   ├──┼─────┼─────┼─────┴──────┴──────┤"));
  EXPECT_EQ(c.line("M_DAV0A.PFM", 14), sj(u8"   ├──┼─────┼─────┼─────┬──────┬──────┤"));
}

TEST(Resultants, PointWithoutOrdinatesZeroesItsSums) {
  // The seismic case follows the normal case without a clearing of g: a point
  // without earth pressure must not keep the normal case's sums.
  Bench b;
  two_layers(*b.q);
  b.q->d[0].pa = {};
  b.q->g[0].ph = b.q->g[0].mph = b.q->g[0].pv = b.q->g[0].mpv = 99;
  EXPECT_EQ(quaywall::calc_pg(*b.q, 0, b.list), -1);
  EXPECT_EQ(quaywall::calc_ph(*b.q, 0, b.list), -1);
  EXPECT_EQ(quaywall::calc_pv(*b.q, 0, b.list), -1);
  EXPECT_EQ(b.q->g[0].ph + b.q->g[0].mph + b.q->g[0].pv + b.q->g[0].mpv, 0.0);
  EXPECT_FALSE(kbwtest::file_exists(b.dir.file("M_DAT0A.PFM")));
  // A wall back without points.
  b.q->in.pt[0].n_bk = 0;
  EXPECT_EQ(quaywall::calc_pv(*b.q, 0, b.list), -1);
  EXPECT_EQ(b.list_text(), "");
}

// ---------------------------------------------------------------- residual water
namespace {

struct Water {
  double rwl, front, crest, plane;
  int rw_bot, tide;
  int st;
  std::vector<double> pwf, yw;  // forces and arms of the rows
  double pw, mpw;
};

}  // namespace

TEST(ResidualWater, StatesAndPieces) {
  // γw 10; wall back from +3 down to -4; R.W.L. 2 unless stated.
  const Water cases[] = {
      // Crest above R.W.L., front 0 above the plane -5: a triangle over 2 m
      // (20 x 2 / 2 at 2/3 + 5) and a rectangle over 5 m (20 x 5 at 2.5).
      {2, 0, 3, -5, 0, 0, 3, {20, 100}, {5.667, 2.5}, 120, 113.34 + 250},
      // Crest +1 below R.W.L.: the pressure starts at the crest with 10; the
      // trapezoid gives two triangle rows at 2/3 and 1/3 of its height.
      {2, 0, 1, -5, 0, 0, 3, {5, 10, 100}, {5.667, 5.333, 2.5}, 115, 28.335 + 53.33 + 250},
      // Front below the plane: one triangle of 70 over 7 m.
      {2, -6, 3, -5, 0, 0, 3, {245}, {2.333}, 245, 571.585},
      // Front above the crest: the full difference as a rectangle from the crest.
      {2, 1.5, 1, -5, 0, 0, 3, {30}, {3.0}, 30, 90},
      // Lower end at the lowest wall-back point -4, arms from the plane -5.
      {2, 0, 3, -5, 1, 0, 3, {20, 80}, {5.667, 3.0}, 100, 113.34 + 240},
      // Difference rounding to 0.000, a crest below the lower end, H.W.L.
      {0.0004, 0, 3, -5, 0, 0, 1, {}, {}, 0, 0},
      {2, 0, -6, -5, 0, 0, 2, {}, {}, 0, 0},
      {2, 0, 3, -5, 0, 1, 0, {}, {}, 0, 0},
      // The pressure starting at the lower end itself does not act either:
      // R.W.L. at the plane below the crest, the crest at the plane below
      // R.W.L., R.W.L. at the lowest wall-back point -4.
      {-5, -6, 3, -5, 0, 0, 2, {}, {}, 0, 0},
      {2, 0, -5, -5, 0, 0, 2, {}, {}, 0, 0},
      {-4, -6, 3, -5, 1, 0, 2, {}, {}, 0, 0},
  };
  int n = 0;
  for (const Water& c : cases) {
    Bench b;
    ptest::wall_back(*b.q, 0, {{5, 3}, {5, -4}});
    b.q->in.dc.gw = 10;
    b.q->in.dc.rwl = c.rwl;
    b.q->in.dc.lwl = c.front;
    b.q->cs.crown_lvl = c.crest;
    b.q->cs.tide = c.tide;
    b.q->in.pt[0].y = c.plane;
    b.q->in.opt.rw_bot = c.rw_bot;
    b.q->g[0].pw = 7;
    quaywall::calc_zsu(*b.q, 0, b.list);
    const quaywall::ResidualWaterRecord& z = b.q->zsu[0];
    const std::string at = "case " + std::to_string(n++);
    ASSERT_EQ(z.st, c.st) << at;
    EXPECT_NEAR(b.q->g[0].pw, c.pw, 1e-9) << at;
    EXPECT_NEAR(b.q->g[0].mpw, c.mpw, 1e-9) << at;
    const auto page = b.page(quaywall::page_name(*b.q, "M_ZAN", 0));
    ASSERT_GE(page.size(), 2u) << at;
    EXPECT_EQ(page[1], std::to_string(page.size() - 2)) << at;
    if (c.st == 2) {
      EXPECT_EQ(page.back(), sj(u8"   この検討面で残留水圧は作用しない")) << at;
    }
    if (c.st != 3) continue;
    ASSERT_EQ(z.nr, static_cast<int>(c.pwf.size())) << at;
    for (int r = 0; r < z.nr; ++r) {
      EXPECT_NEAR(z.pwf[r], c.pwf[r], 1e-9) << at << " row " << r;
      EXPECT_NEAR(z.yw[r], c.yw[r], 1e-9) << at << " row " << r;
    }
  }
}

TEST(ResidualWater, PageOfTheActingState) {
  Bench b;
  ptest::wall_back(*b.q, 0, {{5, 3}, {5, -4}});
  b.q->in.dc.gw = 10;
  b.q->in.dc.rwl = 2;
  b.q->cs.crown_lvl = 3;
  b.q->in.pt[0].y = -5;
  quaywall::calc_zsu(*b.q, 0, b.list);
  const auto page = b.page("M_ZAN0A.PFM");
  const std::vector<std::string> want = {
      "M_ZAN0A.PFM",
      "11",
      "",
      "",
      sj(u8"    a点 <  -5.000m 面 >"),
      sj(u8"   ┌──┬──────────┬─────┬───┬──────┐"),
      sj(u8"   │番号│       p$Sw$Z       ｈ  │Ｐ$Sw$Z (kN/m)│  ｙ  │Ｍ$SPW$Z(kN･m/m)│"),
      sj(u8"   ├──┼──────────┼─────┼───┼──────┤"),
      sj(u8"   │  1 │1/2 x 20.000x  2.000│    20.000│ 5.667│    113.340 │"),
      sj(u8"   │  2 │      20.000x  5.000│   100.000│ 2.500│    250.000 │"),
      sj(u8"   ├──┼──────────┼─────┼───┼──────┤"),
      sj(u8"   │合計│                    │   120.000│      │    363.340 │"),
      sj(u8"   └──┴──────────┴─────┴───┴──────┘"),
  };
  EXPECT_EQ(page, want);
  const quaywall::ResidualWaterRecord& z = b.q->zsu[0];
  ASSERT_EQ(z.n, 2);
  EXPECT_EQ(z.shp[0], 0);
  EXPECT_EQ(z.shp[1], 1);
  EXPECT_EQ(z.pb[0], 20.0);
  EXPECT_EQ(z.yb[1], -5.0);
}
