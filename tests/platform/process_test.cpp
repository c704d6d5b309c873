// The guard of the programs' entries: a failed allocation anywhere in a run
// stops it as the stop rule stops it for a file.
//
// The programs run under AddressSanitizer in the test build, whose operator
// new ends the process with its own report instead of throwing when memory
// runs out, and whose shadow memory rules out an address-space limit; so the
// guard is tried here on the failures a new expression reports by throwing.
#include <gtest/gtest.h>

#include <new>

#include "platform/process.h"
#include "tests/support/test_support.h"

using kbwtest::ChangeDir;
using kbwtest::TempDir;

namespace {

const std::string kNoMemoryBox = "\\[error\\] " + kbwtest::utf8(u8"メモリーが確保できません");

// An array new whose element count is negative: the new expression throws
// std::bad_array_new_length, a std::bad_alloc, before any memory is taken.
void allocate_negative_count() {
  volatile long n = -1;
  int* p = new int[n];
  delete[] p;
}

}  // namespace

TEST(RunGuarded, FailedAllocationShowsTheBoxAndWritesMinusOne) {
  struct Case {
    const char* name;
    void (*body)();
  } cases[] = {
      {"bad_alloc thrown", [] { throw std::bad_alloc(); }},
      {"array new of a negative count", allocate_negative_count},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir d;
    ChangeDir cd(d.path());
    kbwtest::write_file("mode.flg", "0\r\n");  // left by an earlier run
    EXPECT_EXIT(platform::run_guarded(c.body), testing::ExitedWithCode(1), kNoMemoryBox);
    EXPECT_EQ(kbwtest::read_file("mode.flg"), "-1\r\n");
  }
}

TEST(RunGuarded, ProgramWithoutFlagEndsWithExitCodeOne) {
  TempDir d;
  ChangeDir cd(d.path());
  EXPECT_EXIT(
      {
        platform::no_mode_flag();
        platform::run_guarded(allocate_negative_count);
      },
      testing::ExitedWithCode(1), kNoMemoryBox);
  EXPECT_FALSE(kbwtest::file_exists("mode.flg"));
}

TEST(RunGuarded, BodyThatEndsReturns) {
  int runs = 0;
  platform::run_guarded([&runs] { ++runs; });
  EXPECT_EQ(runs, 1);
}
