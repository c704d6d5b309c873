/*
 * Draws a block in a temporary directory and reads the sheet back as commands, which the row
 * helpers then search by the exact text of a command line. A row is addressed by its dimension
 * line, and its labels are gathered in file order until something that belongs to another row
 * turns up. Separately, blk_file turns wall blocks into the text of an input file, one record per
 * slot.
 */
#include "tests/dimdraw/dim_support.h"

#include <cstdio>
#include <memory>
#include <sstream>

#include "platform/text_file.h"
#include "tests/support/test_support.h"

namespace dimtest {

std::vector<Cmd> read_pzk(const std::string& path) {
  std::vector<std::string> lines = kbwtest::split_lines(kbwtest::read_file(path));
  std::vector<Cmd> cmds;
  for (std::size_t k = 2; k < lines.size(); ++k) {
    Cmd c;
    c.line = lines[k];
    c.c = lines[k].empty() ? 0 : lines[k][0];
    std::istringstream in(lines[k].substr(1));
    int x;
    while (in >> x) c.v.push_back(x);
    // The text line is consumed together with its K command, so a text that begins with a command
    // letter is not read as a command.
    if (c.c == 'K' && k + 1 < lines.size()) c.text = lines[++k];
    cmds.push_back(c);
  }
  return cmds;
}

std::vector<Cmd> row_labels(const std::vector<Cmd>& cmds, const std::string& dim_line) {
  std::vector<Cmd> out;
  std::size_t k = 0;
  while (k < cmds.size() && cmds[k].line != dim_line) ++k;
  // With no match k already equals cmds.size(), so the loop is not entered and the result is
  // empty.
  for (++k; k < cmds.size(); ++k) {
    const Cmd& c = cmds[k];
    if (c.c == 'Y') break;
    // Ticks and arrowheads are at most 36 units long; the next row's
    // dimension line is longer.
    if (c.c == 'L' && (std::abs(c.v[2] - c.v[0]) > 40 || std::abs(c.v[3] - c.v[1]) > 40)) break;
    // Captions of another size are passed over without ending the row.
    if (c.c == 'K' && c.v[3] == 50) out.push_back(c);
  }
  return out;
}

std::vector<std::string> row_texts(const std::vector<Cmd>& cmds, const std::string& dim_line) {
  std::vector<std::string> out;
  for (const Cmd& c : row_labels(cmds, dim_line)) out.push_back(c.text);
  return out;
}

// The x difference is signed, so a line running left from (x, y) does not match.
std::string dim_line_from(const std::vector<Cmd>& cmds, int x, int y) {
  for (const Cmd& c : cmds) {
    if (c.c == 'L' && c.v[0] == x && c.v[1] == y && c.v[3] == y && c.v[2] - x > 40) return c.line;
  }
  return std::string();
}

// Comparisons are on whole lines, so the padding counts: 400 is written with a leading space, 1300
// without.
std::string L(int x1, int y1, int x2, int y2, int pen) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "L %4d %4d %4d %4d 0 %d", x1, y1, x2, y2, pen);
  return buf;
}

bool has(const std::vector<Cmd>& cmds, const std::string& line) {
  for (const Cmd& c : cmds)
    if (c.line == line) return true;
  return false;
}

// Replaces T and the whole sheet state of dd but leaves dd.in alone, so the caller sets up the
// block beforehand.
std::vector<Cmd> draw_block(dimdraw::Dimdraw& dd) {
  kbwtest::TempDir dir;
  {
    // The sheet is opened by a relative name, so the working directory must change first. It is
    // restored at the end of this scope, while the directory itself lasts until the file has been
    // read.
    kbwtest::ChangeDir cd(dir.path());
    dd.T = 50;
    dd.sh = dimdraw::DimSheet{};
    std::snprintf(dd.sh.name, sizeof dd.sh.name, "M_KZM00.PZK");
    platform::TextWriter f;
    f.open("M_KZM00.PZK");
    f.put("M_KZM00.PZK\n46  65\n");
    dimdraw::draw_views(dd, 0, f);
    f.close();
  }
  return read_pzk(dir.file("M_KZM00.PZK"));
}

std::vector<Cmd> draw_block(const common::WallBlock& b) {
  auto dd = std::make_unique<dimdraw::Dimdraw>();
  dd->in.blk[0] = b;
  return draw_block(*dd);
}

namespace {

class Lines {
 public:
  void add(const std::string& s) { out_ += s + "\r\n"; }
  void num(double v) { add(fmt(v)); }
  template <class T, std::size_t N>
  void row(const std::array<T, N>& a, int first, int count) {
    std::string s;
    for (int k = 0; k < count; ++k) s += (k ? "," : "") + fmt(static_cast<double>(a[first + k]));
    add(s);
  }
  // Ten values a line, the rest on a last, shorter line.
  template <class T, std::size_t N>
  void table(const std::array<T, N>& a) {
    // An array of 25 gives lines of 10, 10 and 5 values.
    for (int first = 0; first < static_cast<int>(N); first += 10) {
      int rest = static_cast<int>(N) - first;
      row(a, first, rest < 10 ? rest : 10);
    }
  }
  const std::string& str() const { return out_; }

 private:
  static std::string fmt(double v) {
    char buf[40];
    // Seventeen significant digits bring a double back exactly; a float is widened first, so 0.1f
    // appears as 0.10000000149011612.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
  }
  std::string out_;
};

void head(Lines& o, const common::WallBlock& b) {
  o.num(b.type);
  o.num(b.sub);
  o.num(0);
  o.add(b.name);
  o.num(b.x0);
  o.num(b.y0);
  o.num(0);
  o.add("24,14,24,0,0,0");
  o.add("0,0");
  o.add("0,0");
}

}  // namespace

std::string blk_file(const std::vector<std::pair<int, common::WallBlock>>& blocks) {
  Lines o;
  o.add("0");
  o.add("0");
  for (int i = 0; i < common::kMaxBlocks; ++i) {
    const common::WallBlock* b = nullptr;
    // The last entry wins when a slot is given twice, and slots outside 0 to kMaxBlocks − 1 are
    // ignored.
    for (const auto& [slot, blk] : blocks)
      if (slot == i) b = &blk;
    if (b == nullptr) {
      // An empty record is marked by type −1 and has a shorter layout than a used one, without the
      // dimension rows.
      common::WallBlock e;
      e.type = -1;
      head(o, e);
      o.num(0);
      o.num(0);
      o.table(e.px);
      o.table(e.py);
      o.add("0,0,0");
      continue;
    }
    head(o, *b);
    o.num(b->nx);
    o.num(b->ny);
    o.row(b->hgt, 0, 4);
    o.row(b->wid, 0, 4);
    o.row(b->len, 0, 4);
    o.row(b->hch, 0, 4);
    o.row(b->cw_x, 0, 8);
    o.row(b->cw_y, 0, 8);
    o.num(0);
    for (int k = 0; k < 8; ++k) o.add("");
    for (int k = 0; k < 4; ++k) o.add("0,0,0,0,0,0,0,0");
    o.num(b->n_out);
    // Type 5 keeps its section points in dx and dy, the other types in sx and sy.
    if (b->type == 5) {
      o.table(b->dx);
      o.table(b->dy);
    } else {
      o.table(b->sx);
      o.table(b->sy);
    }
    o.num(b->n_pts);
  }
  std::string order;
  for (int i = 0; i < common::kMaxBlocks; ++i) order += (i ? "," : "") + std::to_string(i);
  o.add(order);
  o.add("0");
  return o.str();
}

std::string sj(const char8_t* s) { return kbwtest::sjis(s); }

}  // namespace dimtest
