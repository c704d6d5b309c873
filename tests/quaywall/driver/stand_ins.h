#pragma once
// Recording stand-ins of the calculation steps that the case driver calls.
// Each stand-in logs its call with the case state it sees, runs the hook the
// test gave for it and returns the result the test chose.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "quaywall/state.h"

namespace standin {

struct Script {
  // One line per call: "step tide cond chap sec" (followed by the argument of
  // the steps that take one), or the step name alone for the exchange files.
  std::vector<std::string> log;
  // Result of a step; a step without an entry returns 0.
  std::map<std::string, std::function<int(const quaywall::Quaywall&)>> result;
  // Work done by a step before it returns (filling results, observing state).
  std::map<std::string, std::function<void(quaywall::Quaywall&)>> hook;
};

// The script of the current test. reset() clears it and sets the results of a
// case without other external forces and without surcharge on the wall
// (calc_load and wr_jsk -1, every other step 0).
Script& script();
void reset();

}  // namespace standin
