// Readers of the study-point file kbwknt.cal (検討点) and of the earth
// pressures given as input in KBWDAP.CAL (土圧入力).
#include "common/readers.h"
#include "common/text_input.h"
#include "platform/process.h"

namespace common {

namespace {

// Two lines of eight values: soil layers (or wall-back points) 0 to 7, then 8 to 15.
template <class Ref>
void halves(InputFile& f, const char* what, Ref ref) {
  f.need_each(what, 8, [&](int k) -> decltype(auto) { return ref(k); });
  f.need_each(what, 8, [&](int k) -> decltype(auto) { return ref(8 + k); });
}

bool blank(const char* line) {
  for (const char* p = line; *p != '\0'; ++p) {
    if (*p != ' ' && *p != '\t') return false;
  }
  return true;
}

}  // namespace

// kbwknt.cal always holds all 15 study points, whatever n_pt says: 23 lines
// for each point, then two lines of saturated unit weights for each point.
int rd_knt(InputModel& in) {
  InputFile f("kbwknt.cal");
  if (!f.open()) {
    platform::stop_error(
        "初期条件設定ファイル (KBWKNT.INR) が見つかりません。\nインストールが正常に行われていない可能性があります。");
  }
  for (StudyPoint& p : in.pt) {
    f.need_values("rsv0", p.rsv0);
    f.need_values("x", metres(p.x));
    f.need_values("y", metres(p.y));
    f.need_values("mu", p.mu);
    f.need_values("n_blk", p.n_blk);
    f.need_each("blk_on", 10, [&](int k) -> int& { return p.blk_on[k]; });
    f.need_each("blk_on", 10, [&](int k) -> int& { return p.blk_on[10 + k]; });
    f.need_values("背面点数 n_bk", p.n_bk);
    check_count(f, f.line_no(), "背面点数 n_bk", p.n_bk, kMaxLayers);
    halves(f, "bk_x", [&](int j) { return metres(p.bk_x[j]); });
    halves(f, "bk_y", [&](int j) { return metres(p.bk_y[j]); });
    BackfillSoil& s = p.soil;
    f.need_values("beta", s.beta);
    halves(f, "phi", [&](int j) -> double& { return s.phi[j]; });
    halves(f, "dlt", [&](int j) -> double& { return s.dlt[j][0]; });
    halves(f, "dlt", [&](int j) -> double& { return s.dlt[j][1]; });
    halves(f, "gam", [&](int j) -> double& { return s.gam[j][0]; });
    halves(f, "gam", [&](int j) -> double& { return s.gam[j][1]; });
  }
  for (StudyPoint& p : in.pt) halves(f, "gam", [&](int j) -> double& { return p.soil.gam[j][2]; });
  f.close();
  return 0;
}

// KBWDAP.CAL: a heading line, then blocks of one case each (case index, number
// of study points, then per study point the pressure segments in mode 1 or the
// resultants in mode 2) until the end of the file.
int rd_dap(InputModel& in) {
  for (auto& row : in.dap) {
    for (EarthPressureInput& e : row) e.pa = {};
  }
  const int mode = in.dc.dap_mode;
  if (mode != 1 && mode != 2) return 0;

  InputFile f("KBWDAP.CAL");
  if (!f.open()) platform::stop_error("土圧入力ファイル (KBWDAP.CAL) が見つかりません。");
  f.next();  // heading
  for (;;) {
    // The end of the file ends the reading where a case line would come; a
    // last case line without a line end is read as any other.
    if (!f.next()) break;
    if (blank(f.line())) {
      // Blank lines at the end of the file end it too; a blank line before
      // another block is a case line that cannot be read.
      const int at = f.line_no();
      bool more = false;
      while (!more && f.next()) more = !blank(f.line());
      if (!more) break;
      f.error(at, "ケース番号が読めません。");
    }
    const int c = f.one_int("ケース番号", "ケース番号が読めません。");
    if (c < 0 || c >= kDapCases) f.error(0, "ケース番号 (%d) が 0 から %d の範囲にありません。", c, kDapCases - 1);

    f.need("検討点数");
    const int n = f.one_int("検討点数", "検討点数が読めません。");
    check_count(f, f.line_no(), "検討点数", n, kDapPoints);
    for (int j = 0; j < n; ++j) {
      EarthPressureInput& e = in.dap[c][j];
      if (mode == 1) {
        f.need("土圧の点数");
        const int m = f.one_int("土圧の点数", "土圧の点数が読めません。");
        check_count(f, f.line_no(), "土圧の点数", m, kDapSegments + 1);
        for (int k = 0; k < m - 1; ++k) {
          f.need_values("土圧の区間", metres(e.seg[k][0]), metres(e.seg[k][1]), e.pa[k][0], e.pa[k][1]);
        }
      } else {
        f.need_values("土圧合力", e.pv, e.ph, e.mpv, e.mph);
      }
    }
  }
  f.close();
  return 0;
}

}  // namespace common
