// The caption buttons drawn from their sprites into the caption strip.
#pragma once

#include <array>

#include "glass/pixel_view.h"
#include "glass/strip_layout.h"

namespace clarivex::glass {

// Button states.
constexpr int kButtonNormal = 0;
constexpr int kButtonHot = 1;
constexpr int kButtonPressed = 2;
constexpr int kButtonInactive = 3;

// One caption button's drawing state (the portable part of a button record).
struct CaptionButton {
  int Left = 0;  // offset from the caption strip bitmap's right edge
  int Top = 0;
  int Width = 0;
  int Height = 0;  // also the height of one sprite frame
  int StripWidth = 0;  // strip bitmap width when last drawn; Left is added to it
  int State = kButtonNormal;
  bool Enabled = true;
  // The maximise button of a maximised window: it shows the restore look.
  bool Restores = false;
  // A toggle that is on (keep on top while the window is on top, roll up
  // while it is rolled up): it shows its second look.
  bool On = false;

  // The button's left edge in the strip, as hit tests use it.
  int StripLeft() const { return StripWidth + Left; }
};

// Close, minimise, maximise: geometry from `g`, normal and enabled; the extra
// buttons placed as `g` has them, and not shown.
std::array<CaptionButton, kButtonCount> InitialCaptionButtons(const FrameGeometry& g = kGeometry96);

// Shows the extra buttons asked for, each at its place from `g`: leftwards
// from the minimise button at the buttons' step, roll up first, keep on top
// next to it (or next to the minimise button when it stands alone).
void PlaceExtraButtons(std::array<CaptionButton, kButtonCount>& buttons, const FrameGeometry& g, bool keepOnTop,
                       bool rollUp);

// The title's right limit in a caption strip bitmap `stripWidth` wide: the
// left edge of the leftmost of the minimise button (shown or not: the skin
// keeps its place) and the extra buttons shown.
int TitleLimit(const std::array<CaptionButton, kButtonCount>& buttons, int stripWidth);

// The sprite frame for a state: a normal button shows frame 0 when the target
// is active and the inactive frame 3 otherwise; hot, pressed and inactive show
// frames 1, 2 and 3 either way. An unknown state draws like a normal one.
int ButtonSpriteRow(int state, bool active);

// Gives a button the place and size of `at`; its state stays.
void PlaceButton(CaptionButton& button, const ButtonGeometry& at);

// Draws every enabled button from its sprite (sprites in the same order)
// into the caption strip bitmap and records the strip width in it. A button
// that Restores, or is On, takes its frame from the four below the first
// four, where its sprite has them (a skin without them shows the first look).
// Returns the index of the button whose glow is to be shown, the first hot
// enabled one, or -1 when the glow window is to be hidden.
int DrawButtonSprites(PixelView strip, std::array<CaptionButton, kButtonCount>& buttons,
                      const std::array<PixelView, kButtonCount>& sprites, bool active);

// The glow window's screen rectangle for a button of a caption strip whose
// window lies at (stripLeft, stripTop); glowWidth x glowHeight is the size of
// the button's glow image, which reaches past the button as `g` says.
Placement GlowPlacement(const CaptionButton& button, int stripLeft, int stripTop,
                        int glowWidth, int glowHeight, const FrameGeometry& g = kGeometry96);

}  // namespace clarivex::glass
