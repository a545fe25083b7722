/*
 * Finds the work area of the monitor holding most of the target and places the caption strip so
 * its glass never rises above that area's top. It also clears the strip's rows from where the
 * target itself shows, leaving only the enabled buttons there.
 */
#include "glass/caption_placement.h"

#include "glass/window_dpi.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace clarivex::glass {

ScreenRect WorkAreaFor(const ScreenRect& target, const std::vector<Monitor>& monitors) {
  std::vector<ScreenRect> bounds;
  bounds.reserve(monitors.size());
  for (const Monitor& m : monitors) bounds.push_back(m.bounds);
  const int chosen = MonitorHoldingMost(target, bounds);
  // With no monitor chosen, an empty rectangle is returned, and PlaceCaptionStrip then leaves the
  // strip unpinned.
  return chosen >= 0 ? monitors[static_cast<std::size_t>(chosen)].workArea : ScreenRect{};
}

CaptionPlace PlaceCaptionStrip(const ScreenRect& target, const std::array<int, 4>& q, const ScreenRect& workArea,
                               int clipHeight, const CaptionGlassInsets& glass) {
  CaptionPlace place;
  place.strip = StripPlacement(kCaptionStrip, target, q);
  place.clearFromRow = place.strip.height;
  // Without a usable work area nothing is cleared, since clearFromRow equals the strip height.
  if (workArea.right <= workArea.left || workArea.bottom <= workArea.top) return place;
  const int highest = workArea.top - glass.top;
  // With a work area top of 0 and a glass top of 10, highest is -10, so a strip at -30 is pinned
  // to -10.
  if (place.strip.top >= highest) return place;

  place.pinned = true;
  place.strip.top = highest;
  // Only a target spanning the whole work area width has its strip trimmed to the area's sides
  // plus the glass insets.
  if (target.left <= workArea.left && target.right >= workArea.right) {
    const int left = std::max(place.strip.left, workArea.left - glass.left);
    const int right = std::min(place.strip.left + place.strip.width, workArea.right + glass.right);
    place.strip.left = left;
    place.strip.width = right - left;
  }
  const int visibleFrom = target.top + clipHeight;  // the target's first shown row
  // With target.top 50, clipHeight 30 and a strip top of 40, rows from 40 are cleared.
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
        // This picks the leftmost button on this row that ends right of x, with its start clipped
        // to x.
        if (left + b.Width > x && left < keepFrom) {
          keepFrom = std::max(left, x);
          keepTo = std::min(left + b.Width, strip.width);
        }
      }
      // Pixels up to that button are zeroed, then the scan jumps past it. With no button left,
      // keepFrom is the strip width, which clears the rest of the row.
      std::memset(row + x, 0, static_cast<std::size_t>(keepFrom - x) * sizeof(std::uint32_t));
      x = keepTo;
    }
  }
}

}  // namespace clarivex::glass
