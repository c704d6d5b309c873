// The print-data list that announces the sheets of a diagram of the case.
#include <cstdio>

#include "common/print_data.h"
#include "platform/format.h"
#include "quaywall/drawing/kit.h"

namespace quaywall {

int open_drawing_list(Quaywall& q, platform::TextWriter& list, const char* code, const char* topic) {
  char name[32];
  platform::format_to(name, sizeof name, "KBW%1d%.8s.PDT", case_digit(q.cs), code);
  if (q.cs.phase == 1) {
    common::pdt_create(list, name, q.in.job, "%s　　　　[引波時 %s]", topic, case_title(q));
  } else {
    common::pdt_create(list, name, q.in.job, "%s　　　 %s", topic, case_title(q));
  }
  return 0;
}

}  // namespace quaywall
