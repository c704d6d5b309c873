// Results summary (結果一覧): one sheet per computed case, M_KEKKA<c>.PZK, with
// the tide levels and the seismic coefficient, the backfill soil, the forces
// and moments per study point with their sums and the sliding and overturning
// safety factors, the ground reaction under the wall base and the bearing
// capacity of every ground section; the print list KBWTTKEK.PDT names them.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "common/drawing_file.h"
#include "common/print_data.h"
#include "platform/format.h"
#include "quaywall/stability/steps.h"

namespace quaywall {

namespace {

constexpr int kU = 75;         // text size
constexpr int kRow = kU + 20;  // row pitch
constexpr int kTop = 8 * kU + 160;  // top of the force table (760)
constexpr int kHeadEnd = kTop + 5 * kRow;  // end of its five header rows (1235)
constexpr int kRight = 4235;   // right edge of the table
constexpr int kCols = 13;
// Width numbers of the columns (characters of the printed values).
constexpr int kW[kCols] = {8, 8, 8, 10, 10, 10, 8, 8, 8, 8, 8, 6, 6};

// Left edges of the columns and the right edge: column k is kW[k]·75/2 + 20
// wide (0, 320, 640, 960, 1355, ..., 3745, 3990, 4235).
constexpr std::array<int, kCols + 1> kX = [] {
  std::array<int, kCols + 1> x{};
  for (int k = 0; k < kCols; ++k) x[k + 1] = x[k] + kW[k] * kU / 2 + 20;
  return x;
}();
static_assert(kX[kCols] == kRight);

// Header texts [column][row]; columns 5 and 6 of the wave-recession cases
// and the required factors of row 4 in columns 11 and 12 are set per case.
const char* const kHead[kCols][5] = {
    {"水平土圧", "", "   PH   ", "  kN/m  ", " kN･m/m "},
    {"鉛直土圧", "", "   PV   ", "  kN/m  ", " kN･m/m "},
    {"残留水圧", "", "   PW   ", "  kN/m  ", " kN･m/m "},
    {" 壁体重量 ", "", "    W     ", "   kN/m   ", "  kN･m/m  "},
    {"   浮力   ", "", "    FW    ", "   kN/m   ", "  kN･m/m  "},
    {"  地震力  ", "", "    WH    ", "   kN/m   ", "  kN･m/m  "},
    {" 動水圧 ", "", "   Pdw  ", "  kN/m  ", " kN･m/m "},
    {"上載荷重", " (鉛直)", "    Q   ", "  kN/m  ", " kN･m/m "},
    {"上載荷重", " (水平)", "   QH   ", "  kN/m  ", " kN･m/m "},
    {" 他外力 ", " (鉛直)", "   PK   ", "  kN/m  ", " kN･m/m "},
    {" 他外力 ", " (水平)", "   PKH  ", "  kN/m  ", " kN･m/m "},
    {"", "", "", " 滑動 ", ""},
    {"", "", "", " 転倒 ", ""},
};
const char* const kHeadWave[2][5] = {
    {"  引波力  ", "", "    P'    ", "   kN/m   ", "  kN･m/m  "},
    {" 揚圧力 ", "", "   Pu   ", "  kN/m  ", " kN･m/m "},
};

const char* const kCaseTitle[4] = {
    " 常  時   検討潮位：L.W.L.",
    " 地 震 時   検討潮位：L.W.L.",
    " 常  時   検討潮位：H.W.L.",
    " 地 震 時   検討潮位：H.W.L.",
};

// L(x1, y1, x2, y2): a table line, type 0 and pen 1.
void sl(platform::TextWriter& w, int x1, int y1, int x2, int y2) {
  common::pzk_put(w, "L %4d %4d %4d %4d %2d %2d", x1, y1, x2, y2, 0, 1);
}

// K(x, y, size) with its text line (printf-formatted): angle 0, pen 2.
void sk(platform::TextWriter& w, int x, int y, int size, const char* fmt, ...) __attribute__((format(printf, 5, 6)));
void sk(platform::TextWriter& w, int x, int y, int size, const char* fmt, ...) {
  common::pzk_put(w, "K %4d %4d %4d %4d %4d %2d", x, y, size, size, 0, 2);
  va_list ap;
  va_start(ap, fmt);
  std::string text = common::vformat(fmt, ap);
  va_end(ap);
  common::pzk_put(w, "%s", text.c_str());
}

// One sheet: the case c of the run.
class SummarySheet {
 public:
  SummarySheet(const Quaywall& q, int c) : q_(q), r_(q.case_res[c]), c_(c) {
    n_pt_ = points_in_use(q);
    wave_ = c >= 4;
    seismic_ = c == 1 || c == 3;
    v_ = 5;
    for (int i = 0; i < n_pt_; ++i) {
      if (r_.pgf[i][1] == 1) v_ = 6;
    }
    w_ = v_ == 5 && r_.bdone[1] == 1.0 ? 1 : 0;
    an_ = kTop + (n_pt_ * v_ + w_ + 5) * kRow;
  }

  void write(const char* name) {
    common::pzk_create(f_, name);
    frame();
    levels();
    backfill();
    title();
    for (int i = 0; i < n_pt_; ++i) point(i);
    for (int b = 0; b < 2; ++b) {
      if (b == 0 || r_.bdone[1] != 0) bearing(b);
    }
    common::pzk_close(f_);
  }

 private:
  // The vertical lines, the header texts and the header borders.
  void frame() {
    sl(f_, 0, kTop, 0, an_);
    for (int k = 1; k <= 11; ++k) sl(f_, kX[k], kTop, kX[k], kHeadEnd);
    // Columns 11 and 12 share their upper three header rows.
    sl(f_, kX[12], kTop + 3 * kRow, kX[12], kHeadEnd);
    sl(f_, kRight, kTop, kRight, an_);
    sl(f_, 0, kTop, kRight, kTop);
    const common::SafetyFactors& sf = q_.in.sf;
    const int cond = seismic_ ? 1 : 0;
    for (int row = 0; row < 5; ++row) {
      for (int k = 0; k < kCols; ++k) {
        int y = kTop + kRow * (row + 1) - 5;
        if (row == 4 && k >= 11) {
          sk(f_, kX[k] + 10, y, kU, "%6.3f", k == 11 ? sf.fs_slide[cond] : sf.fs_over[cond]);
          continue;
        }
        const char* text = wave_ && (k == 5 || k == 6) ? kHeadWave[k - 5][row] : kHead[k][row];
        sk(f_, kX[k] + 10, y, kU, "%s", text);
      }
    }
    sl(f_, 0, kTop + 3 * kRow, kRight, kTop + 3 * kRow);
    sl(f_, 0, kHeadEnd, kRight, kHeadEnd);
  }

  void levels() {
    sk(f_, 10, 90, kU, " 潮  位");
    sk(f_, 10, 185, kU, "   H.W.L. %+8.3f (m)", r_.hwl);
    sk(f_, 10, 280, kU, "   L.W.L. %+8.3f (m)", r_.lwl);
    sk(f_, 10, 375, kU, "   R.W.L. %+8.3f (m)", r_.rwl);
    sk(f_, 10, 565, kU, " 設計震度    %5.3f", q_.in.dc.kh_ep);
  }

  // φ and the saturated, wet and submerged unit weight of one soil layer.
  void soil_lines(int x, int y, double phi, const std::array<double, 3>& gam) {
    sk(f_, x, y, kU, "     φ = %5.2f (ﾟ)", phi);
    sk(f_, x, y + kRow, kU, "   飽和 = %5.2f (kN/m\\U3)", gam[2]);
    sk(f_, x, y + 2 * kRow, kU, "   湿潤 = %5.2f (kN/m\\U3)", gam[0]);
    sk(f_, x, y + 3 * kRow, kU, "   水中 = %5.2f (kN/m\\U3)", gam[1]);
  }

  void backfill() {
    sk(f_, 1135, 90, kU, " 裏込め材");
    if (q_.in.dc.soil_mode == 1) {
      soil_lines(1135, 185, q_.in.soil.phi[0], q_.in.soil.gam[0]);
      return;
    }
    if (n_pt_ < 1) return;
    // The layers of the bottom study point as read, before any case split them.
    const common::StudyPoint& pt = q_.save_pt[n_pt_ - 1];
    int n_bk = std::clamp(pt.n_bk, 0, common::kMaxLayers);
    int x = 1135;
    for (int j = 0; j + 1 < n_bk; ++j) {
      if (std::fabs(pt.bk_y[j] - pt.bk_y[j + 1]) < 0.0001) continue;
      sk(f_, x, 185, kU, "  %+7.3f～%+7.3f", pt.bk_y[j], pt.bk_y[j + 1]);
      soil_lines(x, 280, pt.soil.phi[j], pt.soil.gam[j]);
      x += 12 * kU;
    }
  }

  void title() {
    sl(f_, 0, kTop, 0, 610);
    sl(f_, 0, 610, kRight, 610);
    sl(f_, kRight, 610, kRight, kTop);
    if (wave_) {
      sk(f_, 10, 723, kU, " 引 波 時   検討潮位：%s", r_.name);
    } else {
      sk(f_, 10, 723, kU, "%s", kCaseTitle[c_]);
    }
    sk(f_, 3990 - 3 * kU / 2, 945, kU, "安全率");
  }

  // The sums row of area b at level y, with its safety factors.
  void sums(int i, int b, int y, bool with_row) {
    if (with_row) {
      sk(f_, 10, y - 10, 65, "%s", b == 0 ? "〔壁体上の上載荷重を考慮しない値〕" : "〔壁体上の上載荷重を考慮した値〕");
      sk(f_, 1120, y - 5, kU, "ΣＶ=%1.3f  ΣＨ=%1.3f  ΣＭV=%1.3f  ΣＭH=%1.3f  μ=%4.2f", r_.v[i][b], r_.h[i][b],
         r_.mv[i][b], r_.mh[i][b], r_.mu[i]);
    } else {
      sk(f_, 10, y - 5, kU, "  ΣＶ=%1.3f   ΣＨ=%1.3f   ΣＭV=%1.3f   ΣＭH=%1.3f   μ=%4.2f", r_.v[i][b], r_.h[i][b],
         r_.mv[i][b], r_.mh[i][b], r_.mu[i]);
    }
    sk(f_, 3755, y - 5, kU, "%*.3f", 6, r_.fs_sl[i][b]);
    sk(f_, 4000, y - 5, kU, "%*.3f", 6, r_.fs_ot[i][b]);
    sl(f_, 3745, y, 3745, y - kRow);
    sl(f_, 3990, y, 3990, y - kRow);
  }

  void point(int i) {
    const int yt = kHeadEnd + (i * v_ + 2) * kRow;
    const int yf = yt + kRow, ym = yt + 2 * kRow, y5 = yt + 3 * kRow, y6 = yt + 4 * kRow;
    // The sums with the surcharge on the wall: where the stability with it was
    // reported, or at the wall base when only the bearing study had it.
    const bool with_row = r_.pgf[i][1] == 1 || (w_ == 1 && i == n_pt_ - 1);
    sl(f_, 0, yt, kRight, yt);
    sk(f_, 10, yt - 5, kU, " %+1.3f m 面", q_.in.pt[i].y);
    const double force[11] = {r_.ph[i], r_.pv[i], r_.pw[i], r_.w[i], r_.wf[i],
                              wave_ ? r_.pp[i] : r_.wh[i], wave_ ? r_.pu[i] : r_.pdw[i],
                              with_row ? r_.q[i] : 0.0, with_row ? r_.qh[i] : 0.0, r_.pk[i], r_.pkh[i]};
    const double moment[11] = {r_.mph[i], r_.mpv[i], r_.mpw[i], r_.mw[i], r_.mwf[i],
                               wave_ ? r_.mpp[i] : r_.mwh[i], wave_ ? r_.mpu[i] : r_.mpdw[i],
                               with_row ? r_.mq[i] : 0.0, with_row ? r_.mqh[i] : 0.0, r_.mpk[i], r_.mpkh[i]};
    for (int k = 0; k < kCols; ++k) {
      if (k < 11) {
        sk(f_, kX[k] + 10, yf - 5, kU, "%*.3f", kW[k], force[k]);
      } else {
        sk(f_, kX[k] + 10, yf - 5, kU, "%*s", kW[k], "");
      }
    }
    for (int k = 0; k < kCols; ++k) {
      if (k < 11) {
        sk(f_, kX[k] + 10, ym - 5, kU, "%*.3f", kW[k], moment[k]);
      } else {
        sk(f_, kX[k] + 10, ym - 5, kU, "%*s", kW[k], "");
      }
      if (k < 12) sl(f_, kX[k + 1], yt, kX[k + 1], ym);
    }
    sl(f_, 0, ym, kRight, ym);
    sl(f_, 0, y5, kRight, y5);
    sums(i, 0, y5, with_row);
    if (with_row) {
      sl(f_, 0, y6, kRight, y6);
      sums(i, 1, y6, true);
    }
  }

  // The text lines of the reaction and bearing block: the first one at the
  // start level, each later one a row lower (skip rows more).
  void line(int skip, const char* fmt, ...) __attribute__((format(printf, 3, 4))) {
    if (!first_) y_ += kRow * skip;
    first_ = false;
    va_list ap;
    va_start(ap, fmt);
    std::string text = common::vformat(fmt, ap);
    va_end(ap);
    sk(f_, x_, y_ - 5, kU, "%s", text.c_str());
  }

  // b' or L1 and L2 with qG, and the reactions of one bearing surface.
  void surface(int b, int s, double bw, double p1, double p2) {
    if (r_.sw2[b][s] == 1) {
      line(1, "     L1 =%8.3f (m)       L2 = %8.3f (m)", r_.tl7[b][s], r_.tl8[b][s]);
      line(1, "     q\\DG =%8.3f (kN/m\\U2)", r_.tl6[b][s]);
    } else {
      line(1, "     b' =%8.3f (m)", bw);
      line(1, "    P1' =%8.3f (kN/m\\U2)   P2' =%8.3f(kN/m\\U2)", p1, p2);
    }
  }

  void bearing(int b) {
    x_ = 10 + 2117 * b;
    y_ = an_ + 2 * kRow;
    first_ = true;
    if (r_.bdone[1] == 1.0) {
      line(1, "%s", b == 0 ? "〔壁体上の上載荷重を考慮しない場合〕" : "〔壁体上の上載荷重を考慮した場合〕");
    }
    line(1, "  壁体底面反力");
    line(1, "    P1 =%8.3f (kN/m\\U2)    偏心量 e =%6.3f (m)", r_.p1[b], r_.e[b]);
    line(1, "    P2 =%8.3f (kN/m\\U2)           x =%6.3f (m)", r_.p2[b], r_.x[b]);
    line(1, "     b =%8.3f (m)               θ=%6.1f (度)", r_.bd[b], r_.th[b]);
    const int n_sec = std::clamp(q_.in.dc.n_sec, 0, common::kMaxSections);
    if (n_sec == 0) return;
    line(2, "  地盤支持力");
    const double base = n_pt_ > 0 ? q_.in.pt[n_pt_ - 1].y : 0.0;
    for (int s = 0; s < n_sec; ++s) {
      const common::GroundSection& gs = q_.in.sec[s];
      if (n_sec > 1) line(1, "   %c断面", 'A' + s);
      if (gs.kind == 1 || gs.kind == 2 || gs.kind == 4) {
        line(1, "   砂質土面(%+7.3fm)", base - gs.ds1);
        surface(b, s, r_.bw1[b][s], r_.p1m[b][s], r_.p2m[b][s]);
        line(1, "     qa =%8.3f (kN/m\\U2)", r_.qas[b][s]);
      }
      if (gs.kind == 2 || gs.kind == 3 || gs.kind == 4) {
        if (gs.kind == 2) line(1, "   粘性土面(%+7.3fm)", base - gs.ds1 - gs.dn1);
        if (gs.kind == 3) line(1, "   粘性土面(%+7.3fm)", base - gs.dn1);
        if (gs.kind == 4) line(1, "   SCP改良面(%+7.3fm)", base - gs.ds1 - gs.dn1);
        surface(b, s, r_.bw2[b][s], r_.p1l[b][s], r_.p2l[b][s]);
        line(1, "     qa =%8.3f (kN/m\\U2)", r_.qac[b][s]);
      }
      if (gs.kind == 5) {
        line(1, "   SCP改良面(%+7.3fm)", base - gs.ds1);
        line(1, "     b' =%8.3f (m)", r_.bw1[b][s]);
        line(1, "    P1' =%8.3f (kN/m\\U2)   P2' =%8.3f(kN/m\\U2)", r_.p1m[b][s], r_.p2m[b][s]);
        line(1, "     qa =%8.3f (kN/m\\U2)", r_.qac[b][s]);
      }
      y_ += kRow;  // one empty row after the section
    }
  }

  const Quaywall& q_;
  const CaseResult& r_;
  const int c_;
  platform::TextWriter f_;
  int n_pt_ = 0;
  bool wave_ = false, seismic_ = false;
  int v_ = 5, w_ = 0, an_ = 0;
  int x_ = 0, y_ = 0;
  bool first_ = true;
};

}  // namespace

int wr_summary(Quaywall& q) {
  platform::TextWriter list;
  common::pdt_create(list, "KBWTTKEK.PDT", q.in.job, "%s", "結果一覧");
  for (int c = 0; c < static_cast<int>(q.case_res.size()); ++c) {
    if (q.case_res[c].id < 0) continue;
    char name[32];
    platform::format_to(name, sizeof name, "M_KEKKA%d.PZK", c);
    common::pzk_announce(list, name);
    SummarySheet(q, c).write(name);
  }
  common::pdt_end(list);
  common::pdt_close(list);
  return 0;
}

}  // namespace quaywall
