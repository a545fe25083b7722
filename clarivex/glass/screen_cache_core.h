// The screen-sized blurred copy of the desktop, refreshed cell by cell.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "glass/pixel_view.h"
#include "glass/screen_grid.h"
#include "glass/screen_source.h"

namespace clarivex::glass {

// The portable part of the screen cache: the grid of 96 x 96 cells, the
// marking rounds, the change probe and the blur of changed cells into
// the cache image. The screen is read through a ScreenSource.
//
// Change probe. A probe samples the same band of ProbeBand pixel rows
// (from ProbeRow, within the cell) in every marked cell, and ProbeRow then
// moves on by the band. Because the marked cells of one row of the grid
// sample the same screen rows, they are all read with a single request: a
// screen read costs about the same for a few whole screen rows as for 96
// pixels, so requests, not pixels, are what idle refreshes cost.
//
// While something on the screen moves (a window event was noted, or a probe
// found a stored cell changed) every pass probes. While the screen is quiet
// only every ProbeBand-th pass does: a quiet screen costs a ProbeBand-th of
// the requests, and every row of a cell that stays marked is still sampled
// once in 96 passes, as with one row on every pass. A cell that was not
// marked on the pass before (a frame moved over it) is probed on the pass
// that marks it.
//
// The cache covers the virtual screen, every monitor together. Everything
// this interface takes or gives in pixels is in screen coordinates (marks,
// rewrite stamps, skipped areas, the reads of the ScreenSource), except the
// images: the cache image and the grid start at the virtual screen's
// top-left corner (OriginX, OriginY), which lies at negative coordinates
// when a monitor is left of or above the primary one.
//
// The images are owned here unless the caller attaches its own (for
// instance the pixels of DIB sections), which must stay valid. Owned images
// are only allocated by the first refresh: a program with blur switched off
// never refreshes and so never holds a screen-sized image.
class ScreenCacheCore {
 public:
  static constexpr int CellWidth = kCellSize;
  static constexpr int CellHeight = kCellSize;
  static constexpr int Margin = 4;  // captured around a cell to feed the blur
  static constexpr int BlockSize = kCellSize + 2 * Margin;  // 104
  static constexpr int WorkSize = kCellSize + 10;           // 106

  // Rows of a cell that one probe samples, unless a test asks for another band.
  static constexpr int DefaultProbeBand = 8;
  // Passes that probe after the last NoteScreenActivity: about a second, so
  // that the repaints which follow a move are seen as soon as they are made.
  static constexpr int BusyPasses = 12;

  // The virtual screen, taken once (a new one takes a new cache); probeBand
  // is clamped to 1 .. 96.
  explicit ScreenCacheCore(const VirtualScreen& screen, int probeBand = DefaultProbeBand);
  // A screen whose top-left corner is (0, 0).
  ScreenCacheCore(int screenWidth, int screenHeight, int probeBand = DefaultProbeBand);

  const int OriginX;  // the virtual screen's top-left corner
  const int OriginY;
  const int ScreenWidth;  // the virtual screen's size
  const int ScreenHeight;
  const int Columns;    // cells across, at most 80
  const int Rows;       // cells down, at most 80
  const int ProbeBand;  // rows of a cell per probe

  int ProbeRow = 0;  // the first row within a cell that the next probe samples
  // How many cells of a row one probe read spans at most (1: a read per
  // cell). The cache holds the same pixels either way.
  int ProbeCellsPerRead = kMaxCells;
  // A screen rectangle by its corners, both included.
  struct Area {
    int x1, y1, x2, y2;
  };
  // Areas whose pixels the change checks leave out until the next call: for
  // a screen whose capture shows our own glass instead of what lies behind
  // it, so that our own drawing does not count as a change. A cell stored
  // before also keeps its cache pixels there when it is captured again: the
  // capture shows our glass or a window passing over it, never what lies
  // behind, and storing that left blocks of the passing window in the glass
  // once it had gone, and fed our glass back into itself. A cell stored
  // for the first time takes the capture whole.
  void SkipInChecks(const std::vector<Area>& areas) { skipped_ = areas; }
  bool LightingEnabled = false;
  int LightingNumber = 0;
  // The cell being recomputed, from the cache's top-left corner: it
  // addresses the lighting image, which lies over the virtual screen from
  // that corner.
  int CellX = 0;
  int CellY = 0;
  std::int32_t Round = 1;  // the current marking round

  // Replaces the owned images; throws std::invalid_argument when the cache
  // view is smaller than the screen or the work view smaller than 106 x 106.
  void AttachCache(PixelView cache);
  void AttachWork(PixelView work);
  // The probe image: at least Columns * 96 pixels wide and ProbeBand rows high.
  void AttachProbe(PixelView probe);
  // The lighting image (empty: lighting reads black). Must stay valid.
  void SetLighting(PixelView lighting) { lighting_ = lighting; }
  // How much of a lighting image, from its top-left corner, can reach the
  // cache: each stored pixel is lit from four to the right and four below.
  int LightingWidthRead() const { return ScreenWidth > 0 ? ScreenWidth + Margin : 0; }
  int LightingHeightRead() const { return ScreenHeight > 0 ? ScreenHeight + Margin : 0; }

  // Empty until the first refresh or an attach. Its pixel (x, y) holds
  // screen pixel (OriginX + x, OriginY + y): see CacheX and CacheY.
  PixelView CacheView() const { return cache_; }
  int CacheX(int screenX) const { return screenX - OriginX; }
  int CacheY(int screenY) const { return screenY - OriginY; }
  VirtualScreen Screen() const { return VirtualScreen{OriginX, OriginY, ScreenWidth, ScreenHeight}; }
  PixelView WorkView() const { return work_; }
  PixelView ProbeView() const { return probe_; }
  int ProbeWidth() const { return Columns * CellWidth; }

  // Advances Round by one, wrapping instead of overflowing.
  void NextRound();

  // Stamps every cell that the inclusive screen rectangle touches with Round.
  void MarkRegion(int x1, int y1, int x2, int y2);
  bool IsMarked(int column, int row) const;

  // Something on the screen moved or was drawn: the next BusyPasses passes
  // probe every marked cell. A probe that finds a stored cell changed notes
  // it itself.
  void NoteScreenActivity() { busyPassesLeft_ = BusyPasses; }
  // Whether the next RecomputeMarked probes every marked cell.
  bool ProbeDue() const { return busyPassesLeft_ > 0 || passes_ % static_cast<std::uint64_t>(ProbeBand) == 0; }

  // A pass: checks the cells stamped in this round (row by row of the grid,
  // one probe read from the first to the last cell checked in each row);
  // all of them when a probe is due, otherwise only those not stamped on
  // the pass before. Advances ProbeRow after a probe, and Round.
  void RecomputeMarked(ScreenSource& screen);

  // A probe of one cell: samples its band of rows from ProbeRow; when the
  // cell was never stored or a checksum differs from the one stored for that
  // row, captures the cell with its margin, keeps the checksums of all its
  // rows, blurs (and lights) it and stores its middle in the cache. ProbeRow
  // then advances. A cell outside the grid is ignored.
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
  void EnsureImages();
  // Whether RecomputeMarked checks the cell on this pass.
  bool CheckedThisPass(std::size_t cell, bool probeDue) const;
  // Checks cells first .. last of one grid row (with chosenOnly, those that
  // CheckedThisPass chooses) against one probe read.
  void CheckRun(int row, int first, int last, bool chosenOnly, bool probeDue, ScreenSource& screen);
  void StoreCell(int column, int row, ScreenSource& screen);
  // Stores the blurred block's cell into the cache except in skipped areas.
  void StoreOutsideSkipped(const PixelView& block, int x, int y, int onScreenWidth);
  // The rows a probe from ProbeRow samples.
  int BandRows() const { return ProbeBand < CellHeight - ProbeRow ? ProbeBand : CellHeight - ProbeRow; }
  void AdvanceProbeRow() { ProbeRow = ProbeRow + BandRows() >= CellHeight ? 0 : ProbeRow + BandRows(); }
  // The checksum of pixels x .. x + width - 1 of row y (from the cache's
  // top-left corner), held in words, leaving out the skipped areas.
  std::uint32_t RowSum(const std::uint32_t* words, int x, int y, int width);
  // Marks which of pixels x .. x + width - 1 of row y (from the cache's
  // top-left corner) lie in a skipped area (no mask at all when nothing is
  // skipped).
  void MaskSkipped(int x, int y, int width);
  // The sum of words[from .. from + count - 1] that the mask leaves in.
  std::uint32_t SumUnmasked(const std::uint32_t* words, int from, int count) const;

  std::vector<Area> skipped_;
  std::vector<unsigned char> skippedMask_;  // per pixel of the row last masked

  std::vector<std::uint32_t> probeSums_;  // [column][row][probe row]
  std::vector<std::int32_t> stamps_;      // [column][row]
  std::vector<std::uint64_t> rewrites_;   // [column][row]: rewriteCount_ when last stored
  std::vector<bool> stored_;              // [column][row]: stored at least once
  std::vector<std::uint64_t> markedPass_;  // [column][row]: the last pass that found it stamped
  std::uint64_t passes_ = 0;              // RecomputeMarked calls so far
  int busyPassesLeft_ = 0;
  std::uint64_t rewriteCount_ = 0;
  PixelBuffer ownedCache_;
  PixelBuffer ownedWork_;
  PixelBuffer ownedProbe_;
  PixelView cache_;
  PixelView work_;
  PixelView probe_;
  PixelView lighting_;
};

}  // namespace clarivex::glass
