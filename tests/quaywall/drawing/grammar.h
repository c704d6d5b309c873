#pragma once
// A reader of drawing files that checks their grammar: the name line, the
// extent line, then commands L (6 fields), Y (7), A (4), P (7), K (6,
// followed by its text line) and # comments, every field an integer, every
// point inside the sheet of the extent line.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace drwtest {

// The faults found in the lines of one drawing file, each naming its line.
inline std::vector<std::string> grammar_faults(const std::vector<std::string>& l) {
  std::vector<std::string> bad;
  auto fault = [&](std::size_t n, const std::string& what) {
    bad.push_back("line " + std::to_string(n + 1) + ": " + what + " [" + (n < l.size() ? l[n] : "") + "]");
  };
  if (l.size() < 2 || l[0].empty()) {
    fault(0, "no name and extent lines");
    return bad;
  }
  int W = 0, H = 0;
  {
    std::istringstream ext(l[1]);
    std::string rest;
    if (!(ext >> W >> H) || (ext >> rest) || W <= 0 || H <= 0) fault(1, "extent line");
  }
  auto ints = [](const std::string& s, std::vector<long>& v) {
    std::istringstream in(s.substr(1));
    std::string tok;
    while (in >> tok) {
      char* end = nullptr;
      long x = std::strtol(tok.c_str(), &end, 10);
      if (*end != '\0') return false;
      v.push_back(x);
    }
    return true;
  };
  for (std::size_t n = 2; n < l.size(); ++n) {
    const std::string& s = l[n];
    if (s.empty()) {
      fault(n, "empty command line");
      continue;
    }
    if (s[0] == '#') continue;
    std::size_t want = 0;
    std::size_t points = 0;
    switch (s[0]) {
      case 'L': want = 6, points = 2; break;
      case 'Y': want = 7, points = 2; break;
      case 'A': want = 4, points = 1; break;
      case 'P': want = 7, points = 3; break;
      case 'K': want = 6, points = 1; break;
      default:
        fault(n, "unknown command");
        continue;
    }
    std::vector<long> v;
    if (s.size() < 2 || s[1] != ' ' || !ints(s, v) || v.size() != want) {
      fault(n, "fields");
      if (s[0] == 'K') ++n;
      continue;
    }
    for (std::size_t p = 0; p < points; ++p) {
      long x = v[2 * p], y = v[2 * p + 1];
      if (x < 0 || x > W * 100L || y < 0 || y > H * 100L) fault(n, "point outside the sheet");
    }
    if (s[0] == 'K') {
      if (v[2] <= 0 || v[3] <= 0 || v[4] < 0 || v[4] >= 360) fault(n, "text size or angle");
      if (n + 1 >= l.size()) fault(n, "text command without its text line");
      ++n;  // the text line, whatever it holds
    }
  }
  return bad;
}

}  // namespace drwtest
