// Wine's X11 driver gives the X input focus to a window that becomes the
// foreground one with the time of the last message its thread took from
// its queue. When that thread took none since another window got the focus
// (a window of another program activated by a press on our glass, or our
// caption strip for the window menu), the X server refuses the older time:
// the window becomes the Win32 foreground with the active look, but the
// keyboard stays where it was. Under Wine only, this hands the window's
// thread a fresh message first. On Windows it does nothing.
//
// It narrows the gap rather than closing it: each Wine process turns X
// times into its own clock from the first X event it handled, so a program
// that handled that event late (one started on a busy machine) still asks
// with a time a little too early, and a request within that skew of the
// last focus change is refused. Measured here: a press on the glass of
// another program's window gave it the keyboard 5 times of 5; the keyboard
// going back to a just-started program after its window menu, 3 of 5.
// It can go when typing into a window that SetForegroundWindow activated
// from another program reaches it under Wine without a window manager.
#pragma once

#include <windows.h>

namespace clarivex {

// SetForegroundWindow, with the keyboard too under Wine: there the window's
// thread first takes a message from its queue, so that it is activated with
// a current time.
void HandForegroundTo(HWND window);

}  // namespace clarivex
