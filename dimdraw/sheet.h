#pragma once
// The drawing kit of the dimension sheets: truncation to drawing units, the
// view transform, the work arrays, the scale of a sheet and the captions.
#include <string>
#include <vector>

#include "dimdraw/dimdraw.h"

namespace dimdraw {

// Truncation toward zero of a value in drawing units (ftol). A value beyond
// ±10^9 units, which no sheet can show, stops the run with an "error" box
// naming the sheet.
int ftol(const Dimdraw& dd, double v);

// ftol(c·T): a multiple of the text size, formed in double precision, so that
// 2.3T gives 114 and 4.6T gives 229 with T = 50.
int tsz(const Dimdraw& dd, double c);

// A dimension label: one value in the printf format (one conversion of a
// double), formatted whole whatever its magnitude.
std::string label_of(const char* fmt, double v);

// The view transform: model (x, y) in metres to sheet units, each term
// truncated separately; model y grows upward, sheet y downward.
int to_x(const Dimdraw& dd, const View& v, double x);
int to_y(const Dimdraw& dd, const View& v, double y);

// Sheet y of a view's top edge and sheet x of its right edge.
int top_of(const Dimdraw& dd, const View& v);
int right_of(const Dimdraw& dd, const View& v);

// A drawing line between two model points of a view, style 0, pen 2.
void view_line(Dimdraw& dd, platform::TextWriter& f, const View& v, double x1, double y1, double x2, double y2);

// The line between points a and b of a point list of the view.
void pt_line(Dimdraw& dd, platform::TextWriter& f, const View& v, const std::vector<double>& x,
             const std::vector<double>& y, int a, int b);

// A work array of n points (n + 1 elements, zero-filled); exhausted memory
// stops the run with "メモリー(<name>)が確保できません".
void alloc_work(std::vector<double>& arr, int n, const char* name);

// Widens the extent of a view over n points.
template <class T>
void extent_over(View& v, const T* x, const T* y, int n) {
  for (int k = 0; k < n; ++k) {
    if (x[k] < v.xmin) v.xmin = x[k];
    if (x[k] > v.xmax) v.xmax = x[k];
    if (y[k] < v.ymin) v.ymin = y[k];
    if (y[k] > v.ymax) v.ymax = y[k];
  }
}

// Starts the three extents afresh and widens them over the section points
// given, the side-view points and the plan points of the sheet.
template <class T>
void view_extents(DimSheet& sh, const T* sec_x, const T* sec_y, int n_sec) {
  sh.sec = View{};
  sh.side = View{};
  sh.plan = View{};
  extent_over(sh.sec, sec_x, sec_y, n_sec);
  extent_over(sh.side, sh.s_x.data(), sh.s_y.data(), sh.n_s);
  extent_over(sh.plan, sh.h_x.data(), sh.h_y.data(), sh.n_h);
}

// Lines between numbered points of the section (d_x, d_y), side view and plan
// of the sheet in hand.
class PointLines {
 public:
  PointLines(Dimdraw& dd, platform::TextWriter& f) : dd_(dd), f_(f) {}
  void sec(int a, int b) { pt_line(dd_, f_, dd_.sh.sec, dd_.sh.d_x, dd_.sh.d_y, a, b); }
  void side(int a, int b) { pt_line(dd_, f_, dd_.sh.side, dd_.sh.s_x, dd_.sh.s_y, a, b); }
  void plan(int a, int b) { pt_line(dd_, f_, dd_.sh.plan, dd_.sh.h_x, dd_.sh.h_y, a, b); }

 private:
  Dimdraw& dd_;
  platform::TextWriter& f_;
};

// The layout of a sheet: the scale (set_scale with X and Z = 4700 − 18T),
// the section at sheet x sec_x0 with its lower edge h_section·s + 6T + 1000
// down, the side view beside it (6T + side_gap to the right of the section,
// on the same lower edge) and the plan under the section (its lower edge
// 6T + h_plan·s + 300 below the section's).
void place_views(Dimdraw& dd, int X, int sec_x0, int side_gap);

// The scale common to the three views: X over the widths of section and side
// view side by side, or Z over the heights of section and plan one above the
// other, whichever is smaller. A sheet whose views have no extent to scale
// stops the run with an "error" box.
void set_scale(Dimdraw& dd, int X, int Z);

// The caption of a view (断面図, 側面図, 平面図), size 80, centred below the view
// at `below` units under its lower edge.
void caption(Dimdraw& dd, platform::TextWriter& f, const View& v, int below, const char* text);

// Caption texts and their distances below the view.
constexpr const char* kSecCaption = "断  面  図";
constexpr const char* kSideCaption = "側  面  図";
constexpr const char* kPlanCaption = "平  面  図";

}  // namespace dimdraw
