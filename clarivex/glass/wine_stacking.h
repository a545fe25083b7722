// Wine keeps the Win32 z-order that SetWindowPos asks for, but on its X
// display it only ever raises windows to the top: a window inserted below
// another keeps its old X stacking, and a window that is shown lands on top
// of everything. So frames placed below their targets would show above them.
// Under Wine only, this re-raises the windows concerned in an order that
// leaves the Win32 z-order exactly as it was, which makes the X stacking
// follow it. On Windows it does nothing. It can go when a window that Wine
// inserts below another (SetWindowPos with a window to insert after) is also
// stacked below it on the X display: with the repair switched off
// (EnableWineStackingRepair), the frame's strips then show below their
// target on screen.
#pragma once

#include <windows.h>

#include <array>

namespace clarivex {

// Whether the program runs under Wine (ntdll exports wine_get_version).
bool RunningUnderWine();

// frameTopDown: the frame's windows directly below target in Win32 order,
// topmost first (null entries are skipped; hidden ones too). When no other
// ordinary window lies above the target, raises them from the bottom up,
// then the target, then the topmost windows above it from the bottom up: the
// Win32 order of all these windows is unchanged, the user's own windows keep
// their order among themselves, and the display now shows the frame below
// its target. A target with other ordinary windows above it is left alone.
// overTopDown: frame windows that lie directly above the target (a caption
// strip pinned over it), topmost first; they are raised after the target.
// Returns whether it raised anything.
//
// Each raise uncovers part of the raised window on the X display, and Wine
// answers the exposure by moving that window, in the window list only,
// above the first visible window that overlaps the uncovered part: a
// backdrop lands above its own strip or above the target, while the display
// keeps the raised order. Restacking the list alone afterwards (SetWindowPos
// after a window changes nothing on the X display, so nothing is uncovered)
// brings the two in line; raising again would start the same round anew.
bool ShowStackingOnWineDisplay(HWND target, const std::array<HWND, 8>& frameTopDown,
                               const std::array<HWND, 2>& overTopDown = {});

// Under Wine without a window manager, a window activated by a click on its
// client area can stay below the windows it was under, in the window list
// and on the display, where Windows brings it forward. Under Wine only,
// brings the foreground target to the top of the ordinary windows (without
// activating anything); elsewhere, and for a target that is not the
// foreground window, does nothing. It can go when a click into a window of
// another program under Wine brings that window to the top of the list.
void BringForegroundTargetForward(HWND target);

// Under Wine only: makes the display show the whole window list's order by
// raising every visible top-level window from the bottom up. For frames
// shown below windows that cover their targets (the windows open at a
// start), which ShowStackingOnWineDisplay leaves alone: each was mapped on
// top of the display. A window whose program does not answer is skipped.
// The order it shows is then held (HoldWindowOrder).
void ShowWholeStackingOnWineDisplay();

// Under Wine only, for the next two seconds: holds the order in which the
// window list shows other programs' visible ordinary windows now (called
// before frames are hidden). The exposures that Clarivex's raises or hidden
// glass caused are handled late by the exposed windows' threads, and each
// can move a window in the list, never on the display, above the one in
// front of it (glass/held_order.h).
void HoldWindowOrder();

// Called by each maintenance pass: while an order is held, puts the windows
// that drifted back in it, in the window list alone (glass/held_order.h).
// Windows raised here on purpose and activated windows (NoteActivation)
// hold their new place at the top. The hold ends early once a held window
// other than the foreground one at the start of the hold becomes the
// foreground window: the user brought it forward.
void KeepHeldWindowOrder();

// An activated window comes forward on purpose (its activation raises it):
// it holds its new place at the top. For activations the passes do not see,
// another window having taken the foreground in between.
void NoteActivation(HWND window);

// For measuring the plain stacking: the repair can be switched off.
void EnableWineStackingRepair(bool enabled);

}  // namespace clarivex
