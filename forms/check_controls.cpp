/*
 * Button-class controls for check boxes and radio buttons. TCheckableButton reads the checked
 * state from the window and turns BN_CLICKED into OnClick. Radio grouping goes by the owner's
 * component list, and SetChecked walks that same list.
 */
#include "forms/check_controls.h"

namespace forms {

// An indeterminate state counts as unchecked.
bool TCheckableButton::Checked() const { return SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void TCheckableButton::Notify(WORD code) {
  if (code == BN_CLICKED && OnClick) OnClick();
}

TCheckBox::TCheckBox(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top,
                     int width, int height)
    : TCheckableButton(owner, parent) {
  // WS_GROUP also ends a run of radio buttons created just before.
  CreateChild("BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 0, left, top,
              width, height);
}

void TCheckBox::SetChecked(bool checked) {
  SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

TRadioButton::TRadioButton(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top,
                           int width, int height)
    : TCheckableButton(owner, parent) {
  // Only the first radio button of a parent starts the group that the
  // system's automatic radio buttons switch within.
  bool first = true;
  // This button is already in the owner's list from the TComponent constructor, and dynamic_cast
  // already sees it as a TRadioButton, so it is skipped by name.
  for (TComponent* component : owner->Components()) {
    auto* radio = dynamic_cast<TRadioButton*>(component);
    if (radio && radio != this && radio->Parent() == parent) first = false;
  }
  DWORD style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
  // Only the first button gets the tab stop, so tabbing reaches the group once.
  if (first) style |= WS_GROUP | WS_TABSTOP;
  CreateChild("BUTTON", caption, style, 0, left, top, width, height);
}

void TRadioButton::SetChecked(bool checked) {
  // Without an owner there is no list to search, and only this button changes.
  if (checked && Owner()) {
    for (TComponent* component : Owner()->Components()) {
      auto* radio = dynamic_cast<TRadioButton*>(component);
      if (radio && radio != this && radio->Parent() == Parent()) {
        // The others are unchecked by message rather than SetChecked, so no OnClick runs.
        SendMessageA(radio->Handle(), BM_SETCHECK, BST_UNCHECKED, 0);
      }
    }
  }
  // Unchecking touches only this button and can leave the group with none checked.
  SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace forms
