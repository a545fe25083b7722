/*
 * Converts between BMP file bytes and packed top-down BGRA pixel buffers, with whole-file read and
 * write helpers around that. DecodeBmp checks the header fields and the file length before copying
 * any row, flipping bottom-up files and widening 24-bit pixels to four bytes; EncodeBmp writes the
 * shared 54-byte header and then the rows in reverse order. Loading reads the whole file into
 * memory first, and saving encodes fully before the file is replaced.
 */
#include "forms/pixel_buffer_bmp.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "common/bmp_header.h"
#include "common/file_replace.h"
#include "forms/exceptions.h"

namespace forms {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kHeaderSize = clarivex::kBmpHeaderSize;
static_assert(kHeaderSize == kFileHeaderSize + kInfoHeaderSize);

// Little-endian reads of header fields; callers check the length first.
std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}
std::uint16_t ReadU16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

PixelBuffer DecodeBmp(const std::vector<std::uint8_t>& file, const std::string& path) {
  if (file.size() < kFileHeaderSize + 16 || file[0] != 'B' || file[1] != 'M') {
    throw EInvalidGraphic(path, "no bitmap header");
  }
  const std::uint32_t pixelOffset = ReadU32(file, 10);
  const std::uint32_t infoSize = ReadU32(file, 14);
  // Once this passes the file holds at least 54 bytes, covering every field read below at offsets
  // 18 to 33.
  if (infoSize < kInfoHeaderSize || file.size() < kFileHeaderSize + infoSize) {
    throw EInvalidGraphic(path, "unsupported header");
  }
  const auto width = static_cast<std::int32_t>(ReadU32(file, 18));
  const auto rawHeight = static_cast<std::int32_t>(ReadU32(file, 22));
  const std::uint16_t bits = ReadU16(file, 28);
  const std::uint32_t compression = ReadU32(file, 30);
  // BI_RGB, or BI_BITFIELDS with the standard masks that 32-bit files carry.
  if (compression != 0 && !(compression == 3 && bits == 32)) throw EInvalidGraphic(path, "compressed");
  if (bits != 32 && bits != 24) throw EInvalidGraphic(path, "not 24 or 32 bits per pixel");
  const bool topDown = rawHeight < 0;
  // A negative height marks top-down rows; the 64-bit type keeps negating the lowest int32 from
  // overflowing.
  const std::int64_t height = topDown ? -std::int64_t{rawHeight} : rawHeight;
  if (width <= 0 || height <= 0 || width > 32768 || height > 32768) {
    throw EInvalidGraphic(path, "bad size");
  }
  // Rows are padded to a multiple of 4 bytes: width 5 at 24 bits is 15 bytes, rounded up to 16.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * bits / 8 + 3) & ~std::size_t{3};
  // Dividing instead of multiplying rowBytes by height checks the length without risk of overflow.
  if (pixelOffset > file.size() || (file.size() - pixelOffset) / rowBytes < static_cast<std::size_t>(height)) {
    throw EInvalidGraphic(path, "file is shorter than its pixels");
  }
  PixelBuffer pixels(width, static_cast<int>(height));
  for (int y = 0; y < pixels.Height(); ++y) {
    // Bottom-up files store the last row first, so buffer row 0 comes from file row height-1.
    const int fileRow = topDown ? y : pixels.Height() - 1 - y;
    const std::uint8_t* src = file.data() + pixelOffset + static_cast<std::size_t>(fileRow) * rowBytes;
    std::uint8_t* dst = pixels.Row(y);
    for (int x = 0; x < width; ++x) {
      if (bits == 32) {
        for (int c = 0; c < 4; ++c) dst[4 * x + c] = src[4 * x + c];
      } else {
        for (int c = 0; c < 3; ++c) dst[4 * x + c] = src[3 * x + c];
        // 24-bit pixels become fully opaque.
        dst[4 * x + 3] = 255;
      }
    }
  }
  return pixels;
}

std::vector<std::uint8_t> EncodeBmp(const PixelBuffer& pixels) {
  std::array<std::uint8_t, clarivex::kBmpHeaderSize> header;
  if (!clarivex::MakeBmpHeader(static_cast<std::uint32_t>(pixels.Width()), static_cast<std::uint32_t>(pixels.Height()),
                               header)) {
    throw std::length_error("the picture is too large for a BMP file");
  }
  std::vector<std::uint8_t> file(header.begin(), header.end());
  // Pixel data follows the header directly: at 4 bytes per pixel every buffer row is already a
  // multiple of 4 bytes, so no padding is needed.
  file.resize(kHeaderSize + pixels.Bytes().size());
  const std::size_t rowBytes = static_cast<std::size_t>(pixels.Stride());
  for (int y = 0; y < pixels.Height(); ++y) {
    // Writes bottom-up: file row 0 takes the buffer's last row.
    const std::uint8_t* src = pixels.Row(pixels.Height() - 1 - y);
    std::copy(src, src + rowBytes, file.begin() + static_cast<std::ptrdiff_t>(kHeaderSize + y * rowBytes));
  }
  return file;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  UniqueFile f(std::fopen(path.c_str(), "rb"));
  if (!f) throw EFOpenError(path);
  std::vector<std::uint8_t> bytes;
  // Reads in 64 KiB chunks until fread returns 0, then ferror tells a read error from the end of
  // the file.
  std::uint8_t chunk[65536];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  if (std::ferror(f.get())) throw EFOpenError(path);
  return bytes;
}

PixelBuffer LoadBmpFile(const std::string& path) { return DecodeBmp(ReadWholeFile(path), path); }

void SaveBmpFile(const PixelBuffer& pixels, const std::string& path) {
  const std::vector<std::uint8_t> file = EncodeBmp(pixels);
  const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
  if (!clarivex::ReplaceFileContents(path, bytes).ok()) throw EFCreateError(path);
}

}  // namespace forms
