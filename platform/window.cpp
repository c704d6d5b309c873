/*
 * Keeps a window as a plain record held by the caller and sends its text to standard error,
 * whatever the position.
 */
#include "platform/window.h"

#include <cstdio>

#include "platform/encoding.h"

namespace platform {

bool register_class(const char* cls) { return cls != nullptr && cls[0] != '\0'; }

Window create_window(const char* cls, const char* title, int width, int height) {
  Window w;
  w.cls = cls ? cls : "";
  w.title = title ? title : "";
  w.width = width;
  w.height = height;
  return w;
}

void show_window(Window& w) { w.shown = true; }
void update_window(Window&) {}

bool text_out(const Window&, int, int, const char* text, int len) {
  // A zero or negative len skips the loop and counts as blank, so no negative length reaches the
  // size_t cast.
  bool blank = true;
  for (int i = 0; i < len; ++i) {
    if (text[i] != ' ') {
      blank = false;
      break;
    }
  }
  if (blank) return true;
  std::string line = to_utf8(text, static_cast<std::size_t>(len));
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  return true;
}

}  // namespace platform
