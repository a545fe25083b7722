// The contract between the main program and the hook library that runs inside
// every GUI process: message numbers, event codes, region requests and the
// class name by which every other program finds the control window.
#pragma once

namespace clarivex {

constexpr unsigned kWmUser = 1024;

// Sent by the hook (any process) to the control window; wParam is the window
// concerned, lParam one of the event codes below.
constexpr unsigned WM_FRAME_EVENT = kWmUser + 105;   // 1129
// Sent by the main program to a target; wParam is the target itself, lParam
// REGION_CLIP_CAPTION or REGION_RESTORE.
constexpr unsigned WM_FRAME_REGION = kWmUser + 291;  // 1315

constexpr long REGION_CLIP_CAPTION = 151314;
constexpr long REGION_RESTORE = 151315;

enum EventCode : long {
  EV_NONE = 0,  // not an event: the hook sends nothing
  EV_DESTROY = 2,
  EV_MOVE = 3,
  EV_SIZE = 5,
  EV_SETTEXT = 12,
  EV_PAINT = 15,
  EV_SHOW = 24,
  EV_POSCHANGED = 71,
  EV_NCPAINT = 133,
  EV_HIDE = 1130,
  EV_MAXIMIZED = 1131,
  EV_RESTORED = 1132,
  EV_MINIMIZED = 1133,
  EV_ACTIVATED = 1224,
  EV_DEACTIVATED = 1225,
};

constexpr const char kControlWindowClass[] = "TVitrio4XP";

// A registered message (RegisterWindowMessage) that asks the control window to
// run the orderly quit, so that every window gets its caption back. Posted by
// the uninstaller before it removes the files.
constexpr const char kQuitRequestMessage[] = "Clarivex.QuitRequest";

// The longest that the main program waits for another program in a
// cross-process send (a region request, a question to a target): a stopped
// or hung program on the other side delays it by at most this. It also
// bounds how long a program waits on the main program for the few event
// reports that may restack a frame; the other reports never wait.
constexpr unsigned kCrossProcessSendTimeoutMs = 250;

// The window property that the hook sets on a window whose caption it has
// clipped, holding the process id of the main program it clipped it for, and
// removes again when it restores the window. Whatever outlives that process
// (its watcher, a later start) finds the clipped windows by it.
constexpr const char kClippedForProperty[] = "ClarivexClippedFor";

// The window property that marks a window rolled up by the main program (its
// caption alone shows, as the frame's caption strip), holding its width from
// before. The hook then clips the whole window away instead of its caption:
// a window that its program keeps taller than its caption band must not show
// a sliver of itself below the frame's caption.
constexpr const char kRolledFromWidthProperty[] = "ClarivexRolledFromWidth";

// The window property that the hook library sets on the control window of the
// program that installed its hook, and removes when that program removes it.
// Reports go only to a control window that has it: under Wine the hook of a
// main program that was killed stays registered and would otherwise keep
// reporting to whichever control window it finds.
constexpr const char kHookSetProperty[] = "ClarivexHookSet";

// Names the running main program's instance; a second start finds it.
constexpr const char kSingleInstanceMutex[] = "ClarivexMainProgram";

}  // namespace clarivex
