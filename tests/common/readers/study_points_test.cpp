// The study-point file kbwknt.cal and the given earth pressures KBWDAP.CAL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/readers.h"
#include "tests/common/readers/reader_test_util.h"
#include "tests/support/test_support.h"

using common::InputModel;
using readertest::encoded_line;
using readertest::expect_stop;
using readertest::file_of;
using readertest::int_value;
using readertest::real_value;
using readertest::where;

namespace {

// kbwknt.cal with encoded values: 15 records of 23 lines, then 15 pairs of
// lines with the saturated unit weights (375 lines). Record i has i + 2
// wall-back points, so the last one has 16, the capacity.
std::vector<std::string> knt_lines() {
  const std::string R8 = "RRRRRRRR", I10 = "IIIIIIIIII";
  std::vector<std::string> forms;
  for (int i = 0; i < 15; ++i) {
    for (const std::string& f : {std::string("I"), std::string("R"), std::string("R"), std::string("R"),
                                 std::string("I"), I10, I10, std::string("I"), R8, R8, R8, R8, std::string("R")}) {
      forms.push_back(f);
    }
    for (int n = 0; n < 10; ++n) forms.push_back(R8);
  }
  for (int n = 0; n < 30; ++n) forms.push_back(R8);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < forms.size(); ++i) lines.push_back(encoded_line(static_cast<int>(i) + 1, forms[i]));
  for (int i = 0; i < 15; ++i) lines[23 * i + 7] = std::to_string(i + 2);
  return lines;
}

std::unique_ptr<InputModel> read_files(const readertest::Files& files, int (*reader)(InputModel&),
                                       InputModel* start = nullptr) {
  kbwtest::TempDir dir;
  kbwtest::ChangeDir cd(dir.path());
  for (const auto& [name, bytes] : files) kbwtest::write_file(dir.file(name), bytes);
  auto in = std::make_unique<InputModel>();
  if (start != nullptr) *in = *start;
  EXPECT_EQ(reader(*in), 0);
  return in;
}

// A model whose given intensities and levels all hold 99, so that the clearing shows.
std::unique_ptr<InputModel> filled(int dap_mode) {
  auto in = std::make_unique<InputModel>();
  in->dc.dap_mode = dap_mode;
  for (auto& row : in->dap) {
    for (auto& e : row) {
      for (auto& s : e.pa) s = {99, 99};
      for (auto& s : e.seg) s = {99, 99};
    }
  }
  return in;
}

bool all_pa_zero(const InputModel& in) {
  for (const auto& row : in.dap) {
    for (const auto& e : row) {
      for (const auto& s : e.pa) {
        if (s[0] != 0 || s[1] != 0) return false;
      }
    }
  }
  return true;
}

void read_knt_in_child() {
  static InputModel in;
  common::rd_knt(in);
}

}  // namespace

TEST(StudyPointFile, FifteenRecordsAndTheirSaturatedUnitWeights) {
  auto in = read_files({{"kbwknt.cal", file_of(knt_lines())}}, common::rd_knt);
  // Record i starts at line 23 i + 1; its saturated unit weights are on lines 346 + 2 i and 347 + 2 i.
  for (int i : {0, 14}) {
    SCOPED_TRACE(i);
    const auto& p = in->pt[i];
    const int b = 23 * i;
    EXPECT_EQ(p.rsv0, int_value(b + 1, 1));
    EXPECT_NEAR(p.x, real_value(b + 2, 1), 1e-9);
    EXPECT_NEAR(p.y, real_value(b + 3, 1), 1e-9);
    EXPECT_NEAR(p.mu, real_value(b + 4, 1), 1e-9);
    EXPECT_EQ(p.n_blk, int_value(b + 5, 1));
    EXPECT_EQ(p.blk_on[0], int_value(b + 6, 1));
    EXPECT_EQ(p.blk_on[9], int_value(b + 6, 10));
    EXPECT_EQ(p.blk_on[10], int_value(b + 7, 1));
    EXPECT_EQ(p.blk_on[19], int_value(b + 7, 10));
    EXPECT_EQ(p.n_bk, i + 2);
    EXPECT_NEAR(p.bk_x[0], real_value(b + 9, 1), 1e-9);
    EXPECT_NEAR(p.bk_x[15], real_value(b + 10, 8), 1e-9);
    EXPECT_NEAR(p.bk_y[0], real_value(b + 11, 1), 1e-9);
    EXPECT_NEAR(p.bk_y[15], real_value(b + 12, 8), 1e-9);
    EXPECT_NEAR(p.soil.beta, real_value(b + 13, 1), 1e-9);
    EXPECT_NEAR(p.soil.phi[0], real_value(b + 14, 1), 1e-9);
    EXPECT_NEAR(p.soil.phi[15], real_value(b + 15, 8), 1e-9);
    EXPECT_NEAR(p.soil.dlt[0][0], real_value(b + 16, 1), 1e-9);
    EXPECT_NEAR(p.soil.dlt[15][0], real_value(b + 17, 8), 1e-9);
    EXPECT_NEAR(p.soil.dlt[0][1], real_value(b + 18, 1), 1e-9);
    EXPECT_NEAR(p.soil.dlt[15][1], real_value(b + 19, 8), 1e-9);
    EXPECT_NEAR(p.soil.gam[0][0], real_value(b + 20, 1), 1e-9);
    EXPECT_NEAR(p.soil.gam[15][0], real_value(b + 21, 8), 1e-9);
    EXPECT_NEAR(p.soil.gam[0][1], real_value(b + 22, 1), 1e-9);
    EXPECT_NEAR(p.soil.gam[15][1], real_value(b + 23, 8), 1e-9);
    EXPECT_NEAR(p.soil.gam[0][2], real_value(346 + 2 * i, 1), 1e-9);
    EXPECT_NEAR(p.soil.gam[7][2], real_value(346 + 2 * i, 8), 1e-9);
    EXPECT_NEAR(p.soil.gam[8][2], real_value(347 + 2 * i, 1), 1e-9);
    EXPECT_NEAR(p.soil.gam[15][2], real_value(347 + 2 * i, 8), 1e-9);
  }
}

TEST(StudyPointFileDeathTest, BadFilesStopTheRun) {
  struct Case {
    std::size_t lines;
    int line;  // line replaced (0: none)
    const char* text;
    int named;            // line the message names
    const char8_t* what;  // part of the message
  } cases[] = {
      {100, 0, "", 101, u8"途中で終わっています"},
      {374, 0, "", 375, u8"途中で終わっています"},
      {375, 8, "17", 8, u8"範囲にありません"},      // n_bk of record 0 beyond 16
      {375, 330, "-1", 330, u8"範囲にありません"},  // n_bk of record 14
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines = knt_lines();
    if (c.line > 0) lines[c.line - 1] = c.text;
    expect_stop({{"kbwknt.cal", file_of(lines, c.lines)}}, read_knt_in_child,
                where("kbwknt.cal", c.named) + ".*" + kbwtest::utf8(c.what), std::to_string(c.named));
  }
  expect_stop(
      {}, read_knt_in_child,
      readertest::literal(kbwtest::utf8(u8"初期条件設定ファイル (KBWKNT.INR) "
                                        u8"が見つかりません。\nインストールが正常に行われていない可能性があります。")),
      "missing");
}

TEST(GivenEarthPressures, OtherModesClearTheIntensitiesAndNeedNoFile) {
  for (int mode : {0, 3, -1}) {
    auto start = filled(mode);
    auto in = read_files({}, common::rd_dap, start.get());
    EXPECT_TRUE(all_pa_zero(*in)) << mode;
    EXPECT_DOUBLE_EQ(in->dap[0][0].seg[0][0], 99) << mode;  // only the intensities are cleared
  }
}

TEST(GivenEarthPressures, HeadingOnlyFileClearsTheIntensities) {
  for (int mode : {1, 2}) {
    auto start = filled(mode);
    auto in = read_files({{"KBWDAP.CAL", kbwtest::crlf({kbwtest::sjis(u8"土圧入力")})}}, common::rd_dap, start.get());
    EXPECT_TRUE(all_pa_zero(*in)) << mode;
    EXPECT_DOUBLE_EQ(in->dap[3][5].ph, 0) << mode;
  }
}

TEST(GivenEarthPressures, IntensitiesBySegment) {
  auto start = filled(1);
  std::string file = kbwtest::crlf({
      "heading",
      "2",  // case 2 (normal H.W.L.)
      "3",  // study points 0 to 2
      "0",  // point 0: no pressure point, no segment line
      "1",  // point 1: one point, no segment line
      "3",  // point 2: three points, two segments
      "1.5,-2.5,10.25,20.5", "-2.5,-6.0,20.5,30.75",
      "5",  // case 5
      "1", "2",
      "0.5,-0.5,1 ,2",  // a blank before a comma stops the line
  });
  auto in = read_files({{"KBWDAP.CAL", file}}, common::rd_dap, start.get());
  const auto& p = in->dap[2][2];
  EXPECT_DOUBLE_EQ(p.seg[0][0], 1.5);
  EXPECT_DOUBLE_EQ(p.seg[0][1], -2.5);
  EXPECT_DOUBLE_EQ(p.pa[0][0], 10.25);
  EXPECT_DOUBLE_EQ(p.pa[0][1], 20.5);
  EXPECT_DOUBLE_EQ(p.seg[1][0], -2.5);
  EXPECT_DOUBLE_EQ(p.seg[1][1], -6.0);
  EXPECT_DOUBLE_EQ(p.pa[1][0], 20.5);
  EXPECT_DOUBLE_EQ(p.pa[1][1], 30.75);
  EXPECT_DOUBLE_EQ(p.pa[2][0], 0);
  EXPECT_DOUBLE_EQ(p.seg[2][0], 99);
  // Points 0 and 1 read no segment: cleared intensities, levels as they were.
  for (int j : {0, 1}) {
    EXPECT_DOUBLE_EQ(in->dap[2][j].pa[0][0], 0) << j;
    EXPECT_DOUBLE_EQ(in->dap[2][j].seg[0][0], 99) << j;
  }
  const auto& q = in->dap[5][0];
  EXPECT_DOUBLE_EQ(q.seg[0][0], 0.5);
  EXPECT_DOUBLE_EQ(q.seg[0][1], -0.5);
  EXPECT_DOUBLE_EQ(q.pa[0][0], 1);
  EXPECT_DOUBLE_EQ(q.pa[0][1], 0);
}

TEST(GivenEarthPressures, FullCapacityBlock) {
  // Case 7, 16 study points, the last with 17 pressure points (16 segments).
  std::vector<std::string> lines = {"heading", "7", "16"};
  for (int j = 0; j < 15; ++j) lines.push_back("1");
  lines.push_back("17");
  for (int k = 0; k < 16; ++k) lines.push_back("0,0," + std::to_string(k) + "," + std::to_string(k + 100));
  auto in = read_files({{"KBWDAP.CAL", kbwtest::crlf(lines)}}, common::rd_dap, filled(1).get());
  EXPECT_DOUBLE_EQ(in->dap[7][15].pa[0][0], 0);
  EXPECT_DOUBLE_EQ(in->dap[7][15].pa[15][0], 15);
  EXPECT_DOUBLE_EQ(in->dap[7][15].pa[15][1], 115);
}

TEST(GivenEarthPressures, ResultantsAndACaseNamedTwice) {
  std::string file = kbwtest::crlf({
      "heading", "1", "2", "1,2,3,4", "5,6,7,8",  // case 1, points 0 and 1: pv, ph, mpv, mph
      "6", "1", "-1.5,2.5,-3.5,4.5",              // case 6
      "1", "1", "9,10,11,12",                     // case 1 again, point 0 only
      "", "",                                     // blank lines at the end of the file end the reading
  });
  auto in = read_files({{"KBWDAP.CAL", file}}, common::rd_dap, filled(2).get());
  const auto& a = in->dap[1][0];
  EXPECT_DOUBLE_EQ(a.pv, 9);
  EXPECT_DOUBLE_EQ(a.ph, 10);
  EXPECT_DOUBLE_EQ(a.mpv, 11);
  EXPECT_DOUBLE_EQ(a.mph, 12);
  const auto& b = in->dap[1][1];  // kept from the first block
  EXPECT_DOUBLE_EQ(b.pv, 5);
  EXPECT_DOUBLE_EQ(b.ph, 6);
  EXPECT_DOUBLE_EQ(b.mpv, 7);
  EXPECT_DOUBLE_EQ(b.mph, 8);
  const auto& c = in->dap[6][0];
  EXPECT_DOUBLE_EQ(c.pv, -1.5);
  EXPECT_DOUBLE_EQ(c.ph, 2.5);
  EXPECT_DOUBLE_EQ(c.mpv, -3.5);
  EXPECT_DOUBLE_EQ(c.mph, 4.5);
  EXPECT_TRUE(all_pa_zero(*in));
}

TEST(GivenEarthPressures, LastLineWithoutLineEndIsReadAsAnyOther) {
  // The resultants of case 3 on the last line of the file, without a line end.
  std::string file = kbwtest::crlf({"heading", "0", "1", "1,2,3,4", "3", "1"}) + "5,6,7,8";
  auto in = read_files({{"KBWDAP.CAL", file}}, common::rd_dap, filled(2).get());
  EXPECT_DOUBLE_EQ(in->dap[0][0].mph, 4);
  EXPECT_DOUBLE_EQ(in->dap[3][0].pv, 5);
  EXPECT_DOUBLE_EQ(in->dap[3][0].mph, 8);
}

TEST(GivenEarthPressuresDeathTest, LastCaseLineWithoutLineEndStartsABlock) {
  // "3" closing the file without a line end is a case line as "3" with its
  // line end is: the file then ends before the count of study points.
  for (const char* end : {"", "\r\n"}) {
    std::string file = kbwtest::crlf({"heading", "0", "1", "1,2,3,4"}) + "3" + end;
    expect_stop({{"KBWDAP.CAL", file}},
                [] {
                  static InputModel in;
                  in.dc.dap_mode = 2;
                  common::rd_dap(in);
                },
                where("KBWDAP.CAL", 6) + ".*" + kbwtest::utf8(u8"途中で終わっています"),
                *end == '\0' ? "without line end" : "with line end");
  }
}

TEST(GivenEarthPressuresDeathTest, BadFilesStopTheRun) {
  struct Case {
    int mode;
    std::vector<std::string> lines;
    int named;
    const char8_t* what;
  } cases[] = {
      {1, {"H", "x", "1"}, 2, u8"ケース番号が読めません"},
      {1, {"H", "8", "1"}, 2, u8"ケース番号 \\(8\\) が 0 から 7 の範囲にありません"},
      {1, {"H", "-1", "1"}, 2, u8"範囲にありません"},
      {1, {"H", "0", "x"}, 3, u8"検討点数が読めません"},
      {1, {"H", "0", "17"}, 3, u8"範囲にありません"},
      {2, {"H", "0", "-1"}, 3, u8"範囲にありません"},
      {1, {"H", "0", "1", "x"}, 4, u8"土圧の点数が読めません"},
      {1, {"H", "0", "1", "18"}, 4, u8"範囲にありません"},
      {1, {"H", "0", "1", "-1"}, 4, u8"範囲にありません"},
      {1, {"H", "0"}, 3, u8"途中で終わっています"},                        // before the count line
      {1, {"H", "0", "1"}, 4, u8"途中で終わっています"},                   // before the point-count line
      {1, {"H", "0", "1", "3", "1,2,3,4"}, 6, u8"途中で終わっています"},   // before a segment line
      {2, {"H", "0", "2", "1,2,3,4"}, 5, u8"途中で終わっています"},        // before a resultant line
      {2, {"H", "", "0", "1", "1,2,3,4"}, 2, u8"ケース番号が読めません"},  // a blank line before a block
  };
  // The reading in the child process (the model is static: the child ends inside the reader).
  auto reader = [](int mode) {
    return [mode] {
      static InputModel in;
      in.dc.dap_mode = mode;
      common::rd_dap(in);
    };
  };
  for (const auto& c : cases) {
    expect_stop({{"KBWDAP.CAL", kbwtest::crlf(c.lines)}}, reader(c.mode),
                where("KBWDAP.CAL", c.named) + ".*" + kbwtest::utf8(c.what), std::to_string(c.named));
  }
  for (int mode : {1, 2}) {
    expect_stop({}, reader(mode),
                readertest::literal(kbwtest::utf8(u8"土圧入力ファイル (KBWDAP.CAL) が見つかりません。")), "missing");
  }
}
