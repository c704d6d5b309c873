#pragma once
// A section held in memory for the weight step: blocks and study points set
// by each test, run in a fresh temporary directory, and the pages it writes
// read back as lines of Shift-JIS bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quaywall/weight/steps.h"
#include "common/level_cut.h"
#include "common/print_data.h"
#include "quaywall/weight/weight.h"
#include "tests/support/test_support.h"

namespace weighttest {

using quaywall::Quaywall;

// Shift-JIS bytes of a UTF-8 source text.
inline std::string sj(const char8_t* s) { return kbwtest::sjis(s); }

// printf of a format given as UTF-8 source text, as Shift-JIS bytes.
template <class... A>
std::string sjf(const char8_t* fmt, A... args) {
  std::string f = kbwtest::sjis(fmt);
  char buf[1024];
  std::snprintf(buf, sizeof buf, f.c_str(), args...);
  return buf;
}

class Section {
 public:
  Section() : cd_(dir_.path()), q_(std::make_unique<Quaywall>()) {
    Quaywall& q = *q_;
    for (int s = 0; s < common::kMaxBlocks; ++s) {
      q.in.blk[s].type = -1;
      q.in.blk_no[s] = s;
    }
    q.in.dc.n_pt = 1;
    q.in.dc.gw = 10.1;
    q.g.resize(common::kMaxPoints + 1);
    q.d.resize(common::kMaxPoints + 1);
    q.cs.chap_no = 2;
    q.cs.sec_no = 2;
    std::strcpy(q.in.job.proc_file, "TEST");
    const char8_t* caps[4] = {u8"〈常  時 L.W.L.〉", u8"〈地震時 L.W.L.〉", u8"〈常  時 H.W.L.〉", u8"〈地震時 H.W.L.〉"};
    for (int c = 0; c < 4; ++c) std::strcpy(q.cs.case_cap[c], sj(caps[c]).c_str());
    std::strcpy(q.cs.sec_pfx, "Sec.");
  }

  Quaywall& q() { return *q_; }

  // A polygon block in slot: vertices relative to the origin (x0, y0).
  common::WallBlock& polygon(int slot, double x0, double y0, std::initializer_list<std::pair<double, double>> pts,
                             double gam, double gam_w, double gam_s) {
    common::WallBlock& b = block(slot, 0, gam, gam_w, gam_s);
    b.x0 = x0;
    b.y0 = y0;
    int k = 0;
    for (auto [x, y] : pts) {
      b.px[k] = x;
      b.py[k] = y;
      ++k;
    }
    b.n = static_cast<short>(k);
    return b;
  }

  // A stored block of the type with its unit weights, named "BLKn".
  common::WallBlock& block(int slot, int type, double gam, double gam_w, double gam_s) {
    common::WallBlock& b = q_->in.blk[slot];
    b.type = static_cast<short>(type);
    std::snprintf(b.name, sizeof b.name, "BLK%d", slot);
    b.gam = gam;
    b.gam_w = gam_w;
    b.gam_s = gam_s;
    return b;
  }

  // Study point i at (x, y) carrying the slots.
  void point(int i, double x, double y, std::initializer_list<int> slots) {
    common::StudyPoint& p = q_->in.pt[i];
    p.x = x;
    p.y = y;
    p.n_blk = static_cast<int>(slots.size());
    for (int s : slots) p.blk_on[s] = 1;
  }

  // The case: tide, condition; the case_on switches stay as the test set them.
  void set_case(int tide, int cond) {
    q_->cs.tide = tide;
    q_->cs.cond = cond;
  }

  bool has(const std::string& name) const { return kbwtest::file_exists(dir_.file(name)); }
  std::string bytes(const std::string& name) const { return kbwtest::read_file(dir_.file(name)); }
  std::vector<std::string> lines(const std::string& name) const { return kbwtest::split_lines(bytes(name)); }

 private:
  kbwtest::TempDir dir_;
  kbwtest::ChangeDir cd_;
  std::unique_ptr<Quaywall> q_;
};

// Runs f(list) with a print-data list LIST.PDT open, as a step hands it to
// the routines that add their pages.
template <class F>
void with_list(Quaywall& q, F f) {
  platform::TextWriter list;
  common::pdt_create(list, "LIST.PDT", q.in.job, "T");
  f(list);
  common::pdt_close(list);
}

// The lines of the list from its third line (after the title and the list
// header, which carries the run date).
inline std::vector<std::string> body(const std::vector<std::string>& ls) {
  return ls.size() < 2 ? std::vector<std::string>{} : std::vector<std::string>(ls.begin() + 2, ls.end());
}

// Compares line by line, reporting the first line that differs.
inline void expect_lines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  for (std::size_t k = 0; k < actual.size() && k < expected.size(); ++k) {
    if (actual[k] != expected[k]) {
      ADD_FAILURE() << "line " << k << ": [" << actual[k] << "] expected [" << expected[k] << "]";
      return;
    }
  }
  EXPECT_EQ(actual.size(), expected.size());
}

// The totals of a block result: the sums exact to rounding noise, the
// centroid as rounded.
inline void expect_totals(const quaywall::BlockResult& r, double sw, double swx, double swy, double xg, double yg) {
  EXPECT_NEAR(r.sw, sw, 1e-9);
  EXPECT_NEAR(r.swx, swx, 1e-9);
  EXPECT_NEAR(r.swy, swy, 1e-9);
  EXPECT_DOUBLE_EQ(r.xg, xg);
  EXPECT_DOUBLE_EQ(r.yg, yg);
}

// The outline (x, y) clipped to the part at or below the level w, and the
// area and centroid of what is left (shoelace formula).
struct Plane {
  double area = 0, x = 0, y = 0;
};
inline Plane below(const std::vector<std::pair<double, double>>& outline, double w) {
  std::vector<std::pair<double, double>> p;
  for (std::size_t k = 0; k < outline.size(); ++k) {
    auto [x1, y1] = outline[k];
    auto [x2, y2] = outline[(k + 1) % outline.size()];
    if (y1 <= w) p.push_back({x1, y1});
    if ((y1 < w) != (y2 < w) && y1 != y2) p.push_back({x1 + (x2 - x1) * (w - y1) / (y2 - y1), w});
  }
  double a = 0, mx = 0, my = 0;
  for (std::size_t k = 0; k < p.size(); ++k) {
    auto [x1, y1] = p[k];
    auto [x2, y2] = p[(k + 1) % p.size()];
    const double c = x1 * y2 - x2 * y1;
    a += c / 2;
    mx += (x1 + x2) * c / 6;
    my += (y1 + y2) * c / 6;
  }
  return {std::fabs(a), mx / a, my / a};
}

}  // namespace weighttest
