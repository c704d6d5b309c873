// A block whose routine is not yet part of the program stops the run with an
// "error" box naming the block, never weighing 0.
#include "tests/quaywall/weight/weight_test_util.h"

namespace {

using weighttest::Section;

std::string utf8(const char8_t* s) { return kbwtest::utf8(s); }

TEST(PendingBlockType, StopsWithAnErrorBoxNamingTheBlock) {
  Section s;
  s.block(0, 5, 24.0, 14.0, 24.0).sub = 3;
  s.point(0, 0.0, 0.0, {0});
  EXPECT_EXIT(quaywall::calc_wt(s.q()), testing::ExitedWithCode(1),
              "\\[error\\] " + utf8(u8"壁体ブロック A:BLK0 ") + ".*" + utf8(u8"傾斜前壁のL型ブロック"));
  EXPECT_EQ(s.bytes("mode.flg"), "-1\r\n");
}

}  // namespace
