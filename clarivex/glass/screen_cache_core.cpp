#include "glass/screen_cache_core.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "glass/blur.h"

namespace clarivex::glass {

ScreenCacheCore::ScreenCacheCore(int screenWidth, int screenHeight, int probeBand)
    : ScreenCacheCore(VirtualScreen{0, 0, screenWidth, screenHeight}, probeBand) {}

ScreenCacheCore::ScreenCacheCore(const VirtualScreen& screen, int probeBand)
    : OriginX(screen.left),
      OriginY(screen.top),
      ScreenWidth(screen.width > 0 ? screen.width : 0),
      ScreenHeight(screen.height > 0 ? screen.height : 0),
      Columns(CellCount(screen.width)),
      Rows(CellCount(screen.height)),
      ProbeBand(std::clamp(probeBand, 1, kCellSize)),
      probeSums_(static_cast<std::size_t>(Columns) * static_cast<std::size_t>(Rows) *
                     kCellSize,
                 0u),
      stamps_(static_cast<std::size_t>(Columns) * static_cast<std::size_t>(Rows), 0),
      rewrites_(stamps_.size(), 0),
      stored_(stamps_.size(), false),
      markedPass_(stamps_.size(), 0) {}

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

void ScreenCacheCore::AttachProbe(PixelView probe) {
  if (probe.Empty() || probe.width < ProbeWidth() || probe.height < ProbeBand) {
    throw std::invalid_argument("screen cache: the probe image is smaller than the grid's probe band");
  }
  probe_ = probe;
  ownedProbe_ = PixelBuffer();
}

void ScreenCacheCore::EnsureImages() {
  if (cache_.data == nullptr && ScreenWidth > 0 && ScreenHeight > 0) {
    ownedCache_.Resize(ScreenWidth, ScreenHeight);
    cache_ = ownedCache_.View();
  }
  if (work_.Empty()) {
    ownedWork_.Resize(WorkSize, WorkSize);
    work_ = ownedWork_.View();
  }
  if (probe_.Empty() && ProbeWidth() > 0) {
    ownedProbe_.Resize(ProbeWidth(), ProbeBand);
    probe_ = ownedProbe_.View();
  }
}

void ScreenCacheCore::NextRound() {
  Round = static_cast<std::int32_t>(static_cast<std::uint32_t>(Round) + 1u);
}

void ScreenCacheCore::MarkRegion(int x1, int y1, int x2, int y2) {
  const CellSpan columns = CellsOf(CacheX(x1), CacheX(x2), Columns);
  const CellSpan rows = CellsOf(CacheY(y1), CacheY(y2), Rows);
  for (int c = columns.first; c <= columns.last; ++c) {
    for (int r = rows.first; r <= rows.last; ++r) stamps_[CellIndex(c, r)] = Round;
  }
}

bool ScreenCacheCore::IsMarked(int column, int row) const {
  return InGrid(column, row) && Stamp(column, row) == Round;
}

bool ScreenCacheCore::CheckedThisPass(std::size_t cell, bool probeDue) const {
  if (stamps_[cell] != Round) return false;
  // A cell stamped on the pass before has been checked on the quiet
  // schedule all along; a newly stamped one is checked at once.
  return probeDue || !stored_[cell] || markedPass_[cell] != passes_;
}

void ScreenCacheCore::RecomputeMarked(ScreenSource& screen) {
  const bool probeDue = ProbeDue();
  const int perRead = std::max(1, ProbeCellsPerRead);
  for (int r = 0; r < Rows; ++r) {
    for (int c = 0; c < Columns;) {
      if (!CheckedThisPass(CellIndex(c, r), probeDue)) {
        ++c;
        continue;
      }
      // One read spans every checked cell of this row that it can reach:
      // reading the cells between them costs less than another request
      // would.
      int last = c;
      for (int next = c + 1; next < Columns && next - c < perRead; ++next) {
        if (CheckedThisPass(CellIndex(next, r), probeDue)) last = next;
      }
      CheckRun(r, c, last, true, probeDue, screen);
      c = last + 1;
    }
  }
  ++passes_;
  for (std::size_t cell = 0; cell < stamps_.size(); ++cell) {
    if (stamps_[cell] == Round) markedPass_[cell] = passes_;
  }
  if (busyPassesLeft_ > 0) --busyPassesLeft_;
  if (probeDue) AdvanceProbeRow();
  NextRound();
}

void ScreenCacheCore::RecomputeCell(int column, int row, ScreenSource& screen) {
  if (!InGrid(column, row)) return;
  CheckRun(row, column, column, false, true, screen);
  AdvanceProbeRow();
}

void ScreenCacheCore::CheckRun(int row, int first, int last, bool chosenOnly, bool probeDue,
                               ScreenSource& screen) {
  EnsureImages();
  // Only on-screen pixels are read and summed: what a device context
  // returns past the screen's edge is not the screen, and may not even stay
  // the same from one read to the next. Rows past the bottom are neither
  // read nor compared: their stored checksums are the zero of no pixels.
  const int x = first * CellWidth;
  const int y = row * CellHeight + ProbeRow;
  const int width = std::min((last + 1) * CellWidth, ScreenWidth) - x;
  const int bandRows = std::min(BandRows(), ScreenHeight - y);
  const bool onScreen = bandRows > 0 && width > 0;
  if (onScreen) screen.Capture(OriginX + x, OriginY + y, SubView(probe_, 0, 0, width, bandRows));

  std::array<bool, kMaxCells> changed{};
  for (int band = 0; onScreen && band < bandRows; ++band) {
    const std::uint32_t* words = RowWords(probe_, band);
    // The skipped areas are looked up once per row of the read, not per cell.
    MaskSkipped(x, y + band, width);
    for (int c = first; c <= last; ++c) {
      const std::size_t cell = CellIndex(c, row);
      if (changed[static_cast<std::size_t>(c)] || (chosenOnly && !CheckedThisPass(cell, probeDue))) continue;
      const int begin = (c - first) * CellWidth;
      const std::uint32_t sum = SumUnmasked(words, begin, std::min(CellWidth, width - begin));
      changed[static_cast<std::size_t>(c)] =
          sum != probeSums_[cell * kCellSize + static_cast<std::size_t>(ProbeRow + band)];
    }
  }
  for (int c = first; c <= last; ++c) {
    const std::size_t cell = CellIndex(c, row);
    if (chosenOnly && !CheckedThisPass(cell, probeDue)) continue;
    // A cell never stored is captured whatever it sums to: a black part of
    // the screen sums to the zero that every checksum starts with, yet its
    // blurred and lit image is not black.
    if (stored_[cell] && !changed[static_cast<std::size_t>(c)]) continue;
    // Something behind the glass is moving (a film, an animation): it is
    // followed on every pass, not only on the quiet screen's.
    if (stored_[cell]) NoteScreenActivity();
    StoreCell(c, row, screen);
  }
}

void ScreenCacheCore::StoreCell(int column, int row, ScreenSource& screen) {
  const int x = column * CellWidth;
  const int y = row * CellHeight;
  const PixelView block = SubView(work_, 0, 0, BlockSize, BlockSize);
  screen.Capture(OriginX + x - Margin, OriginY + y - Margin, block);
  // The capture holds every row of the cell, so the checksums of all its
  // rows are taken from it, summed as a probe sums them. Afterwards a probe
  // of any row finds the cell changed only if the screen changed after this
  // capture; with only the probed row's checksum renewed, each later probe
  // of another row would find the old checksum and capture again, up to 96
  // times for one change.
  const std::size_t cell = CellIndex(column, row);
  const int onScreenWidth = std::min(CellWidth, ScreenWidth - x);
  for (int probeRow = 0; probeRow < CellHeight; ++probeRow) {
    std::uint32_t sum = 0;
    if (y + probeRow < ScreenHeight) {
      sum = RowSum(RowWords(block, Margin + probeRow) + Margin, x, y + probeRow, onScreenWidth);
    }
    probeSums_[cell * kCellSize + static_cast<std::size_t>(probeRow)] = sum;
  }
  CellX = x;
  CellY = y;
  const LightingSource lighting{lighting_, CellX, CellY};
  BlurBlock(block, LightingEnabled ? &lighting : nullptr);
  screen.GiveWay();
  // Only the on-screen part of the cell is stored; the margin only fed the
  // blur near the cell's edges.
  if (stored_[cell] && !skipped_.empty()) {
    StoreOutsideSkipped(block, x, y, onScreenWidth);
  } else {
    CopyPixels(SubView(cache_, 0, 0, ScreenWidth, ScreenHeight), x, y, block, Margin, Margin, CellWidth,
               CellHeight);
  }
  stored_[cell] = true;
  rewrites_[cell] = ++rewriteCount_;
  screen.GiveWay();
}

void ScreenCacheCore::StoreOutsideSkipped(const PixelView& block, int x, int y, int onScreenWidth) {
  for (int r = 0; r < CellHeight && y + r < ScreenHeight; ++r) {
    MaskSkipped(x, y + r, onScreenWidth);
    const std::uint32_t* from = RowWords(block, Margin + r) + Margin;
    std::uint32_t* to = RowWords(cache_, y + r) + x;
    for (int i = 0; i < onScreenWidth; ++i) {
      if (!skippedMask_[static_cast<std::size_t>(i)]) to[i] = from[i];
    }
  }
}

std::uint32_t ScreenCacheCore::RowSum(const std::uint32_t* words, int x, int y, int width) {
  MaskSkipped(x, y, width);
  return SumUnmasked(words, 0, width);
}

void ScreenCacheCore::MaskSkipped(int x, int y, int width) {
  skippedMask_.assign(skipped_.empty() ? 0 : static_cast<std::size_t>(width), 0);
  // The areas are in screen coordinates.
  x += OriginX;
  y += OriginY;
  for (const Area& area : skipped_) {
    if (y < area.y1 || y > area.y2) continue;
    const int from = std::max(area.x1, x) - x;
    const int to = std::min(area.x2, x + width - 1) - x;
    for (int i = from; i <= to; ++i) skippedMask_[static_cast<std::size_t>(i)] = 1;
  }
}

std::uint32_t ScreenCacheCore::SumUnmasked(const std::uint32_t* words, int from, int count) const {
  std::uint32_t sum = 0;
  if (skippedMask_.empty()) {
    for (int i = from; i < from + count; ++i) sum += words[i];
    return sum;
  }
  for (int i = from; i < from + count; ++i) {
    if (!skippedMask_[static_cast<std::size_t>(i)]) sum += words[i];
  }
  return sum;
}

std::uint32_t ScreenCacheCore::ProbeSum(int column, int row, int probeRow) const {
  if (!InGrid(column, row) || probeRow < 0 || probeRow >= kCellSize) return 0;
  return probeSums_[CellIndex(column, row) * kCellSize + static_cast<std::size_t>(probeRow)];
}

std::uint64_t ScreenCacheCore::RewriteStampOf(int left, int top, int width, int height) const {
  if (width <= 0 || height <= 0) return 0;
  const CellSpan columns = CellsOf(CacheX(left), CacheX(left + width - 1), Columns);
  const CellSpan rows = CellsOf(CacheY(top), CacheY(top + height - 1), Rows);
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
