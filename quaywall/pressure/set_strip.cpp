#include "quaywall/pressure/steps.h"

namespace quaywall {

// Back-face profile of the wall and the strips of constant surcharge behind it.
int set_strip(Quaywall&) { return 0; }

}  // namespace quaywall
