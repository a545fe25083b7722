// What the frame's mouse handling decides, apart from the windows it acts
// on: which part of the frame a press takes hold of, where the target goes
// while it is dragged, how the caption buttons look and which command a
// release fires.
//
// Every drag is computed from the press point, the target's rectangle at
// the press and the pointer's current screen position, never from the
// previous move: moves may be dropped or arrive late, the strips move under
// the pointer while it drags them, and the result still ends exactly under
// the pointer.
#pragma once

#include <array>

#include "glass/caption_buttons.h"
#include "glass/strip_layout.h"

namespace clarivex::glass {

struct Point {
  int x = 0;
  int y = 0;
};

// What a press took hold of.
enum class Grip {
  None,
  Button,
  Move,
  ResizeTop,
  ResizeLeft,
  ResizeBottom,
  ResizeRight,
  ResizeTopLeft,
  ResizeTopRight,
  ResizeBottomLeft,
  ResizeBottomRight
};

// The target's edges that a grip drags.
struct GripEdges {
  bool left = false, top = false, right = false, bottom = false;
};
GripEdges EdgesOf(Grip grip);

// The pointer shape that shows what a press there would take hold of.
enum class GripCursor { Arrow, SizeWE, SizeNS, SizeNWSE, SizeNESW };
GripCursor CursorOf(Grip grip);

// What a release or a double click asks the target to do.
// KeepOnTop and RollUp switch the window's state over: on top or not,
// rolled up or not.
enum class FrameCommand { None, Close, Minimise, Maximise, Restore, KeepOnTop, RollUp };

// The mouse areas of the border at one density.
struct BorderReach {
  // The rows from the caption strip's top that resize the target instead of
  // moving it: the shadow and the glass's first rows, so that the band lies
  // where the user sees the caption's upper edge. Seven rows of glass, down
  // to the icon's top: a band nearly as easy to hit as the side and bottom
  // borders, whose glass shows 11 pixels wide (at 96 dpi).
  int topBandEnd;
  // How far from a corner of the target, along either edge, a press on the
  // border takes hold of the corner: both edges move, as a native corner does.
  int cornerReach;
};
constexpr BorderReach BorderReachOf(const FrameGeometry& g) { return BorderReach{g.topBandEnd, g.cornerReach}; }
constexpr BorderReach kReach96 = BorderReachOf(kGeometry96);
constexpr int kTopBandEnd = kReach96.topBandEnd;
constexpr int kCornerReach = kReach96.cornerReach;

// Panels 0-3 are the strips, 4-7 the backdrop below strip (tag - 4).
constexpr int kFirstBackdropTag = 4;
constexpr int StripOfPanel(int tag) { return tag >= kFirstBackdropTag ? tag - kFirstBackdropTag : tag; }

// The enabled button whose hit rectangle (both ends included) holds the
// caption strip point, or -1.
int ButtonAt(const std::array<CaptionButton, kButtonCount>& buttons, Point strip);

// What the target allows and is.
struct TargetFacts {
  ScreenRect rect;
  bool maximised = false;
  bool sizable = true;     // has a sizing border
  bool rolledUp = false;   // shows its caption alone: it moves, and a double click unrolls it
  int minWidth = 1;        // never resized below these
  int minHeight = 1;
};

// What a press on the border (strip, not on a caption button) at `at` in
// the strip and `screen` on the screen takes hold of for a target at `rect`
// that can be resized: an edge, a corner near the target's corners (the
// caption's ends beside the target are its upper corners), or, in the
// caption below its top band, the whole window to move.
Grip BorderGripAt(int strip, Point at, Point screen, const ScreenRect& rect, const BorderReach& reach = kReach96);

// The target's rectangle while a grip is dragged from `press` to `now`,
// starting from `atPress`. The edge opposite a resized one stays put, also
// where the size stops at its minimum.
ScreenRect DraggedRect(Grip grip, const ScreenRect& atPress, Point press, Point now, int minWidth, int minHeight);

// One frame's press, drag and button state machine. The button records are
// the frame's own; every call updates their states.
class FrameInteraction {
 public:
  struct Outcome {
    bool redrawCaption = false;  // a button state changed
    bool placeTarget = false;    // move or size the target to `target`
    ScreenRect target{};
    FrameCommand command = FrameCommand::None;
    bool dragStarted = false;    // the first change of the target in this drag
    bool dragEnded = false;      // a drag that changed the target is over
  };

  // A left press on strip `strip` (0-3) at `at` in the strip's coordinates
  // and `screen` on the screen. doubleClick: the press completes a double
  // click.
  Outcome Press(int strip, Point at, Point screen, const TargetFacts& target, bool doubleClick,
                std::array<CaptionButton, kButtonCount>& buttons);
  // A pointer move; held: the left button is down according to the move.
  Outcome Move(int strip, Point at, Point screen, bool held, std::array<CaptionButton, kButtonCount>& buttons);
  // The left button's release; maximised: the target's state now.
  Outcome Release(int strip, Point at, Point screen, bool maximised, std::array<CaptionButton, kButtonCount>& buttons);

  // Ends whatever is held where it is, without a command: for a release that
  // never reached the frame.
  Outcome Abandon(std::array<CaptionButton, kButtonCount>& buttons);

  // What a press at this point would take hold of (the caption buttons
  // excepted), for the pointer's shape while nothing is held.
  static Grip GripAt(int strip, Point at, Point screen, const TargetFacts& target,
                     const BorderReach& reach = kReach96);
  // The mouse areas of the frame's present density.
  void SetReach(const BorderReach& reach) { reach_ = reach; }
  const BorderReach& Reach() const { return reach_; }

  Grip Held() const { return grip_; }
  bool Dragging() const { return moved_; }

 private:
  Outcome DragTo(Point screen);

  BorderReach reach_ = kReach96;
  Grip grip_ = Grip::None;
  int button_ = -1;
  Point press_{};
  ScreenRect atPress_{};
  ScreenRect placed_{};
  int minWidth_ = 1;
  int minHeight_ = 1;
  bool moved_ = false;
};

}  // namespace clarivex::glass
