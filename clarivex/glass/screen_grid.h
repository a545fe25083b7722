// Arithmetic of the screen cache's grid of square cells.
#pragma once

namespace clarivex::glass {

constexpr int kCellSize = 96;  // pixels per cell side
constexpr int kMaxCells = 80;  // cells per direction, at most

// The rectangle of every monitor together, in screen coordinates: monitors
// left of or above the primary one have negative coordinates, so its
// top-left corner may lie there.
struct VirtualScreen {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const VirtualScreen& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
  bool operator!=(const VirtualScreen& o) const { return !(*this == o); }
};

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

// The part of a screen read (x, y, width, height) that lies on the screen,
// and where it goes in the image read into. Nothing past the screen's edge
// is read: Wine answers a read that reaches past the edge with black
// throughout, the on-screen part included.
struct ScreenReadPart {
  int x, y, width, height;  // on the screen; width or height 0: nothing to read
  int intoX, intoY;         // where its first pixel goes in the image
  bool whole;               // the whole read lies on the screen
};

constexpr ScreenReadPart OnScreenPart(int x, int y, int width, int height, int screenWidth, int screenHeight) {
  const int left = x > 0 ? x : 0;
  const int top = y > 0 ? y : 0;
  const int right = x + width < screenWidth ? x + width : screenWidth;
  const int bottom = y + height < screenHeight ? y + height : screenHeight;
  const bool any = right > left && bottom > top;
  return ScreenReadPart{left,
                        top,
                        any ? right - left : 0,
                        any ? bottom - top : 0,
                        left - x,
                        top - y,
                        left == x && top == y && right == x + width && bottom == y + height};
}

}  // namespace clarivex::glass
