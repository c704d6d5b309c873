// The name of a study point as the report pages and the sheets spell it: its
// letter in the caption format of the page or sheet, or, when the section
// numbers its points, "Sec." and the number whatever the format.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/text_input.h"
#include "quaywall/state.h"
#include "tests/support/test_support.h"

namespace {

using kbwtest::sjis;

std::unique_ptr<quaywall::Quaywall> section(int sec_name) {
  auto q = std::make_unique<quaywall::Quaywall>();
  q->in.dc.sec_name = sec_name;
  common::copy_text(q->cs.sec_pfx, "Sec.");
  q->in.pt[2].y = -12.5;
  return q;
}

}  // namespace

TEST(PointLabel, LetterInTheCaptionFormatOrNumberWhateverTheFormat) {
  struct Case {
    int sec_name;
    const char* fmt;
    bool wide;
    const char8_t* want;
  } cases[] = {
      {0, "%s点", false, u8"c点"},           // report pages
      {0, " %s点 ", false, u8" c点 "},       // level marks of the sheets
      {0, "検討点 %s", false, u8"検討点 c"},  // graph of the continuous calculation
      {0, "%s点", true, u8"ｃ点"},           // sheet titles: the full-width letter
      {1, "%s点", false, u8"Sec.3"},
      {1, " %s点 ", false, u8"Sec.3"},
      {1, "%s点", true, u8"Sec.3"},
      {2, "検討点 %s", false, u8"Sec.3"},  // any value but 0 numbers the points
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(kbwtest::utf8(c.want));
    auto q = section(c.sec_name);
    EXPECT_EQ(quaywall::point_label(*q, 2, c.fmt, c.wide), sjis(c.want));
  }
}

TEST(PointLabel, HeadingOfThePointPages) {
  EXPECT_EQ(quaywall::point_heading(*section(0), 2), sjis(u8"    c点 < -12.500m 面 >"));
  EXPECT_EQ(quaywall::point_heading(*section(1), 2), sjis(u8"    Sec.3 < -12.500m 面 >"));
}
