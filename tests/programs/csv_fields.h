#pragma once
// The numbers of one comma-separated line of a result file, in order; the
// reading stops at the first field that is not a number.
#include <cstdio>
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

// "p1,p2,b'" of area 0 of the case with the case digit in the lines of
// KBWHSK.CSV: the numbers of the line after the case line "<digit>,0,1,...".
inline std::string hsk_reaction(const std::vector<std::string>& hsk, int digit) {
  const std::string head = std::to_string(digit) + ",0,1,";
  for (std::size_t k = 2; k + 1 < hsk.size(); ++k) {
    if (hsk[k].rfind(head, 0) != 0) continue;
    std::vector<double> v = csv_fields(hsk[k + 1]);
    if (v.size() < 8) break;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%1.3f,%1.3f,%1.3f", v[6], v[7], v[3]);
    return buf;
  }
  return "(no case " + std::to_string(digit) + ")";
}

}  // namespace kbwtest
