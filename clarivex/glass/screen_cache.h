// The blurred copy of the desktop on Windows, as large as the virtual screen
// (every monitor): the portable grid, probe and blur of ScreenCacheCore over
// DIB sections, reading the screen through the desktop's device context.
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
  // Takes the virtual screen once; owner is the control window.
  explicit ScreenCache(forms::TComponent* owner);
  ScreenCache(const ScreenCache&) = delete;
  ScreenCache& operator=(const ScreenCache&) = delete;

  // The virtual screen as the system reports it now.
  static glass::VirtualScreen VirtualScreenNow();
  // A cache for the virtual screen as it is now, with this one's settings
  // and lighting image (read again from its file at the new size when it
  // can be, else the one held): for a display whose size or arrangement
  // changed. Its cells fill again as the maintenance marks them.
  std::unique_ptr<ScreenCache> ForScreenNow();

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
  std::unique_ptr<forms::TBitmap> CacheBmp;     // ScreenWidth x ScreenHeight, from (OriginX, OriginY)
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
