#pragma once
// Helpers of the tests: temporary directories, files, whole-program runs and
// the encodings of expected texts.
#include <string>
#include <vector>

namespace kbwtest {

// A fresh temporary directory, removed with its contents at the end of the scope.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Changes the current directory for the lifetime of the object (the programs
// read and write in the current directory).
class ChangeDir {
 public:
  explicit ChangeDir(const std::string& dir);
  ~ChangeDir();

 private:
  std::string old_;
};

std::string read_file(const std::string& path);
bool file_exists(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);
// Copies every regular file of the directory `from` into `to`.
void copy_dir_files(const std::string& from, const std::string& to);

// Lines joined with CR LF, each line ended by CR LF.
std::string crlf(const std::vector<std::string>& lines);

// The lines of a text split at CR LF (line ends removed); a last line without
// its line end is kept as it stands.
std::vector<std::string> split_lines(const std::string& text);

// True when the text is not empty and every line of it ends with CR LF.
bool all_crlf(const std::string& s);

// Text given in the source as UTF-8 (u8"..."), as a std::string of UTF-8
// bytes (what the programs show on the terminal) or converted to the
// Shift-JIS bytes the programs write into files.
std::string utf8(const char8_t* s);
std::string sjis(const char8_t* s);

struct RunResult {
  int status = -1;     // exit status, or -1 when the process did not exit normally
  std::string out;     // standard output
  std::string err;     // standard error (UTF-8)
};

// Runs a program in the directory dir with the text stdin_text on standard input.
RunResult run_program(const std::string& exe, const std::string& dir, const std::string& stdin_text = "");

// The same run by a user who may not write files that others own: when the
// tests run as root, the program runs as the user nobody (uid and gid 65534).
RunResult run_unprivileged(const std::string& exe, const std::string& dir);

// In a child process: when it runs as root, it becomes the user nobody (uid
// and gid 65534), who may not write files that others own. False when that
// fails.
bool drop_privileges();

}  // namespace kbwtest
