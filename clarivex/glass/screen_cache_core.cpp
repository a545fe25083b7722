#include "screen_cache_core.h"

#include <algorithm>
#include <stdexcept>

#include "blur.h"

namespace clarivex::glass {

ScreenCacheCore::ScreenCacheCore(int screenWidth, int screenHeight)
    : ScreenWidth(screenWidth > 0 ? screenWidth : 0),
      ScreenHeight(screenHeight > 0 ? screenHeight : 0),
      Columns(CellCount(screenWidth)),
      Rows(CellCount(screenHeight)),
      probeSums_(static_cast<std::size_t>(Columns) * static_cast<std::size_t>(Rows) *
                     kCellSize,
                 0u),
      stamps_(static_cast<std::size_t>(Columns) * static_cast<std::size_t>(Rows), 0),
      rewrites_(stamps_.size(), 0),
      ownedCache_(ScreenWidth, ScreenHeight),
      ownedWork_(WorkSize, WorkSize) {
  cache_ = ownedCache_.View();
  work_ = ownedWork_.View();
}

void ScreenCacheCore::AttachCache(PixelView cache) {
  if (cache.width < ScreenWidth || cache.height < ScreenHeight ||
      (cache.data == nullptr && ScreenWidth > 0 && ScreenHeight > 0)) {
    throw std::invalid_argument("screen cache: the cache image is smaller than the screen");
  }
  cache_ = cache;
  ownedCache_ = PixelBuffer();
  ++rewriteCount_;
  std::fill(rewrites_.begin(), rewrites_.end(), rewriteCount_);
}

void ScreenCacheCore::AttachWork(PixelView work) {
  if (work.Empty() || work.width < WorkSize || work.height < WorkSize) {
    throw std::invalid_argument("screen cache: the work image is smaller than 106 x 106");
  }
  work_ = work;
  ownedWork_ = PixelBuffer();
}

void ScreenCacheCore::NextRound() {
  Round = static_cast<std::int32_t>(static_cast<std::uint32_t>(Round) + 1u);
}

void ScreenCacheCore::MarkRegion(int x1, int y1, int x2, int y2) {
  const CellSpan columns = CellsOf(x1, x2, Columns);
  const CellSpan rows = CellsOf(y1, y2, Rows);
  for (int c = columns.first; c <= columns.last; ++c) {
    for (int r = rows.first; r <= rows.last; ++r) stamps_[CellIndex(c, r)] = Round;
  }
}

bool ScreenCacheCore::IsMarked(int column, int row) const {
  return InGrid(column, row) && Stamp(column, row) == Round;
}

void ScreenCacheCore::RecomputeMarked(ScreenSource& screen) {
  for (int c = 0; c < Columns; ++c) {
    for (int r = 0; r < Rows; ++r) {
      if (stamps_[CellIndex(c, r)] == Round) RecomputeCell(c, r, screen);
    }
  }
  NextRound();
}

void ScreenCacheCore::RecomputeCell(int column, int row, ScreenSource& screen) {
  if (!InGrid(column, row)) return;
  const int x = column * CellWidth;
  const int y = row * CellHeight;

  // One row of the cell tells whether it changed since it was stored.
  const PixelView probe = SubView(work_, 0, 0, CellWidth, 1);
  screen.Capture(x, y + ProbeRow, probe);
  std::uint32_t sum = 0;
  const std::uint32_t* pixels = RowWords(probe, 0);
  for (int i = 0; i < CellWidth; ++i) sum += pixels[i];

  std::uint32_t& stored =
      probeSums_[CellIndex(column, row) * kCellSize + static_cast<std::size_t>(ProbeRow)];
  if (sum != stored) {
    const PixelView block = SubView(work_, 0, 0, BlockSize, BlockSize);
    screen.Capture(x - Margin, y - Margin, block);
    CellX = x;
    CellY = y;
    const LightingSource lighting{lighting_, CellX, CellY};
    BlurBlock(block, LightingEnabled ? &lighting : nullptr);
    screen.Yield();
    // Only the on-screen part of the cell is stored; the margin only fed
    // the blur near the cell's edges.
    CopyPixels(SubView(cache_, 0, 0, ScreenWidth, ScreenHeight), x, y, block, Margin, Margin,
               CellWidth, CellHeight);
    stored = sum;
    rewrites_[CellIndex(column, row)] = ++rewriteCount_;
    screen.Yield();
  }

  ProbeRow = ProbeRow + 1 == CellHeight ? 0 : ProbeRow + 1;
}

std::uint32_t ScreenCacheCore::ProbeSum(int column, int row, int probeRow) const {
  if (!InGrid(column, row) || probeRow < 0 || probeRow >= kCellSize) return 0;
  return probeSums_[CellIndex(column, row) * kCellSize + static_cast<std::size_t>(probeRow)];
}

std::uint64_t ScreenCacheCore::RewriteStampOf(int left, int top, int width, int height) const {
  if (width <= 0 || height <= 0) return 0;
  const CellSpan columns = CellsOf(left, left + width - 1, Columns);
  const CellSpan rows = CellsOf(top, top + height - 1, Rows);
  std::uint64_t latest = 0;
  for (int c = columns.first; c <= columns.last; ++c) {
    for (int r = rows.first; r <= rows.last; ++r) latest = std::max(latest, rewrites_[CellIndex(c, r)]);
  }
  return latest;
}

std::int32_t ScreenCacheCore::Stamp(int column, int row) const {
  if (!InGrid(column, row)) return 0;
  return stamps_[CellIndex(column, row)];
}

}  // namespace clarivex::glass
