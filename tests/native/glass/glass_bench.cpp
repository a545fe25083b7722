#include <benchmark/benchmark.h>

#include "glass/blur.h"
#include "random_pixels.h"
#include "reference_blur.h"

namespace clarivex::glass {
namespace {

void BM_BlurBlock(benchmark::State& state) {
  const PixelImage source = testing::RandomImage(104, 104, 1);
  PixelImage block = source;
  for (auto _ : state) {
    BlurBlock(block.View(), nullptr);
    benchmark::DoNotOptimize(block.At(50, 50));
  }
}
BENCHMARK(BM_BlurBlock)->Unit(benchmark::kMicrosecond);

void BM_BlurBlockLit(benchmark::State& state) {
  PixelImage block = testing::RandomImage(104, 104, 1);
  PixelImage light = testing::RandomImage(1024 + 7, 768 + 7, 2);
  const LightingSource lighting{light.View(), 96 * 3, 96 * 2};
  for (auto _ : state) {
    BlurBlock(block.View(), &lighting);
    benchmark::DoNotOptimize(block.At(50, 50));
  }
}
BENCHMARK(BM_BlurBlockLit)->Unit(benchmark::kMicrosecond);

void BM_BlurBlockPlainTranscription(benchmark::State& state) {
  PixelImage block = testing::RandomImage(104, 104, 1);
  for (auto _ : state) {
    testing::ReferenceBlurBlock(block.View(), nullptr);
    benchmark::DoNotOptimize(block.At(50, 50));
  }
}
BENCHMARK(BM_BlurBlockPlainTranscription)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace clarivex::glass
