// Paging of the check list: the page counts of CHKCNT.TMP, the pages
// CHKLST<n>.PFM cut from CHKLIST.TMP at its markers, and the print list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inputlist/check_list.h"
#include "tests/inputlist/pages/check_list_util.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::ChangeDir;
using kbwtest::crlf;
using kbwtest::read_file;
using kbwtest::split_lines;
using kbwtest::TempDir;
using kbwtest::write_file;
using V = std::vector<std::string>;

struct PagingCase {
  const char* name;
  V text;     // lines of CHKLIST.TMP
  V counts;   // lines of CHKCNT.TMP
};

const std::string k254(254, 'x'), k255(255, 'y'), k300(300, 'z');

// Page markers start a page; a page counts every line after its marker, the
// two empty lines included. The line buffer holds 254 bytes and the line end:
// a line of 254 bytes just fills it, one of 255 bytes or more comes in pieces.
const PagingCase kCases[] = {
    {"TwoPagesWithTheirEmptyLines", {"@-1", "", "", "A", "B", "@-2", "", "", "C"}, {"4", "3"}},
    {"BareMarkerStartsAPageOfItsOwn", {"@-1", "", "", "A", "@-1", "", "B", ""}, {"3", "3"}},
    {"MarkerAtTheEndGivesAnEmptyPage", {"@-1", "", "", "A", "@-1"}, {"3", "0"}},
    {"MarkersBackToBack", {"@-1", "@-2", "", ""}, {"0", "2"}},
    {"LinesBeforeTheFirstMarkerBelongToNoPage", {"x", "y", "@-1", "", ""}, {"2"}},
    {"LineThatFillsTheBufferExactly", {"@-1", "", "", k254, "E"}, {"4"}},
    {"OneByteMoreSplitsTheLine", {"@-1", "", "", k255, "E"}, {"5"}},
    {"LongLineInTwoPieces", {"@-1", k300}, {"2"}},
};

class Paging : public testing::TestWithParam<PagingCase> {};

TEST_P(Paging, CountsEveryPageAndCopiesItsLines) {
  const PagingCase& c = GetParam();
  TempDir d;
  ChangeDir cd(d.path());
  write_file("CHKLIST.TMP", crlf(c.text));
  inputlist::cnt_chklist();
  EXPECT_EQ(split_lines(read_file("CHKCNT.TMP")), c.counts);
  // The section writers always begin with a marker; the copy relies on it.
  if (c.text[0][0] != '@') return;

  auto in = iltest::model();
  inputlist::wr_chkpdt(*in);
  // Rebuild the expected pages from the text: the lines after each marker,
  // with long lines cut at 255 bytes as the buffer cuts them.
  V pieces;
  for (const std::string& l : c.text) {
    std::size_t p = 0;
    do {
      pieces.push_back(l.substr(p, 255));
      p += 255;
    } while (p <= l.size() && l.size() >= 255);
  }
  std::size_t at = 0;
  for (std::size_t n = 0; n < c.counts.size(); ++n) {
    const std::string name = "CHKLST" + std::to_string(n) + ".PFM";
    V expect{name, c.counts[n]};
    ++at;  // the marker
    for (int k = 0; k < std::stoi(c.counts[n]); ++k) expect.push_back(pieces[at++]);
    EXPECT_EQ(split_lines(read_file(name)), expect) << name;
  }
  EXPECT_FALSE(kbwtest::file_exists("CHKLST" + std::to_string(c.counts.size()) + ".PFM"));
}

INSTANTIATE_TEST_SUITE_P(CheckList, Paging, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PagingCase>& i) { return std::string(i.param.name); });

TEST(Paging, LongLineShowsAsTwoLinesOfItsPage) {
  // Written out by hand: 300 bytes are one piece of 255 and one of 45; a line
  // of exactly 255 bytes leaves an empty second piece.
  TempDir d;
  ChangeDir cd(d.path());
  write_file("CHKLIST.TMP", crlf({"@-1", "", "", k300, k255, "@-2", "", ""}));
  inputlist::cnt_chklist();
  EXPECT_EQ(split_lines(read_file("CHKCNT.TMP")), (V{"6", "2"}));
  auto in = iltest::model();
  inputlist::wr_chkpdt(*in);
  EXPECT_EQ(split_lines(read_file("CHKLST0.PFM")),
            (V{"CHKLST0.PFM", "6", "", "", std::string(255, 'z'), std::string(45, 'z'), k255, ""}));
  EXPECT_EQ(split_lines(read_file("CHKLST1.PFM")), (V{"CHKLST1.PFM", "2", "", ""}));
}

TEST(PrintList, TitleHeaderAndOnePageLineEach) {
  TempDir d;
  ChangeDir cd(d.path());
  write_file("CHKLIST.TMP", crlf({"@-1", "", "", "A", "@-1", "", "", "@-2", "", ""}));
  inputlist::cnt_chklist();
  auto in = iltest::model();
  common::JobHeader& job = in->job;
  job.yy = 26, job.mm = 3, job.dd = 4, job.hh = 5, job.mi = 6, job.ss = 7;
  std::snprintf(job.proc_file, sizeof job.proc_file, "CAISSON1");
  inputlist::wr_chkpdt(*in);
  // No block belongs to a study point (there is none): the list ends after the pages.
  EXPECT_EQ(iltest::utf8_lines("KBWZINDT.PDT"),
            (V{iltest::u(u8"入力データチェックリスト"), "  26   3   4   5   6   7       CAISSON1", "$0  CHKLST0.PFM",
               "$0  CHKLST1.PFM", "$0  CHKLST2.PFM", "$E"}));
  EXPECT_TRUE(kbwtest::all_crlf(read_file("KBWZINDT.PDT")));

  // The processing file name is right-aligned in 15 columns; a longer one is written whole.
  std::snprintf(job.proc_file, sizeof job.proc_file, "SECTION-2026-EAST");
  inputlist::wr_chkpdt(*in);
  EXPECT_EQ(split_lines(read_file("KBWZINDT.PDT"))[1], "  26   3   4   5   6   7SECTION-2026-EAST");
}

}  // namespace
