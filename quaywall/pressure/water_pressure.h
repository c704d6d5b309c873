#pragma once
// Routines of the dynamic water pressure, negative wave pressure and negative
// uplift steps, used inside the pressure subsystem and by its tests.
#include "common/rounding.h"
#include "platform/text_file.h"
#include "quaywall/state.h"

namespace quaywall {

// Quantities of these steps are rounded to 0.001 to the nearest.
using common::rnd3;

// ---- dynamic water pressure (動水圧), Westergaard

// Water level of the dynamic water pressure: L.W.L. when dsu_wl is 1, else H.W.L.
double dsu_level(const Quaywall& q);
// Water depth H from that level down to the ground level of the formula:
// the lowest vertex of the wall blocks in use, or the given level.
double dsu_depth(const Quaywall& q);
// Pressure, resultant, arm and moment of every study point into dsu and the
// dynamic water slots of g.
int dsu_pt(Quaywall& q);
// Form fields of the dynamic water pages.
int wr_dsu(Quaywall& q, platform::TextWriter& list);

// ---- negative wave pressure (負圧) at wave recession

// Wave length for the period t (s) and the water depth h (m) by Newton's
// method on the dispersion relation L/L0 = tanh(2 pi h / L), L0 = g T^2 / 2 pi
// with g = 9.8. At most kWaveLenIterations steps; *converged (when given)
// tells whether the relative step fell to 1e-6.
constexpr int kWaveLenIterations = 100;
double wave_len(double t, double h, bool* converged = nullptr);
// Wave data of the case q.cs.wave_no (stops with an "error" box on a period,
// depth or given wave length that is not positive).
int set_wave(Quaywall& q);
// The distribution over the wall front and the segments, cut, and uplift
// ordinate of every study point.
int ha_dist(Quaywall& q);
// Cuts the segments of study point i at its plane; sets np.
int ha_split(Quaywall& q, int i);
// Wave condition forms.
int wr_wave(Quaywall& q, platform::TextWriter& list);
// Force and moment above the plane of study point i and its page M_HAT; 0
// when a table page was written, -1 otherwise.
int calc_hp(Quaywall& q, int i, platform::TextWriter& list);

// ---- negative uplift (負の揚圧力)

// Uplift condition form.
int wr_uplift(Quaywall& q, platform::TextWriter& list);
// Force and moment of the uplift triangle under the plane of study point i and
// its page M_YAT; 0 when the force table was written, -1 otherwise.
int calc_pu(Quaywall& q, int i, platform::TextWriter& list);

}  // namespace quaywall
