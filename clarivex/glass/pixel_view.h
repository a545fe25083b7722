// Word-wise access to the 32-bit pixels of forms::PixelView, and the block
// copies the glass code is made of.
#pragma once

#include <cstddef>
#include <cstdint>

#include "forms/pixel_buffer.h"

namespace clarivex::glass {

// Pixels are bytes blue, green, red, alpha, read as one little-endian word.
// A view's data points at row 0; a negative stride (a bottom-up DIB) works too.
using forms::PixelBuffer;
using forms::PixelView;

inline std::uint32_t* RowWords(const PixelView& view, int y) {
  return reinterpret_cast<std::uint32_t*>(view.Row(y));
}

inline std::uint32_t& PixelAt(const PixelView& view, int x, int y) {
  return RowWords(view, y)[x];
}

inline bool Contains(const PixelView& view, int x, int y) {
  return !view.Empty() && x >= 0 && y >= 0 && x < view.width && y < view.height;
}

// The part of a view at (x, y) of size w x h, cut to the view's bounds.
PixelView SubView(const PixelView& view, int x, int y, int w, int h);

// A block copy with the effect of a GDI SRCCOPY blit between two bitmaps:
// the w x h rectangle at (sx, sy) of src goes to (dx, dy) of dst, alpha byte
// included. The destination is clipped to dst; destination pixels whose source
// lies outside src become 0 (transparent), so an undersized skin yields empty
// pixels rather than stale ones.
void CopyPixels(PixelView dst, int dx, int dy, PixelView src, int sx, int sy, int w, int h);
// The same copy, telling whether any destination pixel changed: a window
// showing dst needs no repaint when nothing did.
bool CopyPixelsIfChanged(PixelView dst, int dx, int dy, PixelView src, int sx, int sy, int w, int h);

// Sets every pixel of the rectangle (clipped to dst) to value.
void FillPixels(PixelView dst, int x, int y, int w, int h, std::uint32_t value);

}  // namespace clarivex::glass
