#include "quaywall/stability/steps.h"

namespace quaywall {

// Summary of the results of every computed case.
int wr_summary(Quaywall&) { return 0; }

}  // namespace quaywall
