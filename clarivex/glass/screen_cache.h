// The screen-sized blurred copy of the desktop on Windows: the portable grid,
// probe and blur of ScreenCacheCore over DIB sections, reading the screen
// through the desktop's device context.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "common/win_handles.h"
#include "forms/bitmap.h"
#include "forms/component.h"
#include "glass/screen_cache_core.h"

namespace clarivex {

class ScreenCache : public glass::ScreenCacheCore {
 public:
  // Takes the screen size once; owner is the control window.
  explicit ScreenCache(forms::TComponent* owner);
  ScreenCache(const ScreenCache&) = delete;
  ScreenCache& operator=(const ScreenCache&) = delete;

  // Loads the skin bitmap folder's "Lighting_<LightingNumber>.bmp" under
  // CacheFolder; throws the class library's EFOpenError or EInvalidGraphic
  // (the old image stays).
  void LoadLighting();

  // Checks every cell marked in this round against the screen, then
  // advances Round. The first call allocates the bitmaps.
  void RecomputeMarked();
  void RecomputeCell(int column, int row);

  forms::TComponent* Owner;
  // The folder that holds the converter's output, with its backslash; empty
  // names the working folder.
  std::string CacheFolder;
  // Empty until the first refresh: with blur off the program never holds them.
  std::unique_ptr<forms::TBitmap> CacheBmp;     // ScreenWidth x ScreenHeight
  std::unique_ptr<forms::TBitmap> WorkBmp;      // 106 x 106
  std::unique_ptr<forms::TBitmap> ProbeBmp;     // Columns * 96 x ProbeBand
  std::unique_ptr<forms::TBitmap> LightingBmp;  // empty until loaded
  WindowDc DesktopDC;

 private:
  void AllocateBitmaps();

  // Copies from the desktop into the work or the probe bitmap.
  class DesktopSource : public glass::ScreenSource {
   public:
    explicit DesktopSource(ScreenCache& cache) : cache_(cache) {}
    void Capture(int x, int y, glass::PixelView into) override;
    void GiveWay() override { Sleep(0); }

   private:
    ScreenCache& cache_;
  };
  DesktopSource source_{*this};
};

}  // namespace clarivex
