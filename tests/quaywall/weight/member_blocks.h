#pragma once
// The cellular block, the L-shaped block and the L-shaped block with an
// inclined front wall of the member-table tests, each in a slot of its own
// and carried by study point a, with the sizes their hand calculations use.
#include "tests/quaywall/weight/weight_test_util.h"

namespace weighttest {

// A frame 5.0 wide, 4.0 long and 6.0 high with its bottom at -6: side walls
// 0.5, one partition along 0.5, end walls 0.5, two cells across of 1.5 and
// 2.0 and one along of 3.0; vertical haunches 0.2; a horizontal footing 1.0
// x 0.5 on the origin side with a haunch 0.5 (sub 3); concrete 24, submerged
// 14. Fill from the top: a cap 1.0 (20 / 21 / 11), sand 5.0 (18 / 20 / 10).
//
// Cell centres from s = 1.0 + 0.5: 2.25 and 1.5 + 1.5 + 0.5 + 1.0 = 4.5;
// their mean 3.375, weighted by width (2.25 x 1.5 + 4.5 x 2) / 3.5 =
// 3.5357 -> 3.536; the partition at 1.0 + 0.5 + 1.5 + 0.25 = 3.25; the box
// centre 2.5 + 1.0 = 3.5; inner width 5 - 1 - 0.5 = 3.5.
// Levels: top 0, footing haunch top -5, footing top -5.5.
inline common::WallBlock& cellular(Section& s, double rwl, int slot = 0) {
  common::WallBlock& b = s.block(slot, 3, 24.0, 14.0, 24.0);
  std::strcpy(b.name, "CEL");
  b.sub = 3;
  b.y0 = -6.0;
  b.nx = 2;
  b.ny = 1;
  b.hgt = {6.0, 0, 0.5, 0};
  b.wid = {5.0, 1.0, 0.5, 0.5};
  b.len = {4.0, 0.5, 0, 0};
  b.hch = {0.2, 0, 0.5, 0};
  b.cw_x[0] = 1.5;
  b.cw_x[1] = 2.0;
  b.cw_y[0] = 3.0;
  b.n_fill = 2;
  std::strcpy(b.fill_name[0], sj(u8"蓋").c_str());
  std::strcpy(b.fill_name[1], sj(u8"砂").c_str());
  b.fill_t[0] = 1.0;
  b.fill_t[1] = 5.0;
  b.fill_g[0] = 20.0;
  b.fill_gs[0] = 21.0;
  b.fill_gw[0] = 11.0;
  b.fill_g[1] = 18.0;
  b.fill_gs[1] = 20.0;
  b.fill_gw[1] = 10.0;
  s.q().in.dc.rwl = rwl;
  s.point(0, 0.0, -6.0, {slot});
  return b;
}

// A block with its bottom at -5 and its toe at x = 0 (relative sizes):
// footing 1.0 wide and 0.5 thick with a haunch 0.3 (sub 1); slab 4.0 wide
// and 1.0 thick from x = 1; front wall 0.5 thick up to 5.0; two buttresses
// 0.5 thick in a length of 5.0, full width 3.5 up to 2.0 and 0.5 wide at the
// top, so that the rear edge runs from (5.0, 2.0) to (2.0, 5.0): width
// 0.5 + (5 - z) in between. Haunches 0.3; concrete 24, submerged 14, KESON 0.
// Sand 4.0 on the slab (18 / 20 / 10).
//
// Members by weight (unit 24), V and W at (x, y) relative:
//   slab 4 x 5 x 1                         20     480    at (3, 0.5)
//   front wall 0.5 x 5 x 4                 10     240    at (1.25, 3)
//   buttress (vertical) 0.5 x 0.5 x 4 x 2   2      48    at (1.75, 3)
//   buttress (triangle) 3 x 0.5 x 3 / 2 x 2 4.5   108    at (1.5 + 0.5 + 1, 1 + 1 + 1)
//   buttress (lower) 3 x 0.5 x 1 x 2        3      72    at (3.5, 1.5)
//   vertical haunches 0.3^2 x 4 / 2 x 4     0.72   17.28 at (1.6, 3)
//   haunches across 3.2 x 0.3 x 0.3 / 2 x 4 0.576  13.824 at (1.5 + 0.3 + 1.6, 1.1)
//   haunches along 0.3 x 2.8 x 0.3 / 2      0.126   3.024 at (1.6, 1.1)
//   corner haunches 0.3^3 / 3 x 4           0.036   0.864 at (1.6, 1.1)
//   footing 1 x 5 x 0.5                     2.5    60    at (0.5, 0.25)
//   footing haunch 0.3 x 5 x 0.3 / 2        0.225   5.4  at (1 - 0.1, 0.5 + 0.1)
//                                           43.683 1048.392
inline common::WallBlock& l_block(Section& s, double rwl, int slot = 0) {
  common::WallBlock& b = s.block(slot, 5, 24.0, 14.0, 24.0);
  std::strcpy(b.name, "LBK");
  b.sub = 1;
  b.y0 = -5.0;
  b.nx = 2;
  b.hgt = {5.0, 1.0, 1.0, 0.5};
  b.wid = {4.0, 0.5, 0.5, 1.0};
  b.len = {5.0, 0.5, 0, 0};
  b.hch = {0.3, 0.3, 0, 0};
  b.n_fill = 1;
  std::strcpy(b.fill_name[0], sj(u8"砂").c_str());
  b.fill_t[0] = 4.0;
  b.fill_g[0] = 18.0;
  b.fill_gs[0] = 20.0;
  b.fill_gw[0] = 10.0;
  s.q().flg.keson = 0;
  s.q().in.dc.rwl = rwl;
  s.point(0, 0.0, -5.0, {slot});
  return b;
}

// A block with its bottom at -3: slab 4.0 wide and 0.5 thick; the front
// face vertical up to 1.0 and then leaning back 1.5 over the 2.0 up to the
// top at 3.0 (a 3-4-5 slope: sin 0.6, cos 0.8, tan 0.75), the wall 0.5
// thick square to the face; two buttresses 0.5 thick in a length of 4.0,
// their rear top corner cut 0.5 wide and 0.5 high; haunches k; concrete 24,
// submerged 14. With k = 0.2 the points are (relative to the toe):
//   p1 (0, 1)        front face at the knee      p2 (1.5, 3)     top of the face
//   p3 = p2 + 0.5 (0.8, -0.6) = (1.9, 2.7)       back face at the top
//   p4 = p2 + 0.7 (0.8, -0.6) = (2.06, 2.58)     haunch line at the top; y5 = 2.58
//   p11 = (1.9 - 0.75 x 2.2, 0.5) = (0.25, 0.5)  back face at the slab top
//   p13 = p2 - 0.375 (0.6, 0.8) = (1.275, 2.7)   p14 = p3 - 0.15 (0.6, 0.8) = (1.81, 2.58)
//   p15 (3.5, 2.58), p16 (4, 2.08)               the chamfer
inline common::WallBlock& inclined(Section& s, double rwl, double k, int slot = 0) {
  common::WallBlock& b = s.block(slot, 5, 24.0, 14.0, 24.0);
  std::strcpy(b.name, "LB3");
  b.sub = 3;
  b.y0 = -3.0;
  b.nx = 2;
  b.hgt = {3.0, 0.5, 1.0, 0.5};
  b.wid = {4.0, 0.5, 1.5, 0.5};
  b.len = {4.0, 0.5, 0, 0};
  b.hch = {k, 0, 0, 0};
  s.q().in.dc.rwl = rwl;
  s.point(0, 0.0, -3.0, {slot});
  return b;
}

// One fill layer from the buttress top to the slab top (20 / 10 below water).
inline void sand(common::WallBlock& b, double t) {
  b.n_fill = 1;
  std::strcpy(b.fill_name[0], sj(u8"砂").c_str());
  b.fill_t[0] = t;
  b.fill_g[0] = 18.0;
  b.fill_gs[0] = 20.0;
  b.fill_gw[0] = 10.0;
}

}  // namespace weighttest
