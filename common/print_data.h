#pragma once
// Print-data lists (.PDT) and generated pages (.PFM): the one writer of both
// file kinds for every program of the suite.
//
// A print-data list names, page by page, the print forms and drawings of one
// section of the calculation report and fills the fields of those forms:
//   line 1   a title ("入力条件", "壁体重量及び浮力 <case caption>", ...)
//   line 2   the list header: run date and time and the processing file name
//   then     directive lines ("$1  FORM", "$0  FORM    DRAWING", "$R  n", ...)
//            and field lines ("NN  text", filling field NN of the form named last).
// A generated page is a text file of ready-made page content that a step
// writes next to its list:
//   line 1   the page's own name, as the writer spells it
//   line 2   the number of text lines that follow, as the writer states it
//   then     the text lines ("$S" subscript, "$U" superscript, "$Z" back to normal).
//
// Both are created in the current directory through platform::open_output (a
// file that cannot be created stops the run with an "error" box and mode.flg
// "-1") and closed through platform::close_output. Every line ends in CR LF.
// Texts are Shift-JIS bytes; byte widths in the formats count Shift-JIS bytes.
#include <cstdarg>
#include <string>

#include "common/input_model.h"
#include "platform/text_file.h"

namespace common {

// Where a form or a drawing goes: the digit after "$".
constexpr int kSamePage = 0;  // "$0": continues the current page
constexpr int kNewPage = 1;   // "$1": starts a new page

// Width to which the writers pad a form name that is followed by its drawing,
// so that the drawing name begins in column 21 ("$1  " + 16).
constexpr int kFormWidth = 16;

// printf formatting of a whole piece of text, whatever its length.
std::string vformat(const char* fmt, va_list ap);

// The two-byte full-width form (全角) of an ASCII letter or digit in
// Shift-JIS, as report pages and sheet titles show study points (ａ点) and
// ground sections (Ａ断面); any other character is kept as it is.
std::string full_width(char c);

// ---- print-data list ----

// Creates the list `name` and writes its title line (printf-formatted) and
// the list header.
void pdt_create(platform::TextWriter& list, const char* name, const JobHeader& job, const char* title_fmt, ...)
    __attribute__((format(printf, 4, 5)));

// Line 1 alone: the title (printf-formatted).
void pdt_title(platform::TextWriter& list, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Line 2: "%4d%4d%4d%4d%4d%4d        %s" with yy mm dd hh mi ss and proc_file. Returns 0.
int pdt_head(const JobHeader& job, platform::TextWriter& list);

// "$1  FORM" (page kNewPage) or "$0  FORM" (kSamePage).
void pdt_form(platform::TextWriter& list, int page, const char* form);

// A form with its drawing: "$1  " or "$0  ", the form name padded with blanks
// to `width` characters, then the drawing name. With the default width the
// drawing begins in column 21; a form name of `width` characters or more is
// followed by one blank.
void pdt_form_drw(platform::TextWriter& list, int page, const char* form, const char* drawing,
                  int width = kFormWidth);

// A drawing without a form: "$1" or "$0", 18 blanks, the drawing name.
void pdt_drw(platform::TextWriter& list, int page, const char* drawing);

// "$R  n": keep the next n lines together.
void pdt_reserve(platform::TextWriter& list, int n);

// Tables: "$T  " opens one; "$H  FORM" and "$F  FORM" name its head and foot
// forms (a null or empty name writes the cleared form "$H  " / "$F  ");
// pdt_table_clear writes both cleared forms after the last row; "$L  " closes it.
void pdt_table(platform::TextWriter& list);
void pdt_table_head(platform::TextWriter& list, const char* form);
void pdt_table_foot(platform::TextWriter& list, const char* form);
void pdt_table_clear(platform::TextWriter& list);
void pdt_table_end(platform::TextWriter& list);

// "$E": the last line of the list.
void pdt_end(platform::TextWriter& list);

// A field line: the field number as two digits (00 to 99), two blanks and the
// printf-formatted text.
void pdt_field(platform::TextWriter& list, int field, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

// Closes the list (a list that could not be written completely stops the run).
void pdt_close(platform::TextWriter& list);

// ---- generated page ----

// Creates the page file `name` and writes its name line and the count line
// "%d" with `count`. The name line is `own_name` when given (a writer may
// spell its page's name differently from the file name), else `name`.
void pfm_create(platform::TextWriter& page, const char* name, int count, const char* own_name = nullptr);

// One text line of the page (printf-formatted).
void pfm_line(platform::TextWriter& page, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// n empty text lines.
void pfm_blank(platform::TextWriter& page, int n = 1);

// Closes the page (a page that could not be written completely stops the run).
void pfm_close(platform::TextWriter& page);

// The text of a generated page, collected before the page is written so that
// its count line always states the number of lines that follow.
class PageText {
 public:
  // Appends printf-formatted text; every "\n" in it ends a line.
  void add(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  int lines() const;
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Writes the page file `name`: its name line, the count line and the text.
void write_page(const char* name, const PageText& page);

}  // namespace common
