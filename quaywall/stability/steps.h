#pragma once
// The load, stability, bearing-capacity and result steps that the case driver
// calls. A step that writes a report section returns 0 when it wrote it and
// -1 when it had nothing to write or no result for the case.
#include "quaywall/state.h"

namespace quaywall {

// Base width, surcharge on the wall, other external forces and the load
// totals per study point; 0 when it wrote the other-forces list, -1 when the
// case has no other forces.
int calc_load(Quaywall& q);
// Surcharge-on-wall list; 0 when written, -1 when there was nothing to write.
int wr_jsk(Quaywall& q);
// Sliding and overturning per study point (KBW<c>5ANT.PDT).
int calc_stab(Quaywall& q);
// Ground reaction and bearing capacity at the wall base into the two work
// areas; -1 when there is no bearing result for the case, else 0.
int calc_bear(Quaywall& q, const BrgWork& brg_work);
// Result CSV KBWRES.CSV of the case: append 0 creates the file, 1 appends.
int wr_res(Quaywall& q, int append, const BrgWork& brg_work);
// Ground reaction and bearing CSV KBWHSK.CSV of the case, as wr_res.
int wr_hsk(Quaywall& q, int append, const BrgWork& brg_work);
// L-shaped block values of the case for the .KL2 exchange file; slot 0
// normal, 1 seismic, 2 wave recession.
int get_lblk(Quaywall& q, int slot, const BrgWork& brg_work);
// The .SIN exchange file of the deep-mixing system from the four design cases.
int wr_sin(Quaywall& q);
// The .KSN exchange file of the caisson detail design (only with a caisson).
int wr_ksn(Quaywall& q);
// The .KL2 exchange file of the L-shaped block design, at the end of the run.
int wr_kl2(Quaywall& q);
// Result files of the continuous calculation from its first n trial rows.
int wr_trs(Quaywall& q, int n);
// Results summary KBWTTKEK.PDT with one sheet M_KEKKA<c>.PZK per computed case.
int wr_summary(Quaywall& q);

}  // namespace quaywall
