// The case walk of the driver over the design cases, with recording
// stand-ins for the calculation steps: which cases run, in which order, with
// which chapter and section numbers, and the copies of results it keeps.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "quaywall/frame/driver.h"
#include "quaywall/state.h"
#include "tests/quaywall/driver/stand_ins.h"
#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using quaywall::Quaywall;

// One expected call: step, section number, argument ("" for none).
struct Step {
  const char* name;
  int sec;
  const char* arg = "";
};

// The expected log lines of one computed case.
std::vector<std::string> at(int tide, int cond, int chap, const std::vector<Step>& steps) {
  std::vector<std::string> out;
  for (const Step& s : steps) {
    std::string line = std::string(s.name) + " " + std::to_string(tide) + " " + std::to_string(cond) + " " +
                       std::to_string(chap) + " " + std::to_string(s.sec);
    if (s.arg[0] != '\0') line += std::string(" ") + s.arg;
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<std::string> kExchangeFiles = {"wr_sin", "wr_ksn"};
// The end of a run without wave-recession cases and without an L-shaped block.
const std::vector<std::string> kRunEnd = {"wr_summary"};

// Record lengths of kbwblk.cal by block type (type line included).
int block_record_lines(int type) {
  switch (type) {
    case -1: case 0: case 1: return 37;
    case 2: case 3: return 63;
    case 4: return 41;
    case 5: return 49;
    case 8: return 43;
    default: return 1;
  }
}

// The example caisson section (study points a at +1.0 and b at -12.5 on the
// caisson base; L.W.L. 0.0, H.W.L. 1.8, R.W.L. 0.6; crest 3.0; rubble mound
// with a submerged unit weight of 10), run in a fresh directory.
class Driver : public testing::Test {
 protected:
  void SetUp() override {
    fresh();
    platform::set_clock({2024, 3, 5, 23, 59, 58});
  }
  // The unedited example with a short processing-file name and job name,
  // without dynamic water pressure, and a clean script.
  void fresh() {
    standin::reset();
    kbwtest::copy_dir_files(KBW_EXAMPLES "/caisson", sec_.dir());
    set_line("kbwjkn.cal", 2, "QW1");
    set_line("kbwjkn.cal", 5, "TEST");
    set_dsu(0);
  }
  void TearDown() override {
    platform::clear_clock();
    standin::reset();
  }

  std::vector<std::string> lines(const std::string& file) { return sec_.lines(file); }
  void write_lines(const std::string& file, const std::vector<std::string>& l) { sec_.write_lines(file, l); }
  // Replaces line n (counted from 1) of an input file.
  void set_line(const std::string& file, int n, const std::string& text) { sec_.set_line(file, n, text); }
  // The four case switches: normal L.W.L., seismic L.W.L., normal H.W.L.,
  // seismic H.W.L. (the line after the two method-switch lines, which follow
  // the fill layers).
  void set_cases(const char* four) {
    int fill_layers = std::stoi(lines("kbwjkn.cal")[218]);
    set_line("kbwjkn.cal", 222 + fill_layers, four);
  }
  void set_dsu(int on) { set_line("kbwjkn.cal", 167, std::to_string(on)); }
  void set_points(int n) { set_line("kbwjkn.cal", 20, std::to_string(n)); }
  // blk_on of study point i for blocks 0 to 9.
  void set_blocks_of_point(int i, const char* ten) { set_line("kbwknt.cal", 23 * i + 6, ten); }
  // Puts an L-shaped block (all dimensions 0) into the empty block slot 2.
  void add_l_block() {
    std::vector<std::string> l = lines("kbwblk.cal");
    std::size_t p = 2;  // after the two header lines
    for (int slot = 0; slot < 2; ++slot) p += block_record_lines(std::stoi(l[p]));
    ASSERT_EQ(l[p], "-1");
    std::vector<std::string> rec(block_record_lines(5), "0");
    rec[0] = "5";
    l.erase(l.begin() + p, l.begin() + p + block_record_lines(-1));
    l.insert(l.begin() + p, rec.begin(), rec.end());
    write_lines("kbwblk.cal", l);
  }

  // Runs the driver in the directory; returns what it wrote on standard error.
  std::string run() {
    kbwtest::ChangeDir cd(sec_.dir());
    q_ = std::make_unique<Quaywall>();
    testing::internal::CaptureStderr();
    int r = quaywall::main(*q_);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r, 0);
    return err;
  }
  const std::vector<std::string>& log() { return standin::script().log; }
  void result(const char* step, std::function<int(const Quaywall&)> f) { standin::script().result[step] = std::move(f); }
  void hook(const char* step, std::function<void(Quaywall&)> f) { standin::script().hook[step] = std::move(f); }

  kbwtest::Section sec_;
  std::unique_ptr<Quaywall> q_;
};

const char8_t* const kEnd = u8"[END] 常時／地震時 正常終了しました。\n";

TEST_F(Driver, DisabledCasesAreSkippedAndTheComputedOnesNumberedFromChapterTwo) {
  set_cases("0,1,1,0");
  run();
  // Without other forces and surcharge on the wall: earth pressure 1, weight
  // 2, stability 3, bearing capacity 4; the drawings carry no number. The
  // first computed case creates the result CSV files, the next appends.
  std::vector<std::string> expected =
      at(0, 1, 2,
         {{"set_strip", 1}, {"calc_ep", 1}, {"calc_wt", 2}, {"calc_load", 3}, {"wr_jsk", 3}, {"calc_stab", 3},
          {"calc_bear", 4}, {"drw_gzm", 5}, {"drw_jzm", 5}, {"wr_res", 5, "append=0"}, {"wr_hsk", 5, "append=0"},
          {"drw_cond", 5}}) +
      at(1, 0, 3,
         {{"set_strip", 1}, {"calc_ep", 1}, {"calc_wt", 2}, {"calc_load", 3}, {"wr_jsk", 3}, {"calc_stab", 3},
          {"calc_bear", 4}, {"drw_gzm", 5}, {"drw_jzm", 5}, {"wr_res", 5, "append=1"}, {"wr_hsk", 5, "append=1"},
          {"drw_cond", 5}}) +
      kExchangeFiles + kRunEnd;
  EXPECT_EQ(log(), expected);
  EXPECT_EQ(q_->case_res[0].id, -1);
  EXPECT_EQ(q_->case_res[1].id, 1);
  EXPECT_EQ(q_->case_res[2].id, 2);
  EXPECT_EQ(q_->case_res[3].id, -1);
  for (int c = 4; c < 7; ++c) EXPECT_EQ(q_->case_res[c].id, -1) << c;
}

TEST_F(Driver, ListsThatWereWrittenMoveTheLaterSectionsUp) {
  set_cases("1,1,1,1");
  set_dsu(1);
  // Other forces in the normal cases; surcharge on the wall only in the
  // seismic H.W.L. case; no bearing result in the normal H.W.L. case.
  result("calc_load", [](const Quaywall& q) { return q.cs.cond == 0 ? 0 : -1; });
  result("wr_jsk", [](const Quaywall& q) { return q.cs.tide == 1 && q.cs.cond == 1 ? 0 : -1; });
  result("calc_bear", [](const Quaywall& q) { return q.cs.tide == 1 && q.cs.cond == 0 ? -1 : 0; });
  run();
  std::vector<std::string> expected =
      // normal L.W.L.: other forces list 3, stability 4, bearing 5
      at(0, 0, 2,
         {{"set_strip", 1}, {"calc_ep", 1}, {"calc_wt", 2}, {"calc_load", 3}, {"wr_jsk", 4}, {"calc_stab", 4},
          {"calc_bear", 5}, {"drw_gzm", 6}, {"drw_jzm", 6}, {"wr_res", 6, "append=0"}, {"wr_hsk", 6, "append=0"},
          {"drw_cond", 6}}) +
      // seismic L.W.L.: dynamic water pressure from L.W.L. as section 2
      at(0, 1, 3,
         {{"set_strip", 1}, {"calc_ep", 1}, {"calc_dsu", 2, "dsu_wl=1"}, {"calc_wt", 3}, {"calc_load", 4},
          {"wr_jsk", 4}, {"calc_stab", 4}, {"calc_bear", 5}, {"drw_gzm", 6}, {"drw_jzm", 6},
          {"wr_res", 6, "append=1"}, {"wr_hsk", 6, "append=1"}, {"drw_cond", 6}}) +
      // normal H.W.L.: no ground reaction diagram without a bearing result
      at(1, 0, 4,
         {{"set_strip", 1}, {"calc_ep", 1}, {"calc_wt", 2}, {"calc_load", 3}, {"wr_jsk", 4}, {"calc_stab", 4},
          {"calc_bear", 5}, {"drw_gzm", 6}, {"wr_res", 6, "append=1"}, {"wr_hsk", 6, "append=1"},
          {"drw_cond", 6}}) +
      // seismic H.W.L.: dynamic water pressure from H.W.L.; surcharge-on-wall list 4
      at(1, 1, 5,
         {{"set_strip", 1}, {"calc_ep", 1}, {"calc_dsu", 2, "dsu_wl=0"}, {"calc_wt", 3}, {"calc_load", 4},
          {"wr_jsk", 4}, {"calc_stab", 5}, {"calc_bear", 6}, {"drw_gzm", 7}, {"drw_jzm", 7},
          {"wr_res", 7, "append=1"}, {"wr_hsk", 7, "append=1"}, {"drw_cond", 7}}) +
      kExchangeFiles + kRunEnd;
  EXPECT_EQ(log(), expected);
}

TEST_F(Driver, NoCaseEnabledStillWritesTheExchangeFilesAndShowsTheEndNotice) {
  set_cases("0,0,0,0");
  std::string err = run();
  EXPECT_EQ(log(), kExchangeFiles + kRunEnd);
  EXPECT_EQ(err, kbwtest::utf8(kEnd));
  for (const auto& r : q_->case_res) EXPECT_EQ(r.id, -1);
  for (const auto& s : q_->sin) {
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.lvl, 0);
    EXPECT_EQ(s.gam, 0);
  }
}

// A step caption as drawn: padded with blanks to 26 Shift-JIS bytes, two per
// character of the caption.
std::string caption(const char8_t* text, int chars) {
  return kbwtest::utf8(text) + std::string(26 - 2 * chars, ' ') + "\n";
}

TEST_F(Driver, ProgressLinesOfTheHighWaterCases) {
  set_cases("0,0,1,1");
  result("calc_bear", [](const Quaywall& q) { return q.cs.cond == 1 ? -1 : 0; });
  std::string err = run();
  std::string head = kbwtest::utf8(u8"処理FILE [QW1     ]\n") + kbwtest::utf8(u8"業務名称 [TEST") + std::string(60, ' ') + "]\n";
  std::string steps = caption(u8"土圧及び水圧の算定", 9) + caption(u8"壁体重量及び浮力の算定", 11) +
                      caption(u8"その他の外力の算定", 9) + caption(u8"壁体の安定検討", 7) +
                      caption(u8"地盤支持力検討", 7) + caption(u8"外力総括図", 5);
  std::string expected = head + kbwtest::utf8(u8"〈常  時 H.W.L.〉\n") + steps + caption(u8"地盤反力図", 5) +  //
                         head + kbwtest::utf8(u8"〈地震時 H.W.L.〉\n") + steps +  // no bearing result: no diagram
                         kbwtest::utf8(kEnd);
  EXPECT_EQ(err, expected);
}

TEST_F(Driver, ForceSumsClearedPerTideLevelAndBearingAreasPerCaseSlot) {
  set_cases("1,1,0,1");
  std::vector<double> w_seen, p1_seen;
  hook("set_strip", [&](Quaywall& q) { p1_seen.push_back(q.brg_work[0]->p1); });
  hook("calc_wt", [&](Quaywall& q) {
    w_seen.push_back(q.g[1].w);
    if (q.cs.cond == 0) q.g[1].w = 100;
  });
  hook("calc_bear", [](Quaywall& q) {
    q.brg_work[0]->p1 = 7;
    q.brg_work[1]->qas[0] = 9;
  });
  run();
  // The seismic L.W.L. case sees the weight its normal case left; the seismic
  // H.W.L. case starts from cleared sums although its normal case is off.
  EXPECT_EQ(w_seen, (std::vector<double>{0, 100, 0}));
  EXPECT_EQ(p1_seen, (std::vector<double>{0, 0, 0}));
}

TEST_F(Driver, DisabledSlotsClearTheBearingAreasAndTheSecondTideTheForceSums) {
  set_cases("1,0,0,0");
  double p1 = -1, qas = -1, w = -1;
  int done = -1;
  hook("calc_wt", [](Quaywall& q) { q.g[1].w = 100; });
  hook("calc_bear", [](Quaywall& q) {
    q.brg_work[0]->p1 = 7;
    q.brg_work[0]->done = 1;
    q.brg_work[1]->qas[0] = 9;
  });
  hook("wr_sin", [&](Quaywall& q) {
    p1 = q.brg_work[0]->p1;
    done = q.brg_work[0]->done;
    qas = q.brg_work[1]->qas[0];
    w = q.g[1].w;
  });
  run();
  EXPECT_EQ(p1, 0);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(qas, 0);
  EXPECT_EQ(w, 0);
  // The case record keeps what the computed case had.
  EXPECT_EQ(q_->case_res[0].p1[0], 7);
  EXPECT_EQ(q_->case_res[0].w[1], 100);
}

// A distinct value for case c, index i and field k.
double val(int c, int i, int k) { return 100000.0 * (c + 1) + 1000.0 * (i + 1) + k; }

void fill_results(Quaywall& q) {
  int c = q.cs.tide * 2 + q.cs.cond;
  double quaywall::ForceSummary::*g_field[26] = {
      &quaywall::ForceSummary::ph,  &quaywall::ForceSummary::pv,  &quaywall::ForceSummary::mph,
      &quaywall::ForceSummary::mpv, &quaywall::ForceSummary::pw,  &quaywall::ForceSummary::mpw,
      &quaywall::ForceSummary::w,   &quaywall::ForceSummary::mw,  &quaywall::ForceSummary::wh,
      &quaywall::ForceSummary::mwh, &quaywall::ForceSummary::wf,  &quaywall::ForceSummary::mwf,
      &quaywall::ForceSummary::pp,  &quaywall::ForceSummary::mpp, &quaywall::ForceSummary::pu,
      &quaywall::ForceSummary::mpu, &quaywall::ForceSummary::pdw, &quaywall::ForceSummary::mpdw,
      &quaywall::ForceSummary::v,   &quaywall::ForceSummary::h,   &quaywall::ForceSummary::mv,
      &quaywall::ForceSummary::mh,  &quaywall::ForceSummary::v0,  &quaywall::ForceSummary::h0,
      &quaywall::ForceSummary::mv0, &quaywall::ForceSummary::mh0};
  for (int i = 0; i < 2; ++i) {
    for (int k = 0; k < 26; ++k) q.g[i].*g_field[k] = val(c, i, k);
    q.f[i].fs_sl = {val(c, i, 30), val(c, i, 31)};
    q.f[i].fs_ot = {val(c, i, 32), val(c, i, 33)};
    q.f[i].pg = 1 + i;
    q.f[i].pgq = 10 + i;
    q.jk[i].sv = val(c, i, 40);
    q.jk[i].smv = val(c, i, 41);
    q.jk[i].sh = val(c, i, 42);
    q.jk[i].smh = val(c, i, 43);
    for (int k = 0; k < 10; ++k) {
      q.sg[i].v[k] = (c + 1) * (k + 1);
      q.sg[i].h[k] = (c + 1) * 2 * (k + 1);
      q.sg[i].mv[k] = (c + 1) * 3 * (k + 1);
      q.sg[i].mh[k] = (c + 1) * 4 * (k + 1);
      q.sg[i].x[k] = -1;
      q.sg[i].y[k] = -1;
    }
  }
}

void fill_bearing(Quaywall& q) {
  int c = q.cs.tide * 2 + q.cs.cond;
  for (int b = 0; b < 2; ++b) {
    quaywall::BearingWork& w = *q.brg_work[b];
    w.p1 = val(c, b, 50);
    w.p2 = val(c, b, 51);
    w.bd = val(c, b, 52);
    w.e = val(c, b, 53);
    w.x = val(c, b, 54);
    w.th = val(c, b, 55);
    w.b = -1;
    w.xd = -1;
    w.kind = 3 + b;
    w.done = b == 0 ? 1 : 0;
    for (int k = 0; k < 5; ++k) {
      w.bw1[k] = val(c, b, 60 + k);
      w.p1m[k] = val(c, b, 70 + k);
      w.p2m[k] = val(c, b, 80 + k);
      w.bw2[k] = val(c, b, 90 + k);
      w.p1l[k] = val(c, b, 100 + k);
      w.p2l[k] = val(c, b, 110 + k);
      w.qas[k] = val(c, b, 120 + k);
      w.qac[k] = val(c, b, 130 + k);
      for (int t = 0; t < 12; ++t) w.tl[t][k] = -1;
      w.tl[6][k] = val(c, b, 140 + k);
      w.tl[7][k] = val(c, b, 150 + k);
      w.tl[8][k] = val(c, b, 160 + k);
      w.dec[k] = 1 + (k + b) % 2;
      w.sw2[k] = (k + b) % 2;
    }
  }
}

TEST_F(Driver, CaseRecordsCopyTheResultsOfEachComputedCase) {
  set_cases("1,1,1,1");
  std::vector<double> rwl_seen;
  hook("calc_ep", [&](Quaywall& q) { rwl_seen.push_back(q.in.dc.rwl); });
  hook("calc_stab", fill_results);
  hook("calc_bear", fill_bearing);
  run();
  // R.W.L. as read at L.W.L., H.W.L. itself at H.W.L.
  EXPECT_EQ(rwl_seen, (std::vector<double>{0.6, 0.6, 1.8, 1.8}));
  const double mu[2] = {0.5, 0.6};  // friction coefficients of the study points a and b
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE("case " + std::to_string(c));
    const quaywall::CaseResult& r = q_->case_res[c];
    EXPECT_EQ(r.id, c);
    EXPECT_EQ(r.lvl, c < 2 ? 0.0 : 1.8);
    EXPECT_EQ(r.rwl, 0.6);  // the R.W.L. as read, also in the H.W.L. cases
    EXPECT_EQ(r.hwl, 1.8);
    EXPECT_EQ(r.lwl, 0.0);
    EXPECT_STREQ(r.name, "");
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE("study point " + std::to_string(i));
      EXPECT_EQ(r.ph[i], val(c, i, 0));
      EXPECT_EQ(r.pv[i], val(c, i, 1));
      EXPECT_EQ(r.mph[i], val(c, i, 2));
      EXPECT_EQ(r.mpv[i], val(c, i, 3));
      EXPECT_EQ(r.pw[i], val(c, i, 4));
      EXPECT_EQ(r.mpw[i], val(c, i, 5));
      EXPECT_EQ(r.w[i], val(c, i, 6));
      EXPECT_EQ(r.mw[i], val(c, i, 7));
      EXPECT_EQ(r.wh[i], val(c, i, 8));
      EXPECT_EQ(r.mwh[i], val(c, i, 9));
      EXPECT_EQ(r.wf[i], val(c, i, 10));
      EXPECT_EQ(r.mwf[i], val(c, i, 11));
      EXPECT_EQ(r.pp[i], 0);  // wave forces only in wave-recession cases
      EXPECT_EQ(r.mpp[i], 0);
      EXPECT_EQ(r.pu[i], 0);
      EXPECT_EQ(r.mpu[i], 0);
      EXPECT_EQ(r.pdw[i], val(c, i, 16));
      EXPECT_EQ(r.mpdw[i], val(c, i, 17));
      // b 1 with the surcharge on the wall (v, h, mv, mh), b 0 without (v0 ...)
      EXPECT_EQ(r.v[i][1], val(c, i, 18));
      EXPECT_EQ(r.h[i][1], val(c, i, 19));
      EXPECT_EQ(r.mv[i][1], val(c, i, 20));
      EXPECT_EQ(r.mh[i][1], val(c, i, 21));
      EXPECT_EQ(r.v[i][0], val(c, i, 22));
      EXPECT_EQ(r.h[i][0], val(c, i, 23));
      EXPECT_EQ(r.mv[i][0], val(c, i, 24));
      EXPECT_EQ(r.mh[i][0], val(c, i, 25));
      EXPECT_EQ(r.fs_sl[i][0], val(c, i, 30));
      EXPECT_EQ(r.fs_sl[i][1], val(c, i, 31));
      EXPECT_EQ(r.fs_ot[i][0], val(c, i, 32));
      EXPECT_EQ(r.fs_ot[i][1], val(c, i, 33));
      EXPECT_EQ(r.pgf[i][0], 1 + i);   // pg
      EXPECT_EQ(r.pgf[i][1], 10 + i);  // pgq
      EXPECT_EQ(r.q[i], val(c, i, 40));
      EXPECT_EQ(r.mq[i], val(c, i, 41));
      EXPECT_EQ(r.qh[i], val(c, i, 42));
      EXPECT_EQ(r.mqh[i], val(c, i, 43));
      // Sums of the ten other forces: 1 + 2 + ... + 10 = 55 times the factor.
      EXPECT_EQ(r.pk[i], 55.0 * (c + 1));
      EXPECT_EQ(r.pkh[i], 110.0 * (c + 1));
      EXPECT_EQ(r.mpk[i], 165.0 * (c + 1));
      EXPECT_EQ(r.mpkh[i], 220.0 * (c + 1));
      EXPECT_EQ(r.mu[i], mu[i]);
    }
    for (int b = 0; b < 2; ++b) {
      SCOPED_TRACE("bearing area " + std::to_string(b));
      EXPECT_EQ(r.bdone[b], b == 0 ? 1.0 : 0.0);
      EXPECT_EQ(r.p1[b], val(c, b, 50));
      EXPECT_EQ(r.p2[b], val(c, b, 51));
      EXPECT_EQ(r.bd[b], val(c, b, 52));
      EXPECT_EQ(r.e[b], val(c, b, 53));
      EXPECT_EQ(r.x[b], val(c, b, 54));
      EXPECT_EQ(r.th[b], val(c, b, 55));
      for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(r.bw1[b][k], val(c, b, 60 + k));
        EXPECT_EQ(r.p1m[b][k], val(c, b, 70 + k));
        EXPECT_EQ(r.p2m[b][k], val(c, b, 80 + k));
        EXPECT_EQ(r.bw2[b][k], val(c, b, 90 + k));
        EXPECT_EQ(r.p1l[b][k], val(c, b, 100 + k));
        EXPECT_EQ(r.p2l[b][k], val(c, b, 110 + k));
        EXPECT_EQ(r.qas[b][k], val(c, b, 120 + k));
        EXPECT_EQ(r.qac[b][k], val(c, b, 130 + k));
        EXPECT_EQ(r.tl6[b][k], val(c, b, 140 + k));
        EXPECT_EQ(r.tl7[b][k], val(c, b, 150 + k));
        EXPECT_EQ(r.tl8[b][k], val(c, b, 160 + k));
        EXPECT_EQ(r.dec[b][k], 1 + (k + b) % 2);
        EXPECT_EQ(r.sw2[b][k], (k + b) % 2);
      }
    }
    // The base of the section (study point b) and bearing area 0.
    const quaywall::SinCase& s = q_->sin[c];
    EXPECT_EQ(s.x, -1.0);
    EXPECT_EQ(s.lvl, -12.5);
    EXPECT_EQ(s.bd, val(c, 0, 52));
    EXPECT_EQ(s.th, val(c, 0, 55));
    EXPECT_EQ(s.p1, val(c, 0, 50));
    EXPECT_EQ(s.gam, 10.0);  // submerged unit weight of the rubble mound of ground section 0
    EXPECT_EQ(s.p1m, val(c, 0, 70));
    EXPECT_EQ(s.pdw, 0);  // dynamic water pressure is off
    EXPECT_EQ(s.ya, 0);
  }
  // The caisson values come from the L.W.L. cases only.
  EXPECT_EQ(q_->ksn.kson, 1);
  for (int cond = 0; cond < 2; ++cond) {
    EXPECT_EQ(q_->ksn.rk[cond][0], val(cond, 0, 50));
    EXPECT_EQ(q_->ksn.rk[cond][1], val(cond, 0, 51));
    EXPECT_EQ(q_->ksn.rk[cond][2], val(cond, 0, 52));
    EXPECT_EQ(q_->ksn.rkind[cond], 3);
  }
  for (double v : q_->ksn.flt) EXPECT_EQ(v, 0);
}

TEST_F(Driver, DynamicWaterValuesOfTheDeepMixingRecord) {
  struct Row {
    const char* cases;  // the one case computed
    int dsu_on;
    int kind;
    double pdw, ya, mpdw, pdw2, mpdw2;
    double expect_pdw, expect_ya;
  } rows[] = {
      // Seismic L.W.L. case.
      {"0,1,0,0", 1, 0, 50, 3, 150, 0, 0, 0, 0},     // no water above the base plane
      {"0,1,0,0", 1, 1, 50, 3, 150, 0, 0, 50, 3},    // the whole depth acts
      {"0,1,0,0", 1, 2, 50, 3, 200, 10, 20, 40, 4.5},  // above the crest deducted: (200 - 20) / (50 - 10)
      {"0,1,0,0", 1, 2, 30, 3, 90, 30, 60, 0, 0},    // nothing left below the crest: arm 0, not 30 / 0
      {"0,1,0,0", 0, 1, 50, 3, 150, 0, 0, 0, 0},     // dynamic water pressure switched off
      // Normal L.W.L. case.
      {"1,0,0,0", 1, 1, 50, 3, 150, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.cases) + " dsu_on " + std::to_string(row.dsu_on) + " kind " + std::to_string(row.kind));
    fresh();
    set_cases(row.cases);
    set_dsu(row.dsu_on);
    hook("calc_wt", [&](Quaywall& q) {
      quaywall::DynamicWaterRecord& d = q.dsu[1];  // the base, study point b
      d.kind = row.kind;
      d.pdw = row.pdw;
      d.ya = row.ya;
      d.mpdw = row.mpdw;
      d.pdw2 = row.pdw2;
      d.mpdw2 = row.mpdw2;
    });
    run();
    int c = row.cases[0] == '1' ? 0 : 1;
    EXPECT_EQ(q_->sin[c].pdw, row.expect_pdw);
    EXPECT_EQ(q_->sin[c].ya, row.expect_ya);
  }
}

TEST_F(Driver, WithoutStudyPointsTheDeepMixingRecordKeepsItsBaseValuesZero) {
  set_points(0);
  set_cases("0,1,0,0");
  set_dsu(1);
  hook("calc_wt", [](Quaywall& q) {
    q.dsu[0].kind = 1;  // the spare record, which no study point owns
    q.dsu[0].pdw = 50;
    q.dsu[0].ya = 3;
  });
  hook("calc_bear", fill_bearing);
  run();
  const quaywall::SinCase& s = q_->sin[1];
  EXPECT_EQ(s.x, 0);
  EXPECT_EQ(s.lvl, 0);
  EXPECT_EQ(s.pdw, 0);
  EXPECT_EQ(s.ya, 0);
  EXPECT_EQ(s.bd, val(1, 0, 52));
  EXPECT_EQ(s.p1, val(1, 0, 50));
  EXPECT_EQ(q_->case_res[1].id, 1);
}

TEST_F(Driver, LShapedBlockValuesAreStoredFromTheLowWaterCasesOnly) {
  add_l_block();
  set_blocks_of_point(1, "1,1,1,0,0,0,0,0,0,0");
  set_cases("1,1,1,1");
  run();
  EXPECT_EQ(q_->cs.lblk_on, 1);
  std::vector<std::string> lblk;
  for (const auto& l : log()) {
    if (l.rfind("get_lblk", 0) == 0) lblk.push_back(l);
  }
  EXPECT_EQ(lblk, (std::vector<std::string>{"get_lblk 0 0 2 5 slot=0", "get_lblk 0 1 3 5 slot=1"}));
}

TEST_F(Driver, BlocksThatNoStudyPointUsesSetNoBlockFlag) {
  add_l_block();                                         // in no study point
  set_blocks_of_point(1, "0,1,0,0,0,0,0,0,0,0");         // the caisson in no study point either
  set_cases("1,1,1,1");
  hook("calc_bear", fill_bearing);
  run();
  EXPECT_EQ(q_->cs.lblk_on, 0);
  EXPECT_EQ(q_->ksn.kson, 0);
  for (const auto& l : log()) EXPECT_NE(l.rfind("get_lblk", 0), 0u) << l;
  for (int cond = 0; cond < 2; ++cond) {
    for (double v : q_->ksn.rk[cond]) EXPECT_EQ(v, 0);
    EXPECT_EQ(q_->ksn.rkind[cond], 0);
  }
}

TEST_F(Driver, EveryCaseStartsFromTheInputAsReadWithTheZoneFlagsOfItsTideLevel) {
  // Two surcharge zones, 0 from x 0 to 5 and 1 from x 5 on (normal 10 and 8,
  // seismic 5 and 4 at L.W.L.); zone 2 has no x range and a load only in the
  // normal H.W.L. column, so it acts in the H.W.L. cases alone.
  set_line("kbwjkn.cal", 27, "0.0,5.0,0,0");
  set_line("kbwjkn.cal", 28, "5.0,999,0,0");
  set_line("kbwjkn.cal", 29, "10,8,0,0");
  set_line("kbwjkn.cal", 30, "5,4,0,0");
  set_line("kbwjkn.cal", 180, "10,8,6");
  set_cases("1,1,1,1");
  std::vector<std::string> flags;
  hook("set_strip", [&](Quaywall& q) {
    flags.push_back(std::to_string(q.cs.tide) + std::to_string(q.cs.cond) + ": " + std::to_string(q.cs.zone_on[0]) +
                    std::to_string(q.cs.zone_on[1]) + std::to_string(q.cs.zone_on[2]) + " multi " +
                    std::to_string(q.cs.multi_zone));
  });
  // The earth pressure step splits the wall back of the base point (3.0, 1.0,
  // -12.5 in kbwknt.cal) at R.W.L.; here it also spoils a study point beyond
  // n_pt and the global backfill (phi 30 of the first layer in kbwjkn.cal).
  std::vector<std::string> seen;
  hook("calc_ep", [&](Quaywall& q) {
    const common::StudyPoint& b = q.in.pt[1];
    char text[96];
    std::snprintf(text, sizeof text, "n_bk %d y2 %.3f y14 %.3f phi %.1f", b.n_bk, b.bk_y[2], q.in.pt[14].y,
                  q.in.soil.phi[0]);
    seen.push_back(text);
    q.in.pt[1].n_bk = 4;
    q.in.pt[1].bk_y[2] = 0.6;
    q.in.pt[1].bk_y[3] = -12.5;
    q.in.pt[14].y = 77.0;
    q.in.soil.phi[0] = 1.0;
  });
  run();

  EXPECT_EQ(flags, (std::vector<std::string>{"00: 110 multi 1", "01: 110 multi 1", "10: 111 multi 1",
                                             "11: 111 multi 1"}));
  EXPECT_EQ(seen, std::vector<std::string>(4, "n_bk 3 y2 -12.500 y14 0.000 phi 30.0"));

  // The input-conditions page is written with the zone flags of start-up (the
  // L.W.L. columns): two zones act, so the table lists them by position. Rows
  // "%7.3f～%7.3f  %7.3f  %7.3f" after 34 blanks.
  std::vector<std::string> page = lines("KBW_SKJ.PFM");
  std::string head = kbwtest::sjis(u8" 1-4.上載荷重");
  std::size_t i = 0;
  while (i < page.size() && page[i] != head) ++i;
  ASSERT_LT(i + 4, page.size());
  std::string tilde = kbwtest::sjis(u8"～");
  std::string blanks(34, ' ');
  EXPECT_EQ(page[i + 1], std::string(38, ' ') + kbwtest::sjis(u8"作用位置       常  時   地震時"));
  EXPECT_EQ(page[i + 3], blanks + "  0.000" + tilde + "  5.000   10.000    5.000");
  EXPECT_EQ(page[i + 4], blanks + "  5.000" + tilde + "999.000    8.000    4.000");
}

TEST_F(Driver, StartUpStampsTheRunTimeAndSetsTheCaseState) {
  set_cases("0,0,0,0");
  kbwtest::write_file(sec_.path("KESON"), "0\r\n");
  run();
  const common::JobHeader& job = q_->in.job;
  EXPECT_EQ(job.yy, 24);
  EXPECT_EQ(job.mm, 3);
  EXPECT_EQ(job.dd, 5);
  EXPECT_EQ(job.hh, 23);
  EXPECT_EQ(job.mi, 59);
  EXPECT_EQ(job.ss, 58);
  EXPECT_EQ(q_->flg.keson, 0);
  EXPECT_EQ(q_->cs.crown_lvl, 3.0);
  EXPECT_EQ(q_->cs.rwl_in, 0.6);
  EXPECT_STREQ(q_->cs.sec_pfx, "Sec.");
  EXPECT_EQ(std::string(q_->cs.case_cap[0]), kbwtest::sjis(u8"〈常  時 L.W.L.〉"));
  EXPECT_EQ(std::string(q_->cs.case_cap[1]), kbwtest::sjis(u8"〈地震時 L.W.L.〉"));
  EXPECT_EQ(std::string(q_->cs.case_cap[2]), kbwtest::sjis(u8"〈常  時 H.W.L.〉"));
  EXPECT_EQ(std::string(q_->cs.case_cap[3]), kbwtest::sjis(u8"〈地震時 H.W.L.〉"));
  ASSERT_NE(q_->brg_work[0], nullptr);
  ASSERT_NE(q_->brg_work[1], nullptr);
  EXPECT_NE(q_->brg_work[0], q_->brg_work[1]);
  EXPECT_TRUE(kbwtest::file_exists(sec_.path("KBW00SKJ.PDT")));
  // The input-conditions page shows the crest and the base level found at
  // start-up: the caisson base at -12.5 is the lowest vertex of the blocks in use.
  std::vector<std::string> page = lines("KBW_SKJ.PFM");
  ASSERT_GE(page.size(), 12u);
  EXPECT_EQ(page[9], "   " + kbwtest::sjis(u8"壁体天端高") + std::string(48, ' ') + "  3.000 (m)");
  EXPECT_EQ(page[11], "   " + kbwtest::sjis(u8"壁体底面高") + std::string(48, ' ') + "-12.500 (m)");
}

// ------------------------------------------ continuous calculation and waves

const char8_t* const kTrialEnd = u8"[END] 連続計算(L.W.L.～H.W.L.) 正常終了しました。\n";
const char8_t* const kWaveEnd = u8"[END] 引き波時 正常終了しました。\n";

// Lines of the condition file behind the fill layers (the example has none).
constexpr int kTrials = 226;      // trs_on, trs_step
constexpr int kWaveRules = 221;   // ecc_neg ... wv_rwl, wv_dec, pu_mode

// The message boxes among the lines written on standard error, each with its
// line feed.
std::string boxes(const std::string& err) {
  std::string out;
  for (std::size_t p = 0; p < err.size();) {
    std::size_t e = err.find('\n', p);
    e = e == std::string::npos ? err.size() : e + 1;
    if (err[p] == '[') out += err.substr(p, e - p);
    p = e;
  }
  return out;
}

class Phases : public Driver {
 protected:
  // The continuous calculation from L.W.L. lwl to H.W.L. hwl at the pitch.
  void set_trials(double lwl, double hwl, double step, int rwl_rule = 1) {
    char l8[96], l226[64];
    std::snprintf(l8, sizeof l8, "%.17g,%.17g,0.6,0,0,0,0,0", hwl, lwl);
    std::snprintf(l226, sizeof l226, "1,%.17g", step);
    set_line("kbwjkn.cal", 8, l8);
    set_line("kbwjkn.cal", 9, std::to_string(rwl_rule));
    set_line("kbwjkn.cal", kTrials, l226);
  }
  // The wave-recession group: switches of the three cases and their still
  // water levels; the R.W.L. rule 0 (a third of H.W.L. above the level) to
  // two decimals.
  void set_waves(const char* on, const char* levels) {
    set_line("kbwjkn.cal", kbwtest::caisson::kWaveOn, "1");
    set_line("kbwjkn.cal", kbwtest::caisson::kWaveOn + 2, on);
    set_line("kbwjkn.cal", kbwtest::caisson::kWaveOn + 3, levels);
    set_line("kbwjkn.cal", kWaveRules, "0,0,0,0,0,2,0");
  }
  // The steps of the log, without the exchange and result files.
  std::vector<std::string> steps_named(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& l : log()) {
      if (l.rfind(name + " ", 0) == 0 || l == name) out.push_back(l);
    }
    return out;
  }
};

TEST_F(Phases, TrialLevelsStepFromLowWaterAndTheLastIsCutToHighWater) {
  struct Row {
    const char* what;
    double lwl, hwl, step;
    std::vector<double> levels;  // the tide levels of the trials, in order
  } rows[] = {
      {"whole pitches", 0.0, 2.0, 0.5, {0.0, 0.5, 1.0, 1.5, 2.0}},
      {"the last cut to H.W.L.", 0.0, 1.2, 0.5, {0.0, 0.5, 1.0, 1.2}},
      {"H.W.L. equal to L.W.L.", 1.0, 1.0, 0.5, {1.0}},
      // (0.0 - 0.3) / 0.5 = -0.6 truncates to 0: two records, one trial at H.W.L.
      {"H.W.L. below L.W.L. by less than a pitch", 0.3, 0.0, 0.5, {0.0}},
      // -1.6 truncates toward zero to -1 (not down to -2): one record.
      {"H.W.L. 1.6 pitches below L.W.L.", 0.8, 0.0, 0.5, {0.0}},
      // The running sum of 0.1 reaches 0.6 within 0.0001 on its seventh
      // level; 0.6 / 0.1 = 5.999999999999999 gives 7 records for the 7 trials.
      {"a pitch that is not a binary fraction", 0.0, 0.6, 0.1, {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6}},
      {"H.W.L. two pitches below L.W.L.", 1.0, 0.0, 0.5, {}},
      {"a pitch of 0", 0.0, 2.0, 0.0, {}},
      {"a negative pitch", 0.0, 0.3, -0.5, {}},
      // The first level, L.W.L. 1.0, lies above H.W.L. and is cut to it, which
      // ends the loop before the pitch is ever added: one trial, at H.W.L.
      {"a negative pitch with H.W.L. below L.W.L.", 1.0, 0.0, -0.5, {0.0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    fresh();
    set_cases("0,0,0,0");
    set_trials(row.lwl, row.hwl, row.step);
    std::vector<double> seen;
    hook("calc_ep", [&](Quaywall& q) {
      if (q.cs.cond == 0) seen.push_back(q.in.dc.lwl);
    });
    std::string err = run();
    ASSERT_EQ(seen.size(), row.levels.size());
    for (std::size_t t = 0; t < seen.size(); ++t) {
      EXPECT_NEAR(seen[t], row.levels[t], 1e-12) << t;
      EXPECT_EQ(q_->trs[t].lvl, seen[t]) << t;
    }
    int n = static_cast<int>(row.levels.size());
    EXPECT_EQ(q_->cs.n_trial, n);
    if (n == 0) {
      EXPECT_TRUE(steps_named("wr_trs").empty());
      EXPECT_EQ(boxes(err), kbwtest::utf8(kEnd));
    } else {
      EXPECT_EQ(steps_named("wr_trs"), (std::vector<std::string>{"wr_trs " + std::to_string(n)}));
      EXPECT_EQ(steps_named("drw_grp"), (std::vector<std::string>{"drw_grp n_trial=" + std::to_string(n)}));
      EXPECT_GE(q_->trs.size(), seen.size());
      EXPECT_EQ(boxes(err), kbwtest::utf8(kTrialEnd) + kbwtest::utf8(kEnd));
    }
  }
}

TEST_F(Phases, EveryTrialComputesTheNormalAndTheSeismicLowWaterCase) {
  set_cases("0,0,0,1");
  set_dsu(1);
  set_trials(0.0, 1.2, 1.5, 3);
  result("calc_bear", [](const Quaywall& q) { return q.cs.cond == 1 ? -1 : 0; });
  struct Seen {
    double hwl, lwl, rwl;
    int case_on[4];
  };
  std::vector<Seen> seen;
  hook("calc_ep", [&](Quaywall& q) {
    const auto& c = q.in.dc.case_on;
    seen.push_back({q.in.dc.hwl, q.in.dc.lwl, q.in.dc.rwl, {c[0][0], c[0][1], c[1][0], c[1][1]}});
  });
  std::string err = run();
  // Without the surcharge-on-wall list, the result CSV files and the
  // exchange values; the dynamic water pressure from the trial level.
  std::vector<Step> normal = {{"set_strip", 1}, {"calc_ep", 1},  {"calc_wt", 2},  {"calc_load", 3},
                              {"calc_stab", 3}, {"calc_bear", 4}, {"drw_gzm", 5}, {"drw_jzm", 5},
                              {"drw_cond", 5}};
  std::vector<Step> seismic = {{"set_strip", 1},  {"calc_ep", 1},   {"calc_dsu", 2, "dsu_wl=1"},
                               {"calc_wt", 3},    {"calc_load", 4}, {"calc_stab", 4},
                               {"calc_bear", 5},  {"drw_gzm", 6},   {"drw_cond", 6}};
  std::vector<std::string> expected = at(0, 0, 2, normal) + at(0, 1, 3, seismic) + at(0, 0, 4, normal) +
                                      at(0, 1, 5, seismic) + std::vector<std::string>{"wr_trs 2", "drw_grp n_trial=2"};
  // Then the design phase from chapter 2 again, with its seismic H.W.L. case.
  expected = expected + at(1, 1, 2, {{"set_strip", 1}, {"calc_ep", 1}, {"calc_dsu", 2, "dsu_wl=0"}});
  ASSERT_GE(log().size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(log().begin(), log().begin() + expected.size()), expected);

  // Levels 0.0 and 1.2 (cut); R.W.L. two thirds of the way up to H.W.L. by
  // rule 3: 0.0 + 2 x 1.2 / 3 = 0.8, and 1.2 at H.W.L.; every trial an L.W.L.
  // case with both its cases on.
  ASSERT_EQ(seen.size(), 5u);
  const double rwl[2] = {0.8, 1.2};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(seen[k].hwl, 1.2);
    EXPECT_EQ(seen[k].lwl, k < 2 ? 0.0 : 1.2);
    EXPECT_NEAR(seen[k].rwl, rwl[k / 2], 1e-12);
    EXPECT_EQ(std::vector<int>(seen[k].case_on, seen[k].case_on + 4), (std::vector<int>{1, 1, 0, 0}));
  }
  // The design case sees the input again: H.W.L. 1.2 as read, L.W.L. 0.0,
  // R.W.L. = H.W.L. at H.W.L., and its own switches.
  EXPECT_EQ(seen[4].lwl, 0.0);
  EXPECT_EQ(seen[4].rwl, 1.2);
  EXPECT_EQ(std::vector<int>(seen[4].case_on, seen[4].case_on + 4), (std::vector<int>{0, 0, 0, 1}));
  EXPECT_EQ(q_->trs[1].rwl, 1.2);
  EXPECT_EQ(q_->trs[1].hwl, 1.2);
  EXPECT_EQ(q_->trs[1].lwl, 1.2);
  EXPECT_EQ(q_->in.dc.rwl, 0.6);  // R.W.L. as read once the run is over
  // The progress shows the trial level once per case, the design case its steps.
  std::string level0 = kbwtest::utf8(u8"検討潮位 [  +0.000m]\n");
  std::string level1 = kbwtest::utf8(u8"検討潮位 [  +1.200m]\n");
  EXPECT_EQ(kbwtest::occurrences(err, level0), 2) << err;
  EXPECT_EQ(kbwtest::occurrences(err, level1), 2) << err;
  EXPECT_LT(err.find(kbwtest::utf8(kTrialEnd)), err.find(kbwtest::utf8(u8"〈地震時 H.W.L.〉")));
}

TEST_F(Phases, TrialRecordsCopyTheResultsOfBothCasesOfTheLevel) {
  set_cases("0,0,0,0");
  set_trials(0.0, 1.0, 1.0);
  hook("calc_stab", fill_results);
  hook("calc_bear", fill_bearing);
  run();
  ASSERT_EQ(q_->cs.n_trial, 2);
  for (int t = 0; t < 2; ++t) {
    const quaywall::TrialRecord& r = q_->trs[t];
    EXPECT_EQ(r.lvl, t * 1.0);
    for (int c = 0; c < 2; ++c) {  // fill_results keys on tide*2 + cond: trials are L.W.L. cases
      SCOPED_TRACE("trial " + std::to_string(t) + " cond " + std::to_string(c));
      for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(r.ph[c][i], val(c, i, 0));
        EXPECT_EQ(r.pv[c][i], val(c, i, 1));
        EXPECT_EQ(r.mph[c][i], val(c, i, 2));
        EXPECT_EQ(r.mpv[c][i], val(c, i, 3));
        EXPECT_EQ(r.pw[c][i], val(c, i, 4));
        EXPECT_EQ(r.mpw[c][i], val(c, i, 5));
        EXPECT_EQ(r.w[c][i], val(c, i, 6));
        EXPECT_EQ(r.mw[c][i], val(c, i, 7));
        EXPECT_EQ(r.wh[c][i], val(c, i, 8));
        EXPECT_EQ(r.mwh[c][i], val(c, i, 9));
        EXPECT_EQ(r.wf[c][i], val(c, i, 10));
        EXPECT_EQ(r.mwf[c][i], val(c, i, 11));
        EXPECT_EQ(r.pdw[c][i], val(c, i, 16));
        EXPECT_EQ(r.mpdw[c][i], val(c, i, 17));
        EXPECT_EQ(r.v[c][i][1], val(c, i, 18));
        EXPECT_EQ(r.h[c][i][1], val(c, i, 19));
        EXPECT_EQ(r.mv[c][i][1], val(c, i, 20));
        EXPECT_EQ(r.mh[c][i][1], val(c, i, 21));
        EXPECT_EQ(r.v[c][i][0], val(c, i, 22));
        EXPECT_EQ(r.h[c][i][0], val(c, i, 23));
        EXPECT_EQ(r.mv[c][i][0], val(c, i, 24));
        EXPECT_EQ(r.mh[c][i][0], val(c, i, 25));
        EXPECT_EQ(r.fs_sl[c][i][0], val(c, i, 30));
        EXPECT_EQ(r.fs_sl[c][i][1], val(c, i, 31));
        EXPECT_EQ(r.fs_ot[c][i][0], val(c, i, 32));
        EXPECT_EQ(r.fs_ot[c][i][1], val(c, i, 33));
      }
      for (int b = 0; b < 2; ++b) {
        EXPECT_EQ(r.p1[c][b], val(c, b, 50));
        EXPECT_EQ(r.p2[c][b], val(c, b, 51));
        EXPECT_EQ(r.bd[c][b], val(c, b, 52));
        EXPECT_EQ(r.e[c][b], val(c, b, 53));
        EXPECT_EQ(r.x[c][b], val(c, b, 54));
        for (int k = 0; k < 5; ++k) {
          EXPECT_EQ(r.bw1[c][b][k], val(c, b, 60 + k));
          EXPECT_EQ(r.p1m[c][b][k], val(c, b, 70 + k));
          EXPECT_EQ(r.p2m[c][b][k], val(c, b, 80 + k));
          EXPECT_EQ(r.bw2[c][b][k], val(c, b, 90 + k));
          EXPECT_EQ(r.p1l[c][b][k], val(c, b, 100 + k));
          EXPECT_EQ(r.p2l[c][b][k], val(c, b, 110 + k));
          EXPECT_EQ(r.qas[c][b][k], val(c, b, 120 + k));
          EXPECT_EQ(r.qac[c][b][k], val(c, b, 130 + k));
        }
      }
    }
  }
  // Trials keep no case records.
  for (const auto& r : q_->case_res) EXPECT_EQ(r.id, -1);
}

TEST_F(Phases, WaveCasesFollowTheDesignCasesAndEndWithTheSummary) {
  set_cases("1,0,0,0");
  set_waves("1,0,1,0", "1.2,0.0,0.9,0");
  result("calc_load", [](const Quaywall& q) { return q.cs.phase == 1 && q.cs.wave_no == 2 ? 0 : -1; });
  result("calc_bear", [](const Quaywall& q) { return q.cs.phase == 1 && q.cs.wave_no == 2 ? -1 : 0; });
  std::vector<double> rwl_seen;
  hook("calc_ep", [&](Quaywall& q) { rwl_seen.push_back(q.in.dc.rwl); });
  hook("calc_ha", [](Quaywall& q) {
    for (int i = 0; i < 2; ++i) {
      q.g[i].pp = 10 * (q.cs.wave_no + 1) + i;
      q.g[i].mpp = 20 * (q.cs.wave_no + 1) + i;
      q.g[i].pu = 30 * (q.cs.wave_no + 1) + i;
      q.g[i].mpu = 40 * (q.cs.wave_no + 1) + i;
    }
  });
  std::vector<double> w_seen;
  hook("calc_wt", [&](Quaywall& q) {
    w_seen.push_back(q.g[1].w);
    q.g[1].w = 100;
  });
  std::string err = run();
  std::vector<std::string> design = at(0, 0, 2,
                                       {{"set_strip", 1}, {"calc_ep", 1}, {"calc_wt", 2}, {"calc_load", 3},
                                        {"wr_jsk", 3}, {"calc_stab", 3}, {"calc_bear", 4}, {"drw_gzm", 5},
                                        {"drw_jzm", 5}, {"wr_res", 5, "append=0"}, {"wr_hsk", 5, "append=0"},
                                        {"drw_cond", 5}});
  // Chapters go on from the design cases; tide 0 (the design cases left 1)
  // and cond 0 in every wave case.
  std::vector<std::string> wave0 =
      at(0, 0, 3,
         {{"set_strip", 1}, {"calc_ep", 1}, {"calc_ha", 2, "wave_no=0"}, {"calc_wt", 3}, {"calc_load", 4},
          {"calc_stab", 4}, {"calc_bear", 5}, {"drw_gzm", 6}, {"drw_jzm", 6}, {"wr_res", 6, "append=1"},
          {"wr_hsk", 6, "append=1"}});
  // Other forces in wave case 2 move stability and bearing one section on; no
  // bearing result, no ground reaction diagram.
  std::vector<std::string> wave2 =
      at(0, 0, 4,
         {{"set_strip", 1}, {"calc_ep", 1}, {"calc_ha", 2, "wave_no=2"}, {"calc_wt", 3}, {"calc_load", 4},
          {"calc_stab", 5}, {"calc_bear", 6}, {"drw_gzm", 7}, {"wr_res", 7, "append=1"},
          {"wr_hsk", 7, "append=1"}});
  EXPECT_EQ(log(), design + kExchangeFiles + wave0 + wave2 + kRunEnd);
  EXPECT_EQ(boxes(err), kbwtest::utf8(kEnd) + kbwtest::utf8(kWaveEnd));
  // R.W.L.: as read in the design case; in the wave cases a third of the way
  // from the still water level up to H.W.L. 1.8, to two decimals:
  // 1.2 + 0.6 / 3 = 1.4 and 0.9 + 0.9 / 3 = 1.2.
  ASSERT_EQ(rwl_seen.size(), 3u);
  EXPECT_EQ(rwl_seen[0], 0.6);
  EXPECT_NEAR(rwl_seen[1], 1.4, 1e-12);
  EXPECT_NEAR(rwl_seen[2], 1.2, 1e-12);
  // Every wave case starts from cleared force sums.
  EXPECT_EQ(w_seen, (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(q_->cs.phase, 1);
  const quaywall::CaseResult* r = &q_->case_res[4];
  EXPECT_EQ(r[0].id, 4);
  EXPECT_EQ(r[1].id, -1);
  EXPECT_EQ(r[2].id, 6);
  EXPECT_STREQ(r[0].name, "H.W.L");
  EXPECT_EQ(std::string(r[2].name), kbwtest::sjis(u8"任意潮位"));
  EXPECT_EQ(r[0].lvl, 1.2);
  EXPECT_EQ(r[2].lvl, 0.9);
  EXPECT_EQ(r[2].rwl, 0.6);  // the R.W.L. as read
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(r[2].pp[i], 30 + i);
    EXPECT_EQ(r[2].mpp[i], 60 + i);
    EXPECT_EQ(r[2].pu[i], 90 + i);
    EXPECT_EQ(r[2].mpu[i], 120 + i);
    EXPECT_EQ(r[2].w[i], i == 1 ? 100 : 0);
  }
}

TEST_F(Phases, TheFirstComputedWaveCaseCreatesTheCsvFilesWhenNoDesignCaseRan) {
  set_cases("0,0,0,0");
  set_waves("0,1,1,0", "1.2,1.0,0.9,0");
  run();
  EXPECT_EQ(steps_named("wr_res"), (std::vector<std::string>{"wr_res 0 0 2 6 append=0", "wr_res 0 0 3 6 append=1"}));
}

TEST_F(Phases, LShapedBlockValuesOfTheFirstWaveCaseAndTheExchangeFileAfterTheSummary) {
  add_l_block();
  set_blocks_of_point(1, "1,1,1,0,0,0,0,0,0,0");
  set_cases("0,0,0,0");
  set_waves("1,1,1,0", "1.2,1.0,0.9,0");
  run();
  EXPECT_EQ(steps_named("get_lblk"), (std::vector<std::string>{"get_lblk 0 0 2 6 slot=2"}));
  std::vector<std::string> end(log().end() - 2, log().end());
  EXPECT_EQ(end, (std::vector<std::string>{"wr_summary", "wr_kl2"}));
}

TEST_F(Phases, WithoutWaveCasesTheExchangeFileComesBeforeTheSummaryAndNoNotice) {
  add_l_block();
  set_blocks_of_point(1, "1,1,1,0,0,0,0,0,0,0");
  set_cases("0,0,0,0");
  std::string err = run();
  EXPECT_EQ(log(), kExchangeFiles + std::vector<std::string>({"wr_kl2", "wr_summary"}));
  EXPECT_EQ(err, kbwtest::utf8(kEnd));
}

}  // namespace
