#pragma once
// A copy of an input section in a fresh temporary directory, to be edited line
// by line and run through the built program.
#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace kbwtest {

// Line numbers of the caisson example (examples/caisson), counted from 1.
namespace caisson {
// kbwjkn.cal, with no fill layer (n_fl = 0), 339 lines.
constexpr int kJknLines = 339;
constexpr int kProcFile = 2;
constexpr int kJobName = 5;
constexpr int kNSec = 18;
constexpr int kNPt = 20;
constexpr int kForceName0 = 84;   // name of the old-form force 1 of slot 0 (unused)
constexpr int kNFp = 94;
constexpr int kNDim01 = 103;      // counts of the upper and lower dimension lists
constexpr int kWaveOn = 124;      // first line of the wave-recession group
constexpr int kNDim234 = 187;
constexpr int kNFl = 219;
constexpr int kDapMode = 224;
constexpr int kNFrc = 228;
// kbwblk.cal: two header lines, the caisson (63 lines) in slot 0, the
// superstructure (37 lines) in slot 1, empty polygon records (37 lines) in
// slots 2 to 19, then blk_no and n_cat: 770 lines.
constexpr int kBlkLines = 770;
constexpr int kSlot2 = 2 + 63 + 37 + 1;  // type line of slot 2
constexpr int kBlkNo = 2 + 63 + 37 * 19 + 1;
// kbwknt.cal: record i, line k (both from the 23-line record layout).
constexpr int knt_line(int i, int k) { return 23 * i + k; }
constexpr int kKntLines = 375;
}  // namespace caisson

class Section {
 public:
  explicit Section(const std::string& from = std::string(KBW_EXAMPLES) + "/caisson") {
    copy_dir_files(from, dir_.path());
  }

  const std::string& dir() const { return dir_.path(); }
  std::string path(const std::string& name) const { return dir_.file(name); }
  bool has(const std::string& name) const { return file_exists(path(name)); }

  // The lines of a file (line ends removed); every line of the example files
  // ends with CR LF.
  std::vector<std::string> lines(const std::string& name) const { return split_lines(read_file(path(name))); }

  // Writes the lines with CR LF; the last line without its line end when
  // last_line_end is false.
  void write_lines(const std::string& name, const std::vector<std::string>& ls, bool last_line_end = true) const {
    std::string s = crlf(ls);
    if (!last_line_end && !ls.empty()) s.resize(s.size() - 2);
    write_file(path(name), s);
  }

  // Replaces line n (from 1) of a file.
  void set_line(const std::string& name, int n, const std::string& text) const {
    std::vector<std::string> ls = lines(name);
    if (n < 1 || n > static_cast<int>(ls.size())) throw std::out_of_range(name + ": no line " + std::to_string(n));
    ls[n - 1] = text;
    write_lines(name, ls);
  }

  // Replaces `count` lines from line n (from 1) by the given lines.
  void replace_lines(const std::string& name, int n, int count, const std::vector<std::string>& by) const {
    std::vector<std::string> ls = lines(name);
    if (n < 1 || n - 1 + count > static_cast<int>(ls.size())) throw std::out_of_range(name + ": lines out of range");
    ls.erase(ls.begin() + (n - 1), ls.begin() + (n - 1 + count));
    ls.insert(ls.begin() + (n - 1), by.begin(), by.end());
    write_lines(name, ls);
  }

  // Keeps the first n lines of a file, each with its line end.
  void keep_lines(const std::string& name, int n) const {
    std::vector<std::string> ls = lines(name);
    if (n > static_cast<int>(ls.size())) throw std::out_of_range(name + ": fewer lines than kept");
    ls.resize(n);
    write_lines(name, ls);
  }

  void remove(const std::string& name) const {
    if (std::remove(path(name).c_str()) != 0) throw std::runtime_error("cannot remove " + name);
  }
  void rename(const std::string& from, const std::string& to) const {
    if (std::rename(path(from).c_str(), path(to).c_str()) != 0) throw std::runtime_error("cannot rename " + from);
  }

  RunResult run() const { return run_program(KBW_QUAYWALL, dir_.path()); }

  // The content of mode.flg, or "(none)" when the run left no such file.
  std::string flag() const { return has("mode.flg") ? read_file(path("mode.flg")) : "(none)"; }

 private:
  TempDir dir_;
};

// Number of times the text occurs in s.
inline int occurrences(const std::string& s, const std::string& text) {
  int n = 0;
  for (std::size_t p = s.find(text); p != std::string::npos; p = s.find(text, p + text.size())) ++n;
  return n;
}

}  // namespace kbwtest
