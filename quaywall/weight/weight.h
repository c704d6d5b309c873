#pragma once
// Routines of the wall weight and buoyancy step (壁体重量及び浮力) shared by
// its source files: the block walk and dispatch, the block routines by type,
// the sums per study point and the member tables.
//
// Every block routine fills blk_res[slot][mode] of its block, writes its own
// pages and names each of them in the open print-data list with "$0  NAME".
// In the buoyancy mode a block that lies wholly at or above R.W.L. writes the
// no-buoyancy page instead and returns -1; otherwise a routine returns 0.
#include <optional>
#include <vector>

#include "platform/text_file.h"
#include "quaywall/state.h"

namespace quaywall {

using platform::TextWriter;

// ---- the step (calc_wt.cpp)

// The letter of the block in slot: 'A' + its print position.
char block_letter(const Quaywall& q, int slot);

// True when the block in slot belongs to study point i: a stored block
// (type not negative) flagged 1 in the point's blk_on. The one membership
// rule of the computation and of the sums.
bool on_point(const Quaywall& q, int i, int slot);

// True when the block belongs to one of the study points in use.
bool in_use(const Quaywall& q, int slot);

// The slots of the blocks that study point i carries (every block in use when
// i is negative), in print order: by print position, then by slot.
std::vector<int> blocks_in_order(const Quaywall& q, int i);

// The weight of every block in use, with its pages, between the forms
// KBW_BLK and KBW_BXY.
int wt_list(Quaywall& q, TextWriter& list);

// The buoyancy of every block in use, between the forms KBW_FRK and KBW_BXY.
int calc_fu(Quaywall& q, TextWriter& list);

// The no-buoyancy page PREFIX_<c><slot>.PFM of a block wholly at or above
// R.W.L.: sets the buoyancy of the block to 0 and returns -1.
int no_buoyancy(Quaywall& q, int slot, TextWriter& list, const char* prefix);

// A page name PREFIX_<c><slot>.PFM ("BKNI_", ...), at most 15 characters.
struct PageName {
  char text[32];
};
PageName block_page_name(const Quaywall& q, const char* prefix, int slot);

// Stops the run with an "error" box naming the block: for input by which the
// block cannot be weighed (a zero volume, length or cell count).
[[noreturn]] void block_error(const Quaywall& q, int slot, const char* what);

// ---- polygon blocks (polygon.cpp)

// The weight of a polygon block (type 0), its outline cut at R.W.L. where the
// unit weights above and below water differ, and its buoyancy from the part
// of the outline below R.W.L.
int poly_weight(Quaywall& q, int slot, TextWriter& list);
int poly_buoyancy(Quaywall& q, int slot, TextWriter& list);

// Elementary pieces of a divided polygon, as parallel arrays.
struct Pieces {
  std::vector<double> cx, cy, b, h;  // centroid and the two extents
  std::vector<int> kind;             // 3 triangle, 4 rectangle
  std::vector<int> flag;             // 0 above R.W.L. (or the whole outline), 1 below
  int count() const { return static_cast<int>(kind.size()); }
};

// The piece table of a polygon block, written into the list as field lines
// of the forms KBW_BK00 to KBW_BK04.
int wt_poly(Quaywall& q, int slot, const Pieces& pc, int mode, TextWriter& list);

// ---- rectangle, box of given weight, catalogue block (simple_blocks.cpp)

// The weight of a rectangle block (type 1), in two parts where R.W.L. cuts
// it and the unit weights differ, and its buoyancy.
int wt_rect(Quaywall& q, int slot, TextWriter& list);
int fu_rect(Quaywall& q, int slot, TextWriter& list);
// The weight or the buoyancy (by mode) of a box of given weight (type 4),
// whose unit weights follow from that weight and its volume.
int wt_box(Quaywall& q, int slot, TextWriter& list, int mode);
// The weight or the buoyancy of a catalogue block (type 8) from its record
// in the block catalogue.
int wt_cat(Quaywall& q, int slot, TextWriter& list, int mode);

// ---- caisson (caisson.cpp)

// The weight of a caisson (type 2) as a member table of the concrete and the
// fill of its cells, for the whole block.
int wt_kes(Quaywall& q, int slot, TextWriter& list);

// Distinct values of widths (within 0.0001 of the width that opened a
// group) with the number of widths in each, in order of first appearance.
void uniq_w(const double widths[], int n, std::vector<double>& values, std::vector<int>& counts);

// Every pair of a value of list b (outer) and a value of list a (inner) with
// the product of their counts.
void pair_w(const std::vector<double>& a, const std::vector<int>& a_counts, const std::vector<double>& b,
            const std::vector<int>& b_counts, std::vector<double>& out_a, std::vector<double>& out_b,
            std::vector<int>& out_counts);

// The cells of a caisson or a cellular block across the wall (x relative to
// the block origin). Stops with an "error" box for a block without cells.
struct CellGeometry {
  std::vector<double> c;  // centre of every cell across the wall
  double c_mean = 0;      // mean of the cell centres
  double c_w = 0;         // mean weighted by the cell widths
  double c_h = 0;         // mean weighted by the cell widths less the two vertical haunches
  double p_mean = 0;      // mean of the partition centres (0 with one cell across)
  // The mean centre of the cells whose width across is w (within 0.0001).
  double x_of(const common::WallBlock& b, double w) const;
};
CellGeometry cell_geometry(const Quaywall& q, int slot);

// The concrete members of a caisson and its cell geometry.
struct CaissonModel : CellGeometry {
  std::vector<MemberRow> rows;  // 11, 9, 7 or 5 member rows
};
CaissonModel kes_mdl(const Quaywall& q, int slot);

// ---- caisson buoyancy and the footing haunch cut at R.W.L. (caisson_buoyancy.cpp)

// Where R.W.L. lies on a caisson or a cellular block: above its top (L1),
// within the box or frame above the footing haunches (L2), within the footing
// haunches, within the footings (L3), or at or below the block bottom.
enum class CutState { kSubmerged = 0, kBodyCut = 1, kHaunchCut = 2, kFootingCut = 3, kDry = 4 };
CutState cut_state(const common::WallBlock& b, double rwl);

// The footing rows by the footing arrangement sub, with d the height of the
// footing haunch above R.W.L.: the number of footings, the x of a footing,
// and the part of the haunch below R.W.L. as a triangle (base b_t at x_t)
// and a rectangle (width b_r at x_r); x relative to the block origin. No
// footing: all zero.
struct FootingHaunch {
  int n_f = 0;
  double x_f = 0, b_t = 0, x_t = 0, b_r = 0, x_r = 0;
};
FootingHaunch footing_haunch(const common::WallBlock& b, double d);

// The buoyancy of a caisson: γw times its outer volume below R.W.L.
int fu_kes(Quaywall& q, int slot, TextWriter& list);

// ---- cellular block (cellular.cpp)

// The weight or the buoyancy of a cellular block (type 3) as a member table
// of the frame and the fill of its cells, for the whole block.
int wt_cel(Quaywall& q, int slot, TextWriter& list, int mode);

// ---- L-shaped blocks (l_block.cpp, l_block_inclined.cpp)

// The weight or the buoyancy of an L-shaped block (type 5) as a member table
// of the concrete and the fill between the buttresses, for the whole block;
// subtype 3, the inclined front wall, goes to wt_lblk3, which also writes
// CHECK_L.CSV.
int wt_lblk(Quaywall& q, int slot, TextWriter& list, int mode);
int wt_lblk3(Quaywall& q, int slot, TextWriter& list, int mode);

// Two levels closer than this are one level: a water line within it of a
// member's top or bottom lies at that top or bottom. Levels formed by adding
// sizes to a block origin carry binary digits that the typed levels lack
// (-12.5 + 0.8 lies 6.7e-16 below -11.7).
constexpr double kLevelTol = 0.0001;

// One piece of a fill layer of an L-shaped block, above or below R.W.L.
struct FillPiece {
  char name[17] = {};  // the layer name, at most 16 Shift-JIS bytes
  double t = 0;        // thickness
  double unit = 0;     // unit weight in this mode
  bool counts = false; // whether the piece enters the table of this mode
};

// The fill layers from the level top down, cut at the water level w (both
// in one frame); the last layer reaches down to last_bottom when given. A
// layer wholly above or below water keeps its thickness; a water line at a
// layer's top (within kLevelTol) leaves it wholly below water, one at its
// bottom wholly above.
std::vector<FillPiece> fill_pieces(const common::WallBlock& b, double top, std::optional<double> last_bottom, double w,
                                   int mode);

// ---- weight, inertia and buoyancy per study point (point_sums.cpp)

// The sections of the list with one page per study point: the weights
// (KBW_BLV, pages M_BKV), the seismic inertia forces (KBW_BLH, M_BKH) and
// the buoyancies (KBW_FRV, M_FKV).
int wr_blv(Quaywall& q, TextWriter& list);
int wr_blh(Quaywall& q, TextWriter& list);
int wr_frv(Quaywall& q, TextWriter& list);
// The page of study point i with the blocks it carries, per metre of wall,
// and their sums with the moments about the point into g[i]: the weight
// (w, mw), the inertia force kh_in times the weight (wh, mwh) and the
// buoyancy (wf, mwf; none with R.W.L. at or below the plane).
int pt_wt(Quaywall& q, int i, TextWriter& list);
int pt_kh(Quaywall& q, int i, TextWriter& list);
int pt_fu(Quaywall& q, int i, TextWriter& list);

// ---- member tables (member_table.cpp)

enum class TableLayout { kCaisson, kCellular, kLShaped };

// Appends a row; name is cut to 16 bytes at a character boundary.
MemberRow& add_row(std::vector<MemberRow>& rows, const char* name, double b, double l, double h, int shape,
                   int count, double unit, double x, double y);
// Marks the last row as the end of its group and appends the subtotal row.
void close_group(std::vector<MemberRow>& rows);
// Marks the last row from index first on that is printed (count above 0) as
// the end of its group, so that the closing separator follows what the page
// shows, and appends the subtotal row.
void close_printed(std::vector<MemberRow>& rows, std::size_t first);

// Volumes, weights and moments of the rows (x, y made absolute) and the
// block totals in blk_res[slot][mode]. With round_sizes, B, L and H of a row
// are each rounded to 0.001 before their product.
void calc_mtbl(Quaywall& q, int slot, int mode, std::vector<MemberRow>& rows, bool round_sizes = false);

// The volume and weight page and the centroid page of the table.
void wr_mtbl(Quaywall& q, int slot, int mode, TextWriter& list, const std::vector<MemberRow>& rows,
             TableLayout layout);

}  // namespace quaywall
