/*
 * Writes small PNG files through libpng from raw rows described by a PngPicture, and supports the
 * byte-level work that tests do on them: reading and writing whole files, finding a chunk's offset
 * and making a patterned RGBA buffer. A test can write a picture, read its bytes back, change a
 * chunk that chunk_offset locates, and write the bytes out again to get a damaged file. write_png
 * turns any libpng error into a runtime_error after freeing the write structures and closing the
 * file.
 */
#include "png_fixture.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>


void write_png(const std::filesystem::path& path, const PngPicture& picture) {
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  if (!file) throw std::runtime_error("cannot create " + path.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by longjmp back to here, and nothing unwinds its structures or the FILE,
  // so this branch releases both before throwing.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    throw std::runtime_error("libpng failed writing " + path.string());
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, picture.width, picture.height, picture.bitDepth, picture.colorType,
               picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // The palette is set only for palette pictures, and it has just two entries, so the rows of such
  // a picture may only use indices 0 and 1.
  png_color palette[2] = {{0, 0, 0}, {255, 255, 255}};
  if (picture.colorType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 2);
  png_write_info(png, info);
  // The row size comes from libpng's own calculation after IHDR, so picture.data must hold height
  // rows of exactly this many bytes; for example, a 3-pixel row is 12 bytes as 8-bit RGBA and 24
  // bytes as 16-bit RGBA.
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  std::vector<png_bytep> rows(picture.height);
  for (std::uint32_t y = 0; y < picture.height; ++y) {
    rows[y] = const_cast<png_bytep>(picture.data.data() + y * rowBytes);
  }
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::size_t chunk_offset(const std::vector<std::uint8_t>& png, const char* type) {
  // The search starts after the 8-byte PNG signature. Each chunk is a 4-byte big-endian length, a
  // 4-byte type, the data and a 4-byte CRC, hence the step of 12 plus length.
  std::size_t at = 8;
  while (at + 8 <= png.size()) {
    const std::uint32_t length = (std::uint32_t{png[at]} << 24) | (std::uint32_t{png[at + 1]} << 16) |
                                 (std::uint32_t{png[at + 2]} << 8) | png[at + 3];
    // The loop condition at + 8 <= size keeps the length and type bytes in range. The data itself
    // is never read, so a damaged length only moves the next position.
    if (std::memcmp(&png[at + 4], type, 4) == 0) return at;
    at += 12 + length;
  }
  // This is reached when no chunk matches, including when a length runs past the end of the bytes.
  throw std::runtime_error(std::string("no chunk ") + type);
}

std::vector<std::uint8_t> patterned_rgba(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> data(std::size_t{width} * height * 4);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      std::uint8_t* p = &data[(std::size_t{y} * width + x) * 4];
      // The casts wrap each value modulo 256. A pixel is opaque when (x + y) % 3 == 0; for
      // example, (1, 2) gets alpha 255 while (1, 0) gets 29.
      p[0] = static_cast<std::uint8_t>(x * 37 + y * 11);
      p[1] = static_cast<std::uint8_t>(x * 5 + y * 71);
      p[2] = static_cast<std::uint8_t>(255 - x * 13 - y);
      p[3] = static_cast<std::uint8_t>((x + y) % 3 == 0 ? 255 : x * 29 + y * 7);
    }
  }
  return data;
}
