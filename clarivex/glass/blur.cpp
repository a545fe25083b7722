#include "blur.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace clarivex::glass {
namespace {

// How the smoothing is organised. Within one pass the 2 x 2 square at (x, y)
// leaves all four of its pixels equal, so a row pair (y, y + 1) reduces to one
// running value v along x:
//   v(2) = half(half(a[2], b[3]), half(a[3], b[2]))
//   v(x) = half(half(v(x-1), b[x+1]), half(a[x+1], v(x-1)))
// where a is row y as the previous pair left it (its own values for y == 1)
// and b is row y + 1 as the previous pass left it. Row y ends up holding v,
// and after the last pair row h - 2 repeats row h - 3.
//
// Each v depends on the one before it, so one pair alone is latency-bound.
// Pair y + 1 needs pair y's value one column ahead, so pairs run as a
// wavefront, each two columns behind the one above, and their independent
// chains overlap in the processor. The results are those of the plain
// four-assignment loop, bit for bit.

constexpr std::uint32_t kEvenBits = 0xFEFEFEFEu;
constexpr int kLanes = 8;  // row pairs in flight

// Rows of a pixel grid, kStride pixels apart (0: the stride is only known at
// run time). A compile-time stride lets every lane's address be one pointer
// plus a constant, which keeps the lanes' values in registers.
template <int kStride>
struct Grid {
  std::uint32_t* base;
  std::ptrdiff_t stride;  // pixels, used when kStride is 0
  std::uint32_t* Row(int y) const {
    return base + y * (kStride != 0 ? std::ptrdiff_t{kStride} : stride);
  }
};

// Smooths `count` (1 to kLanes) consecutive row pairs starting at firstPair.
template <int kStride>
void SmoothPairs(const Grid<kStride>& grid, int width, int firstPair, int count) {
  const int last = width - 3;  // the last square's column
  const int steps = last - 1;  // columns 2 .. last
  std::uint32_t v[kLanes] = {};

  // Iteration i moves pair j to column 2 + i - 2j when that is in range.
  const int iterations = steps + 2 * (count - 1);
  auto checkedIteration = [&](int i) {
    for (int j = 0; j < count; ++j) {
      const int x = 2 + i - 2 * j;
      if (x < 2 || x > last) continue;
      const int y = firstPair + j;
      const std::uint32_t* a = grid.Row(y == 1 ? 1 : y - 1);
      const std::uint32_t* b = grid.Row(y + 1);
      std::uint32_t* out = grid.Row(y);
      if (x == 2) {
        v[j] = Half(Half(a[2], b[3]), Half(a[3], b[2]));
      } else {
        v[j] = Half(Half(v[j], b[x + 1]), Half(a[x + 1], v[j]));
      }
      out[x] = v[j];
      if (x == last) out[x + 1] = v[j];
    }
  };

  int i = 0;
  if (count == kLanes) {
    // Between the ramps every pair is past its first and before its last
    // step. Pair j's a[x+1] is then exactly the value pair j - 1 carries into
    // this iteration, so only pair 0 reads its row above from memory.
    const int steadyFirst = 2 * (kLanes - 1) + 1;
    const int steadyLast = steps - 2;
    for (; i < steadyFirst && i < iterations; ++i) checkedIteration(i);
    if (i <= steadyLast) {
      std::uint32_t carried[kLanes];  // not captured above: stays in registers
      for (int j = 0; j < kLanes; ++j) carried[j] = v[j];
      const std::uint32_t* above = grid.Row(firstPair == 1 ? 1 : firstPair - 1) + 3 + i;
      // One moving pointer; every pair's pixel lies a fixed distance from it.
      std::uint32_t* at = grid.Row(firstPair) + 2 + i;
      const std::ptrdiff_t stride = kStride != 0 ? std::ptrdiff_t{kStride} : grid.stride;
      for (; i <= steadyLast; ++i, ++at, ++above) {
        std::uint32_t evenAbove = *above & kEvenBits;
#pragma GCC unroll 8
        for (int j = 0; j < kLanes; ++j) {
          // Pair j works on row firstPair + j at column 2 + i - 2j.
          const std::ptrdiff_t offset = j * stride - 2 * j;
          const std::uint32_t evenV = carried[j] & kEvenBits;
          const std::uint32_t evenB = at[offset + stride + 1] & kEvenBits;
          const std::uint32_t t = (evenV + evenB) >> 1;
          const std::uint32_t u = (evenAbove + evenV) >> 1;
          carried[j] = ((t & kEvenBits) + (u & kEvenBits)) >> 1;
          at[offset] = carried[j];
          evenAbove = evenV;
        }
      }
      for (int j = 0; j < kLanes; ++j) v[j] = carried[j];
    }
  }
  for (; i < iterations; ++i) checkedIteration(i);
}

template <int kStride>
void Smooth(const Grid<kStride>& grid, int width, int height) {
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 1; y <= height - 3; y += kLanes) {
      SmoothPairs(grid, width, y, std::min(kLanes, height - 2 - y));
    }
    // The last pair also leaves its values in its lower row.
    std::memcpy(grid.Row(height - 2) + 2, grid.Row(height - 3) + 2,
                static_cast<std::size_t>(width - 3) * 4);
  }
}

// The smoothing reads and writes rows 1 to h-2, columns 2 to w-2.
void CopyInterior(std::uint32_t* to, std::ptrdiff_t toStride, const std::uint32_t* from,
                  std::ptrdiff_t fromStride, int width, int height) {
  for (int y = 1; y <= height - 2; ++y) {
    std::memcpy(to + y * toStride + 2, from + y * fromStride + 2,
                static_cast<std::size_t>(width - 3) * 4);
  }
}

// Cache blocks (104 x 104) fit this scratch grid with its fixed stride.
constexpr int kScratchSide = 112;

void SmoothView(PixelView block) {
  const int w = block.width;
  const int h = block.height;
  const std::ptrdiff_t viewStride = block.stride / 4;
  std::uint32_t* viewRows = block.Row(0);
  if (w <= kScratchSide && h <= kScratchSide) {
    std::uint32_t scratch[kScratchSide * kScratchSide];
    CopyInterior(scratch, kScratchSide, viewRows, viewStride, w, h);
    Smooth(Grid<kScratchSide>{scratch, 0}, w, h);
    CopyInterior(viewRows, viewStride, scratch, kScratchSide, w, h);
  } else {
    Smooth(Grid<0>{viewRows, viewStride}, w, h);
  }
}

void CopySideColumns(PixelView block) {
  const int w = block.width;
  for (int y = 0; y < block.height; ++y) {
    std::uint32_t* row = block.Row(y);
    row[0] = row[1] = row[2];
    row[w - 1] = row[w - 2] = row[w - 3];
  }
}

}  // namespace

void BlurBlock(PixelView block, const LightingSource* lighting) {
  if (block.Empty()) return;
  if (block.width >= 5 && block.height >= 4) SmoothView(block);
  if (block.width >= 3) CopySideColumns(block);
  if (lighting != nullptr) LightBlock(block, *lighting);
}

}  // namespace clarivex::glass
