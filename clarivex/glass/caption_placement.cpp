#include "glass/caption_placement.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace clarivex::glass {

namespace {

std::int64_t Overlap(const ScreenRect& a, const ScreenRect& b) {
  const std::int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const std::int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// Squared distance between the nearest points of two rectangles.
std::int64_t Distance(const ScreenRect& a, const ScreenRect& b) {
  const std::int64_t dx = std::max({0, b.left - a.right, a.left - b.right});
  const std::int64_t dy = std::max({0, b.top - a.bottom, a.top - b.bottom});
  return dx * dx + dy * dy;
}

}  // namespace

ScreenRect WorkAreaFor(const ScreenRect& target, const std::vector<Monitor>& monitors) {
  const Monitor* best = nullptr;
  std::int64_t bestOverlap = 0;
  for (const Monitor& m : monitors) {
    const std::int64_t o = Overlap(target, m.bounds);
    if (o > bestOverlap) {
      bestOverlap = o;
      best = &m;
    }
  }
  if (!best) {
    std::int64_t bestDistance = 0;
    for (const Monitor& m : monitors) {
      const std::int64_t d = Distance(target, m.bounds);
      if (!best || d < bestDistance) {
        bestDistance = d;
        best = &m;
      }
    }
  }
  return best ? best->workArea : ScreenRect{};
}

CaptionPlace PlaceCaptionStrip(const ScreenRect& target, const std::array<int, 4>& q, const ScreenRect& workArea,
                               int clipHeight) {
  CaptionPlace place;
  place.strip = StripPlacement(kCaptionStrip, target, q);
  place.clearFromRow = place.strip.height;
  if (workArea.right <= workArea.left || workArea.bottom <= workArea.top) return place;
  const int highest = workArea.top - kCaptionGlassTop;
  if (place.strip.top >= highest) return place;

  place.pinned = true;
  place.strip.top = highest;
  if (target.left <= workArea.left && target.right >= workArea.right) {
    const int left = std::max(place.strip.left, workArea.left - kCaptionGlassLeft);
    const int right = std::min(place.strip.left + place.strip.width, workArea.right + kCaptionGlassRight);
    place.strip.left = left;
    place.strip.width = right - left;
  }
  const int visibleFrom = target.top + clipHeight;  // the target's first shown row
  place.clearFromRow = std::clamp(visibleFrom - place.strip.top, 0, place.strip.height);
  return place;
}

void ClearBelowButtons(PixelView strip, int fromRow, const std::array<CaptionButton, kButtonCount>& buttons) {
  if (strip.Empty()) return;
  for (int y = std::max(fromRow, 0); y < strip.height; ++y) {
    std::uint32_t* row = RowWords(strip, y);
    int x = 0;
    while (x < strip.width) {
      // The next button column span on this row, if any.
      int keepFrom = strip.width, keepTo = strip.width;
      for (const CaptionButton& b : buttons) {
        if (!b.Enabled || y < b.Top || y >= b.Top + b.Height) continue;
        const int left = strip.width + b.Left;
        if (left + b.Width > x && left < keepFrom) {
          keepFrom = std::max(left, x);
          keepTo = std::min(left + b.Width, strip.width);
        }
      }
      std::memset(row + x, 0, static_cast<std::size_t>(keepFrom - x) * sizeof(std::uint32_t));
      x = keepTo;
    }
  }
}

}  // namespace clarivex::glass
