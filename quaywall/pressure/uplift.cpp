// Negative uplift (負の揚圧力) at wave recession: a triangle of pressure under
// the base at each study plane, the ordinate p_u at the front toe falling to
// zero at the rear toe, with its condition form and one page per study point
// in the list of the negative wave pressure step.
#include <cmath>
#include <cstdio>

#include "common/print_data.h"
#include "platform/format.h"
#include "quaywall/pressure/water_pressure.h"

namespace quaywall {

namespace {

constexpr double kSameX = 0.0001;
constexpr double kNoPressure = 0.00001;

}  // namespace

int wr_uplift(Quaywall& q, platform::TextWriter& list) {
  const WaveData& wd = q.wd;
  const double gw = q.in.dc.gw;
  if (wd.brk == 0) {
    common::pdt_form(list, common::kSamePage, "KBW_YT01.PFM");
    common::pdt_field(list, 1, "%6.3f", gw);
    common::pdt_field(list, 2, "%6.3f", wd.wave_h);
    common::pdt_field(list, 3, "%6.3f", q.in.wave.wv_lvl[q.cs.wave_no] - q.cs.base_lvl);
    common::pdt_field(list, 4, "%7.3f", wd.wave_l);
    common::pdt_field(list, 5, "%7.3f", wd.pu0);
  } else {
    common::pdt_form(list, common::kSamePage, "KBW_YT02.PFM");
    common::pdt_field(list, 1, "%6.3f", gw);
    common::pdt_field(list, 2, "%6.3f", wd.wave_h);
    common::pdt_field(list, 3, "%7.3f", wd.pu0);
  }
  return 0;
}

int calc_pu(Quaywall& q, int i, platform::TextWriter& list) {
  ForceSummary& g = q.g[i];
  NegativePressureRecord& r = q.ha[i];
  const common::UpliftToe& toe = q.in.toe[i];
  const double y = q.in.pt[i].y;
  const std::string label = point_label(q, i);
  g.pu = 0;
  g.mpu = 0;

  // 0 not considered, 1 does not act at this plane, 2 acts.
  int state = 2;
  if (q.in.wave.up_sw[q.cs.wave_no] != 0 || std::fabs(toe.x[1] - toe.x[0]) < kSameX) {
    state = 0;
  } else if (r.pu < kNoPressure) {
    state = 1;
  }
  char name[32];
  platform::format_to(name, sizeof name, "M_YAT%1d%c.PFM", q.cs.wave_no, 'A' + i);
  if (i == 0) {
    common::pdt_reserve(list, state == 2 ? 11 : 6);
    common::pdt_form(list, common::kSamePage, "KBW_YT03.PFM");
  }
  common::pdt_form(list, common::kSamePage, name);
  platform::TextWriter page;
  if (state == 0) {
    common::pfm_create(page, name, 2);
    common::pfm_blank(page);
    common::pfm_line(page, "    %s < %+7.3fm 面 >    負の揚圧力は考慮しない", label.c_str(), y);
    common::pfm_close(page);
    r.pu = 0;  // the wave pressure sheets draw no uplift either
    return -1;
  }
  if (state == 1) {
    common::pfm_create(page, name, 3);
    common::pfm_blank(page);
    common::pfm_line(page, "    %s < %+7.3fm 面 >", label.c_str(), y);
    common::pfm_line(page, "    この検討面で負の揚圧力は作用しない");
    common::pfm_close(page);
    return -1;
  }
  // The triangle acts one third of the loaded width from the front toe.
  const double b = toe.x[1] - toe.x[0];
  g.pu = rnd3(0.5 * b * r.pu);
  const double xu = rnd3(b / 3 + toe.x[0] - q.in.pt[i].x);
  g.mpu = rnd3(xu * g.pu);
  common::pfm_create(page, name, 8);
  common::pfm_blank(page);
  common::pfm_line(page, "     %s < %+7.3fm 面 >", label.c_str(), y);
  common::pfm_line(page, "    ┌───────────┬─────┬────┬─────┐");
  common::pfm_line(page, "    │    計   算   式      │  揚圧力  │作用長さ│ ﾓｰﾒﾝﾄ Ｍ$SU$Z│");
  common::pfm_line(page, "    │            揚圧力強度│ Ｐ$SU$Z(kN/m)│  ｘ(m) │ (kN･m/m) │");
  common::pfm_line(page, "    ├───────────┼─────┼────┼─────┤");
  common::pfm_line(page, "    │1/2 x%7.3f x%7.3f │  %8.3f│ %7.3f│%10.3f│", b, r.pu, g.pu, xu, g.mpu);
  common::pfm_line(page, "    └───────────┴─────┴────┴─────┘");
  common::pfm_close(page);
  return 0;
}

}  // namespace quaywall
