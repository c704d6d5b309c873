// The wall-block file kbwblk.cal: every layout that a type line selects, the
// print order, the block catalogue, and the stops on bad input.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "common/input_model.h"
#include "common/readers.h"
#include "tests/support/test_support.h"

using common::InputModel;
using common::WallBlock;
using kbwtest::ChangeDir;
using kbwtest::TempDir;

namespace {

// Writes kbwblk.cal line by line in the layouts of the file. The values tell
// where they stand: a real at position p of line L is L + p/100, an integer
// alone on line L is L, integer p of a line of several is 10 L + p, and a
// text line holds "T" and L. Counts, types and indices are given explicitly.
class Builder {
 public:
  std::vector<std::string> lines;

  int line() const { return static_cast<int>(lines.size()) + 1; }
  void put(const std::string& s) { lines.push_back(s); }
  void reals(int n) {
    std::string s;
    for (int p = 0; p < n; ++p) {
      char v[24];
      std::snprintf(v, sizeof v, "%s%d.%02d", p ? "," : "", line(), p);
      s += v;
    }
    put(s);
  }
  void ints(int n) {
    if (n == 1) return put(std::to_string(line()));
    std::string s;
    for (int p = 0; p < n; ++p) s += (p ? "," : "") + std::to_string(10 * line() + p);
    put(s);
  }
  void text() { put("T" + std::to_string(line())); }
  // A long table: ten values a line, the rest on a last line.
  void table(int total) {
    for (int first = 0; first < total; first += 10) reals(total - first < 10 ? total - first : 10);
  }

  void head() {
    ints(1);   // sub
    ints(1);   // rsv4
    text();    // name
    reals(1);  // x0
    reals(1);  // y0
    reals(1);  // vc
    reals(6);  // gam, gam_w, gam_s, rsv80
    reals(2);  // lbl_x, lbl_y
    reals(2);  // xg, yg
  }
  void polygon(int type, int n) {
    put(std::to_string(type));
    head();
    put(std::to_string(n));
    ints(1);  // n_rsv
    table(118);
    table(118);
    ints(3);
  }
  void box(int type, int nx, int ny, int n_fill, int n_out, int n_pts) {
    put(std::to_string(type));
    head();
    put(std::to_string(nx));
    put(std::to_string(ny));
    for (int k = 0; k < 4; ++k) reals(4);  // hgt, wid, len, hch
    reals(8);                               // cw_x
    reals(8);                               // cw_y
    put(std::to_string(n_fill));
    for (int k = 0; k < 8; ++k) text();     // fill_name
    for (int k = 0; k < 4; ++k) reals(8);  // fill_t, fill_gs, fill_g, fill_gw
    put(std::to_string(n_out));
    int points = type == 5 ? 74 : 148;
    table(points);
    table(points);
    put(std::to_string(n_pts));
  }
  void weight_box(int type, int cat_no) {
    put(std::to_string(type));
    head();
    for (int k = 0; k < 4; ++k) reals(1);  // w, b, h, l
    reals(4);                               // bx
    reals(4);                               // by
    reals(1);                               // coef
    if (type == 8) {
      put(std::to_string(cat_no));
      ints(1);  // mirror
    }
    table(223);
    ints(type == 8 ? 3 : 5);
  }
  void catalogue(int n_dep, int n_cp, const std::vector<std::string>& cl) {
    text();
    text();
    reals(6);
    put(std::to_string(n_dep));
    for (int i = 0; i < n_dep; ++i) reals(3);
    put(std::to_string(n_cp));
    for (int i = 0; i < n_cp; ++i) reals(2);
    put(std::to_string(cl.size()));
    for (const auto& l : cl) put(l);
  }
};

// The fixture: one record of every layout, unknown types, a type -1 record,
// the print order and a catalogue of two blocks. The comments give the first
// line of each record, from the record sizes of the layouts (type line
// included): polygon 37, caisson and cellular block 63, L-shaped block 49,
// given-weight box 41, catalogue block 43, unknown type 1.
std::vector<std::string> fixture() {
  Builder b;
  b.ints(1);  // 1: blk_h1
  b.ints(1);  // 2: blk_h2
  b.polygon(0, 118);                 // block 0 at line 3
  b.polygon(1, 4);                   // block 1 at line 40
  b.box(2, 8, 8, 8, 148, 148);       // block 2 at line 77
  b.box(3, 3, 2, 1, 5, 13);          // block 3 at line 140
  b.weight_box(4, 0);                // block 4 at line 203
  b.box(5, 4, 2, 2, 74, 74);         // block 5 at line 244
  b.weight_box(8, 1);                // block 6 at line 293
  b.put("7");                        // block 7 at line 336
  b.polygon(-1, 2);                  // block 8 at line 337
  b.weight_box(8, 0);                // block 9 at line 374
  for (const char* t : {"-2", "6", "9", "100", "7", "7", "7", "7", "7", "7"}) b.put(t);  // blocks 10-19, lines 417-426
  b.put("19,18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1,0");  // 427: blk_no
  b.put("2");                                                 // 428: n_cat
  b.catalogue(3, 3, {"1,2", "2,3"});  // catalogue 0 at line 429
  b.catalogue(0, 2, {"2,1"});         // catalogue 1 at line 443
  return b.lines;                     // 451 lines
}

std::string join(const std::vector<std::string>& lines, const char* eol, bool last_eol = true) {
  std::string s;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    s += lines[i];
    if (i + 1 < lines.size() || last_eol) s += eol;
  }
  return s;
}

struct Num {
  const char* what;
  double got;
  double want;
};

struct Text {
  const char* what;
  const char* got;
  const char* want;
};

// Every expected value below is read off the fixture's layout: the line
// number of the field and its position on the line.
void expect_fixture(const InputModel& in) {
  const auto& b = in.blk;
  const auto& c = in.cat;
  const Num nums[] = {
      {"blk_h1", double(in.bh.blk_h1), 1},
      {"blk_h2", double(in.bh.blk_h2), 2},
      // Block 0, polygon, lines 3-39.
      {"b0 type", double(b[0].type), 0},
      {"b0 sub", double(b[0].sub), 4},
      {"b0 rsv4", double(b[0].rsv4), 5},
      {"b0 x0", b[0].x0, 7.00},
      {"b0 y0", b[0].y0, 8.00},
      {"b0 vc", b[0].vc, 9.00},
      {"b0 gam", b[0].gam, 10.00},
      {"b0 gam_w", b[0].gam_w, 10.01},
      {"b0 gam_s", b[0].gam_s, 10.02},
      {"b0 rsv80[2]", b[0].rsv80[2], 10.05},
      {"b0 lbl_x", b[0].lbl_x, 11.00},
      {"b0 lbl_y", b[0].lbl_y, 11.01},
      {"b0 xg", b[0].xg, 12.00},
      {"b0 yg", b[0].yg, 12.01},
      {"b0 n", double(b[0].n), 118},
      {"b0 n_rsv", double(b[0].n_rsv), 14},
      {"b0 px[0]", b[0].px[0], 15.00},
      {"b0 px[9]", b[0].px[9], 15.09},
      {"b0 px[10]", b[0].px[10], 16.00},
      {"b0 px[109]", b[0].px[109], 25.09},
      {"b0 px[110]", b[0].px[110], 26.00},
      {"b0 px[117]", b[0].px[117], 26.07},
      {"b0 py[0]", b[0].py[0], 27.00},
      {"b0 py[117]", b[0].py[117], 38.07},
      {"b0 opt[0]", double(b[0].opt[0]), 390},
      {"b0 opt[2]", double(b[0].opt[2]), 392},
      {"b0 opt[3]", double(b[0].opt[3]), 0},
      // Block 1, rectangle, lines 40-76; corners at indices 10 to 13.
      {"b1 type", double(b[1].type), 1},
      {"b1 sub", double(b[1].sub), 41},
      {"b1 yg", b[1].yg, 49.01},
      {"b1 n", double(b[1].n), 4},
      {"b1 n_rsv", double(b[1].n_rsv), 51},
      {"b1 px[0]", b[1].px[0], 52.00},
      {"b1 px[10]", b[1].px[10], 53.00},
      {"b1 px[13]", b[1].px[13], 53.03},
      {"b1 py[0]", b[1].py[0], 64.00},
      {"b1 py[13]", b[1].py[13], 65.03},
      {"b1 py[117]", b[1].py[117], 75.07},
      {"b1 opt[2]", double(b[1].opt[2]), 762},
      // Block 2, caisson, lines 77-139.
      {"b2 type", double(b[2].type), 2},
      {"b2 sub", double(b[2].sub), 78},
      {"b2 x0", b[2].x0, 81.00},
      {"b2 yg", b[2].yg, 86.01},
      {"b2 nx", double(b[2].nx), 8},
      {"b2 ny", double(b[2].ny), 8},
      {"b2 hgt[0]", b[2].hgt[0], 89.00},
      {"b2 hgt[3]", b[2].hgt[3], 89.03},
      {"b2 wid[0]", b[2].wid[0], 90.00},
      {"b2 len[0]", b[2].len[0], 91.00},
      {"b2 hch[3]", b[2].hch[3], 92.03},
      {"b2 cw_x[0]", b[2].cw_x[0], 93.00},
      {"b2 cw_x[7]", b[2].cw_x[7], 93.07},
      {"b2 cw_y[7]", b[2].cw_y[7], 94.07},
      {"b2 n_fill", double(b[2].n_fill), 8},
      {"b2 fill_t[0]", b[2].fill_t[0], 104.00},
      {"b2 fill_gs[7]", b[2].fill_gs[7], 105.07},
      {"b2 fill_g[0]", b[2].fill_g[0], 106.00},
      {"b2 fill_gw[7]", b[2].fill_gw[7], 107.07},
      {"b2 n_out", double(b[2].n_out), 148},
      {"b2 sx[0]", b[2].sx[0], 109.00f},
      {"b2 sx[139]", b[2].sx[139], 122.09f},
      {"b2 sx[140]", b[2].sx[140], 123.00f},
      {"b2 sx[147]", b[2].sx[147], 123.07f},
      {"b2 sy[0]", b[2].sy[0], 124.00f},
      {"b2 sy[147]", b[2].sy[147], 138.07f},
      {"b2 n_pts", double(b[2].n_pts), 148},
      {"b2 dx[0]", b[2].dx[0], 0},
      // Block 3, cellular block, lines 140-202.
      {"b3 type", double(b[3].type), 3},
      {"b3 nx", double(b[3].nx), 3},
      {"b3 ny", double(b[3].ny), 2},
      {"b3 hgt[0]", b[3].hgt[0], 152.00},
      {"b3 n_fill", double(b[3].n_fill), 1},
      {"b3 fill_gw[7]", b[3].fill_gw[7], 170.07},
      {"b3 n_out", double(b[3].n_out), 5},
      {"b3 sx[0]", b[3].sx[0], 172.00f},
      {"b3 sy[147]", b[3].sy[147], 201.07f},
      {"b3 n_pts", double(b[3].n_pts), 13},
      // Block 4, given-weight box, lines 203-243.
      {"b4 type", double(b[4].type), 4},
      {"b4 sub", double(b[4].sub), 204},
      {"b4 vc", b[4].vc, 209.00},
      {"b4 xg", b[4].xg, 212.00},
      {"b4 yg", b[4].yg, 212.01},
      {"b4 w", b[4].w, 213.00},
      {"b4 b", b[4].b, 214.00},
      {"b4 h", b[4].h, 215.00},
      {"b4 l", b[4].l, 216.00},
      {"b4 bx[0]", b[4].bx[0], 217.00},
      {"b4 bx[3]", b[4].bx[3], 217.03},
      {"b4 by[3]", b[4].by[3], 218.03},
      {"b4 coef", b[4].coef, 219.00},
      {"b4 tbl[0]", b[4].tbl[0], 220.00},
      {"b4 tbl[219]", b[4].tbl[219], 241.09},
      {"b4 tbl[220]", b[4].tbl[220], 242.00},
      {"b4 tbl[222]", b[4].tbl[222], 242.02},
      {"b4 opt[0]", double(b[4].opt[0]), 2430},
      {"b4 opt[4]", double(b[4].opt[4]), 2434},
      {"b4 cat_no", double(b[4].cat_no), 0},
      {"b4 mirror", double(b[4].mirror), 0},
      // Block 5, L-shaped block, lines 244-292.
      {"b5 type", double(b[5].type), 5},
      {"b5 nx", double(b[5].nx), 4},
      {"b5 ny", double(b[5].ny), 2},
      {"b5 hgt[0]", b[5].hgt[0], 256.00},
      {"b5 cw_y[7]", b[5].cw_y[7], 261.07},
      {"b5 n_fill", double(b[5].n_fill), 2},
      {"b5 fill_gw[7]", b[5].fill_gw[7], 274.07},
      {"b5 n_out", double(b[5].n_out), 74},
      {"b5 dx[0]", b[5].dx[0], 276.00},
      {"b5 dx[69]", b[5].dx[69], 282.09},
      {"b5 dx[70]", b[5].dx[70], 283.00},
      {"b5 dx[73]", b[5].dx[73], 283.03},
      {"b5 dy[0]", b[5].dy[0], 284.00},
      {"b5 dy[73]", b[5].dy[73], 291.03},
      {"b5 n_pts", double(b[5].n_pts), 74},
      {"b5 sx[0]", b[5].sx[0], 0},
      // Block 6, catalogue block, lines 293-335.
      {"b6 type", double(b[6].type), 8},
      {"b6 yg", b[6].yg, 302.01},
      {"b6 w", b[6].w, 303.00},
      {"b6 l", b[6].l, 306.00},
      {"b6 bx[0]", b[6].bx[0], 307.00},
      {"b6 by[3]", b[6].by[3], 308.03},
      {"b6 coef", b[6].coef, 309.00},
      {"b6 cat_no", double(b[6].cat_no), 1},
      {"b6 mirror", double(b[6].mirror), 311},
      {"b6 tbl[0]", b[6].tbl[0], 312.00},
      {"b6 tbl[222]", b[6].tbl[222], 334.02},
      {"b6 opt[0]", double(b[6].opt[0]), 3350},
      {"b6 opt[2]", double(b[6].opt[2]), 3352},
      {"b6 opt[3]", double(b[6].opt[3]), 0},
      // Block 7, type 7 on line 336 alone: the record stays zero.
      {"b7 type", double(b[7].type), 0},
      {"b7 sub", double(b[7].sub), 0},
      {"b7 n", double(b[7].n), 0},
      {"b7 x0", b[7].x0, 0},
      {"b7 px[0]", b[7].px[0], 0},
      // Block 8, type -1 in the polygon layout, lines 337-373.
      {"b8 type", double(b[8].type), -1},
      {"b8 sub", double(b[8].sub), 338},
      {"b8 n", double(b[8].n), 2},
      {"b8 px[0]", b[8].px[0], 349.00},
      {"b8 py[117]", b[8].py[117], 372.07},
      {"b8 opt[2]", double(b[8].opt[2]), 3732},
      // Block 9, catalogue block, lines 374-416.
      {"b9 type", double(b[9].type), 8},
      {"b9 coef", b[9].coef, 390.00},
      {"b9 cat_no", double(b[9].cat_no), 0},
      {"b9 mirror", double(b[9].mirror), 392},
      {"b9 opt[2]", double(b[9].opt[2]), 4162},
      // Blocks 10-19, types -2, 6, 9, 100 and 7, one line each: zero records.
      {"b10 type", double(b[10].type), 0},
      {"b13 type", double(b[13].type), 0},
      {"b19 type", double(b[19].type), 0},
      {"b19 n", double(b[19].n), 0},
      // Line 427: the print order.
      {"blk_no[0]", double(in.blk_no[0]), 19},
      {"blk_no[7]", double(in.blk_no[7]), 12},
      {"blk_no[19]", double(in.blk_no[19]), 0},
      {"n_cat", double(in.n_cat), 2},
      // Catalogue 0, lines 429-442: b, h, l, v, xg, yg in this order on line 431.
      {"c0 b", c[0].b, 431.00},
      {"c0 h", c[0].h, 431.01},
      {"c0 l", c[0].l, 431.02},
      {"c0 v", c[0].v, 431.03},
      {"c0 xg", c[0].xg, 431.04},
      {"c0 yg", c[0].yg, 431.05},
      {"c0 n_dep", double(c[0].n_dep), 3},
      {"c0 dep[0]", c[0].dep[0], 433.00},
      {"c0 dep_rsv[0]", c[0].dep_rsv[0], 433.01},
      {"c0 dvol[0]", c[0].dvol[0], 433.02},
      {"c0 dvol[2]", c[0].dvol[2], 435.02},
      {"c0 dep[3]", c[0].dep[3], 0},
      {"c0 n_cp", double(c[0].n_cp), 3},
      // Points and lines from index 1.
      {"c0 cp_x[0]", c[0].cp_x[0], 0},
      {"c0 cp_y[0]", c[0].cp_y[0], 0},
      {"c0 cp_x[1]", c[0].cp_x[1], 437.00},
      {"c0 cp_y[1]", c[0].cp_y[1], 437.01},
      {"c0 cp_x[3]", c[0].cp_x[3], 439.00},
      {"c0 cp_y[3]", c[0].cp_y[3], 439.01},
      {"c0 cp_x[4]", c[0].cp_x[4], 0},
      {"c0 n_cl", double(c[0].n_cl), 2},
      {"c0 cl_a[0]", double(c[0].cl_a[0]), 0},
      {"c0 cl_a[1]", double(c[0].cl_a[1]), 1},
      {"c0 cl_b[1]", double(c[0].cl_b[1]), 2},
      {"c0 cl_a[2]", double(c[0].cl_a[2]), 2},
      {"c0 cl_b[2]", double(c[0].cl_b[2]), 3},
      // Catalogue 1, lines 443-451.
      {"c1 b", c[1].b, 445.00},
      {"c1 yg", c[1].yg, 445.05},
      {"c1 n_dep", double(c[1].n_dep), 0},
      {"c1 n_cp", double(c[1].n_cp), 2},
      {"c1 cp_x[1]", c[1].cp_x[1], 448.00},
      {"c1 cp_y[2]", c[1].cp_y[2], 449.01},
      {"c1 n_cl", double(c[1].n_cl), 1},
      {"c1 cl_a[1]", double(c[1].cl_a[1]), 2},
      {"c1 cl_b[1]", double(c[1].cl_b[1]), 1},
      {"c2 b", c[2].b, 0},
  };
  for (const auto& n : nums) EXPECT_EQ(n.got, n.want) << n.what;

  const Text texts[] = {
      {"b0 name", b[0].name, "T6"},           {"b1 name", b[1].name, "T43"},
      {"b2 name", b[2].name, "T80"},          {"b2 fill_name[0]", b[2].fill_name[0], "T96"},
      {"b2 fill_name[7]", b[2].fill_name[7], "T103"}, {"b3 name", b[3].name, "T143"},
      {"b3 fill_name[7]", b[3].fill_name[7], "T166"}, {"b4 name", b[4].name, "T206"},
      {"b5 name", b[5].name, "T247"},         {"b5 fill_name[0]", b[5].fill_name[0], "T263"},
      {"b6 name", b[6].name, "T296"},         {"b7 name", b[7].name, ""},
      {"b8 name", b[8].name, "T340"},         {"c0 name", c[0].name, "T429"},
      {"c0 name2", c[0].name2, "T430"},       {"c1 name", c[1].name, "T443"},
      {"c1 name2", c[1].name2, "T444"},
  };
  for (const auto& t : texts) EXPECT_STREQ(t.got, t.want) << t.what;
}

// Reads kbwblk.cal from the current directory into a fresh input model.
std::unique_ptr<InputModel> read_blk() {
  auto in = std::make_unique<InputModel>();
  EXPECT_EQ(common::rd_blk(*in), 0);
  return in;
}

}  // namespace

TEST(ReadBlk, FixtureFollowsTheLayouts) {
  // The fixture itself: the records begin where the comments of fixture() say.
  auto l = fixture();
  ASSERT_EQ(l.size(), 451u);
  const std::pair<int, const char*> type_lines[] = {{3, "0"},   {40, "1"},  {77, "2"},  {140, "3"},
                                                    {203, "4"}, {244, "5"}, {293, "8"}, {336, "7"},
                                                    {337, "-1"}, {374, "8"}, {417, "-2"}, {426, "7"}};
  for (const auto& [line, type] : type_lines) EXPECT_EQ(l[line - 1], type) << "line " << line;
}

TEST(ReadBlk, EveryFieldLandsWhereTheLayoutPutsIt) {
  // CR LF and LF line ends read the same; the last line may lack its line
  // end; a file name that differs in letter case is found.
  struct Case {
    const char* name;
    const char* eol;
    bool last_eol;
  } cases[] = {{"kbwblk.cal", "\r\n", true}, {"kbwblk.cal", "\n", false}, {"KBWBLK.CAL", "\r\n", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.eol[0] == '\r' ? " CR LF" : " LF"));
    TempDir d;
    ChangeDir cd(d.path());
    kbwtest::write_file(c.name, join(fixture(), c.eol, c.last_eol));
    expect_fixture(*read_blk());
  }
}

TEST(ReadBlk, DrawingPointsOfCaissonsAreSinglePrecision) {
  static_assert(std::is_same_v<decltype(WallBlock{}.sx)::value_type, float>);
  static_assert(std::is_same_v<decltype(WallBlock{}.dx)::value_type, double>);
  TempDir d;
  ChangeDir cd(d.path());
  auto l = fixture();
  l[109 - 1] = "0.1,1.005";  // sx[0], sx[1] of block 2
  l[276 - 1] = "0.1,1.005";  // dx[0], dx[1] of block 5
  kbwtest::write_file("kbwblk.cal", kbwtest::crlf(l));
  auto in = read_blk();
  EXPECT_EQ(in->blk[2].sx[0], 0.1f);
  EXPECT_NE(static_cast<double>(in->blk[2].sx[0]), 0.1);  // the float nearest to 0.1 is not the double
  EXPECT_EQ(in->blk[2].sx[1], 1.005f);
  EXPECT_EQ(in->blk[5].dx[0], 0.1);
  EXPECT_EQ(in->blk[5].dx[1], 1.005);
}

TEST(ReadBlk, TextLinesAreCopiedWholeAndCutAtTheFieldCapacity) {
  const std::string kanji = kbwtest::sjis(u8"業");  // two bytes
  struct Case {
    int line;
    std::string text;
    std::string want;
  } cases[] = {
      {6, std::string(24, 'a') + kanji + "b", std::string(24, 'a')},  // name: 25 bytes, no half character
      {43, std::string(30, 'n'), std::string(25, 'n')},
      {80, kbwtest::sjis(u8" ケーソン 1 "), kbwtest::sjis(u8" ケーソン 1 ")},  // blanks kept
      {96, std::string(22, 'f') + kanji, std::string(22, 'f')},        // fill_name: 23 bytes
      {103, std::string(23, 'g') + "h", std::string(23, 'g')},
      {429, std::string(70, 'c'), std::string(63, 'c')},               // catalogue names: 63 bytes
      {430, std::string(62, 'd') + kanji, std::string(62, 'd')},
  };
  TempDir d;
  ChangeDir cd(d.path());
  auto l = fixture();
  for (const auto& c : cases) l[c.line - 1] = c.text;
  kbwtest::write_file("kbwblk.cal", kbwtest::crlf(l));
  auto in = read_blk();
  const char* got[] = {in->blk[0].name,         in->blk[1].name,  in->blk[2].name,  in->blk[2].fill_name[0],
                       in->blk[2].fill_name[7], in->cat[0].name, in->cat[0].name2};
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(std::string(got[i]), cases[i].want) << "line " << cases[i].line;
}

TEST(ReadBlk, MissingFileStopsWithItsMessage) {
  TempDir d;
  ChangeDir cd(d.path());
  auto in = std::make_unique<InputModel>();
  EXPECT_EXIT(common::rd_blk(*in), testing::ExitedWithCode(1),
              kbwtest::utf8(u8"\\[error\\] 初期条件設定ファイル \\(KBWBLK\\.INR\\) が見つかりません。\n"
                            u8"インストールが正常に行われていない可能性があります。"));
  EXPECT_EQ(kbwtest::read_file("mode.flg"), "-1\r\n");
}

namespace {

// A fault in the fixture: the line replaced (or, with `cut`, the file ended
// after line `line` - 1) and what the message must say.
struct Fault {
  int line;            // line of the fixture changed
  const char* text;    // its new text; nullptr: the file ends before this line
  int reported;        // line named in the message
  const char8_t* detail;  // part of the message (a regular expression)
};

void expect_stop(const Fault& f) {
  SCOPED_TRACE("line " + std::to_string(f.line) + ": " + (f.text ? f.text : "end of file"));
  TempDir d;
  ChangeDir cd(d.path());
  auto l = fixture();
  if (f.text) {
    l[f.line - 1] = f.text;
  } else {
    l.resize(f.line - 1);
  }
  kbwtest::write_file("kbwblk.cal", kbwtest::crlf(l));
  auto in = std::make_unique<InputModel>();
  std::string re = kbwtest::utf8(u8"\\[error\\] 入力ファイル kbwblk\\.cal の ") + std::to_string(f.reported) +
                   kbwtest::utf8(u8" 行目: .*") + kbwtest::utf8(f.detail);
  EXPECT_EXIT(common::rd_blk(*in), testing::ExitedWithCode(1), re);
  EXPECT_EQ(kbwtest::read_file("mode.flg"), "-1\r\n");
}

}  // namespace

TEST(ReadBlkDeathTest, CountsBeyondCapacityStopWhereTheyAreRead) {
  const Fault faults[] = {
      {13, "119", 13, u8"1 番目のブロック の n \\(119\\) が 0 から 118 の範囲にありません"},
      {13, "-1", 13, u8"n \\(-1\\) が 0 から 118"},
      {87, "9", 87, u8"3 番目のブロック の nx \\(9\\) が 0 から 8"},
      {88, "9", 88, u8"ny \\(9\\)"},
      {95, "9", 95, u8"n_fill \\(9\\) が 0 から 8"},
      {108, "149", 108, u8"n_out \\(149\\) が 0 から 148"},
      {139, "149", 139, u8"n_pts \\(149\\) が 0 から 148"},
      {171, "-3", 171, u8"4 番目のブロック の n_out \\(-3\\)"},
      {275, "75", 275, u8"6 番目のブロック の n_out \\(75\\) が 0 から 74"},
      {292, "75", 292, u8"n_pts \\(75\\) が 0 から 74"},
      {428, "21", 428, u8"n_cat \\(21\\) が 0 から 20"},
      {432, "51", 432, u8"1 番目のカタログブロック の n_dep \\(51\\) が 0 から 50"},
      {436, "100", 436, u8"n_cp \\(100\\) が 0 から 99"},
      {440, "100", 440, u8"n_cl \\(100\\) が 0 から 99"},
      {450, "-1", 450, u8"2 番目のカタログブロック の n_cl \\(-1\\)"},
  };
  for (const auto& f : faults) expect_stop(f);
}

TEST(ReadBlkDeathTest, IndicesOutsideTheirRangeStop) {
  const Fault faults[] = {
      // Print order: every value 0 to 19.
      {427, "0,1,2,3,4,20,6,7,8,9,10,11,12,13,14,15,16,17,18,19", 427, u8"6 番目のブロックの blk_no \\(20\\)"},
      {427, "-1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19", 427, u8"blk_no \\(-1\\)"},
      // A catalogue block names a record of the catalogue (two here), tested
      // after the catalogue and reported on the line of cat_no.
      {310, "2", 310, u8"7 番目のブロックの cat_no \\(2\\) がカタログの範囲 \\(0 から 1\\)"},
      {391, "-1", 391, u8"10 番目のブロックの cat_no \\(-1\\)"},
      {428, "0", 310, u8"cat_no \\(1\\): カタログブロックがありません"},
      // Outline lines join points 1 to n_cp of their record.
      {441, "4,2", 441, u8"点番号 \\(4\\) が 1 から 3"},
      {442, "2,0", 442, u8"点番号 \\(0\\) が 1 から 3"},
      {451, "3,1", 451, u8"点番号 \\(3\\) が 1 から 2"},
  };
  for (const auto& f : faults) expect_stop(f);
}

TEST(ReadBlkDeathTest, UnreadableTypeOrShortFileStops) {
  const Fault faults[] = {
      {3, "x", 3, u8"type\\) が整数として読めません"},
      {336, "", 336, u8"type\\) が整数として読めません"},
      // Every line of the layout is required.
      {3, nullptr, 3, u8"途中で終わっています \\(1 番目のブロック の type"},
      {201, nullptr, 201, u8"途中で終わっています \\(4 番目のブロック の sy \\[140\\.\\.147\\]"},
      {427, nullptr, 427, u8"blk_no"},
      {429, nullptr, 429, u8"1 番目のカタログブロック の name"},
      {451, nullptr, 451, u8"2 番目のカタログブロック の cl_a"},
  };
  for (const auto& f : faults) expect_stop(f);
}
