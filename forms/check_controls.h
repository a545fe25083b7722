// Check boxes and radio buttons: real button windows with their captions.
// Radio buttons with the same parent form one group: checking one unchecks
// the others, whether by a click or in code.
#pragma once

#include <functional>

#include "win_control.h"

namespace forms {

class TCheckBox : public TWinControl {
 public:
  TCheckBox(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top, int width,
            int height);
  bool Checked() const;
  void SetChecked(bool checked);
  std::function<void()> OnClick;

 protected:
  void Notify(WORD code) override;
};

class TRadioButton : public TWinControl {
 public:
  TRadioButton(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top, int width,
               int height);
  bool Checked() const;
  // Checking unchecks the other radio buttons of the same parent; no click
  // handler runs.
  void SetChecked(bool checked);
  std::function<void()> OnClick;

 protected:
  void Notify(WORD code) override;
};

}  // namespace forms
