// A push button with a small picture beside its caption.
#pragma once

#include "common/win_handles.h"
#include "forms/pixel_buffer.h"
#include "forms/std_controls.h"

namespace forms {

class TBitBtn : public TButton {
 public:
  TBitBtn(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top, int width,
          int height);
  // The picture, with premultiplied alpha; the button keeps its own copy.
  void SetGlyph(const PixelBuffer& glyph);

 private:
  clarivex::UniqueIcon glyph_;
};

}  // namespace forms
