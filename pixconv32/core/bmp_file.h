// The 32-bit BMP file that the main program loads its skin from: a 54-byte
// header (BITMAPFILEHEADER and BITMAPINFOHEADER, little-endian), then the rows
// bottom-up, 4 bytes per pixel (B, G, R, A), alpha kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "bitmap32.h"

// Header of a W x H picture; false when its file size does not fit the
// format's 32-bit size field.
bool make_bmp_header(std::uint32_t width, std::uint32_t height,
                     std::array<std::uint8_t, kBmpHeaderSize>& header);

// Sizes the bitmap for a W x H picture and writes its header; the pixels are
// left for the caller to write. False (and an empty bitmap) when the picture
// is too large for a BMP file; throws std::bad_alloc.
bool allocate_bitmap(Bitmap32& bitmap, std::uint32_t width, std::uint32_t height);

struct SaveResult {
  bool ok = false;
  std::string error;  // the system's reason when ok is false
};

// Writes the picture as a whole file or not at all: the bytes go to a
// temporary file beside path, in one write, which then replaces path.
SaveResult save_bmp_file(const Bitmap32& bitmap, const std::string& path);
