#include <benchmark/benchmark.h>

#include <string>

#include "glass/blur.h"
#include "glass/caption_composer.h"
#include "glass/glass_tint.h"
#include "glass/screen_cache_core.h"
#include "glass/strip_composer.h"
#include "glass/strip_layout.h"
#include "fake_caption_text.h"
#include "random_pixels.h"
#include "reference_blur.h"

namespace clarivex::glass {
namespace {

using testing::PixelImage;

// Arg: 0 the baseline path, 1 AVX2 (skipped where the processor lacks it).
void BM_BlurBlock(benchmark::State& state) {
  const BlurPath path = state.range(0) == 0 ? BlurPath::Sse2 : BlurPath::Avx2;
  if (!BlurPathAvailable(path)) {
    state.SkipWithError("no AVX2 on this processor");
    return;
  }
  state.SetLabel(path == BlurPath::Sse2 ? "SSE2" : "AVX2");
  PixelImage block = testing::RandomImage(104, 104, 1);
  for (auto _ : state) {
    BlurBlockWith(path, block.View(), nullptr);
    benchmark::DoNotOptimize(block.At(50, 50));
  }
}
BENCHMARK(BM_BlurBlock)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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

// Colouring one skin image once, as a frame's first use of a kind of glass
// at a density does: the glass sheet at 96 dpi (279 x 245) and at 192 dpi
// (twice that each way), with a tint, the pale look and an opacity.
void BM_PaintGlassSheet(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  const PixelImage sheet = testing::RandomImage(279 * scale, 245 * scale, 3);
  PixelImage copy(sheet.Width(), sheet.Height());
  const GlassRecipe recipe{0x0A246A, 50, 80, true};
  for (auto _ : state) {
    copy = sheet;
    PaintGlass(copy.View(), recipe);
    benchmark::DoNotOptimize(copy.At(10, 10));
  }
  state.SetLabel(std::to_string(96 * scale) + " dpi");
}
BENCHMARK(BM_PaintGlassSheet)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A screen that never changes, read as a blit would: rows copied.
class StillScreen : public ScreenSource {
 public:
  explicit StillScreen(PixelImage image) : image_(std::move(image)) {}
  void Capture(int x, int y, PixelView into) override {
    CopyPixels(into, 0, 0, image_.View(), x, y, into.width, into.height);
  }

 private:
  PixelImage image_;
};

void BM_RecomputeCellUnchanged(benchmark::State& state) {
  StillScreen screen(testing::RandomImage(1920, 1080, 3));
  ScreenCacheCore cache(1920, 1080);
  for (int i = 0; i < 96; ++i) cache.RecomputeCell(7, 5, screen);  // every row stored
  for (auto _ : state) {
    cache.RecomputeCell(7, 5, screen);
    benchmark::DoNotOptimize(cache.ProbeRow);
  }
}
BENCHMARK(BM_RecomputeCellUnchanged)->Unit(benchmark::kNanosecond);

// Everything the caption strip of a 1920-pixel-wide target needs before it is
// handed to the window: tiles, buttons, title with glow, icon. The platform's
// text drawing is stood in for by a white fill and dark blocks per character.
void BM_ComposeCaptionStrip1920(benchmark::State& state) {
  const ScreenRect target{0, 100, 1920, 1000};
  const Placement place =
      StripPlacement(kCaptionStrip, target, StripLayoutFor(CaptionHeightOf(18, 2))[0]);
  const Placement size = StripBitmapSize(kCaptionStrip, place.width, place.height);
  PixelImage strip(size.width, size.height);
  PixelImage skin = testing::RandomImage(279, 245, 4);
  PixelImage textGlow = testing::RandomImage(62, 22, 5);
  PixelImage sprites[3] = {testing::RandomImage(59, 100, 6), testing::RandomImage(37, 100, 7),
                           testing::RandomImage(33, 100, 8)};
  PixelImage iconImage = testing::RandomImage(32, 32, 9);
  PixelImage iconWhite = iconImage;
  const CaptionSkin captionSkin{skin.View(),
                                {sprites[0].View(), sprites[1].View(), sprites[2].View()},
                                textGlow.View()};
  auto buttons = InitialCaptionButtons();
  buttons[1].State = kButtonHot;
  const std::string title = "Untitled - A rather long document title that still fits - Editor";
  testing::FakeCaptionText text;
  for (auto _ : state) {
    ComposeCaptionStrip(strip.View(), place.width, place.height, captionSkin, buttons, true,
                        title, text);
    CopyIconPixels(strip.View(), iconImage.View(), iconWhite.View());
    benchmark::DoNotOptimize(strip.At(100, 20));
  }
}
BENCHMARK(BM_ComposeCaptionStrip1920)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace clarivex::glass
