// The sheet kit shared by the drawing programs: sheet coordinates cut toward
// zero within ±10^9 drawing units.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/sheet_kit.h"
#include "tests/support/test_support.h"

using kbwtest::ChangeDir;
using kbwtest::read_file;
using kbwtest::TempDir;

namespace {

TEST(SheetUnits, CutTowardZero) {
  struct Case {
    double v;
    int want;
  };
  // Toward zero on both sides, never to the nearest unit.
  for (const Case& c : {Case{2.9, 2}, Case{-2.9, -2}, Case{-0.7, 0}, Case{1227.9999, 1227}, Case{0.0, 0},
                        Case{1e9, 1000000000}, Case{-1e9, -1000000000}}) {
    EXPECT_TRUE(common::on_sheet(c.v)) << c.v;
    EXPECT_EQ(common::sheet_units(c.v, "x"), c.want) << c.v;
  }
}

TEST(SheetUnits, NoSheetCoordinate) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double v : {1e9 + 1, -1e9 - 1, 1e300, inf, -inf, std::nan("")}) {
    EXPECT_FALSE(common::on_sheet(v)) << v;
  }
}

TEST(SheetUnitsDeath, ValueOffEverySheetStopsTheRun) {
  TempDir d;
  ChangeDir cd(d.path());
  EXPECT_EXIT(common::sheet_units(2.5e9, "coordinate off the sheet"), testing::ExitedWithCode(1),
              "\\[error\\] coordinate off the sheet");
  EXPECT_EQ(read_file("mode.flg"), "-1\r\n");
}

}  // namespace
