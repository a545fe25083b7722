// The banner across the top of the settings editor: the painted picture with
// the program's name written on its plain left part, at the form's scale.
#pragma once

#include "forms/bitmap.h"
#include "forms/design_scale.h"

namespace clarivex::config {

void DrawBanner(forms::TBitmap& banner, const forms::DesignScale& scale);

}  // namespace clarivex::config
