// A combo box whose list drops down under an edit field (the user may also
// type), a real window with the system's combo box class.
#pragma once

#include <string>
#include <vector>

#include "forms/win_control.h"

namespace forms {

class TComboBox : public TWinControl {
 public:
  // height is the closed height; the list drops down below it. listOnly:
  // one of the items must be chosen, nothing typed.
  TComboBox(TComponent* owner, TWinControl* parent, int left, int top, int width, int height,
            const std::vector<std::string>& items, bool listOnly = false);

  int ItemCount() const;
  // The selected item's index, or -1 when none is selected.
  int ItemIndex() const;
  // An index that is no item's selects nothing.
  void SetItemIndex(int index);
  // The edit field's text; setting it selects no item.
  void SetText(const std::string& text) { SetCaption(text); }
  std::string Text() const { return Caption(); }
};

}  // namespace forms
