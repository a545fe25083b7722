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
enum class Grip { None, Button, Move, ResizeTop, ResizeLeft, ResizeBottom, ResizeRight };

// What a release or a double click asks the target to do.
enum class FrameCommand { None, Close, Minimise, Maximise, Restore };

// The rows from the caption strip's top that resize the target instead of
// moving it: the shadow and the glass's first rows, so that the band lies
// where the user sees the caption's upper edge.
constexpr int kTopBandEnd = kCaptionGlassTop + 4;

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
  int minWidth = 1;        // never resized below these
  int minHeight = 1;
};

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

  Grip Held() const { return grip_; }
  bool Dragging() const { return moved_; }

 private:
  Outcome DragTo(Point screen);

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
