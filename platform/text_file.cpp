#include "platform/text_file.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <vector>

#include "platform/format.h"

namespace platform {

namespace {

struct MissingFiles {
  bool kept = false;
  std::vector<std::string> names;
};

MissingFiles& missing_files() {
  static MissingFiles m;
  return m;
}

bool known_missing(const char* name) {
  const MissingFiles& m = missing_files();
  if (!m.kept) return false;
  for (const std::string& n : m.names) {
    if (::strcasecmp(n.c_str(), name) == 0) return true;
  }
  return false;
}

// A file of this name now exists: it is looked for again.
void forget_missing(const char* name) {
  std::vector<std::string>& names = missing_files().names;
  for (std::size_t k = names.size(); k-- > 0;) {
    if (::strcasecmp(names[k].c_str(), name) == 0) names.erase(names.begin() + static_cast<std::ptrdiff_t>(k));
  }
}

}  // namespace

void remember_missing_files() { missing_files().kept = true; }

std::string find_file(const char* name) {
  if (known_missing(name)) return "";
  struct stat st {};
  if (::stat(name, &st) == 0 && S_ISREG(st.st_mode)) return name;
  std::string found;
  DIR* dir = ::opendir(".");
  if (dir == nullptr) return found;
  while (dirent* e = ::readdir(dir)) {
    if (::strcasecmp(e->d_name, name) != 0) continue;
    if (::stat(e->d_name, &st) == 0 && S_ISREG(st.st_mode)) {
      // Of several candidates take the first in name order, so that the choice does not depend on the directory.
      if (found.empty() || std::strcmp(e->d_name, found.c_str()) < 0) found = e->d_name;
    }
  }
  ::closedir(dir);
  if (found.empty() && missing_files().kept) missing_files().names.emplace_back(name);
  return found;
}

TextReader::~TextReader() { close(); }

bool TextReader::open(const char* name) {
  close();
  std::string path = find_file(name);
  if (path.empty()) return false;
  fp_ = std::fopen(path.c_str(), "rb");
  eof_ = false;
  return fp_ != nullptr;
}

void TextReader::close() {
  if (fp_ != nullptr) std::fclose(fp_);
  fp_ = nullptr;
}

int TextReader::get() {
  if (eof_ || fp_ == nullptr) return EOF;
  int c = ::getc_unlocked(fp_);  // the programs read each file from one thread only
  if (c == EOF || c == 0x1A) {
    eof_ = true;
    return EOF;
  }
  return c;
}

LineRead TextReader::read_line(char* buf, std::size_t size) {
  std::size_t len = 0;
  return read_line(buf, size, &len);
}

LineRead TextReader::read_line(char* buf, std::size_t size, std::size_t* len) {
  std::size_t cap = size >= 2 ? size - 2 : 0;
  std::size_t n = 0;
  bool too_long = false;
  bool any = false;
  bool pending_cr = false;  // a CR beyond the capacity, which is part of the line end when LF follows
  int c;
  while ((c = get()) != EOF) {
    any = true;
    if (c == '\n') break;
    if (pending_cr) too_long = true;
    if (n < cap) {
      buf[n++] = static_cast<char>(c);
    } else if (c == '\r' && !too_long) {
      pending_cr = true;
    } else {
      too_long = true;
    }
  }
  // A CR before the line end (or before the end of the file) belongs to the line end.
  if (n > 0 && buf[n - 1] == '\r' && !too_long) --n;
  if (size > 0) buf[n] = '\0';
  *len = n;
  if (too_long) return LineRead::kTooLong;
  if (!any) return LineRead::kNone;
  return c == '\n' ? LineRead::kLine : LineRead::kLastLine;
}

bool TextReader::read_piece(char* buf, std::size_t size) {
  if (size == 0) return false;
  std::size_t n = 0;
  bool any = false;
  while (n + 1 < size) {
    int c = get();
    if (c == EOF) break;
    any = true;
    if (c == '\r') {
      // CR LF is one line end, as a text stream reads it; a lone CR is text.
      int d = ::getc_unlocked(fp_);
      if (d == '\n') break;
      if (d != EOF) std::ungetc(d, fp_);
    } else if (c == '\n') {
      break;
    }
    buf[n++] = static_cast<char>(c);
  }
  buf[n] = '\0';
  return any;
}

namespace {

// The process id in the temporary names.
long process_id() {
  static const long pid = static_cast<long>(::getpid());
  return pid;
}

// The permissions a file created with mode 0666 gets under the process's umask.
mode_t created_mode() {
  static const mode_t mode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

// Opens `name` for writing as an empty file, as fopen(name, "wb") does.
int open_truncated(const char* name) { return ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666); }

// Opens `name` for writing as an empty file. A run rewrites most of its
// results many times over (every trial of a case replaces the lists, pages
// and sheets of the one before), and the file system writes a file that was
// truncated and written again out to the disk when it is closed, to protect
// the replaced content; so an existing plain file is replaced by a new file
// instead, which is written back later like any new file. The new file is
// created under a temporary name beside it and renamed over the old one in
// one step: the name never lacks a file, and when the new file cannot be
// made the old one stays as it was. A file that may not be written (so that
// truncating it would fail) is left untouched and the open fails, as before.
// Anything but a plain file with one name (a link, a device, a directory) is
// opened in place as fopen would open it.
int open_afresh(const char* name) {
  struct stat st {};
  if (::lstat(name, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) return open_truncated(name);
  if (::faccessat(AT_FDCWD, name, W_OK, AT_EACCESS) != 0) return -1;
  // One temporary name serves the whole run (a name the directory has just
  // held is found again at once); a file left under it by another process
  // moves the run on to the next one.
  const long pid = process_id();
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char tmp[64];
    platform::format_to(tmp, sizeof tmp, ".kbw-%ld-%u.new", pid, serial);
    const int fd = ::open(tmp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno != EEXIST) break;  // no new file can be made in the directory: rewrite the old one in place
      ++serial;
      continue;
    }
    const mode_t mode = st.st_mode & 07777;
    if ((mode == created_mode() || ::fchmod(fd, mode) == 0) && ::rename(tmp, name) == 0) return fd;
    ::close(fd);
    ::unlink(tmp);
    break;
  }
  return open_truncated(name);
}

// Size of a writer's buffer.
constexpr std::size_t kWriteBuffer = 1 << 16;

// Write buffers of writers that have ended, for the next ones: a run creates
// tens of thousands of files one after another, and a buffer freed and
// allocated again would each time come back as fresh pages of memory.
std::vector<std::unique_ptr<char[]>>& spare_buffers() {
  static auto* spare = new std::vector<std::unique_ptr<char[]>>();
  return *spare;
}

std::unique_ptr<char[]> take_buffer() {
  std::vector<std::unique_ptr<char[]>>& spare = spare_buffers();
  if (spare.empty()) return std::make_unique_for_overwrite<char[]>(kWriteBuffer);
  std::unique_ptr<char[]> b = std::move(spare.back());
  spare.pop_back();
  return b;
}

// A buffer of a writer that has ended, for the next one.
void give_back(std::unique_ptr<char[]> b) {
  if (b) spare_buffers().push_back(std::move(b));
}

// The writers with an open file, written out when the process ends.
std::vector<TextWriter*>& open_writers() {
  // Never destroyed, so that it outlives the flush at exit.
  static auto* writers = new std::vector<TextWriter*>();
  return *writers;
}

void flush_open_writers() {
  for (TextWriter* w : open_writers()) w->flush();
}

void track(TextWriter* w) {
  static const bool registered = std::atexit(flush_open_writers) == 0;
  (void)registered;
  open_writers().push_back(w);
}

void untrack(TextWriter* w) {
  std::vector<TextWriter*>& v = open_writers();
  for (std::size_t k = v.size(); k-- > 0;) {
    if (v[k] == w) {
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(k));
      return;
    }
  }
}

// The bytes [text, text + len) with each "\n" as CR LF, written to out;
// returns the end of what was written (out holds at least 2 len bytes).
char* to_crlf(const char* text, std::size_t len, char* out) {
  const char* end = text + len;
  while (text < end) {
    const char* nl = static_cast<const char*>(std::memchr(text, '\n', static_cast<std::size_t>(end - text)));
    const char* stop = nl != nullptr ? nl : end;
    std::memcpy(out, text, static_cast<std::size_t>(stop - text));
    out += stop - text;
    if (nl == nullptr) break;
    *out++ = '\r';
    *out++ = '\n';
    text = nl + 1;
  }
  return out;
}

}  // namespace

bool replace_file(const char* from, const char* to) {
  struct stat st {};
  if (::lstat(to, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) return ::rename(from, to) == 0;
  char aside[64];
  platform::format_to(aside, sizeof aside, ".kbw-%ld.old", process_id());
  if (::rename(to, aside) != 0) return ::rename(from, to) == 0;
  if (::rename(from, to) != 0) {
    ::rename(aside, to);
    return false;
  }
  ::unlink(aside);
  return true;
}

TextWriter::~TextWriter() {
  close();
  give_back(std::move(buf_));
}

// printf formatting straight into the writer's buffer.
class TextWriter::Sink final : public FormatSink {
 public:
  explicit Sink(TextWriter& w) : FormatSink(w.buf_.get() + w.used_, w.buf_.get() + kWriteBuffer), w_(w) {}
  ~Sink() { w_.used_ = static_cast<std::size_t>(cur_ - w_.buf_.get()); }

 private:
  void hand_on() override {
    w_.used_ = static_cast<std::size_t>(cur_ - w_.buf_.get());
    w_.flush();
    set_run(w_.buf_.get(), w_.buf_.get() + kWriteBuffer);
  }
  TextWriter& w_;
};

bool TextWriter::open(const char* name, bool append) {
  if (fd_ >= 0) close();
  name_ = name;
  failed_ = false;
  fd_ = append ? ::open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666) : open_afresh(name);
  if (fd_ < 0) return false;
  forget_missing(name);
  if (!buf_) buf_ = take_buffer();
  used_ = 0;
  track(this);
  return true;
}

void TextWriter::put(const char* text) { put(text, std::strlen(text)); }

void TextWriter::put(const char* text, std::size_t len) {
  if (fd_ < 0) return;
  while (len > 0) {
    if (used_ == kWriteBuffer) flush();
    const std::size_t k = len < kWriteBuffer - used_ ? len : kWriteBuffer - used_;
    std::memcpy(buf_.get() + used_, text, k);
    used_ += k;
    text += k;
    len -= k;
  }
}

void TextWriter::printf(const char* fmt, ...) {
  if (fd_ < 0) return;
  if (kWriteBuffer - used_ < FormatSink::kMinRoom) flush();
  Sink sink(*this);
  va_list ap;
  va_start(ap, fmt);
  vformat_into(sink, fmt, ap);
  va_end(ap);
}

void TextWriter::flush() {
  if (fd_ < 0 || used_ == 0) return;
  // The buffer's lines with CR LF line ends, written out. The buffer for them
  // is never destroyed: the writers still open are written out while the
  // process ends, after its thread's own objects are gone.
  static char* const lines = new char[2 * kWriteBuffer];
  const std::size_t size = static_cast<std::size_t>(to_crlf(buf_.get(), used_, lines) - lines);
  used_ = 0;
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd_, lines + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
}

bool TextWriter::close() {
  if (fd_ < 0) return !failed_;
  flush();
  untrack(this);
  if (::close(fd_) != 0) failed_ = true;
  fd_ = -1;
  return !failed_;
}

}  // namespace platform
