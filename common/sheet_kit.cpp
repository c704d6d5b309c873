/*
 * Writes water-level symbols and level leaders as pen lines; symbol corners are turned as doubles
 * and cut to whole units only at output.
 */
#include "common/sheet_kit.h"

#include <cmath>

#include "common/drawing_file.h"
#include "platform/process.h"

namespace common {

bool on_sheet(double v) { return std::isfinite(v) && v <= kSheetLimit && v >= -kSheetLimit; }

int sheet_units(double v, const char* text) {
  // Tested before the cast, since converting NaN or a value beyond int is undefined; 1e9 still
  // fits 32 bits.
  if (!on_sheet(v)) platform::stop_error(text);
  return static_cast<int>(v);
}

int wl_symbol(platform::TextWriter& file, int x, int y, double c, double s) {
  static constexpr double kSymbol[6][4] = {
      {0, 0, -25, -50},  {-25, -50, 25, -50}, {25, -50, 0, 0},   // the triangle, its apex on the level
      {-75, 10, 75, 10}, {-50, 20, 50, 20},   {-25, 30, 25, 30},  // three bars below it
  };
  for (const auto& p : kSymbol) {
    double X1, Y1, X2, Y2;
    rot_pt(x + p[0], y + p[1], x, y, c, s, 1.0, x, y, &X1, &Y1);
    rot_pt(x + p[2], y + p[3], x, y, c, s, 1.0, x, y, &X2, &Y2);
    pzk_line(file, sheet_units(X1), sheet_units(Y1), sheet_units(X2), sheet_units(Y2), 0, 2);
  }
  return 0;
}

int level_leader(platform::TextWriter& file, int x, int& prev, int gap, int y0, int y1, int y2, int y3) {
  // With prev 100 and gap 40, x 120 moves to 140; with prev 0, even a first mark at 30 moves to
  // 40.
  const int xa = x - prev < gap ? prev + gap : x;
  prev = xa;
  if (xa == x) {
    pzk_line(file, x, y0, x, y3, 0, 2);
  } else {
    pzk_line(file, x, y0, x, y1, 0, 2);
    pzk_line(file, x, y1, xa, y2, 0, 2);
    pzk_line(file, xa, y2, xa, y3, 0, 2);
  }
  return xa;
}

}  // namespace common
