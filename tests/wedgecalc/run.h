#pragma once
// A whole run of wedgecalc in a fresh directory.
#include <string>
#include <vector>

#include "tests/support/test_support.h"
#include "tests/wedgecalc/kusabi.h"

namespace kbwtest {

// The name of the trial list as the program writes it (code page 932).
inline std::string trial_list_name() { return sjis(u8"試行くさび結果一覧.CSV"); }

class WedgeRun {
 public:
  void write(const Kusabi& k) { write_lines(k.lines()); }
  void write_lines(const std::vector<std::string>& ls, const std::string& name = "kusabi.dat") {
    write_file(dir_.file(name), crlf(ls));
  }
  RunResult run() const { return run_program(KBW_WEDGECALC, dir_.path()); }
  RunResult run(const Kusabi& k) {
    write(k);
    return run();
  }
  bool has(const std::string& name) const { return file_exists(dir_.file(name)); }
  std::string bytes(const std::string& name) const { return read_file(dir_.file(name)); }
  std::vector<std::string> lines(const std::string& name) const { return split_lines(bytes(name)); }
  std::string path(const std::string& name) const { return dir_.file(name); }

 private:
  TempDir dir_;
};

// printf formatting into a string; the format may be Shift-JIS text.
template <class... T>
std::string fmt(const std::string& f, T... v) {
  char buf[512];
  std::snprintf(buf, sizeof buf, f.c_str(), v...);
  return buf;
}

}  // namespace kbwtest
