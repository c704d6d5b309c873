// Reader of the wall-block file kbwblk.cal: two header lines, 20 wall blocks
// (壁体ブロック) whose type line selects the layout of the rest of the record,
// the print order of the blocks and the catalogue of standard blocks
// (カタログブロック).
//
// Every line of a layout must be present: a file that ends early is an error
// naming the line it lacks. Counts are tested against their capacities where
// they are read, before any of them drives a read loop.
#include <array>
#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <type_traits>

#include "common/readers.h"
#include "common/text_input.h"
#include "platform/format.h"
#include "platform/process.h"

namespace common {

namespace {

// Values on one line of a long table (px, sx, dx, tbl).
constexpr int kPerLine = 10;
// Reserved integers at the end of a record: polygon and catalogue layouts
// carry three, the given-weight layout five.
constexpr int kOptShort = 3;
constexpr int kOptLong = 5;

// The unit of the reals of a row or table: levels, coordinates and lengths
// (m) are bounded by kMaxMetres, the others by kMaxReal.
enum class Unit { kOther, kMetres };
constexpr Unit kMetres = Unit::kMetres;

// The file being read and the record being read, for the messages.
class BlockFile {
 public:
  explicit BlockFile(InputFile& f) : f_(f) {}

  InputFile& file() { return f_; }

  // Sets the record named in the messages ("3 番目のブロック", ...).
  void record(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
    va_list ap;
    va_start(ap, fmt);
    platform::vformat_to(rec_, sizeof rec_, fmt, ap);
    va_end(ap);
  }

  // Reads the next line, which the layout requires; `field` names what it holds.
  const char* need(const char* field) { return f_.need(describe(field)); }

  // A line of integers or reals, read with the rules of sscanf.
  template <class... T>
  int values(const char* field, T&&... v) {
    return f_.need_values(describe(field), v...);
  }

  // A line of one integer that the layout requires (InputFile::one_int).
  int one_int(const char* field, const char* message) {
    need(field);
    return f_.one_int(what_, message);
  }

  // A text line, copied whole into its field and cut to the field's capacity.
  template <std::size_t N>
  void text(const char* field, char (&dst)[N]) {
    const char* line = need(field);
    f_.check_text(what_);
    copy_text(dst, line);
  }

  // `count` values of arr from index `first`, on one line; the values are
  // levels, coordinates or lengths (m) when `unit` is kMetres.
  template <class T, std::size_t N>
  void row(const char* field, std::array<T, N>& arr, int first, int count, Unit unit = Unit::kOther) {
    char what[48];
    if (count == static_cast<int>(N)) {
      platform::format_to(what, sizeof what, "%s", field);
    } else {
      platform::format_to(what, sizeof what, "%s [%d..%d]", field, first, first + count - 1);
    }
    if constexpr (std::is_floating_point_v<T>) {
      if (unit == Unit::kMetres) {
        f_.need_each(describe(what), count, [&](int k) { return metres(arr[first + k]); });
        return;
      }
    }
    f_.need_each(describe(what), count, [&](int k) -> T& { return arr[first + k]; });
  }

  // The whole array, ten values a line and the rest on a last, shorter line.
  template <class T, std::size_t N>
  void table(const char* field, std::array<T, N>& arr, Unit unit = Unit::kOther) {
    for (int first = 0; first < static_cast<int>(N); first += kPerLine) {
      int rest = static_cast<int>(N) - first;
      row(field, arr, first, rest < kPerLine ? rest : kPerLine, unit);
    }
  }

  // A count on a line of its own, tested against 0 to max before it is stored.
  // A line that cannot be read leaves the count as it was.
  template <class T>
  void count(const char* field, T& dst, int max) {
    int v = dst;
    values(field, v);
    check_count(f_, 0, what_, v, max);
    dst = static_cast<T>(v);
  }

 private:
  // The field named with its record, for the messages; valid until the next call.
  const char* describe(const char* field) {
    platform::format_to(what_, sizeof what_, "%s の %s", rec_, field);
    return what_;
  }

  InputFile& f_;
  char rec_[64] = {};
  char what_[128] = {};
};

// Common head of every stored record, after the type line.
void read_head(BlockFile& bf, WallBlock& b) {
  bf.values("sub", b.sub);
  bf.values("rsv4", b.rsv4);
  bf.text("name", b.name);
  bf.values("x0", metres(b.x0));
  bf.values("y0", metres(b.y0));
  bf.values("vc", b.vc);
  bf.values("gam", b.gam, b.gam_w, b.gam_s, b.rsv80[0], b.rsv80[1], b.rsv80[2]);
  bf.values("lbl_x", metres(b.lbl_x), metres(b.lbl_y));
  bf.values("xg", metres(b.xg), metres(b.yg));
}

// Polygon layout (types -1, 0 and 1).
void read_polygon(BlockFile& bf, WallBlock& b) {
  bf.count("n", b.n, kPolyVertices);
  bf.values("n_rsv", b.n_rsv);
  bf.table("px", b.px, kMetres);
  bf.table("py", b.py, kMetres);
  bf.row("opt", b.opt, 0, kOptShort);
}

// Box layouts: caisson (2) and cellular block (3) with single-precision
// drawing points, L-shaped block (5) with double-precision section points.
void read_box(BlockFile& bf, WallBlock& b, int type) {
  bf.count("nx", b.nx, kMaxCells);
  bf.count("ny", b.ny, kMaxCells);
  bf.row("hgt", b.hgt, 0, 4, kMetres);
  bf.row("wid", b.wid, 0, 4, kMetres);
  bf.row("len", b.len, 0, 4, kMetres);
  bf.row("hch", b.hch, 0, 4, kMetres);
  bf.row("cw_x", b.cw_x, 0, kMaxCells, kMetres);
  bf.row("cw_y", b.cw_y, 0, kMaxCells, kMetres);
  bf.count("n_fill", b.n_fill, kMaxFill);
  for (int k = 0; k < kMaxFill; ++k) {
    char field[24];
    platform::format_to(field, sizeof field, "fill_name [%d]", k);
    bf.text(field, b.fill_name[k]);
  }
  bf.row("fill_t", b.fill_t, 0, kMaxFill, kMetres);
  bf.row("fill_gs", b.fill_gs, 0, kMaxFill);
  bf.row("fill_g", b.fill_g, 0, kMaxFill);
  bf.row("fill_gw", b.fill_gw, 0, kMaxFill);
  const int max_pts = (type == 5) ? kLblkPoints : kBoxPoints;
  bf.count("n_out", b.n_out, max_pts);
  if (type == 5) {
    bf.table("dx", b.dx, kMetres);
    bf.table("dy", b.dy, kMetres);
  } else {
    bf.table("sx", b.sx, kMetres);
    bf.table("sy", b.sy, kMetres);
  }
  bf.count("n_pts", b.n_pts, max_pts);
}

// The catalogue index of a catalogue block as read and the line it stood on;
// it is tested once the catalogue itself has been read.
struct CatalogueRef {
  int cat_no = 0;
  int line = 0;  // 0: the block is no catalogue block
};

// Given-weight layout (4) and catalogue layout (8).
CatalogueRef read_weight_box(BlockFile& bf, WallBlock& b, int type) {
  bf.values("w", b.w);
  bf.values("b", metres(b.b));
  bf.values("h", metres(b.h));
  bf.values("l", metres(b.l));
  bf.row("bx", b.bx, 0, 4, kMetres);
  bf.row("by", b.by, 0, 4, kMetres);
  bf.values("coef", b.coef);
  CatalogueRef ref;
  if (type == 8) {
    ref.cat_no = b.cat_no;
    bf.values("cat_no", ref.cat_no);
    ref.line = bf.file().line_no();
    bf.values("mirror", b.mirror);
  }
  bf.table("tbl", b.tbl);
  bf.row("opt", b.opt, 0, type == 8 ? kOptShort : kOptLong);
  return ref;
}

// One catalogue record; outline points and lines are stored from index 1.
void read_catalogue(BlockFile& bf, CatalogueBlock& c) {
  bf.text("name", c.name);
  bf.text("name2", c.name2);
  // The file gives width, height, length, volume, then the centroid.
  bf.values("b", metres(c.b), metres(c.h), metres(c.l), c.v, metres(c.xg), metres(c.yg));
  bf.count("n_dep", c.n_dep, kMaxDepths);
  for (int i = 0; i < c.n_dep; ++i) bf.values("dep", metres(c.dep[i]), c.dep_rsv[i], c.dvol[i]);
  bf.count("n_cp", c.n_cp, kCatPoints - 1);
  for (int i = 1; i <= c.n_cp; ++i) bf.values("cp_x", metres(c.cp_x[i]), metres(c.cp_y[i]));
  bf.count("n_cl", c.n_cl, kCatPoints - 1);
  for (int i = 1; i <= c.n_cl; ++i) {
    bf.values("cl_a", c.cl_a[i], c.cl_b[i]);
    // Each line joins two outline points of this record.
    for (int p : {c.cl_a[i], c.cl_b[i]}) {
      if (p < 1 || p > c.n_cp) {
        bf.file().error(0, "外形線の点番号 (%d) が 1 から %d の範囲にありません。", p, c.n_cp);
      }
    }
  }
}

}  // namespace

int rd_blk(InputModel& in) {
  InputFile f("kbwblk.cal");
  if (!f.open()) {
    platform::stop_error(
        "初期条件設定ファイル (KBWBLK.INR) が見つかりません。\nインストールが正常に行われていない可能性があります。");
  }
  BlockFile bf(f);

  bf.record("ヘッダ");
  bf.values("blk_h1", in.bh.blk_h1);
  bf.values("blk_h2", in.bh.blk_h2);

  std::array<CatalogueRef, kMaxBlocks> cat_ref{};

  for (int i = 0; i < kMaxBlocks; ++i) {
    WallBlock& b = in.blk[i];
    bf.record("%d 番目のブロック", i + 1);
    const int type = bf.one_int("type", "ブロックの種類 (type) が整数として読めません。");
    switch (type) {
      case -1:
      case 0:
      case 1:
        b.type = static_cast<short>(type);
        read_head(bf, b);
        read_polygon(bf, b);
        break;
      case 2:
      case 3:
      case 5:
        b.type = static_cast<short>(type);
        read_head(bf, b);
        read_box(bf, b, type);
        break;
      case 4:
      case 8:
        b.type = static_cast<short>(type);
        read_head(bf, b);
        cat_ref[i] = read_weight_box(bf, b, type);
        break;
      default:
        // Any other type is the type line alone; the record stays as it was.
        break;
    }
  }

  bf.record("ブロックの印刷順");
  bf.row("blk_no", in.blk_no, 0, kMaxBlocks);
  for (int i = 0; i < kMaxBlocks; ++i) {
    if (in.blk_no[i] < 0 || in.blk_no[i] >= kMaxBlocks) {
      f.error(0, "%d 番目のブロックの blk_no (%d) が 0 から %d の範囲にありません。", i + 1, in.blk_no[i],
              kMaxBlocks - 1);
    }
  }

  bf.record("カタログ");
  bf.count("n_cat", in.n_cat, kMaxCatalogue);
  for (int k = 0; k < in.n_cat; ++k) {
    bf.record("%d 番目のカタログブロック", k + 1);
    read_catalogue(bf, in.cat[k]);
  }

  // A catalogue block refers to a record of the catalogue just read.
  for (int i = 0; i < kMaxBlocks; ++i) {
    const CatalogueRef& r = cat_ref[i];
    if (r.line == 0) continue;
    if (in.n_cat == 0) {
      f.error(r.line, "%d 番目のブロックの cat_no (%d): カタログブロックがありません。", i + 1, r.cat_no);
    }
    if (r.cat_no < 0 || r.cat_no >= in.n_cat) {
      f.error(r.line, "%d 番目のブロックの cat_no (%d) がカタログの範囲 (0 から %d) にありません。", i + 1,
              r.cat_no, in.n_cat - 1);
    }
    in.blk[i].cat_no = static_cast<short>(r.cat_no);
  }

  f.close();
  return 0;
}

}  // namespace common
