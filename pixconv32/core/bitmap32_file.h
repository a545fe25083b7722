// A converted picture as the 32-bit BMP file that the main program loads its
// skin from (the layout common/bmp_header.h writes): the bitmap is sized with
// its header in place, so the save is one write of one block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "pixconv32/core/bitmap32.h"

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
