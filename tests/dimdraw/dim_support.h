#pragma once
// Helpers of the dimension-sheet tests: reading a drawing file back, the
// labels of one dimension row, drawing one block into a sheet, and writing a
// wall-block file with given blocks.
#include <string>
#include <utility>
#include <vector>

#include "common/input_model.h"
#include "dimdraw/dimdraw.h"

namespace dimtest {

// One command of a drawing file: its letter, its integer fields, its text
// line (K only) and the command line as written.
struct Cmd {
  char c = 0;
  std::vector<int> v;
  std::string text;
  std::string line;
};

// The commands after the name and extent lines of a drawing file.
std::vector<Cmd> read_pzk(const std::string& path);

// The labels (K commands of size T = 50) of the dimension row whose
// dimension line is the L command `dim_line` (as written, e.g.
// "L  200 2400 1400 2400 0 2"): the K commands after it up to the next
// dimension line or arrow. Empty when the sheet has no such line.
std::vector<Cmd> row_labels(const std::vector<Cmd>& cmds, const std::string& dim_line);
// Their texts.
std::vector<std::string> row_texts(const std::vector<Cmd>& cmds, const std::string& dim_line);

// The dimension line of the horizontal row that starts at (x, y): the first
// L command from (x, y) along y longer than a tick; empty when none.
std::string dim_line_from(const std::vector<Cmd>& cmds, int x, int y);

// "L %4d %4d %4d %4d 0 2": a drawing line as every view writes it.
std::string L(int x1, int y1, int x2, int y2, int pen = 2);

// True when the sheet holds the command line.
bool has(const std::vector<Cmd>& cmds, const std::string& line);

// Draws block 0 of dd into a sheet in a fresh directory (T = 50) and returns
// its commands.
std::vector<Cmd> draw_block(dimdraw::Dimdraw& dd);
// The same for the block given.
std::vector<Cmd> draw_block(const common::WallBlock& b);

// A dimension row as a test expects it: its dimension line over the chain's
// total, and the labels of its segments in order.
struct Row {
  const char* what;
  std::string line;
  std::vector<std::string> labels;
};

// A wall-block file with the given blocks in their slots and empty records
// elsewhere, print order by slot and no catalogue.
std::string blk_file(const std::vector<std::pair<int, common::WallBlock>>& blocks);

// Shift-JIS text of UTF-8 source text.
std::string sj(const char8_t* s);

}  // namespace dimtest
