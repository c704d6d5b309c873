// Dimension chains: ticks, label placement by the room around a segment,
// alternation of the label side, arrowheads, and the row around a chain.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dimdraw/chain.h"
#include "platform/text_file.h"
#include "tests/dimdraw/dim_support.h"
#include "tests/support/test_support.h"

namespace {

using dimtest::Cmd;
using dimtest::L;

// Runs one writer at (x, y) with scale s (drawing units per metre) and T = 50
// and returns the commands it wrote.
std::vector<Cmd> run_chain(dimdraw::ChainWriter w, double s, int x, int y, const std::vector<double>& kan, int d,
                           bool as_row = false) {
  auto dd = std::make_unique<dimdraw::Dimdraw>();
  dd->T = 50;
  dd->sh.s = s;
  kbwtest::TempDir dir;
  {
    kbwtest::ChangeDir cd(dir.path());
    platform::TextWriter f;
    f.open("C.PZK");
    f.put("C.PZK\n46  65\n");
    if (as_row) {
      dimdraw::dim_chain(*dd, f, w, x, 7000, 7010, y, kan, d);
    } else {
      w(*dd, x, y, static_cast<int>(kan.size()), kan.data(), d, f);
    }
    f.close();
  }
  return dimtest::read_pzk(dir.file("C.PZK"));
}

std::vector<Cmd> labels(const std::vector<Cmd>& cmds) {
  std::vector<Cmd> out;
  for (const Cmd& c : cmds)
    if (c.c == 'K') out.push_back(c);
  return out;
}

// With s = 100 a segment of 0.45 m is 45 units; each label "0.45" of four
// bytes is lw = 4·50/2 = 100 units long.
TEST(Chain, ZeroEntryDrawsNothingAndOnlyDrawnLabelsSwitchTheSide) {
  std::vector<Cmd> c = run_chain(dimdraw::chain_h, 100, 1000, 2000, {0.45, 0, 2.8}, -1);
  // 0.45: ends at 1045, inner tick ±ftol(0.2T) = ±10. w = 45 ≤ lw; the room
  // after is 45 + 0 (the zero entry), the room before the first segment 45 +
  // 200 > lw + T/2 = 125: the label ends at 1045, i.e. starts at 945, above
  // the line (y − ftol(0.4T) = 1980).
  // 2.8: ends at 1000 + 325 (the last, no tick); w = 280 > lw: centred on
  // 1045..1325, (1045 + 1325)/2 − 50 = 1135, below (y + ftol(1.4T) = 2070).
  std::vector<std::string> want = {L(1045, 1990, 1045, 2010), "K  945 1980   50   50    0 2",
                                   "K 1135 2070   50   50    0 2"};
  ASSERT_EQ(c.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(c[k].line, want[k]);
  EXPECT_EQ(c[1].text, "0.45");
  EXPECT_EQ(c[2].text, "2.80");
}

TEST(Chain, VerticalChainRunsUpwardWithLabelsLeftAndRightOfTheLine) {
  std::vector<Cmd> c = run_chain(dimdraw::chain_v, 100, 3000, 5000, {0.45, 0, 2.8}, -1);
  // 0.45 ends at 5000 − 45 = 4955; the label reaches back from that end:
  // start (lower end, as it reads upward) 4955 + 100, left of the line at
  // 3000 − 20. 2.8 ends at 5000 − 325 = 4675 and is centred:
  // (4955 + 4675)/2 + 50 = 4865, right of the line at 3000 + 70.
  std::vector<std::string> want = {L(2990, 4955, 3010, 4955), "K 2980 5055   50   50   90 2",
                                   "K 3070 4865   50   50   90 2"};
  ASSERT_EQ(c.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(c[k].line, want[k]);
}

// One label of a chain at x = 1000 with s = 100, d = 1 (all labels above the
// line at y 2000 − 20): its start x, worked out from the rooms around it.
struct Placement {
  const char* what;
  std::vector<double> kan;
  int index;  // of the label among the chain's labels (every entry is drawn)
  int x;
};

class ChainPlacement : public testing::TestWithParam<Placement> {};

TEST_P(ChainPlacement, LabelStart) {
  const Placement& p = GetParam();
  std::vector<Cmd> k = labels(run_chain(dimdraw::chain_h, 100, 1000, 2000, p.kan, 1));
  ASSERT_EQ(k.size(), p.kan.size());
  EXPECT_EQ(k[p.index].v[0], p.x) << p.what;
  EXPECT_EQ(k[p.index].v[1], 1980) << p.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ChainPlacement,
    testing::Values(
        // w = 200 > lw = 100: centred, (1000 + 1200)/2 − 50.
        Placement{"wider than its label", {2.0}, 0, 1050},
        // w = lw = 100 is not wider: the room after, 100 + 300 > 125, takes the
        // label from the segment's start.
        Placement{"exactly as wide as its label", {1.0, 3.0}, 0, 1000},
        // 0.5 ends at 1400: room after 50 + 20, room before 50 + 300 > 125:
        // the label ends at 1400.
        Placement{"reaching back", {0.5, 3.0, 0.5, 0.2}, 2, 1300},
        // Second segment 0.5 (ends at 1070) between two of 0.2: the room before
        // the second segment is taken as 50 + 200, not 50 + 20, so the label
        // reaches back from 1070.
        Placement{"second segment sees the end room behind it", {0.2, 0.5, 0.2}, 1, 970},
        // 0.5 between two of 0.75: rooms 125 and 125 are not more than lw + T/2,
        // but 125 + 125 − 50 > lw: centred on 1100..1150, 1125 − 50.
        Placement{"centred over both neighbours", {0.25, 0.75, 0.5, 0.75}, 2, 1075},
        // Fourth of 2.0, 0.25 × 4, 2.0: rooms 50 and 50, together 75; two
        // segments away 25 + 200 after and 25 + 25 before: runs on from 1250.
        Placement{"more room two segments ahead", {2.0, 0.25, 0.25, 0.25, 0.25, 2.0}, 3, 1250},
        // Third of 2.0, 0.25 × 4: two segments back counts only from the fourth
        // segment on, so 25 + 200 before against 25 + 25 after: ends at 1250.
        Placement{"third segment sees the end room two back", {2.0, 0.25, 0.25, 0.25, 0.25}, 2, 1150},
        // Fourth of seven of 0.25: 50 two segments either way: centred on
        // 1075..1100, (1075 + 1100)/2 − 50 = 1037.
        Placement{"equal rooms two segments away", {0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25}, 3, 1037}));

TEST(Chain, NegativeEntryShortensTheRowAndMovesTheLaterTicksBack) {
  // As a whole row: ticks across the band 7000..7010 at both ends, the line
  // over the total 1.0 − 0.5 + 1.0 = 1.5 (150 units), then the chain.
  std::vector<Cmd> c = run_chain(dimdraw::chain_h, 100, 1000, 2000, {1.0, -0.5, 1.0}, 1, true);
  std::vector<std::string> want = {
      L(1000, 7000, 1000, 7010), L(1150, 7000, 1150, 7010), L(1000, 2000, 1150, 2000),
      // 1.0 ends at 1100; w = lw; room after 100 − 50, before 100 + 200: the
      // label ends at 1100.
      L(1100, 1990, 1100, 2010), "K 1000 1980   50   50    0 2",
      // The negative entry draws nothing; 1.0 then ends at 1000 + 150 and its
      // label runs on from the last drawn end, 1100.
      "K 1100 1980   50   50    0 2"};
  ASSERT_EQ(c.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(c[k].line, want[k]);
}

TEST(Chain, ThreeDecimalChainsDrawArrowheadsOnSegmentsOfAtLeast100Units) {
  std::vector<Cmd> h = run_chain(dimdraw::chain_h3, 100, 1000, 2000, {1.5, 0.5}, -1);
  // 1.5: 150 units, tick ±ftol(0.3T) = ±15, heads 35 long and ±10 at both
  // ends; label "1.500" of lw = 125 centred: 1075 − 62. 0.5: 50 units, no
  // heads; room after 50 + 200: runs on from 1150, below the line.
  std::vector<std::string> want = {L(1150, 1985, 1150, 2015), L(1000, 2000, 1035, 1990), L(1000, 2000, 1035, 2010),
                                   L(1150, 2000, 1115, 1990), L(1150, 2000, 1115, 2010), "K 1013 1980   50   50    0 2",
                                   "K 1150 2070   50   50    0 2"};
  ASSERT_EQ(h.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(h[k].line, want[k]);
  EXPECT_EQ(h[5].text, "1.500");

  std::vector<Cmd> v = run_chain(dimdraw::chain_v3, 100, 3000, 5000, {1.0, 2.0}, 1);
  // 1.0 runs from 5000 up to 4900 (exactly 100 units: heads), tick ±10;
  // 2.0 from 4900 to 4700 (the last, no tick).
  std::vector<std::string> want_v = {L(2990, 4900, 3010, 4900), L(3000, 5000, 2990, 4965), L(3000, 5000, 3010, 4965),
                                     L(3000, 4900, 2990, 4935), L(3000, 4900, 3010, 4935)};
  ASSERT_GE(v.size(), 6u);
  for (std::size_t k = 0; k < want_v.size(); ++k) EXPECT_EQ(v[k].line, want_v[k]);
  EXPECT_EQ(v[5].c, 'K');
  EXPECT_EQ(v[5].text, "1.000");
}

TEST(Chain, HugeValueIsLabelledWhole) {
  // A label far longer than any fixed label buffer: 2^700, exact in double,
  // has floor(700·log10 2) + 1 = 211 digits, then the point and three
  // decimals. The scale 2^-700 keeps the segment at one unit.
  const double big = std::ldexp(1.0, 700);
  std::vector<Cmd> k = labels(run_chain(dimdraw::chain_h3, std::ldexp(1.0, -700), 1000, 2000, {big}, 1));
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0].text.size(), 215u);
  EXPECT_EQ(k[0].text.substr(0, 4), "5260");
  EXPECT_EQ(k[0].text.substr(211), ".000");
}

}  // namespace
