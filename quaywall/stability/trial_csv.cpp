// Result files of the continuous calculation (連続計算), one row per trial
// water level stepped from L.W.L. up to H.W.L.:
//   <prefix>_TRH.CSV  one column per trial level, one line per quantity;
//   <prefix>_TRV.CSV  one line per trial level, with the ground reaction and
//                     the bearing capacity of the first ground section;
//   TR_RES.CSV        the values of _TRV without titles and bearing capacity.
#include <algorithm>
#include <string>

#include "platform/process.h"
#include "quaywall/stability/dt_path.h"
#include "quaywall/stability/steps.h"

namespace quaywall {

namespace {

constexpr const char* kTrialFileError = "トライアル結果用ファイル (%s) がオープンできません。";

using Rows = std::vector<TrialRecord>;

// A value row: the text, then ",%1.3f" with the value of every trial row.
template <class Get>
void value_row(platform::TextWriter& w, const char* text, const Rows& rows, int n, Get get) {
  w.put(text);
  for (int t = 0; t < n; ++t) w.printf(",%1.3f", get(rows[t]));
  w.put("\n");
}

// Bearing columns of the first ground section: eight for sand over a lower
// layer (kinds 2 and 4), four for the other kinds, none without a section.
int bearing_columns(const Quaywall& q) {
  if (q.in.dc.n_sec <= 0) return 0;
  int kind = q.in.sec[0].kind;
  return kind == 2 || kind == 4 ? 8 : 4;
}

// The bearing values of section 0 for area b, by the kind of the section.
void bearing_values(platform::TextWriter& w, const Quaywall& q, const TrialRecord& r, int cond, int b) {
  if (q.in.dc.n_sec <= 0) return;
  auto put = [&](const auto& field) { w.printf(",%1.3f", field[cond][b][0]); };
  switch (q.in.sec[0].kind) {
    case 1:
      put(r.p1m); put(r.p2m); put(r.bw1); put(r.qas);
      break;
    case 2:
    case 4:
      put(r.p1m); put(r.p2m); put(r.bw1); put(r.qas); put(r.p1l); put(r.p2l); put(r.bw2); put(r.qac);
      break;
    case 3:
      put(r.p1l); put(r.p2l); put(r.bw2); put(r.qac);
      break;
    case 5:
      put(r.p1m); put(r.p2m); put(r.bw1); put(r.qac);
      break;
    default:
      break;
  }
}

// Sliding and overturning factors of every study point for area b.
void factor_values(platform::TextWriter& w, const TrialRecord& r, int cond, int b, int np) {
  for (int i = 0; i < np; ++i) w.printf(",%1.3f,%1.3f", r.fs_sl[cond][i][b], r.fs_ot[cond][i][b]);
}

// The ground reaction and loaded width of the wall base for area b.
void reaction_values(platform::TextWriter& w, const TrialRecord& r, int cond, int b) {
  w.printf(",%1.3f,%1.3f,%1.3f", r.p1[cond][b], r.p2[cond][b], r.bd[cond][b]);
}

void write_trh(const Quaywall& q, const std::string& name, int n) {
  const common::DesignConditions& dc = q.in.dc;
  const Rows& rows = q.trs;
  const int np = points_in_use(q);
  platform::TextWriter w;
  open_prefixed(w, name, kTrialFileError);
  w.printf("H.W.L.,,,%1.3f\n", rows[0].hwl);
  w.printf("L.W.L.,,,%1.3f\n", rows[0].lwl);
  value_row(w, "検討潮位,,", rows, n, [](const TrialRecord& r) { return r.lvl; });
  value_row(w, "R.W.L.,,", rows, n, [](const TrialRecord& r) { return r.rwl; });
  w.put("\n");
  for (int c = 0; c < 2; ++c) {
    // The label carries no line end: the first value row of the case goes on its line.
    w.put(c == 0 ? "常  時" : "\n地震時");
    for (int b = 0; b < 2; ++b) {
      if (b == 0 || dc.ant_q == 1) {
        for (int i = 0; i < np; ++i) {
          auto row = [&](const char* text, auto get) { value_row(w, text, rows, n, get); };
          std::string head = std::string(",検討点 ") + static_cast<char>('a' + i) + ",滑動";
          row(head.c_str(), [&](const TrialRecord& r) { return r.fs_sl[c][i][b]; });
          row(",,転倒", [&](const TrialRecord& r) { return r.fs_ot[c][i][b]; });
          row(",,PH", [&](const TrialRecord& r) { return r.ph[c][i]; });
          row(",,ＭPH", [&](const TrialRecord& r) { return r.mph[c][i]; });
          row(",,PV", [&](const TrialRecord& r) { return r.pv[c][i]; });
          row(",,ＭPV", [&](const TrialRecord& r) { return r.mpv[c][i]; });
          row(",,Pw", [&](const TrialRecord& r) { return r.pw[c][i]; });
          row(",,ＭPw", [&](const TrialRecord& r) { return r.mpw[c][i]; });
          row(",,W", [&](const TrialRecord& r) { return r.w[c][i]; });
          row(",,ＭW", [&](const TrialRecord& r) { return r.mw[c][i]; });
          row(",,Wf", [&](const TrialRecord& r) { return r.wf[c][i]; });
          row(",,ＭWf", [&](const TrialRecord& r) { return r.mwf[c][i]; });
          if (c == 1) {
            row(",,WH", [&](const TrialRecord& r) { return r.wh[c][i]; });
            row(",,ＭWH", [&](const TrialRecord& r) { return r.mwh[c][i]; });
          }
          if (c == 1 && dc.dsu_on == 1) {
            row(",,Pdw", [&](const TrialRecord& r) { return r.pdw[c][i]; });
            row(",,ＭPdw", [&](const TrialRecord& r) { return r.mpdw[c][i]; });
          }
          row(",,Ｈ", [&](const TrialRecord& r) { return r.h[c][i][b]; });
          row(",,Ｖ", [&](const TrialRecord& r) { return r.v[c][i][b]; });
          row(",,ＭH", [&](const TrialRecord& r) { return r.mh[c][i][b]; });
          row(",,ＭV", [&](const TrialRecord& r) { return r.mv[c][i][b]; });
        }
        w.put("\n");
      }
      if (b == 0 || dc.hsj_q == 1) {
        value_row(w, ",,Ｐ1", rows, n, [&](const TrialRecord& r) { return r.p1[c][b]; });
        value_row(w, ",,Ｐ2", rows, n, [&](const TrialRecord& r) { return r.p2[c][b]; });
        value_row(w, ",,ｂ", rows, n, [&](const TrialRecord& r) { return r.bd[c][b]; });
        w.put("\n");
      }
    }
  }
  platform::close_output(w);
}

void write_trv(const Quaywall& q, const std::string& name, int n) {
  const common::DesignConditions& dc = q.in.dc;
  const int np = points_in_use(q);
  const int nb = bearing_columns(q);
  const char* bearing_group = nb == 8 ? ",支持力,,,,,,," : nb == 4 ? ",支持力,,," : "";
  const char* bearing_labels = nb == 8 ? ",P1',P2',b',qa,P1',P2',b',qa" : nb == 4 ? ",P1',P2',b',qa" : "";
  platform::TextWriter w;
  open_prefixed(w, name, kTrialFileError);
  for (int c = 0; c < 2; ++c) {
    w.put(c == 0 ? "常  時\n" : "地震時\n");
    if (dc.ant_q == 1 || dc.hsj_q == 1) {
      w.put(",,上載荷重を考慮しない場合,,");
      for (int i = 1; i < np; ++i) w.put(",,");
      w.put(",,,");
      w.put(nb == 8 ? ",,,,,,,," : nb == 4 ? ",,,," : "");
      if (dc.ant_q == 1) w.put("上載荷重を考慮する場合");
      w.put("\n");
    }
    auto groups = [&]() {
      for (int i = 0; i < np; ++i) w.printf(",検討点 %c,", 'a' + i);
      w.put(",壁体底面反力,,");
      w.put(bearing_group);
    };
    w.put(",");
    groups();
    if (dc.ant_q == 1) groups();
    w.put("\n");
    w.put("検討潮位,R.W.L.");
    for (int i = 0; i < np; ++i) w.put(",滑動,転倒");
    w.put(",Ｐ1,Ｐ2,ｂ");
    w.put(bearing_labels);
    if (dc.ant_q == 1) {
      for (int i = 0; i < np; ++i) w.put(",滑動,転倒");
    }
    if (dc.hsj_q == 1) {
      w.put(",Ｐ1,Ｐ2,ｂ");
      w.put(bearing_labels);
    }
    w.put("\n");
    for (int t = 0; t < n; ++t) {
      const TrialRecord& r = q.trs[t];
      w.printf("%1.3f,%1.3f", r.lvl, r.rwl);
      factor_values(w, r, c, 0, np);
      reaction_values(w, r, c, 0);
      bearing_values(w, q, r, c, 0);
      if (dc.ant_q == 1) factor_values(w, r, c, 1, np);
      if (dc.hsj_q == 1) {
        reaction_values(w, r, c, 1);
        bearing_values(w, q, r, c, 1);
      }
      w.put("\n");
    }
    w.put("\n");
  }
  platform::close_output(w);
}

void write_tr_res(const Quaywall& q, int n) {
  const common::DesignConditions& dc = q.in.dc;
  const int np = points_in_use(q);
  platform::TextWriter w;
  platform::open_output(w, "TR_RES.CSV");
  w.printf("%d\n%d\n%d,%d\n", n, dc.n_pt, dc.hsj_q, dc.ant_q);
  for (int c = 0; c < 2; ++c) {
    for (int t = 0; t < n; ++t) {
      const TrialRecord& r = q.trs[t];
      w.printf("%1.3f,%1.3f", r.lvl, r.rwl);
      factor_values(w, r, c, 0, np);
      reaction_values(w, r, c, 0);
      if (dc.ant_q == 1) factor_values(w, r, c, 1, np);
      if (dc.hsj_q == 1) reaction_values(w, r, c, 1);
      w.put("\n");
    }
  }
  platform::close_output(w);
}

}  // namespace

int wr_trs(Quaywall& q, int n) {
  n = std::min(n, static_cast<int>(q.trs.size()));
  if (n < 1) return -1;
  std::string prefix = rd_dt_path();
  write_trh(q, prefix + "_TRH.CSV", n);
  write_trv(q, prefix + "_TRV.CSV", n);
  write_tr_res(q, n);
  return 0;
}

}  // namespace quaywall
