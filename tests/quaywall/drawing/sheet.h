#pragma once
// Helpers of the drawing tests: a drawing file written by a kit routine in a
// fresh directory and read back line by line.
#include <functional>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/text_file.h"
#include "tests/support/test_support.h"

namespace drwtest {

// The lines that `draw` writes into an open drawing file.
inline std::vector<std::string> drawn(const std::function<void(platform::TextWriter&)>& draw) {
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  platform::TextWriter w;
  platform::open_output(w, "T.PZK");
  draw(w);
  platform::close_output(w);
  return kbwtest::split_lines(kbwtest::read_file(dir.file("T.PZK")));
}

}  // namespace drwtest
