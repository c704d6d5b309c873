// The L-shaped block with an inclined front wall is not yet part of this
// program. A run that meets one in use stops with an "error" box naming the
// block, rather than reporting the block as weighing nothing.
#include "quaywall/weight/weight.h"

namespace quaywall {

int wt_lblk3(Quaywall& q, int slot, TextWriter&, int) {
  block_error(q, slot, "傾斜前壁のL型ブロック (種別 5, 細分 3) の計算はこのプログラムにまだ組み込まれていません。処理を中止します。");
}

}  // namespace quaywall
