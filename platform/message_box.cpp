/*
 * Prints a box's caption and text to standard error and, for a Yes/No box, turns one reply line
 * into an answer code.
 */
#include "platform/message_box.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/encoding.h"

namespace platform {

int message_box(const char* text, const char* caption, int type, int) {
  std::string t = to_utf8(text, std::strlen(text));
  std::string c = to_utf8(caption, std::strlen(caption));
  std::fprintf(stderr, "[%s] %s\n", c.c_str(), t.c_str());
  std::fflush(stderr);
  if (type != kBoxYesNo) return kAnswerOk;
  char line[256];
  if (std::fgets(line, sizeof line, stdin) == nullptr) return kAnswerYes;
  std::string a;
  for (const char* p = line; *p; ++p) {
    // fgets keeps the line end, so cutting here lets "No\r\n" compare as "no".
    if (*p == '\n' || *p == '\r') break;
    // tolower is undefined for negative values other than EOF, hence the unsigned cast.
    a.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*p))));
  }
  // Blanks around the answer do not count.
  while (!a.empty() && a.back() == ' ') a.pop_back();
  std::size_t s = a.find_first_not_of(' ');
  a = (s == std::string::npos) ? std::string() : a.substr(s);
  if (a == "n" || a == "no") return kAnswerNo;
  return kAnswerYes;
}

}  // namespace platform
