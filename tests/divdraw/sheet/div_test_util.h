#pragma once
// Sections held in memory for the block division drawing steps, and the
// lines that a step writes into a sheet in a fresh directory.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "divdraw/divdraw.h"
#include "tests/support/test_support.h"

namespace divtest {

using V = std::vector<std::string>;
using Pts = std::vector<std::pair<double, double>>;

// A section with one study point in use and no stored block.
inline std::unique_ptr<divdraw::DivDraw> section() {
  auto d = std::make_unique<divdraw::DivDraw>();
  d->in.dc.n_pt = 1;
  for (int i = 0; i < common::kMaxBlocks; ++i) {
    d->in.blk[i].type = -1;
    d->in.blk_no[i] = i;
  }
  return d;
}

// A polygon block in the slot, drawn (carried by study point 0), with its
// vertices relative to the origin (x0, y0).
inline void polygon(divdraw::DivDraw& d, int slot, const Pts& v, double gam, double gam_s, double x0 = 0,
                    double y0 = 0) {
  common::WallBlock& b = d.in.blk[slot];
  b.type = 0;
  b.x0 = x0;
  b.y0 = y0;
  b.gam = gam;
  b.gam_s = gam_s;
  b.n = static_cast<short>(v.size());
  for (std::size_t k = 0; k < v.size(); ++k) {
    b.px[k] = v[k].first;
    b.py[k] = v[k].second;
  }
  d.in.pt[0].blk_on[slot] = 1;
}

// A layout of round numbers: 100 sheet units a metre, the model origin at
// sheet (3600, 5000), so that X = 3600 − 100 y and Y = 5000 − 100 x.
inline void plain_layout(divdraw::DivDraw& d, double xmax = 4) {
  divdraw::DivLayout& l = d.lay;
  l.xmin = 0;
  l.xmax = xmax;
  l.ymin = 0;
  l.scale = 100;
  l.org_x = 3600;
  l.org_y = 5000;
  l.txt_size = 70;
  l.num_size = 50;
}

// A fresh directory as the current one, where the steps write their files.
class Dir {
 public:
  Dir() : cd_(dir_.path()) {}
  // The lines that f writes into an open sheet.
  template <class F>
  V draw(F f) {
    platform::TextWriter w;
    w.open("T.PZK");
    f(w);
    w.close();
    return lines("T.PZK");
  }
  V lines(const std::string& name) const { return kbwtest::split_lines(kbwtest::read_file(dir_.file(name))); }
  bool has(const std::string& name) const { return kbwtest::file_exists(dir_.file(name)); }

 private:
  kbwtest::TempDir dir_;
  kbwtest::ChangeDir cd_;
};

// "K x y s s angle 2" and its text line.
inline V text(int x, int y, int s, int angle, const std::string& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "K %4d %4d %4d %4d %4d 2", x, y, s, s, angle);
  return {buf, t};
}

inline std::string line(int x1, int y1, int x2, int y2, int style, int pen) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "L %4d %4d %4d %4d %1d %1d", x1, y1, x2, y2, style, pen);
  return buf;
}

inline V& operator+=(V& a, const V& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace divtest
