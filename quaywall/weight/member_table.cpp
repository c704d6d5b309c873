// Member weight and centroid tables (部材重量表): the rows of equal solids by
// which caissons, cellular blocks and L-shaped blocks are weighed, their
// volumes, weights and moments, the group subtotals and block totals, and
// the two pages of a table in the layouts of the three block kinds.
#include <cmath>
#include <cstdlib>

#include "common/print_data.h"
#include "common/rounding.h"
#include "common/text_input.h"
#include "quaywall/weight/weight.h"

namespace quaywall {

namespace {

using common::rnd3;

// The lines of one layout. vv: the volume and weight page, vm: the centroid
// page. The label of header 2 of vv (weight or buoyant unit weight), where the
// layout has one, is its "%8s".
struct Layout {
  const char* vv_title;
  const char* vv_head[4];
  // Takes name, b, l, h, count, v, unit and w in that order. vv_frac takes the same with the
  // divisor between h and count, so a changed format must still match the argument lists in
  // wr_mtbl.
  const char* vv_box;
  const char* vv_frac;
  const char* vv_sub;
  // Splits the size and count columns again below a subtotal, whose row runs across both. vv_close
  // merges them above a subtotal, and vv_sep_total keeps them merged between the last subtotal and
  // the total.
  const char* vv_reopen;
  const char* vv_close;
  const char* vv_sep_total;
  const char* vv_total;
  const char* vv_bottom;
  const char* vm_title;
  const char* vm_head[3];
  const char* vm_sep;
  const char* vm_row;
  // Takes w, x, y, wx and wy. The subtotal label is part of the string, so the name of the row is
  // not an argument here, unlike in vm_row.
  const char* vm_sub;
  const char* vm_total;
  const char* vm_bottom;
};

// The only layout with γ fixed in its header, so it has no place for the label. Its count, volume
// and weight columns are wider than those of the other two.
const Layout kCaissonLayout = {
    "    《%c:%s》 重量の算定",
    {"   ┌────────┬────────────┬──┬─────┬───┬──────┐",
     "   │  名        称  │ 形状寸法 (m)           │ 数 │    Ｖ    │ γ(  │     Ｗ     │",
     "   │                │                        │    │   (m$U3$Z)   │kN/m$U3$Z)│    (kN)    │",
     "   ├────────┼────────────┼──┼─────┼───┼──────┤"},
    "   │%-16s│%6.3fx%6.3fx%6.3f    │%4d│%10.3f│%6.3f│%12.3f│",
    "   │%-16s│%6.3fx%6.3fx%6.3fx1/%1d│%4d│%10.3f│%6.3f│%12.3f│",
    "   │    小  計      │                              │%10.3f│      │%12.3f│",
    "   ├────────┼────────────┬──┼─────┼───┼──────┤",
    "   ├────────┼────────────┴──┼─────┼───┼──────┤",
    "   ├────────┼───────────────┼─────┼───┼──────┤",
    "   │    合  計      │                              │%10.3f│      │%12.3f│",
    "   └────────┴───────────────┴─────┴───┴──────┘",
    "    《%c:%s》 重心の算定",
    {"   ┌────────┬──────┬────┬────┬──────┬──────┐",
     "   │  名        称  │   重  量   │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │",
     "   │                │   Ｗ (kN)  │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │"},
    "   ├────────┼──────┼────┼────┼──────┼──────┤",
    "   │%-16s│%12.3f│%8.3f│%8.3f│%12.3f│%12.3f│",
    "   │    小  計      │%12.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│",
    "   │    合  計      │%12.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│",
    "   └────────┴──────┴────┴────┴──────┴──────┘",
};

// Centroid-page lines shared by the cellular and the L-shaped layouts.
const char* const kCellVmHead1 = "   ┌────────┬─────┬────┬────┬──────┬──────┐";
const char* const kCellVmHead2 = "   │  名        称  │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │";
const char* const kCellVmHead3 = "   │                │  Ｗ (kN) │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │";
const char* const kCellVmSep = "   ├────────┼─────┼────┼────┼──────┼──────┤";
const char* const kCellVmRow = "   │%-16s│%10.3f│%8.3f│%8.3f│%12.3f│%12.3f│";
const char* const kCellVmTotal = "   │    合  計      │%10.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│";
const char* const kCellVmBottom = "   └────────┴─────┴────┴────┴──────┴──────┘";

// Prints b and l to two decimals only, and a subtotal centroid without the asterisk. "%8.3f" and
// "*%7.3f" both fill eight columns, so the ruled lines still meet.
const Layout kCellularLayout = {
    "    《%c:%s》",
    {"   ┌────────┬───────────┬─┬────┬────┬─────┐",
     "   │  名        称  │ 形状寸法 (m)         │数│   Ｖ   │%8s│    Ｗ    │",
     "   │                │                      │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │",
     "   ├────────┼───────────┼─┼────┼────┼─────┤"},
    "   │%-16s│%5.2fx%5.2fx%6.3f    │%2d│%8.3f│  %6.3f│%10.3f│",
    "   │%-16s│%5.2fx%5.2fx%6.3fx1/%1d│%2d│%8.3f│  %6.3f│%10.3f│",
    "   │    小  計      │                          │%8.3f│        │%10.3f│",
    "   ├────────┼───────────┬─┼────┼────┼─────┤",
    "   ├────────┼───────────┴─┼────┼────┼─────┤",
    "   ├────────┼─────────────┼────┼────┼─────┤",
    "   │    合  計      │                          │%8.3f│        │%10.3f│",
    "   └────────┴─────────────┴────┴────┴─────┘",
    "    《%c:%s》",
    {kCellVmHead1, kCellVmHead2, kCellVmHead3},
    kCellVmSep,
    kCellVmRow,
    "   │    小  計      │%10.3f│%8.3f│%8.3f│%12.3f│%12.3f│",
    kCellVmTotal,
    kCellVmBottom,
};

// Combines the size column of the caisson layout with the narrower number columns of the cellular
// one.
const Layout kLShapedLayout = {
    "    《%c:%s》 重量の算定",
    {"   ┌────────┬────────────┬─┬────┬────┬─────┐",
     "   │  名        称  │ 形状寸法 (m)           │数│   Ｖ   │%8s│    Ｗ    │",
     "   │                │                        │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │",
     "   ├────────┼────────────┼─┼────┼────┼─────┤"},
    "   │%-16s│%6.3fx%6.3fx%6.3f    │%2d│%8.3f│  %6.3f│%10.3f│",
    "   │%-16s│%6.3fx%6.3fx%6.3fx1/%1d│%2d│%8.3f│  %6.3f│%10.3f│",
    "   │    小  計      │                            │%8.3f│        │%10.3f│",
    "   ├────────┼────────────┬─┼────┼────┼─────┤",
    "   ├────────┼────────────┴─┼────┼────┼─────┤",
    "   ├────────┼──────────────┼────┼────┼─────┤",
    "   │    合  計      │                            │%8.3f│        │%10.3f│",
    "   └────────┴──────────────┴────┴────┴─────┘",
    "    《%c:%s》 重心の算定",
    {kCellVmHead1, kCellVmHead2, kCellVmHead3},
    kCellVmSep,
    kCellVmRow,
    "   │    小  計      │%10.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│",
    kCellVmTotal,
    kCellVmBottom,
};

// The caisson case leaves the switch and shares the final return, so a value outside the
// enumeration also gets the caisson layout.
const Layout& layout_of(TableLayout t) {
  switch (t) {
    case TableLayout::kCellular: return kCellularLayout;
    case TableLayout::kLShaped: return kLShapedLayout;
    case TableLayout::kCaisson: break;
  }
  return kCaissonLayout;
}

// The lines of a page after its count line: the empty line, the title, the
// headers, one line a printed row and one more for each printed row that
// ends or closes a group, and the three closing lines. The last row of a
// table is a subtotal, which writes no separator.
int page_lines(const std::vector<MemberRow>& rows) {
  // Six lines open a page and three close it, less the separator that the final subtotal is
  // counted for but does not write. A plain row, a last row and a subtotal give 8 + 1 + 2 + 2 =
  // 13, and the page has 6 + 1 + 2 + 1 + 3 = 13. The count holds only if the table ends in a
  // subtotal.
  int n = 8;
  for (const MemberRow& r : rows) {
    if (r.count > 0) n += r.kind != kRowPlain ? 2 : 1;
  }
  return n;
}

}  // namespace

// x and y are relative to the origin of the block, which calc_mtbl adds later. The returned
// reference points into the vector, so the next row added may invalidate it.
MemberRow& add_row(std::vector<MemberRow>& rows, const char* name, double b, double l, double h, int shape,
                   int count, double unit, double x, double y) {
  MemberRow r;
  common::copy_text(r.name, name, 16);
  r.b = b;
  r.l = l;
  r.h = h;
  r.shape = shape;
  r.count = count;
  r.unit = unit;
  r.x = x;
  r.y = y;
  rows.push_back(r);
  return rows.back();
}

namespace {

// A subtotal row holds no solid: its sizes and shape code are 0.
void add_subtotal(std::vector<MemberRow>& rows) {
  MemberRow s;
  common::copy_text(s.name, "    小  計");
  s.shape = 0;
  // A count above 0 keeps the subtotal on the pages, since wr_mtbl and page_lines pass over rows
  // whose count is 0 or less.
  s.count = 1;
  s.kind = kRowSubtotal;
  rows.push_back(s);
}

}  // namespace

// Marks the row before the subtotal as the last of its group, which makes wr_mtbl draw the line
// between them. If that row has a count of 0 the line is lost with it; close_printed is for such
// groups.
void close_group(std::vector<MemberRow>& rows) {
  if (!rows.empty() && rows.back().kind == kRowPlain) rows.back().kind = kRowLast;
  add_subtotal(rows);
}

// first is the index where the group starts. Trailing rows that will not be printed are passed
// over so that the mark lands on a printed one: with first = 0 and counts 2, 1, 0, k falls from 3
// to 2 and row 1 is marked.
void close_printed(std::vector<MemberRow>& rows, std::size_t first) {
  std::size_t k = rows.size();
  while (k > first + 1 && rows[k - 1].count <= 0) --k;
  if (k > first && rows[k - 1].kind == kRowPlain) rows[k - 1].kind = kRowLast;
  add_subtotal(rows);
}

// Fills the rows in place and accumulates the block totals from the rounded row values, so that
// the totals agree with the printed columns. Call it once for a set of rows: x and y are
// overwritten with absolute positions, and a second call would add the origin again.
void calc_mtbl(Quaywall& q, int slot, int mode, std::vector<MemberRow>& rows, bool round_sizes) {
  const common::WallBlock& blk = q.in.blk[slot];
  BlockResult& res = q.blk_res[slot][mode];
  res.sv = res.sw = res.swx = res.swy = 0;
  double gv = 0, gw = 0, gwx = 0, gwy = 0;  // sums of the current group
  for (MemberRow& r : rows) {
    // A subtotal takes the sums gathered since the previous one and adds nothing to the block
    // totals, otherwise its solids would be counted twice.
    if (r.kind == kRowSubtotal) {
      r.v = gv;
      r.w = gw;
      r.wx = gwx;
      r.wy = gwy;
      // An empty group, or one whose deductions cancel its solids, has no centroid; 0 is stored
      // instead of dividing by almost nothing.
      if (std::fabs(gw) < 0.0001) {
        r.x = r.y = 0;
      } else {
        r.x = rnd3(gwx / gw);
        r.y = rnd3(gwy / gw);
      }
      gv = gw = gwx = gwy = 0;
      continue;
    }
    // The product is divided by the signed shape code: a negative code deducts.
    if (round_sizes) {
      // Rounds each size before multiplying, so the volume follows from rounded sizes; the other
      // branch rounds only the result.
      r.v = rnd3(rnd3(r.h) * rnd3(r.l) * rnd3(r.b) / r.shape * r.count);
    } else {
      // The shape code must not be 0 here. A solid of 2 x 3 x 1 with code -2 and count 1 gives 6 /
      // -2 = -3, and with a unit weight of 24 its weight is -72.
      r.v = rnd3(r.b * r.l * r.h / r.shape * r.count);
    }
    res.sv += r.v;
    r.w = rnd3(r.v * r.unit);
    res.sw += r.w;
    r.x = rnd3(r.x + blk.x0);
    r.y = rnd3(r.y + blk.y0);
    // The moment uses the weight and the absolute position after rounding. A box of 144 at x = 1
    // and a deduction of -72 at x = 0.5 give moments 144 and -36, so the subtotal has x = 108 / 72
    // = 1.5.
    r.wx = rnd3(r.w * r.x);
    res.swx += r.wx;
    r.wy = rnd3(r.w * r.y);
    res.swy += r.wy;
    gv += r.v;
    gw += r.w;
    gwx += r.wx;
    gwy += r.wy;
  }
  // The block centroid comes from the block sums, not from the group centroids, and is 0 when the
  // total weight rounds to 0.
  if (rnd3(res.sw) == 0) {
    res.xg = res.yg = 0;
  } else {
    res.xg = rnd3(res.swx / res.sw);
    res.yg = rnd3(res.swy / res.sw);
  }
}

// Needs calc_mtbl to have run for the same slot, mode and rows, because the totals are read from
// the stored block result. An empty table writes nothing, neither to the list nor as a page.
void wr_mtbl(Quaywall& q, int slot, int mode, TextWriter& list, const std::vector<MemberRow>& rows,
             TableLayout layout) {
  const Layout& lo = layout_of(layout);
  const BlockResult& res = q.blk_res[slot][mode];
  const char letter = block_letter(q, slot);
  const char* bname = q.in.blk[slot].name;
  const char* label = mode == kWeightMode ? "   γ   " : " γ－γ'";
  if (rows.empty()) return;
  // One count serves both pages: the volume page has four header lines, the centroid page three
  // and a separator, and the rows and group lines correspond.
  const int count = page_lines(rows);
  const std::size_t last = rows.size() - 1;

  // The volume and weight page.
  PageName name = block_page_name(q, mode == kWeightMode ? "BKVV_" : "FKVV_", slot);
  common::pdt_form(list, common::kSamePage, name.text);
  TextWriter page;
  common::pfm_create(page, name.text, count);
  common::pfm_blank(page);
  common::pfm_line(page, lo.vv_title, letter, bname);
  common::pfm_line(page, "%s", lo.vv_head[0]);
  // The caisson header has no place for the label, and the surplus argument is then ignored.
  common::pfm_line(page, lo.vv_head[1], label);
  common::pfm_line(page, "%s", lo.vv_head[2]);
  common::pfm_line(page, "%s", lo.vv_head[3]);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const MemberRow& r = rows[k];
    if (r.count <= 0) continue;
    if (r.kind == kRowSubtotal) {
      common::pfm_line(page, lo.vv_sub, r.v, r.w);
      if (k != last) common::pfm_line(page, "%s", lo.vv_reopen);
      continue;
    }
    // The sign is dropped for printing: code -2 appears as x1/2 and code -1 as a plain box, and
    // the deduction shows only in the negative volume and weight.
    const int shape = std::abs(r.shape);
    if (shape == 1) {
      common::pfm_line(page, lo.vv_box, r.name, r.b, r.l, r.h, r.count, r.v, r.unit, r.w);
    } else {
      common::pfm_line(page, lo.vv_frac, r.name, r.b, r.l, r.h, shape, r.count, r.v, r.unit, r.w);
    }
    if (r.kind == kRowLast && k != last) common::pfm_line(page, "%s", lo.vv_close);
  }
  common::pfm_line(page, "%s", lo.vv_sep_total);
  common::pfm_line(page, lo.vv_total, res.sv, res.sw);
  common::pfm_line(page, "%s", lo.vv_bottom);
  common::pfm_close(page);

  // The centroid page.
  name = block_page_name(q, mode == kWeightMode ? "BKVM_" : "FKVM_", slot);
  common::pdt_form(list, common::kSamePage, name.text);
  common::pfm_create(page, name.text, count);
  common::pfm_blank(page);
  common::pfm_line(page, lo.vm_title, letter, bname);
  for (const char* h : lo.vm_head) common::pfm_line(page, "%s", h);
  common::pfm_line(page, "%s", lo.vm_sep);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const MemberRow& r = rows[k];
    if (r.count <= 0) continue;
    if (r.kind == kRowSubtotal) {
      common::pfm_line(page, lo.vm_sub, r.w, r.x, r.y, r.wx, r.wy);
    } else {
      common::pfm_line(page, lo.vm_row, r.name, r.w, r.x, r.y, r.wx, r.wy);
    }
    // The centroid columns are never merged, so the same separator serves before and after a
    // subtotal.
    if (r.kind != kRowPlain && k != last) common::pfm_line(page, "%s", lo.vm_sep);
  }
  common::pfm_line(page, "%s", lo.vm_sep);
  common::pfm_line(page, lo.vm_total, res.sw, res.xg, res.yg, res.swx, res.swy);
  common::pfm_line(page, "%s", lo.vm_bottom);
  common::pfm_close(page);
}

}  // namespace quaywall
