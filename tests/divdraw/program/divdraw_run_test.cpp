// Whole runs of divdraw: the division drawings of the example caisson
// section, turned and upright, a polygon block's point lists, and the stops.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/reader_faults.h"
#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::RunResult;
using kbwtest::Section;
using kbwtest::sjis;
using kbwtest::utf8;
using V = std::vector<std::string>;
namespace ex = kbwtest::caisson;

constexpr int kRecordVertices = 118;  // vertices of a polygon record

RunResult run(const Section& s) { return kbwtest::run_program(KBW_DIVDRAW, s.dir()); }

bool has_line(const V& v, const std::string& l) { return std::find(v.begin(), v.end(), l) != v.end(); }

// The text line following each K command, in order.
V texts(const V& sheet) {
  V t;
  for (std::size_t k = 0; k + 1 < sheet.size(); ++k) {
    if (sheet[k][0] == 'K') t.push_back(sheet[k] + " / " + sheet[k + 1]);
  }
  return t;
}

const char* const kSheets[] = {"M_BLKDV.PZK", "M_FRKDV.PZK"};

// The example: the caisson (A) from x −1.0 to 12.0, base −12.5, and the
// superstructure rectangle (B) from 0.0 to 12.0, +1.0 to +3.0; R.W.L. +0.6.
// Height 15.5 m against width 13 m: 2600/15.5 = 167.742 units a metre
// governs (4190/13 = 322.3), ymin stays −12.5, and
// org_y = 5900 − (4900 − trunc(13 × 167.742) − 710)/2 − 710
//       = 5900 − (4900 − 2180 − 710)/2 − 710 = 4185.
TEST(ExampleDivision, EndsNormallyWithTheListTwoSheetsAndPointLists) {
  Section s;
  RunResult r = run(s);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(s.flag(), "0\r\n");
  EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;

  // The list: title, header with the processing file name after 8 blanks,
  // one drawing a page, no "$E".
  const V list = s.lines("KBWBLKDV.PDT");
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0], sjis(u8"ブロック分割図、浮力部分分割図"));
  EXPECT_EQ(list[1].substr(24), "        CAISSON1");
  EXPECT_EQ(list[2], "$1                  M_BLKDV.PZK");
  EXPECT_EQ(list[3], "$1                  M_FRKDV.PZK");

  const char8_t* const titles[] = {u8"《 ブ ロ ッ ク 分 割 図 》", u8"《 ブ ロ ッ ク 浮 力 部 分  分 割 図 》"};
  for (int a = 0; a < 2; ++a) {
    const std::string bytes = kbwtest::read_file(s.path(kSheets[a]));
    EXPECT_TRUE(kbwtest::all_crlf(bytes)) << kSheets[a];
    const V sheet = kbwtest::split_lines(bytes);
    ASSERT_GT(sheet.size(), 9u);
    EXPECT_EQ(V(sheet.begin(), sheet.begin() + 9),
              (V{kSheets[a], "46  65", "L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3",
                 "L 4000 6200  100 6200 0 3", "L  100 6200  100  300 0 3", "L  400  300  400 6200 0 3",
                 "K  325 6000  150  150   90 2", sjis(titles[a])}))
        << kSheets[a];

    // The ruler: sheet X = 3600 − trunc((level + 12.5) × 167.742): +3.0 →
    // 1000, H.W.L. +1.8 → 1202, +1.0 → 1336, R.W.L. +0.6 → 1403 is within
    // 112 of 1336 and moves to 1448, L.W.L. 0.0 → 1504 moves to 1560, −11.7
    // → 3466, −12.5 → 3600. The elevation points +3.0 (the crest) and −12.5
    // (the lowest vertex) are not listed again. Texts 14 before their leader,
    // at org_y + 745. Then the letters: A at its position (6.0, −6.5) →
    // (2594 + 35, 4185 − 1174 + 17), B at (6.0, 2.0) → (1168 + 35, 3028).
    V want{"K  986 4930   70   70   90 2 /        +3.000", "K 1188 4930   70   70   90 2 / H.W.L  +1.800",
           "K 1322 4930   70   70   90 2 /        +1.000", "K 1434 4930   70   70   90 2 / R.W.L  +0.600",
           "K 1546 4930   70   70   90 2 / L.W.L  +0.000", "K 3452 4930   70   70   90 2 /       -11.700",
           "K 3586 4930   70   70   90 2 /       -12.500", "K 2629 3028   70   70   90 2 / A",
           "K 1203 3028   70   70   90 2 / B"};
    // Sheet 0 numbers the superstructure, wholly above R.W.L., at its
    // centre (6.0, 2.0): (1168 + 25, 4185 − 1174 + 12). Sheet 1 has no part of it.
    if (a == 0) want.push_back("K 1193 3023   50   50   90 2 / 1");
    V got = texts(V(sheet.begin() + 9, sheet.end()));  // after the head
    ASSERT_GE(got.size(), want.size());
    EXPECT_EQ(V(got.begin(), got.begin() + want.size()), want) << kSheets[a];
    // R.W.L. across the extent, x −1.0 to 12.0 at Y 4185 and 4185 − 2180.
    EXPECT_TRUE(has_line(sheet, "L 1403 4185 1403 2005 3 1")) << kSheets[a];
  }
  // No polygon block: the point lists hold their head lines only.
  EXPECT_EQ(s.lines("KBW_DVL0.CSV"), (V{sjis(u8"ブロック分割構成点"), sjis(u8"ブロックNo,No,X,Y")}));
  EXPECT_EQ(s.lines("KBW_DVL1.CSV"), (V{sjis(u8"ブロック分割構成点(浮力部分)"), sjis(u8"ブロックNo,No,X,Y")}));
}

TEST(ExampleDivision, ZumenOneTurnsBothSheets) {
  Section s;
  s.write_lines("ZUMEN.DAT", {"1"});
  RunResult r = run(s);
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* name : kSheets) {
    const V sheet = s.lines(name);
    ASSERT_GT(sheet.size(), 8u);
    EXPECT_EQ(sheet[6], "L 3700 6200 3700  300 0 3") << name;
    EXPECT_EQ(sheet[7], "K 3775  500  150  150  270 2") << name;
    // R.W.L. (1403, 4185)-(1403, 2005) turned about (2050, 3250).
    EXPECT_TRUE(has_line(sheet, "L 2697 2315 2697 4495 3 1")) << name;
  }
}

// A polygon record for slot 2 (37 lines) with the vertices relative to the
// origin (12.0, −2.0), concrete of 23 kN/m³ above water and gam_s below.
V polygon_record(const std::vector<std::pair<double, double>>& v, double gam_s = 23.0) {
  char gam[64];
  std::snprintf(gam, sizeof gam, "23.0,13.0,%.1f,0,0,0", gam_s);
  V rec = {"0", "0", "0", "POLY", "12.0", "-2.0", "0", gam, "13.0,0.0", "0,0", std::to_string(v.size()), "0"};
  for (int coord = 0; coord < 2; ++coord) {
    for (int first = 0; first < kRecordVertices; first += 10) {
      std::string line;
      for (int k = first; k < first + 10 && k < kRecordVertices; ++k) {
        char buf[32];
        const double c = k < static_cast<int>(v.size()) ? (coord == 0 ? v[k].first : v[k].second) : 0.0;
        std::snprintf(buf, sizeof buf, "%s%g", k == first ? "" : ",", c);
        line += buf;
      }
      rec.push_back(line);
    }
  }
  rec.push_back("0,0,0");
  return rec;
}

// A polygon block behind the wall in slot 2 (letter C): the right trapezoid
// (12,−2) (12,2) (14,2) (16,−2), concrete 23 kN/m³ above and 20 below water,
// carried by study point b. Cut at R.W.L. +0.6, its slanted side meets the
// level at x = 14 + 1.4/4 × 2 = 14.7. Above: the rectangle 12..14 × 0.6..2
// with the lines (12,2)-(14,2), (14,2)-(14,0.6), (14,0.6)-(12,0.6) and the
// triangle beside it; below: the rectangle 12..14.7 × −2..0.6 with the lines
// (12,0.6)-(14.7,0.6), (14.7,0.6)-(14.7,−2), (14.7,−2)-(12,−2) and the
// triangle beside it.
void trapezoid_in_slot_2(const Section& s) {
  s.replace_lines("kbwblk.cal", ex::kSlot2, 37, polygon_record({{0, 0}, {0, 4}, {2, 4}, {4, 0}}, 20.0));
  s.set_line("kbwknt.cal", ex::knt_line(1, 6), "1,1,1,0,0,0,0,0,0,0");
}

TEST(PolygonDivisionRun, ListsTheVerticesAndTheNewEndsOfTheDivisionLines) {
  Section s;
  trapezoid_in_slot_2(s);
  RunResult r = run(s);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(s.lines("KBW_DVL0.CSV"),
            (V{sjis(u8"ブロック分割構成点"), sjis(u8"ブロックNo,No,X,Y"), "C,1,12.0000,-2.0000", "C,2,12.0000,2.0000",
               "C,3,14.0000,2.0000", "C,4,16.0000,-2.0000", "C,5,14.0000,0.6000", "C,6,12.0000,0.6000",
               "C,7,14.7000,0.6000", "C,8,14.7000,-2.0000"}));
  EXPECT_EQ(s.lines("KBW_DVL1.CSV"),
            (V{sjis(u8"ブロック分割構成点(浮力部分)"), sjis(u8"ブロックNo,No,X,Y"), "C,1,12.0000,-2.0000",
               "C,2,12.0000,2.0000", "C,3,14.0000,2.0000", "C,4,16.0000,-2.0000", "C,5,12.0000,0.6000",
               "C,6,14.7000,0.6000", "C,7,14.7000,-2.0000"}));
  // Four pieces and the superstructure's number on sheet 0, the two lower
  // pieces on sheet 1.
  for (int a = 0; a < 2; ++a) {
    int numbers = 0;
    for (const std::string& t : texts(s.lines(kSheets[a]))) numbers += t.find("   50   50   90 2 / ") != std::string::npos;
    EXPECT_EQ(numbers, a == 0 ? 5 : 2) << kSheets[a];
  }
}

// ---------------------------------------------------------------------------
// Stops: an "error" box, mode.flg "-1", exit status 1.

void expect_stopped(const Section& s, const RunResult& r, const std::string& box) {
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(s.flag(), "-1\r\n");
  EXPECT_NE(r.err.find(box), std::string::npos) << r.err;
}

TEST(DivisionStops, MissingInputFiles) {
  const std::pair<const char*, const char8_t*> cases[] = {
      {"kbwjkn.cal", u8"[error] 条件設定ファイル (KBWJKN.CAL) が見つかりません。\n"},
      {"kbwblk.cal", u8"[error] 初期条件設定ファイル (KBWBLK.INR) が見つかりません。\n"},
      {"kbwknt.cal", u8"[error] 初期条件設定ファイル (KBWKNT.INR) が見つかりません。\n"}};
  for (const auto& [file, box] : cases) {
    Section s;
    s.remove(file);
    RunResult r = run(s);
    expect_stopped(s, r, utf8(box));
    EXPECT_FALSE(s.has("KBWBLKDV.PDT")) << file;
  }
}

// Bytes and values the input files must not hold stop the run in the reader,
// before the division list is begun.
class ReaderFaults : public testing::TestWithParam<kbwtest::ReaderFault> {};

TEST_P(ReaderFaults, StopBeforeTheDivisionList) { kbwtest::expect_refused(KBW_DIVDRAW, GetParam(), "KBWBLKDV.PDT"); }

INSTANTIATE_TEST_SUITE_P(InputFiles, ReaderFaults, testing::ValuesIn(kbwtest::reader_faults()), kbwtest::fault_name);

TEST(DivisionStops, CounterClockwiseOutlineCannotBeDivided) {
  Section s;
  s.replace_lines("kbwblk.cal", ex::kSlot2, 37, polygon_record({{0, 0}, {4, 0}, {2, 4}, {0, 4}}));
  s.set_line("kbwknt.cal", ex::knt_line(1, 6), "1,1,1,0,0,0,0,0,0,0");
  RunResult r = run(s);
  expect_stopped(s, r, utf8(u8"[error]  ERROR:ブロック分割 "));
}

TEST(DivisionStops, MoreThanOneHundredPiecesInOnePartEndWithoutCompletionFlag) {
  // A zigzag top of 116 vertices over a flat bottom: each of the 115 strips
  // between two vertices is a rectangle under a triangle, 230 pieces.
  std::vector<std::pair<double, double>> v = {{0, 0}};
  for (int i = 0; i < 116; ++i) v.push_back({0.1 * i, 2.0 + (i % 2)});
  v.push_back({11.5, 0});
  ASSERT_EQ(v.size(), 118u);
  Section s;
  s.replace_lines("kbwblk.cal", ex::kSlot2, 37, polygon_record(v));
  s.set_line("kbwknt.cal", ex::knt_line(1, 6), "1,1,1,0,0,0,0,0,0,0");
  RunResult r = run(s);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(s.flag(), "(none)");
  EXPECT_NE(r.err.find(utf8(u8"[error blk_dv] 分割数オーバー")), std::string::npos) << r.err;
}

TEST(DivisionStops, NoDrawnBlockHasNoScaleAndWritesNothing) {
  Section s;
  s.set_line("kbwknt.cal", ex::knt_line(0, 6), "0,0,0,0,0,0,0,0,0,0");
  s.set_line("kbwknt.cal", ex::knt_line(1, 6), "0,0,0,0,0,0,0,0,0,0");
  RunResult r = run(s);
  expect_stopped(s, r, utf8(u8"[error] ブロック分割図: 検討点に属するブロックがなく"));
  EXPECT_FALSE(s.has("KBWBLKDV.PDT"));
  EXPECT_FALSE(s.has("M_BLKDV.PZK"));
}

TEST(DivisionStops, SectionOfNoWidthHasNoScale) {
  // Only the superstructure, its corners all at x = 0: a line of no width.
  Section s;
  s.set_line("kbwknt.cal", ex::knt_line(1, 6), "0,1,0,0,0,0,0,0,0,0");
  s.set_line("kbwblk.cal", ex::kSlot2 - 37 + 13, "0.0,0.0,0.0,0.0,0,0,0,0,0,0");
  RunResult r = run(s);
  expect_stopped(s, r, utf8(u8"[error] ブロック分割図: ブロックの描画範囲に幅または高さがなく"));
  EXPECT_FALSE(s.has("KBWBLKDV.PDT"));
}

TEST(DivisionStops, OutputFileThatCannotBeCreated) {
  for (const char* name : {"KBWBLKDV.PDT", "M_FRKDV.PZK", "KBW_DVL1.CSV"}) {
    Section s;
    ASSERT_EQ(::mkdir(s.path(name).c_str(), 0755), 0);
    RunResult r = run(s);
    expect_stopped(s, r, utf8(u8"[error] ファイル (") + name + utf8(u8") が作成できません。"));
  }
}

}  // namespace
