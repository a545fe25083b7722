#include "glass/blur.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace clarivex::glass {
namespace {

// How the smoothing is organised. Within one pass the 2 x 2 square at (x, y)
// leaves all four of its pixels equal, so a row pair (y, y + 1) reduces to one
// running value v along x, and row y ends up holding it:
//   v(2, y) = half(half(a(2), b(3)), half(a(3), b(2)))
//   v(x, y) = half(half(v(x-1, y), b(x+1)), half(a(x+1), v(x-1, y)))
// where a is the row above as this pass left it, v(., y - 1) (for y == 1, row
// 1 as the pass found it), and b is row y + 1 as the previous pass left it.
// After the last pair, row h - 2 repeats row h - 3.
//
// Along a row every value waits for the one before it, so the plain loop is
// latency-bound. But v(x, y) needs only v(x - 1, y) and v(x + 1, y - 1): all
// values on one diagonal d = x + 2y are independent of each other. The pass
// therefore walks the diagonals in order and computes each diagonal's values
// side by side, four at a time. To make a diagonal contiguous in memory the
// values are kept in a skewed copy, cell (x, y) at [d][y]; its row 0 holds
// the pass's starting row 1, the row above pair 1. The results are those of
// the plain four-assignment loop, bit for bit.

constexpr std::uint32_t kEvenBits = 0xFEFEFEFEu;
constexpr int kWidth = 4;      // values per SSE2 vector, and per tile that moves pixels in and out
constexpr int kWideWidth = 8;  // values per AVX2 vector
typedef std::uint32_t Lanes __attribute__((vector_size(16)));
typedef std::uint32_t WideLanes __attribute__((vector_size(32)));

class SkewedGrid {
 public:
  SkewedGrid(std::vector<std::uint32_t>& storage, int w, int h)
      : stride_(StrideFor(h)),
        diagonals_((w - 1) + 2 * (h - 1) + 5) {  // vector reads reach d + 3
    const std::size_t size =
        static_cast<std::size_t>(stride_) * static_cast<std::size_t>(diagonals_);
    if (storage.size() < size) storage.assign(size, 0u);
    cells_ = storage.data();
  }
  std::uint32_t* Diagonal(int d) const { return cells_ + static_cast<std::ptrdiff_t>(d) * stride_; }
  // From one diagonal to the next.
  std::ptrdiff_t Stride() const { return stride_; }
  std::uint32_t& At(int x, int y) const { return Diagonal(x + 2 * y)[y]; }

 private:
  int stride_;
  int diagonals_;
  std::uint32_t* cells_ = nullptr;

  // Room for vector reads, which reach y + 2 * lanes - 3, rounded up to four
  // words past a multiple of eight: with diagonals a whole number of 32-byte
  // units apart, moving the pixels in took a fifth longer (measured for
  // 104 x 104 blocks at strides 120, 128 and 144 against 118 to 140).
  static int StrideFor(int h) {
    const int least = h + 2 * kWideWidth;
    return least + ((4 - least % 8) + 8) % 8;
  }
};

// What a diagonal holds, the same in every pass: worked out once for a
// block size rather than by each pass at each diagonal, where it took about
// a third of the passes' time.
struct DiagonalPlan {
  int yLow = 1;  // its pairs: rows yLow to yHigh, none when yLow > yHigh
  int yHigh = 0;
  bool startsPair = false;     // the pair at x == 2 (row yHigh) starts on it
  bool endsPair = false;       // the pair at x == w - 3 (row yLow) ends on it
  bool rowZeroColumn = false;  // column d - 2 lies in 2 .. w - 2
  bool bottomColumn = false;   // column d - 2 (h - 2) lies in 2 .. w - 2
};

const std::vector<DiagonalPlan>& PlanDiagonals(int w, int h) {
  thread_local std::vector<DiagonalPlan> plans;
  thread_local int plannedWidth = 0;
  thread_local int plannedHeight = 0;
  if (w == plannedWidth && h == plannedHeight) return plans;
  const int last = w - 3;  // the last square's column
  const int lastDiagonal = last + 2 * (h - 3);
  const auto inside = [&](int x) { return x >= 2 && x <= w - 2; };
  plans.assign(static_cast<std::size_t>(std::max(0, lastDiagonal + 1)), DiagonalPlan{});
  for (int d = 0; d <= lastDiagonal; ++d) {
    DiagonalPlan& plan = plans[static_cast<std::size_t>(d)];
    plan.yLow = std::max(1, (d - last + 1) / 2);  // pairs with x <= last
    plan.yHigh = std::min(h - 3, (d - 2) / 2);    // pairs with x >= 2
    const bool any = plan.yLow <= plan.yHigh;
    plan.startsPair = any && (d & 1) == 0 && plan.yHigh == (d - 2) / 2;
    plan.endsPair = any && ((d - last) & 1) == 0 && plan.yLow == (d - last) / 2;
    plan.rowZeroColumn = inside(d - 2);
    plan.bottomColumn = inside(d - 2 * (h - 2));
  }
  plannedWidth = w;
  plannedHeight = h;
  return plans;
}

// Pair values of one diagonal of one pass, with vectors V of n values;
// `here` is the diagonal, its neighbours lie whole strides away.
template <typename V, int n>
[[gnu::always_inline]] inline void SmoothDiagonal(const DiagonalPlan& plan, std::uint32_t* here,
                                                  std::ptrdiff_t stride) {
  if (plan.yLow > plan.yHigh) return;
  V even;
  for (int i = 0; i < n; ++i) even[i] = kEvenBits;
  const std::uint32_t* before = here - stride;
  const std::uint32_t* ahead = here + 3 * stride;

  // Lanes past yHigh compute columns left of 2, which nothing reads, and
  // rows from h - 2 down, which are rewritten after their last reader.
  for (int y = plan.yLow; y <= plan.yHigh; y += n) {
    V v, a, b;
    std::memcpy(&v, before + y, sizeof v);
    std::memcpy(&a, before + y - 1, sizeof a);
    std::memcpy(&b, ahead + y + 1, sizeof b);
    v &= even;
    const V t = ((v + (b & even)) >> 1) & even;
    const V u = (((a & even) + v) >> 1) & even;
    const V result = (t + u) >> 1;
    std::memcpy(here + y, &result, sizeof result);
  }

  // The pair that starts on this diagonal (x == 2) has no running value yet:
  // its square is columns 2 and 3 of rows y - 1 and y + 1.
  if (plan.startsPair) {
    const int y = plan.yHigh;
    here[y] = Half(Half((here - 2 * stride)[y - 1], ahead[y + 1]), Half(before[y - 1], (here + 2 * stride)[y + 1]));
  }
  // The pair that ends on it (x == last) leaves its value in column w - 2,
  // on the next diagonal.
  if (plan.endsPair) (here + stride)[plan.yLow] = here[plan.yLow];
}

// The three passes, run side by side. Each diagonal of a pass waits for the
// diagonal before it, so one pass alone leaves the processor mostly waiting;
// but a pass only needs the previous pass's diagonals up to three ahead of
// its own, so the passes can follow each other a few diagonals apart and
// their three chains overlap. What a pass does at its ends is done column by
// column as soon as the column is final and no reader of the old value is
// left: row 0 (the row above pair 1, which starts the next pass as row 1
// ended this one) and row h - 2 (which repeats row h - 3).
//
// Inlined into each caller, so that the AVX2 caller compiles it with AVX2 and
// the plain one with the baseline instruction set.
template <typename V, int n>
[[gnu::always_inline]] inline void SmoothPassesWith(const SkewedGrid& g, int w, int h) {
  constexpr int kPasses = 3;
  constexpr int kLag = 6;  // diagonals between one pass and the next
  const int first = 4;
  const int lastDiagonal = (w - 3) + 2 * (h - 3);
  const auto copyRow = [&](int to, int from, int x) {
    if (x >= 2 && x <= w - 2) g.At(x, to) = g.At(x, from);
  };
  const std::vector<DiagonalPlan>& plans = PlanDiagonals(w, h);
  const std::ptrdiff_t stride = g.Stride();
  for (int x = 2; x <= w - 2; ++x) copyRow(0, 1, x);
  for (int t = first; t <= lastDiagonal + (kPasses - 1) * kLag; ++t) {
    for (int pass = 0; pass < kPasses; ++pass) {
      const int d = t - pass * kLag;
      if (d < first || d > lastDiagonal) continue;
      const DiagonalPlan& plan = plans[static_cast<std::size_t>(d)];
      std::uint32_t* here = g.Diagonal(d);
      SmoothDiagonal<V, n>(plan, here, stride);
      // Row 1 of column d - 2 is final now, and this pass has read row 0
      // there; both cells lie on diagonals d and d - 2.
      if (pass + 1 < kPasses && plan.rowZeroColumn) (here - 2 * stride)[0] = here[1];
      // Diagonal d holds row h - 2 of column d - 2 (h - 2): no lane of this
      // pass writes it again, and row h - 3 there (on diagonal d - 2) is final.
      if (plan.bottomColumn) here[h - 2] = (here - 2 * stride)[h - 3];
      if (d == lastDiagonal) {
        for (int x = d - 1; x <= w - 2; ++x) {
          if (pass + 1 < kPasses) copyRow(0, 1, x);
        }
        for (int x = d - 2 * (h - 2) + 1; x <= w - 2; ++x) copyRow(h - 2, h - 3, x);
      }
    }
  }
}

void SmoothPasses(const SkewedGrid& g, int w, int h) { SmoothPassesWith<Lanes, kWidth>(g, w, h); }

// Eight values at a time: a diagonal has up to 50 independent values. Only
// called where the processor has AVX2.
__attribute__((target("avx2"))) void SmoothPassesAvx2(const SkewedGrid& g, int w, int h) {
  SmoothPassesWith<WideLanes, kWideWidth>(g, w, h);
}

bool ProcessorHasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

// Transposes four vectors in place: afterwards m[i][j] is the old m[j][i].
void Transpose(Lanes (&m)[kWidth]) {
  const Lanes low = {0, 4, 1, 5};
  const Lanes high = {2, 6, 3, 7};
  const Lanes firstHalves = {0, 1, 4, 5};
  const Lanes secondHalves = {2, 3, 6, 7};
  const Lanes t0 = __builtin_shuffle(m[0], m[1], low);
  const Lanes t1 = __builtin_shuffle(m[0], m[1], high);
  const Lanes t2 = __builtin_shuffle(m[2], m[3], low);
  const Lanes t3 = __builtin_shuffle(m[2], m[3], high);
  m[0] = __builtin_shuffle(t0, t2, firstHalves);
  m[1] = __builtin_shuffle(t0, t2, secondHalves);
  m[2] = __builtin_shuffle(t1, t3, firstHalves);
  m[3] = __builtin_shuffle(t1, t3, secondHalves);
}

// Where tiles of one band of four rows lie, from diagonal d0 on: row j of
// tile (d0, y0) starts at column d0 - 2 (y0 + j) of the block, and diagonal
// d0 + i of the tile at row y0 of the grid. Moving on by k diagonals moves
// along the rows by k pixels and through the grid by k strides.
struct BandTiles {
  BandTiles(const SkewedGrid& g, PixelView block, int y0, int d0) : stride(g.Stride()), cells(g.Diagonal(d0) + y0) {
    for (int j = 0; j < kWidth; ++j) rows[j] = RowWords(block, y0 + j) + (d0 - 2 * (y0 + j));
  }
  void Advance(int diagonals) {
    for (std::uint32_t*& row : rows) row += diagonals;
    cells += diagonals * stride;
  }
  std::uint32_t* Diagonal(int i) const { return cells + i * stride; }

  std::uint32_t* rows[kWidth];
  std::ptrdiff_t stride;
  std::uint32_t* cells;
};

// Moves the tiles of one band of four rows, from diagonal d0 on while a
// whole tile fits (its first diagonal no later than lastTile); returns the
// first diagonal not moved. Tile (d0, y0) holds diagonals d0 .. d0 + 3 of
// rows y0 .. y0 + 3.
template <bool kIntoGrid>
int MoveTiles(const SkewedGrid& g, PixelView block, int y0, int d0, int lastTile) {
  BandTiles tiles(g, block, y0, d0);
  for (; d0 <= lastTile; d0 += kWidth, tiles.Advance(kWidth)) {
    Lanes m[kWidth];
    if (kIntoGrid) {
#pragma GCC unroll 4
      for (int j = 0; j < kWidth; ++j) std::memcpy(&m[j], tiles.rows[j], sizeof m[j]);
      Transpose(m);
#pragma GCC unroll 4
      for (int i = 0; i < kWidth; ++i) std::memcpy(tiles.Diagonal(i), &m[i], sizeof m[i]);
    } else {
#pragma GCC unroll 4
      for (int i = 0; i < kWidth; ++i) std::memcpy(&m[i], tiles.Diagonal(i), sizeof m[i]);
      Transpose(m);
#pragma GCC unroll 4
      for (int j = 0; j < kWidth; ++j) std::memcpy(tiles.rows[j], &m[j], sizeof m[j]);
    }
  }
  return d0;
}

#if defined(__x86_64__) || defined(__i386__)
// Two 4 x 4 transposes at once, one in each 128-bit half: the AVX2 unpack
// instructions work within halves, so one shuffle serves eight values where
// the SSE2 tile's serves four.
__attribute__((target("avx2"), always_inline)) inline void TransposeHalves(__m256i (&m)[kWidth]) {
  const __m256i t0 = _mm256_unpacklo_epi32(m[0], m[1]);
  const __m256i t1 = _mm256_unpackhi_epi32(m[0], m[1]);
  const __m256i t2 = _mm256_unpacklo_epi32(m[2], m[3]);
  const __m256i t3 = _mm256_unpackhi_epi32(m[2], m[3]);
  m[0] = _mm256_unpacklo_epi64(t0, t2);
  m[1] = _mm256_unpackhi_epi64(t0, t2);
  m[2] = _mm256_unpacklo_epi64(t1, t3);
  m[3] = _mm256_unpackhi_epi64(t1, t3);
}

// MoveTiles two tiles at a time: eight words of each row are tiles d0 and
// d0 + 4 side by side. Only called where the processor has AVX2.
template <bool kIntoGrid>
__attribute__((target("avx2"))) int MoveTilePairsAvx2(const SkewedGrid& g, PixelView block, int y0, int d0,
                                                      int lastTile) {
  BandTiles tiles(g, block, y0, d0);
  for (; d0 + kWidth <= lastTile; d0 += 2 * kWidth, tiles.Advance(2 * kWidth)) {
    __m256i m[kWidth];
    if (kIntoGrid) {
#pragma GCC unroll 4
      for (int j = 0; j < kWidth; ++j) m[j] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(tiles.rows[j]));
      TransposeHalves(m);
#pragma GCC unroll 4
      for (int i = 0; i < kWidth; ++i) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(tiles.Diagonal(i)), _mm256_castsi256_si128(m[i]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(tiles.Diagonal(kWidth + i)), _mm256_extracti128_si256(m[i], 1));
      }
    } else {
#pragma GCC unroll 4
      for (int i = 0; i < kWidth; ++i) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tiles.Diagonal(i)));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tiles.Diagonal(kWidth + i)));
        m[i] = _mm256_inserti128_si256(_mm256_castsi128_si256(first), second, 1);
      }
      TransposeHalves(m);
#pragma GCC unroll 4
      for (int j = 0; j < kWidth; ++j) _mm256_storeu_si256(reinterpret_cast<__m256i*>(tiles.rows[j]), m[j]);
    }
  }
  return d0;
}
#endif

// Moves the pixels the smoothing works on (rows 1 to h - 2, columns 2 to
// w - 2) between the block and the skewed grid. Four rows, each read two
// columns further left than the one above, are one 4 x 4 transpose away from
// four diagonals, so bands of four rows move as such tiles. Tiles may also
// carry columns 0, 1 and w - 1, which the smoothing never reads and the side
// columns overwrite afterwards; the ends of each band and the rows left over
// move pixel by pixel.
template <bool kIntoGrid>
void MoveInterior(const SkewedGrid& g, PixelView block, [[maybe_unused]] BlurPath path) {
  const int w = block.width;
  const int h = block.height;
  // Along a row the cells lie a stride apart in the grid.
  const std::ptrdiff_t stride = g.Stride();
  auto moveRun = [&](int y, int xFirst, int xLast) {
    if (xFirst > xLast) return;
    std::uint32_t* row = RowWords(block, y);
    std::uint32_t* cell = &g.At(xFirst, y);
    for (int x = xFirst; x <= xLast; ++x, cell += stride) {
      if (kIntoGrid) {
        *cell = row[x];
      } else {
        row[x] = *cell;
      }
    }
  };

  int y0 = 1;
  for (; y0 + kWidth - 1 <= h - 2; y0 += kWidth) {
    // Tiles cover columns d0 - 2 * y0 - 6 .. d0 - 2 * y0 + 3, all inside
    // the block from the first tile to the last.
    const int tilesBegin = 2 * y0 + 6;
    const int lastTile = 2 * y0 + w - 4;
    int d0 = tilesBegin;
#if defined(__x86_64__) || defined(__i386__)
    if (path == BlurPath::Avx2) d0 = MoveTilePairsAvx2<kIntoGrid>(g, block, y0, d0, lastTile);
#endif
    const int tilesEnd = MoveTiles<kIntoGrid>(g, block, y0, d0, lastTile);
    for (int y = y0; y < y0 + kWidth; ++y) {
      moveRun(y, 2, std::min(w - 2, tilesBegin - 1 - 2 * y));
      moveRun(y, std::max(2, tilesEnd - 2 * y), w - 2);
    }
  }
  for (; y0 <= h - 2; ++y0) moveRun(y0, 2, w - 2);
}

void Smooth(PixelView block, BlurPath path) {
  thread_local std::vector<std::uint32_t> storage;
  const SkewedGrid grid(storage, block.width, block.height);
  MoveInterior<true>(grid, block, path);
  if (path == BlurPath::Avx2) {
    SmoothPassesAvx2(grid, block.width, block.height);
  } else {
    SmoothPasses(grid, block.width, block.height);
  }
  MoveInterior<false>(grid, block, path);
}

void CopySideColumns(PixelView block) {
  const int w = block.width;
  for (int y = 0; y < block.height; ++y) {
    std::uint32_t* row = RowWords(block, y);
    row[0] = row[1] = row[2];
    row[w - 1] = row[w - 2] = row[w - 3];
  }
}

}  // namespace

bool BlurPathAvailable(BlurPath path) {
  static const bool avx2 = ProcessorHasAvx2();
  return path == BlurPath::Sse2 || avx2;
}

void BlurBlock(PixelView block, const LightingSource* lighting) {
  static const BlurPath fastest = BlurPathAvailable(BlurPath::Avx2) ? BlurPath::Avx2 : BlurPath::Sse2;
  BlurBlockWith(fastest, block, lighting);
}

void BlurBlockWith(BlurPath path, PixelView block, const LightingSource* lighting) {
  if (block.Empty()) return;
  if (!BlurPathAvailable(path)) path = BlurPath::Sse2;
  if (block.width >= 5 && block.height >= 4) Smooth(block, path);
  if (block.width >= 3) CopySideColumns(block);
  if (lighting != nullptr) LightBlock(block, *lighting);
}

}  // namespace clarivex::glass
