// Repeatable measurements under Wine (not a test: it prints figures).
//   strip_update_bench.exe            median time of UpdateStrip(0, redraw)
//                                     for a 1920-pixel-wide target
//   strip_update_bench.exe --stacking what the display shows where the left
//                                     strip meets the target, without and
//                                     with the Wine stacking repair
//   strip_update_bench.exe --show [SKINDIR] SECONDS
//                                     a frame to look at (skin bitmaps from
//                                     SKINDIR, else the synthetic ones)
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "forms/bitmap.h"
#include "forms/canvas.h"
#include "glass/caption_title.h"
#include "glass/frame_marks.h"
#include "glass/screen_cache.h"
#include "glass/strip_composer.h"
#include "glass/wine_stacking.h"
#include "glass_fixture.h"
#include "synthetic_skin.h"

using namespace clarivex;

namespace {

double Now() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

double MedianMicroseconds(VitrioGlass& frame, bool redraw, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const double start = Now();
    frame.UpdateStrip(0, redraw);
    times.push_back(Now() - start);
    testing::PumpFor(1);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

std::uint32_t ScreenPixel(int x, int y) {
  WindowDc desktop(nullptr);
  return GetPixel(desktop.get(), x, y) & 0x00FFFFFFu;
}

}  // namespace

int main(int argc, char** argv) {
  const bool stacking = argc > 1 && std::strcmp(argv[1], "--stacking") == 0;
  testing::ControlWindowStandIn control;
  testing::HookLibraryLoaded hook;
  forms::TComponent owner(nullptr);
  FrameResources resources;
  testing::LoadSyntheticSkin(resources);
  resources.BlurEnabled = true;
  forms::TFont font;
  resources.TitleFont = &font;

  if (stacking) {
    for (const bool repair : {false, true}) {
      EnableWineStackingRepair(repair);
      auto puppet = testing::StartTarget("Stacking target", 200, 150, 500, 300);
      HWND target = testing::WaitForTopLevel("PuppetWindow", "Stacking target", puppet->Id(), 5000);
      auto frame = testing::AdoptWithFrame(&resources, target);
      testing::PumpFor(500);
      // Column 1 of the target lies under the left strip's last column.
      const std::uint32_t seen = ScreenPixel(201, 350);
      // The skin word is blue, green, red from the low byte; COLORREF the reverse.
      const std::uint32_t word = testing::kGlassColour;
      const std::uint32_t glass = RGB((word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF);
      std::printf("repair %s: display shows the %s there (pixel %06x)\n", repair ? "on " : "off",
                  seen == glass ? "strip ABOVE the target" : "target above the strip", seen);
      frame->CloseFrame();
    }
    return 0;
  }

  if (argc > 1 && std::strcmp(argv[1], "--show") == 0) {
    if (argc > 3) {
      const std::string dir = argv[2];
      const char* names[8] = {"GlassForm", "MinButton", "MaxButton", "CloseButton",
                              "MinButtonGlow", "MaxButtonGlow", "CloseButtonGlow", "TextGlow"};
      for (int n = 1; n <= 8; ++n) resources.SkinSlot(n)->LoadFromFile(dir + "\\" + names[n - 1] + ".bmp");
    }
    font.SetName("Tahoma");
    font.SetHeight(-13);
    auto puppet = testing::StartTarget("Clarivex glass frame", 150, 120, 600, 400);
    HWND target = testing::WaitForTopLevel("PuppetWindow", nullptr, puppet->Id(), 5000);
    // The blurred desktop under the glass, refreshed as the maintenance does.
    ScreenCache cache(&owner);
    resources.Cache = &cache;
    const RECT r = testing::WindowRect(target);
    cache.NextRound();
    glass::MarkFrame(cache, glass::ScreenRect{r.left, r.top, r.right, r.bottom});
    cache.RecomputeMarked();
    auto frame = testing::AdoptWithFrame(&resources, target);
    // The close button hot, with its glow: the pointer rests on it.
    const RECT strip = testing::WindowRect(VitrioGlass::View(*frame).Strip(glass::kCaptionStrip));
    const glass::ButtonGeometry& close = glass::kCaptionButtons[glass::kCloseButton];
    testing::RunXdotool("mousemove " + std::to_string(strip.right + close.left + close.width / 2) + " " +
                        std::to_string(strip.top + close.top + close.height / 2));
    testing::PumpFor(static_cast<DWORD>(std::atoi(argv[argc - 1]) * 1000));
    frame->CloseFrame();
    return 0;
  }

  auto puppet = testing::StartTarget("A target of 1920 pixels with a title of some length", 0, 100, 1920, 400);
  HWND target = testing::WaitForTopLevel("PuppetWindow", nullptr, puppet->Id(), 5000);
  auto frame = testing::AdoptWithFrame(&resources, target);
  const RECT r = testing::WindowRect(target);
  const forms::TBitmap& strip = *VitrioGlass::View(*frame).StripBitmap(glass::kCaptionStrip);
  std::printf("target width %ld, caption strip bitmap %d x %d\n", r.right - r.left, strip.Width(), strip.Height());
  MedianMicroseconds(*frame, true, 20);  // warm up
  std::printf("UpdateStrip(0, redraw): median %.0f us over 200 runs\n", MedianMicroseconds(*frame, true, 200));
  std::printf("UpdateStrip(0, no redraw): median %.0f us over 200 runs\n", MedianMicroseconds(*frame, false, 200));
  // The composition alone, everything before UpdateLayeredWindow, and its
  // parts: skin tiles, then buttons, then title with glow, text and icon.
  // A bitmap of the caption strip's size, drawn as UpdateStrip draws it.
  forms::TBitmap bitmap;
  bitmap.SetSize(strip.Width(), strip.Height());
  const auto median = [&](int parts) {
    std::vector<double> times;
    for (int i = 0; i < 200; ++i) {
      const double start = Now();
      glass::ComposeStripTiles(0, bitmap.Pixels(), bitmap.Width(), bitmap.Height() - 1,
                               resources.GlassFormBmp->Pixels());
      if (parts > 1) frame->DrawCaptionButtons(&bitmap);
      if (parts > 2) frame->DrawCaptionTitle(VitrioGlass::View(*frame).Title(), glass::kTitleX, &bitmap, glass::kTitleY);
      times.push_back(Now() - start);
    }
    std::sort(times.begin(), times.end());
    return times[100];
  };
  std::printf("composing the caption strip bitmap: median %.0f us (tiles %.0f, with buttons %.0f)\n", median(3),
              median(1), median(2));
  frame->CloseFrame();
  return 0;
}
