// The drawing kusabi1.pzk of the governing wedge, checked against the sheet
// coordinates worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/wedgecalc/run.h"

namespace {

using kbwtest::fmt;
using kbwtest::Kusabi;
using kbwtest::sjis;
using kbwtest::WedgeRun;

constexpr double kPi = 3.141592653589793;

std::string L(int x1, int y1, int x2, int y2, const char* style_pen) {
  return fmt("L %4d %4d %4d %4d %s", x1, y1, x2, y2, style_pen);
}
std::string K(int x, int y, int size, int angle) { return fmt("K %4d %4d %4d %4d %4d 2", x, y, size, size, angle); }

// The thrust of angle om in the trial list (its second column).
double listed_thrust(const std::vector<std::string>& csv, int om) {
  for (std::size_t i = 4; i < csv.size(); ++i)
    if (std::atoi(csv[i].c_str()) == om) return std::atof(csv[i].c_str() + csv[i].find(',') + 1);
  return 0.0;
}

TEST(WedgeDrawing, WallWithWaterAndSurcharge) {
  // H = 10 m vertical, Hw = 4 m, 10 kN/m² on the horizontal ground to 50 m;
  // φ = 30°, δ = 15°. The weight is F·cot ω as in the dry wall, so the
  // governing angle is that of Coulomb's wedge on the whole-degree grid, 57°.
  Kusabi k;
  k.hw = 4.0;
  k.ground = {{50.0, 0.0, 10.0}};
  WedgeRun r;
  ASSERT_EQ(r.run(k).status, 0);
  ASSERT_EQ(r.lines("kusabi.ans")[0], "57");
  const std::vector<std::string> csv = r.lines(kbwtest::trial_list_name());
  EXPECT_TRUE(kbwtest::all_crlf(r.bytes("kusabi1.pzk")));

  // The exit lies on the ground, so the sheet spans H + 5 = 15 m: d = 2000/15
  // units a metre; the heel and the top are at x 0, so e = 500.
  const double d = 2000.0 / 15.0;
  auto sx = [d](double x) { return static_cast<int>(x * d + 500.0); };
  auto sy = [d](double y) { return 2000 - static_cast<int>((y + 10.0) * d); };
  const double x = 10.0 / std::tan(57.0 * kPi / 180.0);  // exit, 6.494 m
  const int bx = sx(x + 5.0);                              // end of the drawn ground, 2032
  const int ex = sx(x);                                    // exit on the sheet, 1365
  const int top = sy(0.0);                                 // 667
  const int load = sy(1.0);                                // 0.1·q above the ground, 534

  std::vector<std::string> want = {"QV_DTS1.PZK", "45 30", sjis(u8"# レイアウト枠"), sjis(u8"# 形状"),
                                   L(250, 2000, bx, 2000, "0 4"),
                                   // back face, then the ground cut 5 m beyond the exit
                                   L(500, 2000, 500, top, "0 4"), L(500, top, bx, top, "0 4"),
                                   L(500, load, bx, load, "0 2"),
                                   K(static_cast<int>((500 + bx) * 0.5 - 112), load, 50, 0),
                                   sjis(u8"q=10.000kN/㎡")};
  for (int xs = 500; xs < bx; xs += 50) {
    want.push_back(L(xs, top, xs, top - 133, "0 2"));
    want.push_back(L(xs, top, xs - 20, top - 40, "0 2"));
    want.push_back(L(xs, top, xs + 20, top - 40, "0 2"));
  }
  const std::vector<std::string> rest = {
      L(bx, top, bx, load, "0 2"), L(bx, top, bx - 20, top - 40, "0 2"), L(bx, top, bx + 20, top - 40, "0 2"),
      // failure line
      L(500, 2000, ex, top, "0 2"),
      // width b
      L(500, 200, ex, 200, "0 1"), L(500, 200, 520, 210, "0 1"), L(500, 200, 520, 190, "0 1"),
      L(ex, 200, ex - 20, 210, "0 1"), L(ex, 200, ex - 20, 190, "0 1"), L(500, 150, 500, 250, "0 1"),
      L(ex, 150, ex, 250, "0 1"), K(static_cast<int>((500 + ex) * 0.5 - 80), 200, 50, 0), fmt("b=%1.3lf", x),
      // H, 200 units left of the face
      L(300, top, 300, 2000, "0 1"), L(300, top, 310, top + 20, "0 1"), L(300, top, 290, top + 20, "0 1"),
      L(300, 2000, 310, 1980, "0 1"), L(300, 2000, 290, 1980, "0 1"), L(250, top, 350, top, "0 1"),
      K(300, (top + 2000) / 2 + 87, 50, 90), "H=10.000",
      // Hw, 100 units left of the face: its top at sy(−6) = 1467
      L(400, 1467, 400, 2000, "0 1"), L(400, 1467, 410, 1487, "0 1"), L(400, 1467, 390, 1487, "0 1"),
      L(400, 2000, 410, 1980, "0 1"), L(400, 2000, 390, 1980, "0 1"), L(350, 1467, 450, 1467, "0 1"),
      K(400, 1733 + 100, 50, 90), "Hw=4.000",
      // failure angle at the heel
      K(575, 1975, 80, 0), sjis(u8"ω=57°"),
      // thrust table of 55° to 59°
      K(1000, 2200, 80, 0), sjis(u8"         ω      Pa")};
  want.insert(want.end(), rest.begin(), rest.end());
  for (int row = 1; row <= 5; ++row) {
    want.push_back(K(1000, 2200 + 80 * row, 80, 0));
    const int om = 54 + row;
    want.push_back(fmt(sjis(row == 3 ? u8"※採用値 %2d°%8.3lfkN/m" : u8"         %2d°%8.3lfkN/m"), om,
                       listed_thrust(csv, om)));
  }
  // water level from the face to the end of the ground, symbol 2 m beyond the exit
  const int ws = sx(x + 2.0);
  const std::vector<std::string> water = {
      L(500, 1467, bx, 1467, "0 2"),          L(ws - 30, 1437, ws + 30, 1437, "0 1"),
      L(ws - 30, 1437, ws, 1467, "0 1"),      L(ws, 1467, ws + 30, 1437, "0 1"),
      L(ws - 40, 1487, ws + 40, 1487, "0 1"), L(ws - 20, 1502, ws + 20, 1502, "0 1"),
      L(ws - 5, 1517, ws + 5, 1517, "0 1"),   K(ws + 100, 1467, 60, 0),
      "W.L."};
  want.insert(want.end(), water.begin(), water.end());
  EXPECT_EQ(r.lines("kusabi1.pzk"), want);
}

// The thrust table when the governing angle is the first one tried: with
// Kh = 0.5 the critical plane lies near 17° (Mononobe–Okabe), below the search,
// so 25° governs and the rows of 23° and 24° show 0.
TEST(WedgeDrawing, ThrustTableAtTheFirstAngle) {
  Kusabi k;
  k.kh = 0.5;
  WedgeRun r;
  ASSERT_EQ(r.run(k).status, 0);
  ASSERT_EQ(r.lines("kusabi.ans")[0], "25");
  const std::string pzk = r.bytes("kusabi1.pzk");
  EXPECT_NE(pzk.find(sjis(u8"K 1000 2280   80   80    0 2\r\n         23°   0.000kN/m\r\n")), std::string::npos);
  EXPECT_NE(pzk.find(sjis(u8"K 1000 2360   80   80    0 2\r\n         24°   0.000kN/m\r\n")), std::string::npos);
  EXPECT_NE(pzk.find(sjis(u8"※採用値 25°")), std::string::npos);
}

// Without a positive thrust the table runs from −2° to 2°, outside the
// thrusts by angle: every row shows 0.
TEST(WedgeDrawing, ThrustTableWithoutGoverningTrial) {
  Kusabi k;
  k.phi = 89.0;
  k.delta = 0.0;
  WedgeRun r;
  ASSERT_EQ(r.run(k).status, 0);
  const std::vector<std::string> pzk = r.lines("kusabi1.pzk");
  const std::vector<std::string> tail(pzk.end() - 10, pzk.end());
  const std::vector<std::string> want = {
      K(1000, 2280, 80, 0), sjis(u8"         -2°   0.000kN/m"), K(1000, 2360, 80, 0),
      sjis(u8"         -1°   0.000kN/m"), K(1000, 2440, 80, 0), sjis(u8"※採用値  0°   0.000kN/m"),
      K(1000, 2520, 80, 0), sjis(u8"          1°   0.000kN/m"), K(1000, 2600, 80, 0),
      sjis(u8"          2°   0.000kN/m")};
  EXPECT_EQ(tail, want);
}

// A ground line that ends before 5 m beyond the exit is drawn to its last point.
TEST(WedgeDrawing, GroundEndingBeforeTheDrawnEnd) {
  Kusabi k;
  k.ground = {{8.0, 0.0, 0.0}};
  WedgeRun r;
  ASSERT_EQ(r.run(k).status, 0);
  ASSERT_EQ(r.lines("kusabi.ans")[0], "57");
  const std::vector<std::string> pzk = r.lines("kusabi1.pzk");
  const double d = 2000.0 / 15.0;
  ASSERT_GT(pzk.size(), 8u);
  EXPECT_EQ(pzk[5], L(500, 2000, 500, 667, "0 4"));
  EXPECT_EQ(pzk[6], L(500, 667, static_cast<int>(8.0 * d + 500.0), 667, "0 4"));
  EXPECT_EQ(pzk[7], L(500, 2000, static_cast<int>(10.0 / std::tan(57.0 * kPi / 180.0) * d + 500.0), 667, "0 2"));
}

// Mode 1: the width from point 2, the half width and the ground angle β'.
TEST(WedgeDrawing, GroundAngleOfModeOne) {
  // Ground (0,0) - (5,1) - (60,1); the governing exit lies on the upper level
  // at x = 11·cot ω, above the heel by 11 m, so the sheet spans 16 m.
  Kusabi k;
  k.mode = 1;
  k.ground = {{5.0, 1.0, 0.0}, {60.0, 1.0, 0.0}};
  WedgeRun r;
  ASSERT_EQ(r.run(k).status, 0);
  const std::vector<std::string> ans = r.lines("kusabi.ans");
  const int om = std::atoi(ans[0].c_str());
  const double dm = std::atof(ans[4].c_str());
  const double d = 2000.0 / 16.0;
  const double x = 11.0 / std::tan(om * kPi / 180.0);
  auto sx = [d](double v) { return static_cast<int>(v * d + 500.0); };
  const int y1 = 2000 - static_cast<int>(10.0 * d);
  const int ye = 2000 - static_cast<int>(11.0 * d);
  const int xm = static_cast<int>(((x * d + 500.0) + (5.0 * d + 500.0)) * 0.5);
  const int x2 = sx(5.0);
  const std::vector<std::string> pzk = r.lines("kusabi1.pzk");
  auto follows = [&pzk](const std::vector<std::string>& run) {
    for (std::size_t i = 0; i + run.size() <= pzk.size(); ++i)
      if (std::equal(run.begin(), run.end(), pzk.begin() + i)) return true;
    return false;
  };
  EXPECT_TRUE(follows({L(x2, 200, sx(x), 200, "0 1")}));
  EXPECT_TRUE(follows({K(static_cast<int>((x2 + sx(x)) * 0.5 - 80), 200, 50, 0), fmt("b=%1.3lf", x - 5.0)}));
  EXPECT_TRUE(follows({L(x2, 300, xm, 300, "0 1"), L(x2, 300, x2 + 20, 310, "0 1"), L(x2, 300, x2 + 20, 290, "0 1"),
                       L(xm, 300, xm - 20, 310, "0 1"), L(xm, 300, xm - 20, 290, "0 1"), L(x2, 250, x2, 350, "0 1"),
                       L(xm, 250, xm, 350, "0 1"), K(static_cast<int>((x2 + xm) * 0.5) - 37, 300, 50, 0), "b/2",
                       L(500, y1, xm, ye, "1 3"), K(600, y1, 60, 0), fmt(sjis(u8"β'=%1.3lf°"), dm),
                       L(500, y1, 1000, y1, "0 1")}));
}

}  // namespace
