#pragma once
// The numbers of one comma-separated line of a result file, in order; the
// reading stops at the first field that is not a number.
#include <cstdlib>
#include <string>
#include <vector>

namespace kbwtest {

inline std::vector<double> csv_fields(const std::string& line) {
  std::vector<double> v;
  const char* p = line.c_str();
  while (*p != '\0') {
    char* end = nullptr;
    v.push_back(std::strtod(p, &end));
    if (end == p) break;
    p = *end == ',' ? end + 1 : end;
  }
  return v;
}

}  // namespace kbwtest
