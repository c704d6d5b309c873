#include "quaywall/drawing/steps.h"

namespace quaywall {

// Placeholders until the drawing kit draws the load conversion sheets: no
// sheet is drawn and no line is added to the list.
int drw_mrd(Quaywall&, platform::TextWriter&) { return 0; }
int drw_jsk(Quaywall&, platform::TextWriter&) { return 0; }

}  // namespace quaywall
