#include "quaywall/drawing/steps.h"

namespace quaywall {

// Diagram of every force acting on the wall at each study point (外力総括図).
int drw_gzm(Quaywall&) { return 0; }

}  // namespace quaywall
