#pragma once
// Routines of the load, stability and bearing steps shared by the source
// files of this folder: the per-point load steps, the page writers and the
// bearing steps below the wall base.
#include <string>

#include "common/rounding.h"
#include "platform/text_file.h"
#include "quaywall/state.h"

namespace quaywall {

// ---------------------------------------------------------------- helpers

// Creates the list of a report section: the title (title_fmt with the
// caption of case_title), the list header, the fixed form of the section on
// a new page and the field line "00  <chapter>-<section>".
void open_section(platform::TextWriter& list, const Quaywall& q, const char* name, const char* title_fmt,
                  const char* form);

// Rounding to 0.001 to the nearest, the mode of arms, moments and levers.
using common::rnd3;

// ------------------------------------------------------------ load totals

int calc_b(Quaywall& q, int i);    // base width B of study point i into f
int calc_jk(Quaywall& q, int i);   // surcharge strips on the wall crown into jk
int calc_sum(Quaywall& q, int i);  // other forces and totals into sg and g, then calc_fs
int calc_fs(Quaywall& q, int i);   // sliding, overturning or eccentricity numbers into f

// Other-forces list KBW<c>4GAI.PDT; -1 when the slot of the case has no forces.
int wr_gai(Quaywall& q);
int wr_gai_pt(Quaywall& q, int i, platform::TextWriter& list);
int wr_jsk_pt(Quaywall& q, int i, platform::TextWriter& list);

// ------------------------------------------------------- stability report

// Page of study point i: t 1 shows only the force table, s 1 the values with
// the surcharge on the wall. Design standards 1 and 2, and 3.
int wr_ant(Quaywall& q, int i, platform::TextWriter& list, int t, int s);
int wr_ant3(Quaywall& q, int i, platform::TextWriter& list, int t, int s);

// ---------------------------------------------------------------- bearing

// The ground reaction under the base of the bottom study point into `area`
// (s 0 without, 1 with the surcharge on the wall) and its lines in the open
// bearing list; 0, or -1 when the reaction came out negative or could not be
// formed.
int calc_react(Quaywall& q, BearingWork& area, int s, platform::TextWriter& list);

// Bearing capacity of every ground section below the base of study point i.
int calc_brg(Quaywall& q, platform::TextWriter& list, int i, BearingWork& area, int b);

}  // namespace quaywall
