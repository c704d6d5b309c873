// The dimension chains of the division sheets: the sort of the point lists,
// the ticks, lines and arrows of the segments, the two text rows and the
// overall dimension.
#include <gtest/gtest.h>

#include "tests/divdraw/sheet/div_test_util.h"

namespace {

using namespace divtest;

std::string arrow(int x1, int y1, int x2, int y2) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "Y %4d %4d %4d %4d   40   20 2", x1, y1, x2, y2);
  return buf;
}
std::string tick_x(int p, int y) { return line(p - 12, y, p + 12, y, 0, 2); }
std::string tick_y(int x, int e) { return line(x, e - 12, x, e + 12, 0, 2); }

void set_list(divdraw::DivDraw& d, int l, const std::vector<double>& x, const std::vector<double>& y) {
  d.in.dim.n_dim[l] = static_cast<int>(x.size());
  for (std::size_t k = 0; k < x.size(); ++k) {
    d.in.dim.dim_x[l][k] = x[k];
    d.in.dim.dim_y[l][k] = y[k];
  }
}

TEST(DimensionChain, UpperListIsSortedAndDrawnWithItsOverallDimension) {
  auto d = section();
  plain_layout(*d);
  d->lay.vy_max = 4.0;  // the chain line P = 3600 − 400 − 150 = 3050
  set_list(*d, 0, {3.0, 0.0, 1.0}, {30.0, 0.0, 10.0});
  Dir dir;
  V got = dir.draw([&](platform::TextWriter& w) { EXPECT_EQ(divdraw::dv_chain_x(*d, w, 0), 0); });
  // Points at Y 5000, 4900, 4700; rows A at 3050 − 24, B at 3050 + 84, both
  // free from 5000 + 150. "1.000": w = 5·60/4 = 75, D = 4950 + 75 = 5025 <
  // 5150 − 30: row A, which then ends at 5025 − 150. "2.000": D = 4800 + 75
  // = 4875, not before 4875 − 30: row B. The 200-unit segment is an arrow,
  // the 100-unit one a line.
  V want{tick_x(3050, 5000), tick_x(3050, 4900), line(3050, 5000, 3050, 4900, 0, 2)};
  want += text(3026, 5025, 60, 90, "1.000");
  want += V{tick_x(3050, 4700), arrow(3050, 4900, 3050, 4700)};
  want += text(3134, 4875, 60, 90, "2.000");
  // Overall on P − 150 = 2900, its text at 2876, (5000 + 4700)/2 + 75.
  want += V{tick_x(2900, 5000), tick_x(2900, 4700), arrow(2900, 5000, 2900, 4700)};
  want += text(2876, 4925, 60, 90, "3.000");
  EXPECT_EQ(got, want);
  // The list stays sorted, the levels moved with their abscissas.
  EXPECT_EQ(d->in.dim.dim_x[0][0], 0.0);
  EXPECT_EQ(d->in.dim.dim_x[0][1], 1.0);
  EXPECT_EQ(d->in.dim.dim_x[0][2], 3.0);
  EXPECT_EQ(d->in.dim.dim_y[0][0], 0.0);
  EXPECT_EQ(d->in.dim.dim_y[0][1], 10.0);
  EXPECT_EQ(d->in.dim.dim_y[0][2], 30.0);
}

TEST(DimensionChain, LowerListPlacesATextOnRowAWhenBothRowsAreFull) {
  auto d = section();
  plain_layout(*d);
  d->lay.vy_min = 0.0;  // P = 3600 + 150 = 3750; rows A 3726, B 3834
  set_list(*d, 1, {0.0, 0.5, 1.0, 1.5}, {0, 0, 0, 0});
  Dir dir;
  V got = dir.draw([&](platform::TextWriter& w) { divdraw::dv_chain_x(*d, w, 1); });
  // D = 5050 (row A, ends 4900), 5000 (not < 4870: row B, ends 4850), 4950
  // (neither: row A at 4900 − 30 = 4870).
  V want{tick_x(3750, 5000), tick_x(3750, 4950), line(3750, 5000, 3750, 4950, 0, 2)};
  want += text(3726, 5050, 60, 90, "0.500");
  want += V{tick_x(3750, 4900), line(3750, 4950, 3750, 4900, 0, 2)};
  want += text(3834, 5000, 60, 90, "0.500");
  want += V{tick_x(3750, 4850), line(3750, 4900, 3750, 4850, 0, 2)};
  want += text(3726, 4870, 60, 90, "0.500");
  want += V{tick_x(3900, 5000), tick_x(3900, 4850), arrow(3900, 5000, 3900, 4850)};
  want += text(3876, 5000, 60, 90, "1.500");
  EXPECT_EQ(got, want);
}

TEST(DimensionChain, ShortListsDrawLittleOrNothing) {
  auto d = section();
  plain_layout(*d);
  d->lay.vy_max = 4.0;
  Dir dir;
  // One point: nothing, −1.
  set_list(*d, 0, {1.0}, {0});
  EXPECT_EQ(dir.draw([&](platform::TextWriter& w) { EXPECT_EQ(divdraw::dv_chain_x(*d, w, 0), -1); }), V{});
  // Two points within 0.0001: the first tick alone.
  set_list(*d, 0, {1.0, 1.00005}, {0, 0});
  EXPECT_EQ(dir.draw([&](platform::TextWriter& w) { divdraw::dv_chain_x(*d, w, 0); }), (V{tick_x(3050, 4900)}));
  // One segment of exactly 120 units: a plain line, and no overall dimension.
  set_list(*d, 0, {1.0, 2.2}, {0, 0});
  V one = dir.draw([&](platform::TextWriter& w) { divdraw::dv_chain_x(*d, w, 0); });
  V want{tick_x(3050, 4900), tick_x(3050, 4780), line(3050, 4900, 3050, 4780, 0, 2)};
  want += text(3026, 4915, 60, 90, "1.200");
  EXPECT_EQ(one, want);
}

TEST(DimensionChain, VerticalListsStandBeyondTheLargestAbscissa) {
  auto d = section();
  plain_layout(*d);
  d->lay.vx_max = 4.0;  // E = 5000 − 400 − 250 = 4350 (list 2), − 450 = 4150 (list 3)
  set_list(*d, 2, {0, 0, 0}, {2.5, 0.0, 2.0});
  Dir dir;
  V got = dir.draw([&](platform::TextWriter& w) { divdraw::dv_chain_y(*d, w, 2); });
  // Levels 0, 2, 2.5 at X 3600, 3400, 3350; rows A at E + 24, B at E − 84,
  // free from 3600 + 150. "2.000": D = 3500 + 75 (row A, ends 3425);
  // "0.500": D = 3375 + 75 = 3450, not before 3395: row B. Texts read at 180°.
  V want{tick_y(3600, 4350), tick_y(3400, 4350), arrow(3600, 4350, 3400, 4350)};
  want += text(3575, 4374, 60, 180, "2.000");
  want += V{tick_y(3350, 4350), line(3400, 4350, 3350, 4350, 0, 2)};
  want += text(3450, 4266, 60, 180, "0.500");
  EXPECT_EQ(got, want);

  set_list(*d, 3, {0, 0}, {0.0, 2.0});
  V outer = dir.draw([&](platform::TextWriter& w) { divdraw::dv_chain_y(*d, w, 3); });
  ASSERT_FALSE(outer.empty());
  EXPECT_EQ(outer[0], tick_y(3600, 4150));
}

}  // namespace
