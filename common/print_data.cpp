/*
 * Writes two kinds of text file through a TextWriter: print lists made of "$" directives and
 * numbered field lines, and pages that open with a name and a line count. A list starts with
 * pdt_create, which opens the file and writes the title and the job line, and ends with pdt_close;
 * pfm_create and pfm_close frame a page the same way. The functions that take a format for a whole
 * line expand it first and pass the finished text to put_line.
 */
#include "common/print_data.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/format.h"
#include "platform/process.h"

namespace common {

// Uses up ap: the caller still owes va_end and must not read further arguments from it.
std::string vformat(const char* fmt, va_list ap) {
  std::string s;
  platform::vappend_format(s, fmt, ap);
  return s;
}

std::string full_width(char c) {
  // Shift-JIS puts Ａ..Ｚ at 0x8260.., ａ..ｚ at 0x8281.. and ０..９ at 0x824F...
  unsigned char second = 0;
  if (c >= 'a' && c <= 'z') second = static_cast<unsigned char>(0x81 + (c - 'a'));
  if (c >= 'A' && c <= 'Z') second = static_cast<unsigned char>(0x60 + (c - 'A'));
  if (c >= '0' && c <= '9') second = static_cast<unsigned char>(0x4F + (c - '0'));
  // No mapped character has a zero second byte, so 0 means no match and the character is returned
  // as a single byte. 'C' gives 0x82 0x62.
  if (second == 0) return std::string(1, c);
  return std::string{static_cast<char>(0x82), static_cast<char>(second)};
}

namespace {

// The text goes out by length and is not formatted again, so a "%" in it stays as it is.
void put_line(platform::TextWriter& w, const std::string& text) {
  w.put(text.data(), text.size());
  w.put("\n", 1);
}

// "$1" or "$0".
const char* place(int page) { return page == kSamePage ? "$0" : "$1"; }

// A null form leaves the directive without a name, which pdt_table_clear uses for both head and
// foot.
void named_directive(platform::TextWriter& list, const char* head, const char* form) {
  std::string line = head;
  if (form != nullptr) line += form;
  put_line(list, line);
}

}  // namespace

void pdt_create(platform::TextWriter& list, const char* name, const JobHeader& job, const char* title_fmt, ...) {
  platform::open_output(list, name);
  va_list ap;
  va_start(ap, title_fmt);
  put_line(list, vformat(title_fmt, ap));
  va_end(ap);
  pdt_head(job, list);
}

void pdt_title(platform::TextWriter& list, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  put_line(list, vformat(fmt, ap));
  va_end(ap);
}

int pdt_head(const JobHeader& job, platform::TextWriter& list) {
  // proc_file is held NUL-terminated; the bound only keeps a damaged record from being read past its end.
  int len = static_cast<int>(strnlen(job.proc_file, sizeof job.proc_file));
  // Six numbers of width 4 and eight blanks start the file name at column 33, as long as no number
  // needs more than four characters.
  list.printf("%4d%4d%4d%4d%4d%4d        %.*s\n", job.yy, job.mm, job.dd, job.hh, job.mi, job.ss, len,
              job.proc_file);
  return 0;
}

void pdt_form(platform::TextWriter& list, int page, const char* form) {
  list.printf("%s  %s\n", place(page), form);
}

void pdt_form_drw(platform::TextWriter& list, int page, const char* form, const char* drawing, int width) {
  std::string line = std::string(place(page)) + "  " + form;
  std::size_t used = std::strlen(form);
  // Widths count bytes, so a Shift-JIS double-byte character takes two. A form of 3 bytes with
  // width 10 gets 7 blanks; one that fills the width, or a width of 0 or less, still gets one
  // blank to keep the names apart.
  std::size_t pad = width > 0 && used < static_cast<std::size_t>(width) ? static_cast<std::size_t>(width) - used : 1;
  line.append(pad, ' ');
  line += drawing;
  put_line(list, line);
}

void pdt_drw(platform::TextWriter& list, int page, const char* drawing) {
  list.printf("%s                  %s\n", place(page), drawing);
}

void pdt_reserve(platform::TextWriter& list, int n) { list.printf("$R  %d\n", n); }

void pdt_table(platform::TextWriter& list) { list.put("$T  \n"); }

void pdt_table_head(platform::TextWriter& list, const char* form) { named_directive(list, "$H  ", form); }

void pdt_table_foot(platform::TextWriter& list, const char* form) { named_directive(list, "$F  ", form); }

void pdt_table_clear(platform::TextWriter& list) {
  pdt_table_head(list, nullptr);
  pdt_table_foot(list, nullptr);
}

void pdt_table_end(platform::TextWriter& list) { list.put("$L  \n"); }

void pdt_end(platform::TextWriter& list) { list.put("$E\n"); }

void pdt_field(platform::TextWriter& list, int field, const char* fmt, ...) {
  std::string line;
  platform::append_format(line, "%02d  ", field);
  va_list ap;
  va_start(ap, fmt);
  platform::vappend_format(line, fmt, ap);
  va_end(ap);
  put_line(list, line);
}

void pdt_close(platform::TextWriter& list) { platform::close_output(list); }

// The count is written ahead of the lines, so the caller must know it beforehand. own_name
// replaces only the name in the first line, not the file that is opened.
void pfm_create(platform::TextWriter& page, const char* name, int count, const char* own_name) {
  platform::open_output(page, name);
  page.printf("%s\n%d\n", own_name != nullptr ? own_name : name, count);
}

void pfm_line(platform::TextWriter& page, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  put_line(page, vformat(fmt, ap));
  va_end(ap);
}

void pfm_blank(platform::TextWriter& page, int n) {
  for (int k = 0; k < n; ++k) page.put("\n", 1);
}

void pfm_close(platform::TextWriter& page) { platform::close_output(page); }

}  // namespace common
