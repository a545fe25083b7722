// Check boxes and radio buttons: real button windows with their captions.
// Radio buttons with the same parent form one group: checking one unchecks
// the others, whether by a click or in code.
#pragma once

#include <functional>

#include "forms/win_control.h"

namespace forms {

// What check boxes and radio buttons share: a checked state and a click.
class TCheckableButton : public TWinControl {
 public:
  using TWinControl::TWinControl;
  bool Checked() const;
  std::function<void()> OnClick;

 protected:
  void Notify(WORD code) override;
};

class TCheckBox : public TCheckableButton {
 public:
  TCheckBox(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top, int width,
            int height);
  void SetChecked(bool checked);
};

class TRadioButton : public TCheckableButton {
 public:
  TRadioButton(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top, int width,
               int height);
  // Checking unchecks the other radio buttons of the same parent; no click
  // handler runs.
  void SetChecked(bool checked);
};

}  // namespace forms
