/*
 * Turns the float image into straight 8-bit RGBA bytes and writes them through libpng as a
 * non-interlaced, unfiltered PNG at compression level 9. write_png_rgba converts the whole image
 * first, then opens the file, sets up libpng with its error jump, writes header, rows and end, and
 * closes the file. Every failure becomes a std::runtime_error naming the path.
 */
#include <png.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "image.h"

std::vector<std::uint8_t> to_rgba8(const Image& image) {
  std::vector<std::uint8_t> out(image.pixels.size() * 4);
  // Each channel is clamped to 0..1 and then rounded, so 0.5 becomes lround(127.5) = 128 and an
  // out-of-range 1.2 becomes 255.
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.f)); };
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const Rgba& p = image.pixels[i];
    const std::uint8_t a = byte(p.a);
    // Colour under a fully transparent pixel carries nothing: keep it zero so
    // the files compress well and stay byte-stable.
    out[i * 4 + 0] = a ? byte(p.r) : 0;
    out[i * 4 + 1] = a ? byte(p.g) : 0;
    out[i * 4 + 2] = a ? byte(p.b) : 0;
    out[i * 4 + 3] = a;
  }
  return out;
}

void write_png_rgba(const std::string& path, const Image& image) {
  const std::vector<std::uint8_t> bytes = to_rgba8(image);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot create " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // setjmp is libpng's error path: a later libpng error jumps back here, so this block frees the
  // structures and closes the file before throwing.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    throw std::runtime_error("libpng failed writing " + path);
  }
  png_init_io(png, file);
  png_set_compression_level(png, 9);
  // Unfiltered rows: the smooth art compresses as well this way, and the
  // converter decodes it fastest.
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    // Each row is width * 4 bytes; the offset is computed in std::size_t, not int.
    png_write_row(png, bytes.data() + static_cast<std::size_t>(y) * image.width * 4);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The close result is checked because buffered bytes can still fail to reach the file here.
  if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path);
}
