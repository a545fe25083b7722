// Converting the shipped skin set, file by file: this converter's core
// (decode, premultiply, write the BMP) against ImageMagick's convert writing
// a 32-bit BMP of the same file, in the same run. The convert figures include
// its process start, as a run of pixconv32 includes its own.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "temp_dir.h"
#include "zpng_operation.h"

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
  ZpngOperation op;
  for (auto _ : state) {
    if (op.read_png_file(SkinPath(name).c_str()) != PngReadStatus::Ok || op.fill_bitmap() != FillStatus::Ok ||
        !save_bmp_file(op.bitmap, out).ok) {
      state.SkipWithError("conversion failed");
      break;
    }
  }
  state.SetLabel(name);
}

void BM_ImageMagickConvert(benchmark::State& state) {
  const std::string& name = kSkin[static_cast<std::size_t>(state.range(0))];
  const std::string command = "convert '" + SkinPath(name) + "' -define bmp:format=bmp4 '" +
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
BENCHMARK(BM_ImageMagickConvert)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
