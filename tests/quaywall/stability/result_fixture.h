#pragma once
// A small wall section held in memory for the result writers: two study
// points (a at +1.0, b the wall base at -12.5, moment reference x -1.0), two
// ground sections, and the load, stability and bearing results of one case
// set field by field, as the calculation steps would leave them.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "quaywall/state.h"

namespace results_test {

// Expected lines joined one list after the other.
inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

using quaywall::BearingWork;
using quaywall::BrgWork;
using quaywall::Quaywall;

struct Section {
  std::unique_ptr<Quaywall> q = std::make_unique<Quaywall>();
  BearingWork w0, w1;
  BrgWork brg{&w0, &w1};

  Section() {
    Quaywall& s = *q;
    std::strcpy(s.in.job.proc_file, "SAMPLE");
    std::strcpy(s.in.job.job_name, "TEST QUAY");
    s.in.job.yy = 24, s.in.job.mm = 3, s.in.job.dd = 5, s.in.job.hh = 9, s.in.job.mi = 7, s.in.job.ss = 3;
    common::DesignConditions& dc = s.in.dc;
    dc.std = 1;
    dc.n_pt = 2;
    dc.n_sec = 5;
    dc.hsj_q = 1;
    dc.ant_q = 0;
    dc.hwl = 1.8, dc.lwl = 0.0, dc.rwl = 0.6, dc.gw = 10.1;
    dc.case_on = {{{1, 1}, {1, 1}}};
    s.in.wave.wave_on = 1;
    s.in.wave.wv_on = {1, 0, 1, 0};
    s.in.wave.wv_lvl = {0.5, 0.9, 1.2, 0};
    std::strcpy(s.in.wave.wv_name[1], "WAVE-2");
    s.in.sf.fs_slide = {1.2, 1.0};
    s.in.sf.fs_over = {1.2, 1.1};
    s.in.sf.qa_toe = {500.0, 600.0};
    s.in.sf.fs_ecc = {2.5, 1.5};
    s.in.pt[0].x = 0.0, s.in.pt[0].y = 1.0;
    s.in.pt[1].x = -1.0, s.in.pt[1].y = -12.5;
    // One section of every ground kind: sand, sand over clay, clay, sand over
    // SCP-improved ground, SCP-improved ground; the mound bottom lies 2.0 below
    // the base and a lower layer 3.0 (clay alone: 4.0) below that.
    for (int k = 0; k < 5; ++k) {
      s.in.sec[k].kind = k + 1;
      s.in.sec[k].ds1 = 2.0;
      s.in.sec[k].dn1 = 3.0;
    }
    s.in.sec[2].dn1 = 4.0;

    s.g.resize(3);
    s.f.resize(3);
    s.d.resize(3);
    s.ha.resize(3);
    s.f[0].pg = 1, s.f[0].pgq = 0;
    s.f[1].pg = 1, s.f[1].pgq = 1;
    s.f[0].fs_sl = {2.5, 2.4}, s.f[0].fs_ot = {3.1, 3.0};
    s.f[1].fs_sl = {1.567, 1.432}, s.f[1].fs_ot = {2.25, 2.125};
    s.f[1].b = {13.0, 13.0};
    s.g[1].v0 = 2000.0, s.g[1].h0 = 400.0, s.g[1].v = 2100.5, s.g[1].h = 410.25;

    // Area 0: trapezoid; area 1: heel-side trapezoid.
    w0.done = 1, w0.kind = 0, w0.p1 = 250.0, w0.p2 = 57.5, w0.bd = 13.0, w0.x = 5.5, w0.xd = 7.5, w0.e = 1.0;
    w1.done = 1, w1.kind = 3, w1.p1 = 260.0, w1.p2 = 40.0, w1.bd = 12.0, w1.x = 4.0, w1.xd = 9.0, w1.e = -2.5;
    w0.qas = {600, 700, 0, 720, 0}, w0.p1m = {180, 170, 0, 160, 150};
    w0.qac = {0, 300, 310, 320, 330}, w0.p1l = {0, 120, 110, 100, 0};
    w1.qas = {610, 710, 0, 730, 0}, w1.p1m = {185, 175, 0, 165, 155};
    w1.qac = {0, 311, 321, 331, 341}, w1.p1l = {0, 125, 115, 105, 0};
    w1.sw2 = {0, 1, 0, 0, 1};
  }
};

}  // namespace results_test
