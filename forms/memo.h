// Multi-line text in a real EDIT window with scroll bars.
#pragma once

#include <string>
#include <vector>

#include "forms/win_control.h"

namespace forms {

class TMemo : public TWinControl {
 public:
  TMemo(TComponent* owner, TWinControl* parent, int left, int top, int width, int height);
  void SetLines(const std::vector<std::string>& lines);

 protected:
  HBRUSH ControlColor(HDC dc) override;
};

}  // namespace forms
