#include "glass/screen_cache.h"

#include <algorithm>

#include "forms/canvas.h"
#include "forms/pixel_buffer_bmp.h"
#include "glass/lighting.h"
#include "glass/wine_capture.h"

namespace clarivex {

glass::VirtualScreen ScreenCache::VirtualScreenNow() {
  return glass::VirtualScreen{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                              GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

ScreenCache::ScreenCache(forms::TComponent* owner)
    : glass::ScreenCacheCore(VirtualScreenNow()),
      Owner(owner),
      CacheBmp(std::make_unique<forms::TBitmap>()),
      WorkBmp(std::make_unique<forms::TBitmap>()),
      ProbeBmp(std::make_unique<forms::TBitmap>()),
      LightingBmp(std::make_unique<forms::TBitmap>()),
      DesktopDC(GetDesktopWindow()) {}

void ScreenCache::AllocateBitmaps() {
  if (WorkBmp->Width() != 0) return;
  CacheBmp->SetSize(ScreenWidth, ScreenHeight);
  WorkBmp->SetSize(WorkSize, WorkSize);
  ProbeBmp->SetSize(ProbeWidth(), ProbeBand);
  if (ScreenWidth > 0 && ScreenHeight > 0) AttachCache(CacheBmp->Pixels());
  AttachWork(WorkBmp->Pixels());
  if (ProbeWidth() > 0) AttachProbe(ProbeBmp->Pixels());
}

std::unique_ptr<ScreenCache> ScreenCache::ForScreenNow() {
  auto fresh = std::make_unique<ScreenCache>(Owner);
  fresh->CacheFolder = CacheFolder;
  fresh->LightingEnabled = LightingEnabled;
  fresh->LightingNumber = LightingNumber;
  // The image held was cut to the old screen's size: a larger screen reads
  // it again, and keeps the one held should the file be gone since.
  fresh->LightingBmp = std::move(LightingBmp);
  LightingBmp = std::make_unique<forms::TBitmap>();
  SetLighting(glass::PixelView{});
  if (fresh->LightingBmp->Width() > 0) fresh->SetLighting(fresh->LightingBmp->Pixels());
  if (fresh->LightingEnabled) {
    try {
      fresh->LoadLighting();
    } catch (const std::exception&) {
      // The image was there at the start, which says when it is missing;
      // gone since, the one held still lights what it covers.
    }
  }
  return fresh;
}

void ScreenCache::LoadLighting() {
  forms::PixelBuffer image = forms::LoadBmpFile(CacheFolder + glass::LightingFileName(LightingNumber));
  // Only the part that refreshes read is kept: the rest of a large image
  // would cost megabytes for nothing.
  forms::PixelBuffer kept(std::min(image.Width(), LightingWidthRead()), std::min(image.Height(), LightingHeightRead()));
  glass::CopyPixels(kept.View(), 0, 0, image.View(), 0, 0, kept.Width(), kept.Height());
  LightingBmp->Assign(kept);
  SetLighting(LightingBmp->Pixels());
}

void ScreenCache::RecomputeMarked() {
  AllocateBitmaps();
  SkipInChecks(OwnGlassInCapture());
  glass::ScreenCacheCore::RecomputeMarked(source_);
}

void ScreenCache::RecomputeCell(int column, int row) {
  AllocateBitmaps();
  glass::ScreenCacheCore::RecomputeCell(column, row, source_);
}

void ScreenCache::DesktopSource::Capture(int x, int y, glass::PixelView into) {
  forms::TBitmap& target = into.data == cache_.ProbeView().data ? *cache_.ProbeBmp : *cache_.WorkBmp;
  // Only the screen itself is read; the margin of a cell at the screen's
  // edge is black past it. Read whole, cells along the edges blurred black
  // under Wine and, never matching their probes, were captured again on
  // every pass.
  const glass::ScreenReadPart part = glass::OnScreenPart(cache_.CacheX(x), cache_.CacheY(y), into.width, into.height,
                                                         cache_.ScreenWidth, cache_.ScreenHeight);
  if (!part.whole) glass::FillPixels(into, 0, 0, into.width, into.height, 0);
  // The desktop's device context takes screen coordinates, negative ones
  // included.
  if (part.width > 0) {
    BitBlt(target.Canvas().Handle(), part.intoX, part.intoY, part.width, part.height, cache_.DesktopDC.get(),
           cache_.OriginX + part.x, cache_.OriginY + part.y, SRCCOPY);
  }
  GdiFlush();  // the blur reads the pixels right after
}

}  // namespace clarivex
