// Plain 32-bit pixel buffers shared by the glass code and its Windows side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace clarivex::glass {

// A window onto 32-bit pixels: bytes blue, green, red, alpha, read as one
// little-endian word per pixel. `data` points at row 0; rows may run upwards
// in memory (a bottom-up DIB has a negative stride). The view never owns.
struct PixelView {
  std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;  // bytes from row y to row y + 1

  bool Empty() const { return data == nullptr || width <= 0 || height <= 0; }
  std::uint32_t* Row(int y) const {
    return reinterpret_cast<std::uint32_t*>(data + y * stride);
  }
  std::uint32_t& At(int x, int y) const { return Row(y)[x]; }
  bool Contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && data != nullptr;
  }
  // The part of this view at (x, y) of size w x h, cut to the view's bounds.
  PixelView Sub(int x, int y, int w, int h) const;
};

// An owning, top-down pixel buffer for tests, benchmarks and scratch images.
class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height, std::uint32_t fill = 0);

  // New size; the contents are undefined afterwards unless `fill` is given.
  void Resize(int width, int height, std::uint32_t fill = 0);
  void Fill(std::uint32_t value);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t& At(int x, int y) { return pixels_[Index(x, y)]; }
  std::uint32_t At(int x, int y) const { return pixels_[Index(x, y)]; }
  PixelView View();

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// A block copy with the effect of a GDI SRCCOPY blit between two bitmaps:
// the w x h rectangle at (sx, sy) of src goes to (dx, dy) of dst, alpha byte
// included. The destination is clipped to dst; destination pixels whose source
// lies outside src become 0 (transparent), so an undersized skin yields empty
// pixels rather than stale ones.
void CopyPixels(PixelView dst, int dx, int dy, PixelView src, int sx, int sy,
                int w, int h);

// Sets every pixel of the rectangle (clipped to dst) to value.
void FillPixels(PixelView dst, int x, int y, int w, int h, std::uint32_t value);

}  // namespace clarivex::glass
