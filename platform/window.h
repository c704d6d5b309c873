#pragma once
// Stand-in for the window services: a window is recorded, nothing is drawn on a
// screen. Text drawn into a window goes to standard error as one UTF-8 line.
#include <string>

namespace platform {

struct Window {
  std::string cls;    // window class name
  std::string title;  // caption text (Shift-JIS)
  int width = 0;
  int height = 0;
  bool shown = false;
};

// Registers a window class; the stand-in only records that it exists.
bool register_class(const char* cls);

// Creates a window of a registered class with the given title and size.
Window create_window(const char* cls, const char* title, int width, int height);

void show_window(Window& w);
void update_window(Window& w);

// Draws text (Shift-JIS bytes, len bytes) at (x, y) of the window: written to
// standard error as one line of UTF-8; a text of blanks only is not written.
bool text_out(const Window& w, int x, int y, const char* text, int len);

}  // namespace platform
