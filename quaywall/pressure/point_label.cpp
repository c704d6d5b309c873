/*
 * Turns a zero-based study point index into a lettered or numbered label.
 */
#include <cstdio>

#include "quaywall/pressure/water_pressure.h"

namespace quaywall {

std::string pt_label(const Quaywall& q, int i) {
  char buf[64];
  if (q.in.dc.sec_name == 0) {
    std::snprintf(buf, sizeof buf, "%c点", 'a' + i);
  } else {
    // Keeps at most 23 prefix bytes; index 0 prints as 1.
    std::snprintf(buf, sizeof buf, "%.23s%d", q.cs.sec_pfx, i + 1);
  }
  return buf;
}

}  // namespace quaywall
