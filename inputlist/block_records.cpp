// The block records of the check list's print list: one fixed print form per
// wall block in use, by its type, with the block's input values in the form's
// fields, and keep-together lines so that a record is not split over pages.
#include <algorithm>

#include "common/geometry.h"
#include "common/print_data.h"
#include "inputlist/check_list.h"
#include "inputlist/page_text.h"

namespace inputlist {

using common::pdt_field;
using common::pdt_form;
using common::WallBlock;

namespace {

// "$R  n" with the count in two columns, as this list writes it.
void keep_together(TextWriter& list, int n) { list.printf("$R  %2d\n", n); }

// The two fields that every first form begins with: the block letter and its name.
void block_head(const InputModel& in, int j, TextWriter& list) {
  pdt_field(list, 0, "%cブロック", block_letter(in.blk_no[j]));
  pdt_field(list, 1, "《%s》", in.blk[j].name);
}

// Vertex v + 1 of a polygon in fields f, f + 1, f + 2, or the dash group when
// the row of three has no such vertex.
void vertex_group(const WallBlock& b, int v, int f, TextWriter& list) {
  if (v < b.n) {
    pdt_field(list, f, "%2d│", v + 1);
    pdt_field(list, f + 1, "%8.3f", b.px[v]);
    pdt_field(list, f + 2, "%8.3f", b.py[v]);
  } else {
    pdt_field(list, f, "--│");
    pdt_field(list, f + 1, "--------");
    pdt_field(list, f + 2, "--------");
  }
}

void polygon_record(const WallBlock& b, TextWriter& list) {
  pdt_field(list, 2, "%7.3f", b.gam_s);
  pdt_field(list, 3, "%7.3f", b.gam);
  pdt_field(list, 4, "%7.3f", b.gam_w);
  pdt_field(list, 5, "%8.3f", b.x0);
  pdt_field(list, 6, "%8.3f", b.y0);
  // The vertices, three to a row.
  for (int v = 0; v < b.n; v += 3) {
    pdt_form(list, common::kSamePage, "KBW_BKN1.PFM");
    vertex_group(b, v, 0, list);
    vertex_group(b, v + 1, 3, list);
    vertex_group(b, v + 2, 6, list);
  }
  pdt_form(list, common::kSamePage, "KBW_BKN2.PFM");
}

void rectangle_record(const WallBlock& b, TextWriter& list) {
  pdt_field(list, 2, "%8.3f", b.px[0]);
  pdt_field(list, 3, "%8.3f", b.py[0]);
  pdt_field(list, 4, "%7.3f", b.gam_s);
  pdt_field(list, 5, "%7.3f", b.gam);
  pdt_field(list, 6, "%7.3f", b.gam_w);
  pdt_field(list, 7, "%8.3f", b.x0);
  pdt_field(list, 8, "%8.3f", b.y0);
}

void given_weight_record(const WallBlock& b, TextWriter& list) {
  pdt_field(list, 2, "%9.3f", b.w);
  pdt_field(list, 3, "%8.3f", b.vc);
  pdt_field(list, 4, "%8.3f", b.b);
  pdt_field(list, 5, "%8.3f", b.h);
  pdt_field(list, 6, "%8.3f", b.l);
  pdt_field(list, 7, "%4.2f", b.coef);
  pdt_field(list, 8, "%8.3f", b.xg);
  pdt_field(list, 9, "%8.3f", b.yg);
  pdt_field(list, 10, "%8.3f", b.gam);
  pdt_field(list, 11, "%8.3f", b.gam_w);
  pdt_field(list, 12, "%8.3f", b.x0);
  pdt_field(list, 13, "%8.3f", b.y0);
}

// A catalogue block: its centroid relative to its origin, and the side it faces.
void catalogue_record(const WallBlock& b, TextWriter& list) {
  pdt_field(list, 3, "%8.3f", b.vc);
  pdt_field(list, 4, "%8.3f", b.b);
  pdt_field(list, 5, "%8.3f", b.h);
  pdt_field(list, 6, "%8.3f", b.l);
  pdt_field(list, 8, "%8.3f", b.xg - b.x0);
  pdt_field(list, 9, "%8.3f", b.yg - b.y0);
  pdt_field(list, 10, "%8.3f", b.gam);
  pdt_field(list, 12, "%8.3f", b.x0);
  pdt_field(list, 13, "%8.3f", b.y0);
  pdt_field(list, 14, "%s", b.mirror == 0 ? "左向き" : "右向き");
}

// The fill layers of a caisson, cellular block or L-shaped block, behind the
// form that introduces them.
void fill_layers(const WallBlock& b, const char* intro, TextWriter& list) {
  if (b.n_fill <= 0) return;
  pdt_form(list, common::kSamePage, intro);
  for (int m = 0; m < b.n_fill; ++m) {
    pdt_form(list, common::kSamePage, "KBW_BKS4.PFM");
    pdt_field(list, 0, "%6.3f", b.fill_t[m]);
    pdt_field(list, 1, "%-16s", b.fill_name[m]);
    pdt_field(list, 2, "%6.3f", b.fill_gs[m]);
    pdt_field(list, 3, "%6.3f", b.fill_g[m]);
    pdt_field(list, 4, "%6.3f", b.fill_gw[m]);
  }
  pdt_form(list, common::kSamePage, "KBW_BKS5.PFM");
}

const char* lblock_shape(int sub) {
  switch (sub) {
    case 1: return "フーチング水平";
    case 2: return "フーチング台形";
    case 3: return "前 壁 傾 斜   ";
    default: return "フーチングなし";
  }
}

void lblock_record(const WallBlock& b, TextWriter& list) {
  pdt_field(list, 2, "%s", lblock_shape(b.sub));
  pdt_field(list, 3, "%7.3f", b.x0);
  pdt_field(list, 4, "%7.3f", b.y0);
  pdt_field(list, 5, "%7.3f", b.gam);
  pdt_field(list, 6, "%7.3f", b.gam_w);
  pdt_field(list, 7, "%6.3f", b.wid[0]);
  pdt_field(list, 8, "%6.3f", b.hgt[0]);
  pdt_field(list, 9, "%6.3f", b.len[0]);
  pdt_field(list, 10, "%6.3f", b.wid[1]);
  pdt_field(list, 11, "%6.3f", b.hgt[1]);
  pdt_field(list, 12, "%6.3f", b.len[1]);
  pdt_field(list, 13, "%6.3f", b.wid[2]);
  pdt_field(list, 14, "%6.3f", b.hgt[2]);
  pdt_field(list, 15, "%6.3f", b.hch[0]);
  if (b.sub < 3) {
    // The toe slab of the shapes with a footing.
    pdt_field(list, 16, "%6.3f", b.wid[3]);
    pdt_field(list, 17, "%6.3f", b.hgt[3]);
    pdt_field(list, 18, "%6.3f", b.hch[1]);
  }
  fill_layers(b, "KBW_BKL2.PFM", list);
}

const char* box_shape(int sub) {
  switch (sub) {
    case 1: return "水平形状、両側";
    case 2: return "台形形状、両側";
    case 3: return "水平形状、片側";
    case 4: return "台形形状、片側";
    default: return "フーチングなし";
  }
}

// A dimension of a caisson or cellular block; one below 0.0001 is not given and shows as dashes.
void box_dimension(TextWriter& list, int field, double v) {
  if (v < 0.0001) {
    pdt_field(list, field, "------");
  } else {
    pdt_field(list, field, "%6.3f", v);
  }
}

void box_record(const WallBlock& b, TextWriter& list) {
  pdt_field(list, 2, "%s", box_shape(b.sub));
  pdt_field(list, 3, "%7.3f", b.gam);
  pdt_field(list, 4, "%7.3f", b.gam_w);
  box_dimension(list, 5, b.wid[0]);
  box_dimension(list, 6, b.wid[2]);
  box_dimension(list, 7, b.wid[3]);
  box_dimension(list, 8, b.len[0]);
  box_dimension(list, 9, b.len[1]);
  box_dimension(list, 10, b.len[2]);
  box_dimension(list, 11, b.hgt[0]);
  box_dimension(list, 12, b.hgt[1]);
  box_dimension(list, 13, b.wid[1]);
  box_dimension(list, 14, b.hgt[2]);
  box_dimension(list, 15, b.hch[2]);
  pdt_field(list, 16, "%3d", b.nx);
  pdt_field(list, 17, "%3d", b.ny);
  pdt_field(list, 18, "%6.3f", b.cw_x[0]);
  pdt_field(list, 19, "%6.3f", b.cw_y[0]);
  pdt_field(list, 20, "%8.3f", b.x0);
  pdt_field(list, 21, "%8.3f", b.y0);
  // The further cell widths across and lengths along, side by side.
  for (int m = 1; m < std::max(b.nx, b.ny); ++m) {
    pdt_form(list, common::kSamePage, "KBW_BKS1.PFM");
    if (m < b.nx) {
      pdt_field(list, 0, "%6.3f", b.cw_x[m]);
    } else {
      pdt_field(list, 0, "------");
    }
    if (m < b.ny) {
      pdt_field(list, 1, "%6.3f", b.cw_y[m]);
    } else {
      pdt_field(list, 1, "------");
    }
  }
  pdt_form(list, common::kSamePage, "KBW_BKS2.PFM");
  pdt_field(list, 0, "%6.3f", b.hch[0]);
  fill_layers(b, "KBW_BKS3.PFM", list);
}

// The first form of a block's record and its keep-together count (0: none).
struct RecordForm {
  const char* form;
  int keep;
};

RecordForm record_form(const WallBlock& b) {
  switch (b.type) {
    case 0: return {"KBW_BKN0.PFM", (b.n + 2) / 3 + 9};
    case 1: return {"KBW_BKK.PFM", 0};
    case 4: return {"KBW_BKH.PFM", 0};
    case 8: return {"KBW_BKSK.PFM", 0};
    case 5:
      if (b.sub < 3) return {"KBW_BKL0.PFM", b.n_fill + 21};
      return {b.sub == 3 ? "KBW_BKL1.PFM" : "KBW_BKL3.PFM", b.n_fill + 20};
    default: return {"KBW_BKS0.PFM", std::max(b.nx, b.ny) + b.n_fill + 23};
  }
}

void block_record(const InputModel& in, int j, bool first, TextWriter& list) {
  const WallBlock& b = in.blk[j];
  const RecordForm rf = record_form(b);
  if (!first && rf.keep > 0) keep_together(list, rf.keep);
  pdt_form(list, first ? common::kNewPage : common::kSamePage, rf.form);
  block_head(in, j, list);
  switch (b.type) {
    case 0: polygon_record(b, list); break;
    case 1: rectangle_record(b, list); break;
    case 4: given_weight_record(b, list); break;
    case 8: catalogue_record(b, list); break;
    case 5: lblock_record(b, list); break;
    default: box_record(b, list); break;
  }
}

}  // namespace

void chk_block(const InputModel& in, TextWriter& list) {
  bool first = true;
  // By print position (the block letter), and within one position by index.
  for (int p = 0; p < common::kMaxBlocks; ++p) {
    for (int j = 0; j < common::kMaxBlocks; ++j) {
      if (in.blk_no[j] != p || !common::blk_in_use(in, j)) continue;
      block_record(in, j, first, list);
      first = false;
    }
  }
  common::pdt_end(list);
}

}  // namespace inputlist
