#pragma once
// The clock of the platform: the current local date and time.

namespace platform {

struct DateTime {
  int year = 0;    // four digits
  int month = 0;   // 1 to 12
  int day = 0;     // 1 to 31
  int hour = 0;    // 0 to 23
  int minute = 0;
  int second = 0;
};

// One sample of the current local date and time (date and time of the same instant).
DateTime now();

// Tests pin the clock so that outputs are reproducible; clear_clock() returns to the real clock.
void set_clock(const DateTime& fixed);
void clear_clock();

}  // namespace platform
