#pragma once
// Conversion of the system's Shift-JIS (code page 932) text for the terminal.
#include <cstddef>
#include <string>

namespace platform {

// Converts Shift-JIS bytes to UTF-8 for display; a byte sequence that is not
// valid code page 932 is shown as '?'.
std::string to_utf8(const char* cp932, std::size_t len);
std::string to_utf8(const std::string& cp932);

}  // namespace platform
