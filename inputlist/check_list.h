#pragma once
// inputlist: the input check list. Every input item is written with its
// Japanese label into the page text CHKLIST.TMP; the text is cut into the
// generated pages CHKLST<n>.PFM at its page markers (lines beginning with
// '@'), with the line count of every page in CHKCNT.TMP, and the pages and one
// fixed-form record per wall block in use are listed in KBWZINDT.PDT.
//
// The program data is the input model alone; the steps only read it, except
// the driver, which stamps the run date and time into the job header.
#include "common/input_model.h"
#include "platform/text_file.h"

namespace inputlist {

using common::InputModel;
using platform::TextWriter;

// ---- the run and the paging (paging.cpp) ----

// The whole run: reads the input files, stamps the run date and time, writes
// the check list text, the page counts, the pages and the print list.
int run_chk(InputModel& in);

// Writes CHKLIST.TMP with every section writer in page order.
void wr_chklist(const InputModel& in);

// Writes CHKCNT.TMP: the number of lines of every page of CHKLIST.TMP.
void cnt_chklist();

// Writes the pages CHKLST<n>.PFM and the print list KBWZINDT.PDT.
void wr_chkpdt(const InputModel& in);

// ---- the section writers: page text into the open CHKLIST.TMP ----

// The four pages of the basic conditions (basic_pages.cpp).
void chk_basic(const InputModel& in, TextWriter& out);
// One page per foundation ground section (ground_pages.cpp).
void chk_ground(const InputModel& in, TextWriter& out);
// Study points, their blocks, wall-back points, backfill soil and uplift toes (point_pages.cpp).
void chk_point(const InputModel& in, TextWriter& out);
// Other external forces of the five load-case slots (point_pages.cpp).
void chk_force(const InputModel& in, TextWriter& out);
// Construction points of the dimension lines (point_pages.cpp).
void chk_dimpt(const InputModel& in, TextWriter& out);
// Wave-recession conditions (case_pages.cpp).
void chk_wave(const InputModel& in, TextWriter& out);
// Fill shape behind the wall (case_pages.cpp).
void chk_fill(const InputModel& in, TextWriter& out);
// Earth pressures given as input (case_pages.cpp).
void chk_dap(const InputModel& in, TextWriter& out);

// ---- the block records of the print list (block_records.cpp) ----

// One fixed-form record per wall block in use, in print order, then "$E".
void chk_block(const InputModel& in, TextWriter& list);

}  // namespace inputlist
