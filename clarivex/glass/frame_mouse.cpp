// What the frame does with the mouse in place of the target's clipped
// caption and border: caption buttons, the window menu, moving by the
// caption, resizing by the top band and the side and bottom strips.
#include <windows.h>

#include "my_vitrio_panel.h"
#include "standard_window_menu.h"
#include "vitrio_glass.h"

namespace clarivex {

namespace {

// GetTickCount of the last mouse move handled, shared by all frames: moves
// closer than 30 ms to it are dropped.
DWORD LastMoveTick = 0;
constexpr LONG kMoveThrottleMs = 30;
// The top band of the caption strip, where a press resizes instead of moves.
constexpr int kTopBand = 10;
constexpr UINT kRestack = SWP_NOZORDER | SWP_NOACTIVATE;

bool Hits(const VitrioGlass::MyButton& b, int x, int y) {
  const int left = b.StripLeft();
  return b.Enabled && left <= x && x <= left + b.Width && b.Top <= y && y <= b.Top + b.Height;
}

int TagOf(forms::TCustomPanel& sender) { return static_cast<MyVitrioPanel&>(sender).Tag; }

void SetExStyleBit(HWND window, LONG_PTR bit, bool on) {
  const LONG_PTR exStyle = GetWindowLongPtrA(window, GWL_EXSTYLE);
  SetWindowLongPtrA(window, GWL_EXSTYLE, on ? exStyle | bit : exStyle & ~bit);
}

void RedrawTarget(HWND target) {
  RedrawWindow(target, nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
}

}  // namespace

void VitrioGlass::StripMouseMove(forms::TCustomPanel& sender, WPARAM, int x, int y) {
  if (!Shown) return;
  const DWORD now = GetTickCount();
  if (static_cast<LONG>(now - LastMoveTick) < kMoveThrottleMs) return;
  LastMoveTick = now;
  PointerHeld = !Resources->Released;

  RECT t{};
  switch (TagOf(sender)) {
    case 0: {
      bool anyHit = false;
      for (int i = 0; i < 3; ++i) {
        if (!Hits(Buttons[i], x, y)) continue;
        anyHit = true;
        if (Buttons[i].State == 0) {
          Buttons[i].State = 1;
          for (int j = 0; j < 3; ++j)
            if (j != i) Buttons[j].State = 0;
          UpdateStrip(0, true);
          break;
        }
      }
      if (!anyHit)
        for (int i = 0; i < 3; ++i) Buttons[i].State = 0;

      auto& strip = static_cast<MyVitrioPanel&>(sender);
      if (!PointerHeld && y < kTopBand) {
        strip.Cursor = reinterpret_cast<LPCSTR>(IDC_SIZENS);
        SetCursor(LoadCursorA(nullptr, strip.Cursor));
      } else if (!PointerHeld && y > kTopBand) {
        strip.Cursor = nullptr;
        SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
      }

      if (Buttons[0].State != LastStates[0] || Buttons[1].State != LastStates[1] ||
          Buttons[2].State != LastStates[2]) {
        if (GlowPanel) {
          SetWindowPos(GlowPanel->Handle(), HWND_TOPMOST, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
        }
        UpdateStrip(0, true);  // shows the glow again over a hot button
        for (int i = 0; i < 3; ++i) LastStates[i] = Buttons[i].State;
      }
      if (anyHit || Resources->Released) return;

      if (!Dragging && Blur) {
        // A layered window without layering attributes is not drawn: the
        // target disappears while its frame is dragged over the blur.
        SetExStyleBit(Target, WS_EX_LAYERED, true);
      }
      Dragging = true;
      GetWindowRect(Target, &t);
      if (PressY < kTopBand) {
        SetWindowPos(Target, nullptr, t.left, t.top + y - PressY, t.right - t.left, (t.bottom - t.top) - y + PressY,
                     kRestack);
        ClipTargetCaption();
        UpdateStrip(0, true);
        UpdateStrip(1, true);
        UpdateStrip(3, true);
        for (int i = 0; i < 4; ++i) PlaceBackdrop(i);
        UpdateBackdrop(0);
        return;
      }
      const int nx = t.left + x - PressX;
      const int ny = t.top + y - PressY;
      SetWindowPos(Target, nullptr, nx, ny, 0, 0, SWP_NOSIZE | kRestack);
      // The strips follow at once with the images they have.
      auto moveStrip = [this](int i, int left, int top) {
        if (Strips[i]) SetWindowPos(Strips[i]->Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | kRestack);
      };
      moveStrip(0, nx + StripLayout[0][0], ny + StripLayout[0][1]);
      CacheTargetRect();
      moveStrip(1, TargetRect.left + StripLayout[1][0], TargetRect.top + StripLayout[1][1]);
      moveStrip(2, TargetRect.left + StripLayout[2][0], TargetRect.bottom + StripLayout[2][1]);
      moveStrip(3, TargetRect.right + StripLayout[3][0], TargetRect.top + StripLayout[3][1]);
      if (!Blur) return;
      for (int i = 0; i < 4; ++i) PlaceBackdrop(i);
      for (int i = 0; i < 4; ++i) UpdateBackdrop(i);
      RedrawTarget(Target);
      return;
    }
    case 1:
      if (Resources->Released) return;
      Dragging = true;
      GetWindowRect(Target, &t);
      SetWindowPos(Target, nullptr, t.left + x - PressX, t.top, (t.right - t.left) - x + PressX, t.bottom - t.top,
                   kRestack);
      ClipTargetCaption();
      UpdateStrip(1, true);
      UpdateStrip(0, true);
      UpdateStrip(2, true);
      UpdateStrip(3, true);
      break;
    case 2:
      if (Resources->Released) return;
      Dragging = true;
      GetWindowRect(Target, &t);
      SetWindowPos(Target, nullptr, t.left, t.top, t.right - t.left, (t.bottom - t.top) + y - PressY,
                   SWP_NOMOVE | kRestack);
      ClipTargetCaption();
      UpdateStrip(2, true);
      UpdateStrip(1, true);
      UpdateStrip(3, true);
      break;
    case 3:
      if (Resources->Released) return;
      Dragging = true;
      GetWindowRect(Target, &t);
      SetWindowPos(Target, nullptr, t.left, t.top, (t.right - t.left) + x - PressX, t.bottom - t.top,
                   SWP_NOMOVE | kRestack);
      ClipTargetCaption();
      UpdateStrip(2, true);
      UpdateStrip(1, true);
      UpdateStrip(0, true);
      UpdateStrip(3, false);  // the right strip only moves
      break;
    default:
      return;  // backdrops never drag
  }
  if (Blur)
    for (int i = 0; i < 4; ++i) PlaceBackdrop(i);
}

void VitrioGlass::StripMouseDown(forms::TCustomPanel& sender, forms::TMouseButton button, WPARAM, int x, int y) {
  if (TagOf(sender) == 0) {
    if (button == forms::TMouseButton::Left) {
      SetWindowPos(Target, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      for (int i = 0; i < 3; ++i) {
        if (Hits(Buttons[i], x, y) && Buttons[i].State != 2) {
          Buttons[i].State = 2;
          for (int j = 0; j < 3; ++j)
            if (j != i) Buttons[j].State = 0;
          UpdateStrip(0, true);
          return;
        }
      }
      Resources->Released = false;
    } else if (button == forms::TMouseButton::Right && Strips[0]) {
      UniqueMenu standardMenu;
      HMENU menu = WindowMenu;
      if (!menu) {
        standardMenu.reset(BuildStandardWindowMenu(Target));
        menu = standardMenu.get();
      }
      if (menu) {
        const RECT strip = Strips[0]->BoundsRect();
        const BOOL command =
            TrackPopupMenu(menu, TPM_RETURNCMD, x + strip.left, y + strip.top, 0, Strips[0]->Handle(), nullptr);
        if (command != 0) SendMessageA(Target, WM_SYSCOMMAND, static_cast<WPARAM>(command), 0);
      }
      // The menu has taken the button's release: recording a press now would
      // leave the pointer "held" and turn the next hover into a drag.
      return;
    }
  } else if (button == forms::TMouseButton::Left) {
    Resources->Released = false;
  }
  PressX = x;
  PressY = y;
  Resources->Released = false;
  Dragging = false;
}

void VitrioGlass::StripMouseUp(forms::TCustomPanel& sender, forms::TMouseButton, WPARAM, int x, int y) {
  if (TagOf(sender) == 0) {
    if (GlowPanel) {
      SetWindowPos(GlowPanel->Handle(), nullptr, 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    }
    for (int i = 0; i < 3; ++i) {
      if (!Hits(Buttons[i], x, y) || Buttons[i].State != 2) continue;
      Buttons[i].State = 1;
      for (int j = 0; j < 3; ++j)
        if (j != i) Buttons[j].State = 0;
      UpdateStrip(0, true);
      WPARAM command = SC_CLOSE;
      if (i == 1) {
        command = SC_MINIMIZE;
      } else if (i == 2) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(Target, &placement);
        command = placement.showCmd == SW_SHOWMAXIMIZED ? SC_RESTORE : SC_MAXIMIZE;
      }
      PostMessageA(Target, WM_SYSCOMMAND, command, 0);
      return;
    }
  }
  PointerHeld = false;
  Resources->Released = true;
  if (Dragging && Blur) {
    SetExStyleBit(Target, WS_EX_LAYERED, false);
    RedrawTarget(Target);
  }
  Dragging = false;
}

}  // namespace clarivex
