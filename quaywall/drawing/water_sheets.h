#pragma once
// The sheets of the water pressures on the front of the wall, drawn from the
// open lists of the pressure steps: the dynamic water pressure diagram
// (動水圧図, M_DSU<c><P>.PZK) of a seismic case and the wave pressure diagram
// at wave recession (波圧強度図, M_ZHAT<c><P>.PZK). Both are turned-layout
// sheets with the small title; each computes its own scale, which keeps room
// for the pressure figure beside the wall, and draws its own level marks.
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "quaywall/state.h"

namespace quaywall {

// ---- shared by the two sheets ----

// One level mark of a water pressure sheet.
struct LevelMark {
  double lvl = 0;
  int kind = 0;  // 0 study plane, 1 water level (with the water-level symbol), 2 other level
  std::string text;
};

// Draws the marks highest level first, sorted by exchange (entries i and j,
// j after i, change places unless the level of i is greater, so that equal
// levels end in the reverse of their list order), toward smaller sheet y from the leader start y0
// with text size t: each at X = x0 − trunc((level − zmin)·scale), pushed to
// 1.6 t beyond the one before when it lies closer, with a dog-leg; its
// leader, its label "%s%+8.3f" (text, level) reading upward, and for a water
// level the water-level symbol. Returns 0.
int level_marks(Quaywall& q, platform::TextWriter& file, std::vector<LevelMark> marks, int x0, int y0, int t);

// The scale of a sheet that fits a length d1 into w1 units and d2 into w2:
// the smaller of w1/d1 and w2/d2 (the second when they are equal). A length
// that is not positive sets no bound; with neither bound the model is drawn
// as if it measured one metre.
double fit_scale(double w1, double d1, double w2, double d2);

// The horizontal model extent after set_bbox, taken as the single value 0
// when no wall block widened it, so that an empty section stays on the sheet.
void settle_extent(DrawLayout& lay);

// ---- dynamic water pressure diagram ----

// The steps of one sheet (drw_dsu draws them): the pressure at the bottom
// study point, which sets the room of the figure on every sheet of the case;
// the scales and positions; the marks of the water level, the study plane and
// the crest; the pressure figure of study point i. Return 0.
int dsu_pmax(Quaywall& q);
int dsu_scale(Quaywall& q);
int dsu_levels(Quaywall& q, int i, platform::TextWriter& file);
int dsu_curve(Quaywall& q, int i, platform::TextWriter& file);

// ---- wave pressure diagram at wave recession ----

// The largest pressure and the uplift ordinate of study point s. Returns 0.
int zhat_pmax(Quaywall& q, int s);
// The scale and the origins of the sheet. Returns 0.
int zhat_scale(Quaywall& q);
// The level marks, the pressure figure and the uplift figure of point s.
// Return 0.
int zhat_levels(Quaywall& q, int s, platform::TextWriter& file);
int zhat_press(Quaywall& q, int s, platform::TextWriter& file);
int zhat_uplift(Quaywall& q, int s, platform::TextWriter& file);

}  // namespace quaywall
