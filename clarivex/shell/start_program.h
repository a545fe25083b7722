// Starting another program: the converter, the welcome notice, the settings
// editor, a second clarivex.exe that restarts after the editor, the region
// watcher, the 32-bit hook helper. Every start goes through here, by full
// path.
#pragma once

#include <windows.h>

#include <string>

#include "common/win_handles.h"

namespace clarivex {

struct ProgramStart {
  // Started without showing its window (SW_HIDE).
  bool hidden = false;
  // Passes on the handles this process made inheritable (and no others).
  bool inheritHandles = false;
};

struct StartedProgram {
  UniqueKernelHandle process;
  DWORD id = 0;
  // Its first thread, to which PostThreadMessage reaches.
  DWORD threadId = 0;
  explicit operator bool() const { return id != 0; }
};

// Starts `path` with `arguments` (may be empty); an empty result when it
// did not start.
StartedProgram StartProgram(const std::string& path, const std::string& arguments, ProgramStart how = {});

// The same for a program of our own folder, named by its file name: a bare
// name would be looked up in the current folder first, where anyone could
// have put a program of that name.
StartedProgram StartOwnProgram(const std::string& exeName, const std::string& arguments, ProgramStart how = {});

}  // namespace clarivex
