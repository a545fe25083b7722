#include "pixconv32/core/bitmap32_file.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/bmp_header.h"
#include "common/file_replace.h"

bool allocate_bitmap(Bitmap32& bitmap, std::uint32_t width, std::uint32_t height) {
  bitmap.width = 0;
  bitmap.height = 0;
  bitmap.file.clear();
  std::array<std::uint8_t, kBmpHeaderSize> header;
  if (!clarivex::MakeBmpHeader(width, height, header)) return false;
  bitmap.file.resize_uninitialised(kBmpHeaderSize + std::size_t{width} * 4 * height);
  std::copy(header.begin(), header.end(), bitmap.file.data());
  bitmap.width = width;
  bitmap.height = height;
  return true;
}

SaveResult save_bmp_file(const Bitmap32& bitmap, const std::string& path) {
  std::array<std::uint8_t, kBmpHeaderSize> header;
  if (!clarivex::MakeBmpHeader(bitmap.width, bitmap.height, header)) {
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
