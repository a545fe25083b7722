#include "common/bmp_header.h"

#include <limits>

namespace clarivex {
namespace {

void Put16(std::uint8_t* at, std::uint16_t v) {
  at[0] = static_cast<std::uint8_t>(v);
  at[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

bool MakeBmpHeader(std::uint32_t width, std::uint32_t height, std::array<std::uint8_t, kBmpHeaderSize>& header) {
  const std::uint64_t imageSize = std::uint64_t{width} * height * 4;
  const std::uint64_t fileSize = imageSize + kBmpHeaderSize;
  if (fileSize > std::numeric_limits<std::uint32_t>::max() ||
      width > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) ||
      height > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
    return false;
  }
  header.fill(0);
  std::uint8_t* h = header.data();
  h[0] = 'B';
  h[1] = 'M';
  Put32(h + 2, static_cast<std::uint32_t>(fileSize));
  Put32(h + 10, kBmpHeaderSize);
  Put32(h + 14, 40);      // BITMAPINFOHEADER
  Put32(h + 18, width);
  Put32(h + 22, height);  // positive: rows stored bottom-up
  Put16(h + 26, 1);       // planes
  Put16(h + 28, 32);      // bits per pixel
  Put32(h + 30, 0);       // BI_RGB
  Put32(h + 34, static_cast<std::uint32_t>(imageSize));
  // Resolutions, colours used and important colours stay 0.
  return true;
}

}  // namespace clarivex
