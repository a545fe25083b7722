// Converting the shipped skin set, file by file: this converter's core
// (decode, premultiply, write the BMP) against the least any converter must
// do (a plain libpng decode, the premultiplication, one write of the file)
// and against ImageMagick's convert writing the same premultiplied 32-bit BMP,
// in the same run. The convert figures include its process start, as a run
// of pixconv32 includes its own; its CPU time is its process's (a child's),
// so compare those by wall time.
#include <benchmark/benchmark.h>

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pixconv32/core/bitmap32_file.h"
#include "pixconv32/core/premultiply_row.h"
#include "pixconv32/core/zpng_operation.h"
#include "temp_dir.h"

namespace {

const std::vector<std::string> kSkin = {"GlassForm",       "CloseButton",   "MinButton",     "MaxButton",
                                        "CloseButtonGlow", "MinButtonGlow", "MaxButtonGlow", "TextGlow",
                                        "Lighting_0",      "Lighting_1"};

std::string SkinPath(const std::string& name) { return std::string(CLARIVEX_SKIN_DIR) + "/" + name + ".png"; }

TempDir& OutputDir() {
  static TempDir dir;
  return dir;
}

void BM_Pixconv(benchmark::State& state) {
  const std::string& name = kSkin[static_cast<std::size_t>(state.range(0))];
  const std::string out = (OutputDir() / (name + ".BMP")).string();
  // One converter for every run, as one program run converts the whole
  // set with it and as the yardstick keeps its buffers: a fresh one per
  // benchmark run would count the first touch of its buffers' pages.
  static ZpngOperation op;
  for (auto _ : state) {
    if (op.read_png_file(SkinPath(name).c_str()) != PngReadStatus::Ok || op.fill_bitmap() != FillStatus::Ok ||
        !save_bmp_file(op.bitmap, out).ok) {
      state.SkipWithError("conversion failed");
      break;
    }
  }
  state.SetLabel(name);
}

// The yardstick: decode with libpng into one uninitialised buffer,
// premultiply into the file image (with the converter's own row function),
// write it with one call.
bool DecodePremultiplyWrite(const std::string& in, const std::string& out) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(in.c_str(), "rb"), std::fclose);
  if (!file) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Buffers kept from one call to the next, as a converter of many files
  // keeps them: the first touch of fresh pages would cost more than the work.
  static std::unique_ptr<std::uint8_t[]> rows, bmp;
  static std::size_t rowsSize = 0, bmpSize = 0;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::uint32_t w = png_get_image_width(png, info);
  const std::uint32_t h = png_get_image_height(png, info);
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  if (rowsSize < rowBytes * h) {
    rows.reset(new std::uint8_t[rowBytes * h]);
    rowsSize = rowBytes * h;
  }
  std::vector<png_bytep> pointers(h);
  for (std::uint32_t y = 0; y < h; ++y) pointers[y] = rows.get() + y * rowBytes;
  png_read_image(png, pointers.data());
  png_destroy_read_struct(&png, &info, nullptr);

  const std::size_t size = kBmpHeaderSize + std::size_t{w} * 4 * h;
  if (bmpSize < size) {
    bmp.reset(new std::uint8_t[size]);
    bmpSize = size;
  }
  std::array<std::uint8_t, kBmpHeaderSize> header;
  clarivex::MakeBmpHeader(w, h, header);
  std::copy(header.begin(), header.end(), bmp.get());
  for (std::uint32_t y = 0; y < h; ++y) {
    premultiply_row(pointers[y], bmp.get() + kBmpHeaderSize + std::size_t{h - 1 - y} * w * 4, w);
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(std::fopen(out.c_str(), "wb"), std::fclose);
  if (!output) return false;
  std::setvbuf(output.get(), nullptr, _IONBF, 0);
  return std::fwrite(bmp.get(), 1, size, output.get()) == size;
}

void BM_DecodePremultiplyWrite(benchmark::State& state) {
  const std::string& name = kSkin[static_cast<std::size_t>(state.range(0))];
  const std::string out = (OutputDir() / (name + "-plain.bmp")).string();
  for (auto _ : state) {
    if (!DecodePremultiplyWrite(SkinPath(name), out)) {
      state.SkipWithError("decode failed");
      break;
    }
  }
  state.SetLabel(name);
}

void BM_ImageMagickConvert(benchmark::State& state) {
  const std::string& name = kSkin[static_cast<std::size_t>(state.range(0))];
  // ImageMagick's own program (not a wrapper), premultiplying as this
  // converter does (it rounds where this one truncates).
  const std::string command = "/usr/bin/convert '" + SkinPath(name) +
                              "' -alpha Associate -alpha on -define bmp:format=bmp4 'BMP:" +
                              (OutputDir() / (name + "-im.bmp")).string() + "'";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("convert failed (is ImageMagick installed?)");
      break;
    }
  }
  state.SetLabel(name);
}

BENCHMARK(BM_Pixconv)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodePremultiplyWrite)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImageMagickConvert)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
