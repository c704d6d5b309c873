#pragma once
// The path prefix of the exchange files and of the continuous-calculation
// files, as the front end leaves it in the file DT_PATH, and the creation of
// a file under that prefix.
#include <string>

#include "platform/text_file.h"

namespace quaywall {

// Reads the first line of DT_PATH (line end removed) as the path prefix. A
// missing file, no first line or an empty one, a prefix holding a control
// character, a prefix whose last path component is empty (it ends in '/' or
// '\') or one longer than a path can be shows "データパスファイル (DT_PATH)
// がオープンできません。" and ends the run with mode.flg "-1".
std::string rd_dt_path();

// Creates (overwrites) the file `name` under the prefix; when it cannot be
// created, the message `fmt` with the full file name in place of its one
// "%s" is shown and the run ends with mode.flg "-1".
void open_prefixed(platform::TextWriter& w, const std::string& name, const char* fmt);

}  // namespace quaywall
