/*
 * Creates a panel window of its own registered class and routes its messages. Painting goes
 * through the virtual Paint. Mouse moves and button presses and releases go to the OnMouseMove,
 * OnMouseDown and OnMouseUp callbacks. Everything else falls through to TWinControl::Dispatch. A
 * button press captures the mouse and the matching release frees it, so the release reaches this
 * panel even when the pointer has left it.
 */
#include "forms/custom_panel.h"

#include <windowsx.h>

namespace forms {

TCustomPanel::TCustomPanel(TComponent* owner, TWinControl* parent, const char* className)
    : TWinControl(owner, parent) {
  // A child clips its siblings; without a parent the window is a popup and so top-level.
  const DWORD style = parent ? WS_CHILD | WS_CLIPSIBLINGS : WS_POPUP;
  // Starts at the origin with a 185 by 41 pixel size and an empty caption.
  CreateHandle(RegisterOwnClass(className), "", style, 0, 0, 0, 185, 41, parent ? parent->Handle() : nullptr);
}

void TCustomPanel::Paint(HDC dc) {
  RECT r{0, 0, ClientWidth(), ClientHeight()};
  clarivex::UniqueBrush brush(CreateSolidBrush(Color()));
  FillRect(dc, &r, brush.get());
}

void TCustomPanel::Dispatch(TMessage& message) {
  // Decoded for every message but used only by the mouse cases; GET_X_LPARAM keeps the sign, so a
  // captured drag left of or above the panel gives a negative x or y.
  const int x = GET_X_LPARAM(message.LParam);
  const int y = GET_Y_LPARAM(message.LParam);
  switch (message.Msg) {
    case WM_ERASEBKGND:
      message.Result = 1;  // Paint covers the whole face
      return;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint validates the update region, so the same WM_PAINT is not sent again.
      HDC dc = BeginPaint(Handle(), &ps);
      Paint(dc);
      EndPaint(Handle(), &ps);
      message.Result = 0;
      return;
    }
    case WM_MOUSEMOVE:
      if (OnMouseMove) OnMouseMove(*this, message.WParam, x, y);
      return;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // While a button is held the panel keeps the mouse, so a drag goes on
      // when the pointer leaves it and the release comes back to it.
      SetCapture(Handle());
      if (OnMouseDown) {
        // Left and right map to their own buttons; the remaining message, the middle one, maps to
        // Middle.
        const TMouseButton button = message.Msg == WM_LBUTTONDOWN   ? TMouseButton::Left
                                    : message.Msg == WM_RBUTTONDOWN ? TMouseButton::Right
                                                                    : TMouseButton::Middle;
        OnMouseDown(*this, button, message.WParam, x, y);
      }
      return;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // Releases only a capture this panel holds, so a capture taken by another window is left
      // alone.
      if (GetCapture() == Handle()) ReleaseCapture();
      if (OnMouseUp) {
        const TMouseButton button = message.Msg == WM_LBUTTONUP   ? TMouseButton::Left
                                    : message.Msg == WM_RBUTTONUP ? TMouseButton::Right
                                                                  : TMouseButton::Middle;
        OnMouseUp(*this, button, message.WParam, x, y);
      }
      return;
    default:
      TWinControl::Dispatch(message);
  }
}

}  // namespace forms
