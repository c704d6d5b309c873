// The run of the check list on the example section, in this process so that
// the clock can be pinned: the run date and time replace those of the
// condition file in the print list header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inputlist/check_list.h"
#include "platform/clock.h"
#include "tests/inputlist/pages/check_list_util.h"
#include "tests/support/section.h"

namespace {

TEST(CheckListRun, StampsTheRunDateAndTimeIntoTheHeader) {
  kbwtest::Section s;
  kbwtest::ChangeDir cd(s.dir());
  platform::set_clock({2027, 3, 4, 5, 6, 7});
  auto in = iltest::model();
  inputlist::run_chk(*in);
  platform::clear_clock();
  // The condition file holds 24,6,1 and 9,0,0; the list shows 2027-03-04 05:06:07.
  const std::vector<std::string> list = s.lines("KBWZINDT.PDT");
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(list[1], "  27   3   4   5   6   7       CAISSON1");
  EXPECT_EQ(in->job.yy, 27);
  EXPECT_EQ(in->job.ss, 7);
}

}  // namespace
