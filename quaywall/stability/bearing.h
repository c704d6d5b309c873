#pragma once
// The steps of the bearing study below the wall base and what they share:
// the spread angles of the reaction, the split of a layer at R.W.L., the
// printed weight terms and the guards of the capacity formulas.
#include <vector>

#include "common/geometry.h"
#include "platform/text_file.h"
#include "quaywall/state.h"

namespace quaywall {

using common::kPi;
constexpr double kSpread = kPi / 6;  // the 30° of the load spread

// The depths of a clay section (kind 3), where the clay itself lies below the
// mound: its mound thickness and embedment are dn1 and dn2, so ds1 := dn1 and
// ds2 := dn2. The input model keeps the change for the rest of the run. Other
// kinds are left as they are.
inline void clay_depths(common::GroundSection& sec) {
  if (sec.kind != 3) return;
  sec.ds1 = sec.dn1;
  sec.ds2 = sec.dn2;
}

// Spread angles of the reaction of a work area: θ1 on the toe side, θ2 on the
// heel side (radians) and in degrees for the pages. A uniform base reaction
// with ecc_ang 1 spreads at 30° on both sides without the inclination
// (`plain`, whose pages leave out H, V and θ); back_ang 1 spreads the heel
// side at 30°.
struct Spread {
  double th1 = 0, th2 = 0;          // radians
  double th1_deg = 0, th2_deg = 0;  // degrees
  bool plain = false;
  double t1() const;  // tan(30° + θ1)
  double t2() const;  // tan(30° − θ2)
};
Spread spread(const Quaywall& q, const BearingWork& w);

// A layer of thickness t below the level zt split at R.W.L.: the part above
// the water and the part below, and where the water stands.
struct Split {
  enum Where { kSubmerged, kAcross, kDry } where = kDry;
  double above = 0, below = 0;
  double weight(double gam, double gam_w) const { return gam * above + gam_w * below; }
};
Split rwl_split(double zt, double t, double rwl);

// The printed weight of a split layer on field `field`: `one` ("%6.3fx%6.3f")
// with the unit weight and the thickness of an all-dry or all-submerged
// layer, `two` with both unit weights and thicknesses of a layer across
// R.W.L.
void weight_line(platform::TextWriter& list, int field, const Split& s, double gam, double gam_w, const char* one,
                 const char* two);

// A required safety factor of 0 or less would make the allowance infinite:
// the run stops with an "error" box and mode.flg "-1". `what` names the ground.
void need_factor(double fs, const char* what);

// A loaded width that is not positive leaves the capacity formulas without
// a base: the run stops the same way.
void need_width(double width);

// Vertical and horizontal total of the bottom study point for area b.
double total_v(const Quaywall& q, int i, int b);
double total_h(const Quaywall& q, int i, int b);

// "01  [...]" the kind of the ground below the layer being studied.
void ground_line(platform::TextWriter& list, int kind);

// The spread of the base reaction to the bottom of the rubble mound, and to
// the surface of a lower layer from the mound bottom or from the base.
int mnd_react(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int b);
int lay_react(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int b);
int lay_react2(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int b);

// The allowable bearing capacity of sandy, cohesive and SCP-improved ground.
// c is the two-layer decision (0 on the ordinary path).
int qa_sand(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int b, int c);
int qa_clay(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int b, int c);
int qa_scp(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int b);

// The coefficients of the capacity of clay: case 0 (no increase of the
// cohesion) and 1, 2 by the ratio H/B under standards 2 and 3, case 3 the
// practical formula of standard 1 with its ratio k·B/c0.
struct ClayCase {
  int f = 0;
  double a = 0, b = 0;
  double ratio = 0;  // H/B = c0/(k B') for cases 1 and 2, B' k/c0 for case 3
};

// The capacity of SCP-improved ground below study point i on section k, as
// qa_scp computes it before writing its pages.
struct ScpCapacity {
  double fs = 0;                // the required safety factor of the case
  double width = 0, p = 0;      // the loaded width on the improved ground and the reaction on it
  int m = 0;                    // where R.W.L. stands, cases 1 to 4 with a sand layer, 5 to 7 without
  double dry_m = 0, dry_s = 0;  // the parts of the mound and of the sand layer above R.W.L.
  double wq = 0;                // the weight over the improved ground
  double qsp = 0;               // the share of the sand piles
  double c0 = 0;                // the cohesion at the surface of the improved ground
  ClayCase cc;                  // the formula of the share of the clay
  double qcl = 0;               // the share of the clay between the piles
  double gam = 0, gam_w = 0;    // the unit weights of the overburden beside the foundation
  Split so;                     // and its split at R.W.L.
  double qa = 0;                // the allowable capacity: the two shares and the overburden
};
// Like qa_scp it stops the run where the capacity has no value: a required
// factor of 0 or less, no loaded width, clay beyond the practical formula.
ScpCapacity scp_capacity(const Quaywall& q, int i, int k, const BearingWork& w);

// Two-layer ground: the decision for sand and for clay (1 the reaction on the
// mound bottom, 2 on the two-layer boundary) and the uniform reaction on the
// mound bottom.
int lay2_sand(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int b);
int lay2_clay(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int b);
int lay2_react(Quaywall& q, platform::TextWriter& list, int i, int k, BearingWork& w, int b);

}  // namespace quaywall
