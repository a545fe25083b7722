#include "glass/screen_cache_core.h"

#include "glass/frame_marks.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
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

TEST(ScreenCacheCore, RecomputeMarkedChecksOnlyThisRoundsCellsColumnByColumn) {
  ScreenCacheCore cache(1024, 768);
  FakeScreen screen(1024, 768, 4);
  cache.MarkRegion(500, 500, 500, 500);  // cell (5, 5), in round 1
  cache.NextRound();
  cache.MarkRegion(200, 300, 300, 400);  // cells (2..3, 3..4), in round 2
  cache.RecomputeMarked(screen);
  EXPECT_EQ(cache.Round, 3);

  // The first capture of each check is its probe row, 96 x 1 at the cell's
  // left edge and row y + ProbeRow.
  std::vector<std::pair<int, int>> probes;
  for (const auto& c : screen.captures) {
    if (c.height == 1) probes.push_back({c.x, c.y});
  }
  const std::vector<std::pair<int, int>> expected = {
      {192, 288 + 0}, {192, 384 + 1}, {288, 288 + 2}, {288, 384 + 3}};
  EXPECT_EQ(probes, expected);
  EXPECT_EQ(cache.ProbeRow, 4);
}

// A fresh cell's probe row differs from the stored zero: the cell is captured
// with its margin, blurred and stored; the checksum of the probed row is kept.
TEST(ScreenCacheCore, ChangedCellIsCapturedBlurredAndStored) {
  for (const bool lit : {false, true}) {
    ScreenCacheCore cache(1024, 768);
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
    EXPECT_EQ(screen.captures[1].x, 284);
    EXPECT_EQ(screen.captures[1].y, 188);
    EXPECT_EQ(screen.captures[1].width, 104);
    EXPECT_EQ(screen.captures[1].height, 104);
    EXPECT_EQ(screen.yields, 2);
    EXPECT_EQ(cache.CellX, 288);
    EXPECT_EQ(cache.CellY, 192);
    EXPECT_EQ(cache.ProbeRow, 8);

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

// Once every probe row of a cell has a stored checksum, an unchanged cell
// costs one probe row per check and nothing else, however often it is marked.
TEST(ScreenCacheCore, UnchangedCellIsNeverCapturedAgain) {
  ScreenCacheCore cache(1024, 768);
  FakeScreen screen(1024, 768, 21);
  for (int i = 0; i < 96; ++i) cache.RecomputeCell(4, 4, screen);
  EXPECT_EQ(screen.BlockCaptures(), 96);  // each row's first check stores it

  PixelAt(cache.CacheView(), 400, 400) = 0x12345678u;  // would be overwritten by a store
  screen.captures.clear();
  screen.yields = 0;
  for (int pass = 0; pass < 300; ++pass) {
    cache.NextRound();
    cache.MarkRegion(390, 390, 400, 400);
    cache.RecomputeMarked(screen);
  }
  EXPECT_EQ(screen.captures.size(), 300u);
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

// A change in rows other than the probed one stays unnoticed until a check
// samples a changed row.
TEST(ScreenCacheCore, ChangeIsNoticedWhenItsRowIsProbed) {
  ScreenCacheCore cache(1024, 768);
  FakeScreen screen(1024, 768, 22);
  for (int i = 0; i < 96; ++i) cache.RecomputeCell(1, 1, screen);
  ASSERT_EQ(cache.ProbeRow, 0);
  screen.image.At(150, 96 + 40) ^= 0x00FFFFFFu;  // row 40 of cell (1, 1)
  screen.captures.clear();
  for (int i = 0; i < 40; ++i) cache.RecomputeCell(1, 1, screen);
  EXPECT_EQ(screen.BlockCaptures(), 0);
  cache.RecomputeCell(1, 1, screen);
  EXPECT_EQ(screen.BlockCaptures(), 1);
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

}  // namespace
}  // namespace clarivex::glass
