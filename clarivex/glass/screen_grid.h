// Arithmetic of the screen cache's grid of square cells.
#pragma once

namespace clarivex::glass {

constexpr int kCellSize = 96;  // pixels per cell side
constexpr int kMaxCells = 80;  // cells per direction, at most

// Cells needed to cover `pixels` (rounded up), at most kMaxCells.
constexpr int CellCount(int pixels) {
  if (pixels <= 0) return 0;
  const int cells = (pixels + kCellSize - 1) / kCellSize;
  return cells < kMaxCells ? cells : kMaxCells;
}

// An inclusive range of cell indices; empty when first > last.
struct CellSpan {
  int first;
  int last;
  bool Empty() const { return first > last; }
};

// The cells that the inclusive pixel range lo .. hi touches: lo / 96 to
// hi / 96, truncating toward zero (so -18 falls in cell 0), limited to
// 0 .. count - 1.
constexpr CellSpan CellsOf(int lo, int hi, int count) {
  int first = lo / kCellSize;
  int last = hi / kCellSize;
  if (first < 0) first = 0;
  if (last > count - 1) last = count - 1;
  return CellSpan{first, last};
}

}  // namespace clarivex::glass
