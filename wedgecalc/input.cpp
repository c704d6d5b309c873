// Reading of kusabi.dat: the back face, the backfill, the water level, the
// seismic coefficient and the ground line with its surcharge.
#include <cstdio>

#include "common/text_input.h"
#include "platform/format.h"
#include "platform/process.h"
#include "wedgecalc/wedge.h"

namespace wedgecalc {

namespace {

// Largest magnitude of a value of kusabi.dat (10 km, 10000 kN/m², ...). Far
// beyond any wall, it keeps every sheet coordinate of the drawing a small
// integer and the drawing a file of reasonable size.
constexpr double kMaxValue = 1.0e4;

// A value of kusabi.dat, read with its bound.
common::Bounded<double> value(double& v) { return common::bounded(v, kMaxValue); }

// Reads the next line, which the file must hold, into the fields given with
// the field rules of the input files. False when the line does not give them
// all or a field holds something other than a number of its kind ("0.15abc",
// "1x"); a value that is not finite or lies beyond its bound is an error that
// names it as written.
template <class... T>
bool need_line(common::InputFile& f, const char* what, T&&... fields) {
  common::ScanResult r;
  const int n = common::scan_line(r, f.need(what), fields...);
  if (r.fault != common::FieldFault::kNone && r.fault != common::FieldFault::kNotNumber) f.bad_field(what, r);
  return r.fault == common::FieldFault::kNone && n == static_cast<int>(sizeof...(T));
}

// Lines 1 to 10 in order, except line 5 (the mode).
struct ScalarLine {
  const char* what;
  double WedgeInput::*field;
};

}  // namespace

int rd_kusabi(Wedge& wg) {
  WedgeInput& in = wg.in;
  common::InputFile f("kusabi.dat");
  if (!f.open()) platform::stop_error("KUSABI.DAT が見つかりません。");

  const ScalarLine first[] = {{"壁高 H", &WedgeInput::h},
                              {"底版幅 B", &WedgeInput::b},
                              {"壁背面の傾き α", &WedgeInput::alpha},
                              {"壁面摩擦角 δ", &WedgeInput::delta}};
  const ScalarLine second[] = {{"内部摩擦角 φ", &WedgeInput::phi},
                               {"単位体積重量 γ", &WedgeInput::gam},
                               {"水中単位体積重量 γ'", &WedgeInput::gam_w},
                               {"水位 Hw", &WedgeInput::hw},
                               {"設計震度 Kh", &WedgeInput::kh}};
  auto scalar = [&f, &in](const ScalarLine& s) {
    double v = 0;
    if (!need_line(f, s.what, value(v))) f.error(0, "%s が読めません。", s.what);
    in.*s.field = v;
  };

  for (const ScalarLine& s : first) scalar(s);
  if (!need_line(f, "計算モード", in.mode)) f.error(0, "計算モードが読めません。");
  if (in.mode == 1) {
    // δ is taken from the ground line for every trial wedge, on a vertical face.
    in.alpha = 0;
    in.delta = 0;
  }
  for (const ScalarLine& s : second) scalar(s);
  if (!(in.h > 0)) f.error(1, "壁高 H (%g) は正の値でなければなりません。", in.h);

  for (int i = 0; i < kGroundPoints; ++i) {
    char what[32];
    platform::format_to(what, sizeof what, "点 %d の x,y,q", i);
    if (!need_line(f, what, value(in.gx[i]), value(in.gy[i]), value(in.gq[i]))) f.error(0, "%s が読めません。", what);
  }
  // The walk along the ground closes at the origin, which carries no surcharge.
  in.gx[kGroundPoints] = 0;
  in.gy[kGroundPoints] = 0;
  in.gq[kGroundPoints] = 0;
  f.close();
  return 0;
}

}  // namespace wedgecalc
