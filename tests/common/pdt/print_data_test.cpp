// Print-data lists and generated pages: the header line, the directive and
// field lines, the page frame, and the stop when a file cannot be created.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/print_data.h"
#include "platform/process.h"
#include "platform/text_file.h"
#include "tests/support/test_support.h"

using kbwtest::ChangeDir;
using kbwtest::crlf;
using kbwtest::read_file;
using kbwtest::sjis;
using kbwtest::TempDir;

namespace {

common::JobHeader pinned_job(const char* proc_file) {
  // A run on 5 March 2024 at 09:07:03.
  common::JobHeader job;
  job.yy = 24;
  job.mm = 3;
  job.dd = 5;
  job.hh = 9;
  job.mi = 7;
  job.ss = 3;
  std::strncpy(job.proc_file, proc_file, sizeof job.proc_file - 1);
  return job;
}

}  // namespace

TEST(PrintData, HeaderLine) {
  TempDir d;
  ChangeDir cd(d.path());
  platform::TextWriter w;
  ASSERT_TRUE(w.open("H.PDT"));
  EXPECT_EQ(common::pdt_head(pinned_job("NAME"), w), 0);
  // A processing file name in Shift-JIS is written as its bytes.
  common::pdt_head(pinned_job("岸壁１"), w);
  ASSERT_TRUE(w.close());
  // Each number right-aligned in four columns, then 8 blanks and the name.
  EXPECT_EQ(read_file("H.PDT"), crlf({"  24   3   5   9   7   3        NAME",
                                      "  24   3   5   9   7   3        " + sjis(u8"岸壁１")}));
}

TEST(PrintData, ListDirectivesAndFieldLines) {
  TempDir d;
  ChangeDir cd(d.path());
  platform::TextWriter list;
  common::pdt_create(list, "KBW02TST.PDT", pinned_job("SAMPLE"), "壁体重量及び浮力 %s", "常時");
  common::pdt_form(list, common::kNewPage, "KBW_BWT.PFM");
  common::pdt_field(list, 0, "%1d-%1d", 2, 3);
  // Form with its drawing: an 11-character name padded to 16 (drawing in column 21),
  // a 12-character one, and one writer's 8 blanks after a 12-character name.
  common::pdt_form_drw(list, common::kSamePage, "M_DKK0A.PFM", "KBW_DKK0.PZK");
  common::pdt_form_drw(list, common::kNewPage, "KBW_JBK0.PFM", "KBW_JBK0.PZK");
  common::pdt_form_drw(list, common::kSamePage, "KBW_HT04.PFM", "KBW_HT04.PZK", 20);
  // Drawings alone.
  common::pdt_drw(list, common::kNewPage, "M_DSU1A.PZK");
  common::pdt_drw(list, common::kSamePage, "KBW_JG28.PZK");
  // A table of one row.
  common::pdt_reserve(list, 2 * 1 + 9);
  common::pdt_table(list);
  common::pdt_form(list, common::kSamePage, "KBW_BK00.PFM");
  common::pdt_field(list, 1, "%s", "γ");
  common::pdt_table_head(list, "KBW_BK03.PFM");
  common::pdt_table_foot(list, "KBW_BK04.PFM");
  common::pdt_form(list, common::kSamePage, "KBW_BK01.PFM");
  common::pdt_field(list, 2, "%6.3f", 1.5);
  common::pdt_field(list, 9, "%10.3f", -1234.5678);
  common::pdt_field(list, 38, "%2d│", 7);
  common::pdt_table_clear(list);
  common::pdt_table_end(list);
  common::pdt_end(list);
  common::pdt_close(list);

  std::string expect = crlf({
      sjis(u8"壁体重量及び浮力 常時"),
      "  24   3   5   9   7   3        SAMPLE",
      "$1  KBW_BWT.PFM",
      "00  2-3",
      "$0  M_DKK0A.PFM     KBW_DKK0.PZK",
      "$1  KBW_JBK0.PFM    KBW_JBK0.PZK",
      "$0  KBW_HT04.PFM        KBW_HT04.PZK",
      "$1                  M_DSU1A.PZK",
      "$0                  KBW_JG28.PZK",
      "$R  11",
      "$T  ",
      "$0  KBW_BK00.PFM",
      "01  " + sjis(u8"γ"),
      "$H  KBW_BK03.PFM",
      "$F  KBW_BK04.PFM",
      "$0  KBW_BK01.PFM",
      "02   1.500",
      "09   -1234.568",
      "38   7" + sjis(u8"│"),
      "$H  ",
      "$F  ",
      "$L  ",
      "$E",
  });
  std::string got = read_file("KBW02TST.PDT");
  EXPECT_EQ(got, expect);
  // The drawing names of the padded forms begin in column 21.
  EXPECT_EQ(std::string("$0  M_DKK0A.PFM     KBW_DKK0.PZK").find("KBW_DKK0"), 20u);
}

TEST(PrintData, FormNameAsLongAsThePadding) {
  // A form name that fills the padding still keeps one blank before the drawing.
  TempDir d;
  ChangeDir cd(d.path());
  platform::TextWriter list;
  platform::open_output(list, "L.PDT");
  common::pdt_form_drw(list, common::kSamePage, "ABCDEFGHIJKLMNOP", "D.PZK");
  common::pdt_form_drw(list, common::kSamePage, "ABCDEFGHIJKLMNOPQ", "D.PZK");
  common::pdt_close(list);
  EXPECT_EQ(read_file("L.PDT"), crlf({"$0  ABCDEFGHIJKLMNOP D.PZK", "$0  ABCDEFGHIJKLMNOPQ D.PZK"}));
}

TEST(PrintData, GeneratedPage) {
  TempDir d;
  ChangeDir cd(d.path());
  platform::TextWriter page;
  // Its own name as the file name, the stated count, the text lines.
  common::pfm_create(page, "M_DKS0A.PFM", 4);
  common::pfm_blank(page);
  common::pfm_line(page, "    Ｋ$Sa$Z = %6.4f", 0.31416);
  common::pfm_blank(page, 2);
  common::pfm_close(page);
  EXPECT_EQ(read_file("M_DKS0A.PFM"), crlf({"M_DKS0A.PFM", "4", "", sjis(u8"    Ｋ$Sa$Z = 0.3142"), "", ""}));

  // A name line spelled otherwise than the file, and a count that the writer
  // states whatever it then writes.
  common::pfm_create(page, "KBW_X.PFM", 60, "kbw_x.pfm");
  common::pfm_line(page, "%s", "kN/m$U2$Z");
  common::pfm_close(page);
  EXPECT_EQ(read_file("KBW_X.PFM"), crlf({"kbw_x.pfm", "60", "kN/m$U2$Z"}));
}

TEST(PrintData, FullWidthLettersAndDigits) {
  struct Case {
    char c;
    const char8_t* want;  // converted to Shift-JIS for the comparison
  };
  for (const Case& k : {Case{'A', u8"Ａ"}, Case{'E', u8"Ｅ"}, Case{'Z', u8"Ｚ"}, Case{'a', u8"ａ"},
                        Case{'o', u8"ｏ"}, Case{'z', u8"ｚ"}, Case{'0', u8"０"}, Case{'9', u8"９"},
                        Case{'-', u8"-"}, Case{' ', u8" "}, Case{'@', u8"@"}}) {
    EXPECT_EQ(common::full_width(k.c), sjis(k.want)) << k.c;
  }
}

TEST(PrintDataDeath, FileThatCannotBeCreatedStopsTheRun) {
  TempDir d;
  ChangeDir cd(d.path());
  EXPECT_EXIT(
      {
        platform::TextWriter list;
        common::pdt_create(list, "no_such_dir/KBW00SKJ.PDT", pinned_job("X"), "入力条件");
      },
      testing::ExitedWithCode(1), "\\[error\\].*no_such_dir/KBW00SKJ.PDT");
  EXPECT_EQ(read_file("mode.flg"), "-1\r\n");
  EXPECT_EXIT(
      {
        platform::TextWriter page;
        common::pfm_create(page, "no_such_dir/M_A.PFM", 1);
      },
      testing::ExitedWithCode(1), "\\[error\\].*no_such_dir/M_A.PFM");
}
