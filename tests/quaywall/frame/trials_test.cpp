// Trial count and R.W.L. of the continuous calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "quaywall/frame/trials.h"

namespace {

using quaywall::kMaxTrials;
using quaywall::trial_count;
using quaywall::trial_rwl;

TEST(TrialCount, TruncatesTheQuotientTowardZeroAndAddsTwo) {
  struct Row {
    double hwl, lwl, step;
    int n;
  } rows[] = {
      {2.0, 0.0, 0.5, 6},    // 4 + 2
      {1.2, 0.0, 0.5, 4},    // 2.4 -> 2, + 2
      {1.0, 1.0, 0.5, 2},    // 0 + 2
      {0.0, 0.3, 0.5, 2},    // -0.6 -> 0 (toward zero), + 2
      {0.0, 0.8, 0.5, 1},    // -1.6 -> -1, not -2, + 2
      {0.0, 1.0, 0.5, 0},    // -2 + 2 = 0: off
      {0.0, 2.0, 0.5, 0},    // -4 + 2: off
      {0.6, 0.0, 0.1, 7},    // 0.6 / 0.1 = 5.999999999999999 -> 5, + 2
      {2.0, 0.0, 0.0, 0},    // a pitch of 0 switches it off
      {0.0, 0.0, 0.0, 0},    // 0 / 0
      {0.3, 0.0, -0.5, 0},   // a negative pitch would never reach H.W.L.
      // A negative pitch with H.W.L. not above L.W.L.: the first level is cut
      // to H.W.L. and ends the loop. (0.0 - 0.3) / -0.5 = 0.6 -> 0, + 2;
      // (0.0 - 1.0) / -0.5 = 2, + 2; 0 / -0.5 = -0 -> 0, + 2.
      {0.0, 0.3, -0.5, 2},
      {0.0, 1.0, -0.5, 4},
      {1.0, 1.0, -0.5, 2},
      {2.0, 0.0, 0.001, 2002},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(trial_count(r.hwl, r.lwl, r.step), r.n) << r.hwl << " " << r.lwl << " " << r.step;
  }
}

TEST(TrialCount, APitchTooFineForTheTrialAreaIsReportedAsTooMany) {
  EXPECT_EQ(trial_count(2.0, 0.0, 2.0 / (kMaxTrials - 2)), kMaxTrials);
  EXPECT_EQ(trial_count(2.0, 0.0, 2.0 / (kMaxTrials - 1)), kMaxTrials + 1);
  EXPECT_EQ(trial_count(2.0, 0.0, 1e-300), kMaxTrials + 1);
  EXPECT_EQ(trial_count(2.0, 0.0, std::numeric_limits<double>::denorm_min()), kMaxTrials + 1);
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(trial_count(inf, 0.0, 0.5), kMaxTrials + 1);
  EXPECT_EQ(trial_count(0.0, inf, 0.5), 0);
  EXPECT_EQ(trial_count(2.0, 0.0, std::nan("")), 0);
  EXPECT_EQ(trial_count(2.0, 0.0, inf), 2);  // 2 / inf = 0
}

TEST(TrialRwl, TwoThirdsOfTheRiseByRuleThreeElseOneThird) {
  // Level 1.0, H.W.L. 2.5: 1.0 + 2 x 1.5 / 3 = 2.0; 1.0 + 1.5 / 3 = 1.5.
  EXPECT_EQ(trial_rwl(1.0, 2.5, 3), 2.0);
  EXPECT_EQ(trial_rwl(1.0, 2.5, 1), 1.5);
  EXPECT_EQ(trial_rwl(1.0, 2.5, 0), 1.5);
  // Rounded to the millimetre: 0.1 + 2 x 1.9 / 3 = 1.36666... -> 1.367;
  // 0.1 + 1.9 / 3 = 0.73333... -> 0.733.
  EXPECT_DOUBLE_EQ(trial_rwl(0.1, 2.0, 3), 1.367);
  EXPECT_DOUBLE_EQ(trial_rwl(0.1, 2.0, 2), 0.733);
  // At H.W.L. itself R.W.L. is H.W.L.
  EXPECT_DOUBLE_EQ(trial_rwl(1.8, 1.8, 3), 1.8);
}

}  // namespace
