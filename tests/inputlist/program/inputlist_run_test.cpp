// Whole runs of inputlist: the check list of the example caisson section, and
// the stops on missing input files and on files that cannot be created.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/reader_faults.h"
#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::RunResult;
using kbwtest::Section;
using kbwtest::sjis;
using kbwtest::split_lines;
using kbwtest::utf8;
using V = std::vector<std::string>;
namespace ex = kbwtest::caisson;

RunResult run(const Section& s) { return kbwtest::run_program(KBW_INPUTLIST, s.dir()); }

// The titles of the pages of the example: no wave study, no fill shape, no
// given earth pressures, one ground section.
const char8_t* const kTitles[] = {u8"【基本条件-１】", u8"【基本条件-２】", u8"【基本条件-３】", u8"【基本条件-４】",
                                  u8"【地盤条件】",    u8"【検討点】",      u8"【その他の外力】", u8"【寸法線用構成点】"};

TEST(ExampleCheckList, EndsNormallyWithEveryPageAndBlockRecord) {
  Section s;
  RunResult r = run(s);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(s.flag(), "0\r\n");
  EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;

  // One count a page, and every page holds as many lines as counted: its
  // name, the count, the two empty lines after its marker, the title.
  const V counts = s.lines("CHKCNT.TMP");
  ASSERT_EQ(counts.size(), std::size(kTitles));
  for (std::size_t n = 0; n < counts.size(); ++n) {
    const std::string name = "CHKLST" + std::to_string(n) + ".PFM";
    const std::string bytes = kbwtest::read_file(s.path(name));
    EXPECT_TRUE(kbwtest::all_crlf(bytes)) << name;
    const V page = split_lines(bytes);
    ASSERT_GE(page.size(), 5u) << name;
    EXPECT_EQ(page[0], name);
    EXPECT_EQ(page[1], counts[n]) << name;
    EXPECT_EQ(page.size(), 2 + std::stoul(counts[n])) << name;
    EXPECT_EQ(page[2], "");
    EXPECT_EQ(page[3], "");
    EXPECT_EQ(page[4], sjis(kTitles[n])) << name;
  }
  EXPECT_FALSE(s.has("CHKLST8.PFM"));
  EXPECT_TRUE(s.has("CHKLIST.TMP"));

  // Values read from the example's study points: a at (0.0, +1.0) with
  // mu 0.5, b at (-1.0, -12.5) with mu 0.6; the wall back at x = 12.0.
  const V points = s.lines("CHKLST5.PFM");
  const V want_points{sjis(u8" ◎ 検討点一覧     a点   (  0.000,  1.000)  μ 0.5"),
                      sjis(u8"                   b点   ( -1.000,-12.500)  μ 0.6")};
  EXPECT_EQ(V(points.begin() + 6, points.begin() + 8), want_points);

  // The print list: title, header with the run date and the processing file
  // name right-aligned in 15 columns, the eight pages, then the caisson (A,
  // first, on a new page) and the superstructure rectangle (B).
  const V list = s.lines("KBWZINDT.PDT");
  ASSERT_GE(list.size(), 12u);
  EXPECT_EQ(list[0], sjis(u8"入力データチェックリスト"));
  ASSERT_EQ(list[1].size(), 24u + 15u);
  EXPECT_EQ(list[1].substr(24), "       CAISSON1");
  for (int n = 0; n < 8; ++n) EXPECT_EQ(list[2 + n], "$0  CHKLST" + std::to_string(n) + ".PFM");
  EXPECT_EQ(list[10], "$1  KBW_BKS0.PFM");
  EXPECT_EQ(list[11], sjis(u8"00  Aブロック"));
  int rect = 0;
  for (std::size_t k = 0; k < list.size(); ++k) {
    if (list[k] == "$0  KBW_BKK.PFM") {
      ++rect;
      ASSERT_LT(k + 1, list.size());
      EXPECT_EQ(list[k + 1], sjis(u8"00  Bブロック"));
    }
  }
  EXPECT_EQ(rect, 1);
  EXPECT_EQ(list.back(), "$E");
}

TEST(ExampleCheckList, WaveFillAndGivenPressurePagesFollowInTheirOrder) {
  // The example with the wave study, the fill shape (one layer) and given
  // resultants for L.W.L. normal; KBWDAP.CAL holds pv, ph, mpv, mph a line.
  Section s;
  s.set_line("kbwjkn.cal", ex::kWaveOn, "1");
  s.set_line("kbwjkn.cal", ex::kDapMode, "2");
  s.replace_lines("kbwjkn.cal", ex::kNFl - 1, 2, {"1", "1", "5.5,18.0,10.0"});
  s.write_lines("KBWDAP.CAL", {"DAP", "0", "2", "10,20,30,40", "50.5,60.25,70,-80"});
  RunResult r = run(s);
  ASSERT_EQ(r.status, 0) << r.err;
  const V counts = s.lines("CHKCNT.TMP");
  ASSERT_EQ(counts.size(), 11u);
  const char8_t* const extra[] = {u8"【波条件】", u8"【盛土形状】", u8"【土圧】"};
  for (int k = 0; k < 3; ++k) {
    const V page = s.lines("CHKLST" + std::to_string(8 + k) + ".PFM");
    ASSERT_GE(page.size(), 5u);
    EXPECT_EQ(page[4], sjis(extra[k]));
  }
  // The resultants land in their columns: horizontal force, vertical force, their moments.
  const V dap = s.lines("CHKLST10.PFM");
  ASSERT_GE(dap.size(), 11u);
  EXPECT_EQ(dap[6], sjis(u8"   ◎ 常  時 L.W.L."));
  EXPECT_EQ(dap[9], "           a         20.000      10.000       40.000      30.000   ");
  EXPECT_EQ(dap[10], "           b         60.250      50.500      -80.000      70.000   ");
  // The fill layer read from the condition file.
  const V fill = s.lines("CHKLST9.PFM");
  EXPECT_NE(std::find(fill.begin(), fill.end(), "                      5.500     18.000     10.000"), fill.end());
}

// ---------------------------------------------------------------------------
// Stops: an "error" box, mode.flg "-1", exit status 1, and no print list.

void expect_stopped(const Section& s, const RunResult& r, const std::string& box) {
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(s.flag(), "-1\r\n");
  EXPECT_NE(r.err.find(box), std::string::npos) << r.err;
  // No print list passes for a complete one.
  const V list = s.has("KBWZINDT.PDT") ? s.lines("KBWZINDT.PDT") : V{};
  EXPECT_TRUE(list.empty() || list.back() != "$E");
}

struct Missing {
  const char* name;
  const char* file;    // the file that is not there
  const char8_t* box;  // the start of the message box as shown
};

void PrintTo(const Missing& m, std::ostream* os) { *os << m.name; }

class MissingInput : public testing::TestWithParam<Missing> {};

TEST_P(MissingInput, StopsWithItsErrorBox) {
  Section s;
  if (std::string(GetParam().file) == "KBWDAP.CAL") {
    s.set_line("kbwjkn.cal", ex::kDapMode, "1");  // given earth pressures, whose file is not there
  } else {
    s.remove(GetParam().file);
  }
  RunResult r = run(s);
  expect_stopped(s, r, utf8(GetParam().box));
  EXPECT_FALSE(s.has("CHKLIST.TMP"));
}

INSTANTIATE_TEST_SUITE_P(
    InputFiles, MissingInput,
    testing::Values(Missing{"ConditionFile", "kbwjkn.cal", u8"[error] 条件設定ファイル (KBWJKN.CAL) が見つかりません。\n"},
                    Missing{"WallBlockFile", "kbwblk.cal", u8"[error] 初期条件設定ファイル (KBWBLK.INR) が見つかりません。\n"},
                    Missing{"StudyPointFile", "kbwknt.cal", u8"[error] 初期条件設定ファイル (KBWKNT.INR) が見つかりません。\n"},
                    Missing{"GivenEarthPressures", "KBWDAP.CAL", u8"[error] 土圧入力ファイル (KBWDAP.CAL) が見つかりません。\n"}),
    [](const testing::TestParamInfo<Missing>& info) { return std::string(info.param.name); });

// A file of the run that cannot be created: a directory holds its name.
class Uncreatable : public testing::TestWithParam<const char*> {};

TEST_P(Uncreatable, StopsWithAnErrorBox) {
  Section s;
  ASSERT_EQ(::mkdir(s.path(GetParam()).c_str(), 0755), 0);
  RunResult r = run(s);
  expect_stopped(s, r, utf8(u8"[error] ファイル (") + GetParam() + utf8(u8") が作成できません。"));
}

INSTANTIATE_TEST_SUITE_P(OutputFiles, Uncreatable,
                         testing::Values("CHKLIST.TMP", "CHKCNT.TMP", "CHKLST3.PFM", "KBWZINDT.PDT"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string n = info.param;
                           n.erase(n.find('.'), 1);
                           return n;
                         });

// Bytes and values the input files must not hold stop the run in the reader,
// before the check list is begun.
class ReaderFaults : public testing::TestWithParam<kbwtest::ReaderFault> {};

TEST_P(ReaderFaults, StopBeforeTheCheckList) { kbwtest::expect_refused(KBW_INPUTLIST, GetParam(), "CHKLIST.TMP"); }

INSTANTIATE_TEST_SUITE_P(InputFiles, ReaderFaults, testing::ValuesIn(kbwtest::reader_faults()), kbwtest::fault_name);

TEST(BadInput, CountBeyondItsCapacityStopsInTheReader) {
  // Sixteen study points: one more than the fifteen the model holds.
  Section s;
  s.set_line("kbwjkn.cal", ex::kNPt, "16");
  RunResult r = run(s);
  expect_stopped(s, r, utf8(u8"[error] 入力ファイル kbwjkn.cal の 20 行目"));
}

}  // namespace
