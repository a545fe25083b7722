#include "glass/caption_density.h"

#include <algorithm>

namespace clarivex::glass {

CaptionPlace PlaceCaptionStripAt(const ScreenRect& target, const std::array<int, 4>& q, const ScreenRect& workArea,
                                 int clipHeight, const FrameGeometry& g) {
  // The rule keeps its glass top (96 dpi) at the work area's top: a work
  // area raised by the difference puts this density's glass top there.
  ScreenRect raised = workArea;
  raised.top -= g.glassTop - kCaptionGlassTop;
  CaptionPlace place = PlaceCaptionStrip(target, q, raised, clipHeight);
  if (!place.pinned || (g.glassLeft == kCaptionGlassLeft && g.shadowRight == kCaptionGlassRight)) return place;
  if (target.left <= workArea.left && target.right >= workArea.right) {
    // Narrowed to the work area: the glass, not the 96-dpi glass, ends at
    // its sides.
    const Placement full = StripPlacement(kCaptionStrip, target, q);
    const int left = std::max(full.left, workArea.left - g.glassLeft);
    const int right = std::min(full.left + full.width, workArea.right + g.shadowRight);
    place.strip.left = left;
    place.strip.width = right - left;
  }
  return place;
}

}  // namespace clarivex::glass
