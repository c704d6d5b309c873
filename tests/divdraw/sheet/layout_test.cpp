// Extent, scale and origin of the division sheets, and the transform of
// model points onto the turned sheet.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/divdraw/sheet/div_test_util.h"

namespace {

using namespace divtest;

TEST(DivExtent, TakesTheDrawnBlocksAndTheThreeTideLevels) {
  auto d = section();
  polygon(*d, 0, {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, 20, 20, 1.0, -2.0);
  // A block of no study point in use is not in the extent.
  polygon(*d, 1, {{0, 0}, {0, 50}, {50, 50}}, 20, 20, -30.0, -30.0);
  d->in.pt[0].blk_on[1] = 0;
  d->in.dc.hwl = 6.0;
  d->in.dc.lwl = -3.0;
  d->in.dc.rwl = 1.0;
  divdraw::dv_extent(*d);
  EXPECT_EQ(d->lay.xmin, 1.0);
  EXPECT_EQ(d->lay.xmax, 5.0);
  EXPECT_EQ(d->lay.ymin, -3.0);
  EXPECT_EQ(d->lay.ymax, 6.0);
  divdraw::dv_vext(*d);
  EXPECT_EQ(d->lay.vx_max, 5.0);
  EXPECT_EQ(d->lay.vy_min, -2.0);
  EXPECT_EQ(d->lay.vy_max, 2.0);
}

TEST(DivLayout, TallNarrowSectionIsScaledByItsHeightAndCentredAcross) {
  // 4 m wide, 9 m high: 4190/4 = 1047.5 and 2600/9 = 288.9 units a metre,
  // the smaller governs and fills the height, so ymin stays.
  auto d = section();
  d->lay.txt_size = 70;
  d->lay.xmin = 0;
  d->lay.xmax = 4;
  d->lay.ymin = -3;
  d->lay.ymax = 6;
  divdraw::dv_layout(*d);
  EXPECT_NEAR(d->lay.scale, 2600.0 / 9.0, 1e-9);
  EXPECT_NEAR(d->lay.ymin, -3.0, 1e-9);
  // org_y = 5900 − (4900 − 1155 − 710)/2 − 710 = 5900 − 1517 − 710.
  EXPECT_EQ(d->lay.org_y, 3673);
  EXPECT_EQ(d->lay.org_x, 3600);
  // The section and its ruler, org_y − 1155 to org_y + 710, centred on 3450.
  EXPECT_LE(std::abs((d->lay.org_y - 1155 + d->lay.org_y + 710) - 2 * 3450), 1);
}

TEST(DivLayout, WideSectionIsScaledByItsWidthAndItsSpareHeightSplitOneThirdBelow) {
  // 20 m wide, 2 m high: 4190/20 = 209.5 units a metre. The spare height
  // 2600 − 419 = 2181 units goes one third below: ymin drops by
  // 727/209.5 = 3.4702 m.
  auto d = section();
  d->lay.txt_size = 70;
  d->lay.xmin = -5;
  d->lay.xmax = 15;
  d->lay.ymin = 1;
  d->lay.ymax = 3;
  divdraw::dv_layout(*d);
  EXPECT_NEAR(d->lay.scale, 209.5, 1e-9);
  EXPECT_NEAR(d->lay.ymin, 1.0 - 727.0 / 209.5, 1e-9);
  EXPECT_EQ(d->lay.org_y, 5900 - 710);  // the width fills the room: no margin
}

TEST(DivLayout, SheetTransformCutsTowardZero) {
  auto d = section();
  plain_layout(*d);
  d->lay.scale = 3.0;
  // 2.9 m × 3 = 8.7 → 8; −1.1 m × 3 = −3.3 → −3.
  EXPECT_EQ(divdraw::sheet_x(d->lay, 2.9), 3592);
  EXPECT_EQ(divdraw::sheet_y(d->lay, 2.9), 4992);
  EXPECT_EQ(divdraw::sheet_x(d->lay, -1.1), 3603);
  EXPECT_EQ(divdraw::sheet_y(d->lay, -1.1), 5003);
  // A point absurdly far off the sheet stays a number of the sheet.
  EXPECT_EQ(divdraw::trunc_units(1e300), 1000000000);
  EXPECT_EQ(divdraw::trunc_units(-1e300), -1000000000);
}

}  // namespace
