// The picture behind the control window and the quit dialog: a glassy blue
// band with the program's name, drawn in code so it needs no image file.
#pragma once

#include "forms/bitmap.h"

namespace clarivex {

void PaintSplashPicture(forms::TBitmap& picture, int width, int height);

}  // namespace clarivex
