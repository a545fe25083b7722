// The caption's window actions: where the extra buttons stand and what
// clicking them asks for, the roll-up's rectangles and end, the opacity
// steps of the wheel.
#include "glass/window_actions.h"

#include <gtest/gtest.h>

#include "glass/caption_buttons.h"
#include "glass/frame_interaction.h"

namespace clarivex::glass {
namespace {

constexpr int kStripWidth = 643;  // a 600-pixel-wide target's caption strip

std::array<CaptionButton, kButtonCount> Buttons(bool keepOnTop, bool rollUp, const FrameGeometry& g = kGeometry96) {
  auto buttons = InitialCaptionButtons(g);
  PlaceExtraButtons(buttons, g, keepOnTop, rollUp);
  for (CaptionButton& b : buttons) b.StripWidth = kStripWidth;
  return buttons;
}

Point Middle(const CaptionButton& b) { return Point{b.StripLeft() + b.Width / 2, b.Top + b.Height / 2}; }

TEST(ExtraCaptionButtons, StandLeftOfMinimiseAndNarrowTheTitle) {
  struct Case {
    bool keepOnTop, rollUp;
    int onTopLeft, rollUpLeft;  // from the strip's right edge, for the buttons shown
    int titleLimit;
  };
  const Case cases[] = {
      {false, false, 0, 0, kStripWidth - 153},
      {true, false, -189, 0, kStripWidth - 189},
      {false, true, 0, -189, kStripWidth - 189},
      {true, true, -225, -189, kStripWidth - 225},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "keep on top " << c.keepOnTop << ", roll up " << c.rollUp);
    const auto buttons = Buttons(c.keepOnTop, c.rollUp);
    EXPECT_EQ(buttons[kKeepOnTopButton].Enabled, c.keepOnTop);
    EXPECT_EQ(buttons[kRollUpButton].Enabled, c.rollUp);
    if (c.keepOnTop) {
      EXPECT_EQ(buttons[kKeepOnTopButton].Left, c.onTopLeft);
    }
    if (c.rollUp) {
      EXPECT_EQ(buttons[kRollUpButton].Left, c.rollUpLeft);
    }
    EXPECT_EQ(TitleLimit(buttons, kStripWidth), c.titleLimit);
    // Each shown button is hit in its middle; a hidden one is never hit.
    for (int i : {kKeepOnTopButton, kRollUpButton}) {
      const int hit = ButtonAt(buttons, Middle(buttons[static_cast<std::size_t>(i)]));
      if (buttons[static_cast<std::size_t>(i)].Enabled) {
        EXPECT_EQ(hit, i) << "button " << i;
      } else {
        EXPECT_NE(hit, i) << "button " << i;
      }
    }
    EXPECT_EQ(ButtonAt(buttons, Point{kStripWidth - 225 + 18, 25}), c.keepOnTop && c.rollUp ? kKeepOnTopButton : -1);
    // The minimise button keeps its place and is still hit in its middle.
    EXPECT_EQ(ButtonAt(buttons, Middle(buttons[kMinimiseButton])), kMinimiseButton);
  }
}

TEST(ExtraCaptionButtons, ScaleWithTheFrame) {
  for (const int dpi : {120, 144, 192}) {
    SCOPED_TRACE(dpi);
    const FrameGeometry g = FrameGeometryAt(dpi);
    const auto both = Buttons(true, true, g);
    const auto alone = Buttons(true, false, g);
    EXPECT_EQ(both[kRollUpButton].Left, g.buttons[kMinimiseButton].left - g.extraButtonStep);
    EXPECT_EQ(both[kKeepOnTopButton].Left, both[kRollUpButton].Left - g.extraButtonStep);
    EXPECT_EQ(alone[kKeepOnTopButton].Left, both[kRollUpButton].Left);
    EXPECT_EQ(both[kRollUpButton].Height, g.buttonFrameRows);
  }
}

TargetFacts Facts(bool rolledUp) {
  TargetFacts facts;
  facts.rect = ScreenRect{300, 250, 900, 650};
  facts.rolledUp = rolledUp;
  return facts;
}

TEST(ExtraCaptionButtons, AClickAsksForItsActionAndADoubleClickUnrolls) {
  struct Case {
    const char* what;
    bool rolledUp;
    int pressOn;  // a button, or -1 for the caption's body
    bool doubleClick;
    FrameCommand command;
    Grip held;  // after the press
  };
  const Case cases[] = {
      {"keep on top", false, kKeepOnTopButton, false, FrameCommand::KeepOnTop, Grip::Button},
      {"roll up", false, kRollUpButton, false, FrameCommand::RollUp, Grip::Button},
      {"roll up again unrolls", true, kRollUpButton, false, FrameCommand::RollUp, Grip::Button},
      {"double click on a rolled-up caption", true, -1, true, FrameCommand::RollUp, Grip::None},
      {"double click otherwise maximises", false, -1, true, FrameCommand::Maximise, Grip::None},
      {"rolled up, the caption moves", true, -1, false, FrameCommand::None, Grip::Move},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameInteraction interaction;
    auto buttons = Buttons(true, true);
    const Point at = c.pressOn >= 0 ? Middle(buttons[static_cast<std::size_t>(c.pressOn)]) : Point{300, 25};
    const Point screen{281 + at.x, 231 + at.y};
    auto out = interaction.Press(kCaptionStrip, at, screen, Facts(c.rolledUp), c.doubleClick, buttons);
    EXPECT_EQ(interaction.Held(), c.held);
    if (c.pressOn >= 0) {
      EXPECT_EQ(buttons[static_cast<std::size_t>(c.pressOn)].State, kButtonPressed);
      EXPECT_EQ(out.command, FrameCommand::None) << "a button fires on its release";
      out = interaction.Release(kCaptionStrip, at, screen, false, buttons);
    }
    EXPECT_EQ(out.command, c.command);
  }
}

TEST(ExtraCaptionButtons, ARolledUpWindowIsNotResizedByTheTopBand) {
  FrameInteraction interaction;
  auto buttons = Buttons(true, true);
  interaction.Press(kCaptionStrip, Point{300, kGeometry96.topBandEnd - 2}, Point{581, 240}, Facts(true), false,
                    buttons);
  EXPECT_EQ(interaction.Held(), Grip::Move);
  for (int strip : {kLeftStrip, kBottomStrip, kRightStrip}) {
    EXPECT_EQ(FrameInteraction::GripAt(strip, Point{5, 5}, Point{300, 260}, Facts(true)), Grip::None) << strip;
  }
}

TEST(RollUpGeometry, KeepsTheCaptionBandAndGivesTheSizeBack) {
  const ScreenRect before{300, 250, 900, 650};
  EXPECT_EQ(RolledUpRect(before, 22), (ScreenRect{300, 250, 900, 272}));
  // Back in place: exactly the old rectangle; moved while rolled up: the old
  // size where the window now is.
  EXPECT_EQ(UnrolledRect(before, RolledUpRect(before, 22)), before);
  EXPECT_EQ(UnrolledRect(before, ScreenRect{100, 40, 700, 62}), (ScreenRect{100, 40, 700, 440}));
}

TEST(RollUpGeometry, AResizeOrAMaximiseEndsIt) {
  RollUp r;
  r.rolled = true;
  r.before = ScreenRect{300, 250, 900, 650};
  r.rolledWidth = 600;
  r.rolledHeight = 27;  // the program kept it taller than the band
  struct Case {
    const char* what;
    ScreenRect now;
    bool maximised;
    bool ends;
  };
  const Case cases[] = {
      {"as rolled up", {300, 250, 900, 277}, false, false},
      {"moved", {10, 20, 610, 47}, false, false},
      {"made taller by its program", {300, 250, 900, 450}, false, true},
      {"made narrower by its program", {300, 250, 800, 277}, false, true},
      {"maximised", {0, 0, 1024, 768}, true, true},
      {"maximised at the rolled-up size", {300, 250, 900, 277}, true, true},
  };
  for (const Case& c : cases) EXPECT_EQ(RollUpEnds(r, c.now, c.maximised), c.ends) << c.what;
  // Maximised and restored: only the rolled-up size, wherever it lies, is
  // the one to give the old size back to.
  EXPECT_TRUE(RestoredToRolledSize(r, ScreenRect{40, 40, 640, 67}));
  EXPECT_FALSE(RestoredToRolledSize(r, ScreenRect{300, 250, 900, 650}));
  EXPECT_FALSE(RestoredToRolledSize(RollUp{}, ScreenRect{300, 250, 900, 277}));
  EXPECT_FALSE(RollUpEnds(RollUp{}, ScreenRect{0, 0, 5, 5}, true)) << "nothing rolled up, nothing ends";
}

TEST(WheelOpacity, StepsDownToTheFloorAndBackToOpaque) {
  struct Case {
    int percent, delta, next;
  };
  const Case cases[] = {
      {100, -120, 90}, {90, -120, 80}, {40, -120, 30}, {30, -120, 30},  // the floor holds
      {30, 120, 40},   {90, 120, 100}, {100, 120, 100},                 // opaque is the top
      {100, -360, 70},                                                  // three notches at once
      {100, -30, 90},  {70, 15, 80},                                    // part of a notch counts as one
      {80, 0, 80},     {40, -1200, 30}, {30, 1200, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpacityAfterWheel(c.percent, c.delta), c.next) << c.percent << " " << c.delta;
  }
  int percent = kOpaque;
  int steps = 0;
  while (OpacityAfterWheel(percent, -kWheelNotch) != percent) {
    percent = OpacityAfterWheel(percent, -kWheelNotch);
    ++steps;
  }
  EXPECT_EQ(steps, 7);
  EXPECT_EQ(percent, kOpacityFloor);
  EXPECT_EQ(AlphaOfOpacity(kOpaque), 255);
  EXPECT_EQ(AlphaOfOpacity(kOpacityFloor), 77);
  EXPECT_EQ(AlphaOfOpacity(50), 128);
}

}  // namespace
}  // namespace clarivex::glass
