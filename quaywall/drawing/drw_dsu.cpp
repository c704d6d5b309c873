#include "quaywall/drawing/steps.h"

namespace quaywall {

// Dynamic water pressure diagram of every study point.
int drw_dsu(Quaywall&, platform::TextWriter&) { return 0; }

}  // namespace quaywall
