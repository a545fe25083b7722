// The banner across the top of the settings editor: the painted picture with
// the program's name written on its plain left part.
#pragma once

#include "forms/bitmap.h"

namespace clarivex::config {

void DrawBanner(forms::TBitmap& banner);

}  // namespace clarivex::config
