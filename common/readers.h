#pragma once
// The input-file library: the readers of kbwjkn.cal, kbwblk.cal, kbwknt.cal
// and KBWDAP.CAL. Every program that contains it calls inp_init, rd_jkn,
// rd_blk and rd_knt in this order, and rd_dap when dap_mode is not 0.
// A missing file shows its "error" box and ends the run with mode.flg "-1";
// input that cannot be read or exceeds a capacity does the same with a
// message that names the file, the line and what is wrong.
#include "common/input_model.h"

namespace common {

int inp_init();                 // start-up hook; no effect; returns 0
int rd_jkn(InputModel& in);     // the condition file kbwjkn.cal
int rd_blk(InputModel& in);     // the wall-block file kbwblk.cal
int rd_knt(InputModel& in);     // the study-point file kbwknt.cal
int rd_dap(InputModel& in);     // the given earth pressures KBWDAP.CAL

}  // namespace common
