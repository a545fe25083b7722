// BMP files to and from pixel buffers: 32-bit files with their alpha, 24-bit
// files read as opaque. Rows are stored bottom-up in the file unless the
// height is negative.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/pixel_buffer.h"

namespace forms {

// Decodes a whole BMP file image. Throws EInvalidGraphic naming `path` when
// the bytes are not a BMP of a supported kind (uncompressed 24 or 32 bit).
PixelBuffer DecodeBmp(const std::vector<std::uint8_t>& file, const std::string& path);

// Encodes 32-bit pixels as a BMP file image: 54-byte header, bottom-up rows.
std::vector<std::uint8_t> EncodeBmp(const PixelBuffer& pixels);

// File helpers. LoadBmpFile throws EFOpenError or EInvalidGraphic;
// SaveBmpFile replaces the file whole (clarivex::ReplaceFileContents), so a
// failed write never leaves a partial file, and throws EFCreateError.
PixelBuffer LoadBmpFile(const std::string& path);
void SaveBmpFile(const PixelBuffer& pixels, const std::string& path);

// Reads a whole file; throws EFOpenError.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

}  // namespace forms
