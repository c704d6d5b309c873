#include "quaywall/frame/progress.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/format.h"
#include "platform/window.h"

namespace quaywall {

namespace {

constexpr int kLeft = 50;      // x of every progress line
constexpr int kStepLines = 8;  // step lines 1 to 8 below the tide level line

// Text of one progress line. It holds the longest line that can be formed: a
// processing-file name of 255 bytes in the processing-file line, or the tide
// level of any double in "%+8.3f", so that no name is cut.
constexpr std::size_t kTextSize = 512;

// Captions of the calculation steps 1 to 7, each padded with blanks to 26 bytes.
const char* const kStepCaption[7] = {
    "土圧及び水圧の算定        ",  // earth and water pressures
    "壁体重量及び浮力の算定    ",  // wall weight and buoyancy
    "その他の外力の算定        ",  // other external forces and load totals
    "壁体の安定検討            ",  // stability
    "地盤支持力検討            ",  // bearing capacity
    "外力総括図                ",  // external forces summary drawing
    "地盤反力図                ",  // ground reaction drawing
};

int line_y(int line) { return 125 + 25 * line; }  // step line 1 to 8

// Formats one line and draws it at (kLeft, y).
void draw(const Quaywall& q, int y, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
void draw(const Quaywall& q, int y, const char* fmt, ...) {
  char text[kTextSize];
  va_list ap;
  va_start(ap, fmt);
  int n = platform::vformat_to(text, sizeof text, fmt, ap);
  va_end(ap);
  if (n < 0) return;
  std::size_t len = static_cast<std::size_t>(n) < sizeof text ? static_cast<std::size_t>(n) : sizeof text - 1;
  platform::text_out(q.wnd, kLeft, y, text, static_cast<int>(len));
}

void draw_header(const Quaywall& q) {
  const common::JobHeader& job = q.in.job;
  int file_len = static_cast<int>(strnlen(job.proc_file, sizeof job.proc_file - 1));
  int job_len = static_cast<int>(strnlen(job.job_name, sizeof job.job_name - 1));
  draw(q, 50, "処理FILE [%-8.*s]", file_len, job.proc_file);
  draw(q, 75, "業務名称 [%-64.*s]", job_len, job.job_name);
}

}  // namespace

int disp_prog(Quaywall& q, int n) {
  if (n == -1) {
    draw_header(q);
    draw(q, 125, "検討潮位 [%+8.3fm]", q.cs.trial_lvl);
  } else if (n == 0) {
    draw_header(q);
    int c = design_case(q.cs);
    if (c >= 0 && c < 4) {
      const char* cap = q.cs.case_cap[c];
      draw(q, 100, "%.*s", static_cast<int>(strnlen(cap, sizeof q.cs.case_cap[c] - 1)), cap);
    }
    for (int s = 1; s <= kStepLines; ++s) draw(q, line_y(s), "%25s", "");
  } else if (n >= 1 && n <= 7) {
    draw(q, line_y(n), "%s", kStepCaption[n - 1]);
  }
  return 0;
}

}  // namespace quaywall
