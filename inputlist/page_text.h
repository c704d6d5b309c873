#pragma once
// Writing the check list text: page markers, labels and their values. Every
// label is fixed-width Shift-JIS text whose blanks line the values up in
// columns, so labels are written as they stand and values with the printf
// format of their line. A line is ended by pfm_line / pfm_blank or by end_line.
#include "common/print_data.h"
#include "platform/text_file.h"

namespace inputlist {

// The page marker that starts a page of the check list ("@-1" or "@-2") and
// the two empty lines after it.
inline void page_marker(platform::TextWriter& out, const char* marker) {
  out.put(marker);
  out.put("\n\n\n");
}

// Text that the rest of its line follows.
inline void lead(platform::TextWriter& out, const char* text) { out.put(text); }

// A label and its chosen text as one line.
inline void label_line(platform::TextWriter& out, const char* label, const char* text) {
  out.put(label);
  out.put(text);
  out.put("\n");
}

inline void end_line(platform::TextWriter& out) { out.put("\n"); }

// Study points are lettered from their index: a, b, c, ...
inline char point_letter(int i) { return static_cast<char>('a' + i); }
// Wall blocks are lettered from their print position: A, B, C, ...
inline char block_letter(int no) { return static_cast<char>('A' + no); }

}  // namespace inputlist
