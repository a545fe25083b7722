// What the frame does with the mouse in place of the target's clipped
// caption and border: caption buttons, the window menu, moving by the
// caption, resizing by the top band and the side and bottom strips. The
// decisions are FrameInteraction's; this carries them out on the windows.
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <iterator>

#include "glass/my_vitrio_panel.h"
#include "glass/standard_window_menu.h"
#include "glass/target_region.h"
#include "glass/wine_focus.h"
#include "glass/vitrio_glass.h"

namespace clarivex {

namespace {

// GetTickCount of the last mouse move handled, shared by all frames: moves
// closer than 30 ms to it are dropped. Nothing is lost by that: every drag
// step is computed from the press, and the release always takes effect.
DWORD LastMoveTick = 0;
constexpr LONG kMoveThrottleMs = 30;
constexpr UINT kQuietPlace = SWP_NOZORDER | SWP_NOACTIVATE;

int TagOf(forms::TCustomPanel& sender) { return static_cast<MyVitrioPanel&>(sender).Tag; }

void SetExStyleBit(HWND window, LONG_PTR bit, bool on) {
  const LONG_PTR exStyle = GetWindowLongPtrA(window, GWL_EXSTYLE);
  SetWindowLongPtrA(window, GWL_EXSTYLE, on ? exStyle | bit : exStyle & ~bit);
}

// Where the message being handled happened on the screen. The client
// coordinates a mouse message carries are relative to where its panel was
// when the message was made; the panel may have moved since, under a drag.
glass::Point MessageScreenPoint() {
  const DWORD pos = GetMessagePos();
  return glass::Point{GET_X_LPARAM(pos), GET_Y_LPARAM(pos)};
}

// The system pointer of a grip's shape; null for the arrow.
LPCSTR PointerShapeOf(glass::GripCursor cursor) {
  switch (cursor) {
    case glass::GripCursor::SizeWE: return reinterpret_cast<LPCSTR>(IDC_SIZEWE);
    case glass::GripCursor::SizeNS: return reinterpret_cast<LPCSTR>(IDC_SIZENS);
    case glass::GripCursor::SizeNWSE: return reinterpret_cast<LPCSTR>(IDC_SIZENWSE);
    case glass::GripCursor::SizeNESW: return reinterpret_cast<LPCSTR>(IDC_SIZENESW);
    case glass::GripCursor::Arrow: break;
  }
  return nullptr;
}

RECT RectOf(const glass::ScreenRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
glass::ScreenRect ScreenRectOf(const RECT& r) { return glass::ScreenRect{r.left, r.top, r.right, r.bottom}; }

}  // namespace

std::array<glass::CaptionButton, glass::kButtonCount> VitrioGlass::ButtonRecords() const {
  std::array<glass::CaptionButton, glass::kButtonCount> buttons;
  for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i] = Buttons[i];
  return buttons;
}

void VitrioGlass::StoreButtonStates(const std::array<glass::CaptionButton, glass::kButtonCount>& buttons) {
  for (std::size_t i = 0; i < buttons.size(); ++i) Buttons[i].State = buttons[i].State;
}

glass::Point VitrioGlass::StripPoint(int strip, glass::Point screen) const {
  if (!Strips[strip]) return screen;
  const RECT r = Strips[strip]->BoundsRect();
  return glass::Point{screen.x - r.left, screen.y - r.top};
}

void VitrioGlass::PlaceTarget(const glass::ScreenRect& wanted, glass::Grip grip) {
  const RECT w = RectOf(wanted);
  if (grip == glass::Grip::Move) {
    SetWindowPos(Target, nullptr, w.left, w.top, 0, 0, SWP_NOSIZE | kQuietPlace);
    // The strips follow at once with the images they have.
    FollowTargetMove();
    if (!Blur) return;
    for (int i = 0; i < glass::kStripCount; ++i) PlaceBackdrop(i);
    for (int i = 0; i < glass::kStripCount; ++i) UpdateBackdrop(i);
    RedrawTarget(Target);
    return;
  }
  SetWindowPos(Target, nullptr, w.left, w.top, w.right - w.left, w.bottom - w.top, kQuietPlace);
  // A target with a larger minimum than ours keeps its own: the edge that
  // was not dragged must still stay where it was.
  RECT got{};
  GetWindowRect(Target, &got);
  const glass::GripEdges edges = glass::EdgesOf(grip);
  if ((edges.left && got.right != w.right) || (edges.top && got.bottom != w.bottom)) {
    const int left = edges.left ? w.right - (got.right - got.left) : got.left;
    const int top = edges.top ? w.bottom - (got.bottom - got.top) : got.top;
    SetWindowPos(Target, nullptr, left, top, 0, 0, SWP_NOSIZE | kQuietPlace);
  }
  ClipTargetCaption();
  for (int i = 0; i < glass::kStripCount; ++i) UpdateStrip(i, true);
  for (int i = 0; i < glass::kStripCount; ++i) PlaceBackdrop(i);
  UpdateBackdrop(glass::kCaptionStrip);
}

void VitrioGlass::CarryOut(const glass::FrameInteraction::Outcome& out, glass::Grip grip) {
  if (out.dragStarted) {
    // A layered window without layering attributes is not drawn: the
    // target disappears while it is dragged over the blur.
    // A target made translucent by the wheel is layered already, and stays
    // as it is.
    if (Blur && grip == glass::Grip::Move && Opacity == glass::kOpaque) SetExStyleBit(Target, WS_EX_LAYERED, true);
    Dragging = true;
  }
  if (out.placeTarget) PlaceTarget(out.target, grip);
  if (out.redrawCaption) {
    UpdateStrip(glass::kCaptionStrip, true);  // shows or hides the glow too
  }
  if (out.dragEnded) {
    if ((GetWindowLongPtrA(Target, GWL_EXSTYLE) & WS_EX_LAYERED) && Dragging && Blur && Opacity == glass::kOpaque) {
      SetExStyleBit(Target, WS_EX_LAYERED, false);
      RedrawTarget(Target);
    }
    Dragging = false;
  }
  WPARAM command = 0;
  switch (out.command) {
    case glass::FrameCommand::None: break;
    case glass::FrameCommand::Close: command = SC_CLOSE; break;
    case glass::FrameCommand::Minimise: command = SC_MINIMIZE; break;
    case glass::FrameCommand::Maximise: command = SC_MAXIMIZE; break;
    case glass::FrameCommand::Restore: command = SC_RESTORE; break;
    case glass::FrameCommand::KeepOnTop: ToggleKeepOnTop(); break;
    case glass::FrameCommand::RollUp: ToggleRollUp(); break;
  }
  if (command) PostMessageA(Target, WM_SYSCOMMAND, command, 0);
}

glass::TargetFacts VitrioGlass::TargetNow() const {
  glass::TargetFacts facts;
  RECT r{};
  GetWindowRect(Target, &r);
  facts.rect = ScreenRectOf(r);
  facts.maximised = IsZoomed(Target) != FALSE;
  facts.sizable = (GetWindowLongPtrA(Target, GWL_STYLE) & WS_THICKFRAME) != 0;
  facts.rolledUp = Rolled.rolled;
  facts.minWidth = GetSystemMetrics(SM_CXMINTRACK);
  facts.minHeight = GetSystemMetrics(SM_CYMINTRACK);
  return facts;
}

void VitrioGlass::StripMouseMove(forms::TCustomPanel& sender, WPARAM keys, int, int) {
  if (!Shown) return;
  const int strip = glass::StripOfPanel(TagOf(sender));
  if (strip < 0 || strip >= glass::kStripCount) return;
  const glass::Grip grip = Interaction.Held();
  const bool held = (keys & MK_LBUTTON) != 0;
  // A move that reports the button up while a grip is held ends the drag:
  // it is never dropped.
  const bool ending = grip != glass::Grip::None && !held;
  const DWORD now = GetTickCount();
  if (!ending && static_cast<LONG>(now - LastMoveTick) < kMoveThrottleMs) return;
  LastMoveTick = now;

  const glass::Point screen = MessageScreenPoint();
  const glass::Point at = StripPoint(strip, screen);
  if (grip == glass::Grip::None) {
    // The pointer shows what a press would take hold of: an edge, a corner,
    // or (the arrow) the caption and its buttons.
    const bool onButton = strip == glass::kCaptionStrip && glass::ButtonAt(ButtonRecords(), at) >= 0;
    const glass::Grip wouldGrip =
        onButton ? glass::Grip::Button : glass::FrameInteraction::GripAt(strip, at, screen, TargetNow(), Interaction.Reach());
    LPCSTR shape = PointerShapeOf(glass::CursorOf(wouldGrip));
    static_cast<MyVitrioPanel&>(sender).Cursor = shape;
    SetCursor(LoadCursorA(nullptr, shape ? shape : reinterpret_cast<LPCSTR>(IDC_ARROW)));
  }
  auto buttons = ButtonRecords();
  const auto out = Interaction.Move(strip, at, screen, held, buttons);
  StoreButtonStates(buttons);
  CarryOut(out, grip);
}

void VitrioGlass::StripMouseDown(forms::TCustomPanel& sender, forms::TMouseButton button, WPARAM, int, int) {
  const int strip = glass::StripOfPanel(TagOf(sender));
  if (strip < 0 || strip >= glass::kStripCount) return;
  const glass::Point screen = MessageScreenPoint();
  const glass::Point at = StripPoint(strip, screen);
  if (button == forms::TMouseButton::Right) {
    // Forward first; the menu then holds the keyboard while it is open, and
    // hands it to the target when it closes.
    BringTargetForward();
    if (strip == glass::kCaptionStrip) ShowWindowMenu(screen);
    return;
  }
  // Like a press on a native caption or border, any press on the frame
  // brings the target forward with the keyboard, before whatever it does.
  ActivateTarget();
  if (button != forms::TMouseButton::Left) return;
  Resources->Released = false;
  const bool doubleClick = static_cast<MyVitrioPanel&>(sender).DoubleClicked;
  auto buttons = ButtonRecords();
  const auto out = Interaction.Press(strip, at, screen, TargetNow(), doubleClick, buttons);
  StoreButtonStates(buttons);
  Dragging = false;
  CarryOut(out, Interaction.Held());
}

void VitrioGlass::ActivateTarget() {
  // The press on our glass is the last input, so the system lets this
  // program hand the foreground on.
  if (GetForegroundWindow() != Target) HandForegroundTo(Target);
  BringTargetForward();
}

void VitrioGlass::BringTargetForward() {
  SetWindowPos(Target, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void VitrioGlass::StripMouseUp(forms::TCustomPanel& sender, forms::TMouseButton button, WPARAM, int, int) {
  const int strip = glass::StripOfPanel(TagOf(sender));
  if (strip < 0 || strip >= glass::kStripCount) return;
  Resources->Released = true;
  if (button != forms::TMouseButton::Left) return;
  const glass::Point screen = MessageScreenPoint();
  const glass::Point at = StripPoint(strip, screen);
  const glass::Grip grip = Interaction.Held();
  auto buttons = ButtonRecords();
  const auto out = Interaction.Release(strip, at, screen, IsZoomed(Target) != FALSE, buttons);
  StoreButtonStates(buttons);
  CarryOut(out, grip);
}

void VitrioGlass::RestButtonsThePointerLeft() {
  const bool lit = std::any_of(std::begin(Buttons), std::end(Buttons),
                               [](const MyButton& b) { return b.State == glass::kButtonHot; });
  if (!lit || Interaction.Held() != glass::Grip::None || !Strips[glass::kCaptionStrip]) return;
  POINT pointer{};
  GetCursorPos(&pointer);
  const HWND under = WindowFromPoint(pointer);
  if (under == Strips[glass::kCaptionStrip]->Handle() || (GlowPanel && under == GlowPanel->Handle())) return;
  // Over a rolled-up target the pointer is over its caption: the target's
  // empty region hides it, yet Wine still finds it there.
  if (Rolled.rolled && under == Target) return;
  for (MyButton& b : Buttons) {
    if (b.State == glass::kButtonHot) b.State = glass::kButtonNormal;
  }
  UpdateStrip(glass::kCaptionStrip, true);
}

void VitrioGlass::EndLostDrag() {
  if (Interaction.Held() == glass::Grip::None) return;
  if (GetAsyncKeyState(GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) & 0x8000) return;
  // A release still on its way to us ends the drag itself, at its place.
  MSG pending;
  if (PeekMessageA(&pending, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE)) return;
  const glass::Grip grip = Interaction.Held();
  auto buttons = ButtonRecords();
  const auto out = Interaction.Abandon(buttons);
  StoreButtonStates(buttons);
  CarryOut(out, grip);
}

void VitrioGlass::ShowWindowMenu(glass::Point screen) {
  if (!Strips[0]) return;
  UniqueMenu standardMenu;
  HMENU menu = WindowMenu;
  if (!menu) {
    standardMenu.reset(BuildStandardWindowMenu(Target));
    menu = standardMenu.get();
  }
  if (!menu) return;
  // The menu reads the keyboard through our thread's queue: our window must
  // be the foreground one while it shows, and a message after it returns
  // lets it close cleanly however it was left.
  const HWND owner = Strips[0]->Handle();
  HandForegroundTo(owner);
  const BOOL command = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, 0, owner, nullptr);
  PostMessageA(owner, WM_NULL, 0, 0);
  // The keyboard goes back to the target, as after its own menu.
  HandForegroundTo(Target);
  // Posted, not sent: Move and Size run a modal loop in the target, and a
  // close may ask the user first; our thread must not wait for either.
  if (command != 0) PostMessageA(Target, WM_SYSCOMMAND, static_cast<WPARAM>(command), 0);
}

}  // namespace clarivex
