// The drawing kit: level marks with their leaders and labels, the back face
// of the wall at a level, and the water-level and ground hatch symbols.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/drawing_file.h"
#include "common/geometry.h"
#include "common/sheet_kit.h"
#include "quaywall/drawing/kit.h"

namespace quaywall {

namespace {

// Kinds of a level mark.
constexpr int kStudyLevel = 0;  // study plane: leader and the point's name
constexpr int kWaterLevel = 1;  // water level: leader and the water-level symbol
constexpr int kOtherLevel = 2;  // other level: short leader, blank text

struct LevelEntry {
  double lvl = 0;
  int kind = 0;
  std::string text;
};

constexpr const char* kBlank5 = "     ";

bool near_any(const std::vector<LevelEntry>& list, double v) {
  for (const LevelEntry& e : list) {
    if (std::fabs(e.lvl - v) < 0.0001) return true;
  }
  return false;
}

std::vector<LevelEntry> level_list(const Quaywall& q, int who) {
  const common::DesignConditions& dc = q.in.dc;
  const CaseState& cs = q.cs;
  const bool fill = q.in.fp.fill_on != 0;
  std::vector<LevelEntry> list;
  list.push_back({dc.hwl, kWaterLevel, "H.W.L"});
  if (who >= 0) {
    list.push_back({dc.rwl, kWaterLevel, "R.W.L"});
    list.push_back({dc.lwl, kWaterLevel, "L.W.L"});
    const double y = q.in.pt[who].y;
    list.push_back({y, kStudyLevel, point_label(q, who, " %s点 ")});
    if (!fill && std::fabs(cs.crown_lvl - y) > 0.0001) list.push_back({cs.crown_lvl, kOtherLevel, kBlank5});
    if (std::fabs(cs.base_lvl - y) > 0.0001) list.push_back({cs.base_lvl, kOtherLevel, kBlank5});
    if (cs.phase == 1) {
      const int w = cs.wave_no;
      const double swl = q.in.wave.wv_lvl[w];
      const char* name = q.in.wave.wv_name[w];
      if (!near_any(list, swl)) list.push_back({swl, kWaterLevel, std::string(name, strnlen(name, sizeof q.in.wave.wv_name[w]))});
    }
    for (int k = 0; k < q.in.dim.n_dim[4]; ++k) {
      const double v = q.in.dim.dim_y[4][k];
      if (!near_any(list, v)) list.push_back({v, kOtherLevel, kBlank5});
    }
  } else if (who == -1) {
    list.push_back({dc.lwl, kWaterLevel, "L.W.L"});
    if (!fill) list.push_back({cs.crown_lvl, kOtherLevel, kBlank5});
    list.push_back({cs.base_lvl, kOtherLevel, kBlank5});
    // The elevations are compared with the four reference levels only, not
    // with one another nor with the entries actually listed.
    for (int k = 0; k < q.in.dim.n_dim[4]; ++k) {
      const double v = q.in.dim.dim_y[4][k];
      bool near = false;
      for (double r : {dc.hwl, dc.lwl, cs.crown_lvl, cs.base_lvl}) {
        if (std::fabs(v - r) < 0.0001) near = true;
      }
      if (!near) list.push_back({v, kOtherLevel, kBlank5});
    }
  } else {
    list.push_back({dc.lwl, kWaterLevel, "L.W.L"});
    for (int j = 0; j < points_in_use(q); ++j) list.push_back({q.in.pt[j].y, kStudyLevel, point_label(q, j, "  %s点")});
    if (!fill && !near_any(list, cs.crown_lvl)) list.push_back({cs.crown_lvl, kOtherLevel, kBlank5});
    if (!near_any(list, cs.base_lvl)) list.push_back({cs.base_lvl, kOtherLevel, kBlank5});
  }
  return list;
}

// The point (px, py) turned about (x, y) by the angle of cosine c and sine s.
void turn(double px, double py, double x, double y, double c, double s, double* X, double* Y) {
  common::rot_pt(px, py, x, y, c, s, 1.0, x, y, X, Y);
}

}  // namespace

int drw_lvl(Quaywall& q, int who, platform::TextWriter& file) {
  std::vector<LevelEntry> list = level_list(q, who);
  // Exchange sort, highest level first: entries i and j change places unless
  // the level of i is greater, so equal levels end in the reverse of their
  // list order.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (!(list[i].lvl > list[j].lvl)) std::swap(list[i], list[j]);
    }
  }
  const DrawLayout& lay = q.lay;
  const int t = lay.txt[0];
  const int gap = trunc_i(1.6 * t);
  int prev = 0;
  for (const LevelEntry& e : list) {
    const int X = sheet_x(lay, e.lvl, kLevelOx);
    const int Y0 = lay.col_y[1];
    const int Y1 = Y0 + t / 2;
    const int Y2 = Y0 + t;
    int Y3 = Y2 + (t / 2) * 17;
    if (e.kind == kWaterLevel) Y3 += 150;
    if (e.kind == kOtherLevel) Y3 = Y2 + (t / 2) * 11;
    // A label closer than 1.6 text heights to the one before is pushed on.
    const int Xp = common::level_leader(file, X, prev, gap, Y0, Y1, Y2, Y3);
    common::pzk_text(file, Xp - trunc_i(0.2 * t), Y2 + (t / 2) * 15, t, t, 90, 2, "%s %+8.3f", e.text.c_str(), e.lvl);
    if (e.kind == kWaterLevel) wl_mark(file, Xp, Y3 - t / 2 - 75, kQuarterTurn);
  }
  return 0;
}

int wall_face_x(const Quaywall& q, double level, double* x) {
  const common::InputModel& in = q.in;
  double best = -999.9;
  bool found = false;
  for (int b = 0; b < common::kMaxBlocks; ++b) {
    if (!blk_drawn(in, b)) continue;
    int first = 0, end = 0;
    common::blk_vrange(in, b, &first, &end);
    if (end - first < 2) continue;
    // Every edge of the closed outline, the closing one included: it may be
    // the back face itself.
    for (int k = first; k < end; ++k) {
      const int k2 = k + 1 < end ? k + 1 : first;
      double x1, y1, x2, y2;
      common::blk_vtx(in, b, k, &x1, &y1);
      common::blk_vtx(in, b, k2, &x2, &y2);
      double cx = 0, cy = 0;
      if (common::line_cross(x1, y1, x2, y2, -100.0, level, 100.0, level, &cx, &cy) == 0) {
        found = true;
        if (cx > best) best = cx;
      }
    }
  }
  if (!found) {
    *x = 0.0;
    return 1;
  }
  *x = best;
  return 0;
}

int wl_mark(platform::TextWriter& file, int x, int y, double angle) {
  return common::wl_symbol(file, x, y, std::cos(angle), std::sin(angle));
}

int hatch_mark(platform::TextWriter& file, int x, int y, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  // Turned by the angle, then by a quarter turn, then truncated.
  auto put = [&](double ax, double ay, double bx, double by) {
    double X1, Y1, X2, Y2, U1, V1, U2, V2;
    turn(ax, ay, x, y, c, s, &X1, &Y1);
    turn(bx, by, x, y, c, s, &X2, &Y2);
    turn(X1, Y1, x, y, 0.0, 1.0, &U1, &V1);
    turn(X2, Y2, x, y, 0.0, 1.0, &U2, &V2);
    common::pzk_line(file, trunc_i(U1), trunc_i(V1), trunc_i(U2), trunc_i(V2), 0, 2);
  };
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const double px = x + 100 * i + 20 * j;
      put(px, y, px - 20, y + 50);
    }
  }
  const double a = std::atan(0.4);
  const double sa = std::sin(a), ca = std::cos(a);
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 3; ++j) {
      // These end points are truncated before they are turned.
      const double ax = std::trunc(x + 100 * i + 40 - 10 * j * sa);
      const double ay = std::trunc(y + 10 * j * ca);
      const double bx = std::trunc(x + 100 * i + 100 - sa * (10 * j + 60 * sa));
      const double by = std::trunc(y + ca * (10 * j + 60 * sa));
      put(ax, ay, bx, by);
    }
  }
  return 0;
}

}  // namespace quaywall
