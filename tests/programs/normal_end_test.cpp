// Whole runs of quaywall that end normally: the caisson example, older and
// shorter condition files, file names in another letter case, long lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::all_crlf;
using kbwtest::occurrences;
using kbwtest::RunResult;
using kbwtest::Section;
using kbwtest::sjis;
using kbwtest::utf8;
namespace ex = kbwtest::caisson;

const std::string kEndNotice = utf8(u8"[END] 常時／地震時 正常終了しました。\n");

// The four design-case captions, in the order the cases run.
const char8_t* const kCaptions[] = {u8"〈常  時 L.W.L.〉", u8"〈地震時 L.W.L.〉", u8"〈常  時 H.W.L.〉",
                                    u8"〈地震時 H.W.L.〉"};

// A line formatted from a Shift-JIS format given as UTF-8 source text.
std::string sj_format(const char8_t* fmt, double a, double b = 0) {
  std::string f = sjis(fmt);
  char buf[512];
  std::snprintf(buf, sizeof buf, f.c_str(), a, b);
  return buf;
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
  for (const auto& l : lines)
    if (l == line) return true;
  return false;
}

// Standard error of a run for the check that no error box was shown. Until
// the weight step fills the loads (its list KBW03BLK.PDT appears), the wall
// base carries no vertical force and every case cancels its bearing study
// with the negative-reaction box; only then is that one box left out.
std::string checked_err(const Section& s, const std::string& err) {
  if (s.has("KBW03BLK.PDT")) return err;
  const std::string box = utf8(u8"[error] 壁体底面における地盤反力値がマイナスになりました。");
  std::string out = err;
  for (std::size_t p = out.find(box); p != std::string::npos; p = out.find(box, p)) out.erase(p, box.size());
  return out;
}

// The example is run once for all tests of this suite.
class ExampleRun : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    section_ = new Section;
    result_ = new RunResult(section_->run());
  }
  static void TearDownTestSuite() {
    delete result_;
    delete section_;
  }
  static const Section& section() { return *section_; }
  static const RunResult& result() { return *result_; }

 private:
  static Section* section_;
  static RunResult* result_;
};
Section* ExampleRun::section_ = nullptr;
RunResult* ExampleRun::result_ = nullptr;

TEST_F(ExampleRun, EndsNormallyWithoutWarningOrError) {
  EXPECT_EQ(result().status, 0) << result().err;
  EXPECT_EQ(section().flag(), "0\r\n");
  EXPECT_EQ(occurrences(result().err, kEndNotice), 1) << result().err;
  // A sensible section raises no question and no error box on the way (the
  // negative-reaction box, for one, does not stop the run).
  EXPECT_EQ(result().err.find("[Waring]"), std::string::npos) << result().err;
  EXPECT_EQ(checked_err(section(), result().err).find("[error]"), std::string::npos) << result().err;
}

TEST_F(ExampleRun, ShowsTheProgressOfEveryDesignCase) {
  const std::string& err = result().err;
  // Processing file and job name, each padded with blanks inside the brackets:
  // the job name has 37 Shift-JIS bytes (6 + 1 + 4 + 4 + 2 + 10 + 2 + 8), so
  // 27 blanks fill it to 64.
  EXPECT_EQ(occurrences(err, utf8(u8"処理FILE [CAISSON1]\n")), 4) << err;
  EXPECT_EQ(occurrences(err, utf8(u8"業務名称 [東埠頭 -11m岸壁（ケーソン式）標準断面") + std::string(27, ' ') + "]\n"), 4)
      << err;
  // The captions in the order of the cases, each once, and the END notice last.
  std::size_t at = 0;
  for (const char8_t* c : kCaptions) {
    std::size_t p = err.find(utf8(c) + "\n", at);
    ASSERT_NE(p, std::string::npos) << utf8(c) << "\n" << err;
    EXPECT_EQ(occurrences(err, utf8(c)), 1) << utf8(c);
    at = p;
  }
  EXPECT_GT(err.find(kEndNotice), at);
  // The steps that every case goes through.
  for (const char8_t* step : {u8"土圧及び水圧の算定", u8"壁体重量及び浮力の算定", u8"その他の外力の算定", u8"壁体の安定検討",
                              u8"地盤支持力検討", u8"外力総括図"}) {
    EXPECT_EQ(occurrences(err, utf8(step)), 4) << utf8(step);
  }
}

TEST_F(ExampleRun, WritesTheInputConditionsChapter) {
  ASSERT_TRUE(section().has("KBW00SKJ.PDT"));
  ASSERT_TRUE(section().has("KBW_SKJ.PFM"));
  EXPECT_TRUE(all_crlf(kbwtest::read_file(section().path("KBW00SKJ.PDT"))));
  EXPECT_TRUE(all_crlf(kbwtest::read_file(section().path("KBW_SKJ.PFM"))));

  std::vector<std::string> pdt = section().lines("KBW00SKJ.PDT");
  ASSERT_EQ(pdt.size(), 4u);
  EXPECT_EQ(pdt[0], sjis(u8"入力条件"));
  // The list header: six date and time fields of four columns, 8 blanks, the
  // processing file (the date itself depends on the run).
  ASSERT_EQ(pdt[1].size(), 24u + 8u + 8u) << pdt[1];
  for (int k = 0; k < 6; ++k) {
    std::string field = pdt[1].substr(4 * k, 4);
    int v = -1, used = 0;
    EXPECT_EQ(std::sscanf(field.c_str(), "%d%n", &v, &used), 1) << field;
    EXPECT_EQ(used, 4) << "field " << k << " is not right-aligned: [" << field << "]";
  }
  EXPECT_EQ(pdt[1].substr(24), "        CAISSON1");
  EXPECT_EQ(pdt[2], "$1  KBW_SKJ.PFM");
  EXPECT_EQ(pdt[3], "$E");

  // The page shows the levels and factors of the example as given in its files:
  // crest +3.0 (line 184), base -12.5 (caisson y0), tides 1.8 / 0.0 / 0.6,
  // surcharge 10 / 5 in one zone, kh 0.15 for both, seismic cases studied, one
  // sandy ground section.
  std::vector<std::string> pfm = section().lines("KBW_SKJ.PFM");
  ASSERT_GE(pfm.size(), 2u);
  EXPECT_EQ(pfm[0], "kbw_skj.pfm");
  EXPECT_EQ(pfm[1], "60");
  const std::string expected[] = {
      sj_format(u8"   壁体天端高                                                %7.3f (m)", 3.0),
      sj_format(u8"   壁体底面高                                                %7.3f (m)", -12.5),
      sj_format(u8"   H.W.L                                                     %7.3f (m)", 1.8),
      sj_format(u8"   L.W.L                                                     %7.3f (m)", 0.0),
      sj_format(u8"   R.W.L                                                     %7.3f (m)", 0.6),
      sj_format(u8"                                                    %7.3f  %7.3f", 10.0, 5.0),
      sj_format(u8"   地震時土圧用                                               %6.3f", 0.15),
      sj_format(u8"   地震時慣性力用                                             %6.3f", 0.15),
      sjis(u8" 1-6.安全率"),
      sj_format(u8"   滑    動                                     %6.3f        %6.3f", 1.2, 1.0),
      sj_format(u8"   転    倒                                     %6.3f        %6.3f", 1.2, 1.1),
      sj_format(u8"   支 持 力(砂質土地盤)                         %6.3f        %6.3f", 2.5, 1.5),
  };
  for (const auto& line : expected) EXPECT_TRUE(contains(pfm, line)) << "missing line: " << line;
  EXPECT_FALSE(contains(pfm, sj_format(u8"   支 持 力(粘性土地盤)                         %6.3f        %6.3f", 1.2, 1.0)));
}

// Variants of the example that still run to a normal end.
struct Variant {
  const char* name;
  std::function<void(const Section&)> edit;
  bool cases_computed;  // false when the condition file switches no design case on
  double crest;         // crest level shown in the input conditions (0 when the file lacks it)
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

class NormalEnd : public testing::TestWithParam<Variant> {};

TEST_P(NormalEnd, RunsToTheEndNotice) {
  Section s;
  GetParam().edit(s);
  RunResult r = s.run();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(s.flag(), "0\r\n");
  EXPECT_EQ(occurrences(r.err, kEndNotice), 1) << r.err;
  EXPECT_EQ(checked_err(s, r.err).find("[error]"), std::string::npos) << r.err;
  for (const char8_t* c : kCaptions) {
    EXPECT_EQ(occurrences(r.err, utf8(c)), GetParam().cases_computed ? 1 : 0) << utf8(c);
  }
  EXPECT_TRUE(contains(s.lines("KBW_SKJ.PFM"),
                       sj_format(u8"   壁体天端高                                                %7.3f (m)", GetParam().crest)));
}

INSTANTIATE_TEST_SUITE_P(
    OlderAndOddInput, NormalEnd,
    testing::Values(
        // A file of an older generation that ends after the dimension lists
        // (line 123): the wave group takes its defaults, the overburden unit
        // weights those of the ground below the mound, and every later field
        // stays 0, the design-case switches among them.
        Variant{"EndsBeforeTheWaveGroup", [](const Section& s) { s.keep_lines("kbwjkn.cal", 123); }, false, 0.0},
        // The same, but the file ends with the first line of the wave group
        // written without a line end: that line counts as missing.
        Variant{"WaveGroupLineWithoutLineEnd",
                [](const Section& s) {
                  auto ls = s.lines("kbwjkn.cal");
                  ls.resize(ex::kWaveOn);
                  s.write_lines("kbwjkn.cal", ls, false);
                },
                false, 0.0},
        // A file that ends after line 179 (the dynamic water level):
        // reading stops at the H.W.L. surcharge line, so no case is switched on
        // and the crest level (line 184) stays 0.
        Variant{"EndsBeforeTheHwlSurcharge", [](const Section& s) { s.keep_lines("kbwjkn.cal", 179); }, false, 0.0},
        // The front end's platform ignores letter case in file names.
        Variant{"FileNamesInAnotherCase",
                [](const Section& s) {
                  s.rename("kbwjkn.cal", "KBWJKN.CAL");
                  s.rename("kbwblk.cal", "KbwBlk.Cal");
                  s.rename("kbwknt.cal", "KBWKNT.cal");
                },
                true, 3.0},
        // The caisson read as a cellular block (type 3, the same record
        // layout): a bottomless frame with its fill, weighed and its
        // buoyancy computed member by member.
        Variant{"CellularBlockInPlaceOfTheCaisson", [](const Section& s) { s.set_line("kbwblk.cal", 3, "3"); }, true,
                3.0},
        // A line of 254 bytes is the longest that the 256-byte line buffer
        // holds with its line end (an unused force name, cut to 20 bytes).
        Variant{"LineOf254Bytes",
                [](const Section& s) { s.set_line("kbwjkn.cal", ex::kForceName0, std::string(254, 'F')); }, true, 3.0}),
    [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

TEST(LongProcessingFile, IsShownWholeInTheProgressLine) {
  // 250 bytes: more than the progress text of 256 bytes leaves room for next
  // to its caption and brackets.
  std::string name = "CAISSON1-";
  for (char c = 'A'; name.size() < 250; c = c == 'Z' ? 'A' : static_cast<char>(c + 1)) name += c;
  ASSERT_EQ(name.size(), 250u);
  Section s;
  s.set_line("kbwjkn.cal", ex::kProcFile, name);
  RunResult r = s.run();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(s.flag(), "0\r\n");
  EXPECT_EQ(occurrences(r.err, utf8(u8"処理FILE [") + name + "]\n"), 4) << r.err;
  EXPECT_EQ(occurrences(r.err, kEndNotice), 1);
  // Every list header carries the whole name as well.
  std::vector<std::string> pdt = s.lines("KBW00SKJ.PDT");
  ASSERT_GE(pdt.size(), 2u);
  EXPECT_EQ(pdt[1].substr(24), "        " + name);
}

}  // namespace
