// The colour the system gives windows, for glass that follows it.
#pragma once

#include "common/look_settings.h"

namespace clarivex {

// The window colour of Windows Vista and later, where the desktop composes
// windows; the active caption's colour before that, or when composition is
// off.
RgbColor SystemTintColor();

}  // namespace clarivex
