// The earth pressure step (土圧及び残留水圧): the soil layers of the case, the
// earth pressure computed or taken from the given pressures, the residual
// water pressure, and the list KBW<c>2DAT.PDT with its pages.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/print_data.h"
#include "platform/format.h"
#include "platform/process.h"
#include "quaywall/drawing/steps.h"
#include "quaywall/pressure/pressure.h"
#include "quaywall/pressure/steps.h"

namespace quaywall {

namespace {

// A NUL-terminated text field of fixed size, never read past its end.
std::string field_text(const char* s, std::size_t size) { return std::string(s, strnlen(s, size)); }

// The given pressures of the case: intensities by layer after the R.W.L.
// split (their levels are not consulted), or resultants.
void given_pressures(Quaywall& q, int c) {
  static_assert(common::kDapPoints >= common::kMaxPoints, "the given pressures hold every study point in use");
  for (int i = 0; i < points_in_use(q); ++i) {
    const common::EarthPressureInput& e = q.in.dap[c][i];
    // Mode 1 copies the intensities of layer j, whose two ends share one pa[j] entry, into the
    // field that calc_pa fills in mode 0. The loop stops at the shorter of two limits: n_bk
    // boundary points enclose n_bk - 1 layers, and the input holds kDapSegments of them. Layers
    // beyond that limit are left untouched here.
    if (q.in.dc.dap_mode == 1) {
      const common::StudyPoint& p = q.in.pt[i];
      for (int j = 0; j + 1 < p.n_bk && j < common::kDapSegments; ++j) q.d[i].pa[j] = e.pa[j];
    } else {
      // Mode 2 has resultants and no layer values, so the forces and moments go straight into the
      // summary of the point.
      ForceSummary& g = q.g[i];
      g.ph = e.ph;
      g.pv = e.pv;
      g.mph = e.mph;
      g.mpv = e.mpv;
    }
  }
}

void case_line(Quaywall& q, platform::TextWriter& list) {
  const CaseState& cs = q.cs;
  const common::DesignConditions& dc = q.in.dc;
  // A nonzero phase is a drawdown stage of a wave. It is labelled by the name and level of that
  // wave, and the condition and tide are not consulted.
  if (cs.phase != 0) {
    // The name is read through field_text because a name that fills its whole field may have no
    // terminating NUL.
    const std::string name = field_text(q.in.wave.wv_name[cs.wave_no], sizeof q.in.wave.wv_name[0]);
    common::pdt_field(list, 0, "%1d.引き波時(%s %+6.3fm)安定計算", cs.chap_no, name.c_str(), q.in.wave.wv_lvl[cs.wave_no]);
    return;
  }
  const char* cond = cs.cond == 0 ? "常 時" : "地震時";
  const char* tide = cs.tide == 0 ? "L.W.L." : "H.W.L.";
  common::pdt_field(list, 0, "%1d.%s(%s %+6.3fm) 安定計算", cs.chap_no, cond, tide, cs.tide == 0 ? dc.lwl : dc.hwl);
}

// One section directive and the sheet counter line after it.
void section(platform::TextWriter& list, int page, const char* form, const char* drawing, int& n) {
  if (drawing != nullptr) {
    common::pdt_form_drw(list, page, form, drawing);
  } else {
    common::pdt_form(list, page, form);
  }
  // The counter goes into field 0 of the form just opened, so it has to follow the directive. n is
  // a reference: the caller's counter moves on with each section and must not be raised again
  // outside.
  common::pdt_field(list, 0, "[%d]", n);
  ++n;
}

}  // namespace

void point_line(platform::TextWriter& page, const Quaywall& q, int i, const char* tail) {
  common::pfm_line(page, "%s%s", point_heading(q, i).c_str(), tail);
}

// Enters the page in the list, creates it and writes its first three lines: two blanks and the
// heading of the point. count is the line total of the finished page and includes these three. The
// page stays open, so the caller writes the remaining lines and closes it.
void open_point_page(Quaywall& q, int i, platform::TextWriter& list, platform::TextWriter& page, const char* prefix,
                     int count, const char* list_tail) {
  const std::string name = page_name(q, prefix, i);
  list.printf("$0  %s%s\n", name.c_str(), list_tail);
  common::pfm_create(page, name.c_str(), count);
  common::pfm_blank(page, 2);
  point_line(page, q, i);
}

int calc_ep(Quaywall& q) {
  const CaseState& cs = q.cs;
  const int mode = q.in.dc.dap_mode;
  if (mode < 0 || mode > 2) {
    char text[160];
    platform::format_to(text, sizeof text, "土圧の入力方法 (dap_mode = %d) は 0, 1, 2 のいずれかでなければなりません。", mode);
    platform::stop_error(text);
  }
  const int c = case_digit(q);
  const int n_pt = points_in_use(q);

  // Given resultants need no layers, so mode 2 skips this step. In mode 1 it has to run before
  // given_pressures, so that the copied intensities are the last values written.
  if (mode != 2) {
    clr_ep(q);
    set_layer(q);
  }
  // The page functions further down read the coefficients and angles of the layers without
  // computing them, so this step must come before any page is written.
  if (mode == 0) {
    if (cs.cond == 1) {
      calc_ka1(q);
    } else {
      calc_ka0(q);
    }
  } else {
    given_pressures(q, c);
  }

  char name[32];
  // The case digit becomes part of the file name: digit 1 gives KBW12DAT.PDT.
  platform::format_to(name, sizeof name, "KBW%1d2DAT.PDT", c);
  platform::TextWriter list;
  if (cs.phase != 0) {
    const std::string wave = field_text(q.in.wave.wv_name[cs.wave_no], sizeof q.in.wave.wv_name[0]);
    common::pdt_create(list, name, q.in.job, "土圧及び残留水圧　[引波時 %s]", wave.c_str());
  } else {
    common::pdt_create(list, name, q.in.job, "土圧及び残留水圧 %s", cs.case_cap[c]);
  }
  common::pdt_form(list, common::kNewPage, "KBW_DZT.PFM");
  case_line(q, list);
  common::pdt_field(list, 1, "%1d-%1d", cs.chap_no, cs.sec_no);

  // In mode 0 without an extra sheet the coefficient form is [1], the intensity form [2], the next
  // three [3] to [5] and the residual water form [6]. A surcharge or backfill sheet in front moves
  // each of them up by one. Mode 1 runs from [1] to [4], and mode 2 has only [1].
  int n = 1;  // sheet counter of the form pages
  if (mode == 0) {
    // This test excludes fill_shape and the next block requires it, so at most one of the two
    // sheets is written ahead of the coefficient form.
    if (cs.multi_zone != 0 && !fill_shape(q)) {
      wr_jk(q, list);
      drw_jsk(q, list);
      ++n;
    }
    if (fill_shape(q)) {
      n = 1;
      wr_mr(q, list);
      drw_mrd(q, list);
      ++n;
    }
    if (cs.phase == 0 && cs.cond == 1) {
      common::pdt_form_drw(list, common::kSamePage, "KBW_DKS1.PFM", "KBW_DKS1.PZK");
      common::pdt_field(list, 0, "[%d]", n);
      const int kd = q.in.dc.kd_mode;
      common::pdt_form(list, common::kSamePage, kd == 1 ? "KBW_SHI1.PFM" : kd == 3 ? "KBW_SHI2.PFM" : "KBW_SHI0.PFM");
      // wr_kd adds the k' pages for kd_mode 2 and 3 and returns at once for other values.
      if (kd != 1) wr_kd(q, list);
    } else {
      common::pdt_form_drw(list, common::kSamePage, "KBW_DKS0.PFM", "KBW_DKS0.PZK");
      common::pdt_field(list, 0, "[%d]", n);
    }
    ++n;
    for (int k = 0; k < n_pt; ++k) {
      if (cs.cond == 0) {
        wr_dks0(q, k, list);
      } else {
        wr_dks1(q, k, list);
      }
    }
    section(list, common::kNewPage, "KBW_DKK.PFM", "KBW_DKK.PZK", n);
    // calc_pa stores the intensities as well as printing them, so in mode 0 this loop is a
    // calculation step and cannot be dropped as mere output. Mode 1 already has them from
    // given_pressures.
    for (int k = 0; k < n_pt; ++k) calc_pa(q, k, list);
  }

  if (mode != 2) {
    if (mode == 1) n = 1;
    // In mode 1 this is the first section, so it continues on the sheet opened with the title
    // form. In mode 0 other sections precede it and it starts a new page.
    section(list, mode == 0 ? common::kNewPage : common::kSamePage, "KBW_DAT.PFM", nullptr, n);
    for (int k = 0; k < n_pt; ++k) calc_pg(q, k, list);
    section(list, common::kNewPage, "KBW_DAH.PFM", nullptr, n);
    for (int k = 0; k < n_pt; ++k) calc_ph(q, k, list);
    section(list, common::kNewPage, "KBW_DAV.PFM", nullptr, n);
    for (int k = 0; k < n_pt; ++k) calc_pv(q, k, list);
  }

  if (mode == 2) n = 1;
  // The residual water pressure is worked out in every mode. With given resultants it is the only
  // section and therefore shares the title sheet.
  section(list, mode == 2 ? common::kSamePage : common::kNewPage, "KBW_ZSU.PFM", nullptr, n);
  for (int k = 0; k < n_pt; ++k) calc_zsu(q, k, list);
  common::pdt_end(list);
  common::pdt_close(list);
  return 0;
}

}  // namespace quaywall
