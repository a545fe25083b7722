// The system's common dialogs (font and colour choosers) are loaded when one
// is first shown, not at start: most runs of a program never open one and
// need not carry the library and the printing libraries it brings along.
#pragma once

#include <windows.h>

namespace forms {

// The entry `name` of the common dialogs library, or null. Only the system
// folder is searched, so no copy planted beside the program can stand in.
FARPROC CommonDialogEntry(const char* name);

}  // namespace forms
