// Case digit, load-case slot, point heading and page text shared by the
// load, stability and bearing steps.
#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "common/print_data.h"
#include "common/rounding.h"
#include "platform/process.h"
#include "quaywall/stability/stability.h"

namespace quaywall {

int load_slot(const CaseState& cs) {
  if (cs.phase == 1) return 2;
  if (cs.tide == 0) return cs.cond == 0 ? 0 : 1;
  return cs.cond == 0 ? 3 : 4;
}

int force_count(const Quaywall& q) {
  return std::clamp(q.in.dc.n_frc[load_slot(q.cs)], 0, common::kMaxForces);
}

int point_count(const Quaywall& q) {
  int n = std::clamp(q.in.dc.n_pt, 0, common::kMaxPoints);
  // The per-point arrays hold n_pt records and a spare one.
  n = std::min<int>(n, static_cast<int>(q.g.size()));
  n = std::min<int>(n, static_cast<int>(q.f.size()));
  n = std::min<int>(n, static_cast<int>(q.jk.size()));
  return std::min<int>(n, static_cast<int>(q.sg.size()));
}

std::string point_heading(const Quaywall& q, int i) {
  char buf[128];
  double y = q.in.pt[i].y;
  if (q.in.dc.sec_name == 0) {
    std::snprintf(buf, sizeof buf, "    %c点 < %+7.3fm 面 >", 'a' + i, y);
  } else {
    std::snprintf(buf, sizeof buf, "    %s%d < %+7.3fm 面 >", q.cs.sec_pfx, i + 1, y);
  }
  return buf;
}

const char* case_title(const Quaywall& q) {
  const CaseState& cs = q.cs;
  return cs.phase == 1 ? q.in.wave.wv_name[cs.wave_no] : cs.case_cap[cs.tide * 2 + cs.cond];
}

void open_section(platform::TextWriter& list, const Quaywall& q, const char* name, const char* title_fmt,
                  const char* form) {
  common::pdt_create(list, name, q.in.job, title_fmt, case_title(q));
  common::pdt_form(list, common::kNewPage, form);
  common::pdt_field(list, 0, "%1d-%1d", q.cs.chap_no, q.cs.sec_no);
}

double rnd0(double v) { return common::rnd_unit(v, 0.001, 0); }

void PageText::add(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  text_ += common::vformat(fmt, ap);
  va_end(ap);
}

int PageText::lines() const { return static_cast<int>(std::count(text_.begin(), text_.end(), '\n')); }

void write_page(const char* name, const PageText& page) {
  platform::TextWriter w;
  common::pfm_create(w, name, page.lines());
  w.put(page.text().data(), page.text().size());
  common::pfm_close(w);
}

}  // namespace quaywall
