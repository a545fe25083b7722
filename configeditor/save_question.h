// The question the editor asks before it closes with changes that were not
// saved, answered the usual way: save them, close without them, or stay.
#pragma once

#include "forms/form.h"

namespace clarivex::config {

enum class SaveAnswer { Save, DontSave, Cancel };

// Asks modally, centred over `owner`, which stays disabled meanwhile.
// Escape and the close box answer Cancel; Enter answers Save.
SaveAnswer AskToSaveChanges(forms::TForm& owner);

}  // namespace clarivex::config
