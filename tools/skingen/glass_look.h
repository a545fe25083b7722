// The look of the glass frame as a function of a pixel's place relative to
// the glass outline. Every skin piece is painted from it, so the slices that
// the frames cut from GlassForm fit together wherever they are tiled.
#pragma once

#include "image.h"

// Distances of a pixel's centre from the outer glass edges, positive inside.
struct EdgeDistances {
  float left, right, top, bottom;
};

// The outermost glass pixels of a strip W wide: column 8 and column W - 19;
// in the caption row 12, in the bottom strip (H rows) row H - 12. These are
// where the frames lay the blurred backdrops. Outside lies a soft shadow falling to the
// lower right, where the strips leave more room.
constexpr int kGlassLeft = 8;
constexpr int kGlassRightInset = 19;
constexpr int kGlassTop = 12;
constexpr int kGlassBottomInset = 12;

// Shadow plus glass, straight alpha.
Rgba frame_look(const EdgeDistances& d);

// Distances for a pixel (x, y) of a W x H picture framed with the insets above.
EdgeDistances distances_in(int x, int y, int width, int height);

// The caption glass at caption row y, far from both ends: the background
// that button sprites and the title glow carry, since the frames copy them
// over the caption rather than blending.
Rgba caption_glass_at_row(int y);
