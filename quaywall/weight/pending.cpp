// Block types whose weight or buoyancy routine is not yet part of this
// program: the cellular block and the L-shaped blocks. A run that meets one of them in use stops with an
// "error" box naming the block and its type, rather than reporting the block
// as weighing nothing.
#include <cstdio>

#include "quaywall/weight/weight.h"

namespace quaywall {

namespace {

[[noreturn]] void not_available(const Quaywall& q, int slot, const char* what) {
  char text[160];
  std::snprintf(text, sizeof text, "%sの計算はこのプログラムにまだ組み込まれていません。処理を中止します。", what);
  block_error(q, slot, text);
}

}  // namespace

int wt_cel(Quaywall& q, int slot, TextWriter&, int mode) {
  not_available(q, slot, mode == kWeightMode ? "セルラーブロック (種別 3) の重量" : "セルラーブロック (種別 3) の浮力");
}

int wt_lblk(Quaywall& q, int slot, TextWriter&, int mode) {
  not_available(q, slot, mode == kWeightMode ? "L型ブロック (種別 5) の重量" : "L型ブロック (種別 5) の浮力");
}

}  // namespace quaywall
