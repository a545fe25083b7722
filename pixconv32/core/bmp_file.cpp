#include "bmp_file.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "common/file_replace.h"

namespace {

void put16(std::uint8_t* at, std::uint16_t v) {
  at[0] = static_cast<std::uint8_t>(v);
  at[1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::uint8_t* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

bool make_bmp_header(std::uint32_t width, std::uint32_t height,
                     std::array<std::uint8_t, kBmpHeaderSize>& header) {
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
  put32(h + 2, static_cast<std::uint32_t>(fileSize));
  put32(h + 10, kBmpHeaderSize);
  put32(h + 14, 40);
  put32(h + 18, width);
  put32(h + 22, height);  // positive: rows stored bottom-up
  put16(h + 26, 1);
  put16(h + 28, 32);
  put32(h + 30, 0);  // BI_RGB
  put32(h + 34, static_cast<std::uint32_t>(imageSize));
  // Resolutions, colours used and important colours stay 0.
  return true;
}

bool allocate_bitmap(Bitmap32& bitmap, std::uint32_t width, std::uint32_t height) {
  bitmap.width = 0;
  bitmap.height = 0;
  bitmap.file.clear();
  std::array<std::uint8_t, kBmpHeaderSize> header;
  if (!make_bmp_header(width, height, header)) return false;
  bitmap.file.resize_uninitialised(kBmpHeaderSize + std::size_t{width} * 4 * height);
  std::copy(header.begin(), header.end(), bitmap.file.data());
  bitmap.width = width;
  bitmap.height = height;
  return true;
}

SaveResult save_bmp_file(const Bitmap32& bitmap, const std::string& path) {
  std::array<std::uint8_t, kBmpHeaderSize> header;
  if (!make_bmp_header(bitmap.width, bitmap.height, header)) {
    return {false, "The picture is too large for a BMP file."};
  }
  // A filled bitmap already is the file; an empty one is just the header.
  const std::string_view bytes =
      bitmap.empty() ? std::string_view(reinterpret_cast<const char*>(header.data()), header.size())
                     : std::string_view(reinterpret_cast<const char*>(bitmap.file.data()), bitmap.file.size());
  const clarivex::FileReplaceResult saved = clarivex::ReplaceFileContents(path, bytes);
  if (saved.ok()) return {true, {}};
  const char* failed = saved.step == clarivex::FileReplaceStep::WriteTemporary ? "Cannot write file \""
                                                                              : "Cannot create file \"";
  return {false, failed + path + "\". " + saved.systemReason};
}
