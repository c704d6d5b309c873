#pragma once
// The diagrams that the case driver draws for every computed case.
#include "platform/text_file.h"
#include "quaywall/state.h"

namespace quaywall {

// External forces summary diagram (KBW<c>6GZM.PDT and its sheets).
int drw_gzm(Quaywall& q);
// Ground reaction diagram (KBW<c>9JZM.PDT); -1 when there is no study point.
int drw_jzm(Quaywall& q, const BrgWork& brg_work);
// Study-conditions diagram (KBW<c>1KZM.PDT and M_GZM<c>0.PZK).
int drw_cond(Quaywall& q);
// Graph of the safety factors of the continuous calculation against the tide
// level (KBWTRSG.PDT) from the first n_trial trial records.
int drw_grp(Quaywall& q);
// Sheets of the dynamic water pressure, one per study point, announced in the
// open list KBW<c>2DSA.PDT.
int drw_dsu(Quaywall& q, platform::TextWriter& list);
// Sheets of the negative wave pressure and uplift, one per study point,
// announced in the open list KBW<c>2HAT.PDT.
int drw_zhat(Quaywall& q, platform::TextWriter& list);

// Load conversion sheets of the earth pressure list: the fill-load wedges
// (M_MRD<c><P><s>.PZK) and the partial-zone wedges (M_JSK<c><P><s>.PZK), each
// named in `list`. Always 0.
int drw_mrd(Quaywall& q, platform::TextWriter& list);
int drw_jsk(Quaywall& q, platform::TextWriter& list);

}  // namespace quaywall
