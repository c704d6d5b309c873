#pragma once
// Text files as the system's Windows text streams read and write them.
//
// Reading: one line at a time into a fixed buffer; the line end (LF or CR LF)
// is removed, and a Ctrl-Z byte ends the file as it does in a Windows text
// stream. A line that does not fit the buffer together with its line end is
// reported, not split into two lines.
//
// Writing: every "\n" written becomes CR LF, as a Windows text-mode stream
// writes it. A file that is overwritten is replaced by a new file of the same
// name (see TextWriter::open).
#include <cstddef>
#include <memory>
#include <string>

namespace platform {

// The name of an existing file in the current directory: the name itself when
// such a file exists, otherwise a file whose name differs from it only in
// letter case (the front end's platform ignores case); empty when none exists.
std::string find_file(const char* name);

// From this call on, a name that find_file() did not find is taken as missing
// for the rest of the run, until a file of that name (in any letter case) is
// created through a TextWriter: looking for a missing name reads the whole
// directory, which holds thousands of result files late in a run, and the
// optional switch files (ZUMEN.DAT is read by every sheet routine) are looked
// for again and again. The programs call it at their start: their input
// files are not changed by anyone else while they run.
void remember_missing_files();

// Puts the complete file `from` in the place of the file `to` (in the current
// directory) and removes it under its own name; false when that cannot be
// done, both files then being as they were. The file system writes a file
// that is renamed over another out to the disk at once, and a later
// replacement of it waits for that; so an existing file `to` is first moved
// aside under a temporary name, `from` takes its name, and only then is the
// old one removed (a failure moves it back).
bool replace_file(const char* from, const char* to);

enum class LineRead {
  kLine,       // a line followed by a line end
  kLastLine,   // the last line of the file, without a line end (the end of the file was met)
  kNone,       // no line was left (the end of the file was met)
  kTooLong,    // the line does not fit the buffer with its line end; the rest of it was skipped
};

class TextReader {
 public:
  TextReader() = default;
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Opens the file for reading, finding it as find_file() does. False when it
  // does not exist or cannot be opened.
  bool open(const char* name);
  bool is_open() const { return fp_ != nullptr; }
  void close();

  // Reads the next line into buf (size bytes, NUL-terminated, line end
  // removed). A line holds at most size - 2 bytes, so that the line and its
  // line feed fit a buffer of size bytes as the C library's fgets reads it.
  LineRead read_line(char* buf, std::size_t size);
  // The same, also giving the number of bytes of the line kept in buf (a NUL
  // byte inside the line counts as one of them).
  LineRead read_line(char* buf, std::size_t size, std::size_t* len);

  // Reads the next piece of a line as the C library's fgets reads a text
  // stream: at most size - 1 bytes, a line end (LF or CR LF) counting as one
  // byte and ending the piece. A longer line therefore comes in several
  // pieces, the last of them holding the rest (empty when nothing but the line
  // end is left). The line end is not stored. False when nothing was left.
  bool read_piece(char* buf, std::size_t size);

  // True once a read has met the end of the file (as feof() after fgets()).
  bool eof() const { return eof_; }

 private:
  int get();
  std::FILE* fp_ = nullptr;
  bool eof_ = false;
};

// The writer keeps what is written in a buffer of its own and writes it out
// when the buffer is full and when the file is closed; a process that ends
// while files are open (a stop of the run) writes out what their buffers hold
// first, as the C library's streams do at exit.
class TextWriter {
 public:
  TextWriter() = default;
  ~TextWriter();
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  // Creates (append false: an existing file is replaced by a new, empty file
  // of that name) or opens for appending a file in the current directory
  // under the exact name given. False when the file cannot be written; an
  // existing file that cannot be written is then left as it was.
  bool open(const char* name, bool append = false);
  bool is_open() const { return fd_ >= 0; }

  // Writes text; each "\n" is written as CR LF.
  void put(const char* text);
  void put(const char* text, std::size_t len);
  // printf-style formatting of one piece of text (platform/format.h), written
  // as put() writes it.
  void printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

  // Closes the file; false when some write or the close failed.
  bool close();
  const std::string& name() const { return name_; }

  // Writes out what the buffer holds (the file stays open).
  void flush();

 private:
  class Sink;
  int fd_ = -1;
  bool failed_ = false;
  std::unique_ptr<char[]> buf_;  // the text not yet written out, its line ends still "\n"
  std::size_t used_ = 0;
  std::string name_;
};

}  // namespace platform
