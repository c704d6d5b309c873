// Result CSV files of the cases: KBWRES.CSV with the stability of every study
// point and the reaction and bearing capacity at the wall base, and
// KBWHSK.CSV with the resultant and the ground reaction under the wall base
// as the check of an eccentric inclined load needs them. The first case block
// of a run creates each file with its header; later blocks are appended.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/process.h"
#include "quaywall/stability/steps.h"

namespace quaywall {

namespace {

int used_sections(const Quaywall& q) { return std::clamp(q.in.dc.n_sec, 0, common::kMaxSections); }

bool wave_case(const Quaywall& q) { return q.cs.phase != 0; }
int wave_slot(const Quaywall& q) { return std::clamp(q.cs.wave_no, 0, common::kWaveSlots - 1); }

// The tide level that the case studies.
double study_level(const Quaywall& q) {
  if (wave_case(q)) return q.in.wave.wv_lvl[wave_slot(q)];
  return q.cs.tide == 0 ? q.in.dc.lwl : q.in.dc.hwl;
}

// The level name of the case: "L.W.L" or "H.W.L" with the given ending, or
// the name of the wave case.
const char* level_name(const Quaywall& q, bool with_dot) {
  if (wave_case(q)) return q.in.wave.wv_name[wave_slot(q)];
  if (q.cs.tide == 0) return with_dot ? "L.W.L." : "L.W.L";
  return with_dot ? "H.W.L." : "H.W.L";
}

// Level of the bottom study plane (the wall base).
double base_level(const Quaywall& q) {
  int n = points_in_use(q);
  return n > 0 ? q.in.pt[n - 1].y : 0.0;
}

void open_csv(platform::TextWriter& w, const char* name, int append) { platform::open_output(w, name, append != 0); }

// The design standard as the CSV headers carry it, one less than its number;
// taken in a wider type so that any value read gives its own predecessor.
long long std_less_one(const common::DesignConditions& dc) { return static_cast<long long>(dc.std) - 1; }

// The processing file name as it is held (NUL-terminated within its field).
int proc_len(const Quaywall& q) {
  return static_cast<int>(strnlen(q.in.job.proc_file, sizeof q.in.job.proc_file));
}

}  // namespace

int wr_res(Quaywall& q, int append, const BrgWork& brg_work) {
  const common::DesignConditions& dc = q.in.dc;
  const common::SafetyFactors& sf = q.in.sf;
  const int cond = std::clamp(q.cs.cond, 0, 1);
  const int n = points_in_use(q);
  platform::TextWriter w;
  open_csv(w, "KBWRES.CSV", append);
  if (append == 0) {
    w.printf("%4d,%4d,%4lld,%4d,%4d,\"%.*s\"\n", dc.n_pt, dc.n_sec, std_less_one(dc), dc.hsj_q, dc.ant_q, proc_len(q),
             q.in.job.proc_file);
  }
  w.printf("%d\n", case_digit(q));
  w.printf("%8.3f\n", study_level(q));
  w.printf("%s\n", level_name(q, true));
  for (int i = 0; i < n; ++i) {
    w.printf("%8.3f,%8.3f,%4d,%4d\n", q.in.pt[i].x, q.in.pt[i].y, q.f[i].pg, q.f[i].pgq);
  }
  for (int i = 0; i < n; ++i) {
    const StabilityResult& f = q.f[i];
    for (int b = 0; b < 2; ++b) {
      if (dc.std == 1 || dc.std == 2) {
        w.printf("%8.3f,%8.3f,%8.3f,%8.3f\n", f.fs_sl[b], sf.fs_slide[cond], f.fs_ot[b], sf.fs_over[cond]);
      } else {
        // Road and river standard: the allowed eccentricity and the eccentricity.
        w.printf("%8.3f,%8.3f,%8.3f,%8.3f\n", f.fs_sl[b], sf.fs_slide[cond], f.ea[b], std::fabs(f.e[b]));
      }
    }
  }
  const BearingWork& w0 = *brg_work[0];
  const BearingWork& w1 = *brg_work[1];
  const double base = base_level(q);
  w.printf("%d,%d\n", w0.done, w1.done);
  w.printf("%8.3f,%8.3f,%8.3f\n", base, w0.p1, sf.qa_toe[cond]);
  if (w1.done == 1) w.printf("%8.3f,%8.3f,%8.3f\n", base, w1.p1, sf.qa_toe[cond]);
  // Per ground section the level, allowable bearing capacity and reaction of
  // sandy ground, of cohesive ground and of SCP-improved ground.
  for (int s = 0; s < used_sections(q); ++s) {
    const common::GroundSection& gs = q.in.sec[s];
    const double l1 = base - gs.ds1;
    const double l2 = base - gs.ds1 - gs.dn1;
    for (const BearingWork* a : {&w0, &w1}) {
      if (a->done == 0) continue;
      switch (gs.kind) {
        case 1:
          w.printf("0,%8.3f,%8.3f,%8.3f,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,%8d\n", l1, a->qas[s],
                   a->p1m[s], a->sw2[s]);
          break;
        case 2:
          w.printf("1,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,   0.000,   0.000,   0.000,%8d\n", l1, a->qas[s], a->p1m[s],
                   l2, a->qac[s], a->p1l[s], a->sw2[s]);
          break;
        case 3:
          w.printf("2,   0.000,   0.000,   0.000,%8.3f,%8.3f,%8.3f,   0.000,   0.000,   0.000,%8d\n", base - gs.dn1,
                   a->qac[s], a->p1l[s], a->sw2[s]);
          break;
        case 4:
          w.printf("3,%8.3f,%8.3f,%8.3f,   0.000,   0.000,   0.000,%8.3f,%8.3f,%8.3f,%8d\n", l1, a->qas[s], a->p1m[s],
                   l2, a->qac[s], a->p1l[s], a->sw2[s]);
          break;
        case 5:
          w.printf("4,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,%8.3f,%8.3f,%8.3f,%8d\n", l1, a->qac[s],
                   a->p1m[s], a->sw2[s]);
          break;
        default:
          break;  // no ground section
      }
    }
  }
  platform::close_output(w);
  return 0;
}

int wr_hsk(Quaywall& q, int append, const BrgWork& brg_work) {
  const common::DesignConditions& dc = q.in.dc;
  const common::JobHeader& job = q.in.job;
  const int cond = std::clamp(q.cs.cond, 0, 1);
  platform::TextWriter w;
  open_csv(w, "KBWHSK.CSV", append);
  if (append == 0) {
    // The cases that the run computes.
    int n_case = 0;
    for (int t = 0; t < 2; ++t) {
      for (int c = 0; c < 2; ++c) n_case += dc.case_on[t][c] == 1 ? 1 : 0;
    }
    if (q.in.wave.wave_on == 1) {
      for (int k = 0; k < 3; ++k) n_case += q.in.wave.wv_on[k] == 1 ? 1 : 0;
    }
    w.put("Ｖ,Ｈ,Ｂ,ｂ',ｘ,ｅ,ｐ1,ｐ2,Ｆ\n");
    w.printf("%4lld,%4d,%4d,%4d,%4d,%4d,%4d,%4d,%4d,\"%.*s\"\n", std_less_one(dc), n_case, dc.n_sec == 0 ? 1 : dc.n_sec,
             job.yy, job.mm, job.dd, job.hh, job.mi, job.ss, proc_len(q), job.proc_file);
  }
  const int n = points_in_use(q);
  for (int a = 0; a < 2; ++a) {
    const BearingWork& bw = *brg_work[a];
    w.printf("%d,%d,%d,%1.3f,%s\n", case_digit(q), a, bw.done, study_level(q), level_name(q, false));
    double v = 0, h = 0, b = 0;
    if (n > 0) {
      const ForceSummary& g = q.g[n - 1];
      v = a == 0 ? g.v0 : g.v;
      h = a == 0 ? g.h0 : g.h;
      b = q.f[n - 1].b[a];
    }
    // The lever of the resultant by the shape of the reaction: d from the toe,
    // d' from the heel, or half the loaded width for a uniform reaction.
    double lever = bw.bd / 2;
    if (bw.kind == 0 || bw.kind == 1) lever = bw.x;
    if (bw.kind == 3 || bw.kind == 4) lever = bw.xd;
    w.printf("%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,0,0,0,45\n", v, h, b, bw.bd, lever, bw.e, bw.p1,
             bw.p2, q.in.sf.fs_ecc[cond]);
  }
  platform::close_output(w);
  return 0;
}

}  // namespace quaywall
