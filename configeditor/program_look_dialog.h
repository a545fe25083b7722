// The small window in which one program's look is made or changed: the
// program's file name or a window class, and for each field its own value
// or "as the others".
#pragma once

#include <optional>

#include "common/look_settings.h"
#include "forms/form.h"

namespace clarivex::config {

// Asks modally, centred over `owner`. `look` is what the window starts with;
// `generalTint` the colour the chooser starts from when the rule has none.
// The look as confirmed, or nothing when the user cancelled.
std::optional<ProgramLook> EditProgramLook(forms::TForm& owner, const ProgramLook& look, RgbColor generalTint);

}  // namespace clarivex::config
