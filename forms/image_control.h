// A picture drawn on its parent's background, stretched to its bounds (given
// in design units, placed at the form's scale). Like a label's text it has no
// window of its own: it is part of the parent's face.
#pragma once

#include <windows.h>

#include "forms/bitmap.h"
#include "forms/component.h"

namespace forms {

class TWinControl;

class TImage : public TComponent {
 public:
  TImage(TComponent* owner, TWinControl* parent, int left, int top, int width, int height);

  TWinControl* Parent() const { return parent_; }
  TBitmap Picture;
  // Called by the parent while it paints its background.
  void PaintOn(HDC dc);

 private:
  TWinControl* parent_;
  RECT bounds_;
};

}  // namespace forms
