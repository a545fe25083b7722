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
// Post it: the window moves itself wParam times, one step a 60 Hz refresh
// apart, each step a move by kAnimationStep pixels right and down, a repaint
// and a new title, and times each call. Messages are handled between steps,
// as a program's loop does between frames.
constexpr UINT kAnimate = WM_APP + 47;
constexpr int kAnimationStep = 3;
// Answers how many steps are done once the animation has ended, or -1
// while it is still under way.
constexpr UINT kAnimationSteps = WM_APP + 48;
// What step wParam recorded, in microseconds of QueryPerformanceCounter
// (one clock for every process): lParam kStepStart the moment its move
// began, the others how long that call took.
constexpr UINT kAnimationFigure = WM_APP + 49;
enum AnimationFigure : LPARAM { kStepStart = 0, kMoveCall = 1, kRepaintCall = 2, kTitleCall = 3 };

}  // namespace clarivex::testing
