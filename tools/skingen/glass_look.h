// The look of the glass frame as a function of a pixel's place relative to
// the glass outline. Every skin piece is painted from it, so the slices that
// the frames cut from GlassForm fit together wherever they are tiled.
#pragma once

#include "glass/frame_scale.h"
#include "image.h"

// Distances of a pixel's centre from the outer glass edges, positive inside.
struct EdgeDistances {
  float left, right, top, bottom;
};

// The art is painted in 96-dpi pixels ("units"): at another density every
// distance is measured in pixels and divided by the scale, so the picture
// is the same one drawn finer, never a stretched bitmap. Only the
// anti-aliased outlines stay one pixel soft at every density.
struct ArtScale {
  clarivex::glass::FrameGeometry geometry;
  float scale;  // dpi / 96
};
ArtScale art_scale(int dpi);

// The outermost glass pixels of a strip W wide at 96 dpi: column 8 and
// column W - 19; in the caption row 12, in the bottom strip (H rows) row
// H - 12 (at another density, where the frame geometry puts them). These
// are where the frames lay the blurred backdrops. Outside lies a soft shadow
// falling to the lower right, where the strips leave more room.

// Shadow plus glass, straight alpha; d in units, `scale` pixels per unit.
Rgba frame_look(const EdgeDistances& d, float scale = 1.f);

// Distances (in units) for a pixel (x, y) of a W x H picture framed with the
// glass insets of `art`.
EdgeDistances distances_in(int x, int y, int width, int height, const ArtScale& art);

// The caption glass at caption row y, far from both ends: the background
// that button sprites and the title glow carry, since the frames copy them
// over the caption rather than blending.
Rgba caption_glass_at_row(int y, const ArtScale& art);
