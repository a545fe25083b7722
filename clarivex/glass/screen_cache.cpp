#include "glass/screen_cache.h"

#include <algorithm>

#include "forms/pixel_buffer_bmp.h"
#include "canvas.h"
#include "glass/lighting.h"
#include "glass/wine_capture.h"

namespace clarivex {

ScreenCache::ScreenCache(forms::TComponent* owner)
    : glass::ScreenCacheCore(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)),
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
  ProbeBmp->SetSize(ProbeWidth(), 1);
  if (ScreenWidth > 0 && ScreenHeight > 0) AttachCache(CacheBmp->Pixels());
  AttachWork(WorkBmp->Pixels());
  if (ProbeWidth() > 0) AttachProbe(ProbeBmp->Pixels());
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
  SkipInChecks(OwnWindowsInCapture());
  glass::ScreenCacheCore::RecomputeMarked(source_);
}

void ScreenCache::RecomputeCell(int column, int row) {
  AllocateBitmaps();
  glass::ScreenCacheCore::RecomputeCell(column, row, source_);
}

void ScreenCache::DesktopSource::Capture(int x, int y, glass::PixelView into) {
  forms::TBitmap& target = into.data == cache_.ProbeView().data ? *cache_.ProbeBmp : *cache_.WorkBmp;
  // Only the screen itself is read; the margin of a cell at the screen's
  // edge reads black past it. Wine answers a read that reaches past the
  // edge with black throughout, the on-screen part included: cells along
  // the edges then blurred black and, never matching their probes, were
  // captured again on every pass.
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  const int right = std::min(x + into.width, cache_.ScreenWidth);
  const int bottom = std::min(y + into.height, cache_.ScreenHeight);
  if (left != x || top != y || right != x + into.width || bottom != y + into.height) {
    glass::FillPixels(into, 0, 0, into.width, into.height, 0);
  }
  if (right > left && bottom > top) {
    BitBlt(target.Canvas().Handle(), left - x, top - y, right - left, bottom - top, cache_.DesktopDC.get(), left, top,
           SRCCOPY);
  }
  GdiFlush();  // the blur reads the pixels right after
}

}  // namespace clarivex
