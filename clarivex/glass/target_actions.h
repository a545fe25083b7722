// The caption's window actions carried out on a target: kept on top, rolled
// up, made translucent. Each is marked on the target with window properties
// before it is made, holding what undoing it needs, and unmarked once it is
// undone. The marks live with the window, not with us: whoever finds them
// (the frame, the quit sequence, the watcher after a crash) can give the
// window back as it was. The window manager keeps properties, positions,
// styles and layering per window whatever process or bitness owns it, so
// all of this works on another program's windows, 32-bit ones included.
#pragma once

#include <windows.h>

#include <vector>

#include "common/protocol.h"

namespace clarivex {

// The process id of the program that changed the window.
constexpr const char kActionsForProperty[] = "ClarivexActionsFor";
// 1 + whether the window was topmost before it was kept on top (or taken
// off the top): present while the topmost state is ours.
constexpr const char kTopmostWasProperty[] = "ClarivexTopmostWas";
// The window's width (kRolledFromWidthProperty, which the hook reads too)
// and height before it was rolled up: present while it is rolled up.
constexpr const char kRolledFromHeightProperty[] = "ClarivexRolledFromHeight";
// 1 while the window is layered by us for its opacity (it was not layered
// before: a window its program layers is left alone).
constexpr const char kLayeredByUsProperty[] = "ClarivexLayeredByUs";

// The top-level windows whose `property` holds `processId`.
std::vector<HWND> WindowsMarkedFor(const char* property, DWORD processId);

// The top-level windows that process `processId` changed and has not given
// back.
std::vector<HWND> WindowsChangedFor(DWORD processId);

bool IsTopmost(HWND window);
// Puts the window on top of the ordinary windows or back among them,
// without activating it. The first change marks the state it had; going
// back to that state unmarks it.
void SetKeptOnTop(HWND window, bool onTop);

// Marks the window as rolled up from `before`; its size is then changed by
// the caller.
void MarkRolledUp(HWND window, const RECT& before);
// The marked size from before the roll-up; false when it is not rolled up.
bool RolledUpFrom(HWND window, SIZE& before);
void UnmarkRolledUp(HWND window);
// Gives a rolled-up window its old size back (a minimised or maximised one
// its restored size) and unmarks it.
void UnrollMarked(HWND window);

// Whether the window is layered by its own program (not by us): its
// opacity is then left alone.
bool LayeredByItsProgram(HWND window);
// Makes the window `percent` opaque: layered at that alpha below 100, its
// own extended style back at 100. Nothing for a window its program layers.
void SetOpacity(HWND window, int percent);
// The opacity we gave the window, 100 when none.
int OpacityOf(HWND window);

// Undoes every action marked on the window and removes the marks.
void UndoTargetActions(HWND window);

}  // namespace clarivex
