// The page-text collector: a generated page gathered whole before it is
// written, so that its count line can state the lines that follow.
#include <algorithm>
#include <cstdarg>

#include "common/print_data.h"

namespace common {

void PageText::add(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  text_ += vformat(fmt, ap);
  va_end(ap);
}

int PageText::lines() const { return static_cast<int>(std::count(text_.begin(), text_.end(), '\n')); }

void write_page(const char* name, const PageText& page) {
  platform::TextWriter w;
  pfm_create(w, name, page.lines());
  w.put(page.text().data(), page.text().size());
  pfm_close(w);
}

}  // namespace common
