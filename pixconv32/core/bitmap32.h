// A 32-bit picture in memory: 4 bytes per pixel (blue, green, red, alpha),
// no padding. The converter fills it with premultiplied colour. It is held as
// the BMP file it is saved as (header, then the rows bottom-up), so that the
// save is a single write of one block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/bmp_header.h"
#include "pixconv32/core/byte_buffer.h"

constexpr std::size_t kBmpHeaderSize = clarivex::kBmpHeaderSize;

struct Bitmap32 {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  // kBmpHeaderSize header bytes, then height rows of row_bytes(), the bottom
  // row first; empty when there is no picture.
  ByteBuffer file;

  bool empty() const { return file.empty(); }
  std::size_t row_bytes() const { return std::size_t{width} * 4; }
  // Row y of the picture, y = 0 being the top row.
  std::uint8_t* scan_line(std::uint32_t y) { return file.data() + row_offset(y); }
  const std::uint8_t* scan_line(std::uint32_t y) const { return file.data() + row_offset(y); }

 private:
  std::size_t row_offset(std::uint32_t y) const { return kBmpHeaderSize + (height - 1 - y) * row_bytes(); }
};
