/*
 * Implements push buttons, labels and progress bars as standard child windows. Each class creates
 * its window in the constructor and drives it afterwards with messages and styles; buttons receive
 * BN_CLICKED through Notify and map the default and cancel roles onto the dialog ids IDOK and
 * IDCANCEL, while labels built without a size fit themselves to their caption.
 */
#include "forms/std_controls.h"

#include <commctrl.h>

namespace forms {

TButton::TButton(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top, int width,
                 int height, bool visible, bool flat)
    : TWinControl(owner, parent) {
  DWORD style = WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON;
  if (visible) style |= WS_VISIBLE;
  if (flat) style |= BS_FLAT;
  CreateChild("BUTTON", caption, style, 0, left, top, width, height);
}

void TButton::Click() {
  if (OnClick) OnClick();
}

void TButton::SetDialogId(int id, bool on) {
  // The first call saves the window's own id, so turning a role off gives it back.
  if (!ownId_) ownId_ = GetWindowLongPtrA(Handle(), GWLP_ID);
  SetWindowLongPtrA(Handle(), GWLP_ID, on ? id : ownId_);
}

void TButton::SetDefault(bool isDefault) {
  SetDialogId(IDOK, isDefault);
  // Owner-drawn buttons draw their own look; only plain push buttons take
  // the default style.
  const LONG_PTR style = GetWindowLongPtrA(Handle(), GWL_STYLE);
  const LONG_PTR type = style & BS_TYPEMASK;
  if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)
    SendMessageA(Handle(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void TButton::SetCancel(bool isCancel) { SetDialogId(IDCANCEL, isCancel); }

void TButton::Notify(WORD code) {
  if (code == BN_CLICKED) Click();
}

TLabel::TLabel(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top, int width,
               int height)
    : TWinControl(owner, parent), autoSize_(width == 0 && height == 0) {
  CreateChild("STATIC", caption, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, WS_EX_TRANSPARENT, left, top,
              autoSize_ ? 1 : width, autoSize_ ? 1 : height);
  if (autoSize_) FitToText();
  // Re-applies the font on each change and measures again, so an auto-sized label follows a larger
  // font.
  Font().OnChange = [this] {
    ApplyFont();
    if (autoSize_) FitToText();
  };
}

void TLabel::SetShowAccelChar(bool show) {
  const LONG_PTR style = GetWindowLongPtrA(Handle(), GWL_STYLE);
  SetWindowLongPtrA(Handle(), GWL_STYLE, show ? style & ~LONG_PTR{SS_NOPREFIX} : style | SS_NOPREFIX);
  Invalidate();
}

void TLabel::SetCaption(const std::string& caption) {
  TWinControl::SetCaption(caption);
  if (autoSize_) FitToText();
  // A transparent label leaves its old text on the parent's background.
  RECT r = BoundsRect();
  InvalidateRect(GetParent(Handle()), &r, TRUE);
}

void TLabel::FitToText() {
  clarivex::WindowDc dc(Handle());
  clarivex::SelectedObject font(dc.get(), FontHandle());
  RECT r{0, 0, 0, 0};
  const std::string text = Caption();
  // DT_CALCRECT only measures; an empty caption is measured as one space so the label keeps a
  // line's height.
  DrawTextA(dc.get(), text.empty() ? " " : text.c_str(), -1, &r, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
  // Only the size changes; SWP_NOMOVE keeps the designed position.
  SetWindowPos(Handle(), nullptr, 0, 0, r.right, r.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH TLabel::ControlColor(HDC dc) {
  // An opaque label uses the base class colours.
  if (!Transparent) return TWinControl::ControlColor(dc);
  SetTextColor(dc, Font().Color());
  SetBkMode(dc, TRANSPARENT);
  // The null brush paints no background, so the parent shows through behind the text.
  return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

TProgressBar::TProgressBar(TComponent* owner, TWinControl* parent, int left, int top, int width, int height, int min,
                           int max)
    : TWinControl(owner, parent) {
  CreateChild(PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE, 0, left, top, width, height);
  // The range is set once here; with the default 0 to 100 a position reads as a percentage.
  SendMessageA(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(min), static_cast<LPARAM>(max));
}

void TProgressBar::SetPosition(int position) {
  SendMessageA(Handle(), PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

int TProgressBar::Position() const { return static_cast<int>(SendMessageA(Handle(), PBM_GETPOS, 0, 0)); }

}  // namespace forms
