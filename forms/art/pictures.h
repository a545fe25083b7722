// The pictures of the settings editor and the welcome notice, painted at run
// time: a glass pane over a deep blue sky, our own motif.
#pragma once

#include "forms/pixel_buffer.h"

namespace clarivex::art {

constexpr int kBannerWidth = 600;
constexpr int kBannerHeight = 200;
constexpr int kBadgeSize = 32;

// The settings editor's banner across the top of its window, opaque. Its left
// part is left plain for the program's name.
forms::PixelBuffer PaintEditorBanner();

// The welcome notice's background, opaque; dark wherever the notice writes its
// white greeting.
forms::PixelBuffer PaintWelcomeBackground();

// The welcome notice's small picture: a glass pane with a tick, with
// premultiplied alpha.
forms::PixelBuffer PaintWelcomeBadge();

// The small green tick beside the caption of an OK button (16 x 16), with
// premultiplied alpha.
constexpr int kGlyphSize = 16;
forms::PixelBuffer PaintOkGlyph();

// The badge laid onto the background where the notice shows it, so that the
// notice can draw both as plain opaque pictures: (x, y) is the badge's place
// in the background picture.
forms::PixelBuffer PaintWelcomeBadgeOnBackground(const forms::PixelBuffer& background, int x, int y);

}  // namespace clarivex::art
