#pragma once
// The continuous calculation (連続計算): the normal and the seismic case at a
// series of tide levels stepped from L.W.L. up to H.W.L., one trial record
// per level for the trial result files and the graph.
#include "quaywall/state.h"

namespace quaywall {

// Largest trial area the continuous calculation allocates. A pitch that would
// need more trial levels than this is refused with an "error" box: a quay's
// tidal range stepped at a millimetre stays far below it.
constexpr int kMaxTrials = 10000;

// Number of trial records for the tide levels from lwl to hwl at the pitch
// step: trunc((hwl - lwl) / step) + 2, truncated toward zero. 0 when the
// continuous calculation cannot run: a pitch of 0 (it switches it off), a
// negative pitch with H.W.L. above L.W.L. (the levels would step away from
// H.W.L. for ever), a quotient that is not a number, or a count below 1
// (H.W.L. two pitches or more below L.W.L.). A negative pitch with H.W.L. at
// or below L.W.L. runs: its first level is cut to H.W.L. and is the only
// trial. kMaxTrials + 1 when the count exceeds kMaxTrials.
int trial_count(double hwl, double lwl, double step);

// R.W.L. of a trial at the tide level lvl below H.W.L. hwl: two thirds of the
// difference above the level for the rule 3, one third for any other rule,
// rounded to 0.001.
double trial_rwl(double lvl, double hwl, int rwl_rule);

// Runs the continuous calculation when the condition file switches it on and
// the trial count is at least 1; returns the number of trials computed (0
// when it did not run). hwl, lwl, rwl and the case switches are the input's
// again afterwards.
int continuous_calc(Quaywall& q);

}  // namespace quaywall
