// Result files of the continuous calculation: the quantity-per-line table
// <prefix>_TRH.CSV, the level-per-line table <prefix>_TRV.CSV with the
// bearing columns of the first ground section, and TR_RES.CSV.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quaywall/stability/steps.h"
#include "tests/quaywall/stability/result_fixture.h"
#include "tests/support/test_support.h"

using kbwtest::ChangeDir;
using kbwtest::crlf;
using kbwtest::file_exists;
using kbwtest::read_file;
using kbwtest::sjis;
using kbwtest::TempDir;
using kbwtest::write_file;
using results_test::Section;
using results_test::operator+;

namespace {

// One trial row at L.W.L. 0.0 (R.W.L. 0.6) for two study points, with the
// bearing values of ground section 0; the seismic values differ from the
// normal ones and those with the surcharge on the wall from those without.
quaywall::TrialRecord one_row() {
  quaywall::TrialRecord r;
  r.lvl = 0.0, r.rwl = 0.6, r.hwl = 1.8, r.lwl = 0.0;
  r.fs_sl[0][0] = {1.5, 1.45}, r.fs_sl[0][1] = {1.6, 1.55};
  r.fs_ot[0][0] = {2.5, 2.45}, r.fs_ot[0][1] = {2.6, 2.55};
  r.fs_sl[1][0] = {1.1, 1.05}, r.fs_sl[1][1] = {1.2, 1.15};
  r.fs_ot[1][0] = {1.3, 1.25}, r.fs_ot[1][1] = {1.4, 1.35};
  r.p1[0] = {250, 260}, r.p2[0] = {50, 40}, r.bd[0] = {13, 12.5};
  r.p1[1] = {300, 310}, r.p2[1] = {0, 0}, r.bd[1] = {11, 10.5};
  for (int b = 0; b < 2; ++b) {
    r.p1m[0][b][0] = 180 + b, r.p2m[0][b][0] = 60 + b, r.bw1[0][b][0] = 15 + b, r.qas[0][b][0] = 600 + b;
    r.p1l[0][b][0] = 120 + b, r.p2l[0][b][0] = 70 + b, r.bw2[0][b][0] = 18 + b, r.qac[0][b][0] = 300 + b;
    r.p1m[1][b][0] = 220 + b, r.p2m[1][b][0] = 0 + b, r.bw1[1][b][0] = 14 + b, r.qas[1][b][0] = 500 + b;
    r.p1l[1][b][0] = 150 + b, r.p2l[1][b][0] = 0 + b, r.bw2[1][b][0] = 17 + b, r.qac[1][b][0] = 250 + b;
  }
  return r;
}

// A value row of two trials whose values are both zero.
std::string zeros(const std::string& text) { return text + ",0.000,0.000"; }

}  // namespace

TEST(TrialCsv, LevelTablesWithBothSurchargeGroupsAndTwoBearingLayers) {
  TempDir d;
  ChangeDir cd(d.path());
  write_file("DT_PATH", "T01\r\n");
  Section s;
  s.q->in.dc.ant_q = 1;
  s.q->in.dc.hsj_q = 1;
  s.q->in.dc.n_sec = 1;
  s.q->in.sec[0].kind = 2;  // sand over clay: eight bearing columns
  s.q->trs = {one_row()};
  EXPECT_EQ(quaywall::wr_trs(*s.q, 1), 0);

  const std::string title = sjis(u8",,上載荷重を考慮しない場合,,,,,,,,,,,,,,,上載荷重を考慮する場合");
  const std::string groups = sjis(
      u8",,検討点 a,,検討点 b,,壁体底面反力,,,支持力,,,,,,,,検討点 a,,検討点 b,,壁体底面反力,,,支持力,,,,,,,");
  const std::string columns = sjis(
      u8"検討潮位,R.W.L.,滑動,転倒,滑動,転倒,Ｐ1,Ｐ2,ｂ,P1',P2',b',qa,P1',P2',b',qa,"
      u8"滑動,転倒,滑動,転倒,Ｐ1,Ｐ2,ｂ,P1',P2',b',qa,P1',P2',b',qa");
  EXPECT_EQ(read_file("T01_TRV.CSV"),
            crlf({sjis(u8"常  時"), title, groups, columns,
                  "0.000,0.600,1.500,2.500,1.600,2.600,250.000,50.000,13.000,"
                  "180.000,60.000,15.000,600.000,120.000,70.000,18.000,300.000,"
                  "1.450,2.450,1.550,2.550,260.000,40.000,12.500,"
                  "181.000,61.000,16.000,601.000,121.000,71.000,19.000,301.000",
                  "", sjis(u8"地震時"), title, groups, columns,
                  "0.000,0.600,1.100,1.300,1.200,1.400,300.000,0.000,11.000,"
                  "220.000,0.000,14.000,500.000,150.000,0.000,17.000,250.000,"
                  "1.050,1.250,1.150,1.350,310.000,0.000,10.500,"
                  "221.000,1.000,15.000,501.000,151.000,1.000,18.000,251.000",
                  ""}));
  // TR_RES.CSV: the counts and switches, then the values without bearing capacity.
  EXPECT_EQ(read_file("TR_RES.CSV"),
            crlf({"1", "2", "1,1",
                  "0.000,0.600,1.500,2.500,1.600,2.600,250.000,50.000,13.000,1.450,2.450,1.550,2.550,260.000,40.000,"
                  "12.500",
                  "0.000,0.600,1.100,1.300,1.200,1.400,300.000,0.000,11.000,1.050,1.250,1.150,1.350,310.000,0.000,"
                  "10.500"}));
}

TEST(TrialCsv, LevelTablesWithoutTheSurchargeGroups) {
  struct Case {
    int kind, n_sec;
    const char* columns;  // the bearing labels of the column line
    const char* values;   // the bearing values of the normal data line
  };
  const Case cases[] = {
      {1, 1, ",P1',P2',b',qa", ",180.000,60.000,15.000,600.000"},
      {3, 1, ",P1',P2',b',qa", ",120.000,70.000,18.000,300.000"},
      {5, 1, ",P1',P2',b',qa", ",180.000,60.000,15.000,300.000"},
      {4, 1, ",P1',P2',b',qa,P1',P2',b',qa", ",180.000,60.000,15.000,600.000,120.000,70.000,18.000,300.000"},
      {1, 0, "", ""},
  };
  for (const Case& c : cases) {
    TempDir d;
    ChangeDir cd(d.path());
    write_file("DT_PATH", "T01\r\n");
    Section s;
    s.q->in.dc.ant_q = 0;
    s.q->in.dc.hsj_q = 0;
    s.q->in.dc.n_sec = c.n_sec;
    s.q->in.sec[0].kind = c.kind;
    s.q->trs = {one_row()};
    quaywall::wr_trs(*s.q, 1);
    std::vector<std::string> lines = kbwtest::split_lines(read_file("T01_TRV.CSV"));
    ASSERT_EQ(lines.size(), 10u) << c.kind;
    // No title line; the group and column lines name the groups without surcharge only.
    EXPECT_EQ(lines[0], sjis(u8"常  時"));
    EXPECT_EQ(lines[2], sjis(u8"検討潮位,R.W.L.,滑動,転倒,滑動,転倒,Ｐ1,Ｐ2,ｂ") + c.columns) << c.kind;
    EXPECT_EQ(lines[3], std::string("0.000,0.600,1.500,2.500,1.600,2.600,250.000,50.000,13.000") + c.values)
        << c.kind;
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(kbwtest::split_lines(read_file("TR_RES.CSV"))[3],
              "0.000,0.600,1.500,2.500,1.600,2.600,250.000,50.000,13.000");
  }
}

TEST(TrialCsv, QuantityTableOfTwoTrials) {
  TempDir d;
  ChangeDir cd(d.path());
  write_file("DT_PATH", "T01\r\n");
  Section s;
  s.q->in.dc.n_pt = 1;
  s.q->in.dc.ant_q = 0;
  s.q->in.dc.hsj_q = 0;
  s.q->in.dc.dsu_on = 1;
  quaywall::TrialRecord r0, r1;
  r0.hwl = 1.8, r0.lwl = 0.0;
  r0.lvl = 0.0, r0.rwl = 0.6;
  r1.lvl = 1.0, r1.rwl = 1.1;
  r0.fs_sl[0][0][0] = 1.5, r1.fs_sl[0][0][0] = 1.7;
  r0.fs_ot[0][0][0] = 2.5, r1.fs_ot[0][0][0] = 2.7;
  r0.ph[0][0] = 10, r1.ph[0][0] = 20;
  r0.mph[0][0] = 30, r1.mph[0][0] = 40;
  r0.pdw[1][0] = 5, r1.pdw[1][0] = 6;
  r0.p1[0][0] = 250, r1.p1[0][0] = 251;
  r0.bd[0][0] = 13, r1.bd[0][0] = 13.5;
  s.q->trs = {r0, r1, quaywall::TrialRecord{}};  // a third row that the call does not ask for
  EXPECT_EQ(quaywall::wr_trs(*s.q, 2), 0);

  std::vector<std::string> forces = {zeros(",,PV"), zeros(",,ＭPV"), zeros(",,Pw"), zeros(",,ＭPw"),
                                     zeros(",,W"),  zeros(",,ＭW"),  zeros(",,Wf"), zeros(",,ＭWf")};
  std::vector<std::string> totals = {zeros(",,Ｈ"), zeros(",,Ｖ"), zeros(",,ＭH"), zeros(",,ＭV")};
  std::vector<std::string> want =
      std::vector<std::string>{"H.W.L.,,,1.800", "L.W.L.,,,0.000", "検討潮位,,,0.000,1.000", "R.W.L.,,,0.600,1.100",
                               "",
                               // The case label carries the first value row.
                               "常  時,検討点 a,滑動,1.500,1.700", ",,転倒,2.500,2.700", ",,PH,10.000,20.000",
                               ",,ＭPH,30.000,40.000"} +
      forces + totals +
      std::vector<std::string>{"", ",,Ｐ1,250.000,251.000", zeros(",,Ｐ2"), ",,ｂ,13.000,13.500", "",
                               // The seismic label begins with a line end of its own.
                               "", zeros("地震時,検討点 a,滑動"), zeros(",,転倒"), zeros(",,PH"), zeros(",,ＭPH")} +
      forces +
      std::vector<std::string>{zeros(",,WH"), zeros(",,ＭWH"), ",,Pdw,5.000,6.000", zeros(",,ＭPdw")} + totals +
      std::vector<std::string>{"", zeros(",,Ｐ1"), zeros(",,Ｐ2"), zeros(",,ｂ"), ""};
  EXPECT_EQ(read_file("T01_TRH.CSV"), crlf(want));
}

TEST(TrialCsvDeath, FilesThatCannotBeCreated) {
  TempDir d;
  ChangeDir cd(d.path());
  Section s;
  s.q->trs = {one_row()};
  EXPECT_EXIT(quaywall::wr_trs(*s.q, 1), testing::ExitedWithCode(1),
              "\\[error\\] " + kbwtest::utf8(u8"データパスファイル"));
  write_file("DT_PATH", "nodir/T01\r\n");
  EXPECT_EXIT(quaywall::wr_trs(*s.q, 1), testing::ExitedWithCode(1),
              "\\[error\\] " + kbwtest::utf8(u8"トライアル結果用ファイル") + " .nodir/T01_TRH.CSV.");
  EXPECT_EQ(read_file("mode.flg"), "-1\r\n");
  EXPECT_FALSE(file_exists("TR_RES.CSV"));
}
