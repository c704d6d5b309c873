// Dynamic water pressure (動水圧) on the front of the wall in a seismic case,
// by Westergaard's formulas: at depth y below the water level of a water
// depth H,
//   p = 7/8 k w sqrt(H y),  P = 7/12 k w sqrt(H) y^1.5,  arm 0.4 y above the plane.
// When the water stands above the crest, the part above the crest does not
// act on the wall and is deducted.
#include <cmath>
#include <cstdio>

#include "common/print_data.h"
#include "platform/format.h"
#include "platform/process.h"
#include "quaywall/drawing/steps.h"
#include "quaywall/pressure/steps.h"
#include "quaywall/pressure/water_pressure.h"

namespace quaywall {

namespace {

constexpr double kPressure = 0.875;                // 7/8
constexpr double kResultant = 0.5833333333333334;  // 7/12
constexpr double kNoDepth = 0.00001;               // a plane this little below the water has no pressure

// The whole-depth fields of a point (kinds 1 and 2).
void depth_fields(const Quaywall& q, const DynamicWaterRecord& r, platform::TextWriter& list) {
  const common::DesignConditions& dc = q.in.dc;
  common::pdt_field(list, 2, "%6.3f", dc.kh_ep);
  common::pdt_field(list, 3, "%6.3f", dc.gw);
  common::pdt_field(list, 4, "%6.3f", r.h0);
  common::pdt_field(list, 5, "%6.3f", r.y);
  common::pdt_field(list, 6, "%7.3f", r.p);
  common::pdt_field(list, 7, "%7.3f", r.pdw);
  common::pdt_field(list, 8, "%7.3f", r.ya);
  common::pdt_field(list, 9, "%8.3f", r.mpdw);
}

// The fields of the part above the crest and the net force (kind 2).
void crest_fields(const DynamicWaterRecord& r, const ForceSummary& g, platform::TextWriter& list) {
  common::pdt_field(list, 10, "%6.3f", r.y2);
  common::pdt_field(list, 11, "%7.3f", r.p2);
  common::pdt_field(list, 12, "%7.3f", r.pdw2);
  common::pdt_field(list, 13, "%7.3f", r.ya2);
  common::pdt_field(list, 14, "%8.3f", r.mpdw2);
  common::pdt_field(list, 15, "%7.3f", g.pdw);
  common::pdt_field(list, 16, "%8.3f", g.mpdw);
  common::pdt_field(list, 17, "%6.3f", r.dy);
}

}  // namespace

double dsu_level(const Quaywall& q) { return q.cs.dsu_wl == 0 ? q.in.dc.hwl : q.in.dc.lwl; }

double dsu_depth(const Quaywall& q) {
  const common::DesignConditions& dc = q.in.dc;
  return dsu_level(q) - (dc.dsu_sb == 0 ? q.cs.base_lvl : dc.dsu_lvl);
}

int dsu_pt(Quaywall& q) {
  const common::DesignConditions& dc = q.in.dc;
  const double wl = dsu_level(q);
  const double h = dsu_depth(q);
  const double c = q.cs.crown_lvl;
  const double kw = dc.kh_ep * dc.gw;
  for (int i = 0; i < points_in_use(q); ++i) {
    DynamicWaterRecord& r = q.dsu[i];
    ForceSummary& g = q.g[i];
    const double lvl = q.in.pt[i].y;
    r.y = wl - lvl;
    r.h0 = h;
    if (r.y < kNoDepth) {
      r.kind = 0;
      r.p = 0;
      g.pdw = 0;
      g.mpdw = 0;
      continue;
    }
    r.p = rnd3(kPressure * kw * std::sqrt(h * r.y));
    r.pdw = rnd3(kResultant * kw * std::sqrt(h) * std::pow(r.y, 1.5));
    r.ya = rnd3(0.4 * r.y);
    r.mpdw = rnd3(r.pdw * r.ya);
    if (c >= wl) {
      r.kind = 1;
      g.pdw = r.pdw;
      g.mpdw = r.mpdw;
      continue;
    }
    // Water above the crest: the layer from the water level down to the
    // crest presses on no wall and is deducted.
    r.kind = 2;
    r.y2 = wl - c;
    r.dy = c - lvl;
    r.p2 = rnd3(kPressure * kw * std::sqrt(h * r.y2));
    r.pdw2 = rnd3(kResultant * kw * std::sqrt(h) * std::pow(r.y2, 1.5));
    r.ya2 = rnd3(0.4 * r.y2 + r.dy);
    r.mpdw2 = rnd3(r.pdw2 * r.ya2);
    g.pdw = r.pdw - r.pdw2;
    g.mpdw = r.mpdw - r.mpdw2;
  }
  return 0;
}

int wr_dsu(Quaywall& q, platform::TextWriter& list) {
  const common::DesignConditions& dc = q.in.dc;
  common::pdt_form_drw(list, common::kNewPage, "KBW_DS0.PFM", "KBW_DS0.PZK");
  common::pdt_field(list, 0, "%1d-%1d", q.cs.chap_no, q.cs.sec_no);
  common::pdt_field(list, 3, "%6.3f", dc.kh_ep);
  common::pdt_field(list, 4, "%6.3f", dc.gw);
  common::pdt_field(list, 5, "%6.3f", dsu_depth(q));
  for (int i = 0; i < points_in_use(q); ++i) {
    const DynamicWaterRecord& r = q.dsu[i];
    if (i == 0) common::pdt_form(list, r.kind == 2 ? common::kNewPage : common::kSamePage, "KBW_DS4.PFM");
    if (r.kind == 0) {
      common::pdt_form(list, common::kSamePage, "KBW_DS2.PFM");
    } else if (r.kind == 1) {
      common::pdt_form_drw(list, common::kSamePage, "KBW_DS1.PFM", "KBW_DS1.PZK");
    } else {
      common::pdt_form_drw(list, common::kSamePage, "KBW_DS3.PFM", "KBW_DS3.PZK");
    }
    common::pdt_field(list, 0, "%s < %+7.3fm 面 >", point_label(q, i).c_str(), q.in.pt[i].y);
    if (r.kind == 0) continue;
    depth_fields(q, r, list);
    if (r.kind == 2) crest_fields(r, q.g[i], list);
  }
  return 0;
}

int calc_dsu(Quaywall& q) {
  // A water depth below zero has no pressure by the formula (the square root
  // of a negative depth): the ground level lies above the water level, or no
  // wall block is in use. The input is inconsistent; stop before any page.
  const double h = dsu_depth(q);
  if (h < 0 && points_in_use(q) > 0) {
    char msg[256];
    platform::format_to(msg, sizeof msg,
                  "動水圧の水深 H が負になります (水位 %.3f m, 地盤面 %.3f m)。地盤面の高さと使用する壁体を確認してください。",
                  dsu_level(q), dsu_level(q) - h);
    platform::stop_error(msg);
  }
  char name[32];
  const int c = design_case(q.cs);
  platform::format_to(name, sizeof name, "KBW%1d2DSA.PDT", c);
  platform::TextWriter list;
  common::pdt_create(list, name, q.in.job, "動水圧　　　　　 %s", q.cs.case_cap[c]);
  dsu_pt(q);
  wr_dsu(q, list);
  drw_dsu(q, list);
  common::pdt_end(list);
  common::pdt_close(list);
  return 0;
}

}  // namespace quaywall
