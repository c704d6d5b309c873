/*
 * Replaces the quaywall calculation, output and drawing steps with recorders, so a driver's order
 * of calls can be checked without computing or writing anything. Each step appends a line to the
 * log of one shared script, then runs the hook registered under its name, if there is one. Steps
 * routed through call also take their return value from the script, with 0 as the default. Call
 * reset before each scenario, since the script lives as long as the process.
 */
#include "tests/quaywall/driver/stand_ins.h"

#include <cstdio>

#include "quaywall/drawing/steps.h"
#include "quaywall/pressure/steps.h"
#include "quaywall/stability/steps.h"
#include "quaywall/weight/steps.h"

namespace standin {

Script& script() {
  static Script s;
  return s;
}

void reset() {
  // Assigning a fresh Script drops the log, hooks and results together. The two -1 results exist
  // only after this function has run; before it, both steps return 0 like the others.
  script() = Script{};
  // A case without other external forces and without surcharge on the wall.
  script().result["calc_load"] = [](const quaywall::Quaywall&) { return -1; };
  script().result["wr_jsk"] = [](const quaywall::Quaywall&) { return -1; };
}

namespace {

// With tide 1, cond 2, chap_no 3 and sec_no 4, wr_res with append 1 logs "wr_res 1 2 3 4
// append=1".
int call(quaywall::Quaywall& q, const std::string& step, const std::string& arg = "") {
  Script& s = script();
  char line[128];
  std::snprintf(line, sizeof line, "%s %d %d %d %d", step.c_str(), q.cs.tide, q.cs.cond, q.cs.chap_no, q.cs.sec_no);
  // Logged before the hook runs, so the line shows the case numbers as the driver passed them.
  s.log.push_back(arg.empty() ? std::string(line) : std::string(line) + " " + arg);
  auto h = s.hook.find(step);
  if (h != s.hook.end()) h->second(q);
  // Looked up after the hook, so a hook can still change q or the scripted result for this same
  // call.
  auto r = s.result.find(step);
  return r == s.result.end() ? 0 : r->second(q);
}

// Logs no case numbers and ignores any scripted result: these steps always return 0.
int call_file(quaywall::Quaywall& q, const std::string& step, const std::string& arg = "") {
  Script& s = script();
  s.log.push_back(arg.empty() ? step : step + " " + arg);
  auto h = s.hook.find(step);
  if (h != s.hook.end()) h->second(q);
  return 0;
}

}  // namespace

}  // namespace standin

namespace quaywall {

using standin::call;

int set_strip(Quaywall& q) { return call(q, "set_strip"); }
int calc_ep(Quaywall& q) { return call(q, "calc_ep"); }
int calc_dsu(Quaywall& q) { return call(q, "calc_dsu", "dsu_wl=" + std::to_string(q.cs.dsu_wl)); }
int calc_ha(Quaywall& q) { return call(q, "calc_ha", "wave_no=" + std::to_string(q.cs.wave_no)); }
int calc_wt(Quaywall& q) { return call(q, "calc_wt"); }
int calc_load(Quaywall& q) { return call(q, "calc_load"); }
int wr_jsk(Quaywall& q) { return call(q, "wr_jsk"); }
int calc_stab(Quaywall& q) { return call(q, "calc_stab"); }
// The BrgWork argument is dropped here and in the other steps taking one, so its contents never
// reach the log or a hook.
int calc_bear(Quaywall& q, const BrgWork&) { return call(q, "calc_bear"); }
int wr_res(Quaywall& q, int append, const BrgWork&) { return call(q, "wr_res", "append=" + std::to_string(append)); }
int wr_hsk(Quaywall& q, int append, const BrgWork&) { return call(q, "wr_hsk", "append=" + std::to_string(append)); }
int get_lblk(Quaywall& q, int slot, const BrgWork&) { return call(q, "get_lblk", "slot=" + std::to_string(slot)); }
int wr_sin(Quaywall& q) { return standin::call_file(q, "wr_sin"); }
int wr_ksn(Quaywall& q) { return standin::call_file(q, "wr_ksn"); }
int wr_kl2(Quaywall& q) { return standin::call_file(q, "wr_kl2"); }
int wr_trs(Quaywall& q, int k) { return standin::call_file(q, "wr_trs", std::to_string(k)); }
int wr_summary(Quaywall& q) { return standin::call_file(q, "wr_summary"); }
int drw_grp(Quaywall& q) { return standin::call_file(q, "drw_grp", "n_trial=" + std::to_string(q.cs.n_trial)); }
int drw_gzm(Quaywall& q) { return call(q, "drw_gzm"); }
int drw_jzm(Quaywall& q, const BrgWork&) { return call(q, "drw_jzm"); }
int drw_cond(Quaywall& q) { return call(q, "drw_cond"); }

}  // namespace quaywall
