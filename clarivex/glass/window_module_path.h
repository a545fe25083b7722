// The program file behind a window of any process: the adoption rules and
// exclusions judge a window by it, and a frame falls back to its icon.
#pragma once

#include <windows.h>

namespace clarivex {

// Writes the path of the module that made `window` into `path` (`size`
// characters); false when the process refuses access or has no such module.
bool GetWindowModulePath(HWND window, wchar_t* path, DWORD size);

}  // namespace clarivex
