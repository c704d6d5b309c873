// The pages of the study points, the other external forces and the dimension
// construction points, line by line for models set by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inputlist/check_list.h"
#include "tests/inputlist/pages/check_list_util.h"

namespace {

using iltest::col;
using iltest::u;
using iltest::operator+;
using V = std::vector<std::string>;

// Study points a (two wall-back points), b (none) and c (three, two soil layers).
std::unique_ptr<common::InputModel> points_model() {
  auto in = iltest::model();
  in->dc.n_pt = 3;
  // With 2 each point brings its own layers; with 1, as in the second test, the page takes a
  // single layer from in->soil. The slope angle beta comes from in->soil either way.
  in->dc.soil_mode = 2;
  in->wave.wave_on = 1;
  in->soil.beta = 5;
  // A point's blk_on uses the same slots; with these numbers slot 0 prints as A and slot 1 as B,
  // so a, which sets slot 1 alone, lists B.
  in->blk_no[0] = 0, in->blk_no[1] = 1;
  common::StudyPoint& a = in->pt[0];
  a.x = 0, a.y = 1, a.mu = 0.5;
  a.blk_on[1] = 1;
  a.n_bk = 2;
  a.bk_x = {12, 12}, a.bk_y = {3, 1};
  // dlt holds the normal angle, then the earthquake one. gam holds wet, submerged, saturated, but
  // the page prints saturated first: {18, 10, 20} shows as 20.00, 18.00, 10.00.
  a.soil.phi[0] = 30, a.soil.dlt[0] = {15, 15}, a.soil.gam[0] = {18, 10, 20};
  common::StudyPoint& b = in->pt[1];
  b.x = -1, b.y = -12.5, b.mu = 0.6;
  b.blk_on[0] = 1, b.blk_on[1] = 1;
  common::StudyPoint& c = in->pt[2];
  c.x = -1.5, c.y = -14, c.mu = 0.7;
  c.blk_on[0] = 1;
  c.n_bk = 3;
  // Neighbouring points bound the layers: these three give 3.000 to 1.000 with soil index 0 and
  // 1.000 to -14.000 with index 1.
  c.bk_x = {12, 12, 12}, c.bk_y = {3, 1, -14};
  c.soil.phi[0] = 30, c.soil.dlt[0] = {15, 7.5}, c.soil.gam[0] = {18, 10, 20};
  c.soil.phi[1] = 40, c.soil.dlt[1] = {15, 15}, c.soil.gam[1] = {20, 11, 21};
  // Each entry holds both x values, then both y values, front toe before rear: {{0, 12}, {1, 1}}
  // prints as (0.000, 1.000) and (12.000, 1.000).
  in->toe[0] = {{0, 12}, {1, 1}};
  in->toe[1] = {{-1, 12}, {-12.5, -12.5}};
  in->toe[2] = {{-1.5, 12.5}, {-14, -14}};
  return in;
}

V point_page(const common::InputModel& in) {
  return iltest::written([&](platform::TextWriter& w) { inputlist::chk_point(in, w); });
}

// Both study point tests begin with these lines, since soil_mode and wave_on change just what
// follows the last heading. Changes to the points, blocks or friction in points_model must be
// matched here.
const V kPointHead = iltest::kMarker1 + V{
    u(u8"【検討点】"),
    "",
    u(u8" ◎ 検討点一覧     a点   (  0.000,  1.000)  μ 0.5"),
    u(u8"                   b点   ( -1.000,-12.500)  μ 0.6"),
    u(u8"                   c点   ( -1.500,-14.000)  μ 0.7"),
    "",
    u(u8" ◎ 関連ﾌﾞﾛｯｸ      a点   B"),
    u(u8"                   b点   A B"),
    u(u8"                   c点   A"),
    "",
    u(u8" ◎ 土圧作用点     a点   1( 12.000,  3.000)"),
    u(u8"                         2( 12.000,  1.000)"),
    // b has no wall-back points: its line ends after the lead, and c's points
    // start a line of their own.
    std::string(19, ' '),
    u(u8"                   c点   1( 12.000,  3.000)"),
    u(u8"                         2( 12.000,  1.000)"),
    u(u8"                         3( 12.000,-14.000)"),
    "",
    u(u8" ◎ 背面土条件"),
};

TEST(StudyPoints, LayersOfEveryPointAndTheUpliftToes) {
  auto in = points_model();
  // b has no wall-back points and so no layer, which leaves it out of the soil table, yet its toes
  // are still listed.
  const V expect = kPointHead + V{
      col(u8"  ◇ タイプ", 43) + u(u8"複数層"),
      col(u8"  ◇ 地表面傾斜角 β (度)", 43) + " 5.000",
      col(u8"", 43) + u(u8"φ     δ    δe    飽和   湿潤   水中"),
      // Saturated, wet and submerged unit weights, in that order.
      u(u8"                   a点   3.000～  1.000  30.00  15.00  15.00  20.00  18.00  10.00"),
      u(u8"                   c点   3.000～  1.000  30.00  15.00   7.50  20.00  18.00  10.00"),
      u(u8"                         1.000～-14.000  40.00  15.00  15.00  21.00  20.00  11.00"),
      "",
      u(u8" ◎ 負の揚圧力     a点   前趾点(  0.000,  1.000)   後趾点( 12.000,  1.000)"),
      u(u8"                   b点   前趾点( -1.000,-12.500)   後趾点( 12.000,-12.500)"),
      u(u8"                   c点   前趾点( -1.500,-14.000)   後趾点( 12.500,-14.000)"),
      "",
  };
  iltest::expect_lines(point_page(*in), expect);
}

TEST(StudyPoints, SingleLayerFromTheGlobalSoilWithoutWaves) {
  auto in = points_model();
  // The points keep the soils set by points_model, and mode 1 must ignore them.
  in->dc.soil_mode = 1;
  // With 2 the toe list disappears, although in->toe is still filled, and the page ends after the
  // unit weights.
  in->wave.wave_on = 2;
  common::BackfillSoil& g = in->soil;
  g.phi[0] = 30, g.dlt[0] = {15, 7.5}, g.gam[0] = {18, 10, 20};
  // Labels are padded by bytes: those with $U3$Z go to 47 instead of 43, matching the four bytes
  // of $U and $Z.
  const V expect = kPointHead + V{
      col(u8"  ◇ タイプ", 43) + u(u8"単  層"),
      col(u8"  ◇ 地表面傾斜角 β (度)", 43) + " 5.000",
      col(u8"  ◇ 内部摩擦角   φ (度)", 43) + "30.000",
      col(u8"  ◇ 壁面摩擦角   δ (度)  常  時", 43) + "15.000",
      col(u8"                  δe(度)  地震時", 43) + " 7.500",
      col(u8"  ◇ 単位体積重量 (kN/m$U3$Z)  飽  和", 47) + "20.000",
      col(u8"                  (kN/m$U3$Z)  湿  潤", 47) + "18.000",
      col(u8"                  (kN/m$U3$Z)  水  中", 47) + "10.000",
      "",
  };
  iltest::expect_lines(point_page(*in), expect);
}

// ---------------------------------------------------------------------------

// A force row: the name left-aligned in 20 bytes, then V, H, X, Y.
std::string force_row(const char8_t* name, const char* values) {
  // 13 blanks and a 20-byte name field put the values at byte 33. 牽引力 takes 6 Shift-JIS bytes and
  // gets 14 blanks; a name over 20 bytes would push the values to the right.
  return col(u8"             ", 13) + col(name, 20) + values;
}

TEST(OtherForces, SlotsInTheirOrderWithTheirNoneLines) {
  auto in = iltest::model();
  // Storage order differs from print order: slot 2 is the wave slot and prints last, after slot 3,
  // H.W.L. normal, which has two forces. In frc the row comes first and the slot second, so
  // frc[1][3] is the second force of slot 3.
  in->dc.n_frc = {1, 0, 1, 2, 0};
  iltest::set_text(in->frc[0][0].name, u8"牽引力");
  in->frc[0][0].h = 17.5, in->frc[0][0].x = 0.5, in->frc[0][0].y = 3;
  iltest::set_text(in->frc[0][2].name, u8"波力");
  in->frc[0][2].v = -2.25, in->frc[0][2].h = 40, in->frc[0][2].x = 12, in->frc[0][2].y = -3.5;
  iltest::set_text(in->frc[0][3].name, u8"牽引力");
  in->frc[0][3].h = 35, in->frc[0][3].x = 0.5, in->frc[0][3].y = 3;
  iltest::set_text(in->frc[1][3].name, u8"船舶衝撃力ABCDEFGHIJ");  // 20 bytes: no padding
  in->frc[1][3].v = 100, in->frc[1][3].h = 250.125, in->frc[1][3].x = -0.75, in->frc[1][3].y = 2;
  const std::string columns = u(u8"              名    称               鉛直力   水平力    位置Ｘ   位置Ｙ");
  const V expect = iltest::kMarker1 + V{
      u(u8"【その他の外力】"),
      "",
      u(u8" ◎ 常  時 (L.W.L.)"),
      columns,
      force_row(u8"牽引力", "     0.000   17.500     0.500    3.000"),
      u(u8" ◎ 地震時 (L.W.L.)   その他の外力は登録されていません"),
      u(u8" ◎ 常  時 (H.W.L.)"),
      columns,
      force_row(u8"牽引力", "     0.000   35.000     0.500    3.000"),
      force_row(u8"船舶衝撃力ABCDEFGHIJ", "   100.000  250.125    -0.750    2.000"),
      u(u8" ◎ 地震時 (H.W.L.)   その他の外力は登録されていません"),
      // The wave slot last, its heading and column line in one.
      u(u8" ◎ 引波時    名    称               鉛直力   水平力    位置Ｘ   位置Ｙ"),
      force_row(u8"波力", "    -2.250   40.000    12.000   -3.500"),
      "",
  };
  iltest::expect_lines(iltest::written([&](platform::TextWriter& w) { inputlist::chk_force(*in, w); }), expect);
}

// Without a single force the page is still written: the title and one line for each slot, with no
// column line.
TEST(OtherForces, EverySlotEmpty) {
  auto in = iltest::model();
  const V expect = iltest::kMarker1 + V{
      u(u8"【その他の外力】"),
      "",
      u(u8" ◎ 常  時 (L.W.L.)   その他の外力は登録されていません"),
      u(u8" ◎ 地震時 (L.W.L.)   その他の外力は登録されていません"),
      u(u8" ◎ 常  時 (H.W.L.)   その他の外力は登録されていません"),
      u(u8" ◎ 地震時 (H.W.L.)   その他の外力は登録されていません"),
      u(u8" ◎ 引波時          その他の外力は登録されていません"),
      "",
  };
  iltest::expect_lines(iltest::written([&](platform::TextWriter& w) { inputlist::chk_force(*in, w); }), expect);
}

// ---------------------------------------------------------------------------

TEST(DimensionPoints, ListsSideBySideWithTheirEmptyHeaders) {
  auto in = iltest::model();
  common::DimPointList& d = in->dim;
  // Lists 0 and 1 share a block, as do 2 and 3, while list 4 stands alone. A block has as many
  // rows as its longer list: three for 0 and 3 points, two for 2 and 1.
  d.n_dim = {0, 3, 2, 1, 0};
  d.dim_x[1][0] = -1, d.dim_y[1][0] = -12.5;
  d.dim_x[1][1] = 0, d.dim_y[1][1] = -12.5;
  d.dim_x[1][2] = 12, d.dim_y[1][2] = -12.5;
  d.dim_x[2][0] = 12, d.dim_y[2][0] = 3;
  d.dim_x[2][1] = 12, d.dim_y[2][1] = 1;
  d.dim_x[3][0] = 12.5, d.dim_y[3][0] = -14.25;
  const std::string none_left = u(u8"           未登録     ");  // 22 bytes, as wide as the X Y header
  const std::string xy_left = u(u8"           Ｘ       Ｙ");
  const std::string xy_right = u(u8"                     Ｘ       Ｙ");
  // Where the right list runs out first, the row stops after the left pair without trailing
  // blanks, as in the second row of the inner list.
  const V expect = iltest::kMarker1 + V{
      u(u8"【寸法線用構成点】"),
      "",
      u(u8"       ◎ 上部用構成点                 ◎ 下部用構成点"),
      none_left + xy_right,
      // Without a point of the left list a row starts with the right list's text.
      "                 -1.000  -12.500",
      "                  0.000  -12.500",
      "                 12.000  -12.500",
      "",
      u(u8"       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点"),
      xy_left + xy_right,
      "        12.000    3.000                 12.500  -14.250",
      "        12.000    1.000",
      "",
      u(u8"       ◎ 標高用構成点"),
      none_left,
      "",
  };
  iltest::expect_lines(iltest::written([&](platform::TextWriter& w) { inputlist::chk_dimpt(*in, w); }), expect);
}

TEST(DimensionPoints, EmptyRightListAndElevations) {
  auto in = iltest::model();
  common::DimPointList& d = in->dim;
  // Covers the opposite gaps: a left list with an empty partner still gives its row, two empty
  // lists give headers and no row, and list 4 shows its points under an X Y header.
  d.n_dim = {1, 0, 0, 0, 2};
  d.dim_x[0][0] = 0, d.dim_y[0][0] = 3;
  d.dim_x[4][0] = 0, d.dim_y[4][0] = 3;
  d.dim_x[4][1] = -1, d.dim_y[4][1] = -11.7;
  const V text = iltest::written([&](platform::TextWriter& w) { inputlist::chk_dimpt(*in, w); });
  const V expect{u(u8"       ◎ 上部用構成点                 ◎ 下部用構成点"),
                 u(u8"           Ｘ       Ｙ                     未登録"),
                 "         0.000    3.000",
                 "",
                 u(u8"       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点"),
                 u(u8"           未登録                          未登録"),
                 "",
                 u(u8"       ◎ 標高用構成点"),
                 u(u8"           Ｘ       Ｙ"),
                 "         0.000    3.000",
                 "        -1.000  -11.700",
                 ""};
  // The comparison skips three marker lines, the title and an empty line; this check keeps begin()
  // + 5 inside the page.
  ASSERT_GT(text.size(), 5u);
  iltest::expect_lines(V(text.begin() + 5, text.end()), expect);
}

}  // namespace
