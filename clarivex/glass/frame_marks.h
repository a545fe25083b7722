// The screen areas around a frame whose cache cells each refresh pass checks.
#pragma once

#include <array>

#include "glass/screen_cache_core.h"
#include "glass/strip_layout.h"

namespace clarivex::glass {

// A rectangle by its two corner points, both included.
struct CornerRect {
  int x1, y1, x2, y2;
  bool operator==(const CornerRect& o) const {
    return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2;
  }
};

// Around a target's screen rectangle, in marking order: the left, right, top
// and bottom bands that the frame's glass covers. They may lie off the
// screen; the cache clips them to its grid.
constexpr std::array<CornerRect, 4> FrameMarkRegions(const ScreenRect& t) {
  return {{{t.left - 18, t.top, t.left + 2, t.bottom + 15},
           {t.right - 2, t.top, t.right + 18, t.bottom + 15},
           {t.left - 5, t.top - 10, t.right + 5, t.top + 13},
           {t.left - 5, t.bottom - 5, t.right + 5, t.bottom + 15}}};
}

// MarkRegion for the four bands, in that order.
inline void MarkFrame(ScreenCacheCore& cache, const ScreenRect& target) {
  for (const CornerRect& r : FrameMarkRegions(target)) cache.MarkRegion(r.x1, r.y1, r.x2, r.y2);
}

}  // namespace clarivex::glass
