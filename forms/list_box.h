// A list of text lines in a real LISTBOX window, with its own background
// and text colours.
#pragma once

#include <functional>
#include <string>

#include "forms/win_control.h"

namespace forms {

class TListBox : public TWinControl {
 public:
  TListBox(TComponent* owner, TWinControl* parent, int left, int top, int width, int height);

  void Clear();
  void Add(const std::string& line);
  int Count() const;
  std::string Item(int index) const;
  int ItemIndex() const;
  void SetItemIndex(int index);
  // The height of a line, in design units.
  void SetItemHeight(int height);

  // Color() is the background; Font().Color() the text.
  void SetColor(COLORREF color);

  std::function<void()> OnClick;     // the selection changed
  std::function<void()> OnDblClick;  // an item was double-clicked

 protected:
  void Notify(WORD code) override;
  HBRUSH ControlColor(HDC dc) override;

 private:
  clarivex::UniqueBrush background_;
};

}  // namespace forms
