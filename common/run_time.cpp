/*
 * Copies one clock reading into the job header, where the year 2005 becomes 5.
 */
#include "common/run_time.h"

#include "platform/clock.h"

namespace common {

void stamp_run_time(JobHeader& job) {
  platform::DateTime t = platform::now();
  job.yy = t.year % 100;
  job.mm = t.month;
  job.dd = t.day;
  job.hh = t.hour;
  job.mi = t.minute;
  job.ss = t.second;
}

}  // namespace common
