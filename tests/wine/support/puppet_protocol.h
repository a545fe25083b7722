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
// Post it: the window's thread stops answering anything for wParam ms, as a
// hung program does.
constexpr UINT kStopAnswering = WM_APP + 43;
// Post it: the window changes its own title wParam times in a row and times
// each call (SetWindowTextA, the hook's reports included).
constexpr UINT kChangeTitle = WM_APP + 44;
// Answers the longest of those calls in microseconds, or -1 while the
// changes are still under way or none were asked for.
constexpr UINT kLongestTitleCall = WM_APP + 45;
// Answers how many of those calls took at least wParam ms, or -1 as above.
constexpr UINT kTitleCallsAtLeast = WM_APP + 46;

}  // namespace clarivex::testing
