// Drawing files: the sheet heads of the layouts, the command lines, the
// announcement in a list, the drawing switch ZUMEN.DAT, the point transform
// and the turning of a sheet by 180° with its failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "common/drawing_file.h"
#include "common/print_data.h"
#include "platform/process.h"
#include "platform/text_file.h"
#include "tests/support/test_support.h"

using kbwtest::ChangeDir;
using kbwtest::crlf;
using kbwtest::file_exists;
using kbwtest::read_file;
using kbwtest::sjis;
using kbwtest::TempDir;
using kbwtest::write_file;

namespace {

const std::vector<std::string> kFrame = {
    "L  100  300 4000  300 0 3",
    "L 4000  300 4000 6200 0 3",
    "L 4000 6200  100 6200 0 3",
    "L  100 6200  100  300 0 3",
};

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void turn(const char* name) { common::rot_sheet(name, 100, 3900, 300, 5900); }

}  // namespace

TEST(DrawingFile, SheetHeadsOfTheLayouts) {
  struct Case {
    common::SheetLayout layout;
    const char* separator;
    const char* title;
  };
  const Case cases[] = {
      {common::SheetLayout::kTurned, "L  400  300  400 6200 0 3", "K  325 6000  150  150   90 2"},
      {common::SheetLayout::kTurnedSmallTitle, "L  400  300  400 6200 0 3", "K  310 6000  120  120   90 2"},
      {common::SheetLayout::kUpright, "L  100  600 4000  600 0 3", "K  200  510  120  120    0 2"},
      {common::SheetLayout::kUprightDimension, "L  100  500 4000  500 0 3", "K  300  450  100  100    0 2"},
  };
  TempDir d;
  ChangeDir cd(d.path());
  for (const Case& c : cases) {
    platform::TextWriter pzk;
    common::pzk_sheet(pzk, "M_GZM0A.PZK", c.layout, "外力総括図 %c点", 'a');
    common::pzk_close(pzk);
    std::vector<std::string> want = {"M_GZM0A.PZK", "46  65"};
    want = join(want, kFrame);
    want = join(want, {c.separator, c.title, sjis(u8"外力総括図 a点")});
    EXPECT_EQ(read_file("M_GZM0A.PZK"), crlf(want)) << c.separator << " / " << c.title;
  }
}

TEST(DrawingFile, CommandLines) {
  TempDir d;
  ChangeDir cd(d.path());
  platform::TextWriter pzk;
  // The graph's extent, and a name line that differs from the file's name.
  common::pzk_create(pzk, "kusabi1.pzk", "45 30", "QV_DTS1.PZK");
  common::pzk_comment(pzk, " レイアウト枠");
  common::pzk_line(pzk, 250, 2000, 12345, 2000, 0, 4);  // wider than four columns
  common::pzk_line(pzk, -5, -120, 0, 7, 1, 2);           // negative coordinates
  common::pzk_text(pzk, 3775, 500, 150, 150, 270, 2, "%7.3f kN/m\\U2", 12.5);
  common::pzk_text(pzk, 10, 20, 65, 65, 0, 2, "%s", "");  // an empty header cell
  // A text that carries a line end keeps the command followed by one text line.
  common::pzk_text(pzk, 10, 20, 65, 65, 0, 2, "%s", "A\r\nL 1 2 3 4 0 2");
  common::pzk_arrow(pzk, 1000, 2000, 1200, 2000, 50, 30, 1);
  common::pzk_circle(pzk, 2050, 3250, 10, 1);
  common::pzk_tri(pzk, 100, 300, 200, 300, 100, 400, 2);
  common::pzk_put(pzk, "L %4d %4d %4d %4d %2d %2d", 0, 610, 4235, 610, 0, 1);
  common::pzk_close(pzk);
  EXPECT_EQ(read_file("kusabi1.pzk"), crlf({
                                          "QV_DTS1.PZK",
                                          "45 30",
                                          sjis(u8"# レイアウト枠"),
                                          "L  250 2000 12345 2000 0 4",
                                          "L   -5 -120    0    7 1 2",
                                          "K 3775  500  150  150  270 2",
                                          " 12.500 kN/m\\U2",
                                          "K   10   20   65   65    0 2",
                                          "",
                                          "K   10   20   65   65    0 2",
                                          "A",
                                          "Y 1000 2000 1200 2000   50   30 1",
                                          "A 2050 3250   10 1",
                                          "P  100  300  200  300  100  400 2",
                                          "L    0  610 4235  610  0  1",
                                      }));
}

TEST(DrawingFile, AnnouncementInItsList) {
  TempDir d;
  ChangeDir cd(d.path());
  platform::TextWriter list;
  platform::open_output(list, "KBW06GZM.PDT");
  common::pzk_announce(list, "M_GZM0A.PZK");
  common::pdt_close(list);
  // "$1", 18 blanks, the name: the name starts in column 21.
  EXPECT_EQ(read_file("KBW06GZM.PDT"), crlf({"$1                  M_GZM0A.PZK"}));
}

TEST(DrawingFile, DrawingSwitch) {
  struct Case {
    const char* bytes;  // contents of ZUMEN.DAT
    int value;
  };
  const Case cases[] = {
      {"1\r\n", 1},     {" 1", 1},      {"0001\r\n", 1}, {"+1\n", 1},   {"1abc", 1},
      {"10\r\n", 10},   {"2", 2},       {"0", 0},        {"\r\n", 0},   {"", 0},
      {"00001", 0},     {"    1", 0},   {"-1", -1},
      // A longer line is cut to its first four characters.
      {"0001xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\r\n", 1},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890", 1234},
  };
  for (const Case& c : cases) {
    TempDir d;
    ChangeDir cd(d.path());
    write_file("ZUMEN.DAT", c.bytes);
    EXPECT_EQ(common::rd_zumen(), c.value) << '"' << c.bytes << '"';
  }
  TempDir d;
  ChangeDir cd(d.path());
  EXPECT_EQ(common::rd_zumen(), 0);  // no file
  // The front end's platform ignores letter case.
  write_file("zumen.dat", "1\r\n");
  EXPECT_EQ(common::rd_zumen(), common::kZumenTurn);
}

TEST(DrawingFile, PointTransform) {
  double X = 0, Y = 0;
  // A quarter turn counter-clockwise as seen on the sheet (y downward): the
  // point one unit right of the centre goes one unit up, i.e. to smaller y;
  // scaled by 2 and the centre moved from (5, 5) to (10, 20).
  const double half_pi = 3.141592653589793 / 2;
  EXPECT_EQ(common::rot_pt(6, 5, 5, 5, std::cos(half_pi), std::sin(half_pi), 2, 10, 20, &X, &Y), 0);
  EXPECT_NEAR(X, 10.0, 1e-12);
  EXPECT_NEAR(Y, 18.0, 1e-12);
  // No turn (c = 1, s = 0), scale 0.5: (x − cx)·0.5 + ox.
  common::rot_pt(14, -6, 10, 2, 1, 0, 0.5, 100, 200, &X, &Y);
  EXPECT_DOUBLE_EQ(X, 102.0);
  EXPECT_DOUBLE_EQ(Y, 196.0);
  // 30°: (x, y) = (2, 0) about the origin gives (2cos30°, −2sin30°) = (√3, −1).
  common::rot_pt(2, 0, 0, 0, std::sqrt(3.0) / 2, 0.5, 1, 0, 0, &X, &Y);
  EXPECT_NEAR(X, std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(Y, -1.0, 1e-12);
}

TEST(SheetTurning, WorkedSheet) {
  TempDir d;
  ChangeDir cd(d.path());
  // Every point (x, y) becomes (4100 − x, 6500 − y); the comment is dropped;
  // the text line is copied; the centre point stays where it is.
  write_file("M_TEST.PZK", crlf({
                               "M_TEST.PZK",
                               "46  65",
                               "L  100  300 4000  300 0 3",
                               "K  325 6000  150  150   90 2",
                               sjis(u8"タイトル"),
                               "Y 1000 2000 1200 2000   50   30 1",
                               "A 2050 3250   10 1",
                               "P  100  300  200  300  100  400 2",
                               "# comment",
                               "L 2050  300 4000 3250 1 2",
                           }));
  EXPECT_EQ(common::rot_sheet("M_TEST.PZK", 100, 3900, 300, 5900), 0);
  EXPECT_EQ(read_file("M_TEST.PZK"), crlf({
                                         "M_TEST.PZK",
                                         "46  65",
                                         "L 4000 6200  100 6200 0 3",
                                         "K 3775  500  150  150  270 2",
                                         sjis(u8"タイトル"),
                                         "Y 3100 4500 2900 4500   50   30 1",
                                         "A 2050 3250   10 1",
                                         "P 4000 6200 3900 6200 4000 6100 2",
                                         "L 2050 6200  100 3250 1 2",
                                     }));
  EXPECT_FALSE(file_exists("ZUMEN.TMP"));
}

TEST(SheetTurning, TurnedLayoutHead) {
  TempDir d;
  ChangeDir cd(d.path());
  platform::TextWriter pzk;
  common::pzk_sheet(pzk, "M_DSU1A.PZK", common::SheetLayout::kTurnedSmallTitle, "%s", "動水圧");
  common::pzk_close(pzk);
  turn("M_DSU1A.PZK");
  // The frame maps onto itself, each side turned into the opposite one; the
  // separator moves to x 3700 and the title reads at 270° from (3790, 500).
  EXPECT_EQ(read_file("M_DSU1A.PZK"), crlf({
                                          "M_DSU1A.PZK",
                                          "46  65",
                                          "L 4000 6200  100 6200 0 3",
                                          "L  100 6200  100  300 0 3",
                                          "L  100  300 4000  300 0 3",
                                          "L 4000  300 4000 6200 0 3",
                                          "L 3700 6200 3700  300 0 3",
                                          "K 3790  500  120  120  270 2",
                                          sjis(u8"動水圧"),
                                      }));
}

TEST(SheetTurning, TextsArrowsAndTwiceTurned) {
  TempDir d;
  ChangeDir cd(d.path());
  const std::string long_text(300, 'x');  // longer than the 256-byte lines of the input files
  platform::TextWriter pzk;
  common::pzk_sheet(pzk, "M_GZM0B.PZK", common::SheetLayout::kTurned, "%s", "外力");
  for (int angle : {0, 90, 180, 270}) common::pzk_text(pzk, 500, 700, 70, 70, angle, 2, "%d", angle);
  common::pzk_text(pzk, 2050, 3250, 70, 70, 90, 2, "%s", "L 1 2 3 4 0 3");  // a text that looks like a command
  common::pzk_text(pzk, 600, 800, 70, 70, 90, 2, "%s", "");
  common::pzk_text(pzk, 600, 800, 70, 70, 90, 2, "%s", long_text.c_str());
  common::pzk_arrow(pzk, 500, 1000, 500, 1300, 50, 30, 1);
  common::pzk_arrow(pzk, 500, 1000, 800, 1000, 35, 17, 2);
  common::pzk_circle(pzk, 900, 950, 17, 2);
  common::pzk_close(pzk);
  const std::string original = read_file("M_GZM0B.PZK");

  turn("M_GZM0B.PZK");
  std::vector<std::string> lines = kbwtest::split_lines(read_file("M_GZM0B.PZK"));
  ASSERT_EQ(lines.size(), 26u);
  // Angles grow by 180 modulo 360; the anchor (500, 700) goes to (3600, 5800).
  EXPECT_EQ(lines[9], "K 3600 5800   70   70  180 2");
  EXPECT_EQ(lines[10], "0");
  EXPECT_EQ(lines[11], "K 3600 5800   70   70  270 2");
  EXPECT_EQ(lines[13], "K 3600 5800   70   70    0 2");
  EXPECT_EQ(lines[14], "180");
  EXPECT_EQ(lines[15], "K 3600 5800   70   70   90 2");
  // The centre stays; the text line is copied whatever it looks like.
  EXPECT_EQ(lines[17], "K 2050 3250   70   70  270 2");
  EXPECT_EQ(lines[18], "L 1 2 3 4 0 3");
  EXPECT_EQ(lines[20], "");
  EXPECT_EQ(lines[22], long_text);
  // An arrow keeps its kind: the head stays at the turned second point.
  EXPECT_EQ(lines[23], "Y 3600 5500 3600 5200   50   30 1");
  EXPECT_EQ(lines[24], "Y 3600 5500 3300 5500   35   17 2");
  // A circle keeps its radius.
  EXPECT_EQ(lines[25], "A 3200 5550   17 2");
  // Turning twice gives the sheet as written.
  turn("M_GZM0B.PZK");
  EXPECT_EQ(read_file("M_GZM0B.PZK"), original);
}

TEST(SheetTurning, CloseSheetTurnsOnlyWithTheSwitch) {
  struct Case {
    int zumen;
    const char* separator;
  };
  const Case cases[] = {{1, "L 3700 6200 3700  300 0 3"}, {0, "L  400  300  400 6200 0 3"},
                        {2, "L  400  300  400 6200 0 3"}, {10, "L  400  300  400 6200 0 3"}};
  for (const Case& c : cases) {
    TempDir d;
    ChangeDir cd(d.path());
    platform::TextWriter pzk;
    common::pzk_sheet(pzk, "M_BLKDV.PZK", common::SheetLayout::kTurned, "%s", "ブロック分割図");
    common::pzk_close_sheet(pzk, c.zumen);
    std::vector<std::string> lines = kbwtest::split_lines(read_file("M_BLKDV.PZK"));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[6], c.separator) << "ZUMEN " << c.zumen;
    EXPECT_FALSE(file_exists("ZUMEN.TMP"));
  }
}

TEST(SheetTurningDeath, SheetThatCannotBeReadStopsTheRun) {
  TempDir d;
  ChangeDir cd(d.path());
  EXPECT_EXIT(turn("M_GZM0A.PZK"), testing::ExitedWithCode(1), "\\[error\\].*M_GZM0A.PZK");
  EXPECT_EQ(read_file("mode.flg"), "-1\r\n");
  EXPECT_FALSE(file_exists("ZUMEN.TMP"));
}

TEST(SheetTurningDeath, SheetThatCannotBeRewrittenIsKept) {
  const std::string sheet = crlf({"M_A.PZK", "46  65", "L  100  300 4000  300 0 3"});
  {
    // ZUMEN.TMP cannot be created (a directory stands in its place).
    TempDir d;
    ChangeDir cd(d.path());
    write_file("M_A.PZK", sheet);
    ASSERT_EQ(::mkdir("ZUMEN.TMP", 0755), 0);
    EXPECT_EXIT(turn("M_A.PZK"), testing::ExitedWithCode(1), "\\[error\\].*ZUMEN.TMP");
    EXPECT_EQ(read_file("mode.flg"), "-1\r\n");
    EXPECT_EQ(read_file("M_A.PZK"), sheet);
  }
  {
    // A command whose fields cannot be read: the run stops before anything
    // replaces the sheet, and no ZUMEN.TMP is left.
    for (const char* bad : {"L  100  300 4000", "A 10 20 x 1", "K 1 2 3 4"}) {
      TempDir d;
      ChangeDir cd(d.path());
      const std::string broken = sheet + crlf({bad, "text"});
      write_file("M_A.PZK", broken);
      EXPECT_EXIT(turn("M_A.PZK"), testing::ExitedWithCode(1), "\\[error\\].*M_A.PZK.* 4 ") << bad;
      EXPECT_EQ(read_file("M_A.PZK"), broken);
      EXPECT_FALSE(file_exists("ZUMEN.TMP"));
    }
  }
  {
    // A text line longer than any line a writer makes (4094 bytes) is refused, not split.
    TempDir d;
    ChangeDir cd(d.path());
    const std::string broken = sheet + crlf({"K  100  200   70   70   90 2", std::string(5000, 'x')});
    write_file("M_A.PZK", broken);
    EXPECT_EXIT(turn("M_A.PZK"), testing::ExitedWithCode(1), "\\[error\\].*M_A.PZK.* 5 ");
    EXPECT_EQ(read_file("M_A.PZK"), broken);
    EXPECT_FALSE(file_exists("ZUMEN.TMP"));
  }
}
