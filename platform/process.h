#pragma once
// The end of a program run and the stop rule for files.
#include <new>

#include "platform/text_file.h"

namespace platform {

// Writes the completion code to mode.flg ("%d" and a line end, overwriting the
// file) and ends the process: exit status 0 for code 0, 1 for any other code.
// When mode.flg cannot be written, the run says so on standard error and
// ends with exit status 1 whatever the code, so that no run passes for a
// normal end without "0" in mode.flg.
[[noreturn]] void mode_exit(int code);

// For a program that keeps no completion flag (the trial wedge program): from
// this call on, mode_exit and so every stop of the stop rule end the process
// with their exit status alone and write no mode.flg.
void no_mode_flag();

// Shows the text in a message box with the caption "error" and then ends the
// run through mode_exit(-1).
[[noreturn]] void stop_error(const char* text);

// Runs the body of a program's entry. A failed allocation anywhere in it
// (std::bad_alloc) stops the run as the stop rule stops it for a file: the
// "error" box "メモリーが確保できません" and mode_exit(-1). The exception has
// released what the body held before the box is shown.
template <class Body>
void run_guarded(Body&& body) {
  try {
    body();
  } catch (const std::bad_alloc&) {
    stop_error("メモリーが確保できません");
  }
}

// Ends the process with exit status 1 and leaves mode.flg as it is (the stops
// after a warning answered No, a diverging iteration, a block-division overflow).
[[noreturn]] void stop_without_flag();

// Asks whether the run goes on: the text in a Yes/No box with the caption
// "Waring" and the warning icon. Yes returns; No ends the run through
// stop_without_flag.
void warn_or_stop(const char* text);

// Creates (or, with append, opens for appending) an output file in the current
// directory; a file that cannot be created stops the run with an "error" box.
void open_output(TextWriter& w, const char* name, bool append = false);

// Closes an output file; a file that could not be written completely stops the
// run with an "error" box, so that no cut-short file passes for a complete one.
void close_output(TextWriter& w);

}  // namespace platform
