/*
 * Reads the local time from the system, unless a pinned value is held, which now() then returns
 * unchanged until clear_clock() empties it.
 */
#include "platform/clock.h"

#include <ctime>
#include <optional>

namespace platform {

namespace {
std::optional<DateTime>& pinned() {
  static std::optional<DateTime> value;
  return value;
}
}  // namespace

DateTime now() {
  if (pinned()) return *pinned();
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  DateTime d;
  // tm_year counts from 1900 and tm_mon from 0: 124 and 0 give 2024 and 1.
  d.year = tm.tm_year + 1900;
  d.month = tm.tm_mon + 1;
  d.day = tm.tm_mday;
  d.hour = tm.tm_hour;
  d.minute = tm.tm_min;
  d.second = tm.tm_sec;
  return d;
}

void set_clock(const DateTime& fixed) { pinned() = fixed; }
void clear_clock() { pinned().reset(); }

}  // namespace platform
