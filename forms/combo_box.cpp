#include "forms/combo_box.h"

namespace forms {

namespace {
// Room for the dropped-down list below the edit field, in design units.
constexpr int kDroppedListHeight = 120;
}  // namespace

TComboBox::TComboBox(TComponent* owner, TWinControl* parent, int left, int top, int width, int height,
                     const std::vector<std::string>& items)
    : TWinControl(owner, parent) {
  CreateChild("COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0,
              left, top, width, height + kDroppedListHeight);
  for (const std::string& item : items) {
    SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
}

int TComboBox::ItemCount() const { return static_cast<int>(SendMessageA(Handle(), CB_GETCOUNT, 0, 0)); }

int TComboBox::ItemIndex() const { return static_cast<int>(SendMessageA(Handle(), CB_GETCURSEL, 0, 0)); }

void TComboBox::SetItemIndex(int index) {
  // CB_SETCURSEL with an index outside the list clears the selection.
  if (index < 0 || index >= ItemCount()) index = -1;
  SendMessageA(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

}  // namespace forms
