// Small PNG files written with libpng's write interface, and files damaged on
// purpose, for the converter's tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct PngPicture {
  std::uint32_t width = 1;
  std::uint32_t height = 1;
  int colorType = 6;  // PNG_COLOR_TYPE_RGB_ALPHA
  int bitDepth = 8;
  bool interlaced = false;
  // Raw rows, top first, in the layout of colorType and bitDepth (16-bit
  // samples big-endian, as PNG stores them). Palette images use 2 entries.
  std::vector<std::uint8_t> data;
};

void write_png(const std::filesystem::path& path, const PngPicture& picture);
std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path);
void write_bytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// Offset of the first chunk of the given type ("IHDR", "IDAT", ...).
std::size_t chunk_offset(const std::vector<std::uint8_t>& png, const char* type);

// An RGBA picture with every pixel different, for whole-image comparisons.
std::vector<std::uint8_t> patterned_rgba(std::uint32_t width, std::uint32_t height);
