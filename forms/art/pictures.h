// The pictures of the settings editor and the welcome notice, painted at run
// time: a glass pane over a deep blue sky, our own motif.
#pragma once

#include "forms/design_scale.h"
#include "forms/pixel_buffer.h"

namespace clarivex::art {

// Each picture is painted at a form's scale: its design size (below, in
// pixels at 96 dpi) times the factor, the shapes drawn anew at that size
// rather than stretched.

constexpr int kBannerWidth = 600;
constexpr int kBannerHeight = 200;
constexpr int kBadgeSize = 32;

// The settings editor's banner across the top of its window, opaque. Its left
// part is left plain for the program's name.
forms::PixelBuffer PaintEditorBanner(const forms::DesignScale& scale = forms::DesignScale());

// The welcome notice's background, opaque; dark wherever the notice writes its
// white greeting.
forms::PixelBuffer PaintWelcomeBackground(const forms::DesignScale& scale = forms::DesignScale());

// The welcome notice's small picture: a glass pane with a tick, with
// premultiplied alpha.
forms::PixelBuffer PaintWelcomeBadge(const forms::DesignScale& scale = forms::DesignScale());

// The small green tick beside the caption of an OK button (16 x 16 at 96
// dpi), with premultiplied alpha.
constexpr int kGlyphSize = 16;
forms::PixelBuffer PaintOkGlyph(const forms::DesignScale& scale = forms::DesignScale());

// The badge laid onto the background where the notice shows it, so that the
// notice can draw both as plain opaque pictures: (x, y) is the badge's place
// in the background picture, in its pixels; both are at the same scale.
forms::PixelBuffer PaintWelcomeBadgeOnBackground(const forms::PixelBuffer& background, int x, int y,
                                                 const forms::DesignScale& scale = forms::DesignScale());

}  // namespace clarivex::art
