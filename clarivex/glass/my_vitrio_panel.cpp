#include "glass/my_vitrio_panel.h"

#include "common/win_handles.h"
#include "forms/canvas.h"

namespace clarivex {

std::uint64_t MyVitrioPanel::placementChanges_ = 0;

MyVitrioPanel::MyVitrioPanel(forms::TComponent* owner) : forms::TCustomPanel(owner, nullptr, kClassName) {
  SetColor(RGB(255, 255, 255));
}

void MyVitrioPanel::Paint(HDC dc) {
  // Nothing of the plain panel's face: the bitmap is the whole picture.
  if (!PanelBmp) return;
  BitBlt(dc, 0, 0, PanelBmp->Width(), PanelBmp->Height(), PanelBmp->Canvas().Handle(), 0, 0, SRCCOPY);
}

void MyVitrioPanel::PaintNow() {
  WindowDc dc(Handle());
  if (dc) Paint(dc.get());
}

void MyVitrioPanel::MoveLayeredTo(int left, int top) {
  // Asked of the layered window itself, the move comes without the
  // WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED that SetWindowPos sends
  // (under Wine, at least): with the hook set, each of those messages costs
  // requests to the window server, and a frame moves four strips every time
  // its window moves.
  POINT to{left, top};
  if (!UpdateLayeredWindow(Handle(), nullptr, &to, nullptr, nullptr, nullptr, 0, nullptr, 0)) {
    // A panel not yet given a picture this way.
    SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // No WM_WINDOWPOSCHANGED counts this move under Wine.
  ++placementChanges_;
}

void MyVitrioPanel::Dispatch(forms::TMessage& message) {
  switch (message.Msg) {
    case WM_WINDOWPOSCHANGED: {
      // A change of stacking alone leaves every panel where it was.
      const auto* change = reinterpret_cast<const WINDOWPOS*>(message.LParam);
      constexpr UINT kStackingOnly = SWP_NOMOVE | SWP_NOSIZE;
      if ((change->flags & kStackingOnly) != kStackingOnly || (change->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))) {
        ++placementChanges_;
      }
      break;
    }
    case WM_NCDESTROY:
      ++placementChanges_;
      break;
    case kWheelMessage:
      if (OnWheel) OnWheel(static_cast<int>(static_cast<std::intptr_t>(message.WParam)));
      return;
    case WM_MOUSEACTIVATE:
      // A click on the glass must not take the activation from the target.
      message.Result = MA_NOACTIVATE;
      return;
    case WM_SETCURSOR:
      if (Cursor && LOWORD(message.LParam) == HTCLIENT) {
        SetCursor(LoadCursorA(nullptr, Cursor));
        message.Result = TRUE;
        return;
      }
      break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
      // The class asks for double clicks: the second press comes as one of
      // these, and goes on as a press that knows it completes one.
      message.Msg = message.Msg == WM_LBUTTONDBLCLK   ? WM_LBUTTONDOWN
                    : message.Msg == WM_RBUTTONDBLCLK ? WM_RBUTTONDOWN
                                                      : WM_MBUTTONDOWN;
      DoubleClicked = true;
      forms::TCustomPanel::Dispatch(message);
      DoubleClicked = false;
      return;
    }
    default:
      break;
  }
  forms::TCustomPanel::Dispatch(message);
}

}  // namespace clarivex
