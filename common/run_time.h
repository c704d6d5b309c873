#pragma once
// The date and time of the run in the job header.
#include "common/input_model.h"

namespace common {

// Stamps the current date (two-digit year, month, day) and time (hours,
// minutes, seconds) into the job header, replacing those of the condition
// file; all six from one sample of the clock.
void stamp_run_time(JobHeader& job);

}  // namespace common
