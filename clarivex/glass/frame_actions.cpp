// The caption's window actions: keep the target on top, roll it up to its
// caption and back, change its opacity by the wheel; and giving all of it
// back. What each action changed is marked on the target (target_actions.h)
// before it is changed, so nothing is lost with the frame or the program.
#include "common/event_mapping.h"
#include "glass/display_density.h"
#include "glass/target_actions.h"
#include "glass/target_region.h"
#include "glass/vitrio_glass.h"

namespace clarivex {

namespace {

constexpr UINT kQuietSize = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
constexpr UINT kRestack = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;

glass::ScreenRect ScreenRectOf(const RECT& r) { return glass::ScreenRect{r.left, r.top, r.right, r.bottom}; }

// Slots 9 and 10 hold the extra buttons' sprites; they glow like the
// minimise button, whose size they have.
bool HasArt(const forms::TBitmap* sprite, const glass::CaptionButton& b) {
  return sprite && sprite->Width() >= b.Width && sprite->Height() >= 4 * b.Height;
}

}  // namespace

void VitrioGlass::ShowExtraButtons() {
  auto buttons = ButtonRecords();
  glass::PlaceExtraButtons(buttons, Geometry, Look.keepOnTopButton, Look.rollUpButton);
  for (int b = glass::kStandardButtonCount; b < glass::kButtonCount; ++b) {
    glass::PlaceButton(Buttons[b], glass::ButtonGeometry{buttons[b].Left, buttons[b].Top, buttons[b].Width,
                                                         buttons[b].Height});
    Buttons[b].Sprite = SkinImage(kButtonSpriteSlot[b]);
    // A skin without their art shows neither.
    Buttons[b].Enabled = buttons[b].Enabled && HasArt(Buttons[b].Sprite, Buttons[b]);
  }
  Buttons[glass::kKeepOnTopButton].On = Target && IsTopmost(Target);
  Buttons[glass::kRollUpButton].On = Rolled.rolled;
}

void VitrioGlass::FollowTopmost() {
  const bool topmost = IsTopmost(Target);
  if (topmost == FrameTopmost) return;
  FrameTopmost = topmost;
  // Placed after a topmost target a window joins the topmost band, but it
  // does not leave it when the target does: both ways are made here, and
  // the restack that follows puts each window back below its anchor.
  const HWND band = topmost ? HWND_TOPMOST : HWND_NOTOPMOST;
  for (int i = 0; i < glass::kStripCount; ++i) {
    if (Strips[i]) SetWindowPos(Strips[i]->Handle(), band, 0, 0, 0, 0, kRestack);
    if (Backdrops[i]) SetWindowPos(Backdrops[i]->Handle(), band, 0, 0, 0, 0, kRestack);
  }
  if (Buttons[glass::kKeepOnTopButton].On != topmost) {
    Buttons[glass::kKeepOnTopButton].On = topmost;
    UpdateStrip(glass::kCaptionStrip, true);
  }
}

void VitrioGlass::ToggleKeepOnTop() {
  SetKeptOnTop(Target, !IsTopmost(Target));
  FollowTopmost();
  Arrange(false);
}

void VitrioGlass::ToggleRollUp() {
  if (Rolled.rolled) {
    UnrollTarget();
  } else {
    RollUpTarget();
  }
}

void VitrioGlass::RollUpTarget() {
  // A maximised window fills its place; a minimised one shows no frame.
  if (IsZoomed(Target) || IsIconic(Target)) return;
  RECT before{};
  if (!GetWindowRect(Target, &before)) return;
  // Marked first: the hook then clips the whole window, and no way out
  // misses the size to give back.
  MarkRolledUp(Target, before);
  Rolled.rolled = true;
  Rolled.before = ScreenRectOf(before);
  const int band = CaptionClipHeight(SystemMetricAtDpi(SM_CYCAPTION, TargetDpi), SystemMetricAtDpi(SM_CXEDGE, TargetDpi));
  const glass::ScreenRect to = glass::RolledUpRect(Rolled.before, band);
  RollingNow = true;
  SetWindowPos(Target, nullptr, 0, 0, to.right - to.left, to.bottom - to.top, kQuietSize);
  RollingNow = false;
  // The program may keep its window taller than asked (its smallest size).
  RECT now{};
  GetWindowRect(Target, &now);
  Rolled.rolledWidth = now.right - now.left;
  Rolled.rolledHeight = now.bottom - now.top;
  Buttons[glass::kRollUpButton].On = true;
  ShowSideStrips(false);
  ClipTargetCaption();
  Arrange(true);
}

void VitrioGlass::UnrollTarget() {
  if (!Rolled.rolled) return;
  RECT now{};
  GetWindowRect(Target, &now);
  const glass::ScreenRect to = glass::UnrolledRect(Rolled.before, ScreenRectOf(now));
  // Unmarked first: the clip that follows the new size is the caption's.
  UnmarkRolledUp(Target);
  Rolled = glass::RollUp{};
  RollingNow = true;
  SetWindowPos(Target, nullptr, 0, 0, to.right - to.left, to.bottom - to.top, kQuietSize);
  RollingNow = false;
  Buttons[glass::kRollUpButton].On = false;
  ClipTargetCaption();
  ShowSideStrips(true);
  Arrange(true);
  for (int i = 0; i < glass::kStripCount; ++i) UpdateBackdrop(i, /*followTarget=*/false);
}

void VitrioGlass::FollowRollUp() {
  if (RollingNow) return;
  RECT now{};
  if (EndedByMaximise.rolled && !IsZoomed(Target) && GetWindowRect(Target, &now)) {
    const glass::RollUp ended = EndedByMaximise;
    EndedByMaximise = glass::RollUp{};
    if (glass::RestoredToRolledSize(ended, ScreenRectOf(now))) {
      const glass::ScreenRect to = glass::UnrolledRect(ended.before, ScreenRectOf(now));
      RollingNow = true;
      SetWindowPos(Target, nullptr, 0, 0, to.right - to.left, to.bottom - to.top, kQuietSize);
      RollingNow = false;
      ClipTargetCaption();
    }
  }
  if (!Rolled.rolled) return;
  if (!GetWindowRect(Target, &now)) return;
  if (glass::RollUpEnds(Rolled, ScreenRectOf(now), IsZoomed(Target) != FALSE)) EndRollUp();
}

void VitrioGlass::EndRollUp() {
  // A maximised window gets its old size as the one it restores to; a window
  // its program resized keeps the size it was given.
  if (IsZoomed(Target)) {
    UnrollMarked(Target);
    EndedByMaximise = Rolled;
  } else {
    UnmarkRolledUp(Target);
  }
  Rolled = glass::RollUp{};
  Buttons[glass::kRollUpButton].On = false;
  ClipTargetCaption();
  ShowSideStrips(true);
  Arrange(true);
}

void VitrioGlass::ShowSideStrips(bool show) {
  if (!Shown) return;
  const UINT flags = kRestack | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
  for (int i = glass::kLeftStrip; i < glass::kStripCount; ++i) {
    if (!Strips[i]) continue;
    SetWindowPos(Strips[i]->Handle(), Target, 0, 0, 0, 0, flags);
    if (Backdrops[i] && (Blur || !show)) SetWindowPos(Backdrops[i]->Handle(), Strips[i]->Handle(), 0, 0, 0, 0, flags);
  }
}

void VitrioGlass::WheelOverCaption(int delta) {
  if (!Shown || Closing || LayeredByItsProgram(Target)) return;
  const int next = glass::OpacityAfterWheel(Opacity, delta);
  if (next == Opacity) return;
  SetOpacity(Target, next);
  Opacity = next;
}

void VitrioGlass::UndoTargetActions() {
  if (!Target) return;
  ::clarivex::UndoTargetActions(Target);
  Rolled = glass::RollUp{};
  EndedByMaximise = glass::RollUp{};
  Opacity = glass::kOpaque;
  Buttons[glass::kRollUpButton].On = false;
  FollowTopmost();
}

}  // namespace clarivex
