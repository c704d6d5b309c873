// The foundation ground conditions (地盤条件): one page per ground section,
// with the lines that its kind of ground and the design standard call for.
#include "common/print_data.h"
#include "inputlist/check_list.h"
#include "inputlist/page_text.h"

namespace inputlist {

using common::GroundSection;
using common::pfm_blank;
using common::pfm_line;

namespace {

const char* kind_text(int kind) {
  switch (kind) {
    case 1: return " ◎ 砂質土地盤";
    case 2: return " ◎ 砂質土地盤＋粘性土地盤";
    case 3: return " ◎ 粘性土地盤";
    case 4: return " ◎ 砂質土＋ＳＣＰ改良地盤";
    default: return " ◎ ＳＣＰ改良地盤";
  }
}

const char* phi_formula(int phi_frm) {
  switch (phi_frm) {
    case 1: return "φ = sqrt(12･N)+15ﾟ（港湾）";
    case 2: return "φ = sqrt(12･N)+20ﾟ（港湾）";
    case 3: return "φ = sqrt(12･N)+25ﾟ（港湾）";
    case 4: return "φ = sqrt(20･N)+15ﾟ（漁港）";
    case 5: return "φ = sqrt(15･N)+15ﾟ（道路･河川）";
    default: return "入力値を使用";
  }
}

void embedment_ds(const GroundSection& s, TextWriter& out) {
  pfm_line(out, "  ◇ 基礎の根入れ深さ                           DS1  %6.3f    DS2  %6.3f", s.ds1, s.ds2);
}

void embedment_dn_below(const GroundSection& s, TextWriter& out) {
  pfm_line(out, "  ◇ 基礎下の根入れ深さ                         DN1  %6.3f    DN2  %6.3f", s.dn1, s.dn2);
}

// The bearing method of the fishing-port standard (former method, or the
// finite or infinite upper layer judged from the critical shoulder width).
void method_lines(const GroundSection& s, TextWriter& out) {
  lead(out, "  ◇ 支持力検討方法                             ");
  if (s.brg_mode == 0) {
    pfm_line(out, "旧基準の方法");
  } else {
    pfm_line(out, "限界法肩幅より上層地盤が「有限」");
    pfm_line(out, "                                                か「無限」を判定して検討");
  }
}

// Shoulder widths and slope lengths of the mound and of the excavation bottom.
void mound_lines(const GroundSection& s, TextWriter& out) {
  pfm_line(out, "  ◇ マウンド法肩幅、法面水平距離(港外側)       ｌ1  %6.3f    ｓ1  %6.3f", s.l1, s.s1);
  pfm_line(out, "  ◇ マウンド法肩幅、法面水平距離(港内側)       ｌ2  %6.3f    ｓ2  %6.3f", s.l2, s.s2);
  pfm_line(out, "  ◇ 床掘底面法肩幅、法面水平距離(港外側)       tl1  %6.3f    ts1  %6.3f", s.tl1, s.ts1);
  pfm_line(out, "  ◇ 床掘底面法肩幅、法面水平距離(港内側)       tl2  %6.3f    ts2  %6.3f", s.tl2, s.ts2);
}

void section_lines(const GroundSection& s, int std, TextWriter& out) {
  const int kind = s.kind;
  pfm_blank(out);
  pfm_line(out, "%s", kind_text(kind));
  switch (kind) {
    case 1:
    case 5:
      embedment_ds(s, out);
      break;
    case 2:
    case 4:
      embedment_ds(s, out);
      embedment_dn_below(s, out);
      break;
    case 3:
      pfm_line(out, "  ◇ 基礎の根入れ深さ                           DN1  %6.3f    DN2  %6.3f", s.dn1, s.dn2);
      break;
    default:
      break;
  }
  pfm_line(out, "  ◇ 基礎の単位体積重量                         γa  %6.3f    γa' %6.3f", s.ga, s.ga_w);
  pfm_line(out, "  ◇ 基礎下の単位体積重量                       γb  %6.3f    γb' %6.3f", s.gb, s.gb_w);
  pfm_line(out, "  ◇ 土かぶり用の単位体積重量                   γc  %6.3f    γc' %6.3f", s.gc, s.gc_w);
  if (kind == 1 || kind == 2 || kind == 4) {
    // Sandy ground: shape factor, N value, friction angle and bearing capacity factors.
    pfm_line(out, "  ◇ 基礎の形状係数                             β   %6.3f", s.beta_f);
    pfm_line(out, "  ◇ 平均Ｎ値                                   Ｎ   %5.1f", s.n_val);
    label_line(out, "  ◇ φを求める式                               ", phi_formula(s.phi_frm));
    pfm_line(out, "                                                φ   %6.3f", s.phi);
    pfm_line(out, "  ◇ 支持力係数                                 Ｎr  %6.3f    Ｎq  %6.3f", s.nr, s.nq);
  }
  if (kind == 1 && std == 2) {
    method_lines(s, out);
    lead(out, "  ◇ 上層地盤が有限の場合のＮq項のγの取り扱い ");
    if (s.nq_gam == 0) {
      pfm_line(out, " 基礎捨石のγを使用");
    } else {
      pfm_line(out, "「基礎捨石のγ」と「在来地盤のγ」の");
      pfm_line(out, "                                                 小さい方を使用");
    }
    mound_lines(s, out);
  }
  if (kind == 2 || kind == 3) {
    // Cohesive ground: cohesion and its increase with depth.
    pfm_line(out, "  ◇ 粘着力増加係数                             ｋ   %6.3f", s.k);
    pfm_line(out, "  ◇ 基準面における土の粘着力                   ｃ   %6.3f", s.c);
    pfm_line(out, "  ◇ 粘着力基準高                                    %6.3f", s.c_lvl);
  }
  if (kind == 3 && std == 2) {
    method_lines(s, out);
    mound_lines(s, out);
  }
  if (kind == 4 || kind == 5) {
    // Ground improved by sand compaction piles: the piles and the clay between them.
    pfm_line(out, "  ◇ 置換率                                     α   %6.3f", s.alpha);
    pfm_line(out, "  ◇ 砂杭         内部摩擦角                    φ   %6.3f", s.sp_phi);
    pfm_line(out, "  ◇ 砂杭         単位体積重量                  γs  %6.3f", s.sp_gam);
    pfm_line(out, "  ◇ 砂杭         支持力係数                    Ｎr  %6.3f    Ｎq  %6.3f", s.sp_nr, s.sp_nq);
    pfm_line(out, "  ◇ 砂杭間粘性土 粘着力増加係数                ｋ   %6.3f", s.scp_k);
    pfm_line(out, "  ◇ 砂杭間粘性土 粘着力                        ｃ   %6.3f", s.scp_c);
    pfm_line(out, "  ◇ 砂杭間粘性土 粘着力基準高                       %6.3f", s.scp_c_lvl);
  }
}

}  // namespace

void chk_ground(const InputModel& in, TextWriter& out) {
  page_marker(out, "@-1");
  pfm_line(out, "【地盤条件】");
  pfm_blank(out);
  pfm_line(out, " ◎ 検討断面数                                  %d", in.dc.n_sec);
  for (int s = 0; s < in.dc.n_sec; ++s) {
    // Every further section starts a page of its own behind a bare marker.
    if (s > 0) pfm_line(out, "@-1");
    section_lines(in.sec[s], in.dc.std, out);
  }
  pfm_blank(out);
}

}  // namespace inputlist
