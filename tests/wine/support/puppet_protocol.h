// Messages a test sends to the puppet program's window.
#pragma once

#include <windows.h>

namespace clarivex::testing {

// wParam: the message the window sends itself; lParam: its wParam, or for
// WM_WINDOWPOSCHANGED the WINDOWPOS flags.
constexpr UINT kSelfSend = WM_APP + 40;
// The window destroys itself (in its own thread, as a program would).
constexpr UINT kDestroySelf = WM_APP + 41;
// Answers how many WM_PAINT messages were posted to the puppet's windows (as
// opposed to those the system generates for an invalid area).
constexpr UINT kPostedPaintCount = WM_APP + 42;

}  // namespace clarivex::testing
