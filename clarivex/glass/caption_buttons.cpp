/*
 * Sets up the caption buttons from frame geometry, shows or hides the extra ones, finds where the
 * title must stop and draws each enabled button's sprite frame into the strip. Positions are kept
 * as Left offsets from the strip's right edge. DrawButtonSprites records the strip width in each
 * button, and StripLeft adds that width back, so GlowPlacement gives a real column only after a
 * draw. The index DrawButtonSprites returns is the button whose glow GlowPlacement then places.
 */
#include "glass/caption_buttons.h"

namespace clarivex::glass {

std::array<CaptionButton, kButtonCount> InitialCaptionButtons(const FrameGeometry& g) {
  std::array<CaptionButton, kButtonCount> buttons;
  for (std::size_t i = 0; i < buttons.size(); ++i) PlaceButton(buttons[i], g.buttons[i]);
  // The extra buttons start hidden; PlaceExtraButtons enables them.
  for (std::size_t i = kStandardButtonCount; i < buttons.size(); ++i) buttons[i].Enabled = false;
  return buttons;
}

void PlaceExtraButtons(std::array<CaptionButton, kButtonCount>& buttons, const FrameGeometry& g, bool keepOnTop,
                       bool rollUp) {
  CaptionButton& onTop = buttons[kKeepOnTopButton];
  CaptionButton& roll = buttons[kRollUpButton];
  PlaceButton(roll, g.buttons[kRollUpButton]);
  PlaceButton(onTop, g.buttons[kKeepOnTopButton]);
  // With roll up hidden, keep on top moves into roll up's slot beside the minimise button.
  if (!rollUp) onTop.Left = roll.Left;
  onTop.Enabled = keepOnTop;
  roll.Enabled = rollUp;
}

int TitleLimit(const std::array<CaptionButton, kButtonCount>& buttons, int stripWidth) {
  int left = buttons[kMinimiseButton].Left;
  for (std::size_t i = kStandardButtonCount; i < buttons.size(); ++i) {
    // Smaller Left lies further left. In a 400-wide strip, minimise at -80 and a shown roll up at
    // -110 give a limit of 290.
    if (buttons[i].Enabled && buttons[i].Left < left) left = buttons[i].Left;
  }
  return left + stripWidth;
}

void PlaceButton(CaptionButton& button, const ButtonGeometry& at) {
  button.Left = at.left;
  button.Top = at.top;
  button.Width = at.width;
  button.Height = at.height;
}

int ButtonSpriteRow(int state, bool active) {
  switch (state) {
    case kButtonHot:
    case kButtonPressed:
    case kButtonInactive:
      // These three states name their own frame.
      return state;
    default:
      return active ? kButtonNormal : kButtonInactive;
  }
}

int DrawButtonSprites(PixelView strip, std::array<CaptionButton, kButtonCount>& buttons,
                      const std::array<PixelView, kButtonCount>& sprites, bool active) {
  int glowing = -1;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    CaptionButton& b = buttons[i];
    if (!b.Enabled) continue;
    b.StripWidth = strip.width;
    // Only the first hot enabled button glows.
    if (glowing < 0 && b.State == kButtonHot) glowing = static_cast<int>(i);
    // A sprite holding eight frames has the second look in frames 4 to 7. At Height 20 and 160
    // rows tall, a pressed On button draws frame 6 from source row 120.
    const bool restoreFrames = (b.Restores || b.On) && sprites[i].height >= 8 * b.Height;
    const int row = ButtonSpriteRow(b.State, active) + (restoreFrames ? 4 : 0);
    CopyPixels(strip, b.StripLeft(), b.Top, sprites[i], 0, row * b.Height, b.Width, b.Height);
  }
  return glowing;
}

Placement GlowPlacement(const CaptionButton& button, int stripLeft, int stripTop,
                        int glowWidth, int glowHeight, const FrameGeometry& g) {
  // The glow image is moved up and left by its reach so that it surrounds the button, then shifted
  // by the strip's screen position.
  return Placement{button.StripLeft() + stripLeft - g.glowReachX, button.Top + stripTop - g.glowReachY, glowWidth,
                   glowHeight};
}

}  // namespace clarivex::glass
