// Each skin image of the system, painted from code.
#pragma once

#include "image.h"

// Every piece is painted for a density (dots per inch, 96 unless said), at
// the sizes the frames' geometry gives for it.

// The frame sheet that the frames slice: 279 x 245 at 96 dpi, a small
// complete frame.
Image make_glass_form(int dpi = 96);

enum class ButtonKind { Close, Minimise, Maximise, KeepOnTop, RollUp };

// Sprite of four 25-row frames stacked: normal, hot, pressed, inactive. The
// maximise button's sprite has four more below them with the restore glyph,
// shown while its window is maximised; the keep-on-top button four more in
// a lit amber, shown while its window is on top; the roll-up button four
// more with the unroll glyph, shown while its window is rolled up. The two
// extra buttons have the minimise button's size and glow.
Image make_button_sprite(ButtonKind kind, int dpi = 96);
// Hover glow, shown 6 left of and 5 above the button in a window of its own.
Image make_button_glow(ButtonKind kind, int dpi = 96);
int button_width(ButtonKind kind, int dpi = 96);

// Title glow: left cap at columns 0-14, middle tile 18-31, right cap 48-61.
Image make_text_glow(int dpi = 96);

// Light that the blurred backdrops are tinted with: 0 cool daylight, 1 warm.
Image make_lighting(int number);
