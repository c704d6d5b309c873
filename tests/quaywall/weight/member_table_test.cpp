// Member tables: the row arithmetic, subtotals and totals, and the two pages
// with their separators and line counts, worked by hand.
#include "tests/quaywall/weight/weight_test_util.h"

namespace {

using quaywall::MemberRow;
using quaywall::TableLayout;
using weighttest::Section;
using weighttest::sj;

// Two groups about the block origin (1, -1):
//   A    1 x 2 x 3 box, 2 of them, 10 kN/m3 at (0.5, 1.5): V 12, W 120 at (1.5, 0.5)
//        1 x 2 x 3 prism deducted, 1, at (0.5, 1):         V -3, W -30 at (1.5, 0)
//   Z    a row of count 0 closing the group: computed, never printed
//   subtotal V 9, W 90, x 135 / 90 = 1.5, y 60 / 90 = 0.667
//   B    1 x 1 x 1 box of unit weight 0 at (0.5, 0.5):     V 1, W 0
//   subtotal W 0: centroid 0, 0
// Totals V 10, W 90 at (1.5, 0.667).
std::vector<MemberRow> two_groups() {
  std::vector<MemberRow> rows;
  quaywall::add_row(rows, "A", 1, 2, 3, 1, 2, 10, 0.5, 1.5);
  quaywall::add_row(rows, "", 1, 2, 3, -2, 1, 10, 0.5, 1.0);
  quaywall::add_row(rows, "Z", 1, 1, 1, 1, 0, 10, 0.5, 0.5);
  quaywall::close_group(rows);
  quaywall::add_row(rows, "B", 1, 1, 1, 1, 1, 0, 0.5, 0.5);
  quaywall::close_group(rows);
  return rows;
}

TEST(MemberTable, ArithmeticAndTheCellularPages) {
  Section s;
  common::WallBlock& b = s.block(0, 3, 0, 0, 0);
  b.x0 = 1.0;
  b.y0 = -1.0;
  std::vector<MemberRow> rows = two_groups();
  quaywall::calc_mtbl(s.q(), 0, 1, rows);
  const quaywall::BlockResult& r = s.q().blk_res[0][1];
  EXPECT_DOUBLE_EQ(r.sv, 10.0);
  EXPECT_DOUBLE_EQ(r.sw, 90.0);
  EXPECT_DOUBLE_EQ(r.xg, 1.5);
  EXPECT_DOUBLE_EQ(r.yg, 0.667);
  EXPECT_EQ(rows[2].kind, quaywall::kRowLast);
  EXPECT_DOUBLE_EQ(rows[3].v, 9.0);
  EXPECT_DOUBLE_EQ(rows[3].y, 0.667);
  EXPECT_EQ(rows[5].x, 0.0);

  weighttest::with_list(s.q(), [&](platform::TextWriter& list) {
    quaywall::wr_mtbl(s.q(), 0, 1, list, rows, TableLayout::kCellular);
  });
  std::vector<std::string> ls = s.lines("LIST.PDT");
  EXPECT_EQ(std::vector<std::string>(ls.begin() + 2, ls.end()),
            (std::vector<std::string>{"$0  FKVV_000.PFM", "$0  FKVM_000.PFM"}));

  // 8 + 1 + 1 + 0 (count 0) + 2 (subtotal) + 2 (kind 1) + 2 (subtotal) = 16.
  weighttest::expect_lines(
      s.lines("FKVV_000.PFM"),
      {"FKVV_000.PFM", "16", "", sj(u8"    《A:BLK0》"),
       sj(u8"   ┌────────┬───────────┬─┬────┬────┬─────┐"),
       sj(u8"   │  名        称  │ 形状寸法 (m)         │数│   Ｖ   │ γ－γ'│    Ｗ    │"),
       sj(u8"   │                │                      │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │"),
       sj(u8"   ├────────┼───────────┼─┼────┼────┼─────┤"),
       sj(u8"   │A               │ 1.00x 2.00x 3.000    │ 2│  12.000│  10.000│   120.000│"),
       sj(u8"   │                │ 1.00x 2.00x 3.000x1/2│ 1│  -3.000│  10.000│   -30.000│"),
       // the count-0 row that closes the group writes nothing, not even its separator
       sj(u8"   │    小  計      │                          │   9.000│        │    90.000│"),
       sj(u8"   ├────────┼───────────┬─┼────┼────┼─────┤"),
       sj(u8"   │B               │ 1.00x 1.00x 1.000    │ 1│   1.000│   0.000│     0.000│"),
       sj(u8"   ├────────┼───────────┴─┼────┼────┼─────┤"),
       sj(u8"   │    小  計      │                          │   1.000│        │     0.000│"),
       sj(u8"   ├────────┼─────────────┼────┼────┼─────┤"),
       sj(u8"   │    合  計      │                          │  10.000│        │    90.000│"),
       sj(u8"   └────────┴─────────────┴────┴────┴─────┘")});
  weighttest::expect_lines(
      s.lines("FKVM_000.PFM"),
      {"FKVM_000.PFM", "16", "", sj(u8"    《A:BLK0》"),
       sj(u8"   ┌────────┬─────┬────┬────┬──────┬──────┐"),
       sj(u8"   │  名        称  │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │"),
       sj(u8"   │                │  Ｗ (kN) │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │"),
       sj(u8"   ├────────┼─────┼────┼────┼──────┼──────┤"),
       sj(u8"   │A               │   120.000│   1.500│   0.500│     180.000│      60.000│"),
       sj(u8"   │                │   -30.000│   1.500│   0.000│     -45.000│       0.000│"),
       sj(u8"   │    小  計      │    90.000│   1.500│   0.667│     135.000│      60.000│"),
       sj(u8"   ├────────┼─────┼────┼────┼──────┼──────┤"),
       sj(u8"   │B               │     0.000│   1.500│  -0.500│       0.000│       0.000│"),
       sj(u8"   ├────────┼─────┼────┼────┼──────┼──────┤"),
       sj(u8"   │    小  計      │     0.000│   0.000│   0.000│       0.000│       0.000│"),
       sj(u8"   ├────────┼─────┼────┼────┼──────┼──────┤"),
       sj(u8"   │    合  計      │    90.000│*  1.500│*  0.667│     135.000│      60.000│"),
       sj(u8"   └────────┴─────┴────┴────┴──────┴──────┘")});
}

TEST(MemberTable, LShapedLayoutMarksTheSubtotalCentroidAndNamesItsWeightLabel) {
  Section s;
  s.block(0, 5, 0, 0, 0);
  std::vector<MemberRow> rows = two_groups();
  quaywall::calc_mtbl(s.q(), 0, 0, rows);
  weighttest::with_list(s.q(), [&](platform::TextWriter& list) {
    quaywall::wr_mtbl(s.q(), 0, 0, list, rows, TableLayout::kLShaped);
  });
  std::vector<std::string> vv = s.lines("BKVV_000.PFM");
  ASSERT_EQ(vv.size(), 18u);
  EXPECT_EQ(vv[3], sj(u8"    《A:BLK0》 重量の算定"));
  EXPECT_EQ(vv[5], sj(u8"   │  名        称  │ 形状寸法 (m)           │数│   Ｖ   │   γ   │    Ｗ    │"));
  std::vector<std::string> vm = s.lines("BKVM_000.PFM");
  ASSERT_EQ(vm.size(), 18u);
  EXPECT_EQ(vm[3], sj(u8"    《A:BLK0》 重心の算定"));
  // Origin (0, 0): Wy = 120 x 1.5 - 30 x 1 = 150, the subtotal at (0.5, 150 / 90 = 1.667),
  // marked as a centroid.
  EXPECT_EQ(vm[10], sj(u8"   │    小  計      │    90.000│*  0.500│*  1.667│      45.000│     150.000│"));
}

TEST(MemberTable, ATotalThatRoundsToZeroHasItsCentroidAtZero) {
  Section s;
  s.block(0, 3, 0, 0, 0).x0 = 5.0;
  std::vector<MemberRow> rows;
  quaywall::add_row(rows, "A", 0.01, 0.01, 0.01, 1, 1, 400, 1, 1);  // V 1e-6 -> 0
  quaywall::close_group(rows);
  quaywall::calc_mtbl(s.q(), 0, 0, rows);
  EXPECT_EQ(s.q().blk_res[0][0].sw, 0.0);
  EXPECT_EQ(s.q().blk_res[0][0].xg, 0.0);
  EXPECT_EQ(s.q().blk_res[0][0].yg, 0.0);
}

}  // namespace
