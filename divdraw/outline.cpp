// Outlines of the drawn wall blocks on a block division sheet, by block type,
// and the block letters.
#include <array>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/drawing_file.h"
#include "common/geometry.h"
#include "divdraw/divdraw.h"
#include "platform/format.h"
#include "platform/process.h"

namespace divdraw {

namespace {

constexpr int kOutlinePen = 3;
constexpr int kSolid = 0;
constexpr int kSecondary = 1;  // inner lines of caissons and cellular blocks

// The points of one block's outline drawing, absolute, in metres.
struct Points {
  const DivDraw& d;
  TextWriter& file;
  int slot;
  std::vector<double> x, y;

  // Stops the run when the block's record points past its own storage: a
  // cell count or a point count that the stored points cannot hold.
  void need(int k) const {
    if (k >= 0 && k < static_cast<int>(x.size())) return;
    char text[160];
    platform::format_to(text, sizeof text,
                  "ブロック分割図: %d 番目のブロックの図形点 %d は格納された点 (0 から %d) の範囲外です。", slot + 1,
                  k, static_cast<int>(x.size()) - 1);
    platform::stop_error(text);
  }
  void segment(int a, int b, int style) {
    need(a);
    need(b);
    common::pzk_line(file, sheet_x(d.lay, y[a]), sheet_y(d.lay, x[a]), sheet_x(d.lay, y[b]), sheet_y(d.lay, x[b]),
                     style, kOutlinePen);
  }
  // The closed outline of the points first .. first + count − 1: each point
  // joined to the next and the last to the first. An outline of one point (or
  // none) is the line from its first point to itself.
  void closed(int first, int count) {
    const int last = first + (count > 0 ? count - 1 : 0);
    for (int k = first; k < last; ++k) segment(k, k + 1, kSolid);
    segment(last, first, kSolid);
  }
  // The extra lines of a box block: pairs (k, k + 1) from `from`, as long as
  // both points are among the block's n_pts points.
  void pairs(int from, int n_pts) {
    for (int k = from; k + 1 < n_pts; k += 2) segment(k, k + 1, kSecondary);
  }
};

template <class T, std::size_t N>
void take(Points& p, const std::array<T, N>& x, const std::array<T, N>& y, double dx = 0, double dy = 0) {
  p.x.assign(N, 0.0);
  p.y.assign(N, 0.0);
  for (std::size_t k = 0; k < N; ++k) {
    p.x[k] = dx + x[k];
    p.y[k] = dy + y[k];
  }
}

// The lines of a caisson or cellular block: its closed outline, for each cell
// across the lines between the cell's `per_cell` points given by `cell`, and
// then the secondary lines in pairs behind the cells.
void box_lines(Points& p, const common::WallBlock& b, int per_cell, std::initializer_list<std::pair<int, int>> cell) {
  p.closed(0, b.n_out);
  for (int c = 0; c < b.nx; ++c) {
    const int k0 = b.n_out + per_cell * c;
    for (auto [u, v] : cell) p.segment(k0 + u, k0 + v, kSolid);
  }
  p.pairs(b.n_out + per_cell * b.nx, b.n_pts);
}

void block_lines(const DivDraw& d, TextWriter& file, int slot) {
  const common::WallBlock& b = d.in.blk[slot];
  Points p{d, file, slot, {}, {}};
  switch (b.type) {
    case 0:
      take(p, b.px, b.py, b.x0, b.y0);
      p.closed(0, b.n);
      break;
    case 1:
      take(p, b.px, b.py);
      p.closed(10, 4);
      break;
    case 2:
      // Caisson: the outline, each cell as an open chain of six points (its
      // walls with the haunches), then the secondary lines in pairs.
      take(p, b.sx, b.sy);
      box_lines(p, b, 6, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}});
      break;
    case 3:
      // Cellular block: the outline, two wall lines per cell, then the
      // secondary lines in pairs.
      take(p, b.sx, b.sy);
      box_lines(p, b, 4, {{0, 1}, {2, 3}});
      break;
    case 4:
      take(p, b.bx, b.by);
      p.closed(0, 4);
      break;
    case 5:
      // L-shaped block: the outline and the inner lines of its shape.
      take(p, b.dx, b.dy);
      p.closed(0, b.n_out);
      if (b.sub == 3) {
        for (auto [a, e] : {std::pair{3, 9}, {9, 10}, {10, 7}, {4, 10}, {6, 9}, {15, 16}}) p.segment(a, e, kSolid);
      } else {
        const int k = b.n_out;
        for (auto [a, e] : {std::pair{k, k + 1}, {k + 1, k + 2}, {k + 2, k + 3}, {k + 4, k + 5}}) {
          p.segment(a, e, kSolid);
        }
      }
      break;
    case 8: {
      // Catalogue block: the outline lines of its catalogue record, reflected
      // within the catalogue width when the block faces right. The reader has
      // tested the catalogue index and the point numbers of every line.
      if (b.cat_no < 0 || b.cat_no >= common::kMaxCatalogue) {
        char text[128];
        platform::format_to(text, sizeof text, "ブロック分割図: %d 番目のブロックのカタログ番号 (%d) は範囲外です。",
                      slot + 1, b.cat_no);
        platform::stop_error(text);
      }
      const common::CatalogueBlock& c = d.in.cat[b.cat_no];
      p.x.assign(common::kCatPoints, 0.0);
      p.y.assign(common::kCatPoints, 0.0);
      for (int k = 0; k < common::kCatPoints; ++k) {
        p.x[k] = b.mirror != 0 ? b.x0 + c.b - c.cp_x[k] : b.x0 + c.cp_x[k];
        p.y[k] = b.y0 + c.cp_y[k];
      }
      for (int l = 1; l <= c.n_cl && l < common::kCatPoints; ++l) p.segment(c.cl_a[l], c.cl_b[l], kSolid);
      break;
    }
    default:
      break;
  }
}

// The block letter 'A' + blk_no, centred on the letter position.
void block_letter(const DivDraw& d, TextWriter& file, int slot) {
  const common::WallBlock& b = d.in.blk[slot];
  const char letter[2] = {static_cast<char>('A' + d.in.blk_no[slot]), '\0'};
  const int t = d.lay.txt_size;
  const int len = static_cast<int>(std::strlen(letter));
  const int X = sheet_x(d.lay, b.lbl_y) + t / 2;
  const int Y = sheet_y(d.lay, b.lbl_x) + (len * t) / 4;
  common::pzk_text(file, X, Y, t, t, 90, 2, "%s", letter);
}

}  // namespace

int dv_outline(DivDraw& d, TextWriter& file) {
  for (int i = 0; i < common::kMaxBlocks; ++i) {
    if (!common::blk_in_use(d.in, i)) continue;
    block_lines(d, file, i);
    block_letter(d, file, i);
  }
  return 0;
}

}  // namespace divdraw
