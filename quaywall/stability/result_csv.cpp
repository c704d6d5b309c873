#include "quaywall/stability/steps.h"

namespace quaywall {

// One block of results of the case in KBWRES.CSV.
int wr_res(Quaywall&, int, const BrgWork&) { return 0; }

// Ground reaction and bearing values of the case in KBWHSK.CSV.
int wr_hsk(Quaywall&, int, const BrgWork&) { return 0; }

}  // namespace quaywall
