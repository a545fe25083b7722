/*
 * Turns frame mouse events into decisions. A press chooses a grip: a caption button, moving the
 * window, or an edge or corner to resize. Moves then either hover the buttons or drag the held
 * grip, and a release or abandon ends it. FrameInteraction keeps the grip, the press point and the
 * target's rectangle at the press between these calls. Press must come first: Move, Release and
 * Abandon act only on the grip it chose, and each of them writes the new button states into the
 * caller's array.
 */
#include "glass/frame_interaction.h"

#include <algorithm>

namespace clarivex::glass {

namespace {

// Sets every button's state from one rule; true when any changed.
template <typename Rule>
bool SetStates(std::array<CaptionButton, kButtonCount>& buttons, Rule rule) {
  bool changed = false;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const int next = rule(static_cast<int>(i), buttons[i].State);
    // The change is tested before the store, so a rule that returns the current state reports no
    // change.
    changed |= next != buttons[i].State;
    buttons[i].State = next;
  }
  return changed;
}

// A button that is not lit keeps the inactive look it was given; any other
// state falls back to normal.
int Resting(int state) { return state == kButtonInactive ? kButtonInactive : kButtonNormal; }

// Hover with no button held: the button under the pointer is hot, the
// others rest.
bool Hover(std::array<CaptionButton, kButtonCount>& buttons, int hit) {
  // A hit of -1 matches no index, so every button rests; the ending paths use this to clear the
  // lit and pressed looks.
  return SetStates(buttons, [hit](int i, int state) { return i == hit ? kButtonHot : Resting(state); });
}

// Top is tested before bottom and left before right, so edges that conflict resolve to the top or
// left grip. All four edges false gives None.
Grip GripOfEdges(const GripEdges& e) {
  if (e.top) return e.left ? Grip::ResizeTopLeft : e.right ? Grip::ResizeTopRight : Grip::ResizeTop;
  if (e.bottom) return e.left ? Grip::ResizeBottomLeft : e.right ? Grip::ResizeBottomRight : Grip::ResizeBottom;
  if (e.left) return Grip::ResizeLeft;
  if (e.right) return Grip::ResizeRight;
  return Grip::None;
}

}  // namespace

// The inverse of GripOfEdges for the eight resize grips; None, Button and Move drag no edge and
// return all four false.
GripEdges EdgesOf(Grip grip) {
  GripEdges e;
  switch (grip) {
    case Grip::ResizeTopLeft: e.top = e.left = true; break;
    case Grip::ResizeTopRight: e.top = e.right = true; break;
    case Grip::ResizeBottomLeft: e.bottom = e.left = true; break;
    case Grip::ResizeBottomRight: e.bottom = e.right = true; break;
    case Grip::ResizeTop: e.top = true; break;
    case Grip::ResizeLeft: e.left = true; break;
    case Grip::ResizeBottom: e.bottom = true; break;
    case Grip::ResizeRight: e.right = true; break;
    case Grip::None:
    case Grip::Button:
    case Grip::Move: break;
  }
  return e;
}

GripCursor CursorOf(Grip grip) {
  switch (grip) {
    case Grip::ResizeLeft:
    case Grip::ResizeRight: return GripCursor::SizeWE;
    case Grip::ResizeTop:
    case Grip::ResizeBottom: return GripCursor::SizeNS;
    case Grip::ResizeTopLeft:
    case Grip::ResizeBottomRight: return GripCursor::SizeNWSE;
    case Grip::ResizeTopRight:
    case Grip::ResizeBottomLeft: return GripCursor::SizeNESW;
    case Grip::None:
    case Grip::Button:
    case Grip::Move: break;
  }
  return GripCursor::Arrow;
}

// The near flags use screen coordinates against the target's rectangle, with the right and bottom
// limits inclusive. For example, with rect.top 100 and cornerReach 20, a press on the left strip
// at screen y 110 is nearTop and gives ResizeTopLeft.
Grip BorderGripAt(int strip, Point at, Point screen, const ScreenRect& rect, const BorderReach& reach) {
  const int corner = reach.cornerReach;
  const bool nearLeft = screen.x < rect.left + corner;
  const bool nearRight = screen.x >= rect.right - corner;
  const bool nearTop = screen.y < rect.top + corner;
  const bool nearBottom = screen.y >= rect.bottom - corner;
  GripEdges e;
  switch (strip) {
    case kCaptionStrip:
      // The top band resizes the top edge, and the corner too when the press is within cornerReach
      // of either end.
      if (at.y < reach.topBandEnd) {
        e = {nearLeft, true, nearRight, false};
      } else if (screen.x < rect.left || screen.x >= rect.right) {
        // Beside the target the caption is the border of its upper corners.
        e = {screen.x < rect.left, true, screen.x >= rect.right, false};
      } else {
        // Below the band and over the target, the caption moves the window.
        return Grip::Move;
      }
      break;
    case kLeftStrip: e = {true, nearTop, false, nearBottom}; break;
    case kRightStrip: e = {false, nearTop, true, nearBottom}; break;
    case kBottomStrip: e = {nearLeft, false, nearRight, true}; break;
    // Any other strip value takes hold of nothing.
    default: return Grip::None;
  }
  return GripOfEdges(e);
}

Grip FrameInteraction::GripAt(int strip, Point at, Point screen, const TargetFacts& target,
                              const BorderReach& reach) {
  // Rolled-up and fixed-size targets can still be moved by the caption. A maximised target answers
  // None on every strip.
  if (!target.sizable || target.maximised || target.rolledUp) {
    // A maximised window stays where it is; a fixed-size one only moves.
    return strip == kCaptionStrip && !target.maximised ? Grip::Move : Grip::None;
  }
  return BorderGripAt(strip, at, screen, target.rect, reach);
}

// The buttons are checked in array order and the first enabled hit wins; disabled buttons never
// match.
int ButtonAt(const std::array<CaptionButton, kButtonCount>& buttons, Point strip) {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const CaptionButton& b = buttons[i];
    const int left = b.StripLeft();
    if (b.Enabled && left <= strip.x && strip.x <= left + b.Width && b.Top <= strip.y &&
        strip.y <= b.Top + b.Height)
      return static_cast<int>(i);
  }
  return -1;
}

// Every result is measured from the press, never from the last move. For example, with ResizeLeft,
// atPress 100..400, minWidth 150 and dx +200, left becomes min(300, 250) = 250 and right stays
// 400.
ScreenRect DraggedRect(Grip grip, const ScreenRect& atPress, Point press, Point now, int minWidth, int minHeight) {
  const int dx = now.x - press.x;
  const int dy = now.y - press.y;
  ScreenRect r = atPress;
  // A move shifts all four sides by the same amount, so the size is kept and no minimum applies.
  if (grip == Grip::Move) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    return r;
  }
  const GripEdges e = EdgesOf(grip);
  if (e.top) r.top = std::min(atPress.top + dy, atPress.bottom - minHeight);
  if (e.left) r.left = std::min(atPress.left + dx, atPress.right - minWidth);
  if (e.bottom) r.bottom = std::max(atPress.bottom + dy, atPress.top + minHeight);
  if (e.right) r.right = std::max(atPress.right + dx, atPress.left + minWidth);
  return r;
}

FrameInteraction::Outcome FrameInteraction::Press(int strip, Point at, Point screen, const TargetFacts& target,
                                                  bool doubleClick, std::array<CaptionButton, kButtonCount>& buttons) {
  Outcome out;
  // Any state left from an earlier press is cleared first, so a press that takes hold of nothing
  // leaves the machine idle.
  grip_ = Grip::None;
  button_ = -1;
  moved_ = false;
  if (strip == kCaptionStrip) {
    const int hit = ButtonAt(buttons, at);
    if (hit >= 0) {
      grip_ = Grip::Button;
      button_ = hit;
      out.redrawCaption =
          SetStates(buttons, [hit](int i, int state) { return i == hit ? kButtonPressed : Resting(state); });
      return out;
    }
    // A double click counts only off the buttons. It returns with no grip, so the second press
    // neither drags nor resizes.
    if (doubleClick) {
      // A rolled-up window unrolls; any other acts like the maximise
      // button, where there is one.
      if (target.rolledUp)
        out.command = FrameCommand::RollUp;
      else if (buttons[kMaximiseButton].Enabled)
        out.command = target.maximised ? FrameCommand::Restore : FrameCommand::Maximise;
      // Without a maximise button, a double click on a window that is not rolled up does nothing.
      return out;
    }
  }
  // A press on a caption button or a double click has already returned, so this path covers the
  // caption's move area and the borders.
  grip_ = GripAt(strip, at, screen, target, reach_);
  if (grip_ != Grip::None) {
    press_ = screen;
    atPress_ = target.rect;
    placed_ = target.rect;
    // The minimums are raised to at least 1, so a zero or negative minimum can never give an empty
    // or inverted rectangle.
    minWidth_ = std::max(target.minWidth, 1);
    minHeight_ = std::max(target.minHeight, 1);
  }
  return out;
}

FrameInteraction::Outcome FrameInteraction::DragTo(Point screen) {
  Outcome out;
  const ScreenRect next = DraggedRect(grip_, atPress_, press_, screen, minWidth_, minHeight_);
  // An unchanged rectangle yields an empty outcome, so repeated moves to the same place redraw
  // nothing.
  if (next == placed_) return out;
  out.placeTarget = true;
  out.target = next;
  // moved_ is false only before the first change, so dragStarted is set once per drag.
  out.dragStarted = !moved_;
  placed_ = next;
  moved_ = true;
  return out;
}

FrameInteraction::Outcome FrameInteraction::Move(int strip, Point at, Point screen, bool held,
                                                 std::array<CaptionButton, kButtonCount>& buttons) {
  // With nothing held, a move only updates hover on the caption; on other strips the buttons keep
  // their states.
  if (grip_ == Grip::None) {
    Outcome out;
    if (strip == kCaptionStrip) out.redrawCaption = Hover(buttons, ButtonAt(buttons, at));
    return out;
  }
  if (!held) {
    // The release went elsewhere: the drag ends where the pointer is, and a
    // held button fires nothing.
    const bool wasMoved = moved_;
    // A held button never drags, so only a held grip takes the last step.
    Outcome out = grip_ == Grip::Button ? Outcome{} : DragTo(screen);
    out.dragStarted = false;
    // The drag ended if an earlier move changed the target or this last step did.
    out.dragEnded = wasMoved || out.placeTarget;
    if (grip_ == Grip::Button) out.redrawCaption = Hover(buttons, -1);
    grip_ = Grip::None;
    moved_ = false;
    return out;
  }
  if (grip_ == Grip::Button) {
    // The held button looks pressed only while the pointer is over it.
    const int over = strip == kCaptionStrip ? ButtonAt(buttons, at) : -1;
    const int heldButton = button_;
    Outcome out;
    // The held button's index and the hover target are captured by reference, and both are locals
    // of this call.
    out.redrawCaption = SetStates(buttons, [&](int i, int state) {
      return i == heldButton && over == heldButton ? kButtonPressed : Resting(state);
    });
    return out;
  }
  return DragTo(screen);
}

FrameInteraction::Outcome FrameInteraction::Release(int strip, Point at, Point screen, bool maximised,
                                                    std::array<CaptionButton, kButtonCount>& buttons) {
  Outcome out;
  if (grip_ == Grip::Button) {
    const int over = strip == kCaptionStrip ? ButtonAt(buttons, at) : -1;
    // A button fires only if the release lands on the same button that was pressed.
    if (over == button_) {
      switch (button_) {
        case kCloseButton: out.command = FrameCommand::Close; break;
        case kMinimiseButton: out.command = FrameCommand::Minimise; break;
        case kKeepOnTopButton: out.command = FrameCommand::KeepOnTop; break;
        case kRollUpButton: out.command = FrameCommand::RollUp; break;
        // Any other index, which is the maximise button, toggles between Maximise and Restore
        // using the state passed in.
        default: out.command = maximised ? FrameCommand::Restore : FrameCommand::Maximise; break;
      }
    }
    // A button that fired rests: what it did moves the window (or closes
    // it), and a glow left behind would stay until the pointer passes again.
    // The next move over it lights it again.
    out.redrawCaption = Hover(buttons, out.command == FrameCommand::None ? over : -1);
  } else if (grip_ != Grip::None) {
    // The release point is applied through DragTo as one last step, so the target ends under the
    // pointer.
    const bool wasMoved = moved_;
    out = DragTo(screen);
    out.dragStarted = false;
    out.dragEnded = wasMoved || out.placeTarget;
  }
  // All three fields are reset on every path, including a release with nothing held.
  grip_ = Grip::None;
  button_ = -1;
  moved_ = false;
  return out;
}

FrameInteraction::Outcome FrameInteraction::Abandon(std::array<CaptionButton, kButtonCount>& buttons) {
  Outcome out;
  if (grip_ == Grip::Button) out.redrawCaption = Hover(buttons, -1);
  // No last step is placed: the target stays where the last move put it.
  out.dragEnded = moved_;
  grip_ = Grip::None;
  button_ = -1;
  moved_ = false;
  return out;
}

}  // namespace clarivex::glass
