// Weight and buoyancy of a polygon block (多角形断面): the outline cut at
// R.W.L., each side divided into triangles and rectangles, and the piece
// table written as field lines of the forms KBW_BK00 to KBW_BK04.
#include <utility>

#include "common/block_division.h"
#include "common/level_cut.h"
#include "common/print_data.h"
#include "common/rounding.h"
#include "quaywall/weight/weight.h"

namespace quaywall {

namespace {

using common::rnd3;

// The absolute outline of the block, in input order. An outline of fewer
// than three vertices (an empty record among them) encloses nothing.
void outline(const common::WallBlock& b, std::vector<double>& x, std::vector<double>& y) {
  x.clear();
  y.clear();
  if (b.n < 3) return;
  for (int i = 0; i < b.n; ++i) {
    x.push_back(b.px[i] + b.x0);
    y.push_back(b.py[i] + b.y0);
  }
}

void cut_side(const std::vector<double>& x, const std::vector<double>& y, double wl, bool upper,
              std::vector<double>& sx, std::vector<double>& sy) {
  common::cut_outline(x.data(), y.data(), static_cast<int>(x.size()), wl, upper, sx, sy);
}

// Divides an outline with blk_dv and appends its pieces with the flag.
void divide(std::vector<double> x, std::vector<double> y, int flag, Pieces& pc) {
  common::DivisionLists d;
  common::blk_dv_append(std::move(x), std::move(y), d);
  for (int j = 0; j < d.n_pc(); ++j) {
    pc.cx.push_back(d.pc_x[j]);
    pc.cy.push_back(d.pc_y[j]);
    pc.b.push_back(d.pc_e1[j]);
    pc.h.push_back(d.pc_e2[j]);
    pc.kind.push_back(d.pc_kind[j]);
    pc.flag.push_back(flag);
  }
}

}  // namespace

int poly_weight(Quaywall& q, int slot, TextWriter& list) {
  const common::WallBlock& b = q.in.blk[slot];
  std::vector<double> x, y, sx, sy;
  outline(b, x, y);
  Pieces pc;
  if (b.gam == b.gam_s) {
    // One unit weight above and below water: the outline is divided whole.
    divide(x, y, 0, pc);
  } else {
    cut_side(x, y, q.in.dc.rwl, true, sx, sy);
    divide(sx, sy, 0, pc);
    cut_side(x, y, q.in.dc.rwl, false, sx, sy);
    divide(sx, sy, 1, pc);
  }
  return wt_poly(q, slot, pc, kWeightMode, list);
}

int poly_buoyancy(Quaywall& q, int slot, TextWriter& list) {
  std::vector<double> x, y, sx, sy;
  outline(q.in.blk[slot], x, y);
  cut_side(x, y, q.in.dc.rwl, false, sx, sy);
  Pieces pc;
  divide(sx, sy, 1, pc);
  return wt_poly(q, slot, pc, kBuoyancyMode, list);
}

int wt_poly(Quaywall& q, int slot, const Pieces& pc, int mode, TextWriter& list) {
  const common::WallBlock& blk = q.in.blk[slot];
  const int count = pc.count();
  if (mode == kBuoyancyMode && count < 1) return no_buoyancy(q, slot, list, "FKNI_");
  const char* label = mode == kWeightMode ? " γ   " : "γ-γ'";
  BlockResult& r = q.blk_res[slot][mode];
  r.sw = r.swx = r.swy = 0;

  common::pdt_reserve(list, 2 * count + 9);
  common::pdt_table(list);
  common::pdt_form(list, common::kSamePage, "KBW_BK00.PFM");
  common::pdt_field(list, 0, "《%c:%s》 ", block_letter(q, slot), blk.name);
  common::pdt_field(list, 1, "%s", label);
  common::pdt_table_head(list, "KBW_BK03.PFM");
  common::pdt_field(list, 1, "%s", label);
  common::pdt_table_foot(list, "KBW_BK04.PFM");

  for (int j = 0; j < count; ++j) {
    double gam = mode == kBuoyancyMode ? blk.gam_s - blk.gam_w : (pc.flag[j] == 0 ? blk.gam : blk.gam_s);
    double b = rnd3(pc.b[j]);
    double h = rnd3(pc.h[j]);
    double w = rnd3(b * h * (pc.kind[j] == 3 ? 0.5 : 1.0) * gam);
    double x = rnd3(pc.cx[j]);
    double wx = rnd3(w * x);
    double y = rnd3(pc.cy[j]);
    double wy = rnd3(w * y);
    r.sw += w;
    r.swx += wx;
    r.swy += wy;
    common::pdt_form(list, common::kSamePage, "KBW_BK01.PFM");
    common::pdt_field(list, 0, "%2d│", j + 1);
    common::pdt_field(list, 1, "%s", pc.kind[j] == 3 ? "1/2x" : "    ");
    common::pdt_field(list, 2, "%6.3f", b);
    common::pdt_field(list, 3, "%6.3f", h);
    common::pdt_field(list, 4, "%6.3f", gam);
    common::pdt_field(list, 5, "%9.3f", w);
    common::pdt_field(list, 6, "%8.3f", x);
    common::pdt_field(list, 7, "%8.3f", y);
    common::pdt_field(list, 8, "%10.3f", wx);
    common::pdt_field(list, 9, "%10.3f", wy);
  }
  if (rnd3(r.sw) == 0) {
    r.xg = r.yg = 0;
  } else {
    r.xg = rnd3(r.swx / r.sw);
    r.yg = rnd3(r.swy / r.sw);
  }
  common::pdt_form(list, common::kSamePage, "KBW_BK02.PFM");
  common::pdt_field(list, 0, "%9.3f", r.sw);
  common::pdt_field(list, 1, "%7.3f", r.xg);
  common::pdt_field(list, 2, "%7.3f", r.yg);
  common::pdt_field(list, 3, "%10.3f", r.swx);
  common::pdt_field(list, 4, "%10.3f", r.swy);
  common::pdt_table_clear(list);
  common::pdt_table_end(list);
  return 0;
}

}  // namespace quaywall
