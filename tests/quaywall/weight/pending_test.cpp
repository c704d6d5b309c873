// Block types whose routines are not yet part of the program stop the run
// with an "error" box naming the block and its type, never weighing 0.
#include "tests/quaywall/weight/weight_test_util.h"

namespace {

using weighttest::Section;

std::string utf8(const char8_t* s) { return kbwtest::utf8(s); }

TEST(PendingBlockType, StopsWithAnErrorBoxNamingTheType) {
  struct Case {
    int type;
    const char8_t* text;
  };
  for (Case c : {Case{5, u8"L型ブロック \\(種別 5\\) の重量"}}) {
    Section s;
    s.block(0, c.type, 24.0, 14.0, 24.0);
    s.point(0, 0.0, 0.0, {0});
    EXPECT_EXIT(quaywall::calc_wt(s.q()), testing::ExitedWithCode(1),
                "\\[error\\] " + utf8(u8"壁体ブロック A:BLK0 ") + ".*" + utf8(c.text));
    EXPECT_EQ(s.bytes("mode.flg"), "-1\r\n");
  }
}

}  // namespace
