#include "common/block_division.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "common/geometry.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/process.h"

namespace common {

namespace {


// The polygon cannot be divided: no tip gives a piece free of other vertices.
[[noreturn]] void division_fails() { platform::stop_error(" ERROR:ブロック分割 "); }

struct Pt {
  double x, y;
};

// The output lists of one division, with the sort key of every piece (the x
// of the upper left corner of the cut it came from, in mm).
struct Output {
  double* pc_x;
  double* pc_y;
  double* pc_e1;
  double* pc_e2;
  int* pc_kind;
  double* ln_x1;
  double* ln_y1;
  double* ln_x2;
  double* ln_y2;
  int* n_pc;
  int* n_ln;
  double key[kDivPieces];

  // Values in mm; the piece is stored in m.
  void piece(int kind, double cx, double cy, double e1, double e2, double k) {
    chk_npiece(*n_pc);
    const int i = (*n_pc)++;
    pc_kind[i] = kind;
    pc_x[i] = cx;
    pc_y[i] = cy;
    pc_e1[i] = e1 / 1000.0;
    pc_e2[i] = e2 / 1000.0;
    key[i] = k;
  }
  // Triangle a, b, c with the extents e1, e2 (mm).
  void triangle(Pt a, Pt b, Pt c, double e1, double e2, double k) {
    piece(3, (a.x + b.x + c.x) / 3000.0, (a.y + b.y + c.y) / 3000.0, e1, e2, k);
  }
  void line(double x1, double y1, double x2, double y2) {
    chk_nline(*n_ln);
    const int i = (*n_ln)++;
    ln_x1[i] = x1 / 1000.0;
    ln_y1[i] = y1 / 1000.0;
    ln_x2[i] = x2 / 1000.0;
    ln_y2[i] = y2 / 1000.0;
  }
  void line(Pt a, Pt b) { line(a.x, a.y, b.x, b.y); }
};

// Pieces and lines of the cut piece with the corners L1 (lower) and L2 (upper)
// on its left vertical side and R1 (upper) and R2 (lower) on its right one.
void decompose(Output& o, Pt l1, Pt l2, Pt r1, Pt r2) {
  const double key = l2.x;
  const double width = r1.x - l2.x;
  if (std::fabs(r1.y - r2.y) < 0.0001) {
    // The right side is a point: one triangle, or nothing when the left side
    // is a point too.
    if (std::fabs(l2.y - l1.y) > 0.001) {
      double e1 = l2.y - l1.y, e2 = width;
      if (std::fabs(r1.y - l2.y) < 0.0001 || std::fabs(r1.y - l1.y) < 0.0001) std::swap(e1, e2);
      o.triangle(l2, l1, r1, e1, e2, key);
    }
  } else if (std::fabs(l2.y - l1.y) < 0.0001) {
    // The left side is a point.
    if (std::fabs(r1.y - r2.y) > 0.001) {
      double e1 = r1.y - r2.y, e2 = width;
      if (std::fabs(l2.y - r1.y) < 0.0001 || std::fabs(l2.y - r2.y) < 0.0001) std::swap(e1, e2);
      o.triangle(l2, r1, r2, e1, e2, key);
      o.line(r1, r2);
    }
  } else if (l1.y > r1.y) {
    // The left side lies wholly above the right one: two triangles on the
    // diagonal L1-R1.
    o.triangle(l2, l1, r1, l2.y - l1.y, width, key);
    o.triangle(l1, r1, r2, r1.y - r2.y, width, key);
    o.line(l1, r1);
    o.line(r1, r2);
  } else if (r2.y > l2.y) {
    // The right side lies wholly above the left one: two triangles on the
    // diagonal L2-R2.
    o.triangle(l2, r1, r2, r1.y - r2.y, width, key);
    o.triangle(l1, l2, r2, l2.y - l1.y, width, key);
    o.line(l2, r2);
    o.line(r1, r2);
  } else {
    // The sides overlap in level: an upper triangle, the rectangle between
    // the levels both sides share, and a lower triangle.
    const double top = std::fmin(r1.y, l2.y), top2 = std::fmax(r1.y, l2.y);
    const double bot = std::fmax(r2.y, l1.y), bot2 = std::fmin(r2.y, l1.y);
    if (std::fabs(r1.y - l2.y) > 0.001) {
      const double cx = (r1.y >= l2.y) ? (2.0 * r1.x + l2.x) / 3000.0 : (r1.x + 2.0 * l2.x) / 3000.0;
      o.piece(3, cx, (r1.y + l2.y + top) / 3000.0, r1.x - l2.x, top2 - top, key);
      if (r1.y >= l2.y) o.line(r1.x, r1.y, r1.x, l2.y);
    }
    if (std::fabs(top - bot) > 0.001) {
      o.piece(4, (r1.x + l2.x) / 2000.0, (top + bot) / 2000.0, r1.x - l2.x, top - bot, key);
      o.line(l2.x, top, r1.x, top);
      o.line(r1.x, top, r1.x, bot);
      o.line(r1.x, bot, l2.x, bot);
    }
    if (std::fabs(r2.y - l1.y) > 0.001) {
      const double cx = (r2.y > l1.y) ? (r2.x + 2.0 * l1.x) / 3000.0 : (2.0 * r2.x + l1.x) / 3000.0;
      o.piece(3, cx, (r2.y + l1.y + bot) / 3000.0, r2.x - l1.x, bot - bot2, key);
      if (r2.y <= l1.y) o.line(r2.x, l1.y, r2.x, r2.y);
    }
  }
}

// Vertex E is collinear with its neighbours I and L (the current list).
bool collinear(const double x[], const double y[], int n, int e) {
  const int i = (e == 0) ? n - 1 : e - 1;
  const int l = (e == n - 1) ? 0 : e + 1;
  const double dxL = x[l] - x[i], dyL = y[l] - y[i];
  const double dxE = x[e] - x[i], dyE = y[e] - y[i];
  if (std::fabs(dxL) < 0.0001 && std::fabs(dxE) < 0.0001) return true;
  if (std::fabs(dyL) < 0.0001 && std::fabs(dyE) < 0.0001) return true;
  if (std::fabs(dyL) > 0.001 || std::fabs(dyE) > 0.001) {
    // Horizontal offset from the line through the neighbours.
    double t = 0.0;
    if (std::fabs(dyL) > 0.001) t = dxL * dyE / dyL - dxE;
    if (std::fabs(dyE) > 0.001) t = dxE * dyL / dyE - dxL;
    return std::fabs(t) < 0.0001;
  }
  // A nearly level pair of edges that neither offset can measure: the
  // distance of E from the line I-L, by the cross product.
  return std::fabs(dxE * dyL - dyE * dxL) < 0.0001 * std::fmax(std::fabs(dxL), std::fabs(dyL));
}

// The polygon runs counter-clockwise (y upward, coordinates in mm): twice
// its signed area exceeds 0.001 mm times its perimeter, i.e. it is more than
// a sliver of the width the division itself ignores. A polygon of no area
// (all vertices on one line, as a cut at a level can leave) is not taken for
// one however its rounding falls.
bool counter_clockwise(const double x[], const double y[], int n) {
  double s = 0.0, perimeter = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1 == n) ? 0 : i + 1;
    s += (x[i] - x[0]) * (y[j] - y[0]) - (x[j] - x[0]) * (y[i] - y[0]);
    perimeter += std::hypot(x[j] - x[i], y[j] - y[i]);
  }
  return s > 0.001 * perimeter;
}

double wrap(double d) {
  if (d < -kPi) d += 2.0 * kPi;
  if (d > kPi) d -= 2.0 * kPi;
  return d;
}

// Vertex u lies inside the piece L1, L2, R1, R2: the angles seen from u
// turn by a full circle around it.
bool inside(Pt u, Pt l1, Pt l2, Pt r1, Pt r2) {
  const double a1 = std::atan2(l1.y - u.y, l1.x - u.x);
  const double a2 = std::atan2(l2.y - u.y, l2.x - u.x);
  const double a3 = std::atan2(r1.y - u.y, r1.x - u.x);
  const double a4 = std::atan2(r2.y - u.y, r2.x - u.x);
  const double sum = wrap(a2 - a1) + wrap(a3 - a2) + wrap(a4 - a3) + wrap(a1 - a4);
  return std::fabs(sum) > kPi;
}

}  // namespace

int rng_cls(double a, double b, double c) {
  if (std::fabs(c - a) < 0.0001) return 1;
  if (std::fabs(c - b) < 0.0001) return 3;
  if (c < a) return 0;
  if (c > b) return 4;
  return 2;
}

int chk_npiece(int n_pc) {
  if (n_pc < kDivPieces) return 0;
  platform::message_box("分割数オーバー", "error blk_dv");
  platform::stop_without_flag();
}

int chk_nline(int n_ln) {
  if (n_ln < kDivLines) return 0;
  platform::message_box("分割線数オーバー", "error blk_dv");
  platform::stop_without_flag();
}

int blk_dv(double x[], double y[], int n, double pc_x[], double pc_y[], double pc_e1[],
           double pc_e2[], double ln_x1[], double ln_y1[], double ln_x2[], double ln_y2[],
           int pc_kind[], int* n_pc, int* n_ln) {
  for (int i = 0; i < kDivPieces; ++i) {
    pc_x[i] = pc_y[i] = pc_e1[i] = pc_e2[i] = 0.0;
    pc_kind[i] = 0;
  }
  for (int i = 0; i < kDivLines; ++i) ln_x1[i] = ln_y1[i] = ln_x2[i] = ln_y2[i] = 0.0;
  *n_pc = 0;
  *n_ln = 0;
  if (n > kDivVertices) {
    char text[96];
    platform::format_to(text, sizeof text, "blk_dv: 頂点数 %d が上限 %d を超えています", n, kDivVertices);
    platform::stop_error(text);
  }
  if (n < 0) n = 0;

  Output out{pc_x, pc_y, pc_e1, pc_e2, pc_kind, ln_x1, ln_y1, ln_x2, ln_y2, n_pc, n_ln, {}};

  // Work in mm, so that the fixed tolerances hold for any section.
  bool removed[kDivVertices] = {};
  double wx[kDivVertices], wy[kDivVertices];  // working copy; a cut point replaces a vertex
  for (int i = 0; i < n; ++i) {
    x[i] *= 1000.0;
    y[i] *= 1000.0;
  }
  // A counter-clockwise polygon cannot be divided. The tip rule alone does
  // not always refuse one: a right triangle listed counter-clockwise would
  // come out as one piece of negative area. So the orientation is tested
  // first, by the signed area (shoelace, measured from the first vertex).
  if (counter_clockwise(x, y, n)) division_fails();

  // Every pass removes a vertex or cuts off a piece; a polygon that still has
  // vertices after this many passes is degenerate.
  const int max_pass = 1000 + 20 * n;
  for (int pass = 0;; ++pass) {
    if (pass > max_pass) division_fails();

    // 1. Compaction.
    int m = 0;
    for (int i = 0; i < n; ++i) {
      if (removed[i]) continue;
      x[m] = x[i];
      y[m] = y[i];
      ++m;
    }
    n = m;
    for (int i = 0; i < n; ++i) {
      removed[i] = false;
      wx[i] = x[i];
      wy[i] = y[i];
    }
    if (n < 3) break;

    // 2. Drop the first vertex that lies on the straight line of its neighbours.
    int drop = -1;
    for (int e = 0; e < n && drop < 0; ++e) {
      if (collinear(x, y, n, e)) drop = e;
    }
    if (drop >= 0) {
      removed[drop] = true;
      continue;
    }

    // 3. to 9. Cut off the piece at the first usable left or right tip.
    bool cut = false;
    for (int e = 0; e < n && !cut; ++e) {
      // Nearest vertices before and after E that are off E's vertical.
      int vi = -1, vl = -1;
      for (int s = 1; s < n && vi < 0; ++s) {
        const int c = (e - s + n) % n;
        if (std::fabs(x[c] - x[e]) > 0.001) vi = c;
      }
      for (int s = 1; s < n && vl < 0; ++s) {
        const int c = (e + s) % n;
        if (std::fabs(x[c] - x[e]) > 0.001) vl = c;
      }
      if (vi < 0 || vl < 0) continue;  // every vertex on E's vertical: no tip here
      const int s0 = (vi + 1) % n;  // the tip run s0 .. s1, E among them
      const int s1 = (vl - 1 + n) % n;

      const double dxp = x[vi] - x[e], dyp = y[vi] - y[e];
      const double dxn = x[vl] - x[e], dyn = y[vl] - y[e];
      const double b = dyp / dxp - dyn / dxn;
      if (!(b < 0.0 || std::fabs(b) < 0.0001)) continue;
      const bool left_tip = dxp > 0.0 && dxn > 0.0;
      const bool right_tip = dxp < 0.0 && dxn < 0.0;
      if (!left_tip && !right_tip) continue;

      // 4. Cut at the nearer neighbour; the run end next to the farther one
      // moves onto the cut along its edge.
      for (int c = s0;; c = (c + 1) % n) {
        removed[c] = true;
        if (c == s1) break;
      }
      const Pt pi{x[vi], y[vi]}, pl{x[vl], y[vl]};
      const Pt p0{x[s0], y[s0]}, p1{x[s1], y[s1]};
      auto move_s0 = [&](double cx) {  // along the edge I-s0
        wx[s0] = cx;
        wy[s0] = y[s0] + (y[vi] - y[s0]) * (cx - x[s0]) / (x[vi] - x[s0]);
        removed[s0] = false;
        return Pt{wx[s0], wy[s0]};
      };
      auto move_s1 = [&](double cx) {  // along the edge s1-L
        wx[s1] = cx;
        wy[s1] = y[s1] + (y[vl] - y[s1]) * (cx - x[s0]) / (x[vl] - x[s0]);
        removed[s1] = false;
        return Pt{wx[s1], wy[s1]};
      };

      // 5. Corners of the piece.
      Pt l1, l2, r1, r2;
      if (left_tip) {
        l1 = p0;
        l2 = p1;
        r1 = pl;
        r2 = pi;
        if (pi.x > pl.x) {
          r2 = move_s0(pl.x);
        } else if (pi.x < pl.x) {
          r1 = move_s1(pi.x);
        }
      } else {
        r1 = p0;
        r2 = p1;
        l1 = pl;
        l2 = pi;
        if (pi.x > pl.x) {
          l1 = move_s1(pi.x);
        } else if (pi.x < pl.x) {
          l2 = move_s0(pl.x);
        }
      }

      // 6. No other vertex may lie inside the piece, except on its sides
      // where the polygon only touches them.
      bool usable = true;
      for (int u = 0; u < n && usable; ++u) {
        if (u == vi || u == vl || u == s0 || u == s1) continue;
        if (x[u] < l1.x || x[u] > r2.x) continue;
        if (!inside(Pt{x[u], y[u]}, l1, l2, r1, r2)) continue;
        const int next = (u == n - 1) ? 0 : u + 1;
        const int prev = (u == 0) ? n - 1 : u - 1;
        const int cn = rng_cls(l1.x, r2.x, x[next]);
        const int cp = rng_cls(l1.x, r2.x, x[prev]);
        if (std::fabs(x[u] - l1.x) < 0.0001 && cn <= 1 && cp <= 1) continue;
        if (std::fabs(x[u] - r2.x) < 0.0001 && cn == 3 && cp <= 3) continue;
        usable = false;
      }
      if (!usable) {
        for (int i = 0; i < n; ++i) {
          removed[i] = false;
          wx[i] = x[i];
          wy[i] = y[i];
        }
        continue;
      }

      // 8. The pieces of the cut; 9. the cut polygon goes on.
      decompose(out, l1, l2, r1, r2);
      for (int i = 0; i < n; ++i) {
        x[i] = wx[i];
        y[i] = wy[i];
      }
      cut = true;
    }
    if (!cut) division_fails();  // 7.
  }

  // Final order: exchange sort by the left x of the cut and, at equal left x,
  // by descending centroid level (an exact tie changes places too).
  for (int i = 0; i < *n_pc; ++i) {
    for (int j = i + 1; j < *n_pc; ++j) {
      if (out.key[i] > out.key[j] || (out.key[i] == out.key[j] && pc_y[i] <= pc_y[j])) {
        std::swap(out.key[i], out.key[j]);
        std::swap(pc_x[i], pc_x[j]);
        std::swap(pc_y[i], pc_y[j]);
        std::swap(pc_e1[i], pc_e1[j]);
        std::swap(pc_e2[i], pc_e2[j]);
        std::swap(pc_kind[i], pc_kind[j]);
      }
    }
  }
  return 0;
}

void blk_dv_append(std::vector<double> x, std::vector<double> y, DivisionLists& out) {
  if (x.empty()) return;
  double pc_x[kDivPieces], pc_y[kDivPieces], pc_e1[kDivPieces], pc_e2[kDivPieces];
  int pc_kind[kDivPieces];
  double ln_x1[kDivLines], ln_y1[kDivLines], ln_x2[kDivLines], ln_y2[kDivLines];
  int n_pc = 0, n_ln = 0;
  blk_dv(x.data(), y.data(), static_cast<int>(x.size()), pc_x, pc_y, pc_e1, pc_e2, ln_x1, ln_y1, ln_x2, ln_y2,
         pc_kind, &n_pc, &n_ln);
  out.pc_x.insert(out.pc_x.end(), pc_x, pc_x + n_pc);
  out.pc_y.insert(out.pc_y.end(), pc_y, pc_y + n_pc);
  out.pc_e1.insert(out.pc_e1.end(), pc_e1, pc_e1 + n_pc);
  out.pc_e2.insert(out.pc_e2.end(), pc_e2, pc_e2 + n_pc);
  out.pc_kind.insert(out.pc_kind.end(), pc_kind, pc_kind + n_pc);
  out.ln_x1.insert(out.ln_x1.end(), ln_x1, ln_x1 + n_ln);
  out.ln_y1.insert(out.ln_y1.end(), ln_y1, ln_y1 + n_ln);
  out.ln_x2.insert(out.ln_x2.end(), ln_x2, ln_x2 + n_ln);
  out.ln_y2.insert(out.ln_y2.end(), ln_y2, ln_y2 + n_ln);
}

}  // namespace common
