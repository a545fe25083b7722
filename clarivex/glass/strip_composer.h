// Composing a strip's bitmap from slices of the GlassForm skin.
#pragma once

#include "glass/pixel_view.h"
#include "glass/strip_layout.h"

namespace clarivex::glass {

// Copies one skin slice at its full size to (x, y) of the bitmap, clipped.
void PutSlice(PixelView bitmap, PixelView glassForm, Slice slice, int x, int y,
              const FrameGeometry& g = kGeometry96);

// Tiles strip `index` of a w x h strip window into its bitmap (sized by
// StripBitmapSize): fills first, then edges, then corners, each tile
// overwriting what lies under it. The caption strip's buttons, title and
// icon come afterwards (caption_buttons.h, caption_title.h). The slices are
// those of `g`, the geometry the GlassForm sheet was painted for; each tile
// follows the last at the slice's own width or height.
void ComposeStripTiles(int index, PixelView bitmap, int w, int h, PixelView glassForm,
                       const FrameGeometry& g = kGeometry96);

}  // namespace clarivex::glass
