// Back-face profile and surcharge strips (上載荷重の帯): the loaded ground
// surface of the case, traced from the start of the first acting surcharge
// zone over the upper outline of the wall blocks to the wall-back top T of
// the bottom study point, continued along the backfill surface, with the zone
// loads laid on it and joined into strips of constant intensity.
#include <algorithm>
#include <cmath>
#include <array>
#include <cstddef>
#include <new>
#include <vector>

#include "common/geometry.h"
#include "common/rounding.h"
#include "platform/process.h"
#include "quaywall/pressure/pressure.h"
#include "quaywall/pressure/steps.h"

namespace quaywall {

namespace {

constexpr double kTol = 0.0001;
using common::kPi;
constexpr double kNoLoad = -1.0;  // load of a segment that carries none
constexpr double kFarX = 9999.0;  // x of the far point of a straight backfill surface

using Pt = BkPoint;
using Candidate = BkCandidate;

bool same(double ax, double ay, double bx, double by) {
  return std::fabs(ax - bx) < kTol && std::fabs(ay - by) < kTol;
}
bool same(const Pt& a, const Pt& b) { return same(a.x, a.y, b.x, b.y); }

// A wall block takes part in the outline when it has a type and belongs to
// one of the study points in use.
bool block_used(const Quaywall& q, int b) {
  if (q.in.blk[b].type < 0) return false;
  for (int j = 0; j < points_in_use(q); ++j) {
    if (q.in.pt[j].blk_on[b] == 1) return true;
  }
  return false;
}

// The outline of a block: the vertices of its range in order, cyclic.
struct Outline {
  int first = 0, end = 0;
  std::vector<Pt> v;  // v[k - first]
  int n() const { return end - first; }
  const Pt& at(int k) const { return v[static_cast<std::size_t>(k - first)]; }
  int next(int k) const { return k + 1 >= end ? first : k + 1; }
  int prev(int k) const { return k - 1 < first ? end - 1 : k - 1; }
};

struct Blocks {
  std::vector<int> used;                                 // block indices in use, in index order
  std::array<Outline, common::kMaxBlocks> out{};         // outline of every block in use
  double ymin = -100.0, ymax = 100.0;                    // extent of the vertical search line
  int total = 0;                                         // vertices of all blocks in use
};

Blocks blocks_of(const Quaywall& q) {
  Blocks bs;
  double lo = 0, hi = 0;
  bool any = false;
  for (int b = 0; b < common::kMaxBlocks; ++b) {
    if (!block_used(q, b)) continue;
    Outline& o = bs.out[b];
    int first = 0, end = 0;
    common::blk_vrange(q.in, b, &first, &end);
    o.first = first;
    o.end = std::max(first, end);
    for (int k = o.first; k < o.end; ++k) {
      Pt p;
      common::blk_vtx(q.in, b, k, &p.x, &p.y);
      o.v.push_back(p);
      lo = any ? std::min(lo, p.y) : p.y;
      hi = any ? std::max(hi, p.y) : p.y;
      any = true;
    }
    bs.total += o.n();
    bs.used.push_back(b);
  }
  // The search line spans at least +-100 m and always the whole wall.
  if (any) {
    bs.ymin = std::min(-100.0, lo - 1.0);
    bs.ymax = std::max(100.0, hi + 1.0);
  }
  return bs;
}

void append(BackFaceProfile& pf, double x, double y, double load = 0.0) {
  pf.x.push_back(x);
  pf.y.push_back(y);
  pf.q.push_back(load);
  pf.npf = static_cast<int>(pf.x.size());
}

void insert_at(BackFaceProfile& pf, int at, double x, double y, double load) {
  pf.x.insert(pf.x.begin() + at, x);
  pf.y.insert(pf.y.begin() + at, y);
  pf.q.insert(pf.q.begin() + at, load);
  pf.npf = static_cast<int>(pf.x.size());
}

void pop(BackFaceProfile& pf) {
  if (pf.npf == 0) return;
  pf.x.pop_back();
  pf.y.pop_back();
  pf.q.pop_back();
  pf.npf = static_cast<int>(pf.x.size());
}

void clear(BackFaceProfile& pf) {
  pf.x.clear();
  pf.y.clear();
  pf.q.clear();
  pf.npf = 0;
}

// The start of the walk on the chosen candidates of one vertical line.
Candidate choose_start(const std::vector<Candidate>& cand, const Blocks& bs) {
  // a. the highest crossing; the first one at that level stands provisionally.
  std::size_t pick = 0;
  for (std::size_t c = 1; c < cand.size(); ++c) {
    if (cand[c].p.y > cand[pick].p.y + kTol) pick = c;
  }
  const double level = cand[pick].p.y;
  auto at_level = [&](const Candidate& c) { return std::fabs(c.p.y - level) < kTol; };
  auto end_vertex = [&](const Candidate& c) { return bs.out[c.blk].at(c.vtx); };
  // b. the highest end vertex among them.
  double top = -999.9;
  for (const Candidate& c : cand) {
    if (at_level(c) && end_vertex(c).y > top) top = end_vertex(c).y;
  }
  // c. of those, the end vertex nearest on the landward side.
  double xmin = 999.9;
  for (std::size_t c = 0; c < cand.size(); ++c) {
    const Pt e = end_vertex(cand[c]);
    if (at_level(cand[c]) && std::fabs(e.y - top) < kTol && e.x > cand[c].p.x && e.x < xmin) {
      xmin = e.x;
      pick = c;
    }
  }
  return cand[pick];
}

// The transfer candidates along the segment P->N of the walk on block b: the
// points where it meets the outline of another block in use, blocks in index
// order and edges in outline order.
std::vector<Candidate> crossings(const Blocks& bs, int b, Pt p, Pt n) {
  std::vector<Candidate> cand;
  for (int ob : bs.used) {
    if (ob == b) continue;
    const Outline& oo = bs.out[ob];
    for (int j = oo.first; j < oo.end; ++j) {
      const Pt& a = oo.at(j);
      const int bi = oo.next(j);
      const Pt& e = oo.at(bi);
      Pt at;
      if (bk_cross(p, n, a, e, &at)) cand.push_back({at, ob, bi, e});
    }
  }
  return cand;
}

}  // namespace

bool bk_cross(BkPoint p, BkPoint n, BkPoint a, BkPoint e, BkPoint* at) {
  if (same(a, p) || same(e, p) || same(e, n)) return false;
  if (same(a, n)) {
    *at = n;
    return true;
  }
  Pt ip;
  const int r = common::line_cross(p.x, p.y, n.x, n.y, a.x, a.y, e.x, e.y, &ip.x, &ip.y);
  const bool on_a = (r == 0 || r == 2) && same(ip, a);
  const bool on_n = (r == 0 || r == 1) && same(ip, n);
  if (!on_a && !on_n) return false;
  *at = ip;
  return true;
}

std::size_t bk_turn(BkPoint p, const std::vector<BkCandidate>& cand) {
  double dmin = 999.9;
  for (const Candidate& c : cand) {
    const double d = std::hypot(c.p.x - p.x, c.p.y - p.y);
    if (d <= dmin) dmin = d;
  }
  // The outline that turns most to the left: the upper envelope.
  double best = 0.0;
  std::size_t pick = cand.size() - 1;  // every angle is positive; kept for safety
  for (std::size_t k = 0; k < cand.size(); ++k) {
    const Candidate& c = cand[k];
    if (std::fabs(std::hypot(c.p.x - p.x, c.p.y - p.y) - dmin) >= kTol) continue;
    const Pt& w = c.next;
    const double a1 = std::atan2(p.y - c.p.y, p.x - c.p.x);
    const double a2 = std::atan2(w.y - c.p.y, w.x - c.p.x);
    double turn = 2.0 * kPi - (a1 - a2);
    if (turn > 2.0 * kPi) turn -= 2.0 * kPi;
    if (turn >= best) {
      best = turn;
      pick = k;
    }
  }
  return pick;
}

int bk_start(Quaywall& q, int* blk, int* vtx, double* sx, double* sy) {
  const Blocks bs = blocks_of(q);
  const common::SurchargeZone& sz = q.in.sz;
  bool right = false;
  for (int b : bs.used) {
    for (const Pt& p : bs.out[b].v) right = right || p.x > sz.x1[0];
  }
  if (!right) return -1;

  std::vector<Candidate> cand;
  for (int z = 0; z < 3 && cand.empty(); ++z) {
    if (q.cs.zone_on[z] == 0) continue;
    const double xs = sz.x1[z];
    for (int b : bs.used) {
      const Outline& o = bs.out[b];
      for (int k = o.first; k < o.end; ++k) {
        const Pt& a = o.at(k);
        const Pt& e = o.at(o.next(k));
        double px = 0, py = 0;
        if (common::line_cross(xs, bs.ymax, xs, bs.ymin, a.x, a.y, e.x, e.y, &px, &py) != 0) continue;
        Candidate c;
        c.p = {common::rnd_unit(px, 0.001, 0), common::rnd_unit(py, 0.001, 0)};
        c.blk = b;
        c.vtx = o.next(k);
        c.next = e;
        cand.push_back(c);
      }
    }
  }
  if (cand.empty()) return -1;
  const Candidate c = choose_start(cand, bs);
  *blk = c.blk;
  *vtx = c.vtx;
  *sx = c.p.x;
  *sy = c.p.y;
  return 0;
}

int bk_trace(Quaywall& q, int pt) {
  BackFaceProfile& pf = q.prof;
  clear(pf);
  int b = 0, v = 0;
  Pt p;
  if (bk_start(q, &b, &v, &p.x, &p.y) != 0) return -1;
  const Blocks bs = blocks_of(q);
  const Pt t{q.in.pt[pt].bk_x[0], q.in.pt[pt].bk_y[0]};

  // On a sound outline every appended point is a vertex of a block (or the
  // start or T), each passed once; a walk that goes on beyond that circles.
  const long max_points = bs.total + 4;
  const long max_steps = 4 * max_points + 16;
  long steps = 0;
  auto circling = [&]() {
    platform::stop_error("背面形状の追跡が終了しません。壁体ブロックの形状を確認してください。(set_strip)");
  };

  append(pf, p.x, p.y);
  bool done = same(p, t);

  // End tests for the point just appended; true when the walk is done.
  auto end_tests = [&]() {
    const int last = pf.npf - 1;
    const Pt qp{pf.x[last], pf.y[last]};
    if (same(qp, t)) return true;
    if (std::fabs(qp.x - t.x) < kTol && qp.y <= t.y) {
      pf.x[last] = t.x;
      pf.y[last] = t.y;
      return true;
    }
    if (last >= 1 && qp.x < pf.x[last - 1]) {
      pop(pf);  // the outline turns back towards the sea
      return true;
    }
    return false;
  };

  while (!done) {
    const Outline& o = bs.out[b];
    const int n = o.n();
    bool transfer = false;
    for (int i = 0; i <= n && !done && !transfer; ++i) {
      if (++steps > max_steps || pf.npf > max_points) circling();
      int k = v + i;
      if (k >= o.end) k -= n;
      Pt nv = o.at(k);
      if (same(nv, p)) p = o.at(o.prev(v));

      const std::vector<Candidate> cand = crossings(bs, b, p, nv);
      if (cand.empty()) {
        append(pf, nv.x, nv.y);
        done = end_tests();
        p = nv;
        continue;
      }
      const Candidate* pick = &cand[bk_turn(p, cand)];
      append(pf, pick->p.x, pick->p.y);
      done = end_tests();
      p = pick->p;
      b = pick->blk;
      v = pick->vtx;
      transfer = true;
    }
  }

  // Clean-up: the inner points of level runs go, judged on the points as walked.
  if (pf.npf >= 3) {
    BackFaceProfile kept;
    for (int i = 0; i < pf.npf; ++i) {
      const bool inner = i > 0 && i < pf.npf - 1 && std::fabs(pf.y[i] - pf.y[i - 1]) <= kTol &&
                         std::fabs(pf.y[i] - pf.y[i + 1]) <= kTol;
      if (!inner) append(kept, pf.x[i], pf.y[i], pf.q[i]);
    }
    pf = std::move(kept);
  }
  return 0;
}

int bk_extend(Quaywall& q, int pt) {
  BackFaceProfile& pf = q.prof;
  const common::FillProfile& fp = q.in.fp;
  const common::SurchargeZone& sz = q.in.sz;
  const Pt t{q.in.pt[pt].bk_x[0], q.in.pt[pt].bk_y[0]};
  const double slope = std::tan(q.in.soil.beta * kPi / 180.0);

  if (fill_shape(q) && fp.n_fp > 0) {
    int s = 0;
    if (pf.npf == 0) {
      append(pf, t.x, t.y);
    } else {
      const int last = pf.npf - 1;
      s = fp.n_fp;
      for (int c = 0; c < fp.n_fp; ++c) {
        if (same(fp.fp_x[c], fp.fp_y[c], pf.x[last], pf.y[last])) {
          s = c;
          break;
        }
      }
    }
    for (int c = s + 1; c < fp.n_fp; ++c) append(pf, fp.fp_x[c], fp.fp_y[c]);
  } else if (pf.npf == 0 || pf.x[0] > t.x) {
    // The load starts behind the wall back: the wall carries none of it.
    clear(pf);
    append(pf, t.x, t.y);
    append(pf, kFarX, t.y + slope * (kFarX - t.x));
  } else {
    const int last = pf.npf - 1;
    append(pf, kFarX, pf.y[last] + slope * (kFarX - pf.x[last]));
  }

  const int lc = surcharge_column(q.cs);
  for (int i = 0; i < pf.npf; ++i) {
    pf.q[i] = kNoLoad;
    for (int z = 0; z < 3; ++z) {
      if (sz.x1[z] - kTol <= pf.x[i] && pf.x[i] < sz.x2[z]) {
        pf.q[i] = sz.q[z][lc];
        break;
      }
    }
  }

  // The zone starts, then the zone ends, become points of their own.
  for (int pass = 0; pass < 2; ++pass) {
    for (int z = 0; z < 3; ++z) {
      if (q.cs.zone_on[z] == 0) continue;
      const double xs = pass == 0 ? sz.x1[z] : sz.x2[z];
      for (int k = 0; k + 1 < pf.npf; ++k) {
        if (std::fabs(pf.x[k + 1] - pf.x[k]) < kTol) {
          pf.q[k] = kNoLoad;
          continue;
        }
        if (pf.x[k] < xs && xs < pf.x[k + 1]) {
          const double ys = pf.y[k] + (pf.y[k + 1] - pf.y[k]) / (pf.x[k + 1] - pf.x[k]) * (xs - pf.x[k]);
          insert_at(pf, k + 1, xs, ys, pass == 0 ? sz.q[z][lc] : kNoLoad);
          break;
        }
      }
    }
  }
  return 0;
}

int set_strip(Quaywall& q) {
  SurchargeStrip& st = q.strip;
  const int n_pt = points_in_use(q);
  clear(q.prof);
  if (n_pt > 0) {
    bk_trace(q, n_pt - 1);
    bk_extend(q, n_pt - 1);
  }
  const BackFaceProfile& pf = q.prof;

  // Runs of loaded, non-vertical segments at one level with one intensity.
  // The first walk counts, the second fills.
  auto walk = [&](bool fill) {
    int count = 0;
    int open = -1;  // start point of the open strip
    for (int i = 0; i + 1 < pf.npf; ++i) {
      if (pf.x[i] == pf.x[i + 1] || pf.q[i] == kNoLoad) continue;
      if (open < 0) open = i;
      const double y0 = pf.y[open];
      const double y_next = i < pf.npf - 2 ? pf.y[i + 2] : 999.0;
      // A ridge point between two sloping segments closes the strip too.
      if (pf.y[i + 1] == y0 && y_next == y0 && pf.q[i + 1] == pf.q[open]) continue;
      if (fill) {
        st.x1[count] = pf.x[open];
        st.y1[count] = y0;
        st.x2[count] = pf.x[i + 1];
        st.y2[count] = pf.y[i + 1];
        st.q[count] = pf.q[open];
      }
      ++count;
      open = -1;
    }
    return count;
  };

  const int n = walk(false);
  const std::size_t size = static_cast<std::size_t>(n);
  try {
    st.nstrip = n;
    for (std::vector<double>* a : {&st.x1, &st.y1, &st.x2, &st.y2, &st.q}) a->assign(size, 0.0);
    for (int i = 0; i < n_pt; ++i) {
      WallSurcharge& w = q.jk[i];
      for (std::vector<double>* a : {&w.q, &w.b, &w.v, &w.x, &w.mv, &w.h, &w.y, &w.mh}) a->assign(size, 0.0);
    }
  } catch (const std::bad_alloc&) {
    platform::stop_error("メモリー(上載荷重)が確保できません");
  }
  walk(true);
  return 0;
}

}  // namespace quaywall
