#include "quaywall/drawing/steps.h"

namespace quaywall {

// Ground reaction under the wall base and its spread through the mound (地盤反力図).
int drw_jzm(Quaywall&, const BrgWork&) { return -1; }

}  // namespace quaywall
