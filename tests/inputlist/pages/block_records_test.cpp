// The block records of the print list: which blocks are written and in which
// order, the first form and keep-together line of each type, and the fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inputlist/check_list.h"
#include "tests/inputlist/pages/check_list_util.h"

namespace {

using iltest::u;
using iltest::operator+;
using V = std::vector<std::string>;

V records(const common::InputModel& in) {
  return iltest::written([&](platform::TextWriter& w) { inputlist::chk_block(in, w); });
}

// A model with n_pt study points and no block in any of them; every block
// record is an empty one until a test sets it.
std::unique_ptr<common::InputModel> blocks_model(int n_pt) {
  auto in = iltest::model();
  in->dc.n_pt = n_pt;
  for (auto& b : in->blk) b.type = -1;
  return in;
}

// Block j, lettered by print position p, in study point k.
common::WallBlock& add(common::InputModel& in, int j, int type, int p, int k, const char8_t* name) {
  common::WallBlock& b = in.blk[j];
  b.type = static_cast<short>(type);
  in.blk_no[j] = p;
  in.pt[k].blk_on[j] = 1;
  iltest::set_text(b.name, name);
  return b;
}

void rectangle(common::WallBlock& b) {
  b.px[0] = 12, b.py[0] = 2;
  b.gam_s = 22.6, b.gam = 22.6, b.gam_w = 12.5;
  b.x0 = 0, b.y0 = 1;
}

const V kRectangleFields{"02    12.000", "03     2.000", "04   22.600", "05   22.600", "06   12.500",
                         "07     0.000", "08     1.000"};

TEST(BlockRecords, ByLetterThenIndexOnlyBlocksInUse) {
  auto in = blocks_model(2);
  rectangle(add(*in, 0, 1, 2, 1, u8"上部工"));
  common::WallBlock& h = add(*in, 1, 4, 0, 0, u8"重量ブロック");
  h.w = 1234.5, h.vc = 50.25, h.b = 5, h.h = 3, h.l = 10, h.coef = 0.9, h.xg = 2.5, h.yg = 1.5;
  h.gam = 23, h.gam_w = 13, h.x0 = -1, h.y0 = -2;
  common::WallBlock& c = add(*in, 2, 8, 2, 1, u8"方塊");
  c.vc = 4.5, c.b = 2, c.h = 1.5, c.l = 3, c.xg = 10.75, c.yg = -4.25, c.gam = 23, c.x0 = 10, c.y0 = -5;
  c.mirror = 1;
  // Not written: a block of study point c, which is not in use (n_pt 2), and
  // an empty record that a study point names.
  add(*in, 3, 0, 1, 2, u8"未使用");
  in->pt[1].blk_on[4] = 1;
  in->blk_no[4] = 1;

  const V expect = V{"$1  KBW_BKH.PFM", u(u8"00  Aブロック"), u(u8"01  《重量ブロック》"), "02   1234.500",
                     "03    50.250", "04     5.000", "05     3.000", "06    10.000", "07  0.90", "08     2.500",
                     "09     1.500", "10    23.000", "11    13.000", "12    -1.000", "13    -2.000",
                     // Two blocks lettered C, in index order: the rectangle, then the catalogue block.
                     "$0  KBW_BKK.PFM", u(u8"00  Cブロック"), u(u8"01  《上部工》")} +
                   kRectangleFields +
                   V{"$0  KBW_BKSK.PFM", u(u8"00  Cブロック"), u(u8"01  《方塊》"), "03     4.500", "04     2.000",
                     "05     1.500", "06     3.000",
                     // The centroid relative to the origin: 10.75 - 10 and -4.25 - (-5).
                     "08     0.750", "09     0.750", "10    23.000", "12    10.000", "13    -5.000",
                     u(u8"14  右向き"), "$E"};
  iltest::expect_lines(records(*in), expect);
}

TEST(BlockRecords, PolygonRowsOfThreeVerticesWithDashGroups) {
  auto in = blocks_model(1);
  rectangle(add(*in, 0, 1, 0, 0, u8"上部工"));
  common::WallBlock& p = add(*in, 1, 0, 1, 0, u8"異形");
  p.n = 7;
  for (int v = 0; v < 7; ++v) p.px[v] = v + 0.5, p.py[v] = -v;
  p.gam_s = 23, p.gam = 22.5, p.gam_w = 12.75, p.x0 = 1.25, p.y0 = -3;
  // A polygon without vertices: no vertex rows, the count 0 + 9 in two columns.
  add(*in, 2, 0, 2, 0, u8"空");

  const V expect = V{"$1  KBW_BKK.PFM", u(u8"00  Aブロック"), u(u8"01  《上部工》")} + kRectangleFields +
                   V{// Seven vertices are three rows; 3 + 9 lines kept together.
                     "$R  12", "$0  KBW_BKN0.PFM", u(u8"00  Bブロック"), u(u8"01  《異形》"), "02   23.000",
                     "03   22.500", "04   12.750", "05     1.250", "06    -3.000",
                     "$0  KBW_BKN1.PFM", u(u8"00   1│"), "01     0.500", "02     0.000", u(u8"03   2│"),
                     "04     1.500", "05    -1.000", u(u8"06   3│"), "07     2.500", "08    -2.000",
                     "$0  KBW_BKN1.PFM", u(u8"00   4│"), "01     3.500", "02    -3.000", u(u8"03   5│"),
                     "04     4.500", "05    -4.000", u(u8"06   6│"), "07     5.500", "08    -5.000",
                     "$0  KBW_BKN1.PFM", u(u8"00   7│"), "01     6.500", "02    -6.000", u(u8"03  --│"),
                     "04  --------", "05  --------", u(u8"06  --│"), "07  --------", "08  --------",
                     "$0  KBW_BKN2.PFM",
                     "$R   9", "$0  KBW_BKN0.PFM", u(u8"00  Cブロック"), u(u8"01  《空》"), "02    0.000",
                     "03    0.000", "04    0.000", "05     0.000", "06     0.000", "$0  KBW_BKN2.PFM", "$E"};
  iltest::expect_lines(records(*in), expect);
}

// A caisson of the example's kind: 3 cells across, 2 along.
common::WallBlock& caisson(common::InputModel& in, int j, int p) {
  common::WallBlock& b = add(in, j, 2, p, 0, u8"ケーソン");
  b.sub = 3;
  b.gam = 24, b.gam_w = 13.9;
  b.wid = {12.0, 0.25, 0.4, 1.0};
  b.len = {20.0, 0.4, 0.2, 0};
  b.hgt = {13.5, 0.7, 0.8, 0};
  b.hch = {0.2, 0, 0.4, 0};
  b.nx = 3, b.ny = 2;
  b.cw_x = {3.55, 3.6, 3.55};
  b.cw_y = {4.65, 4.8};
  b.x0 = -1, b.y0 = -12.5;
  return b;
}

TEST(BlockRecords, CaissonCellRowsAndDashesForDimensionsNotGiven) {
  auto in = blocks_model(1);
  common::WallBlock& a = caisson(*in, 0, 0);
  a.wid[3] = 0.00005;  // below 0.0001: not given
  common::WallBlock& b = caisson(*in, 1, 1);
  b.type = 3;          // a cellular block, with fill and one cell each way
  b.sub = 7;
  b.nx = 1, b.ny = 1;
  b.n_fill = 2;
  iltest::set_text(b.fill_name[0], u8"蓋コンクリート");  // 14 bytes, padded to 16
  iltest::set_text(b.fill_name[1], u8"中詰砂");
  b.fill_t = {0.5, 12.3};
  b.fill_gs = {22.6, 20};
  b.fill_g = {22.6, 18};
  b.fill_gw = {12.5, 10};

  auto head = [](const char8_t* letter, const char8_t* shape, const char* wid3) {
    return V{u(letter), u(u8"01  《ケーソン》"), u(shape), "03   24.000", "04   13.900", "05  12.000", "06   0.400",
             wid3, "08  20.000", "09   0.400", "10   0.200", "11  13.500", "12   0.700", "13   0.250",
             "14   0.800", "15   0.400"};
  };
  const V expect =
      V{"$1  KBW_BKS0.PFM"} + head(u8"00  Aブロック", u8"02  水平形状、片側", "07  ------") +
      V{"16    3", "17    2", "18   3.550", "19   4.650", "20    -1.000", "21   -12.500",
        // Cells 2 and 3 across beside cell 2 along; there is no third cell along.
        "$0  KBW_BKS1.PFM", "00   3.600", "01   4.800", "$0  KBW_BKS1.PFM", "00   3.550", "01  ------",
        "$0  KBW_BKS2.PFM", "00   0.200",
        // max(1, 1) + 2 + 23 lines kept together.
        "$R  26", "$0  KBW_BKS0.PFM"} +
      head(u8"00  Bブロック", u8"02  フーチングなし", "07   1.000") +
      V{"16    1", "17    1", "18   3.550", "19   4.650", "20    -1.000", "21   -12.500", "$0  KBW_BKS2.PFM",
        "00   0.200", "$0  KBW_BKS3.PFM", "$0  KBW_BKS4.PFM", "00   0.500", u(u8"01  蓋コンクリート  "),
        "02  22.600", "03  22.600", "04  12.500", "$0  KBW_BKS4.PFM", "00  12.300", u(u8"01  中詰砂          "),
        "02  20.000", "03  18.000", "04  10.000", "$0  KBW_BKS5.PFM", "$E"};
  iltest::expect_lines(records(*in), expect);
}

TEST(BlockRecords, CaissonAfterTheFirstKeepsItsLinesTogether) {
  // nx 3, ny 2, no fill layers: 3 + 0 + 23.
  auto in = blocks_model(1);
  rectangle(add(*in, 0, 1, 0, 0, u8"上部工"));
  caisson(*in, 1, 1);
  const V text = records(*in);
  ASSERT_GT(text.size(), 11u);
  EXPECT_EQ(text[10], "$R  26");
  EXPECT_EQ(text[11], "$0  KBW_BKS0.PFM");
}

// An L-shaped block of subtype sub.
common::WallBlock& lblock(common::InputModel& in, int j, int p, int sub) {
  common::WallBlock& b = add(in, j, 5, p, 0, u8"Ｌ型");
  b.sub = static_cast<short>(sub);
  b.x0 = 2, b.y0 = -4, b.gam = 24.5, b.gam_w = 14.5;
  b.wid = {4.0, 0.5, 0.6, 1.5};
  b.hgt = {5.0, 0.8, 0.7, 0.9};
  b.len = {10.0, 0.35, 0, 0};
  b.hch = {0.3, 0.25, 0, 0};
  return b;
}

TEST(BlockRecords, LShapedBlocksByShape) {
  auto in = blocks_model(1);
  common::WallBlock& a = lblock(*in, 0, 0, 1);
  a.n_fill = 1;
  iltest::set_text(a.fill_name[0], u8"裏込石");
  a.fill_t[0] = 4.2, a.fill_gs[0] = 20, a.fill_g[0] = 18, a.fill_gw[0] = 10;
  lblock(*in, 1, 1, 3);
  lblock(*in, 2, 2, 4);
  lblock(*in, 3, 3, 2);

  auto fields = [](const char8_t* letter, const char8_t* shape) {
    return V{u(letter), u(u8"01  《Ｌ型》"), u(shape), "03    2.000", "04   -4.000", "05   24.500", "06   14.500",
             "07   4.000", "08   5.000", "09  10.000", "10   0.500", "11   0.800", "12   0.350", "13   0.600",
             "14   0.700", "15   0.300"};
  };
  const V toe{"16   1.500", "17   0.900", "18   0.250"};
  const V expect =
      V{"$1  KBW_BKL0.PFM"} + fields(u8"00  Aブロック", u8"02  フーチング水平") + toe +
      V{"$0  KBW_BKL2.PFM", "$0  KBW_BKS4.PFM", "00   4.200", u(u8"01  裏込石          "), "02  20.000",
        "03  18.000", "04  10.000", "$0  KBW_BKS5.PFM",
        // The inclined front wall and the block without toe have no toe fields.
        "$R  20", "$0  KBW_BKL1.PFM"} +
      fields(u8"00  Bブロック", u8"02  前 壁 傾 斜   ") + V{"$R  20", "$0  KBW_BKL3.PFM"} +
      fields(u8"00  Cブロック", u8"02  フーチングなし") + V{"$R  21", "$0  KBW_BKL0.PFM"} +
      fields(u8"00  Dブロック", u8"02  フーチング台形") + toe + V{"$E"};
  iltest::expect_lines(records(*in), expect);
}

TEST(BlockRecords, BoxShapes) {
  const char8_t* const shapes[] = {u8"02  フーチングなし", u8"02  水平形状、両側", u8"02  台形形状、両側",
                                   u8"02  水平形状、片側", u8"02  台形形状、片側", u8"02  フーチングなし"};
  for (int sub = 0; sub <= 5; ++sub) {
    auto in = blocks_model(1);
    caisson(*in, 0, 0).sub = static_cast<short>(sub);
    const V text = records(*in);
    ASSERT_GT(text.size(), 3u);
    EXPECT_EQ(text[3], u(shapes[sub])) << sub;
  }
}

TEST(BlockRecords, NoBlockInUseLeavesTheEndLineAlone) {
  auto in = blocks_model(0);
  caisson(*in, 0, 0);
  EXPECT_EQ(records(*in), V{"$E"});
}

}  // namespace
