// A push button with a small picture beside its caption.
#pragma once

#include "pixel_buffer.h"
#include "std_controls.h"
#include "win_handles.h"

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
