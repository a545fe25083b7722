// The header of the 32-bit BMP files the programs write (skin bitmaps, saved
// pictures): BITMAPFILEHEADER and BITMAPINFOHEADER, little-endian, 54 bytes,
// followed by the rows bottom-up, 4 bytes per pixel (B, G, R, A), alpha kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace clarivex {

constexpr std::size_t kBmpHeaderSize = 54;

// Header of a W x H picture; false when its file size does not fit the
// format's 32-bit size field.
bool MakeBmpHeader(std::uint32_t width, std::uint32_t height, std::array<std::uint8_t, kBmpHeaderSize>& header);

}  // namespace clarivex
