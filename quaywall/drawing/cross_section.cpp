// The drawing kit: the model-to-sheet mapping, the model extent and scale of
// a cross-section sheet, and the wall cross-section.
#include <cmath>
#include <cstdio>

#include "common/drawing_file.h"
#include "common/geometry.h"
#include "common/print_data.h"
#include "common/sheet_kit.h"
#include "platform/format.h"
#include "platform/process.h"
#include "quaywall/drawing/kit.h"

namespace quaywall {

using common::InputModel;
using common::WallBlock;

int trunc_i(double v) { return common::sheet_units(v); }

int sheet_x(const DrawLayout& lay, double z, int ox) { return ox - trunc_i((z - lay.zmin) * lay.scale); }

int sheet_y(const DrawLayout& lay, double x, int oy) { return oy - trunc_i((x - lay.xmin) * lay.scale); }

std::string full_width(char c) { return common::full_width(c); }

bool blk_drawn(const InputModel& in, int b) { return common::blk_in_use(in, b); }

namespace {

void widen(double v, double& lo, double& hi) {
  if (v < lo) lo = v;
  if (v > hi) hi = v;
}

// Drawing point k of block b as the cross-section draws it: the drawing
// points of caissons and cellular blocks in single precision, widened but not
// rounded; every other type as blk_vtx gives its vertices.
void draw_pt(const InputModel& in, int b, int k, double* x, double* y) {
  const WallBlock& w = in.blk[b];
  if (w.type == 2 || w.type == 3) {
    if (k < 0 || k >= common::kBoxPoints) {
      char text[160];
      platform::format_to(text, sizeof text, "壁体ブロック %d の図形点 %d が点の上限 (%d) を超えています。", b + 1, k + 1,
                    common::kBoxPoints);
      platform::stop_error(text);
    }
    *x = static_cast<double>(w.sx[k]);
    *y = static_cast<double>(w.sy[k]);
    return;
  }
  common::blk_vtx(in, b, k, x, y);
}

// The vertex range of a block for the extent: the drawing points of its
// outline (types 2, 3, 5 the first n_out).
void draw_range(const InputModel& in, int b, int* first, int* end) {
  *first = 0;
  *end = 0;
  common::blk_vrange(in, b, first, end);
}

// Writes the cross-section lines of one block in sheet coordinates.
class WallPen {
 public:
  WallPen(Quaywall& q, platform::TextWriter& file, int b, int ox, int oy)
      : q_(q), file_(file), b_(b), ox_(ox), oy_(oy) {}

  // The sheet point of a model point.
  void map(double x, double z, int* sx, int* sy) const {
    *sx = sheet_x(q_.lay, z, ox_);
    *sy = sheet_y(q_.lay, x, oy_);
  }
  void seg_model(double x1, double z1, double x2, double z2, int style) {
    int ax, ay, bx, by;
    map(x1, z1, &ax, &ay);
    map(x2, z2, &bx, &by);
    common::pzk_line(file_, ax, ay, bx, by, style, 3);
    last_style_ = style;
  }
  // The segment between drawing points j and k of the block.
  void seg(int j, int k, int style) {
    double x1, z1, x2, z2;
    draw_pt(q_.in, b_, j, &x1, &z1);
    draw_pt(q_.in, b_, k, &x2, &z2);
    seg_model(x1, z1, x2, z2, style);
  }
  // The closed polygon of drawing points first .. end − 1.
  void closed(int first, int end) {
    if (end - first < 2) return;
    for (int j = first; j < end; ++j) seg(j, j + 1 < end ? j + 1 : first, 0);
  }
  int last_style() const { return last_style_; }
  void set_block(int b) { b_ = b; }

 private:
  Quaywall& q_;
  platform::TextWriter& file_;
  int b_;
  int ox_, oy_;
  int last_style_ = 0;  // a fill line after no block at all is drawn solid
};

}  // namespace

int set_bbox(Quaywall& q, int kind) {
  const InputModel& in = q.in;
  DrawLayout& lay = q.lay;
  lay.xmin = lay.zmin = 9999.9;
  lay.xmax = lay.zmax = -9999.9;
  for (int b = 0; b < common::kMaxBlocks; ++b) {
    if (!blk_drawn(in, b)) continue;
    int first, end;
    draw_range(in, b, &first, &end);
    for (int k = first; k < end; ++k) {
      double x, z;
      draw_pt(in, b, k, &x, &z);
      widen(x, lay.xmin, lay.xmax);
      widen(z, lay.zmin, lay.zmax);
    }
  }
  if (kind == 0) {
    for (int s = 0; s < common::kForceSlots; ++s) {
      for (int r = 0; r < in.dc.n_frc[s]; ++r) {
        widen(in.frc[r][s].x, lay.xmin, lay.xmax);
        widen(in.frc[r][s].y, lay.zmin, lay.zmax);
      }
    }
  }
  lay.bxmin = lay.xmin;
  lay.bxmax = lay.xmax;
  lay.bzmin = lay.zmin;
  lay.bzmax = lay.zmax;
  for (double w : {in.dc.hwl, in.dc.lwl, in.dc.rwl}) widen(w, lay.zmin, lay.zmax);
  if (kind == 1 || kind == 3) {
    // Zones of the L.W.L. normal case with an end widen the extent; the
    // extent is the same whatever the case.
    for (int i = 0; i < 3; ++i) {
      if (std::fabs(in.sz.q[i][0]) >= 0.0001 && in.sz.x2[i] + 0.0001 < 999.0) {
        widen(in.sz.x1[i], lay.xmin, lay.xmax);
        widen(in.sz.x2[i], lay.xmin, lay.xmax);
      }
    }
  }
  if (kind == 2) {
    // The failure line of the lowest soil layer of the last study point.
    int i = points_in_use(q) - 1;
    if (i >= 0) {
      int j = in.pt[i].n_bk - 2;
      if (j >= 0 && j < common::kMaxLayers) {
        double xe = q.d[i].xe[j] + 5.0;
        if (xe > lay.xmax) lay.xmax = xe;
      }
    }
  }
  if (kind == 1 || kind == 3) {
    for (int j = 0; j < in.fp.n_fp; ++j) {
      widen(in.fp.fp_x[j], lay.xmin, lay.xmax);
      widen(in.fp.fp_y[j], lay.zmin, lay.zmax);
    }
  }
  return 0;
}

int set_scale(Quaywall& q, int mode) {
  DrawLayout& lay = q.lay;
  const double X = lay.col_w[2];
  const double Z = mode == 0 ? 3200.0 : mode == 1 ? 2800.0 : 2700.0;
  // An extent that nothing widened (no block drawn) is taken as the single
  // value 0, so that the drawing stays on the sheet.
  if (lay.xmax < lay.xmin) lay.xmin = lay.xmax = 0.0;
  if (lay.zmax < lay.zmin) lay.zmin = lay.zmax = 0.0;
  const double dx = lay.xmax - lay.xmin;
  const double dz = lay.zmax - lay.zmin;
  // The smaller of the two fits; a direction of no extent gives no fit, and
  // with neither the model is drawn as if it measured 1 m.
  if (dx > 0 && dz > 0) {
    lay.scale = X / dx < Z / dz ? X / dx : Z / dz;
  } else if (dx > 0) {
    lay.scale = X / dx;
  } else if (dz > 0) {
    lay.scale = Z / dz;
  } else {
    lay.scale = X < Z ? X : Z;
  }
  if (lay.scale <= 0) return 0;
  if (mode == 0) lay.xmin -= (X - dx * lay.scale) / 2 / lay.scale;
  lay.zmin -= (Z - dz * lay.scale) / 3 / lay.scale;
  return 0;
}

int drw_wall(Quaywall& q, platform::TextWriter& file, int ox, int oy, int fill) {
  const InputModel& in = q.in;
  WallPen pen(q, file, 0, ox, oy);
  for (int b = 0; b < common::kMaxBlocks; ++b) {
    if (!blk_drawn(in, b)) continue;
    const WallBlock& w = in.blk[b];
    pen.set_block(b);
    switch (w.type) {
      case 0:
        pen.closed(0, w.n);
        break;
      case 1:
        pen.closed(10, 14);
        break;
      case 2: {
        pen.closed(0, w.n_out);
        // Each cell row: an open polyline of its six drawing points.
        for (int r = 0; r < w.nx; ++r) {
          int k = w.n_out + 6 * r;
          for (int j = k; j < k + 5; ++j) pen.seg(j, j + 1, 0);
        }
        for (int j = w.n_out + 6 * w.nx; j + 1 < w.n_pts; j += 2) pen.seg(j, j + 1, 1);
        break;
      }
      case 3: {
        pen.closed(0, w.n_out);
        for (int r = 0; r < w.nx; ++r) {
          int k = w.n_out + 4 * r;
          pen.seg(k, k + 1, 0);
          pen.seg(k + 2, k + 3, 0);
        }
        for (int j = w.n_out + 4 * w.nx; j + 1 < w.n_pts; j += 2) pen.seg(j, j + 1, 1);
        break;
      }
      case 4:
        pen.closed(0, 4);
        break;
      case 5: {
        pen.closed(0, w.n_out);
        if (w.sub == 3) {
          static const int kInclined[6][2] = {{3, 9}, {9, 10}, {10, 7}, {4, 10}, {6, 9}, {15, 16}};
          for (const auto& s : kInclined) pen.seg(s[0], s[1], 0);
        } else {
          int n = w.n_out;
          pen.seg(n, n + 1, 0);
          pen.seg(n + 1, n + 2, 0);
          pen.seg(n + 2, n + 3, 0);
          pen.seg(n + 4, n + 5, 0);
        }
        break;
      }
      case 8: {
        const common::CatalogueBlock& c = in.cat[w.cat_no];
        auto cx = [&](int p) { return (w.mirror != 0 ? c.b - c.cp_x[p] : c.cp_x[p]) + w.x0; };
        for (int j = 1; j <= c.n_cl; ++j) {
          int a = c.cl_a[j], e = c.cl_b[j];
          pen.seg_model(cx(a), c.cp_y[a] + w.y0, cx(e), c.cp_y[e] + w.y0, 0);
        }
        break;
      }
      default:
        break;
    }
    // The block letter, centred on its position.
    int X, Y;
    pen.map(w.lbl_x, w.lbl_y, &X, &Y);
    const int t1 = q.lay.txt[1];
    common::pzk_text(file, X + t1 / 2, Y + (1 * t1) / 4, t1, t1, 90, 2, "%c", 'A' + in.blk_no[b]);
  }
  if (fill == 1 && in.fp.fill_on == 1) {
    for (int j = 0; j + 1 < in.fp.n_fp; ++j) {
      pen.seg_model(in.fp.fp_x[j], in.fp.fp_y[j], in.fp.fp_x[j + 1], in.fp.fp_y[j + 1], pen.last_style());
    }
  }
  return 0;
}

}  // namespace quaywall
