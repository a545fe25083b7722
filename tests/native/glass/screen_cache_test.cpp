#include "glass/screen_cache_core.h"

#include "glass/frame_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fake_screen.h"
#include "reference_blur.h"

namespace clarivex::glass {
namespace {

using testing::FakeScreen;
using testing::PixelImage;

TEST(ScreenGrid, CellsCoverTheScreenUpToEighty) {
  struct Case {
    int width, height, columns, rows;
  };
  for (const Case c : {Case{1024, 768, 11, 8}, Case{96, 96, 1, 1}, Case{97, 95, 2, 1},
                       Case{7680, 7681, 80, 80}, Case{10000, 200, 80, 3},
                       Case{0, -5, 0, 0}}) {
    const ScreenCacheCore cache(c.width, c.height);
    EXPECT_EQ(cache.Columns, c.columns) << c.width;
    EXPECT_EQ(cache.Rows, c.rows) << c.height;
  }
}

using CellSet = std::set<std::pair<int, int>>;

CellSet MarkedCells(const ScreenCacheCore& cache) {
  CellSet cells;
  for (int c = 0; c < cache.Columns; ++c) {
    for (int r = 0; r < cache.Rows; ++r) {
      if (cache.IsMarked(c, r)) cells.insert({c, r});
    }
  }
  return cells;
}

CellSet Block(int c1, int r1, int c2, int r2) {
  CellSet cells;
  for (int c = c1; c <= c2; ++c) {
    for (int r = r1; r <= r2; ++r) cells.insert({c, r});
  }
  return cells;
}

TEST(ScreenCacheCore, MarkRegionTruncatesAndClips) {
  struct Case {
    int x1, y1, x2, y2;
    CellSet expected;
  };
  const Case cases[] = {
      {-18, 100, 2, 400, Block(0, 1, 0, 4)},
      {95, 95, 96, 96, Block(0, 0, 1, 1)},
      {-500, -500, 5000, 5000, Block(0, 0, 10, 7)},
      {1000, 700, 1100, 800, Block(10, 7, 10, 7)},
      {-300, 10, -100, 20, {}},     // wholly left of the screen
      {1100, 10, 1200, 20, {}},     // wholly right of the last column
      {500, 300, 400, 350, {}},     // x2 before x1
  };
  for (const Case& c : cases) {
    ScreenCacheCore cache(1024, 768);
    cache.MarkRegion(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(MarkedCells(cache), c.expected)
        << "MarkRegion(" << c.x1 << ", " << c.y1 << ", " << c.x2 << ", " << c.y2 << ")";
  }
}

// A probing pass reads one band of rows per row of the grid, from its first
// to its last cell marked in this round, at the same rows of every cell, and
// checks only the marked cells; the next probe reads the next band.
TEST(ScreenCacheCore, RecomputeMarkedReadsOneProbeBandPerGridRow) {
  ScreenCacheCore cache(1024, 768, 4);
  FakeScreen screen(1024, 768, 4);
  cache.MarkRegion(500, 500, 500, 500);  // cell (5, 5), in round 1 only
  cache.NextRound();
  cache.MarkRegion(200, 300, 300, 400);  // cells (2..3, 3..4)
  cache.MarkRegion(600, 300, 1023, 300);  // cells (6..10, 3); column 10 is 64 pixels on screen
  cache.MarkRegion(0, 700, 0, 700);      // cell (0, 7), whose rows 0 .. 71 are on screen
  cache.ProbeRow = 5;
  cache.RecomputeMarked(screen);
  EXPECT_EQ(cache.Round, 3);
  EXPECT_EQ(cache.ProbeRow, 9);

  struct Read {
    int x, y, width, height;
    bool operator==(const Read& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
  };
  std::vector<Read> reads;
  for (const auto& c : screen.captures) {
    if (!FakeScreen::IsBlock(c)) reads.push_back({c.x, c.y, c.width, c.height});
  }
  const std::vector<Read> expected = {
      {192, 288 + 5, 1024 - 192, 4}, {192, 384 + 5, 192, 4}, {0, 672 + 5, 96, 4}};
  EXPECT_EQ(reads.size(), expected.size());
  EXPECT_TRUE(reads == expected);
  EXPECT_EQ(screen.BlockCaptures(), 10);  // every marked cell is new; cells (4..5, 3) are not marked

  // Probe rows past the screen's bottom are not read: on a 700-pixel screen
  // rows 0 .. 27 of the cells of grid row 7 are on screen.
  ScreenCacheCore shortScreen(1024, 700);
  FakeScreen shortImage(1024, 700, 5);
  shortScreen.MarkRegion(0, 690, 1023, 690);
  shortScreen.RecomputeMarked(shortImage);  // all new: stored
  for (const auto& [probeRow, rowsRead] : {std::pair{26, 2}, {27, 1}, {28, 0}, {95, 0}}) {
    shortImage.captures.clear();
    shortScreen.NextRound();
    shortScreen.NoteScreenActivity();
    shortScreen.ProbeRow = probeRow;
    shortScreen.MarkRegion(0, 690, 1023, 690);
    shortScreen.RecomputeMarked(shortImage);
    ASSERT_EQ(shortImage.captures.size(), rowsRead > 0 ? 1u : 0u) << probeRow;
    if (rowsRead > 0) {
      EXPECT_EQ(shortImage.captures[0].height, rowsRead) << probeRow;
    }
  }
}

// A quiet screen is probed on every fourth pass only (with a band of four
// rows); after a change was noted, on every pass for a while; and a cell
// newly marked (a frame moved over it) on the pass that marks it, alone.
TEST(ScreenCacheCore, QuietPassesProbeEveryBandthPassBusyOnesEveryPass) {
  ScreenCacheCore cache(1024, 768, 4);
  FakeScreen screen(1024, 768, 6);
  std::vector<int> readsPerPass;
  const auto pass = [&](int x2) {
    screen.captures.clear();
    cache.NextRound();
    cache.MarkRegion(100, 100, x2, 100);
    cache.RecomputeMarked(screen);
    cache.NextRound();
    readsPerPass.push_back(screen.ProbeReads());
  };
  for (int i = 0; i < 9; ++i) pass(200);  // cells (1..2, 1)
  EXPECT_EQ(readsPerPass, (std::vector<int>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
  EXPECT_EQ(cache.ProbeRow, 12);

  readsPerPass.clear();
  cache.NoteScreenActivity();
  for (int i = 0; i < ScreenCacheCore::BusyPasses + 4; ++i) pass(200);
  EXPECT_EQ(readsPerPass, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1}));

  // Cell (3, 1) joins on a quiet pass: it alone is read, and stored.
  screen.captures.clear();
  cache.NextRound();
  cache.MarkRegion(100, 100, 300, 100);
  cache.RecomputeMarked(screen);
  ASSERT_EQ(screen.ProbeReads(), 1);
  EXPECT_EQ(screen.captures[0].x, 288);
  EXPECT_EQ(screen.captures[0].width, 96);
  EXPECT_EQ(screen.BlockCaptures(), 1);
  readsPerPass.clear();
  for (int i = 0; i < 4; ++i) pass(300);  // then it follows the quiet schedule with the others
  EXPECT_EQ(readsPerPass, (std::vector<int>{0, 0, 1, 0}));

  // The frame leaves cell (3, 1), a window is drawn there, and the frame
  // comes back on a quiet pass: the stored cell is probed and stored anew.
  pass(200);
  for (int y = 96; y < 192; ++y) screen.image.At(300, y) ^= 0x00FFFFFFu;
  screen.captures.clear();
  cache.NextRound();
  cache.MarkRegion(100, 100, 300, 100);
  ASSERT_FALSE(cache.ProbeDue());
  cache.RecomputeMarked(screen);
  EXPECT_EQ(screen.ProbeReads(), 1);
  EXPECT_EQ(screen.BlockCaptures(), 1);

  // A change that a probe finds (a film behind the glass) is followed on
  // every pass from then on, as after a reported event.
  for (int i = 0; i < ScreenCacheCore::BusyPasses || cache.ProbeDue(); ++i) pass(300);
  for (int y = 96; y < 192; ++y) screen.image.At(120, y) ^= 0x00FFFFFFu;  // every row of cell (1, 1)
  readsPerPass.clear();
  int blocks = 0;
  while (screen.BlockCaptures() == 0 && blocks < 8) {
    pass(300);
    ++blocks;
  }
  ASSERT_LE(blocks, 4) << "a quiet probe found the change";
  EXPECT_TRUE(cache.ProbeDue());
  readsPerPass.clear();
  for (int i = 0; i < ScreenCacheCore::BusyPasses - 1; ++i) pass(300);
  EXPECT_EQ(std::count(readsPerPass.begin(), readsPerPass.end(), 1), ScreenCacheCore::BusyPasses - 1);
}

// A fresh cell's probe row differs from the stored zero: the cell is captured
// with its margin, blurred and stored; the checksum of the probed row is kept.
TEST(ScreenCacheCore, ChangedCellIsCapturedBlurredAndStored) {
  for (const bool lit : {false, true}) {
    ScreenCacheCore cache(1024, 768, 4);
    FakeScreen screen(1024, 768, 11);
    PixelImage light = testing::RandomImage(1024 + 7, 768 + 7, 12);
    cache.LightingEnabled = lit;
    cache.SetLighting(light.View());
    cache.ProbeRow = 7;
    cache.RecomputeCell(3, 2, screen);

    ASSERT_EQ(screen.captures.size(), 2u);
    EXPECT_EQ(screen.captures[0].x, 288);
    EXPECT_EQ(screen.captures[0].y, 192 + 7);
    EXPECT_EQ(screen.captures[0].width, 96);
    EXPECT_EQ(screen.captures[0].height, 4);
    EXPECT_EQ(screen.captures[1].x, 284);
    EXPECT_EQ(screen.captures[1].y, 188);
    EXPECT_EQ(screen.captures[1].width, 104);
    EXPECT_EQ(screen.captures[1].height, 104);
    EXPECT_EQ(screen.yields, 2);
    EXPECT_EQ(cache.CellX, 288);
    EXPECT_EQ(cache.CellY, 192);
    EXPECT_EQ(cache.ProbeRow, 11);

    std::uint32_t sum = 0;
    for (int x = 288; x < 384; ++x) sum += screen.image.At(x, 199);
    EXPECT_EQ(cache.ProbeSum(3, 2, 7), sum);

    PixelImage expected(104, 104);
    screen.Capture(284, 188, expected.View());
    const LightingSource lighting{light.View(), 288, 192};
    testing::ReferenceBlurBlock(expected.View(), lit ? &lighting : nullptr);
    const PixelView stored = cache.CacheView();
    for (int y = 0; y < 96; ++y) {
      for (int x = 0; x < 96; ++x) {
        ASSERT_EQ(PixelAt(stored, 288 + x, 192 + y), expected.At(4 + x, 4 + y))
            << "lit " << lit << " at " << x << ", " << y;
      }
    }
    EXPECT_EQ(PixelAt(stored, 287, 192), 0u);  // neighbours untouched
    EXPECT_EQ(PixelAt(stored, 384, 287), 0u);
  }
}

// A stored cell keeps the checksums of all its rows, so an unchanged cell
// costs one probe read per probing pass and nothing else, however often it
// is marked.
TEST(ScreenCacheCore, UnchangedCellIsNeverCapturedAgain) {
  ScreenCacheCore cache(1024, 768);
  FakeScreen screen(1024, 768, 21);
  for (int i = 0; i < 96; ++i) cache.RecomputeCell(4, 4, screen);
  EXPECT_EQ(screen.BlockCaptures(), 1);  // the first check stores it
  for (int row = 0; row < 96; ++row) {
    std::uint32_t sum = 0;
    for (int x = 384; x < 480; ++x) sum += screen.image.At(x, 384 + row);
    ASSERT_EQ(cache.ProbeSum(4, 4, row), sum) << row;
  }

  PixelAt(cache.CacheView(), 400, 400) = 0x12345678u;  // would be overwritten by a store
  screen.captures.clear();
  screen.yields = 0;
  for (int pass = 0; pass < 300; ++pass) {
    cache.NextRound();
    cache.MarkRegion(390, 390, 400, 400);
    cache.RecomputeMarked(screen);
  }
  // A quiet screen: a probe on every ProbeBand-th pass.
  EXPECT_EQ(screen.captures.size(), static_cast<std::size_t>((300 + cache.ProbeBand - 1) / cache.ProbeBand));
  EXPECT_EQ(screen.BlockCaptures(), 0);
  EXPECT_EQ(screen.yields, 0);
  EXPECT_EQ(PixelAt(cache.CacheView(), 400, 400), 0x12345678u);
}

// Readers of the cache skip their copy while the stamp over their rectangle
// stays the same: it must move exactly when a cell they read is stored anew.
TEST(ScreenCacheCore, RewriteStampMovesOnlyWhereCellsAreStoredAnew) {
  ScreenCacheCore cache(1024, 768);
  FakeScreen screen(1024, 768, 24);
  const auto underCell = [&] { return cache.RewriteStampOf(150, 120, 20, 20); };  // inside cell (1, 1)
  const auto acrossCells = [&] { return cache.RewriteStampOf(0, 0, 200, 100); };  // cells (0..2, 0..1)
  const auto elsewhere = [&] { return cache.RewriteStampOf(600, 600, 50, 50); };  // cell (6, 6)
  const std::uint64_t before[] = {underCell(), acrossCells(), elsewhere()};

  cache.RecomputeCell(1, 1, screen);  // first check of a row: stored
  EXPECT_GT(underCell(), before[0]);
  EXPECT_GT(acrossCells(), before[1]);
  EXPECT_EQ(elsewhere(), before[2]);

  for (int i = 1; i < 96; ++i) cache.RecomputeCell(1, 1, screen);  // every probe row known
  const std::uint64_t settled = underCell();
  for (int i = 0; i < 96; ++i) cache.RecomputeCell(1, 1, screen);  // nothing changed: nothing stored
  EXPECT_EQ(underCell(), settled);

  screen.image.At(100, 100) ^= 0x00FFFFFFu;  // row 4 of cell (1, 1)
  for (int i = 0; i < 96; ++i) cache.RecomputeCell(1, 1, screen);
  EXPECT_GT(underCell(), settled);

  EXPECT_EQ(cache.RewriteStampOf(150, 120, 0, 20), 0u);  // empty rectangle

  PixelImage image(1024, 768);
  const std::uint64_t beforeAttach = elsewhere();
  cache.AttachCache(image.View());
  EXPECT_GT(elsewhere(), beforeAttach);
}

// The program keeps only the part of a lighting image that reaches the cache:
// lighting every cell from that part must give exactly what the whole image
// gives, and one column or row less must not.
TEST(ScreenCacheCore, LightingPartReadIsExactlyWhatRefreshesUse) {
  const int width = 1024, height = 768;
  FakeScreen screen(width, height, 25);
  PixelImage whole = testing::RandomImage(1200, 900, 26);
  const auto cacheLitBy = [&](int keptWidth, int keptHeight) {
    PixelImage kept(keptWidth, keptHeight);
    CopyPixels(kept.View(), 0, 0, whole.View(), 0, 0, keptWidth, keptHeight);
    auto cache = std::make_unique<ScreenCacheCore>(width, height);
    cache->LightingEnabled = true;
    cache->SetLighting(kept.View());
    for (int c = 0; c < cache->Columns; ++c) {
      for (int r = 0; r < cache->Rows; ++r) cache->RecomputeCell(c, r, screen);
    }
    std::vector<std::uint32_t> pixels;
    const PixelView view = cache->CacheView();
    for (int y = 0; y < height; ++y) pixels.insert(pixels.end(), RowWords(view, y), RowWords(view, y) + width);
    return pixels;
  };
  const ScreenCacheCore shape(width, height);
  const int w = shape.LightingWidthRead(), h = shape.LightingHeightRead();
  EXPECT_EQ(w, 1028);
  EXPECT_EQ(h, 772);

  const auto full = cacheLitBy(1200, 900);
  EXPECT_TRUE(cacheLitBy(w, h) == full);
  EXPECT_FALSE(cacheLitBy(w - 1, h) == full);
  EXPECT_FALSE(cacheLitBy(w, h - 1) == full);
}

// A change in rows other than the probed ones stays unnoticed until a probe
// samples a changed row.
TEST(ScreenCacheCore, ChangeIsNoticedWhenItsRowIsProbed) {
  for (const int band : {1, 4, 5}) {
    ScreenCacheCore cache(1024, 768, band);
    FakeScreen screen(1024, 768, 22);
    while (screen.BlockCaptures() == 0 || cache.ProbeRow != 0) cache.RecomputeCell(1, 1, screen);
    screen.image.At(150, 96 + 40) ^= 0x00FFFFFFu;  // row 40 of cell (1, 1)
    screen.captures.clear();
    for (int i = 0; i < 40 / band; ++i) cache.RecomputeCell(1, 1, screen);
    EXPECT_EQ(screen.BlockCaptures(), 0) << band;
    cache.RecomputeCell(1, 1, screen);
    EXPECT_EQ(screen.BlockCaptures(), 1) << band;
  }
}

// The last column of a 1024-pixel screen is 64 pixels wide on screen: only
// that part is stored, and the margin past the edge reads what the screen
// gives there.
TEST(ScreenCacheCore, EdgeCellStoresOnlyItsOnScreenPart) {
  ScreenCacheCore cache(1024, 768);
  FakeScreen screen(1024, 768, 23);
  cache.RecomputeCell(10, 7, screen);
  ASSERT_EQ(screen.BlockCaptures(), 1);
  EXPECT_NE(PixelAt(cache.CacheView(), 1023, 767), 0u);
  cache.RecomputeCell(-1, 0, screen);  // outside the grid: ignored
  cache.RecomputeCell(11, 0, screen);
  EXPECT_EQ(screen.captures.size(), 2u);
}

TEST(FrameMarks, BandsAroundTheTarget) {
  const ScreenRect target{100, 200, 700, 600};
  const std::array<CornerRect, 4> expected = {{{82, 200, 102, 615},
                                               {698, 200, 718, 615},
                                               {95, 190, 705, 213},
                                               {95, 595, 705, 615}}};
  EXPECT_EQ(FrameMarkRegions(target), expected);

  // A window hanging off the top-left corner: its left band (x -318..-298)
  // lies wholly left of column 0, the top band (y -60..-37) truncates into
  // row 0, the others reach cells (0, 0) and (0, 1).
  ScreenCacheCore cache(1024, 768);
  MarkFrame(cache, ScreenRect{-300, -50, 50, 100});
  EXPECT_EQ(MarkedCells(cache), Block(0, 0, 0, 1));
}

TEST(ScreenCacheCore, AttachedImagesMustBeLargeEnough) {
  ScreenCacheCore cache(200, 100);
  PixelImage small(199, 100);
  PixelImage work(105, 106);
  EXPECT_THROW(cache.AttachCache(small.View()), std::invalid_argument);
  EXPECT_THROW(cache.AttachWork(work.View()), std::invalid_argument);

  PixelImage ownCache(200, 100, 0);
  PixelImage ownWork(106, 106, 0);
  cache.AttachCache(ownCache.View());
  cache.AttachWork(ownWork.View());
  FakeScreen screen(200, 100, 24);
  cache.RecomputeCell(0, 0, screen);
  EXPECT_NE(ownCache.At(50, 50), 0u);
}

// What one pass did: where blocks were captured, and the cache afterwards.
struct PassRecord {
  std::vector<std::pair<int, int>> blocks;
  std::vector<std::uint32_t> cache;
  bool operator==(const PassRecord& o) const { return blocks == o.blocks && cache == o.cache; }
};

std::vector<std::uint32_t> CachePixels(const ScreenCacheCore& cache) {
  std::vector<std::uint32_t> pixels;
  const PixelView view = cache.CacheView();
  for (int y = 0; y < view.height; ++y) pixels.insert(pixels.end(), RowWords(view, y), RowWords(view, y) + view.width);
  return pixels;
}

struct ScreenChange {
  int pass;  // made just before this pass
  int x, y, width, height;
};

// Runs passes over a quiet screen that changes as the table says, marking
// around the given targets, and records each pass; the last record holds the
// cache in any case.
std::vector<PassRecord> RunPasses(int probeBand, int perRead, bool skipMarked, const std::vector<ScreenRect>& targets,
                                  const std::vector<ScreenChange>& changes, int passes) {
  ScreenCacheCore cache(1024, 768, probeBand);
  cache.ProbeCellsPerRead = perRead;
  if (skipMarked) {
    std::vector<ScreenCacheCore::Area> glass;
    for (const ScreenRect& target : targets) {
      for (const CornerRect& band : FrameMarkRegions(target)) glass.push_back({band.x1, band.y1, band.x2, band.y2});
    }
    cache.SkipInChecks(glass);
  }
  FakeScreen screen(1024, 768, 31);
  PixelImage light = testing::RandomImage(1024 + 7, 768 + 7, 32);
  cache.LightingEnabled = true;
  cache.SetLighting(light.View());
  std::vector<PassRecord> records;
  for (int pass = 0; pass < passes; ++pass) {
    for (const ScreenChange& change : changes) {
      if (change.pass != pass) continue;
      for (int y = change.y; y < change.y + change.height; ++y) {
        for (int x = change.x; x < change.x + change.width; ++x) screen.image.At(x, y) += 0x00010203u * (pass + 1);
      }
    }
    screen.captures.clear();
    cache.NextRound();
    for (const ScreenRect& target : targets) MarkFrame(cache, target);
    cache.RecomputeMarked(screen);
    cache.NextRound();
    PassRecord record;
    for (const auto& c : screen.captures) {
      if (FakeScreen::IsBlock(c)) record.blocks.push_back({c.x, c.y});
    }
    std::sort(record.blocks.begin(), record.blocks.end());
    // Only a captured block changes the cache.
    if (!record.blocks.empty() || pass + 1 == passes) record.cache = CachePixels(cache);
    records.push_back(std::move(record));
  }
  return records;
}

const std::vector<ScreenRect> kRefreshTargets = {
    {100, 120, 500, 400}, {450, 300, 1000, 700}, {-200, 600, 150, 900}, {900, -40, 1300, 200}};

struct ScreenChangeCase {
  const char* what;
  std::vector<ScreenChange> changes;  // all made by pass 170
};

const ScreenChangeCase kScreenChangeCases[] = {
      {"nothing changes", {}},
      {"one pixel in one row of a marked cell", {{120, 200, 150, 1, 1}}},
      {"the same pixel changing again later", {{120, 200, 150, 1, 1}, {170, 200, 150, 1, 1}}},
      {"a window-sized area moving in", {{100, 400, 250, 300, 200}}},
      {"pixels in the last, partial column", {{110, 1000, 100, 24, 3}}},
      {"pixels in the last, partial row", {{110, 460, 740, 30, 28}}},
      {"one row across many cells", {{105, 0, 383, 1024, 1}}},
      {"an unmarked cell only", {{110, 700, 40, 5, 5}}},
      {"several changes in one pass", {{130, 96, 96, 1, 1}, {130, 960, 700, 1, 1}, {130, 400, 500, 7, 1}}},
};

// Reading a whole run of cells at once must store exactly what reading cell
// by cell stores, in the same passes: the same cells captured, the same
// cache pixels after every pass.
TEST(ScreenCacheCore, GroupedProbeReadsStoreWhatPerCellReadsStore) {
  for (const int band : {1, ScreenCacheCore::DefaultProbeBand}) {
    for (const bool skipMarked : {false, true}) {
      for (const ScreenChangeCase& c : kScreenChangeCases) {
        const auto perCell = RunPasses(band, 1, skipMarked, kRefreshTargets, c.changes, 240);
        const auto grouped = RunPasses(band, kMaxCells, skipMarked, kRefreshTargets, c.changes, 240);
        ASSERT_EQ(perCell.size(), grouped.size());
        for (std::size_t pass = 0; pass < perCell.size(); ++pass) {
          ASSERT_TRUE(perCell[pass] == grouped[pass])
              << c.what << ", pass " << pass << ", skip " << skipMarked << ", band " << band;
        }
      }
    }
  }
}

// Probing a quiet screen in bands on every ProbeBand-th pass finds every change
// that probing one row on every pass finds, and stores the same cells: once
// both have seen the changes (96 passes after the last, made before pass
// 170) the caches are the same, pixel for pixel.
TEST(ScreenCacheCore, BandedQuietProbesEndWithTheCacheOfOneRowEveryPass) {
  for (const bool skipMarked : {false, true}) {
    for (const ScreenChangeCase& c : kScreenChangeCases) {
      const auto everyPass = RunPasses(1, kMaxCells, skipMarked, kRefreshTargets, c.changes, 170 + 96);
      const auto banded = RunPasses(ScreenCacheCore::DefaultProbeBand, kMaxCells, skipMarked, kRefreshTargets,
                                    c.changes, 170 + 96);
      ASSERT_FALSE(everyPass.back().cache.empty());
      EXPECT_TRUE(everyPass.back().cache == banded.back().cache) << c.what << ", skip " << skipMarked;
      const auto cellsStored = [](const std::vector<PassRecord>& records) {
        std::set<std::pair<int, int>> cells;
        for (const PassRecord& record : records) cells.insert(record.blocks.begin(), record.blocks.end());
        return cells;
      };
      EXPECT_EQ(cellsStored(everyPass), cellsStored(banded)) << c.what << ", skip " << skipMarked;
    }
  }
}

// Each case once with one row probed on every pass and once with the band.
template <typename Case, std::size_t N>
std::vector<std::pair<Case, int>> WithEachBand(const Case (&cases)[N]) {
  std::vector<std::pair<Case, int>> combined;
  for (const int band : {1, ScreenCacheCore::DefaultProbeBand}) {
    for (const Case& c : cases) combined.emplace_back(c, band);
  }
  return combined;
}

// A change confined to one pixel row of a cell is found within 96 passes,
// whichever row it is, however many cells each pass checks, and whether
// every pass probes one row or a quiet screen's every ProbeBand-th pass a band.
TEST(ScreenCacheCore, EveryRowOfAMarkedCellIsProbedWithin96Passes) {
  struct Case {
    CornerRect marked;
    int changedRow;  // within cell (1, 1)
  };
  const Case cases[] = {
      {{100, 100, 100, 100}, 0},      // cell (1, 1) alone
      {{100, 100, 200, 100}, 95},     // two cells
      {{100, 100, 200, 200}, 1},      // four
      {{0, 0, 1023, 767}, 47},        // all 88
      {{0, 0, 1023, 767}, 94},
      {{96, 96, 96 * 9 - 1, 96}, 33}, // eight in a row
  };
  for (const auto& [c, band] : WithEachBand(cases)) {
    ScreenCacheCore cache(1024, 768, band);
    FakeScreen screen(1024, 768, 33);
    const auto pass = [&] {
      screen.captures.clear();
      cache.NextRound();
      cache.MarkRegion(c.marked.x1, c.marked.y1, c.marked.x2, c.marked.y2);
      cache.RecomputeMarked(screen);
      cache.NextRound();
      for (const auto& capture : screen.captures) {
        if (FakeScreen::IsBlock(capture) && capture.x == 92 && capture.y == 92) return true;
      }
      return false;
    };
    for (int i = 0; i < 96; ++i) pass();  // every probe row of every cell known
    for (int start = 0; start < 5; ++start) {
      pass();  // a different phase of the probe each time
      screen.image.At(130, 96 + c.changedRow) ^= 0x00808080u;
      int passes = 1;
      while (!pass() && passes < 200) ++passes;
      EXPECT_LE(passes, 96) << "row " << c.changedRow << " of cells " << c.marked.x2 / 96 << ", band " << band;
    }
  }
}

// Blur off means no refresh: nothing screen-sized is held until the first.
TEST(ScreenCacheCore, ImagesAreAllocatedByTheFirstRefresh) {
  ScreenCacheCore cache(1920, 1080);
  EXPECT_TRUE(cache.CacheView().Empty());
  EXPECT_TRUE(cache.WorkView().Empty());
  EXPECT_TRUE(cache.ProbeView().Empty());
  FakeScreen screen(1920, 1080, 34);
  cache.MarkRegion(0, 0, 10, 10);
  cache.RecomputeMarked(screen);
  EXPECT_EQ(cache.CacheView().width, 1920);
  EXPECT_EQ(cache.ProbeView().width, 1920);
}

// A black part of the screen sums to the checksum's starting value, but its
// lit image is not black: the first check of a cell always stores it.
TEST(ScreenCacheCore, BlackCellIsStoredOnItsFirstCheck) {
  ScreenCacheCore cache(1024, 768);
  FakeScreen screen(1024, 768, 35);
  screen.image.Fill(0);
  PixelImage light(1024 + 7, 768 + 7, 0x00404040u);
  cache.LightingEnabled = true;
  cache.SetLighting(light.View());
  cache.RecomputeCell(2, 2, screen);
  EXPECT_EQ(screen.BlockCaptures(), 1);
  EXPECT_EQ(PixelAt(cache.CacheView(), 200, 200), 0x00101010u);
  cache.RecomputeCell(2, 2, screen);
  EXPECT_EQ(screen.BlockCaptures(), 1);
}

// Where the capture shows the frames' own glass, the checks can leave its
// areas out: a change there (our own drawing) is not taken for a change of
// the screen, while a change elsewhere in the same cell still is.
TEST(ScreenCacheCore, ChecksCanLeaveAreasOut) {
  struct Case {
    bool skip;
    int x, y;  // the changed pixel, in cell (2, 2)
    bool noticed;
  };
  const Case cases[] = {
      {true, 210, 250, false},  // inside the area
      {true, 260, 250, true},   // beside it
      {false, 210, 250, true},
      {true, 200, 230, false},  // on the area's edges, both included
      {true, 220, 270, false},
  };
  // The same with the screen's top-left corner at (0, 0) and, with a monitor
  // left of and above the primary one, at negative coordinates: the areas
  // are in screen coordinates either way.
  for (const auto& [ox, oy] : {std::pair{0, 0}, std::pair{-1280, -200}}) {
    for (const Case& c : cases) {
      ScreenCacheCore cache(VirtualScreen{ox, oy, 1024, 768});
      if (c.skip) cache.SkipInChecks({{ox + 200, oy + 230, ox + 220, oy + 270}, {ox - 50, oy + 700, ox + 2000, oy + 900}});
      FakeScreen screen(1024, 768, 36, ox, oy);
      int stores = 0;
      const auto pass = [&] {
        screen.captures.clear();
        cache.NextRound();
        cache.MarkRegion(ox + 200, oy + 200, ox + 280, oy + 280);  // cell (2, 2)
        cache.RecomputeMarked(screen);
        cache.NextRound();
        stores += screen.BlockCaptures();
      };
      pass();
      ASSERT_EQ(stores, 1);
      screen.image.At(c.x, c.y) ^= 0x00FFFFFFu;  // from the screen's top-left corner
      for (int i = 0; i < 96; ++i) pass();
      EXPECT_EQ(stores, c.noticed ? 2 : 1) << c.x << ", " << c.y << " skip " << c.skip << " corner " << ox << ", " << oy;
    }
  }
}

// Where the capture shows our own glass, a cell captured again keeps what it
// stored there before: the capture shows the glass itself or a window
// passing over it, and storing that left the passing window in the glass
// after it had gone. A cell stored for the first time takes the capture
// whole, and every pixel outside the areas is stored anew.
TEST(ScreenCacheCore, ARecaptureKeepsTheCacheUnderSkippedAreas) {
  const ScreenCacheCore::Area glass{200, 230, 220, 270};  // in cell (2, 2)
  ScreenCacheCore cache(1024, 768);
  ScreenCacheCore unskipped(1024, 768);
  cache.SkipInChecks({glass});
  FakeScreen screen(1024, 768, 37);
  const auto pass = [&](ScreenCacheCore& c) {
    screen.captures.clear();
    c.NextRound();
    c.MarkRegion(200, 200, 280, 280);
    c.RecomputeMarked(screen);
    c.NextRound();
    return screen.BlockCaptures();
  };
  ASSERT_EQ(pass(cache), 1);
  ASSERT_EQ(pass(unskipped), 1);
  const auto pixelsOf = [](const ScreenCacheCore& c, int x1, int y1, int x2, int y2) {
    std::vector<std::uint32_t> pixels;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) pixels.push_back(RowWords(c.CacheView(), y)[x]);
    return pixels;
  };
  EXPECT_EQ(pixelsOf(cache, glass.x1, glass.y1, glass.x2, glass.y2),
            pixelsOf(unskipped, glass.x1, glass.y1, glass.x2, glass.y2))
      << "a first capture is stored whole";
  const auto before = pixelsOf(cache, glass.x1, glass.y1, glass.x2, glass.y2);
  const std::uint32_t besideBefore = RowWords(cache.CacheView(), 250)[260];
  // A window passes over the glass and beyond it, and goes.
  for (int y = 220; y <= 280; ++y)
    for (int x = 190; x <= 275; ++x) screen.image.At(x, y) = 0xFF3060C0u;
  int stores = 0;
  for (int i = 0; i < 96 && stores == 0; ++i) stores += pass(cache);
  ASSERT_EQ(stores, 1) << "the change beside the glass was not noticed";
  EXPECT_EQ(pixelsOf(cache, glass.x1, glass.y1, glass.x2, glass.y2), before) << "the passing window entered the glass";
  EXPECT_NE(RowWords(cache.CacheView(), 250)[260], besideBefore) << "beside the glass the cache kept an old picture";
}

// The cache covers every monitor: its grid and image start at the virtual
// screen's top-left corner, which lies at negative coordinates when a
// monitor is left of or above the primary one, while marks, reads and
// rewrite stamps stay in screen coordinates.
TEST(ScreenCacheCore, CoversTheVirtualScreenFromItsTopLeftCorner) {
  struct Layout {
    const char* what;
    VirtualScreen screen;
    int columns, rows;
  };
  const Layout layouts[] = {
      {"the primary monitor alone", {0, 0, 1024, 768}, 11, 8},
      {"a 1280 x 1024 monitor left of a 1024 x 768 primary", {-1280, 0, 2304, 1024}, 24, 11},
      {"a 1920 x 1080 monitor above a 1600 x 900 primary", {0, -1080, 1920, 1980}, 20, 21},
      {"monitors left of and above the primary", {-1920, -300, 3840, 1380}, 40, 15},
  };
  struct Point {
    const char* what;
    int x, y;  // from the virtual screen's top-left corner
  };
  const Point points[] = {{"top-left corner", 0, 0}, {"middle", 1000, 500}, {"bottom-right corner", -1, -1}};
  for (const Layout& l : layouts) {
    for (const Point& p : points) {
      const int sx = l.screen.left + (p.x < 0 ? l.screen.width - 1 : p.x);  // in screen coordinates
      const int sy = l.screen.top + (p.y < 0 ? l.screen.height - 1 : p.y);
      const std::string where = std::string(l.what) + ", " + p.what;
      ScreenCacheCore cache(l.screen, 4);
      ASSERT_EQ(cache.Columns, l.columns) << where;
      ASSERT_EQ(cache.Rows, l.rows) << where;
      FakeScreen screen(l.screen.width, l.screen.height, 41, l.screen.left, l.screen.top);
      PixelImage light = testing::RandomImage(l.screen.width + 7, l.screen.height + 7, 42);
      cache.LightingEnabled = true;
      cache.SetLighting(light.View());

      cache.MarkRegion(sx, sy, sx, sy);
      const int column = (sx - l.screen.left) / 96;
      const int row = (sy - l.screen.top) / 96;
      ASSERT_EQ(MarkedCells(cache), Block(column, row, column, row)) << where;
      cache.RecomputeMarked(screen);

      // The cell is read where it lies on the screen, with its margin.
      ASSERT_EQ(screen.BlockCaptures(), 1) << where;
      const auto& block = screen.captures.back();
      const int cellX = column * 96;  // from the virtual screen's corner
      const int cellY = row * 96;
      EXPECT_EQ(block.x, l.screen.left + cellX - 4) << where;
      EXPECT_EQ(block.y, l.screen.top + cellY - 4) << where;
      EXPECT_EQ(cache.CellX, cellX) << where;
      EXPECT_EQ(cache.CellY, cellY) << where;

      // It is stored where the cache holds that screen point, blurred and lit
      // from the lighting image laid over the virtual screen.
      PixelImage expected(104, 104);
      screen.Capture(block.x, block.y, expected.View());
      const LightingSource lighting{light.View(), cellX, cellY};
      testing::ReferenceBlurBlock(expected.View(), &lighting);
      EXPECT_EQ(cache.CacheX(sx), sx - l.screen.left);
      EXPECT_EQ(PixelAt(cache.CacheView(), cache.CacheX(sx), cache.CacheY(sy)),
                expected.At(4 + sx - l.screen.left - cellX, 4 + sy - l.screen.top - cellY))
          << where;

      // Readers ask by screen coordinates: the stored cell moved on, its
      // neighbours did not.
      EXPECT_GT(cache.RewriteStampOf(sx, sy, 1, 1), 0u) << where;
      const int otherX = sx - l.screen.left >= 96 ? sx - 96 : sx + 96;
      EXPECT_EQ(cache.RewriteStampOf(otherX, sy, 1, 1), 0u) << where;
    }
  }
}

}  // namespace
}  // namespace clarivex::glass

namespace clarivex::glass {
namespace {

// A cell's capture with its 4-pixel margin on a 1920 x 1080 screen: only
// the part on the screen is read, placed where it belongs in the block.
struct ReadCase {
  const char* what;
  int x, y;
  ScreenReadPart expected;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.what; }

class OnScreenPartTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(OnScreenPartTest, ReadsOnlyTheScreen) {
  const ReadCase& c = GetParam();
  const ScreenReadPart part = OnScreenPart(c.x, c.y, 104, 104, 1920, 1080);
  EXPECT_EQ(part.width, c.expected.width);
  EXPECT_EQ(part.height, c.expected.height);
  EXPECT_EQ(part.whole, c.expected.whole);
  if (c.expected.width > 0) {
    EXPECT_EQ(part.x, c.expected.x);
    EXPECT_EQ(part.y, c.expected.y);
    EXPECT_EQ(part.intoX, c.expected.intoX);
    EXPECT_EQ(part.intoY, c.expected.intoY);
  }
}

const ReadCase kReadCases[] = {
    {"inside", 92, 188, {92, 188, 104, 104, 0, 0, true}},
    {"past the left edge", -4, 188, {0, 188, 100, 104, 4, 0, false}},
    {"past the top-left corner", -4, -4, {0, 0, 100, 100, 4, 4, false}},
    {"past the right edge", 1916 - 96, 188, {1820, 188, 100, 104, 0, 0, false}},
    {"past the bottom edge", 92, 1052, {92, 1052, 104, 28, 0, 0, false}},
    {"wholly off the screen", 2000, 188, {0, 0, 0, 0, 0, 0, false}},
};

INSTANTIATE_TEST_SUITE_P(Captures, OnScreenPartTest, ::testing::ValuesIn(kReadCases));

}  // namespace
}  // namespace clarivex::glass
