// The caption strip's place (caption_placement.h) for a frame drawn at any
// density: a caption pinned into the work area puts that density's glass
// edges, not the 96-dpi ones, against the work area's top and sides.
#pragma once

#include <array>

#include "glass/caption_placement.h"
#include "glass/frame_scale.h"

namespace clarivex::glass {

// PlaceCaptionStrip with the glass insets of `g`; at 96 dpi exactly its
// answer.
CaptionPlace PlaceCaptionStripAt(const ScreenRect& target, const std::array<int, 4>& q, const ScreenRect& workArea,
                                 int clipHeight, const FrameGeometry& g);

}  // namespace clarivex::glass
