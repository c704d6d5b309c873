#include "quaywall/frame/case_steps.h"

#include "quaywall/drawing/steps.h"
#include "quaywall/stability/steps.h"
#include "quaywall/weight/steps.h"

namespace quaywall {

void weight_to_reaction(Quaywall& q) {
  CaseState& cs = q.cs;
  const BrgWork& brg = q.brg_work;
  calc_wt(q);
  ++cs.sec_no;
  if (calc_load(q) == 0) ++cs.sec_no;  // the other-forces list only when there are other forces
  calc_stab(q);
  ++cs.sec_no;
  int bear = calc_bear(q, brg);
  ++cs.sec_no;
  drw_gzm(q);
  if (bear != -1) drw_jzm(q, brg);
}

}  // namespace quaywall
