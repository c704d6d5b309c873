// The opening of a report section's list, shared by the load, stability and
// bearing steps.
#include "common/print_data.h"
#include "quaywall/stability/stability.h"

namespace quaywall {

void open_section(platform::TextWriter& list, const Quaywall& q, const char* name, const char* title_fmt,
                  const char* form) {
  common::pdt_create(list, name, q.in.job, title_fmt, case_title(q));
  common::pdt_form(list, common::kNewPage, form);
  common::pdt_field(list, 0, "%1d-%1d", q.cs.chap_no, q.cs.sec_no);
}

}  // namespace quaywall
