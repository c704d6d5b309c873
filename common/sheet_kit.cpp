#include "common/sheet_kit.h"

#include <cmath>

#include "platform/process.h"

namespace common {

bool on_sheet(double v) { return std::isfinite(v) && v <= kSheetLimit && v >= -kSheetLimit; }

int sheet_units(double v, const char* text) {
  if (!on_sheet(v)) platform::stop_error(text);
  return static_cast<int>(v);
}

}  // namespace common
