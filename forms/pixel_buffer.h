// 32-bit pixels in memory: bytes blue, green, red, alpha, rows top-down.
// Portable, so that everything that composes pixels is tested natively; a
// TBitmap exposes its DIB section through the same view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace forms {

constexpr int kBytesPerPixel = 4;

// A window onto pixels owned elsewhere. stride is the distance in bytes from
// one row to the next (at least 4 * width).
struct PixelView {
  std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;

  std::uint8_t* Row(int y) const { return data + y * stride; }
  std::uint8_t* At(int x, int y) const { return Row(y) + x * kBytesPerPixel; }
  bool Empty() const { return width <= 0 || height <= 0 || data == nullptr; }
};

// Pixels owned in ordinary memory, rows packed.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(int width, int height) { Resize(width, height); }

  // New size; every pixel becomes 0 (transparent black).
  void Resize(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::ptrdiff_t Stride() const { return std::ptrdiff_t{width_} * kBytesPerPixel; }
  std::uint8_t* Row(int y) { return bytes_.data() + y * Stride(); }
  const std::uint8_t* Row(int y) const { return bytes_.data() + y * Stride(); }
  PixelView View() { return PixelView{bytes_.data(), width_, height_, Stride()}; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace forms
