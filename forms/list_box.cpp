/*
 * Wraps a LISTBOX child window: each item call is a message to that window, so the window holds
 * the lines and the selection, and this object keeps only its background brush and the click
 * handlers that Notify reaches.
 */
#include "forms/list_box.h"

namespace forms {

TListBox::TListBox(TComponent* owner, TWinControl* parent, int left, int top, int width, int height)
    : TWinControl(owner, parent) {
  CreateChild("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
              WS_EX_CLIENTEDGE, left, top, width, height);
  // The brush is made at once, so ControlColor has one to return before any other colour is set.
  SetColor(GetSysColor(COLOR_WINDOW));
}

void TListBox::Clear() { SendMessageA(Handle(), LB_RESETCONTENT, 0, 0); }

void TListBox::Add(const std::string& line) {
  SendMessageA(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
}

int TListBox::Count() const { return static_cast<int>(SendMessageA(Handle(), LB_GETCOUNT, 0, 0)); }

std::string TListBox::Item(int index) const {
  const LRESULT length = SendMessageA(Handle(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == LB_ERR) return {};
  // Room for the text plus the terminator that LB_GETTEXT writes: a length of 5 gives a 6-byte
  // buffer, trimmed back to 5 below.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const LRESULT got =
      SendMessageA(Handle(), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  // A failed read gives an empty string.
  text.resize(got == LB_ERR ? 0 : static_cast<std::size_t>(got));
  return text;
}

int TListBox::ItemIndex() const { return static_cast<int>(SendMessageA(Handle(), LB_GETCURSEL, 0, 0)); }

void TListBox::SetItemIndex(int index) { SendMessageA(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0); }

void TListBox::SetItemHeight(int height) {
  SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, static_cast<LPARAM>(Scale().Pixels(height)));
  Invalidate();
}

void TListBox::SetColor(COLORREF color) {
  background_.reset(CreateSolidBrush(color));
  TWinControl::SetColor(color);
}

void TListBox::Notify(WORD code) {
  if (code == LBN_SELCHANGE && OnClick) OnClick();
  if (code == LBN_DBLCLK && OnDblClick) OnDblClick();
}

HBRUSH TListBox::ControlColor(HDC dc) {
  SetTextColor(dc, Font().Color());
  SetBkColor(dc, Color());
  return background_.get();
}

}  // namespace forms
