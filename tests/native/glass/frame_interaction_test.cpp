/*
 * Checks how FrameInteraction turns pointer presses, moves and releases on the four frame strips
 * into grips, drags, resizes, button looks and window commands. Each test places the target at
 * kTarget and lays the caption buttons out for a 643-wide caption strip. Points are given twice:
 * once in the coordinates of the strip they land on, and once on the screen. RunPath replays a
 * list of steps through one FrameInteraction. It carries the target's rectangle forward whenever
 * an outcome places it, so a later press sees where an earlier drag left the target. The path
 * tests expect final rectangles to follow the screen points alone, even when the strip points are
 * stale.
 */
#include "glass/frame_interaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace clarivex::glass {

// GoogleTest finds this overload through the namespace of ScreenRect, so a failed EXPECT_EQ on
// rectangles prints (left, top, right, bottom) instead of raw bytes.
void PrintTo(const ScreenRect& r, std::ostream* out) {
  *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

// A 600 x 400 target at (300, 250): its caption strip is 643 wide and lies
// at (281, 231) when the caption height is 21.
constexpr ScreenRect kTarget{300, 250, 900, 650};
constexpr int kStripWidth = 643;
constexpr Point kStripOrigin{281, 231};

// Button geometry sits relative to the strip's right end, so each button needs StripWidth before a
// hit test can place it. Every test that hit-tests buttons starts from this copy.
std::array<CaptionButton, kButtonCount> DrawnButtons() {
  std::array<CaptionButton, kButtonCount> buttons = InitialCaptionButtons();
  for (CaptionButton& b : buttons) b.StripWidth = kStripWidth;
  return buttons;
}

// The middle of a button in caption strip coordinates.
Point ButtonMiddle(int index) {
  // The cast only turns the int index into the table's size type. An index outside the table is
  // not checked here.
  const ButtonGeometry& g = kCaptionButtons[static_cast<std::size_t>(index)];
  // Geometry left values count back from the strip's right end. Adding kStripWidth gives the strip
  // x, and half the width and height gives the middle, rounded down for odd sizes.
  return Point{kStripWidth + g.left + g.width / 2, g.top + g.height / 2};
}

// The minimums of 112 by 27 are what the clamping paths expect. For example, a left edge dragged
// past the right stops at 900 - 112 = 788.
TargetFacts Facts(bool maximised = false, bool sizable = true) {
  TargetFacts facts;
  facts.rect = kTarget;
  facts.maximised = maximised;
  facts.sizable = sizable;
  facts.minWidth = 112;
  facts.minHeight = 27;
  return facts;
}


// Each case uses a fresh FrameInteraction and the screen point (500, 300). That point lies inside
// the target and away from its corners, so only the strip point, the window state and the
// double-click flag decide the grip.
TEST(FrameInteractionPress, WhatAPressTakesHoldOf) {
  struct Case {
    const char* what;
    int strip;
    Point at;
    bool maximised, sizable, doubleClick;
    Grip grip;
    FrameCommand command;
  };
  const Point close = ButtonMiddle(kCloseButton);
  // The close button's middle is computed the same way Press hit-tests it, so the button cases
  // stay valid if the button table changes.
  const Case cases[] = {
      {"caption body", kCaptionStrip, {150, 25}, false, true, false, Grip::Move, FrameCommand::None},
      {"glass edge row is the top band", kCaptionStrip, {150, kCaptionGlassTop}, false, true, false,
       Grip::ResizeTop, FrameCommand::None},
      {"last row of the top band", kCaptionStrip, {150, kTopBandEnd - 1}, false, true, false, Grip::ResizeTop,
       FrameCommand::None},
      {"first row below the band", kCaptionStrip, {150, kTopBandEnd}, false, true, false, Grip::Move,
       FrameCommand::None},
      {"close button", kCaptionStrip, close, false, true, false, Grip::Button, FrameCommand::None},
      {"button wins over the top band", kCaptionStrip, {close.x, kCaptionButtons[0].top}, false, true, false,
       Grip::Button, FrameCommand::None},
      {"top band of a fixed-size window moves", kCaptionStrip, {150, 13}, false, false, false, Grip::Move,
       FrameCommand::None},
      {"maximised window neither moves", kCaptionStrip, {150, 25}, true, true, false, Grip::None,
       FrameCommand::None},
      {"nor resizes", kLeftStrip, {5, 100}, true, true, false, Grip::None, FrameCommand::None},
      {"double click maximises", kCaptionStrip, {150, 25}, false, true, true, Grip::None, FrameCommand::Maximise},
      {"double click restores", kCaptionStrip, {150, 25}, true, true, true, Grip::None, FrameCommand::Restore},
      {"double click on a button is a press", kCaptionStrip, close, false, true, true, Grip::Button,
       FrameCommand::None},
      {"left strip", kLeftStrip, {5, 100}, false, true, false, Grip::ResizeLeft, FrameCommand::None},
      {"bottom strip", kBottomStrip, {100, 5}, false, true, false, Grip::ResizeBottom, FrameCommand::None},
      {"right strip", kRightStrip, {5, 100}, false, true, false, Grip::ResizeRight, FrameCommand::None},
      {"no sizing border", kRightStrip, {5, 100}, false, false, false, Grip::None, FrameCommand::None},
  };
  // A new interaction per case keeps a grip left by one case from leaking into the next.
  for (const Case& c : cases) {
    FrameInteraction interaction;
    auto buttons = DrawnButtons();
    const auto out = interaction.Press(c.strip, c.at, {500, 300}, Facts(c.maximised, c.sizable), c.doubleClick,
                                       buttons);
    EXPECT_EQ(interaction.Held(), c.grip) << c.what;
    EXPECT_EQ(out.command, c.command) << c.what;
    // A press only takes hold of something. Moving or resizing waits for a move or release, so no
    // press places the target.
    EXPECT_FALSE(out.placeTarget) << c.what;
  }
}

// A side strip resizes two edges when the screen point is within kCornerReach of the target's
// corner, including points beyond the target's side. On the caption, the top band turns diagonal
// near a corner, and below the band only points beside the target resize. For example, caption x
// 30 maps to screen 311, which is over the target, so it moves.
TEST(FrameInteractionPress, TheBorderNearACornerTakesHoldOfBothEdges) {
  struct Case {
    const char* what;
    int strip;
    Point at;  // only its row matters, in the caption
    // The screen point is what the corner tests measure against kTarget. It must agree with the
    // strip point through kStripOrigin for the caption cases.
    Point screen;
    Grip grip;
  };
  const Case cases[] = {
      {"bottom strip in the middle", kBottomStrip, {300, 8}, {600, 658}, Grip::ResizeBottom},
      {"bottom strip near the left corner", kBottomStrip, {30, 8}, {305, 658}, Grip::ResizeBottomLeft},
      {"bottom strip's overhang left of the target", kBottomStrip, {5, 8}, {285, 658}, Grip::ResizeBottomLeft},
      {"bottom strip near the right corner", kBottomStrip, {620, 8}, {895, 658}, Grip::ResizeBottomRight},
      {"left strip in the middle", kLeftStrip, {8, 150}, {292, 400}, Grip::ResizeLeft},
      {"left strip near the bottom", kLeftStrip, {8, 380}, {292, 640}, Grip::ResizeBottomLeft},
      {"right strip near the bottom", kRightStrip, {10, 380}, {910, 640}, Grip::ResizeBottomRight},
      {"right strip just short of the corner's reach", kRightStrip, {10, 350}, {910, 650 - kCornerReach - 1},
       Grip::ResizeRight},
      {"caption band in the middle", kCaptionStrip, {300, 13}, {600, 244}, Grip::ResizeTop},
      {"caption band near the left corner", kCaptionStrip, {40, 13}, {321, 244}, Grip::ResizeTopLeft},
      {"caption band near the right corner, above the close button", kCaptionStrip, {610, 12}, {891, 243}, Grip::ResizeTopRight},
      {"caption beside the target on the left", kCaptionStrip, {12, 25}, {293, 256}, Grip::ResizeTopLeft},
      {"caption beside the target on the right", kCaptionStrip, {625, 25}, {906, 256}, Grip::ResizeTopRight},
      {"caption over the target moves it", kCaptionStrip, {30, 25}, {311, 256}, Grip::Move},
  };
  for (const Case& c : cases) {
    // BorderGripAt is checked on its own first. The press that follows must then take hold of the
    // same grip, so the two decisions cannot drift apart.
    EXPECT_EQ(BorderGripAt(c.strip, c.at, c.screen, kTarget), c.grip) << c.what;
    FrameInteraction interaction;
    auto buttons = DrawnButtons();
    interaction.Press(c.strip, c.at, c.screen, Facts(), false, buttons);
    EXPECT_EQ(interaction.Held(), c.grip) << c.what << ": the press takes hold of it";
  }
}

// Move and Button keep the arrow. Single edges show the double arrow along their axis, and
// opposite corners share a diagonal: top-left with bottom-right, and top-right with bottom-left.
TEST(FrameInteractionPress, ThePointerShowsWhatAPressWouldTakeHoldOf) {
  const struct {
    Grip grip;
    GripCursor cursor;
  } cases[] = {{Grip::None, GripCursor::Arrow},           {Grip::Button, GripCursor::Arrow},
               {Grip::Move, GripCursor::Arrow},           {Grip::ResizeLeft, GripCursor::SizeWE},
               {Grip::ResizeRight, GripCursor::SizeWE},   {Grip::ResizeTop, GripCursor::SizeNS},
               {Grip::ResizeBottom, GripCursor::SizeNS},  {Grip::ResizeTopLeft, GripCursor::SizeNWSE},
               {Grip::ResizeBottomRight, GripCursor::SizeNWSE}, {Grip::ResizeTopRight, GripCursor::SizeNESW},
               {Grip::ResizeBottomLeft, GripCursor::SizeNESW}};
  // The grip is streamed as an int so a failure names which entry of the table went wrong.
  for (const auto& c : cases) EXPECT_EQ(CursorOf(c.grip), c.cursor) << static_cast<int>(c.grip);
}

// With the maximise button disabled, a double click on the caption body gives no command, though
// the same press with it enabled gives Maximise.
TEST(FrameInteractionPress, DoubleClickDoesNothingWithoutAMaximiseBox) {
  FrameInteraction interaction;
  auto buttons = DrawnButtons();
  buttons[kMaximiseButton].Enabled = false;
  EXPECT_EQ(interaction.Press(kCaptionStrip, {150, 25}, {500, 300}, Facts(), true, buttons).command,
            FrameCommand::None);
}

// One pointer event of a path: where it happens in the strip it reaches and
// on the screen.
struct Step {
  // held defaults to true. A Move with held false reports that the button is already up, which the
  // last drag case uses to end a drag without a Release.
  enum Kind { Press, Move, Release } kind;
  int strip;
  Point at;
  Point screen;
  bool held = true;
};

// The target starts at kTarget and the buttons start laid out, so a path can press a button or
// drag right away.
struct PathResult {
  ScreenRect target = kTarget;
  std::vector<FrameCommand> commands;
  int drags = 0;  // drags started
  int shows = 0;  // drags ended
  std::array<CaptionButton, kButtonCount> buttons = DrawnButtons();
};

// One interaction serves the whole path, so a grip taken by a Press persists across the following
// Move and Release steps.
PathResult RunPath(const std::vector<Step>& path, bool maximised = false) {
  FrameInteraction interaction;
  PathResult result;
  for (const Step& s : path) {
    FrameInteraction::Outcome out;
    switch (s.kind) {
      case Step::Press: {
        TargetFacts facts = Facts(maximised);
        // Press is given the current rectangle, not kTarget. A second drag in the same path
        // therefore starts from where the first one left the target.
        facts.rect = result.target;
        out = interaction.Press(s.strip, s.at, s.screen, facts, false, result.buttons);
        break;
      }
      case Step::Move: out = interaction.Move(s.strip, s.at, s.screen, s.held, result.buttons); break;
      case Step::Release: out = interaction.Release(s.strip, s.at, s.screen, maximised, result.buttons); break;
    }
    // The target is updated only when an outcome places it. Outcomes that only redraw or fire a
    // command leave it alone.
    if (out.placeTarget) result.target = out.target;
    if (out.command != FrameCommand::None) result.commands.push_back(out.command);
    // dragStarted and dragEnded are bools. Adding them counts how many times the target hid and
    // showed again over the path.
    result.drags += out.dragStarted;
    result.shows += out.dragEnded;
  }
  return result;
}

// The caption point (x, y) on the screen while the target is where it was.
Point OnCaption(int x, int y) { return Point{kStripOrigin.x + x, kStripOrigin.y + y}; }

// Every expected rectangle follows from the screen points alone. In the careful drag, the pointer
// goes from (431, 256) to (341, 296), a change of (-90, +40), which moves (300, 250, 900, 650) to
// (210, 290, 810, 690). The hurried drag ends at the same point with nonsense strip points and
// gives the same result. The right-edge drag ends at the release x, 1060, which gives right = 900
// + 150 = 1050, not the x of the farther last move.
TEST(FrameInteractionPaths, DragsEndUnderThePointer) {
  const Point grab = OnCaption(150, 25);
  struct Case {
    const char* what;
    std::vector<Step> path;
    ScreenRect expected;
  };
  const std::vector<Case> cases = {
      {"careful caption drag",
       {{Step::Press, 0, {150, 25}, grab},
        {Step::Move, 0, {170, 30}, {grab.x + 20, grab.y + 5}},
        {Step::Move, 0, {150, 25}, {grab.x - 90, grab.y + 40}},
        {Step::Release, 0, {150, 25}, {grab.x - 90, grab.y + 40}}},
       {210, 290, 810, 690}},
      // Pressed the moment the pointer arrived, two large jumps whose strip
      // coordinates are stale (the strip had already moved), and released
      // without a move at the end point.
      {"hurried caption drag",
       {{Step::Press, 0, {150, 25}, grab},
        {Step::Move, 0, {95, 44}, {grab.x - 55, grab.y + 6}},
        {Step::Move, 0, {600, -300}, {grab.x - 70, grab.y + 20}},
        {Step::Release, 0, {-4000, 17}, {grab.x - 90, grab.y + 40}}},
       {210, 290, 810, 690}},
      {"press and release elsewhere with no move between",
       {{Step::Press, 0, {150, 25}, grab}, {Step::Release, 0, {150, 25}, {grab.x + 300, grab.y + 100}}},
       {600, 350, 1200, 750}},
      {"right edge jumps and is released short of the last move",
       {{Step::Press, 3, {10, 100}, {910, 350}},
        {Step::Move, 3, {10, 100}, {1060, 360}},
        {Step::Move, 3, {-140, 100}, {1200, 340}},
        {Step::Release, 3, {0, 0}, {1060, 350}}},
       {300, 250, 1050, 650}},
      {"left edge", {{Step::Press, 1, {8, 50}, {292, 300}}, {Step::Release, 1, {8, 50}, {267, 300}}},
       {275, 250, 900, 650}},
      {"bottom edge", {{Step::Press, 2, {50, 8}, {500, 658}}, {Step::Release, 2, {50, 8}, {500, 693}}},
       {300, 250, 900, 685}},
      {"top band", {{Step::Press, 0, {100, 13}, OnCaption(100, 13)}, {Step::Release, 0, {100, 13}, OnCaption(100, -17)}},
       {300, 220, 900, 650}},
      {"left edge stops at the minimum width, the right edge stays",
       {{Step::Press, 1, {8, 50}, {292, 300}}, {Step::Move, 1, {8, 50}, {1500, 300}},
        {Step::Release, 1, {8, 50}, {1500, 300}}},
       {900 - 112, 250, 900, 650}},
      {"top band stops at the minimum height, the bottom stays",
       {{Step::Press, 0, {100, 13}, OnCaption(100, 13)}, {Step::Release, 0, {100, 13}, OnCaption(100, 700)}},
       {300, 650 - 27, 900, 650}},
      {"bottom-right corner resizes both ways",
       {{Step::Press, 2, {620, 8}, {895, 658}}, {Step::Release, 2, {620, 8}, {945, 703}}},
       {300, 250, 950, 695}},
      {"top-left corner from the caption's top band",
       {{Step::Press, 0, {15, 13}, OnCaption(15, 13)}, {Step::Release, 0, {15, 13}, OnCaption(-15, -7)}},
       {270, 230, 900, 650}},
      {"top-right corner from the caption beside the target",
       {{Step::Press, 0, {635, 25}, OnCaption(635, 25)}, {Step::Release, 0, {635, 25}, OnCaption(655, 15)}},
       {300, 240, 920, 650}},
      {"bottom-left corner from the left strip",
       {{Step::Press, 1, {8, 380}, {292, 640}}, {Step::Release, 1, {8, 380}, {262, 670}}},
       {270, 250, 900, 680}},
      {"a corner stops at the minimum size on both edges",
       {{Step::Press, 2, {620, 8}, {895, 658}}, {Step::Release, 2, {620, 8}, {0, 0}}},
       {300, 250, 300 + 112, 250 + 27}},
      {"a release reported only by a move without the button ends the drag there",
       {{Step::Press, 0, {150, 25}, grab},
        {Step::Move, 0, {150, 25}, {grab.x + 10, grab.y}},
        {Step::Move, 0, {150, 25}, {grab.x + 30, grab.y}, false},
        {Step::Move, 0, {150, 25}, {grab.x + 80, grab.y}, false}},
       {330, 250, 930, 650}},
  };
  // Each path must end exactly one drag. The counts hold whether or not a move came before the
  // release.
  for (const Case& c : cases) {
    const PathResult r = RunPath(c.path);
    EXPECT_EQ(r.target, c.expected) << c.what;
    EXPECT_TRUE(r.commands.empty()) << c.what;
    EXPECT_LE(r.drags, 1) << c.what << ": the target hides at most once per drag";
    EXPECT_EQ(r.shows, 1) << c.what << ": and shows again once, at the end";
  }
}

// A command fires only when the release lands on the button that was pressed, and the target never
// moves or hides on the way. Sliding onto another button or releasing over the caption fires
// nothing.
TEST(FrameInteractionPaths, APressOnAButtonNeverMovesOrResizes) {
  const Point close = ButtonMiddle(kCloseButton);
  const Point minimise = ButtonMiddle(kMinimiseButton);
  struct Case {
    const char* what;
    std::vector<Step> path;
    std::vector<FrameCommand> commands;
  };
  const std::vector<Case> cases = {
      {"click", {{Step::Press, 0, close, OnCaption(close.x, close.y)}, {Step::Release, 0, close, OnCaption(close.x, close.y)}},
       {FrameCommand::Close}},
      {"hurried click on minimise",
       {{Step::Press, 0, minimise, OnCaption(minimise.x, minimise.y)},
        {Step::Release, 0, minimise, OnCaption(minimise.x, minimise.y)}},
       {FrameCommand::Minimise}},
      {"slides off over the caption, released there",
       {{Step::Press, 0, close, OnCaption(close.x, close.y)},
        {Step::Move, 0, {300, 25}, OnCaption(300, 25)},
        {Step::Move, 0, {300, 5}, OnCaption(300, 5)},
        {Step::Release, 0, {300, 5}, OnCaption(300, 5)}},
       {}},
      {"slides off the strip altogether and far away",
       {{Step::Press, 0, close, OnCaption(close.x, close.y)},
        {Step::Move, 0, {close.x - 300, close.y + 300}, OnCaption(close.x - 300, close.y + 300)},
        {Step::Release, 0, {close.x - 300, close.y + 300}, OnCaption(close.x - 300, close.y + 300)}},
       {}},
      {"slides off and back onto the same button",
       {{Step::Press, 0, close, OnCaption(close.x, close.y)},
        {Step::Move, 0, {200, 25}, OnCaption(200, 25)},
        {Step::Move, 0, close, OnCaption(close.x, close.y)},
        {Step::Release, 0, close, OnCaption(close.x, close.y)}},
       {FrameCommand::Close}},
      {"slides onto another button",
       {{Step::Press, 0, close, OnCaption(close.x, close.y)},
        {Step::Move, 0, minimise, OnCaption(minimise.x, minimise.y)},
        {Step::Release, 0, minimise, OnCaption(minimise.x, minimise.y)}},
       {}},
  };
  for (const Case& c : cases) {
    const PathResult r = RunPath(c.path);
    EXPECT_EQ(r.target, kTarget) << c.what;
    EXPECT_EQ(r.commands, c.commands) << c.what;
    EXPECT_EQ(r.drags, 0) << c.what;
  }
  // The next drag starts from its own press point, not the button's.
  std::vector<Step> after = cases[3].path;
  const Point grab = OnCaption(150, 25);
  after.push_back({Step::Press, 0, {150, 25}, grab});
  after.push_back({Step::Release, 0, {150, 25}, {grab.x + 10, grab.y + 10}});
  EXPECT_EQ(RunPath(after).target, (ScreenRect{310, 260, 910, 660}));
}

// Abandon releases whatever is held without firing it. A held button goes back to normal with no
// drag to end. A drag that already moved reports dragEnded so the target shows again, but it does
// not place the target anew.
TEST(FrameInteractionPaths, AnAbandonedGripEndsWhereItIsAndFiresNothing) {
  FrameInteraction interaction;
  auto buttons = DrawnButtons();
  const Point close = ButtonMiddle(kCloseButton);
  interaction.Press(0, close, OnCaption(close.x, close.y), Facts(), false, buttons);
  auto out = interaction.Abandon(buttons);
  EXPECT_EQ(out.command, FrameCommand::None);
  EXPECT_FALSE(out.dragEnded);
  EXPECT_EQ(buttons[kCloseButton].State, kButtonNormal);
  EXPECT_EQ(interaction.Held(), Grip::None);

  const Point grab = OnCaption(150, 25);
  interaction.Press(0, {150, 25}, grab, Facts(), false, buttons);
  interaction.Move(0, {150, 25}, {grab.x + 20, grab.y}, true, buttons);
  out = interaction.Abandon(buttons);
  EXPECT_TRUE(out.dragEnded) << "the target shows again";
  EXPECT_FALSE(out.placeTarget);
  // After Abandon nothing is held, so even a held move produces no placement.
  EXPECT_FALSE(interaction.Move(0, {150, 25}, {grab.x + 90, grab.y}, true, buttons).placeTarget)
      << "nothing is held any more";
}

// The same click fires Maximise or Restore depending only on the maximised flag that RunPath
// passes to Release.
TEST(FrameInteractionPaths, MaximiseButtonMaximisesANormalWindowAndRestoresAMaximisedOne) {
  const Point max = ButtonMiddle(kMaximiseButton);
  const std::vector<Step> click = {{Step::Press, 0, max, OnCaption(max.x, max.y)},
                                   {Step::Release, 0, max, OnCaption(max.x, max.y)}};
  EXPECT_EQ(RunPath(click, false).commands, std::vector<FrameCommand>{FrameCommand::Maximise});
  EXPECT_EQ(RunPath(click, true).commands, std::vector<FrameCommand>{FrameCommand::Restore});
}

TEST(FrameInteractionStates, ButtonLooksFollowThePointer) {
  const Point close = ButtonMiddle(kCloseButton);
  const Point minimise = ButtonMiddle(kMinimiseButton);
  using States = std::array<int, 3>;
  // The lambda reads the first three button states, so one EXPECT compares all three looks at
  // once.
  auto states = [](const std::array<CaptionButton, kButtonCount>& b) { return States{b[0].State, b[1].State, b[2].State}; };
  FrameInteraction interaction;
  auto buttons = DrawnButtons();

  // A hover with the button up lights the button under the pointer. redrawCaption is true only
  // because a state changed; the next move within the same button changes nothing and asks for no
  // redraw.
  EXPECT_TRUE(interaction.Move(0, minimise, {}, false, buttons).redrawCaption);
  EXPECT_EQ(states(buttons), (States{kButtonNormal, kButtonHot, kButtonNormal})) << "hover";
  EXPECT_FALSE(interaction.Move(0, {minimise.x + 1, minimise.y}, {}, false, buttons).redrawCaption)
      << "no redraw while nothing changes";

  // Pressing close makes it pressed, and the minimise button loses its hover glow.
  interaction.Press(0, close, {}, Facts(), false, buttons);
  EXPECT_EQ(states(buttons), (States{kButtonPressed, kButtonNormal, kButtonNormal})) << "pressed";
  interaction.Move(0, {200, 25}, {}, true, buttons);
  EXPECT_EQ(states(buttons), (States{kButtonNormal, kButtonNormal, kButtonNormal})) << "slid off";
  interaction.Move(0, minimise, {}, true, buttons);
  // While a button is held, other buttons are not lit. Only the held button shows pressed, and
  // only while the pointer is over it.
  EXPECT_EQ(states(buttons), (States{kButtonNormal, kButtonNormal, kButtonNormal}))
      << "another button does not light while one is held";
  interaction.Move(0, close, {}, true, buttons);
  EXPECT_EQ(states(buttons), (States{kButtonPressed, kButtonNormal, kButtonNormal})) << "back on it";
  // Firing leaves the button normal rather than hot, even though the pointer still rests on it. It
  // lights again only on the next move.
  EXPECT_TRUE(interaction.Release(0, close, {}, false, buttons).redrawCaption);
  EXPECT_EQ(states(buttons), (States{kButtonNormal, kButtonNormal, kButtonNormal}))
      << "fired: it rests, with no glow left behind";
  interaction.Move(0, {close.x + 1, close.y}, {}, false, buttons);
  EXPECT_EQ(states(buttons), (States{kButtonHot, kButtonNormal, kButtonNormal})) << "the next move lights it again";
  interaction.Press(0, close, {}, Facts(), false, buttons);
  interaction.Release(0, {200, 25}, {}, false, buttons);
  EXPECT_EQ(states(buttons), (States{kButtonNormal, kButtonNormal, kButtonNormal})) << "released off it: nothing fired";

  // An inactive target's buttons keep their look until one is lit.
  for (CaptionButton& b : buttons) b.State = kButtonInactive;
  interaction.Move(0, close, {}, false, buttons);
  EXPECT_EQ(states(buttons), (States{kButtonHot, kButtonInactive, kButtonInactive}));
  interaction.Move(0, {200, 25}, {}, false, buttons);
  EXPECT_EQ(states(buttons), (States{kButtonNormal, kButtonInactive, kButtonInactive}));
}

// A disabled button is skipped by ButtonAt, which returns -1. A press on it therefore falls
// through to the caption and takes hold of Move.
TEST(FrameInteractionStates, ADisabledButtonIsNeitherHitNorLit) {
  auto buttons = DrawnButtons();
  buttons[kMinimiseButton].Enabled = false;
  const Point minimise = ButtonMiddle(kMinimiseButton);
  EXPECT_EQ(ButtonAt(buttons, minimise), -1);
  FrameInteraction interaction;
  interaction.Press(0, minimise, OnCaption(minimise.x, minimise.y), Facts(), false, buttons);
  EXPECT_EQ(interaction.Held(), Grip::Move) << "the skin there is caption";
}

// Hit rectangles include both ends: left + width and top + height still hit the close button,
// while one pixel past the right or above the top misses.
TEST(FrameInteractionStates, HitRectanglesIncludeBothEnds) {
  const auto buttons = DrawnButtons();
  const ButtonGeometry& close = kCaptionButtons[kCloseButton];
  const int left = kStripWidth + close.left;
  EXPECT_EQ(ButtonAt(buttons, {left, close.top}), kCloseButton);
  EXPECT_EQ(ButtonAt(buttons, {left + close.width, close.top + close.height}), kCloseButton);
  EXPECT_EQ(ButtonAt(buttons, {left + close.width + 1, close.top}), -1);
  EXPECT_EQ(ButtonAt(buttons, {left, close.top - 1}), -1);
}

}  // namespace
}  // namespace clarivex::glass
