#pragma once
// A simple gravity wall for the tests of the load, stability and bearing
// steps: two rectangular blocks 8 m wide, stacked from the base at -10.0 m up
// to the crown at 0.0 m, the toe at x 0 and the back face at x 8; one study
// point at the base with its moment reference at the toe; a uniform
// surcharge of 10 kN/m2 from x 0 without end at the crown level.
#include <memory>

#include "quaywall/frame/work.h"
#include "quaywall/state.h"

namespace stabtest {

// A rectangle block (type 1) with its four corners stored at 10 to 13.
inline void rect_block(common::WallBlock& b, double x1, double y1, double x2, double y2) {
  b.type = 1;
  b.px[0] = x2 - x1;
  b.py[0] = y2 - y1;
  const double xs[4] = {x1, x2, x2, x1};
  const double ys[4] = {y1, y1, y2, y2};
  for (int k = 0; k < 4; ++k) {
    b.px[10 + k] = xs[k];
    b.py[10 + k] = ys[k];
  }
}

inline std::unique_ptr<quaywall::Quaywall> simple_wall() {
  auto q = std::make_unique<quaywall::Quaywall>();
  common::InputModel& in = q->in;
  in.dc.std = 1;
  in.dc.n_pt = 1;
  in.dc.kh_in = 0.15;
  in.dc.case_on = {{{1, 1}, {1, 1}}};
  for (auto& b : in.blk) b.type = -1;
  rect_block(in.blk[0], 0.0, -10.0, 8.0, -5.0);
  rect_block(in.blk[1], 0.0, -5.0, 8.0, 0.0);
  common::StudyPoint& p = in.pt[0];
  p.x = 0.0;
  p.y = -10.0;
  p.mu = 0.6;
  p.blk_on[0] = 1;
  p.blk_on[1] = 1;
  p.n_bk = 2;
  p.bk_x[0] = 8.0;
  p.bk_y[0] = 0.0;
  p.bk_x[1] = 8.0;
  p.bk_y[1] = -10.0;
  in.sf.fs_slide = {1.2, 1.0};
  in.sf.fs_over = {1.2, 1.1};
  in.sf.qa_toe = {500.0, 600.0};
  quaywall::alloc_work(*q);
  q->strip.nstrip = 1;
  q->strip.x1 = {0.0};
  q->strip.y1 = {0.0};
  q->strip.x2 = {999.0};
  q->strip.y2 = {0.0};
  q->strip.q = {10.0};
  for (auto& s : q->jk) s.q = s.b = s.v = s.x = s.mv = s.h = s.y = s.mh = std::vector<double>(1);
  return q;
}

}  // namespace stabtest
