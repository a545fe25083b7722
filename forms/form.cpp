/*
 * Turns a TFormDesign into a top-level window. Design flags become window styles, and the client
 * size is scaled from design units, then grown by the frame. The window is placed as designed or
 * centred in the work area. Dispatch handles closing through OnCloseQuery, then hides the form,
 * and also ends the application when it is the main form. It keeps the focused control across
 * deactivation and reactivation, and answers the dialog navigation messages that IsDialogMessage
 * sends. Translucency works by switching the layered style and setting its opacity.
 */
#include "forms/form.h"

#include "forms/application.h"

namespace forms {
namespace {

struct WindowStyles {
  DWORD style;
  DWORD exStyle;
};

// Sizeable builds an overlapped frame; every other style starts from a popup. Example: Dialog with
// systemMenu gives WS_POPUP | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU with a modal frame.
WindowStyles StylesFor(const TFormDesign& d) {
  WindowStyles s{WS_POPUP | WS_CLIPSIBLINGS, 0};
  switch (d.borderStyle) {
    case TBorderStyle::Sizeable:
      s.style = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPSIBLINGS;
      if (d.minimizeBox) s.style |= WS_MINIMIZEBOX;
      if (d.maximizeBox) s.style |= WS_MAXIMIZEBOX;
      break;
    case TBorderStyle::Dialog:
      s.style |= WS_CAPTION;
      s.exStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
      break;
    case TBorderStyle::ToolWindow:
      s.style |= WS_CAPTION;
      s.exStyle |= WS_EX_TOOLWINDOW;
      break;
    case TBorderStyle::None:
      break;
  }
  // A form without a border has no caption bar, so it gets no system menu.
  if (d.systemMenu && d.borderStyle != TBorderStyle::None) s.style |= WS_SYSMENU;
  if (d.stayOnTop) s.exStyle |= WS_EX_TOPMOST;
  return s;
}

}  // namespace

TForm::TForm(TComponent* owner, const TFormDesign& design) : TWinControl(owner, nullptr), position_(design.position) {
  // The screen's density as this program sees it: the system's own on XP and
  // for programs that declare themselves DPI-aware; 96 for the others, which
  // Vista and later stretch as a whole.
  SetScale(DesignScale(TFont::ScreenPixelsPerInch()));
  const WindowStyles s = StylesFor(design);
  // Scales the client area, and AdjustWindowRectEx then grows it by frame and caption for these
  // styles; 400 design units at 144 dpi give a 600-pixel client width.
  RECT r{0, 0, Scale().Pixels(design.clientWidth), Scale().Pixels(design.clientHeight)};
  AdjustWindowRectEx(&r, s.style, FALSE, s.exStyle);
  int left = design.left;
  int top = design.top;
  // Centring uses the work area, which leaves out the taskbar, and ignores the design's left and
  // top; otherwise those are used as screen pixels, unscaled.
  if (position_ == TPosition::ScreenCenter) {
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    left = work.left + ((work.right - work.left) - (r.right - r.left)) / 2;
    top = work.top + ((work.bottom - work.top) - (r.bottom - r.top)) / 2;
  }
  // Set before CreateHandle, so the window is made with this font and not one from the design.
  Font().SetHeight(-11);
  Font().SetName("Tahoma");
  SetColor(design.color);
  // The adjusted rectangle can have a negative left and top, so its extent is right - left and
  // bottom - top.
  CreateHandle(RegisterOwnClass(design.className), design.caption, s.style, s.exStyle, left, top, r.right - r.left,
               r.bottom - r.top, nullptr);
}

void TForm::Show() {
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
}

void TForm::Close() { SendMessageA(Handle(), WM_CLOSE, 0, 0); }

void TForm::SetClientSize(int width, int height) {
  // Same scaling and frame adjustment as construction, using the window's current styles.
  RECT r{0, 0, Scale().Pixels(width), Scale().Pixels(height)};
  AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_EXSTYLE)));
  SetWindowPos(Handle(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetAlphaBlend(bool on) {
  alphaBlend_ = on;
  const LONG_PTR exStyle = GetWindowLongPtrA(Handle(), GWL_EXSTYLE);
  if (on) {
    // The opacity is set after the layered style is added, since a layered window is not drawn
    // until its attributes are set.
    SetWindowLongPtrA(Handle(), GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    SetLayeredWindowAttributes(Handle(), 0, alphaBlendValue_, LWA_ALPHA);
  } else if (exStyle & WS_EX_LAYERED) {
    SetWindowLongPtrA(Handle(), GWL_EXSTYLE, exStyle & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
    RedrawWindow(Handle(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

void TForm::SetAlphaBlendValue(BYTE value) {
  alphaBlendValue_ = value;
  // The value is stored even while blending is off, and SetAlphaBlend applies it when blending is
  // turned on.
  if (alphaBlend_) SetLayeredWindowAttributes(Handle(), 0, alphaBlendValue_, LWA_ALPHA);
}

void TForm::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_CLOSE: {
      bool canClose = true;
      // A handler sets canClose to false to keep the form open.
      if (OnCloseQuery) OnCloseQuery(canClose);
      if (canClose) {
        // Closing only hides the form; the main form also ends the application.
        if (Application && Application->MainForm == this) {
          Hide();
          Application->Terminate();
        } else {
          Hide();
        }
      }
      message.Result = 0;
      return;
    }
    case WM_ACTIVATE:
      // On deactivation, stores the focused child, then passes the message to the base class.
      if (LOWORD(message.WParam) == WA_INACTIVE) {
        RememberFocus();
        break;
      }
      if (OnActivate) OnActivate();
      // A minimized activation (HIWORD nonzero) skips restoring the focus and goes on to the base
      // class.
      if (LOWORD(message.WParam) != WA_INACTIVE && !HIWORD(message.WParam)) {
        RestoreFocus();
        message.Result = 0;
        return;
      }
      break;
    // Keyboard navigation (the message loop runs IsDialogMessage for forms):
    // Enter asks for the default button, Escape sends IDCANCEL.
    case DM_GETDEFID:
      // Names IDOK as the default only when a child with that ID exists; 0 means there is no
      // default button.
      message.Result = GetDlgItem(Handle(), IDOK) ? MAKELRESULT(IDOK, DC_HASDEFID) : 0;
      return;
    // A label's mnemonic: the navigation focuses the label, then asks for the
    // next tab stop after it. Only dialog boxes' own procedure answers this.
    case WM_NEXTDLGCTL: {
      // With LParam nonzero, WParam is the window to focus; otherwise WParam nonzero means the
      // previous tab stop and zero the next, counted from the current focus.
      HWND target = message.LParam ? reinterpret_cast<HWND>(message.WParam)
                                   : GetNextDlgTabItem(Handle(), GetFocus(), message.WParam != 0);
      if (target) SetFocus(target);
      message.Result = 0;
      return;
    }
    case WM_COMMAND:
      // LParam 0 means the command came from a menu, an accelerator or IsDialogMessage's Escape; a
      // real cancel button's click carries its handle.
      if (message.LParam == 0 && LOWORD(message.WParam) == IDCANCEL) {
        // No cancel button: Escape closes the form, as its close box would.
        Close();
        message.Result = 0;
        return;
      }
      break;
    default:
      break;
  }
  TWinControl::Dispatch(message);
}

void TForm::RememberFocus() {
  HWND focus = GetFocus();
  // Only a focus inside this form is stored; a focus elsewhere keeps the last one stored.
  if (focus && IsChild(Handle(), focus)) focused_ = focus;
}

void TForm::RestoreFocus() {
  // Uses the stored control only if it still exists, belongs to the form, and is visible and
  // enabled; otherwise the first tab stop, or the form itself when there is none.
  HWND target = focused_ && IsWindow(focused_) && IsChild(Handle(), focused_) && IsWindowVisible(focused_) &&
                        IsWindowEnabled(focused_)
                    ? focused_
                    : GetNextDlgTabItem(Handle(), nullptr, FALSE);
  SetFocus(target ? target : Handle());
}

}  // namespace forms
