#include "pixel_view.h"

#include <algorithm>
#include <cstring>

namespace clarivex::glass {

PixelView PixelView::Sub(int x, int y, int w, int h) const {
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  const int right = std::min(x + w, width);
  const int bottom = std::min(y + h, height);
  if (data == nullptr || right <= left || bottom <= top) return PixelView{};
  return PixelView{data + top * stride + left * 4, right - left, bottom - top,
                   stride};
}

PixelImage::PixelImage(int width, int height, std::uint32_t fill) {
  Resize(width, height, fill);
}

void PixelImage::Resize(int width, int height, std::uint32_t fill) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                 fill);
}

void PixelImage::Fill(std::uint32_t value) {
  std::fill(pixels_.begin(), pixels_.end(), value);
}

PixelView PixelImage::View() {
  if (pixels_.empty()) return PixelView{};
  return PixelView{reinterpret_cast<std::uint8_t*>(pixels_.data()), width_, height_,
                   static_cast<std::ptrdiff_t>(width_) * 4};
}

void CopyPixels(PixelView dst, int dx, int dy, PixelView src, int sx, int sy,
                int w, int h) {
  if (dst.Empty() || w <= 0 || h <= 0) return;
  // Clip the destination; move the source origin along.
  if (dx < 0) { sx -= dx; w += dx; dx = 0; }
  if (dy < 0) { sy -= dy; h += dy; dy = 0; }
  w = std::min(w, dst.width - dx);
  h = std::min(h, dst.height - dy);
  if (w <= 0 || h <= 0) return;

  // Columns [inLeft, inRight) of the destination rectangle find a source.
  const int srcWidth = src.Empty() ? 0 : src.width;
  const int inLeft = std::clamp(-sx, 0, w);
  const int inRight = std::clamp(srcWidth - sx, inLeft, w);
  for (int row = 0; row < h; ++row) {
    std::uint32_t* out = dst.Row(dy + row) + dx;
    const int srcY = sy + row;
    if (src.Empty() || srcY < 0 || srcY >= src.height) {
      std::fill(out, out + w, 0u);
      continue;
    }
    std::fill(out, out + inLeft, 0u);
    if (inRight > inLeft) {
      std::memmove(out + inLeft, src.Row(srcY) + sx + inLeft,
                   static_cast<std::size_t>(inRight - inLeft) * 4);
    }
    std::fill(out + inRight, out + w, 0u);
  }
}

void FillPixels(PixelView dst, int x, int y, int w, int h, std::uint32_t value) {
  const PixelView part = dst.Sub(x, y, w, h);
  for (int row = 0; row < part.height; ++row) {
    std::uint32_t* out = part.Row(row);
    std::fill(out, out + part.width, value);
  }
}

}  // namespace clarivex::glass
