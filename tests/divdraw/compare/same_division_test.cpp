// divdraw and the weight step of quaywall divide a polygon block alike: the
// pieces of the division sheets are the rows of the weight and buoyancy
// tables, in number and in order, for one block run through both programs'
// routines.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/rounding.h"
#include "divdraw/divdraw.h"
#include "quaywall/weight/steps.h"
#include "tests/quaywall/weight/weight_test_util.h"

namespace {

using V = std::vector<std::string>;
using Pts = std::vector<std::pair<double, double>>;

// The rows of the piece tables in the weight list: fields 02 (b), 03 (h), 06
// (x) and 07 (y) of every KBW_BK01 form, the weight table's first, then the
// buoyancy table's after KBW_FRK.
struct Tables {
  V weight, buoyancy;
};

Tables piece_rows(const V& list) {
  Tables t;
  V* cur = &t.weight;
  for (std::size_t k = 0; k < list.size(); ++k) {
    if (list[k] == "$1  KBW_FRK.PFM") cur = &t.buoyancy;
    if (list[k] != "$0  KBW_BK01.PFM" || k + 10 > list.size()) continue;
    cur->push_back(list[k + 3] + " " + list[k + 4] + " " + list[k + 7] + " " + list[k + 8]);
  }
  return t;
}

// The same fields of the pieces of a division sheet, rounded to 0.001 as the
// weight tables print them.
V sheet_rows(const divdraw::DivDraw& d, int a) {
  divdraw::DivResult r;
  divdraw::dv_cut(d, 0, a, r);
  auto r3 = [](double v) { return common::rnd_unit(v, 0.001, 0); };
  V rows;
  for (int j = 0; j < r.n_pc(); ++j) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "02  %6.3f 03  %6.3f 06  %8.3f 07  %8.3f", r3(r.pc_e1[j]), r3(r.pc_e2[j]),
                  r3(r.pc_x[j]), r3(r.pc_y[j]));
    rows.push_back(buf);
  }
  return rows;
}

struct Block {
  const char* what;
  double x0, y0;
  Pts v;  // relative to the origin, clockwise
  double gam, gam_s, rwl;
  int n_weight, n_buoyancy;  // pieces of the tables
};

class SamePieces : public ::testing::TestWithParam<Block> {};

TEST_P(SamePieces, InTheWeightTablesAndOnTheDivisionSheets) {
  const Block& c = GetParam();
  weighttest::Section s;
  std::initializer_list<std::pair<double, double>> none{};
  common::WallBlock& b = s.polygon(0, c.x0, c.y0, none, c.gam, 10.0, c.gam_s);
  b.n = static_cast<short>(c.v.size());
  for (std::size_t k = 0; k < c.v.size(); ++k) {
    b.px[k] = c.v[k].first;
    b.py[k] = c.v[k].second;
  }
  s.point(0, 0.0, c.y0, {0});
  s.q().in.dc.rwl = c.rwl;
  s.set_case(0, 0);
  ASSERT_EQ(quaywall::calc_wt(s.q()), 0);
  const Tables t = piece_rows(s.lines("KBW03BLK.PDT"));

  auto d = std::make_unique<divdraw::DivDraw>();
  d->in = s.q().in;
  EXPECT_EQ(t.weight.size(), static_cast<std::size_t>(c.n_weight)) << c.what;
  EXPECT_EQ(t.buoyancy.size(), static_cast<std::size_t>(c.n_buoyancy)) << c.what;
  EXPECT_EQ(sheet_rows(*d, 0), t.weight) << c.what;
  EXPECT_EQ(sheet_rows(*d, 1), t.buoyancy) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, SamePieces,
    ::testing::Values(
        // The right trapezoid cut at R.W.L. 2.0: a rectangle and a triangle
        // on each side.
        Block{"trapezoid", 0, 0, {{0, 0}, {0, 4}, {2, 4}, {4, 0}}, 24.0, 20.0, 2.0, 4, 2},
        // Its slanted back broken at (5, 2) on R.W.L.: the vertex handed to
        // the division three times in a row on each side. Above: the
        // rectangle 0..2 × 2..5, a triangle and a rectangle under the edge
        // (2,5)-(3,3), the triangle (3,3) (5,2) (3,2); below: the rectangle
        // 0..5 × 0..2 and the triangle beside it.
        Block{"vertex on R.W.L.", 0, 0, {{0, 0}, {0, 5}, {2, 5}, {3, 3}, {5, 2}, {6, 0}}, 24.0, 20.0, 2.0, 6, 2},
        // One unit weight: the whole outline on the weight table and sheet 0.
        Block{"one unit weight", 0, 0, {{0, 0}, {0, 4}, {2, 4}, {4, 0}}, 22.0, 22.0, 2.0, 2, 2},
        // A block 300 m wide, cut beyond x = ±100 m: one rectangle a side.
        Block{"300 m wide", -150, -1, {{0, 0}, {0, 4}, {300, 4}, {300, 0}}, 24.0, 20.0, 1.0, 2, 1}),
    [](const ::testing::TestParamInfo<Block>& i) { return "Case" + std::to_string(i.index); });

}  // namespace
