#pragma once
// A hand-made program state for the water pressure steps: the study points,
// levels and unit weights that a test sets, the per-point arrays allocated,
// and a fresh directory for the lists and pages the steps write.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "quaywall/state.h"
#include "tests/support/test_support.h"

namespace watertest {

class State {
 public:
  // n study points at the given plane levels (reference x 0).
  explicit State(const std::vector<double>& levels) : q_(std::make_unique<quaywall::Quaywall>()) {
    quaywall::Quaywall& q = *q_;
    q.in.dc.n_pt = static_cast<int>(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) q.in.pt[i].y = levels[i];
    std::size_t n = levels.size() + 1;
    q.d.resize(n);
    q.dsu.resize(n);
    q.zsu.resize(n);
    q.g.resize(n);
    q.f.resize(n);
    q.jk.resize(n);
    q.sg.resize(n);
    q.ha.resize(n);
    q.in.job = {};
    q.in.job.yy = 24;
    q.in.job.mm = 3;
    q.in.job.dd = 5;
    q.in.job.hh = 10;
    q.in.job.mi = 20;
    q.in.job.ss = 30;
    std::snprintf(q.in.job.proc_file, sizeof q.in.job.proc_file, "%s", "QW1");
    q.cs.chap_no = 3;
    q.cs.sec_no = 2;
    std::snprintf(q.cs.sec_pfx, sizeof q.cs.sec_pfx, "%s", "Sec.");
  }
  quaywall::Quaywall& q() { return *q_; }
  const std::string& dir() const { return dir_.path(); }
  std::vector<std::string> lines(const std::string& file) const {
    return kbwtest::split_lines(kbwtest::read_file(dir_.file(file)));
  }
  bool has(const std::string& file) const { return kbwtest::file_exists(dir_.file(file)); }

 private:
  std::unique_ptr<quaywall::Quaywall> q_;
  kbwtest::TempDir dir_;
};

// Wave-recession case w named `name` at SWL 0.0 in front of a wall with its
// crest at +2.0 and its base at -5.0: H 2.0, L 40 given, sea bottom -10.0
// for h and d, breaking form by the formula switch 0; w 10; the uplift
// ordinate pu0 at every plane.
inline void breaking_wall(quaywall::Quaywall& q, int w, const char* name) {
  common::WaveCase& wv = q.in.wave;
  wv.wave_on = 1;
  wv.wv_on[w] = 1;
  wv.wv_lvl[w] = 0.0;
  std::snprintf(wv.wv_name[w], sizeof wv.wv_name[w], "%s", name);
  wv.wl_sw[w] = 1;
  wv.wv_l[w] = 40.0;
  wv.wv_h[w] = 2.0;
  wv.sb_h[w] = -10.0;
  wv.sb_d[w] = -10.0;
  q.in.dc.gw = 10.0;
  q.cs.crown_lvl = 2.0;
  q.cs.base_lvl = -5.0;
  q.cs.phase = 1;
  q.cs.wave_no = w;
  q.in.opt.pu_mode = 1;
}

// Shift-JIS bytes of UTF-8 source text.
inline std::string sj(const char8_t* s) { return kbwtest::sjis(s); }

}  // namespace watertest
