// Whole runs of quaywall on input that it must refuse: missing input files,
// counts beyond the capacities, lines too long, files cut short. Each ends
// with an "error" box that names the file (and for bad input the line),
// mode.flg "-1" and exit status 1, before any report is written.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::RunResult;
using kbwtest::Section;
using kbwtest::utf8;
namespace ex = kbwtest::caisson;

// Checks the stop after an input error: status, flag and no report written.
void expect_stopped(const Section& s, const RunResult& r) {
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(s.flag(), "-1\r\n");
  EXPECT_FALSE(s.has("KBW00SKJ.PDT")) << "the input-conditions chapter was written";
  EXPECT_EQ(r.err.find(utf8(u8"処理FILE")), std::string::npos) << "a design case was started:\n" << r.err;
  EXPECT_EQ(r.err.find("[END]"), std::string::npos) << r.err;
}

// Switches the given earth pressures on (intensities, dap_mode 1).
void given_intensities(const Section& s) { s.set_line("kbwjkn.cal", ex::kDapMode, "1"); }

// ---------------------------------------------------------------------------
// Missing input files.

struct Missing {
  const char* name;
  const char* file;    // the file that is not there
  bool dap;            // earth pressures given as input (KBWDAP.CAL read)
  const char8_t* box;  // the whole message box as shown
};

void PrintTo(const Missing& m, std::ostream* os) { *os << m.name; }

class MissingFile : public testing::TestWithParam<Missing> {};

TEST_P(MissingFile, StopsWithItsErrorBox) {
  Section s;
  if (GetParam().dap) {
    given_intensities(s);
    ASSERT_FALSE(s.has(GetParam().file));
  } else {
    s.remove(GetParam().file);
  }
  RunResult r = s.run();
  expect_stopped(s, r);
  EXPECT_NE(r.err.find(utf8(GetParam().box)), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    InputFiles, MissingFile,
    testing::Values(Missing{"ConditionFile", "kbwjkn.cal", false,
                            u8"[error] 条件設定ファイル (KBWJKN.CAL) が見つかりません。\n"
                            u8"インストールが正常に行われていない可能性があります。\n"},
                    Missing{"WallBlockFile", "kbwblk.cal", false,
                            u8"[error] 初期条件設定ファイル (KBWBLK.INR) が見つかりません。\n"
                            u8"インストールが正常に行われていない可能性があります。\n"},
                    Missing{"StudyPointFile", "kbwknt.cal", false,
                            u8"[error] 初期条件設定ファイル (KBWKNT.INR) が見つかりません。\n"
                            u8"インストールが正常に行われていない可能性があります。\n"},
                    Missing{"GivenEarthPressures", "KBWDAP.CAL", true,
                            u8"[error] 土圧入力ファイル (KBWDAP.CAL) が見つかりません。\n"}),
    [](const testing::TestParamInfo<Missing>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Bad input: one change to the example, and the file and line it is found on.

struct Bad {
  const char* name;
  std::function<void(const Section&)> edit;
  const char* file;  // as the program names it
  int line;
};

void PrintTo(const Bad& b, std::ostream* os) { *os << b.name; }

class BadInput : public testing::TestWithParam<Bad> {};

TEST_P(BadInput, StopsNamingTheFileAndLine) {
  Section s;
  GetParam().edit(s);
  RunResult r = s.run();
  expect_stopped(s, r);
  std::string where = utf8(u8"[error] 入力ファイル ") + GetParam().file + utf8(u8" の ") +
                      std::to_string(GetParam().line) + utf8(u8" 行目: ");
  EXPECT_NE(r.err.find(where), std::string::npos) << "expected: " << where << "\nshown: " << r.err;
}

std::function<void(const Section&)> jkn_line(int n, std::string text) {
  return [n, text](const Section& s) { s.set_line("kbwjkn.cal", n, text); };
}

std::function<void(const Section&)> keep(const char* file, int n) {
  return [file, n](const Section& s) { s.keep_lines(file, n); };
}

// A KBWDAP.CAL of the given lines (its first line a heading), with the given
// intensities switched on.
std::function<void(const Section&)> dap(std::vector<std::string> lines) {
  return [lines](const Section& s) {
    given_intensities(s);
    s.write_lines("KBWDAP.CAL", lines);
  };
}

// A catalogue block (type 8, 43 lines) in slot 2 in place of the empty record,
// naming catalogue entry 3 while the file has no catalogue. Its cat_no is
// record line 18.
void catalogue_block_without_catalogue(const Section& s) {
  std::vector<std::string> rec = {"8",        "0",       "0",    "CB-2000", "20.0",        "0.0",
                                  "0",        "23.0,13.0,23.0,0,0,0",        "21.0,1.0",   "1.0,1.0",
                                  "92.0",     "2.0",     "2.0",  "2.0",     "20,20,22,22", "0,2,2,0",
                                  "1.0",      "3",       "0"};
  for (int k = 0; k < 22; ++k) rec.push_back("0,0,0,0,0,0,0,0,0,0");
  rec.push_back("0,0,0");
  rec.push_back("0,0,0");
  ASSERT_EQ(rec.size(), 43u);
  s.replace_lines("kbwblk.cal", ex::kSlot2, 37, rec);
}

std::string blk_no_with(int first) {
  std::string l = std::to_string(first);
  for (int i = 1; i < 20; ++i) l += "," + std::to_string(i);
  return l;
}

INSTANTIATE_TEST_SUITE_P(
    ConditionFile, BadInput,
    testing::Values(Bad{"StudyPoints16", jkn_line(ex::kNPt, "16"), "kbwjkn.cal", ex::kNPt},
                    Bad{"StudyPointsNegative", jkn_line(ex::kNPt, "-1"), "kbwjkn.cal", ex::kNPt},
                    Bad{"GroundSections6", jkn_line(ex::kNSec, "6"), "kbwjkn.cal", ex::kNSec},
                    Bad{"OtherForces11", jkn_line(ex::kNFrc, "1,0,0,11,0"), "kbwjkn.cal", ex::kNFrc},
                    Bad{"FillProfilePoints17", jkn_line(ex::kNFp, "17"), "kbwjkn.cal", ex::kNFp},
                    Bad{"UpperDimensionPoints51", jkn_line(ex::kNDim01, "51,3"), "kbwjkn.cal", ex::kNDim01},
                    Bad{"ElevationPoints51", jkn_line(ex::kNDim234, "3,2,51"), "kbwjkn.cal", ex::kNDim234},
                    Bad{"FillLayers6", jkn_line(ex::kNFl, "6"), "kbwjkn.cal", ex::kNFl},
                    // 255 bytes do not fit the line buffer with the line end.
                    Bad{"LineOf255Bytes", jkn_line(ex::kJobName, std::string(255, 'J')), "kbwjkn.cal", ex::kJobName},
                    // Cut inside the ground-surface group (after line 100):
                    // the first missing line is named.
                    Bad{"CutInsideAGroup", keep("kbwjkn.cal", 100), "kbwjkn.cal", 101},
                    // Cut before the wave group, inside the ground sections.
                    Bad{"CutBeforeTheWaveGroup", keep("kbwjkn.cal", 50), "kbwjkn.cal", 51}),
    [](const testing::TestParamInfo<Bad>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    WallBlockFile, BadInput,
    testing::Values(Bad{"CutShort", keep("kbwblk.cal", 500), "kbwblk.cal", 501},
                    // Slot 2 made a polygon of 119 vertices (its count is record line 11).
                    Bad{"PolygonOf119Vertices",
                        [](const Section& s) {
                          s.set_line("kbwblk.cal", ex::kSlot2, "0");
                          s.set_line("kbwblk.cal", ex::kSlot2 + 10, "119");
                        },
                        "kbwblk.cal", ex::kSlot2 + 10},
                    Bad{"CatalogueIndexOutside", catalogue_block_without_catalogue, "kbwblk.cal", ex::kSlot2 + 17},
                    Bad{"LetterIndex20",
                        [](const Section& s) { s.set_line("kbwblk.cal", ex::kBlkNo, blk_no_with(20)); },
                        "kbwblk.cal", ex::kBlkNo}),
    [](const testing::TestParamInfo<Bad>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    StudyPointFile, BadInput,
    testing::Values(Bad{"CutShort", keep("kbwknt.cal", 200), "kbwknt.cal", 201},
                    // Study point b with 17 wall-back points (record line 8).
                    Bad{"WallBackPoints17",
                        [](const Section& s) { s.set_line("kbwknt.cal", ex::knt_line(1, 8), "17"); }, "kbwknt.cal",
                        ex::knt_line(1, 8)}),
    [](const testing::TestParamInfo<Bad>& info) { return std::string(info.param.name); });

// KBWDAP.CAL: a heading; then per block the case index, the number of study
// points and, per point, the number of pressure points m and m - 1 segments.
INSTANTIATE_TEST_SUITE_P(
    GivenEarthPressures, BadInput,
    testing::Values(Bad{"CaseIndex8", dap({"given earth pressures", "8", "1", "1"}), "KBWDAP.CAL", 2},
                    Bad{"CaseIndexNegative", dap({"given earth pressures", "-1", "1", "1"}), "KBWDAP.CAL", 2},
                    Bad{"StudyPoints17", dap({"given earth pressures", "0", "17"}), "KBWDAP.CAL", 3},
                    Bad{"PressurePoints18", dap({"given earth pressures", "0", "1", "18"}), "KBWDAP.CAL", 4},
                    // Point a announces three pressure points (two segments)
                    // and the file ends after the first segment.
                    Bad{"CutShort", dap({"given earth pressures", "0", "2", "3", "3.0,1.8,3.3,9.8"}), "KBWDAP.CAL", 6}),
    [](const testing::TestParamInfo<Bad>& info) { return std::string(info.param.name); });

}  // namespace
