// A panel: a window of its own class that paints itself through Paint and
// reports the mouse. It may be made a top-level window after creation.
#pragma once

#include <functional>

#include "forms/win_control.h"

namespace forms {

enum class TMouseButton { Left, Right, Middle };

class TCustomPanel : public TWinControl {
 public:
  // A child of parent, or a top-level window when parent is null.
  TCustomPanel(TComponent* owner, TWinControl* parent, const char* className = "TCustomPanel");

  std::function<void(TCustomPanel& sender, WPARAM keys, int x, int y)> OnMouseMove;
  std::function<void(TCustomPanel& sender, TMouseButton button, WPARAM keys, int x, int y)> OnMouseDown;
  std::function<void(TCustomPanel& sender, TMouseButton button, WPARAM keys, int x, int y)> OnMouseUp;

  void Dispatch(TMessage& message) override;

 protected:
  // Draws the panel's face; the default fills it with Color.
  virtual void Paint(HDC dc);
};

}  // namespace forms
