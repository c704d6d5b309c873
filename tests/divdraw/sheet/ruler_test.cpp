// The level ruler of the division sheets: order of the levels, spacing of
// the leaders, texts and the water-level symbol.
#include <gtest/gtest.h>

#include "tests/divdraw/sheet/div_test_util.h"

namespace {

using namespace divtest;

// The water-level symbol with its apex at (X, Y): the upright symbol (apex
// (0, 0), corners (−25, −50) and (25, −50), bars at 10, 20 and 30 below the
// water line, 150, 100 and 50 long) turned so that a local point (u, v) lies
// at (X + v, Y − u).
V wlmark(int X, int Y) {
  return {line(X, Y, X - 50, Y + 25, 0, 2),           line(X - 50, Y + 25, X - 50, Y - 25, 0, 2),
          line(X - 50, Y - 25, X, Y, 0, 2),           line(X + 10, Y + 75, X + 10, Y - 75, 0, 2),
          line(X + 20, Y + 50, X + 20, Y - 50, 0, 2), line(X + 30, Y + 25, X + 30, Y - 25, 0, 2)};
}

// With the plain layout (org_y 5000, text size 70) every leader starts at
// Y 5150; a bent one turns at 5185 and 5220; it ends at 5220 + 35·17 + 150
// = 5965 for a tide level and 5220 + 35·11 = 5605 for another level. Texts
// stand at 5220 + 35·15 = 5745, 14 units before the leader; the symbol's
// apex at 5965 − 35 − 75 = 5855.
V straight(int x, int kind_end) { return {line(x, 5150, x, kind_end, 0, 2)}; }
V bent(int xl, int xa, int kind_end) {
  return {line(xl, 5150, xl, 5185, 0, 2), line(xl, 5185, xa, 5220, 0, 2), line(xa, 5220, xa, kind_end, 0, 2)};
}
V label(int xa, const std::string& t) { return text(xa - 14, 5745, 70, 90, t); }

TEST(LevelRuler, EqualLevelsKeepTheExchangeOrderAndCloseLevelsArePushedOn) {
  auto d = section();
  plain_layout(*d);
  d->in.dc.hwl = 3.0;
  d->in.dc.rwl = 3.0;  // H.W.L. = R.W.L.
  d->in.dc.lwl = 1.0;
  d->lay.crest = 5.0;
  d->lay.vy_min = 0.0;
  Dir dir;
  V got = dir.draw([&](platform::TextWriter& w) { divdraw::dv_ruler(*d, w); });

  // Exchange sort of H3 R3 L1 C5 V0: C5 goes first by exchange with H3, which
  // moves behind R3, so R.W.L. precedes H.W.L. (an order-keeping sort would
  // list H.W.L. first). Sheet X: 5.0 → 3100, 3.0 → 3300, 1.0 → 3500, 0 → 3600.
  // The second level 3.0 lies 0 from the first: pushed to 3300 + 112 = 3412;
  // L.W.L. lies 88 beyond it: 3524; the lowest vertex 76 beyond: 3636.
  V want = straight(3100, 5605);
  want += label(3100, "       +5.000");
  want += straight(3300, 5965);
  want += label(3300, "R.W.L  +3.000");
  want += wlmark(3300, 5855);
  want += bent(3300, 3412, 5965);
  want += label(3412, "H.W.L  +3.000");
  want += wlmark(3412, 5855);
  want += bent(3500, 3524, 5965);
  want += label(3524, "L.W.L  +1.000");
  want += wlmark(3524, 5855);
  want += bent(3600, 3636, 5605);
  want += label(3636, "       +0.000");
  EXPECT_EQ(got, want);
}

TEST(LevelRuler, ElevationPointsAtANamedLevelAreNotListedAgain) {
  auto d = section();
  plain_layout(*d);
  d->in.dc.hwl = 10.0;
  d->in.dc.rwl = 8.0;
  d->in.dc.lwl = 6.0;
  d->lay.crest = 12.0;
  d->lay.vy_min = 0.0;
  // 8.00005 lies within 0.0001 of R.W.L.; 12.0 is the crest; 4.0 twice is
  // listed twice; −2.0 below everything is listed.
  d->in.dim.n_dim[4] = 5;
  const double lv[] = {8.00005, 4.0, 12.0, 4.0, -2.0};
  for (int k = 0; k < 5; ++k) d->in.dim.dim_y[4][k] = lv[k];
  Dir dir;
  V got = dir.draw([&](platform::TextWriter& w) { divdraw::dv_ruler(*d, w); });
  V texts;
  for (std::size_t k = 0; k + 1 < got.size(); ++k) {
    if (got[k][0] == 'K') texts.push_back(got[k + 1]);
  }
  EXPECT_EQ(texts, (V{"      +12.000", "H.W.L +10.000", "R.W.L  +8.000", "L.W.L  +6.000", "       +4.000",
                      "       +4.000", "       +0.000", "       -2.000"}));
}

}  // namespace
