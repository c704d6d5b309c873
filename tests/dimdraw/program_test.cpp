// Whole runs of dimdraw: the example section, sheets named by their slots,
// a section without such blocks, and the stops on missing files and on
// blocks that cannot be drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dimdraw/dimdraw.h"
#include "platform/clock.h"
#include "tests/dimdraw/dim_support.h"
#include "tests/dimdraw/fixtures.h"
#include "tests/support/reader_faults.h"
#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using dimtest::L;
using dimtest::sj;
using kbwtest::Section;
using Texts = std::vector<std::string>;

kbwtest::RunResult run(const Section& s) { return kbwtest::run_program(KBW_DIMDRAW, s.dir()); }

// The dimension sheets a run left in the directory.
Texts sheets(const Section& s) {
  Texts out;
  for (const auto& e : std::filesystem::directory_iterator(s.dir())) {
    std::string n = e.path().filename().string();
    if (n.rfind("M_KZM", 0) == 0) out.push_back(n);
  }
  std::sort(out.begin(), out.end());
  return out;
}

const std::string kHead[] = {"46  65",
                             "L  100  300 4000  300 0 3",
                             "L 4000  300 4000 6200 0 3",
                             "L 4000 6200  100 6200 0 3",
                             "L  100 6200  100  300 0 3",
                             "L  100  500 4000  500 0 3",
                             "K  300  450  100  100    0 2"};

// Name line, the upright head of a dimension sheet and its title.
void expect_head(const Section& s, const std::string& name, const std::string& title) {
  Texts l = s.lines(name);
  ASSERT_GE(l.size(), 9u) << name;
  EXPECT_EQ(l[0], name);
  for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(l[k + 1], kHead[k]) << name;
  EXPECT_EQ(l[8], title);
}

TEST(DimdrawRun, ExampleCaissonGivesOneSheet) {
  Section s;
  kbwtest::RunResult r = run(s);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(s.flag(), "0\r\n");
  EXPECT_EQ(r.err, "");
  Texts list = s.lines("KBWKESON.PDT");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], sj(u8"寸法図"));
  // Six date and time fields of four columns, eight blanks, the processing file.
  EXPECT_EQ(list[1].size(), 24u + 8 + 8);
  EXPECT_EQ(list[1].substr(24), "        CAISSON1");
  EXPECT_EQ(list[2], "$1                  M_KZM00.PZK");
  EXPECT_TRUE(kbwtest::all_crlf(kbwtest::read_file(s.path("KBWKESON.PDT"))));
  EXPECT_EQ(sheets(s), (Texts{"M_KZM00.PZK"}));
  expect_head(s, "M_KZM00.PZK", sj(u8"《 ケーソン各部の寸法 》  〈 ケーソン 〉"));
  EXPECT_TRUE(kbwtest::all_crlf(kbwtest::read_file(s.path("M_KZM00.PZK"))));

  // The caisson: body 12.0 by 13.5, 20.0 long, a 1.0 footing with a 0.4
  // haunch on the left (subtype 3). Scale min(3000 / (13.0 + 20.0),
  // 3800 / (13.5 + 20.0)) = 90.909; section y0 = ftol(13.5 s) + 300 + 1000 =
  // 1227 + 1300 = 2527, top 1300, right 200 + ftol(13.0 s) = 1381; side view
  // right 200 + 1181 + 300 + 100 + ftol(20.0 s) = 1781 + 1818 = 3599.
  std::vector<dimtest::Cmd> c = dimtest::read_pzk(s.path("M_KZM00.PZK"));
  // Footing 0.6 + 0.4, wall 0.4, three cells (3.55, 3.6, 3.55) with 0.2
  // haunches and 0.25 partitions: 13.0, toe to heel.
  EXPECT_EQ(dimtest::row_texts(c, L(200, 2627, 1381, 2627)),
            (Texts{"0.60", "0.40", "0.40", "0.20", "3.15", "0.20", "0.25", "0.20", "3.20", "0.20", "0.25", "0.20",
                   "3.15", "0.20", "0.40"}));
  EXPECT_EQ(dimtest::row_texts(c, L(200, 1090, 1381, 1090)), (Texts{"1.00", "12.00"}));
  // Four cells of 4.65 along, 0.4 end walls, 0.2 partitions: 20.0.
  EXPECT_EQ(dimtest::row_texts(c, L(1781, 1200, 3599, 1200)),
            (Texts{"0.40", "4.65", "0.20", "4.65", "0.20", "4.65", "0.20", "4.65", "0.40"}));
  EXPECT_EQ(dimtest::row_texts(c, L(3828, 2527, 3828, 1300)), (Texts{"13.50"}));
}

TEST(DimdrawRun, SheetsAreNamedByTheirSlots) {
  Section s;
  kbwtest::write_file(s.path("kbwblk.cal"),
                      dimtest::blk_file({{3, dimtest::test_cellular()}, {7, dimtest::test_lblock()}}));
  kbwtest::RunResult r = run(s);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(s.flag(), "0\r\n");
  Texts list = s.lines("KBWKESON.PDT");
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[2], "$1                  M_KZM03.PZK");
  EXPECT_EQ(list[3], "$1                  M_KZM07.PZK");
  EXPECT_EQ(sheets(s), (Texts{"M_KZM03.PZK", "M_KZM07.PZK"}));
  expect_head(s, "M_KZM03.PZK", sj(u8"《 セルラー各部の寸法 》  〈 試験セルラー 〉"));
  expect_head(s, "M_KZM07.PZK", sj(u8"《 Ｌ型ブロック各部の寸法 》〈 試験Ｌ型 〉"));
}

TEST(DimdrawRun, WithoutCaissonCellularOrLShapedBlockNothingIsWritten) {
  Section s;
  kbwtest::write_file(s.path("kbwblk.cal"), dimtest::blk_file({}));
  kbwtest::RunResult r = run(s);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(s.flag(), "0\r\n");
  EXPECT_FALSE(s.has("KBWKESON.PDT"));
  EXPECT_TRUE(sheets(s).empty());
}

TEST(DimdrawRun, MissingInputFileStopsBeforeAnyOutput) {
  struct Case {
    const char* file;
    const char8_t* message;
  };
  for (const Case& c : {Case{"kbwjkn.cal", u8"[error] 条件設定ファイル (KBWJKN.CAL) が見つかりません。"},
                        Case{"kbwblk.cal", u8"[error] 初期条件設定ファイル (KBWBLK.INR) が見つかりません。"},
                        Case{"kbwknt.cal", u8"[error] 初期条件設定ファイル (KBWKNT.INR) が見つかりません。"}}) {
    Section s;
    s.remove(c.file);
    kbwtest::RunResult r = run(s);
    EXPECT_EQ(r.status, 1) << c.file;
    EXPECT_EQ(s.flag(), "-1\r\n") << c.file;
    EXPECT_NE(r.err.find(kbwtest::utf8(c.message)), std::string::npos) << r.err;
    EXPECT_FALSE(s.has("KBWKESON.PDT")) << c.file;
  }
}

// Bytes and values the input files must not hold stop the run in the reader,
// before the dimension list is begun.
class ReaderFaults : public testing::TestWithParam<kbwtest::ReaderFault> {};

TEST_P(ReaderFaults, StopBeforeTheDimensionList) { kbwtest::expect_refused(KBW_DIMDRAW, GetParam(), "KBWKESON.PDT"); }

INSTANTIATE_TEST_SUITE_P(InputFiles, ReaderFaults, testing::ValuesIn(kbwtest::reader_faults()), kbwtest::fault_name);

TEST(DimdrawRun, BlockThatCannotBeDrawnStopsTheRun) {
  common::WallBlock no_cells = dimtest::test_caisson(1);
  no_cells.ny = 0;
  // 140 outline points and two caisson cells of six points would need 152
  // of the 148 stored points.
  common::WallBlock too_many = dimtest::test_caisson(1);
  too_many.n_out = 140;
  too_many.n_pts = 148;
  // Every dimension and point zero: no extent to scale.
  common::WallBlock flat;
  flat.type = 5;
  flat.sub = 2;
  flat.nx = 1;
  // A caisson of millimetres, drawn without footing (subtype 0), with a
  // footing projection of 10 km, the largest length the reader takes: the
  // body of about 0.03 m fills the sheet at some 10^5 units a metre, and the
  // row above the body would start 10^9 units away and more.
  common::WallBlock far_off = dimtest::test_caisson(0);
  for (auto* a : {&far_off.hgt, &far_off.wid, &far_off.len, &far_off.hch}) {
    for (double& v : *a) v /= 1000.0;
  }
  for (auto* a : {&far_off.cw_x, &far_off.cw_y}) {
    for (double& v : *a) v /= 1000.0;
  }
  for (int k = 0; k < far_off.n_pts; ++k) {
    far_off.sx[k] /= 1000.0f;
    far_off.sy[k] /= 1000.0f;
  }
  far_off.wid[1] = 1e4;
  struct Case {
    const char* what;
    common::WallBlock b;
    const char8_t* message;
  };
  for (const Case& c : {Case{"no cells along", no_cells, u8"セルの数 (nx 2, ny 0)"},
                        Case{"cells beyond the stored points", too_many, u8"図形点の数 (148) を超えます"},
                        Case{"zero extent", flat, u8"縮尺が決まりません"},
                        Case{"beyond any sheet", far_off, u8"座標が図面に描ける範囲を超えます"}}) {
    Section s;
    kbwtest::write_file(s.path("kbwblk.cal"), dimtest::blk_file({{0, c.b}}));
    kbwtest::RunResult r = run(s);
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_EQ(s.flag(), "-1\r\n") << c.what;
    EXPECT_NE(r.err.find("[error]"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(kbwtest::utf8(c.message)), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("M_KZM00.PZK"), std::string::npos) << r.err;
  }
}

TEST(DimdrawRun, DimensionSheetsAreNeverTurned) {
  // ZUMEN.DAT "1" turns the sheets of the turned layout only; a dimension
  // sheet keeps its upright head and its views.
  Section s;
  kbwtest::write_file(s.path("ZUMEN.DAT"), "1\r\n");
  kbwtest::RunResult r = run(s);
  EXPECT_EQ(r.status, 0) << r.err;
  expect_head(s, "M_KZM00.PZK", sj(u8"《 ケーソン各部の寸法 》  〈 ケーソン 〉"));
  EXPECT_TRUE(dimtest::has(dimtest::read_pzk(s.path("M_KZM00.PZK")), L(200, 1090, 1381, 1090)));
}

TEST(DimdrawRun, OutputThatCannotBeCreatedStopsTheRun) {
  for (const char* name : {"KBWKESON.PDT", "M_KZM00.PZK"}) {
    Section s;
    std::filesystem::create_directory(s.path(name));
    kbwtest::RunResult r = run(s);
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_EQ(s.flag(), "-1\r\n") << name;
    EXPECT_NE(r.err.find("[error]"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
  }
}

TEST(DimdrawDriver, ListHeadCarriesTheRunTime) {
  Section s;
  auto dd = std::make_unique<dimdraw::Dimdraw>();
  platform::set_clock({2026, 1, 2, 3, 4, 5});
  {
    kbwtest::ChangeDir cd(s.dir());
    EXPECT_EQ(dimdraw::run_dim(*dd), 0);
  }
  platform::clear_clock();
  Texts list = s.lines("KBWKESON.PDT");
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(list[1], "  26   1   2   3   4   5        CAISSON1");
}

}  // namespace
