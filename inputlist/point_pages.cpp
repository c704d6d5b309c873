// The pages of the study points (検討点), the other external forces (その他の
// 外力) and the construction points of the dimension lines (寸法線用構成点).
#include <algorithm>

#include "common/print_data.h"
#include "inputlist/check_list.h"
#include "inputlist/page_text.h"

namespace inputlist {

using common::pfm_blank;
using common::pfm_line;

namespace {

// The lead of a study point's line in a list: the list's caption before the
// first point, blanks of the same width before the others.
void point_lead(TextWriter& out, int i, const char* caption) {
  lead(out, i == 0 ? caption : "                   ");
}

// The wall-back points that bound the soil layers, one line a point.
void wall_back_lines(const InputModel& in, TextWriter& out) {
  for (int i = 0; i < in.dc.n_pt; ++i) {
    const common::StudyPoint& p = in.pt[i];
    point_lead(out, i, " ◎ 土圧作用点     ");
    for (int k = 0; k < p.n_bk; ++k) {
      if (k == 0) {
        out.printf("%c点  ", point_letter(i));
      } else {
        lead(out, "                        ");
      }
      pfm_line(out, " %d(%7.3f,%7.3f)", k + 1, p.bk_x[k], p.bk_y[k]);
    }
    // A point without wall-back points still ends its line, so that the next
    // point's text does not join it.
    if (p.n_bk == 0) end_line(out);
  }
}

// The backfill soil: one layer from the global record, or the layers of every
// study point between its wall-back points.
void soil_lines(const InputModel& in, TextWriter& out) {
  const common::BackfillSoil& g = in.soil;
  pfm_line(out, " ◎ 背面土条件");
  label_line(out, "  ◇ タイプ                                ", in.dc.soil_mode == 1 ? "単  層" : "複数層");
  if (in.dc.soil_mode == 1) {
    // Unit weights [0] wet, [1] submerged, [2] saturated; printed saturated first.
    pfm_line(out, "  ◇ 地表面傾斜角 β (度)                  %6.3f", g.beta);
    pfm_line(out, "  ◇ 内部摩擦角   φ (度)                  %6.3f", g.phi[0]);
    pfm_line(out, "  ◇ 壁面摩擦角   δ (度)  常  時          %6.3f", g.dlt[0][0]);
    pfm_line(out, "                  δe(度)  地震時          %6.3f", g.dlt[0][1]);
    pfm_line(out, "  ◇ 単位体積重量 (kN/m$U3$Z)  飽  和          %6.3f", g.gam[0][2]);
    pfm_line(out, "                  (kN/m$U3$Z)  湿  潤          %6.3f", g.gam[0][0]);
    pfm_line(out, "                  (kN/m$U3$Z)  水  中          %6.3f", g.gam[0][1]);
    return;
  }
  pfm_line(out, "  ◇ 地表面傾斜角 β (度)                  %6.3f", g.beta);
  pfm_line(out, "                                           φ     δ    δe    飽和   湿潤   水中");
  for (int i = 0; i < in.dc.n_pt; ++i) {
    const common::StudyPoint& p = in.pt[i];
    const common::BackfillSoil& s = p.soil;
    for (int k = 0; k < p.n_bk - 1; ++k) {
      if (k == 0) {
        out.printf("                   %c点 ", point_letter(i));
      } else {
        lead(out, "                       ");
      }
      pfm_line(out, "%7.3f～%7.3f  %5.2f  %5.2f  %5.2f  %5.2f  %5.2f  %5.2f", p.bk_y[k], p.bk_y[k + 1], s.phi[k],
               s.dlt[k][0], s.dlt[k][1], s.gam[k][2], s.gam[k][0], s.gam[k][1]);
    }
  }
}

// One other external force slot: its none line, or its heading, column line and forces.
struct ForceSlot {
  int slot;
  const char* none;     // the line when the slot holds no force
  const char* heading;  // heading and column line when it does; null when they are one line
  const char* columns;
};

constexpr ForceSlot kForceSlots[] = {
    {0, " ◎ 常  時 (L.W.L.)   その他の外力は登録されていません", " ◎ 常  時 (L.W.L.)",
     "              名    称               鉛直力   水平力    位置Ｘ   位置Ｙ"},
    {1, " ◎ 地震時 (L.W.L.)   その他の外力は登録されていません", " ◎ 地震時 (L.W.L.)",
     "              名    称               鉛直力   水平力    位置Ｘ   位置Ｙ"},
    {3, " ◎ 常  時 (H.W.L.)   その他の外力は登録されていません", " ◎ 常  時 (H.W.L.)",
     "              名    称               鉛直力   水平力    位置Ｘ   位置Ｙ"},
    {4, " ◎ 地震時 (H.W.L.)   その他の外力は登録されていません", " ◎ 地震時 (H.W.L.)",
     "              名    称               鉛直力   水平力    位置Ｘ   位置Ｙ"},
    {2, " ◎ 引波時          その他の外力は登録されていません", nullptr,
     " ◎ 引波時    名    称               鉛直力   水平力    位置Ｘ   位置Ｙ"},
};

// The column header of a dimension point list: "未登録" (not registered) when
// it holds no point.
const char* dim_header_left(int n) { return n == 0 ? "           未登録     " : "           Ｘ       Ｙ"; }
const char* dim_header_right(int n) { return n == 0 ? "                     未登録" : "                     Ｘ       Ｙ"; }

// Two dimension point lists side by side.
void dim_pair(const common::DimPointList& d, int left, int right, TextWriter& out) {
  const int nl = d.n_dim[left], nr = d.n_dim[right];
  lead(out, dim_header_left(nl));
  pfm_line(out, "%s", dim_header_right(nr));
  for (int r = 0; r < std::max(nl, nr); ++r) {
    if (r < nl) out.printf("       %7.3f  %7.3f", d.dim_x[left][r], d.dim_y[left][r]);
    if (r < nr) out.printf("                %7.3f  %7.3f", d.dim_x[right][r], d.dim_y[right][r]);
    end_line(out);
  }
}

}  // namespace

void chk_point(const InputModel& in, TextWriter& out) {
  const int n_pt = in.dc.n_pt;
  page_marker(out, "@-1");
  pfm_line(out, "【検討点】");
  pfm_blank(out);
  for (int i = 0; i < n_pt; ++i) {
    const common::StudyPoint& p = in.pt[i];
    point_lead(out, i, " ◎ 検討点一覧     ");
    pfm_line(out, "%c点   (%7.3f,%7.3f)  μ%4.1f", point_letter(i), p.x, p.y, p.mu);
  }

  // The wall blocks above each study plane, by their letters.
  pfm_blank(out);
  for (int i = 0; i < n_pt; ++i) {
    point_lead(out, i, " ◎ 関連ﾌﾞﾛｯｸ      ");
    out.printf("%c点  ", point_letter(i));
    for (int j = 0; j < common::kMaxBlocks; ++j) {
      if (in.pt[i].blk_on[j] == 1) out.printf(" %c", block_letter(in.blk_no[j]));
    }
    end_line(out);
  }

  pfm_blank(out);
  wall_back_lines(in, out);
  pfm_blank(out);
  soil_lines(in, out);

  if (in.wave.wave_on == 1) {
    // Front and rear toe of the base for the negative uplift at wave recession.
    pfm_blank(out);
    for (int i = 0; i < n_pt; ++i) {
      const common::UpliftToe& t = in.toe[i];
      point_lead(out, i, " ◎ 負の揚圧力     ");
      pfm_line(out, "%c点   前趾点(%7.3f,%7.3f)   後趾点(%7.3f,%7.3f)", point_letter(i), t.x[0], t.y[0], t.x[1],
               t.y[1]);
    }
  }
  pfm_blank(out);
}

void chk_force(const InputModel& in, TextWriter& out) {
  page_marker(out, "@-1");
  pfm_line(out, "【その他の外力】");
  pfm_blank(out);
  for (const ForceSlot& fs : kForceSlots) {
    const int n = in.dc.n_frc[fs.slot];
    if (n == 0) {
      pfm_line(out, "%s", fs.none);
      continue;
    }
    if (fs.heading != nullptr) pfm_line(out, "%s", fs.heading);
    pfm_line(out, "%s", fs.columns);
    for (int r = 0; r < n; ++r) {
      const common::OtherForce& f = in.frc[r][fs.slot];
      pfm_line(out, "             %-20s   %7.3f  %7.3f   %7.3f  %7.3f", f.name, f.v, f.h, f.x, f.y);
    }
  }
  pfm_blank(out);
}

void chk_dimpt(const InputModel& in, TextWriter& out) {
  const common::DimPointList& d = in.dim;
  page_marker(out, "@-1");
  pfm_line(out, "【寸法線用構成点】");
  pfm_blank(out);
  pfm_line(out, "       ◎ 上部用構成点                 ◎ 下部用構成点");
  dim_pair(d, 0, 1, out);
  pfm_blank(out);
  pfm_line(out, "       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点");
  dim_pair(d, 2, 3, out);
  pfm_blank(out);
  pfm_line(out, "       ◎ 標高用構成点");
  pfm_line(out, "%s", dim_header_left(d.n_dim[4]));
  for (int r = 0; r < d.n_dim[4]; ++r) pfm_line(out, "       %7.3f  %7.3f", d.dim_x[4][r], d.dim_y[4][r]);
  pfm_blank(out);
}

}  // namespace inputlist
