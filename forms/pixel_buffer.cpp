/*
 * Resizes a packed pixel buffer, rejecting negative sizes before any state changes and
 * zero-filling width*height*4 bytes, so 3x2 holds 24.
 */
#include "forms/pixel_buffer.h"

#include <stdexcept>

namespace forms {

void PixelBuffer::Resize(int width, int height) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
  width_ = width;
  height_ = height;
  bytes_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerPixel, 0);
}

}  // namespace forms
