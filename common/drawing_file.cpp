#include "common/drawing_file.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/print_data.h"
#include "platform/format.h"
#include "platform/process.h"

namespace common {

namespace {

// The temporary file of a sheet being turned.
constexpr const char* kTurnTmp = "ZUMEN.TMP";

// Longest line of a drawing file that a turn reads back; the writers' lines
// are all far shorter (a text line carries at most a few hundred bytes).
constexpr std::size_t kPzkLineBuf = 4096;

// The text line of a K command: the text up to its first line end.
void put_text_line(platform::TextWriter& pzk, const std::string& text) {
  std::size_t end = text.find_first_of("\r\n");
  pzk.put(text.data(), end == std::string::npos ? text.size() : end);
  pzk.put("\n", 1);
}

struct Head {
  int sep[4];       // separator line, style 0 and pen 3
  int title[4];     // title command: x, y, size, angle (pen 2)
};

Head head_of(SheetLayout layout) {
  switch (layout) {
    case SheetLayout::kTurned:
      return {{400, 300, 400, 6200}, {325, 6000, 150, 90}};
    case SheetLayout::kTurnedSmallTitle:
      return {{400, 300, 400, 6200}, {310, 6000, 120, 90}};
    case SheetLayout::kUpright:
      return {{100, 600, 4000, 600}, {200, 510, 120, 0}};
    case SheetLayout::kUprightDimension:
      break;
  }
  return {{100, 500, 4000, 500}, {300, 450, 100, 0}};
}

// Reads n integer fields separated by blanks from p (the text after the
// command letter). False when a field is missing or is no number of a sheet
// (beyond ±10^9 drawing units). Anything after the n fields is ignored.
bool read_fields(const char* p, int n, int* v) {
  for (int k = 0; k < n; ++k) {
    char* end = nullptr;
    errno = 0;
    long x = std::strtol(p, &end, 10);
    if (end == p || errno != 0 || x > 1000000000L || x < -1000000000L) return false;
    if (*end != '\0' && *end != ' ' && *end != '\t') return false;
    v[k] = static_cast<int>(x);
    p = end;
  }
  return true;
}

}  // namespace

void pzk_create(platform::TextWriter& pzk, const char* name, const char* extent, const char* own_name) {
  platform::open_output(pzk, name);
  pzk.printf("%s\n%s\n", own_name != nullptr ? own_name : name, extent);
}

void pzk_sheet(platform::TextWriter& pzk, const char* name, SheetLayout layout, const char* title_fmt, ...) {
  pzk_create(pzk, name);
  // The frame, clockwise from the top left corner.
  pzk_line(pzk, kFrameX0, kFrameY0, kFrameX0 + kFrameW, kFrameY0, 0, 3);
  pzk_line(pzk, kFrameX0 + kFrameW, kFrameY0, kFrameX0 + kFrameW, kFrameY0 + kFrameH, 0, 3);
  pzk_line(pzk, kFrameX0 + kFrameW, kFrameY0 + kFrameH, kFrameX0, kFrameY0 + kFrameH, 0, 3);
  pzk_line(pzk, kFrameX0, kFrameY0 + kFrameH, kFrameX0, kFrameY0, 0, 3);
  Head h = head_of(layout);
  pzk_line(pzk, h.sep[0], h.sep[1], h.sep[2], h.sep[3], 0, 3);
  va_list ap;
  va_start(ap, title_fmt);
  std::string title = vformat(title_fmt, ap);
  va_end(ap);
  pzk.printf("K %4d %4d %4d %4d %4d %1d\n", h.title[0], h.title[1], h.title[2], h.title[2], h.title[3], 2);
  put_text_line(pzk, title);
}

void pzk_line(platform::TextWriter& pzk, int x1, int y1, int x2, int y2, int style, int pen) {
  pzk.printf("L %4d %4d %4d %4d %1d %1d\n", x1, y1, x2, y2, style, pen);
}

void pzk_text(platform::TextWriter& pzk, int x, int y, int w, int h, int angle, int pen, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string text = vformat(fmt, ap);
  va_end(ap);
  pzk.printf("K %4d %4d %4d %4d %4d %1d\n", x, y, w, h, angle, pen);
  put_text_line(pzk, text);
}

void pzk_arrow(platform::TextWriter& pzk, int x1, int y1, int x2, int y2, int head_len, int head_wid, int kind) {
  pzk.printf("Y %4d %4d %4d %4d %4d %4d %1d\n", x1, y1, x2, y2, head_len, head_wid, kind);
}

void pzk_circle(platform::TextWriter& pzk, int x, int y, int r, int pen) {
  pzk.printf("A %4d %4d %4d %1d\n", x, y, r, pen);
}

void pzk_tri(platform::TextWriter& pzk, int x1, int y1, int x2, int y2, int x3, int y3, int pen) {
  pzk.printf("P %4d %4d %4d %4d %4d %4d %1d\n", x1, y1, x2, y2, x3, y3, pen);
}

void pzk_comment(platform::TextWriter& pzk, const char* text) {
  pzk.put("#", 1);
  put_text_line(pzk, text);
}

void pzk_put(platform::TextWriter& pzk, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string line = vformat(fmt, ap);
  va_end(ap);
  pzk.put(line.data(), line.size());
  pzk.put("\n", 1);
}

void pzk_close(platform::TextWriter& pzk) { platform::close_output(pzk); }

void pzk_close_sheet(platform::TextWriter& pzk, int zumen) {
  std::string name = pzk.name();
  pzk_close(pzk);
  if (zumen == kZumenTurn) rot_sheet(name.c_str(), kFrameX0, kFrameW, kFrameY0, kFrameH);
}

void pzk_announce(platform::TextWriter& list, const char* name) { pdt_drw(list, kNewPage, name); }

int rd_zumen() {
  platform::TextReader in;
  if (!in.open("ZUMEN.DAT")) return 0;
  // One line into a 64-byte buffer; only its first four characters count, so
  // a longer line is simply cut.
  char buf[64] = {};
  in.read_line(buf, sizeof buf);
  in.close();
  char four[5] = {};
  std::memcpy(four, buf, 4);
  return std::atoi(four);
}

int rot_pt(double x, double y, double cx, double cy, double c, double s, double k, double ox, double oy, double* X,
           double* Y) {
  *X = ((x - cx) * c + (y - cy) * s) * k + ox;
  *Y = ((y - cy) * c - (x - cx) * s) * k + oy;
  return 0;
}

int rot_sheet(const char* name, int x0, int w, int y0, int h) {
  // The turn by 180° about (cx, cy) in exact integers: (x, y) -> (2cx − x, 2cy − y).
  const int cx = x0 + w / 2;
  const int cy = y0 + h / 2;
  auto tx = [cx](int x) { return 2 * cx - x; };
  auto ty = [cy](int y) { return 2 * cy - y; };

  // The sheet was just written by its writer; not finding it again is a
  // failure of the run, not a sheet to pass over.
  std::string path = platform::find_file(name);
  platform::TextReader in;
  if (path.empty() || !in.open(path.c_str())) {
    std::string text = std::string("図面ファイル (") + name + ") が開けません。";
    platform::stop_error(text.c_str());
  }

  platform::TextWriter out;
  platform::open_output(out, kTurnTmp);
  // Stops the run with the sheet untouched and no ZUMEN.TMP left behind.
  auto fail = [&](const std::string& text) {
    in.close();
    out.close();
    std::remove(kTurnTmp);
    platform::stop_error(text.c_str());
  };

  std::vector<char> buf(kPzkLineBuf);
  int line_no = 0;
  auto next = [&]() {
    platform::LineRead r = in.read_line(buf.data(), buf.size());
    if (r == platform::LineRead::kNone) return false;
    ++line_no;
    if (r == platform::LineRead::kTooLong) {
      char no[16];
      platform::format_to(no, sizeof no, "%d", line_no);
      fail(std::string("図面ファイル (") + name + ") の " + no + " 行目が長すぎます。");
    }
    return true;
  };
  auto fields = [&](int n, int* v) {
    if (read_fields(buf.data() + 1, n, v)) return;
    char no[16];
    platform::format_to(no, sizeof no, "%d", line_no);
    fail(std::string("図面ファイル (") + name + ") の " + no + " 行目の図形コマンドが読めません。");
  };

  // The name line and the extent line as they stand.
  for (int k = 0; k < 2 && next(); ++k) {
    out.put(buf.data());
    out.put("\n", 1);
  }
  int v[7];
  while (next()) {
    switch (buf[0]) {
      case 'L':
        fields(6, v);
        out.printf("L %4d %4d %4d %4d %1d %1d\n", tx(v[0]), ty(v[1]), tx(v[2]), ty(v[3]), v[4], v[5]);
        break;
      case 'Y':
        fields(7, v);
        out.printf("Y %4d %4d %4d %4d %4d %4d %1d\n", tx(v[0]), ty(v[1]), tx(v[2]), ty(v[3]), v[4], v[5], v[6]);
        break;
      case 'K': {
        fields(6, v);
        int angle = v[4] + 180;
        if (angle >= 360) angle -= 360;
        out.printf("K %4d %4d %4d %4d %4d %1d\n", tx(v[0]), ty(v[1]), v[2], v[3], angle, v[5]);
        // The text line, whatever it begins with, is copied unchanged.
        if (next()) {
          out.put(buf.data());
          out.put("\n", 1);
        }
        break;
      }
      case 'P':
        fields(7, v);
        out.printf("P %4d %4d %4d %4d %4d %4d %1d\n", tx(v[0]), ty(v[1]), tx(v[2]), ty(v[3]), tx(v[4]), ty(v[5]),
                   v[6]);
        break;
      case 'A':
        fields(4, v);
        out.printf("A %4d %4d %4d %1d\n", tx(v[0]), ty(v[1]), v[2], v[3]);
        break;
      default:
        // Comments (and any other line) draw nothing and are not kept.
        break;
    }
  }
  in.close();

  // Only a complete turned copy replaces the sheet, and the sheet is never
  // lost: it is set aside until the copy has taken its name.
  if (!out.close()) fail(std::string("ファイル (") + kTurnTmp + ") に書き込めません。");
  if (!platform::replace_file(kTurnTmp, path.c_str())) {
    fail(std::string("図面ファイル (") + name + ") を回転後の図面に置き換えられません。");
  }
  return 0;
}

}  // namespace common
