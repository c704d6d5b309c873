#pragma once
// The progress window of quaywall: which input is processed, which design
// case is computed and which calculation step is under way.
#include "quaywall/state.h"

namespace quaywall {

// Draws progress lines into the window q.wnd and returns 0.
//   n = -1: processing file, job name and the tide level of the trial
//           (continuous calculation);
//   n = 0:  processing file, job name and the case caption, and blanks the
//           eight step lines (start of a design case);
//   n = 1 to 7: the caption of calculation step n on its step line.
int disp_prog(Quaywall& q, int n);

}  // namespace quaywall
