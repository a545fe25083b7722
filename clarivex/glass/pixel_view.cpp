/*
 * Clipping and block copies over word views. SubView cuts a rectangle to a view's bounds;
 * CopyPixelsIfChanged clips to the destination, then per row zeroes columns and rows with no
 * source and copies the rest, reporting whether any word changed. CopyPixels and FillPixels are
 * built on these.
 */
#include "glass/pixel_view.h"

#include <algorithm>
#include <cstring>

namespace clarivex::glass {

PixelView SubView(const PixelView& view, int x, int y, int w, int h) {
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  const int right = std::min(x + w, view.width);
  const int bottom = std::min(y + h, view.height);
  // Example: x 10, w 5 on an 8-wide view gives left 10 and right 8, so the view is empty.
  if (view.data == nullptr || right <= left || bottom <= top) return PixelView{};
  return PixelView{view.At(left, top), right - left, bottom - top, view.stride};
}

namespace {

// Writes `count` words unless they are there already; true when it wrote.
bool PutWords(std::uint32_t* out, const std::uint32_t* from, int count) {
  // Comparing first keeps unchanged rows from counting as changes; memmove stays defined if the
  // two ranges overlap.
  if (count <= 0 || std::memcmp(out, from, static_cast<std::size_t>(count) * 4) == 0) return false;
  std::memmove(out, from, static_cast<std::size_t>(count) * 4);
  return true;
}

bool ZeroWords(std::uint32_t* out, int count) {
  bool changed = false;
  for (int i = 0; i < count; ++i) {
    changed |= out[i] != 0;
    out[i] = 0;
  }
  return changed;
}

}  // namespace

bool CopyPixelsIfChanged(PixelView dst, int dx, int dy, PixelView src, int sx, int sy, int w, int h) {
  if (dst.Empty() || w <= 0 || h <= 0) return false;
  // Clip the destination; move the source origin along.
  if (dx < 0) { sx -= dx; w += dx; dx = 0; }
  if (dy < 0) { sy -= dy; h += dy; dy = 0; }
  w = std::min(w, dst.width - dx);
  h = std::min(h, dst.height - dy);
  if (w <= 0 || h <= 0) return false;

  // Columns [inLeft, inRight) of the destination rectangle find a source.
  const int srcWidth = src.Empty() ? 0 : src.width;
  // Example: sx -2, source width 5 and w 10 give inLeft 2 and inRight 7, so columns 0-1 and 7-9
  // are zeroed.
  const int inLeft = std::clamp(-sx, 0, w);
  const int inRight = std::clamp(srcWidth - sx, inLeft, w);
  bool changed = false;
  for (int row = 0; row < h; ++row) {
    std::uint32_t* out = RowWords(dst, dy + row) + dx;
    const int srcY = sy + row;
    if (src.Empty() || srcY < 0 || srcY >= src.height) {
      changed |= ZeroWords(out, w);
      continue;
    }
    changed |= ZeroWords(out, inLeft);
    changed |= PutWords(out + inLeft, RowWords(src, srcY) + (sx + inLeft), inRight - inLeft);
    changed |= ZeroWords(out + inRight, w - inRight);
  }
  return changed;
}

void CopyPixels(PixelView dst, int dx, int dy, PixelView src, int sx, int sy, int w, int h) {
  CopyPixelsIfChanged(dst, dx, dy, src, sx, sy, w, h);
}

void FillPixels(PixelView dst, int x, int y, int w, int h, std::uint32_t value) {
  const PixelView part = SubView(dst, x, y, w, h);
  for (int row = 0; row < part.height; ++row) {
    std::uint32_t* out = RowWords(part, row);
    std::fill(out, out + part.width, value);
  }
}

}  // namespace clarivex::glass
