/*
 * Implements the pure rule functions: a case-insensitive search for the program's own file name in
 * a path, a bounded queue that skips a repeat of a window's latest queued event, and the map from
 * an event to a FrameReaction.
 */
#include "tracking/adoption_rules.h"

#include <algorithm>

namespace clarivex {

bool IsOwnProgramPath(std::wstring_view path) {
  static constexpr std::wstring_view kOwnName = L"clarivex.exe";
  // ASCII-only lower-casing: the name we look for is plain ASCII.
  auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; };
  // The name may match anywhere in the path, so L"C:\\Apps\\CLARIVEX.EXE" matches; only the path's
  // letters are lower-cased, so kOwnName must stay lower case.
  return std::search(path.begin(), path.end(), kOwnName.begin(), kOwnName.end(),
                     [&](wchar_t a, wchar_t b) { return lower(a) == b; }) != path.end();
}

bool PendingEvents::Push(std::uintptr_t window, long code) {
  // Walks back to this window's latest queued event only: the same code is a duplicate (true,
  // nothing added), while any other code ends the search.
  for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
    if (it->window != window) continue;
    if (it->code == code) return true;
    break;
  }
  if (events_.size() >= kCapacity) return false;
  events_.push_back(Event{window, code});
  return true;
}

std::optional<PendingEvents::Event> PendingEvents::Pop() {
  if (events_.empty()) return std::nullopt;
  const Event event = events_.front();
  events_.pop_front();
  return event;
}

FrameReaction ReactionTo(long event, bool frameFound, bool visible) {
  switch (event) {
    case EV_MAXIMIZED:
    case EV_RESTORED:
      if (frameFound) return FrameReaction::RearrangeAndClip;
      return visible ? FrameReaction::Adopt : FrameReaction::Nothing;
    case EV_MINIMIZED:
    case EV_DESTROY:
    case EV_HIDE:
      return frameFound ? FrameReaction::Retire : FrameReaction::Nothing;
    case EV_ACTIVATED:
      return frameFound ? FrameReaction::Activate : FrameReaction::Nothing;
    case EV_DEACTIVATED:
      return frameFound ? FrameReaction::Deactivate : FrameReaction::Nothing;
    case EV_SETTEXT:
      return frameFound ? FrameReaction::RefreshTitle : FrameReaction::Nothing;
    case EV_SHOW:
      // A hidden window's show report does nothing, framed or not.
      if (!visible) return FrameReaction::Nothing;
      return frameFound ? FrameReaction::Restack : FrameReaction::Adopt;
    case EV_POSCHANGED:
      return frameFound && visible ? FrameReaction::NoteResize : FrameReaction::Nothing;
    default:
      return FrameReaction::Nothing;
  }
}

}  // namespace clarivex
