// A frame with a caption around a group of controls. A window of our own
// class, so that the controls inside report their clicks to this library
// (the system's group box would keep their notifications to itself).
#pragma once

#include "forms/win_control.h"

namespace forms {

class TGroupBox : public TWinControl {
 public:
  TGroupBox(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top, int width,
            int height);
  void Dispatch(TMessage& message) override;

 private:
  void PaintFrame(HDC dc);
};

}  // namespace forms
