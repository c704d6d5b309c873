/*
 * Scratch directories, byte-exact file access, CR LF and code page 932 text, and runs of a whole
 * program whose output the tests compare. Text is read and written in binary mode, so line ends
 * reach the comparisons unchanged. A run forks a child with its standard streams tied to files in
 * a scratch directory, waits for it and reads the files back before that directory goes out of
 * scope.
 */
#include "tests/support/test_support.h"

#include <fcntl.h>
#include <grp.h>
#include <iconv.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kbwtest {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string tmpl = (fs::temp_directory_path() / "kbwtest-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so it needs a writable, NUL-terminated copy of the
  // template.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (::mkdtemp(buf.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = buf.data();
}

TempDir::~TempDir() {
  // The error_code overload reports a failed removal without throwing; an exception leaving a
  // destructor would end the test program.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

// old_ is initialised before the body runs, so it holds the directory to return to.
ChangeDir::ChangeDir(const std::string& dir) : old_(fs::current_path().string()) { fs::current_path(dir); }
ChangeDir::~ChangeDir() {
  std::error_code ec;
  fs::current_path(old_, ec);
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool file_exists(const std::string& path) { return fs::exists(path); }

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void copy_dir_files(const std::string& from, const std::string& to) {
  for (const auto& e : fs::directory_iterator(from)) {
    if (e.is_regular_file()) fs::copy_file(e.path(), fs::path(to) / e.path().filename(), fs::copy_options::overwrite_existing);
  }
}

std::string crlf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) {
    s += l;
    s += "\r\n";
  }
  return s;
}

// "a\r\n\r\nb" gives "a", "" and "b". After a final CR LF p equals the size and the loop ends, so
// no empty last line is added; empty text gives no lines.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t p = 0;
  while (p < text.size()) {
    std::size_t e = text.find("\r\n", p);
    if (e == std::string::npos) {
      out.push_back(text.substr(p));
      break;
    }
    out.push_back(text.substr(p, e - p));
    p = e + 2;
  }
  return out;
}

bool all_crlf(const std::string& s) {
  if (s.size() < 2 || s.compare(s.size() - 2, 2, "\r\n") != 0) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A bare LF or a bare CR anywhere fails the text, not just a wrong ending.
    if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) return false;
    if (s[i] == '\r' && (i + 1 == s.size() || s[i + 1] != '\n')) return false;
  }
  return true;
}

std::string utf8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

std::string sjis(const char8_t* s) {
  std::string in = utf8(s);
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv CP932");
  // A character takes at most two bytes in CP932 and at least one in UTF-8, so twice the input
  // length is enough.
  std::string out(in.size() * 2 + 16, '\0');
  char* ip = in.data();
  std::size_t il = in.size();
  char* op = out.data();
  std::size_t ol = out.size();
  if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1)) {
    iconv_close(cd);
    throw std::runtime_error("text cannot be written in code page 932");
  }
  iconv_close(cd);
  // iconv has counted ol down to the bytes left unused.
  out.resize(out.size() - ol);
  return out;
}

namespace {

RunResult run_as(const std::string& exe, const std::string& dir, const std::string& stdin_text, bool unprivileged) {
  TempDir io;
  std::string in_path = io.file("stdin"), out_path = io.file("stdout"), err_path = io.file("stderr");
  write_file(in_path, stdin_text);
  pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // The child leaves only through exec or _exit: a normal return would run the destructor of its
    // copy of io and delete the files the parent is about to read.
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    int fi = ::open(in_path.c_str(), O_RDONLY);
    int fo = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int fe = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fi < 0 || fo < 0 || fe < 0) ::_exit(127);
    ::dup2(fi, 0);
    ::dup2(fo, 1);
    ::dup2(fe, 2);
    // Only after the opens: mkdtemp creates the directory with mode 0700, which the unprivileged
    // user could not enter, while descriptors already open stay usable.
    if (unprivileged && !drop_privileges()) ::_exit(126);
    ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int st = 0;
  ::waitpid(pid, &st, 0);
  RunResult r;
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.out = read_file(out_path);
  r.err = read_file(err_path);
  return r;
}

}  // namespace

bool drop_privileges() {
  if (::geteuid() != 0) return true;
  // The user id goes last, since without root the process may no longer change its groups.
  return ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

RunResult run_program(const std::string& exe, const std::string& dir, const std::string& stdin_text) {
  return run_as(exe, dir, stdin_text, false);
}

RunResult run_unprivileged(const std::string& exe, const std::string& dir) {
  // A copy of the program in a directory of its own that every user may
  // enter, since the build tree may lie where only its owner can reach it.
  TempDir bin;
  const std::string copy = bin.file(fs::path(exe).filename().string());
  fs::copy_file(exe, copy);
  // Widens the 0700 of mkdtemp to 0755.
  fs::permissions(bin.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  return run_as(copy, dir, "", true);
}

}  // namespace kbwtest
