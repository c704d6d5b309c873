// Whole runs of quaywall on the caisson example with its caisson replaced by
// an L-shaped block: the L-shaped block exchange file <prefix>.KL2 with the
// values of the two L.W.L. design cases and of the first wave-recession case.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/programs/csv_fields.h"
#include "tests/support/section.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::csv_fields;
using kbwtest::hsk_reaction;
using kbwtest::Section;
using kbwtest::sjis;

constexpr double kPi = 3.141592653589793;

// An L-shaped block without footing in slot 0: front face at x = -1.0, base
// -12.5, top +1.0 (height 13.5), slab 13.0 wide (rear end at x = 12.0, the
// wall back of the example) and 1.0 thick, front wall 1.0, buttresses 2.0
// wide at the top and full width up to 2.0 above the slab, 20.0 long with
// three buttresses of 0.5, haunches 0.5; one fill layer of sand.
std::vector<std::string> l_block() {
  std::vector<std::string> r = {"5", "4", "0", sjis(u8"Ｌ型ブロック"), "-1.0", "-12.5", "0", "24.0,14.0,24.0,0,0,0",
                                "5.0,-6.0", "0,0", "3", "0", "13.5,1.0,2.0,0", "13.0,1.0,2.0,0", "20.0,0.5,0,0",
                                "0.5,0,0,0", "0,0,0,0,0,0,0,0", "6.0,6.5,0,0,0,0,0,0", "1", sjis(u8"中詰砂")};
  for (int k = 0; k < 7; ++k) r.push_back("");
  r.insert(r.end(), {"12.5,0,0,0,0,0,0,0", "20.0,0,0,0,0,0,0,0", "18.0,0,0,0,0,0,0,0", "10.0,0,0,0,0,0,0,0", "5"});
  // The section outline, absolute: front toe, front top, buttress top rear
  // edge, start of the full-width buttress at the rear end, heel.
  auto table = [&r](const std::string& first) {
    r.push_back(first);
    for (int k = 0; k < 6; ++k) r.push_back("0,0,0,0,0,0,0,0,0,0");
    r.push_back("0,0,0,0");
  };
  table("-1.0,-1.0,2.0,12.0,12.0,0,0,0,0,0");
  table("-12.5,1.0,1.0,-9.5,-12.5,0,0,0,0,0");
  r.push_back("5");
  return r;
}

// The example with the L-shaped block in place of the caisson.
void use_l_block(const Section& s) {
  std::vector<std::string> rec = l_block();
  ASSERT_EQ(rec.size(), 49u);
  s.replace_lines("kbwblk.cal", 3, 63, rec);
}

// The three wave-recession cases of the largest fixture (still water levels
// +1.8, 0.0, +0.9; R.W.L. rule 0 to whole metres), negative uplift from the
// front toe x = -1.0 as the example gives it.
void add_wave_cases(const Section& s) {
  std::vector<std::string> big =
      kbwtest::split_lines(kbwtest::read_file(std::string(KBW_FIXTURES) + "/largest/kbwjkn.cal"));
  std::vector<std::string> wave(big.begin() + 123, big.begin() + 146);
  s.replace_lines("kbwjkn.cal", 124, 23, wave);
}

// Active earth pressure coefficient of a vertical wall under a level ground
// surface (Coulomb; with a seismic coefficient k after Mononobe and Okabe,
// θ = atan k), to four decimals as the earth pressure step carries it.
double ka(double phi_deg, double dlt_deg, double k) {
  const double r = kPi / 180.0;
  const double phi = phi_deg * r, dlt = dlt_deg * r, th = std::atan(k);
  const double root = std::sqrt(std::sin(phi + dlt) * std::sin(phi - th) / std::cos(dlt + th));
  const double v = std::pow(std::cos(phi - th), 2) / (std::cos(th) * std::cos(dlt + th) * std::pow(1 + root, 2));
  return std::round(v * 1e4) / 1e4;
}

// Horizontal intensity of the bottom point's earth pressure: Ka·σv to
// 0.001, times cos(ψ + δ) = cos 15° = 0.966 to 0.001.
double horizontal(double ka_value, double sigma) {
  double pa = std::round(ka_value * sigma * 1e3) / 1e3;
  return pa * 0.966;
}

std::string f3(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%1.3f", v);
  return buf;
}

// The earth pressure points of the bottom study point (-12.5), wall back
// x = 12.0 from the crest +3.0: sand (φ 30°) down to +1.0, rubble (φ 40°)
// below, δ 15°, γ 18 above and γ' 10 below R.W.L.; surcharge 10 kN/m²
// (normal) and 5 kN/m² (seismic); kh 0.15 above and k' 0.30 below R.W.L. +0.6.
struct EpPoint {
  double lvl, normal, seismic;
};

std::vector<EpPoint> design_points() {
  const double ka_s = ka(30, 15, 0), ka_r = ka(40, 15, 0);
  const double ke_s = ka(30, 15, 0.15), ke_r = ka(40, 15, 0.15), ke_rw = ka(40, 15, 0.30);
  // σv at +3.0, +1.0, +0.6 and -12.5 (normal; seismic 5 less).
  const double s3 = 10, s1 = 10 + 18 * 2.0, s06 = s1 + 18 * 0.4, sb = s06 + 10 * 13.1;
  return {{3.0, horizontal(ka_s, s3), horizontal(ke_s, s3 - 5)},
          {1.0, horizontal(ka_s, s1), horizontal(ke_s, s1 - 5)},
          {1.0, horizontal(ka_r, s1), horizontal(ke_r, s1 - 5)},
          {0.6, horizontal(ka_r, s06), horizontal(ke_r, s06 - 5)},
          {0.6, horizontal(ka_r, s06), horizontal(ke_rw, s06 - 5)},
          {-12.5, horizontal(ka_r, sb), horizontal(ke_rw, sb - 5)}};
}

// Checks the earth pressure lines from index at; the seismic column within
// the rounding of its intermediate values when with_normal, else its normal
// column "0.000" (the normal case did not run).
void expect_design_points(const std::vector<std::string>& kl2, std::size_t at, bool with_normal) {
  std::vector<EpPoint> pts = design_points();
  ASSERT_GE(kl2.size(), at + 1 + pts.size());
  EXPECT_EQ(kl2[at], "6");
  for (std::size_t k = 0; k < pts.size(); ++k) {
    const std::string& line = kl2[at + 1 + k];
    std::string lead = f3(pts[k].lvl) + "," + (with_normal ? f3(pts[k].normal) : std::string("0.000")) + ",";
    EXPECT_EQ(line.substr(0, lead.size()), lead) << "point " << k << ": " << line;
    std::vector<double> v = csv_fields(line);
    ASSERT_EQ(v.size(), 3u) << line;
    EXPECT_NEAR(v[2], pts[k].seismic, 0.0015) << "point " << k << ": " << line;
  }
}

}  // namespace

TEST(LBlockExchange, ValuesOfTheDesignAndWaveCases) {
  Section s;
  use_l_block(s);
  add_wave_cases(s);
  kbwtest::RunResult r = s.run();
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(s.has("CAISSON1.KSN"));  // no caisson in use
  std::vector<std::string> kl2 = s.lines("CAISSON1.KL2");
  ASSERT_EQ(kl2.size(), 46u);
  std::vector<std::string> jkn = s.lines("kbwjkn.cal");
  EXPECT_EQ(kl2[0], jkn[kbwtest::caisson::kJobName - 1]);
  const std::vector<std::string> head = {
      "1",                     // port standard
      "3.000,-12.500,3.000",   // crest, base; the superstructure's rear corners at x 12.0 reach +3.0
      "1.800,0.000,0.600",     // H.W.L., L.W.L., R.W.L. as read
      "0.000,0.000,0.000",     // no zone surcharge asked for
      "10.100,18.000,10.000",  // γw, γ and γ' of the backfill
      "4",                     // L-shaped block without footing
      "13.000,13.500,20.000",  // slab width, height, length
      "1.000,1.000,0.500",     // front wall, slab thickness, buttress thickness
      "2.000,2.000,0.500",     // buttress top width, full-width height, haunch
      "0.000,0.000,0.000",     // footing width and thickness, footing haunch
      "0.000,0.000",
  };
  for (std::size_t k = 0; k < head.size(); ++k) EXPECT_EQ(kl2[1 + k], head[k]) << "line " << k + 2;
  expect_design_points(kl2, 12, true);

  // Wave case 1 (still water +1.8): R.W.L. (1.8 − 1.8)/3 + 1.8 to whole metres
  // = +2.0; σv 10, 28 at +2.0 (γ 18) and +1.0 (γ' 10), then 38 + 10·13.5.
  const double ka_s = ka(30, 15, 0), ka_r = ka(40, 15, 0);
  const std::vector<std::string> wave_ep = {
      "6",
      "3.000," + f3(horizontal(ka_s, 10)),
      "2.000," + f3(horizontal(ka_s, 28)),
      "2.000," + f3(horizontal(ka_s, 28)),
      "1.000," + f3(horizontal(ka_s, 38)),
      "1.000," + f3(horizontal(ka_r, 38)),
      "-12.500," + f3(horizontal(ka_r, 38 + 135)),
  };
  for (std::size_t k = 0; k < wave_ep.size(); ++k) EXPECT_EQ(kl2[19 + k], wave_ep[k]) << "wave point " << k;
  // Residual water: from R.W.L. +0.6 down to L.W.L. 0.0 (0.6·10.1) in the
  // design cases, from +2.0 down to the still water level +1.8 (0.2·10.1).
  const std::vector<std::string> water = {"2", "0.600,0.000", "0.000,6.060", "2", "2.000,0.000", "1.800,2.020"};
  for (std::size_t k = 0; k < water.size(); ++k) EXPECT_EQ(kl2[26 + k], water[k]) << "water line " << k;
  // The reactions without surcharge on the wall of the normal and seismic
  // L.W.L. cases and of wave case 1, as KBWHSK.CSV gives them; the normal
  // case loads the whole base of 13.0 m.
  std::vector<std::string> hsk = s.lines("KBWHSK.CSV");
  EXPECT_EQ(kl2[32], hsk_reaction(hsk, 0));
  EXPECT_EQ(kl2[32].substr(kl2[32].size() - 7), ",13.000");
  EXPECT_EQ(kl2[33], hsk_reaction(hsk, 1));
  EXPECT_EQ(kl2[34], hsk_reaction(hsk, 4));
  // Negative wave pressure: a continuous polyline of two segments from the
  // still water level down to the base; the uplift ordinate with the toe at
  // the front edge of the L-shaped block (distance 0).
  EXPECT_EQ(kl2[35], "3");
  EXPECT_EQ(kl2[36], "1.800,0.000");
  EXPECT_EQ(kl2[38].substr(0, 8), "-12.500,");
  EXPECT_EQ(kl2[39], "1");
  EXPECT_GT(csv_fields(kl2[40])[0], 0.0);
  EXPECT_EQ(kl2[40].substr(kl2[40].size() - 6), ",0.000");
  EXPECT_EQ(kl2[41], "1,1");  // residual water and uplift switches 0, written + 1
  EXPECT_EQ(kl2[42], "H.W.L");
  EXPECT_EQ(kl2[43], "1.800");
  EXPECT_EQ(kl2[44], "3");      // buttresses
  EXPECT_EQ(kl2[45], "7.000");  // second cell length 6.5 + buttress 0.5
}

TEST(LBlockExchange, SeismicCaseAloneKeepsItsEarthPressure) {
  Section s;
  use_l_block(s);
  s.set_line("kbwjkn.cal", 222, "0,1,0,0");
  kbwtest::RunResult r = s.run();
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> kl2 = s.lines("CAISSON1.KL2");
  expect_design_points(kl2, 12, false);
  // No wave phase: the wave slot stays empty; the normal reaction line is zero.
  ASSERT_GE(kl2.size(), 33u);
  EXPECT_EQ(kl2[19], "0");
  EXPECT_EQ(kl2[23], "0");
  EXPECT_EQ(kl2[24], "0.000,0.000,0.000");
  EXPECT_EQ(kl2[26], "0.000,0.000,0.000");
}
