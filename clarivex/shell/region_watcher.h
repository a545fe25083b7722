// Keeps the decorated programs usable whatever way the main program ends.
//
// The hook marks every window it clips with the main program's process id
// (kClippedForProperty) and unmarks it when it restores the region, so the
// clipped windows can be found from outside the main program, without any
// list that could die with it:
// - the watcher, a second copy of clarivex.exe that does nothing but wait for
//   the main program's process to end, then gives every window still marked
//   for it its full region back (killed, crashed, or a target that was hung
//   while Quit ran);
// - the main program itself, when it meets an unhandled exception or is ended
//   at logoff, restores the windows it marked before it goes.
// The caption's window actions (kept on top, rolled up, translucent) mark
// the windows they change in the same way (glass/target_actions.h), with
// what it takes to undo them; both undo those as well.
#pragma once

#include <windows.h>

#include <vector>

#include "common/win_handles.h"

namespace clarivex {

// The command-line switch that makes clarivex.exe a watcher; followed by the
// inherited handle of the process to watch.
constexpr const char kRegionWatcherSwitch[] = "--region-watcher";

// The top-level windows marked as clipped for that process.
std::vector<HWND> WindowsClippedFor(DWORD processId);

// Starts the watcher for this process. An empty handle when it could not be
// started: the program then runs as it would without one.
UniqueKernelHandle StartRegionWatcher();

// The watcher's whole life when the command line asks for it (returns true
// once it is over); false for any other command line.
bool RunAsRegionWatcher(const char* commandLine);

// Asks every window marked for this process to take its full region back,
// through the hook (bounded sends), then removes the hook: what the quit
// sequence does for the targets, without the engine. Runs once; later calls
// do nothing.
void RestoreRegionsBeforeAbnormalEnd();

// True once RestoreRegionsBeforeAbnormalEnd has begun (on any thread): the
// engine then leaves every window alone, or it would clip again what was
// just restored while the process lives on.
bool EndingAbnormally();

// Installs the handlers that run RestoreRegionsBeforeAbnormalEnd on an
// unhandled exception (a fault anywhere, or a C++ exception that reaches
// std::terminate).
void InstallAbnormalEndHandlers();

}  // namespace clarivex
