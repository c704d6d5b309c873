// The division of the drawn polygon and rectangle blocks on a block division
// sheet: the pieces of the weight and buoyancy tables with their numbers, the
// division lines, the division point list KBW_DVL<a>.CSV and R.W.L. across
// the section.
//
// A polygon block is cut at R.W.L. and each part divided by blk_dv exactly as
// the weight step of quaywall does it, so that the piece numbers of the
// drawing are those of its weight and buoyancy tables.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/block_division.h"
#include "common/drawing_file.h"
#include "common/geometry.h"
#include "common/level_cut.h"
#include "divdraw/divdraw.h"
#include "platform/format.h"
#include "platform/process.h"

namespace divdraw {

namespace {

constexpr int kDivisionLine = 1;  // line type of the division lines
constexpr int kWaterLine = 3;     // line type of R.W.L. across the section
constexpr int kDivisionPen = 1;
constexpr double kSamePoint = 0.0001;  // tolerance of coincident points and of a line on R.W.L.

// The absolute vertices of a polygon block.
void vertices(const common::WallBlock& b, std::vector<double>& x, std::vector<double>& y) {
  x.clear();
  y.clear();
  for (int k = 0; k < b.n; ++k) {
    x.push_back(b.x0 + b.px[k]);
    y.push_back(b.y0 + b.py[k]);
  }
}

char letter(const DivDraw& d, int i) { return static_cast<char>('A' + d.in.blk_no[i]); }

}  // namespace

void dv_cut(const DivDraw& d, int i, int a, DivResult& r) {
  r = DivResult{};
  const common::WallBlock& b = d.in.blk[i];
  const double wl = d.in.dc.rwl;
  std::vector<double> x, y, sx, sy;
  vertices(b, x, y);
  // The whole outline on the whole-section sheet when one unit weight holds
  // above and below water; else the part above and the part below R.W.L. on
  // that sheet, and the part below alone on the buoyancy sheet.
  const bool whole = a == 0 && b.gam == b.gam_s;
  if (whole) {
    common::blk_dv_append(x, y, r);
    return;
  }
  if (a == 0) {
    common::cut_outline(x.data(), y.data(), static_cast<int>(x.size()), wl, true, sx, sy);
    common::blk_dv_append(sx, sy, r);
  }
  common::cut_outline(x.data(), y.data(), static_cast<int>(x.size()), wl, false, sx, sy);
  common::blk_dv_append(sx, sy, r);
}

int dv_divide(DivDraw& d, TextWriter& file, int a) {
  char name[16];
  platform::format_to(name, sizeof name, "KBW_DVL%1d.CSV", a);
  TextWriter csv;
  platform::open_output(csv, name);
  csv.printf("%s\n", a == 0 ? "ブロック分割構成点" : "ブロック分割構成点(浮力部分)");
  csv.printf("ブロックNo,No,X,Y\n");

  const double wl = d.in.dc.rwl;
  for (int i = 0; i < common::kMaxBlocks; ++i) {
    if (!common::blk_in_use(d.in, i)) continue;
    const short type = d.in.blk[i].type;
    if (type == 1) {
      dv_rect(d, file, i, a);
      continue;
    }
    if (type != 0) continue;

    DivResult r;
    dv_cut(d, i, a, r);
    for (int p = 0; p < r.n_pc(); ++p) dv_num(d, file, r.pc_x[p], r.pc_y[p], p + 1);
    for (int l = 0; l < r.n_ln(); ++l) {
      // A line on R.W.L. is the boundary of the buoyancy part, not a division of it.
      if (a == 1 && std::fabs(r.ln_y1[l] - wl) < kSamePoint && std::fabs(r.ln_y2[l] - wl) < kSamePoint) continue;
      dv_line(d, file, r.ln_x1[l], r.ln_y1[l], r.ln_x2[l], r.ln_y2[l], kDivisionLine);
    }
    std::vector<double> px, py;
    int count = 0;
    dv_points(d, i, r.n_ln(), r.ln_x1.data(), r.ln_y1.data(), r.ln_x2.data(), r.ln_y2.data(), px, py, count);
    for (int k = 0; k < count; ++k) csv.printf("%c,%d,%1.4f,%1.4f\n", letter(d, i), k + 1, px[k], py[k]);
  }
  platform::close_output(csv);
  dv_line(d, file, d.lay.xmin, wl, d.lay.xmax, wl, kWaterLine);
  return 0;
}

int dv_rect(DivDraw& d, TextWriter& file, int i, int a) {
  const common::WallBlock& b = d.in.blk[i];
  const double wl = d.in.dc.rwl;
  const double w = b.px[0], h = b.py[0];
  const double top = b.y0 + h;
  const double cx = b.x0 + w / 2;
  const bool below = wl > top;   // wholly below R.W.L.
  const bool cut = !below && wl > b.y0;
  // The centre levels of the parts, numbered in this order.
  std::vector<double> cy;
  if (cut && (a == 1 || std::fabs(b.gam - b.gam_s) >= 0.0001)) {
    if (a == 0) cy.push_back(b.y0 + (wl - b.y0) + (top - wl) / 2);
    cy.push_back(b.y0 + (wl - b.y0) / 2);
  } else if (below || cut || a == 0) {
    // One whole part: below R.W.L. on both sheets; cut with one unit weight,
    // or wholly above, on the whole-section sheet only.
    cy.push_back(b.y0 + h / 2);
  }
  for (std::size_t k = 0; k < cy.size(); ++k) dv_num(d, file, cx, cy[k], static_cast<int>(k) + 1);
  return 0;
}

int dv_line(const DivDraw& d, TextWriter& file, double x1, double y1, double x2, double y2, int t) {
  common::pzk_line(file, sheet_x(d.lay, y1), sheet_y(d.lay, x1), sheet_x(d.lay, y2), sheet_y(d.lay, x2), t,
                   kDivisionPen);
  return 0;
}

int dv_num(const DivDraw& d, TextWriter& file, double x, double y, int k) {
  char text[16];
  platform::format_to(text, sizeof text, "%d", k);
  const int s = d.lay.num_size;
  const int len = static_cast<int>(std::strlen(text));
  common::pzk_text(file, sheet_x(d.lay, y) + s / 2, sheet_y(d.lay, x) + (len * s) / 4, s, s, 90, 2, "%s", text);
  return 0;
}

int dv_points(const DivDraw& d, int i, int m, const double x1[], const double y1[], const double x2[],
              const double y2[], std::vector<double>& px, std::vector<double>& py, int& count) {
  vertices(d.in.blk[i], px, py);
  auto known = [&](std::size_t upto, double x, double y) {
    for (std::size_t k = 0; k < upto; ++k) {
      if (std::fabs(px[k] - x) < kSamePoint && std::fabs(py[k] - y) < kSamePoint) return true;
    }
    return false;
  };
  for (int l = 0; l < m; ++l) {
    const std::size_t before = px.size();
    if (!known(before, x1[l], y1[l])) {
      px.push_back(x1[l]);
      py.push_back(y1[l]);
    }
    if (!known(before, x2[l], y2[l])) {
      px.push_back(x2[l]);
      py.push_back(y2[l]);
    }
  }
  count = static_cast<int>(px.size());
  return 0;
}

}  // namespace divdraw
