// The screen-sized blurred copy of the desktop, refreshed cell by cell.
#pragma once

#include <cstdint>
#include <vector>

#include "pixel_view.h"
#include "screen_grid.h"
#include "screen_source.h"

namespace clarivex::glass {

// The portable part of the screen cache: the grid of 96 x 96 cells, the
// marking rounds, the one-row change probe and the blur of changed cells into
// the cache image. The screen is read through a ScreenSource.
//
// The cache and work images are owned here unless the caller attaches its
// own (for instance the pixels of DIB sections), which must stay valid.
class ScreenCacheCore {
 public:
  static constexpr int CellWidth = kCellSize;
  static constexpr int CellHeight = kCellSize;
  static constexpr int Margin = 4;  // captured around a cell to feed the blur
  static constexpr int BlockSize = kCellSize + 2 * Margin;  // 104
  static constexpr int WorkSize = kCellSize + 10;           // 106

  // Screen size in pixels, taken once.
  ScreenCacheCore(int screenWidth, int screenHeight);

  const int ScreenWidth;
  const int ScreenHeight;
  const int Columns;  // cells across, at most 80
  const int Rows;     // cells down, at most 80

  int ProbeRow = 0;  // the row within a cell that the next check samples
  bool LightingEnabled = false;
  int LightingNumber = 0;
  int CellX = 0;  // screen position of the cell being recomputed
  int CellY = 0;
  std::int32_t Round = 1;  // the current marking round

  // Replaces the owned images; throws std::invalid_argument when the cache
  // view is smaller than the screen or the work view smaller than 106 x 106.
  void AttachCache(PixelView cache);
  void AttachWork(PixelView work);
  // The lighting image (empty: lighting reads black). Must stay valid.
  void SetLighting(PixelView lighting) { lighting_ = lighting; }
  // How much of a lighting image, from its top-left corner, can reach the
  // cache: each stored pixel is lit from four to the right and four below.
  int LightingWidthRead() const { return ScreenWidth > 0 ? ScreenWidth + Margin : 0; }
  int LightingHeightRead() const { return ScreenHeight > 0 ? ScreenHeight + Margin : 0; }

  PixelView CacheView() const { return cache_; }
  PixelView WorkView() const { return work_; }

  // Advances Round by one, wrapping instead of overflowing.
  void NextRound();

  // Stamps every cell that the inclusive screen rectangle touches with Round.
  void MarkRegion(int x1, int y1, int x2, int y2);
  bool IsMarked(int column, int row) const;

  // Checks every cell stamped in this round (column by column, top to
  // bottom), then advances Round.
  void RecomputeMarked(ScreenSource& screen);

  // Samples row ProbeRow of the cell; when its checksum differs from the one
  // stored for that row, captures the cell with its margin, blurs (and
  // lights) it and stores its middle in the cache. ProbeRow then advances.
  // A cell outside the grid is ignored.
  void RecomputeCell(int column, int row, ScreenSource& screen);

  // The checksum stored for a probe row of a cell (0 until first stored);
  // readers answer 0 outside the grid.
  std::uint32_t ProbeSum(int column, int row, int probeRow) const;
  std::int32_t Stamp(int column, int row) const;

  // A number that grows whenever cache pixels inside the screen rectangle
  // (left, top, width, height) are stored anew; equal numbers mean the
  // cache there is unchanged, so a reader's copy of it is still good.
  // Attaching a cache image counts as storing every cell.
  std::uint64_t RewriteStampOf(int left, int top, int width, int height) const;

 private:
  bool InGrid(int column, int row) const {
    return column >= 0 && row >= 0 && column < Columns && row < Rows;
  }
  std::size_t CellIndex(int column, int row) const {
    return static_cast<std::size_t>(column) * static_cast<std::size_t>(Rows) +
           static_cast<std::size_t>(row);
  }

  std::vector<std::uint32_t> probeSums_;  // [column][row][probe row]
  std::vector<std::int32_t> stamps_;      // [column][row]
  std::vector<std::uint64_t> rewrites_;   // [column][row]: rewriteCount_ when last stored
  std::uint64_t rewriteCount_ = 0;
  PixelBuffer ownedCache_;
  PixelBuffer ownedWork_;
  PixelView cache_;
  PixelView work_;
  PixelView lighting_;
};

}  // namespace clarivex::glass
