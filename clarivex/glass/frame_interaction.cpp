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
  return SetStates(buttons, [hit](int i, int state) { return i == hit ? kButtonHot : Resting(state); });
}

Grip ResizeGripOf(int strip) {
  switch (strip) {
    case kLeftStrip: return Grip::ResizeLeft;
    case kBottomStrip: return Grip::ResizeBottom;
    case kRightStrip: return Grip::ResizeRight;
    default: return Grip::None;
  }
}

}  // namespace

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

ScreenRect DraggedRect(Grip grip, const ScreenRect& atPress, Point press, Point now, int minWidth, int minHeight) {
  const int dx = now.x - press.x;
  const int dy = now.y - press.y;
  ScreenRect r = atPress;
  switch (grip) {
    case Grip::Move:
      r.left += dx;
      r.right += dx;
      r.top += dy;
      r.bottom += dy;
      break;
    case Grip::ResizeTop:
      r.top = std::min(atPress.top + dy, atPress.bottom - minHeight);
      break;
    case Grip::ResizeLeft:
      r.left = std::min(atPress.left + dx, atPress.right - minWidth);
      break;
    case Grip::ResizeBottom:
      r.bottom = std::max(atPress.bottom + dy, atPress.top + minHeight);
      break;
    case Grip::ResizeRight:
      r.right = std::max(atPress.right + dx, atPress.left + minWidth);
      break;
    case Grip::None:
    case Grip::Button:
      break;
  }
  return r;
}

FrameInteraction::Outcome FrameInteraction::Press(int strip, Point at, Point screen, const TargetFacts& target,
                                                  bool doubleClick, std::array<CaptionButton, kButtonCount>& buttons) {
  Outcome out;
  grip_ = Grip::None;
  button_ = -1;
  moved_ = false;
  const bool resizable = target.sizable && !target.maximised;
  if (strip == kCaptionStrip) {
    const int hit = ButtonAt(buttons, at);
    if (hit >= 0) {
      grip_ = Grip::Button;
      button_ = hit;
      out.redrawCaption =
          SetStates(buttons, [hit](int i, int state) { return i == hit ? kButtonPressed : Resting(state); });
      return out;
    }
    if (doubleClick) {
      // Like the maximise button, where there is one.
      if (buttons[kMaximiseButton].Enabled)
        out.command = target.maximised ? FrameCommand::Restore : FrameCommand::Maximise;
      return out;
    }
    if (at.y < kTopBandEnd && resizable) {
      grip_ = Grip::ResizeTop;
    } else if (!target.maximised) {
      grip_ = Grip::Move;  // a maximised window stays where it is
    }
  } else if (resizable) {
    grip_ = ResizeGripOf(strip);
  }
  if (grip_ != Grip::None) {
    press_ = screen;
    atPress_ = target.rect;
    placed_ = target.rect;
    minWidth_ = std::max(target.minWidth, 1);
    minHeight_ = std::max(target.minHeight, 1);
  }
  return out;
}

FrameInteraction::Outcome FrameInteraction::DragTo(Point screen) {
  Outcome out;
  const ScreenRect next = DraggedRect(grip_, atPress_, press_, screen, minWidth_, minHeight_);
  if (next == placed_) return out;
  out.placeTarget = true;
  out.target = next;
  out.dragStarted = !moved_;
  placed_ = next;
  moved_ = true;
  return out;
}

FrameInteraction::Outcome FrameInteraction::Move(int strip, Point at, Point screen, bool held,
                                                 std::array<CaptionButton, kButtonCount>& buttons) {
  if (grip_ == Grip::None) {
    Outcome out;
    if (strip == kCaptionStrip) out.redrawCaption = Hover(buttons, ButtonAt(buttons, at));
    return out;
  }
  if (!held) {
    // The release went elsewhere: the drag ends where the pointer is, and a
    // held button fires nothing.
    const bool wasMoved = moved_;
    Outcome out = grip_ == Grip::Button ? Outcome{} : DragTo(screen);
    out.dragStarted = false;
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
    if (over == button_) {
      switch (button_) {
        case kCloseButton: out.command = FrameCommand::Close; break;
        case kMinimiseButton: out.command = FrameCommand::Minimise; break;
        default: out.command = maximised ? FrameCommand::Restore : FrameCommand::Maximise; break;
      }
    }
    out.redrawCaption = Hover(buttons, over);
  } else if (grip_ != Grip::None) {
    const bool wasMoved = moved_;
    out = DragTo(screen);
    out.dragStarted = false;
    out.dragEnded = wasMoved || out.placeTarget;
  }
  grip_ = Grip::None;
  button_ = -1;
  moved_ = false;
  return out;
}

FrameInteraction::Outcome FrameInteraction::Abandon(std::array<CaptionButton, kButtonCount>& buttons) {
  Outcome out;
  if (grip_ == Grip::Button) out.redrawCaption = Hover(buttons, -1);
  out.dragEnded = moved_;
  grip_ = Grip::None;
  button_ = -1;
  moved_ = false;
  return out;
}

}  // namespace clarivex::glass
