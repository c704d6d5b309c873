#include "quaywall/pressure/steps.h"

namespace quaywall {

// Earth pressure (土圧) and residual water pressure (残留水圧) of every study point.
int calc_ep(Quaywall&) { return 0; }

}  // namespace quaywall
