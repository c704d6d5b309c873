// L-shaped block with an inclined front wall (傾斜前壁のL型ブロック): the front
// face rises vertically to hgt[2] and then leans back to the top, the wall
// keeps its thickness square to the face, and the buttresses end in a
// horizontal top where the haunch line leaves the back face, their rear top
// corner cut off by a chamfer. Weighed, or its buoyancy computed, as a member
// table of 16 members and the fill between the buttresses, in kN for the
// whole block; every call also writes the diagnostic file CHECK_L.CSV with
// the points, the derived sizes and the member rows.
#include <algorithm>
#include <cmath>

#include "common/geometry.h"
#include "common/text_input.h"
#include "platform/process.h"
#include "quaywall/weight/weight.h"

namespace quaywall {

namespace {

struct Pt {
  double x = 0, y = 0;
};

double dist(Pt a, Pt b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

// The point where the segment a-b meets the level y, taken as the segment
// from (-100, y) to (100, y); false when the two do not meet.
bool level_cross(Pt a, Pt b, double y, Pt& out) {
  double px = 0, py = 0;
  if (common::line_cross(a.x, a.y, b.x, b.y, -100, y, 100, y, &px, &py) != 0) return false;
  out = {px, py};
  return true;
}

// The part of a polygon at or below the level w: its area, centroid and the
// lowest level of the polygon.
struct Submerged {
  double area = 0, x = 0, y = 0, bottom = 0;
};

Submerged below_level(const std::vector<Pt>& poly, double w) {
  std::vector<Pt> c;
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Pt a = poly[i], b = poly[(i + 1) % n];
    if (a.y <= w) c.push_back(a);
    if ((a.y < w && b.y > w) || (a.y > w && b.y < w)) {
      c.push_back({a.x + (b.x - a.x) * (w - a.y) / (b.y - a.y), w});
    }
  }
  Submerged s;
  s.bottom = poly[0].y;
  for (const Pt& p : poly) s.bottom = std::min(s.bottom, p.y);
  double a2 = 0, sx = 0, sy = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Pt p = c[i], q = c[(i + 1) % c.size()];
    const double t = p.x * q.y - q.x * p.y;
    a2 += t;
    sx += (p.x + q.x) * t;
    sy += (p.y + q.y) * t;
  }
  if (a2 == 0) return s;
  s.area = std::fabs(a2) / 2;
  s.x = sx / (3 * a2);
  s.y = sy / (3 * a2);
  return s;
}

// A member row made the part of its section polygon below the level w: its
// mean width below water times its height below water, at the centroid of
// that part. Used where R.W.L. cuts a wall member that the table otherwise
// counts whole.
void clip_row(MemberRow& r, const std::vector<Pt>& poly, double w) {
  const Submerged s = below_level(poly, w);
  const double h = w - s.bottom;
  r.shape = 1;
  r.h = h > 0 ? h : 0;
  r.b = h > 0 ? s.area / h : 0;
  r.x = s.x;
  r.y = s.y;
  if (s.area == 0) r.count = 0;
}

void write_points(const Pt p[25], const double wh[15], const double wb[15], const double wl[15],
                  const double ws[15]) {
  TextWriter csv;
  platform::open_output(csv, "CHECK_L.CSV");
  csv.put(",xdmy,ydmy\n");
  for (int i = 0; i < 25; ++i) csv.printf("%d,%1.10f,%1.10f\n", i, p[i].x, p[i].y);
  csv.put("\n");
  csv.put(",wh[i],wb[i],wl[i],ws[i]\n");
  for (int i = 0; i < 15; ++i) csv.printf("%d,%1.10f,%1.10f,%1.10f,%1.10f\n", i, wh[i], wb[i], wl[i], ws[i]);
  platform::close_output(csv);
}

void write_rows(const std::vector<MemberRow>& rows) {
  TextWriter csv;
  platform::open_output(csv, "CHECK_L.CSV", true);
  csv.put("\n");
  csv.put("名称,B,L,H,係数,個数,V,X,Y\n");
  for (const MemberRow& r : rows) {
    csv.printf("%s,%1.10f,%1.10f,%1.10f,%d,%d,,%1.10f,%1.10f\n", r.name, r.b, r.l, r.h, r.shape, r.count, r.x, r.y);
  }
  platform::close_output(csv);
}

// The block's points and derived sizes (CHECK_L.CSV), relative to its bottom
// front corner, with what of them lies below water in the buoyancy mode.
struct Geometry {
  Pt p[25];
  double wh[15] = {}, wb[15] = {}, wl[15] = {}, ws[15] = {};
  double w = 0;                            // the water line
  double k = 0;                            // the haunch size hch[0]
  int nx = 0;                              // the number of buttresses
  double ca = 0, sa = 0, ta = 0;           // cos, sin, tan of the face's angle from the vertical
  double y3 = 0, y4 = 0, y5 = 0, y16 = 0;  // levels of p3, p4, p5 (the buttress top), p16
  double unit = 0;                         // the unit weight of the concrete in this mode
  Pt wall_back;                            // the back corner of the inclined wall part that counts
  double xr = 0;                           // the landward end of the buttress triangle
  bool slab_only = false;                  // in buoyancy: the water line at or below the slab top
};

Geometry geometry(const common::WallBlock& b, double w, int mode) {
  Geometry g;
  g.w = w;
  const double k = g.k = b.hch[0];
  g.nx = b.nx;

  // The angle of the inclined face from the vertical, with u square to the
  // face into the wall and v up the face.
  const double a = std::atan2(b.wid[2], b.hgt[0] - b.hgt[2]);
  const double ca = g.ca = std::cos(a), sa = g.sa = std::sin(a), ta = g.ta = std::tan(a);
  const Pt u{ca, -sa}, v{sa, ca};
  Pt* p = g.p;
  p[1] = {0, b.hgt[2]};
  p[2] = {b.wid[2], b.hgt[0]};
  p[3] = {p[2].x + b.wid[1] * u.x, p[2].y + b.wid[1] * u.y};
  p[4] = {p[2].x + (b.wid[1] + k) * u.x, p[2].y + (b.wid[1] + k) * u.y};
  p[5] = {b.wid[0], p[4].y};
  p[6] = {b.wid[0], b.hgt[1] + k};
  p[7] = {b.wid[0], b.hgt[1]};
  p[8] = {b.wid[0], 0};
  p[9] = {p[3].x - ta * (p[3].y - p[6].y), p[6].y};
  p[10] = {p[4].x - ta * (p[4].y - b.hgt[1]), b.hgt[1]};
  p[11] = {p[3].x - ta * (p[3].y - b.hgt[1]), b.hgt[1]};
  p[12] = {p[4].x - ta * (p[4].y - p[6].y), p[6].y};
  p[13] = {p[2].x - ta * b.wid[1] * v.x, p[2].y - ta * b.wid[1] * v.y};
  p[14] = {p[3].x - ta * k * v.x, p[3].y - ta * k * v.y};
  p[15] = {b.wid[0] - b.wid[3], p[5].y};
  p[16] = {b.wid[0], p[5].y - b.hgt[3]};
  // Where the water line crosses the front face, the back face, the haunch
  // line, the rear end and the chamfer.
  const std::pair<int, int> cut[5] = {{1, 2}, {3, 11}, {4, 10}, {5, 8}, {15, 16}};
  for (int j = 0; j < 5; ++j) level_cross(p[cut[j].first], p[cut[j].second], w, p[17 + j]);
  const double y3 = g.y3 = p[3].y, y5 = g.y5 = p[5].y, y16 = g.y16 = p[16].y;
  g.y4 = p[4].y;

  // Derived sizes.
  double* wh = g.wh;
  double* wb = g.wb;
  for (int i = 0; i < 4; ++i) {
    wh[i] = b.hgt[i];
    wb[i] = b.wid[i];
    g.wl[i] = b.len[i];
    g.ws[i] = b.hch[i];
  }
  wh[3] = b.hgt[0] - b.hgt[2];
  wh[4] = dist(p[2], p[13]);
  wh[5] = dist(p[1], p[13]);
  wh[6] = dist(p[3], p[14]);
  wh[7] = dist(p[14], p[11]);
  wh[8] = std::fabs(b.hgt[1] - y5);
  wh[9] = b.hgt[2] - b.hgt[1];
  wh[10] = b.hgt[3];
  wh[11] = y16 - b.hgt[1];
  wb[3] = std::fabs(p[14].x - p[11].x);
  wb[4] = std::fabs(b.wid[0] - p[11].x) - wb[3];
  wb[5] = std::fabs(b.wid[0] - p[12].x);
  wb[6] = std::fabs(p[10].x - p[12].x);
  wb[7] = std::fabs(p[10].x - p[11].x);
  wb[8] = std::fabs(p[11].x);
  wb[9] = b.wid[2] * wh[9] / wh[3];
  wb[10] = b.wid[3];
  wb[11] = wb[4] - b.wid[3];
  g.wl[2] = b.len[0] - g.nx * (2 * k + b.len[1]);

  // The parts below water. Between the slab top and y5 the buttress counts
  // up to the water line, and above hgt[2] the inclined wall as well; the
  // chamfer counts what of it lies below the water line.
  g.unit = b.gam;
  g.wall_back = p[3];
  g.xr = p[14].x;
  // A water line at the slab top (within kLevelTol) leaves everything above
  // the slab dry: the haunches on the slab stand on its top.
  const bool slab_only = g.slab_only = w < b.hgt[1] + kLevelTol;
  const bool in_buttress = !slab_only && w <= y5;
  if (mode == kBuoyancyMode) {
    g.unit = b.gam - b.gam_w;
    if (in_buttress) {
      wh[7] = dist(p[11], p[18]);
      wh[8] = std::fabs(p[20].y - b.hgt[1]);
      wb[3] = std::fabs(p[11].x - p[18].x);
      wb[4] = std::fabs(p[18].x - p[20].x);
      g.xr = p[18].x;
    }
    if (slab_only) {
      wh[1] = std::min(w, b.hgt[1]);
    } else if (b.hgt[2] <= w && w < y3) {
      wh[5] = dist(p[1], p[17]);
      g.wall_back = p[18];
    }
    if (y16 < w && w < y5) {
      wb[10] = p[20].x - p[21].x;
      wh[10] = p[20].y - y16;
    } else if (w <= y16) {
      wb[10] = wh[10] = wh[11] = 0;
    }
  }
  return g;
}

// The 16 member rows of the concrete, in the order of the table.
enum Member : std::size_t {
  kInclinedWall,         // 前壁１: the wall along the inclined face, from the knee up
  kWallTop,              // 前壁２: the wedge at the top of the inclined wall
  kLowerWallFront,       // 前壁３: the vertical wall below the knee, the triangle at the face
  kLowerWallBack,        // 前壁４: the same, the triangle at the back face
  kSlab,                 // 底版
  kButtress,             // 扶壁四角
  kButtressUnderWall,    // 扶壁三角１: the buttress under the back face of the wall
  kButtressTop,          // 扶壁三角２: the triangle p3, p14, p4 above the buttress top
  kChamfer,              // 扶壁三角３: the chamfer of the rear top corner
  kUnderChamfer,         // 扶壁四角２: the rear end of the buttress below the chamfer
  kHaunchWallButtress,   // ﾊﾝﾁ 前壁/扶壁１
  kHaunchTop,            // ﾊﾝﾁ 前壁/扶壁２: the haunch pyramid above the buttress top
  kHaunchButtressSlab1,  // ﾊﾝﾁ 扶壁/底版１
  kHaunchButtressSlab2,  // ﾊﾝﾁ 扶壁/底版２
  kHaunchWallSlab,       // ﾊﾝﾁ 前壁/底版
  kHaunchCorner,         // ﾊﾝﾁ 隅角部
};

// The member rows of the concrete and, in the buoyancy mode, the parts of
// them below water; the group closed with its subtotal.
std::vector<MemberRow> member_rows(const common::WallBlock& b, const Geometry& g, int mode) {
  const Pt* p = g.p;
  const double* wh = g.wh;
  const double* wb = g.wb;
  const double k = g.k, w = g.w, ca = g.ca, sa = g.sa, ta = g.ta, unit = g.unit;
  const int nx = g.nx;
  std::vector<MemberRow> rows;
  const int wall_low = std::fabs(b.hgt[2] - b.hgt[1]) < 0.0001 ? 0 : 1;
  const double w1c = b.wid[1] / ca;  // horizontal thickness of the wall
  add_row(rows, "前  壁  １      ", b.wid[1], b.len[0], wh[5], 1, 1, unit, (p[1].x + g.wall_back.x) / 2,
          (p[1].y + g.wall_back.y) / 2);
  add_row(rows, "前  壁  ２      ", b.wid[1], b.len[0], wh[4], 2, 1, unit,
          p[3].x - ca * 2 * b.wid[1] / 3 - sa * wh[4] / 3, p[3].y - ca * wh[4] / 3 + sa * 2 * b.wid[1] / 3);
  add_row(rows, "前  壁  ３      ", wb[8], b.len[0], wh[9], 2, wall_low, unit, wb[8] / 3,
          b.hgt[1] + wh[9] / 3);
  add_row(rows, "前  壁  ４      ", w1c, b.len[0], wh[9], 2, wall_low, unit, (w1c + wb[8]) / 3,
          b.hgt[1] + 2 * wh[9] / 3);
  add_row(rows, "底  版          ", b.wid[0], b.len[0], wh[1], 1, 1, unit, b.wid[0] / 2, wh[1] / 2);
  add_row(rows, "扶  壁  四角    ", wb[4] - wb[10], b.len[1], wh[8], 1, nx, unit, g.xr + (wb[4] - wb[10]) / 2,
          b.hgt[1] + wh[8] / 2);
  add_row(rows, "扶  壁  三角１  ", wb[3], b.len[1], wh[8], 2, nx, unit, p[11].x + 2 * wb[3] / 3,
          b.hgt[1] + wh[8] / 3);
  add_row(rows, "扶  壁  三角２  ", k, b.len[1], wh[6], 2, nx, unit, p[4].x - ca * 2 * k / 3 - sa * wh[6] / 3,
          p[4].y - ca * wh[6] / 3 + sa * 2 * k / 3);
  const int chamfer = wb[10] > 0 && wh[10] > 0 ? nx : 0;
  add_row(rows, "扶  壁  三角３  ", wb[10], b.len[1], wh[10], 2, chamfer, unit, b.wid[0] - 2 * wb[10] / 3,
          b.hgt[1] + wh[11] + wh[10] / 3);
  add_row(rows, "扶  壁  四角２  ", wb[10], b.len[1], wh[11], 1, chamfer, unit, b.wid[0] - wb[10] / 2,
          b.hgt[1] + wh[11] / 2);
  add_row(rows, "ﾊﾝﾁ 前壁/扶壁１ ", wb[7], k, wh[8], 2, 2 * nx, unit, p[11].x + wb[7] / 3 + ta * wh[8] / 2,
          b.hgt[1] + wh[8] / 2);
  add_row(rows, "ﾊﾝﾁ 前壁/扶壁２ ", k, k, wh[6], 3, 2 * nx, unit, p[4].x - ca * 3 * k / 4 - sa * 3 * wh[6] / 8,
          p[4].y - ca * 3 * wh[6] / 8 + sa * 3 * k / 4);
  add_row(rows, "ﾊﾝﾁ 扶壁/底版１ ", wb[5], k, k, 2, 2 * nx, unit, p[12].x + wb[5] / 2, b.hgt[1] + k / 3);
  add_row(rows, "ﾊﾝﾁ 扶壁/底版２ ", wb[6], k, k, 3, 2 * nx, unit, p[10].x + 5 * wh[6] / 8, b.hgt[1] + k / 4);
  add_row(rows, "ﾊﾝﾁ 前壁/底版   ", wb[7], g.wl[2], k, 2, 1, unit, p[11].x + (wh[6] + wb[7]) / 3, b.hgt[1] + k / 3);
  add_row(rows, "ﾊﾝﾁ 隅角部      ", wb[7], k, k, 3, 2 * nx, unit, p[11].x + 5 * wb[7] / 8 + ta * 3 * k / 8,
          b.hgt[1] + 3 * k / 8);

  if (mode == kBuoyancyMode) {
    // The slab alone is tested first: without a vertical lower part of the
    // front wall (hgt[2] = hgt[1]) a water line at the slab top would
    // otherwise take the rule of the inclined part and count the dry
    // buttresses and haunches.
    if (g.slab_only) {
      for (MemberRow& r : rows) r.count = 0;
      rows[kSlab].count = 1;
    } else if (g.y5 <= w && w <= g.y3) {
      rows[kWallTop].count = 0;
    } else if (b.hgt[2] <= w && w <= g.y5) {
      rows[kWallTop].count = rows[kButtressTop].count = rows[kHaunchTop].count = 0;
    } else if (w < b.hgt[2]) {
      // Water within the vertical lower part of the front wall: the wall
      // above hgt[2] and the buttress top stand above it, and the wall below
      // hgt[2] counts up to the water line.
      rows[kInclinedWall].count = rows[kWallTop].count = rows[kButtressTop].count = rows[kHaunchTop].count = 0;
      const Pt r{w1c, b.hgt[2]};
      clip_row(rows[kLowerWallFront], {{0, b.hgt[1]}, p[11], {0, b.hgt[2]}}, w);
      clip_row(rows[kLowerWallBack], {p[1], p[11], r}, w);
    }
    // Water above the buttress top: the triangle of the buttress above it,
    // and the top wedge of the wall above y3, count up to the water line;
    // the haunch pyramid above the buttress top counts whole, as haunches
    // that the water line cuts do. At or below the buttress top neither
    // counts.
    if (g.y4 < w && w < g.y3) clip_row(rows[kButtressTop], {p[3], p[14], p[4]}, w);
    if (g.y3 < w && w < b.hgt[0]) clip_row(rows[kWallTop], {p[13], p[3], p[2]}, w);
    if (w <= g.y4) rows[kButtressTop].count = rows[kHaunchTop].count = 0;
  }
  close_printed(rows, 0);
  return rows;
}

// The fill between the buttresses, piece by piece from the buttress top
// down to the slab top, one group a piece after the member rows; the last
// piece deducts the haunches on the slab.
void fill_rows(std::vector<MemberRow>& rows, const common::WallBlock& b, const Geometry& g, int mode) {
  const Pt* p = g.p;
  const double k = g.k, ta = g.ta, y5 = g.y5, y16 = g.y16;
  const int nx = g.nx;
  const std::vector<FillPiece> pieces = fill_pieces(b, y5, b.hgt[1], g.w, mode);
  const MemberRow slab_haunch[4] = {rows[kHaunchButtressSlab1], rows[kHaunchButtressSlab2], rows[kHaunchWallSlab],
                                    rows[kHaunchCorner]};
  const char* const haunch_names[4] = {"   ﾊﾝﾁ扶壁/底版1", "   ﾊﾝﾁ扶壁/底版2", "    ﾊﾝﾁ前壁/底版", "       ﾊﾝﾁ隅角部"};
  double tp = y5;
  Pt back_top = p[14];                  // the back face at the top of the piece
  Pt rear_top = p[15];                  // the rear boundary of the buttress at the top of the piece
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const FillPiece& pc = pieces[i];
    const bool last = i + 1 == pieces.size();
    const double t = pc.t;
    const double bp = last ? b.hgt[1] : tp - t;
    Pt back_bottom = back_top, rear_bottom{b.wid[0], bp};
    if (last) {
      back_bottom = p[11];
      rear_bottom = p[7];
    } else {
      level_cross(p[3], p[11], bp, back_bottom);
      Pt c;
      if (y16 < bp && bp < y5 && level_cross(p[15], p[16], bp, c)) rear_bottom = c;
    }
    const double top = tp;
    const Pt f = back_top, gb = back_bottom;
    const double xc = rear_top.x, xd = rear_bottom.x;
    tp = bp;
    back_top = back_bottom;
    rear_top = rear_bottom;
    if (!pc.counts) continue;

    const bool straddling = top > y16 && y16 > bp;
    const double bt = f.x - gb.x;
    add_row(rows, pc.name, bt, b.len[0], t, 2, 1, pc.unit, gb.x + 2 * bt / 3, gb.y + t / 3);
    const double br = b.wid[0] - f.x;
    add_row(rows, pc.name, br, b.len[0], t, 1, 1, pc.unit, f.x + br / 2, gb.y + t / 2);
    add_row(rows, "      扶壁  三角", bt, b.len[1], t, -2, nx, pc.unit, gb.x + 2 * bt / 3, gb.y + t / 3);
    const double bs = xc - f.x;
    add_row(rows, "      扶壁  四角", bs, b.len[1], t, -1, nx, pc.unit, f.x + bs / 2, gb.y + t / 2);
    const double bc = std::fabs(xc - xd);
    const double hc = straddling ? top - y16 : top - bp;
    add_row(rows, "     扶壁  三角1", bc, b.len[1], hc, -2, bc < 0.0001 ? 0 : nx, pc.unit, xc + bc / 3,
            straddling ? y16 + hc / 3 : bp + hc / 3);
    const double hr = straddling ? y16 - bp : 0;
    add_row(rows, "     扶壁  四角1", bc, b.len[1], hr, -1, bc < 0.0001 || hr < 0.0001 ? 0 : nx, pc.unit, xc + bc / 2,
            straddling ? bp + hr / 2 : 0);
    add_row(rows, "    ﾊﾝﾁ前壁/扶壁", g.wb[7], k, t, -2, 2 * nx, pc.unit, gb.x + g.wb[7] / 3 + ta * t / 2,
            (f.y + gb.y) / 2);
    if (last) {
      for (int j = 0; j < 4; ++j) {
        const MemberRow& m = slab_haunch[j];
        add_row(rows, haunch_names[j], m.b, m.l, m.h, -m.shape, m.count, pc.unit, m.x, m.y);
      }
    }
    close_group(rows);
  }
}

}  // namespace

int wt_lblk3(Quaywall& q, int slot, TextWriter& list, int mode) {
  const common::WallBlock& b = q.in.blk[slot];
  if (std::fabs(b.hgt[0] - b.hgt[2]) < 0.0001) {
    block_error(q, slot, "傾斜前壁の傾斜部の高さ (hgt[0] - hgt[2]) が 0 です。");
  }
  // The water line relative to the block bottom.
  const Geometry g = geometry(b, q.in.dc.rwl - b.y0, mode);
  write_points(g.p, g.wh, g.wb, g.wl, g.ws);
  std::vector<MemberRow> rows = member_rows(b, g, mode);
  write_rows(rows);
  fill_rows(rows, b, g, mode);
  calc_mtbl(q, slot, mode, rows, true);
  wr_mtbl(q, slot, mode, list, rows, TableLayout::kLShaped);
  return 0;
}

}  // namespace quaywall
