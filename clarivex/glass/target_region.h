// Region requests to a target: the hook inside the target's process clips or
// restores the target's region in the target's own thread. The main program
// never waits for a target longer than a bounded send allows, so a hung
// program cannot hang Clarivex; a request that was not carried out in that
// time is kept and tried again.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>

namespace clarivex {

// Sends REGION_CLIP_CAPTION or REGION_RESTORE to the target and waits at
// most kCrossProcessSendTimeoutMs (not at all for a thread the system deems
// hung). True when the target's thread took the request. Otherwise the
// request is remembered, replacing any earlier one for the same target, for
// RetryTargetRegionRequests.
bool RequestTargetRegion(HWND target, long request);

// Sends every remembered request again, bounded as above, keeping those that
// time out once more. Requests for windows that are gone, and those that
// `stillWanted` declines (a clip for a window that no frame decorates any
// more), are dropped.
void RetryTargetRegionRequests(const std::function<bool(HWND target, long request)>& stillWanted);

// From now on no target gets clipped: clip requests are neither sent nor
// remembered. Called from any thread once an abnormal end gives every
// region back, so that work still under way cannot clip a target again.
void RefuseFurtherClips();

// How many requests wait for a retry.
std::size_t PendingTargetRegionRequests();

// Sends `message` to a window of another program, waiting as
// RequestTargetRegion does; false when it did not answer in time.
bool SendToTargetBounded(HWND target, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

// Has the target draw itself again, frame and children too, when it next
// gets to it: nothing waits for the target.
void RedrawTarget(HWND target);

}  // namespace clarivex
