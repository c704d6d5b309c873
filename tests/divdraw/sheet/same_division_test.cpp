// The division sheets and the weight tables of quaywall divide a polygon
// block alike: the pieces of divdraw against blk_dv called on the outline as
// the weight step builds it (P0 when on the side, then for each edge its
// crossing with R.W.L. and its end vertex, the closing edge adding only its
// crossing; the level line from x = −100 to 100 m).
#include <gtest/gtest.h>

#include <vector>

#include "common/block_division.h"
#include "common/geometry.h"
#include "tests/divdraw/sheet/div_test_util.h"

namespace {

using namespace divtest;

struct Piece {
  double x, y, e1, e2;
  int kind;
  bool operator==(const Piece&) const = default;
};

void PrintTo(const Piece& p, std::ostream* os) {
  *os << "(" << p.x << ", " << p.y << ") " << p.e1 << " x " << p.e2 << " kind " << p.kind;
}

// One side of the outline as the weight step cuts it.
void weight_side(const Pts& v, double wl, bool upper, std::vector<double>& x, std::vector<double>& y) {
  const int n = static_cast<int>(v.size());
  auto on = [&](int i) { return upper ? v[i].second >= wl : v[i].second <= wl; };
  auto cross = [&](int a, int b) {
    double cx = 0, cy = 0;
    if (common::line_cross(-100, wl, 100, wl, v[a].first, v[a].second, v[b].first, v[b].second, &cx, &cy) == 0) {
      x.push_back(cx);
      y.push_back(cy);
    }
  };
  if (on(0)) {
    x.push_back(v[0].first);
    y.push_back(v[0].second);
  }
  for (int i = 0; i + 1 < n; ++i) {
    cross(i, i + 1);
    if (on(i + 1)) {
      x.push_back(v[i + 1].first);
      y.push_back(v[i + 1].second);
    }
  }
  cross(n - 1, 0);
}

void weight_divide(std::vector<double> x, std::vector<double> y, std::vector<Piece>& out) {
  if (x.empty()) return;
  double px[common::kDivPieces], py[common::kDivPieces], e1[common::kDivPieces], e2[common::kDivPieces];
  int kind[common::kDivPieces];
  double l1[common::kDivLines], l2[common::kDivLines], l3[common::kDivLines], l4[common::kDivLines];
  int n_pc = 0, n_ln = 0;
  common::blk_dv(x.data(), y.data(), static_cast<int>(x.size()), px, py, e1, e2, l1, l2, l3, l4, kind, &n_pc, &n_ln);
  for (int j = 0; j < n_pc; ++j) out.push_back({px[j], py[j], e1[j], e2[j], kind[j]});
}

std::vector<Piece> drawn_pieces(const divdraw::DivDraw& d, int a) {
  divdraw::DivResult r;
  divdraw::dv_cut(d, 0, a, r);
  std::vector<Piece> p;
  for (int j = 0; j < r.n_pc(); ++j) p.push_back({r.pc_x[j], r.pc_y[j], r.pc_e1[j], r.pc_e2[j], r.pc_kind[j]});
  return p;
}

// Absolute vertices, clockwise: a block whose slanted back meets R.W.L. at a
// vertex (5, 2) and whose front crosses it at (0, 2).
const Pts kBlock = {{0, 0}, {0, 5}, {2, 5}, {3, 3}, {5, 2}, {6, 0}};

TEST(SameDivision, WeightAndBuoyancyPiecesAreThoseOfTheSheets) {
  auto d = section();
  polygon(*d, 0, kBlock, 24.0, 20.0);
  d->in.dc.rwl = 2.0;

  // Weight (mode 0): the upper side, then the lower side.
  std::vector<double> x, y;
  std::vector<Piece> weight;
  weight_side(kBlock, 2.0, true, x, y);
  ASSERT_EQ(x.size(), 7u);  // (5, 2) three times in a row
  weight_divide(x, y, weight);
  x.clear();
  y.clear();
  weight_side(kBlock, 2.0, false, x, y);
  std::vector<Piece> buoyancy;
  weight_divide(x, y, buoyancy);
  weight.insert(weight.end(), buoyancy.begin(), buoyancy.end());

  ASSERT_FALSE(buoyancy.empty());
  EXPECT_EQ(drawn_pieces(*d, 0), weight);
  EXPECT_EQ(drawn_pieces(*d, 1), buoyancy);

  // One unit weight: the whole outline, divided once.
  d->in.blk[0].gam_s = 24.0;
  std::vector<Piece> whole;
  x.clear();
  y.clear();
  for (const auto& [vx, vy] : kBlock) {
    x.push_back(vx);
    y.push_back(vy);
  }
  weight_divide(x, y, whole);
  EXPECT_EQ(drawn_pieces(*d, 0), whole);
  EXPECT_EQ(drawn_pieces(*d, 1), buoyancy);
}

}  // namespace
