// The engine's decisions as pure functions: which windows are eligible for a
// frame, what each window event does to a frame, and when the periodic sweep
// runs. The Windows calls that feed them stay in the engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "common/protocol.h"

namespace clarivex {

constexpr std::uint32_t kStyleCaption = 0x00C00000;  // WS_BORDER | WS_DLGFRAME
constexpr std::uint32_t kStyleChild = 0x40000000;
constexpr int kMinimumAdoptedSide = 48;

// Both caption bits set and not a child window. Tested first for every event.
constexpr bool HasFullCaptionAndNoChildStyle(std::uint32_t style) {
  return (style & kStyleCaption) == kStyleCaption && (style & kStyleChild) == 0;
}

constexpr bool LargeEnoughToAdopt(int width, int height) {
  return width >= kMinimumAdoptedSide && height >= kMinimumAdoptedSide;
}

// True when the (module) path names our own program anywhere, in any letter
// case, which keeps the main program's own windows undecorated.
bool IsOwnProgramPath(std::wstring_view path);

// What an event does, given whether the target has a live frame and whether
// it is visible.
enum class FrameReaction {
  Nothing,
  Adopt,               // no frame yet: build one
  RearrangeAndClip,    // Arrange with relayout, then ClipTargetCaption
  Retire,              // HideFrame, then mark Closing
  Activate,            // Active, buttons normal, redraw caption, restack
  Deactivate,          // not Active, buttons inactive, redraw caption
  RefreshTitle,        // read the title, redraw backdrop 0 and the caption
  Restack,             // Arrange without relayout
  NoteResize,          // NoteTargetResize
};

FrameReaction ReactionTo(long event, bool frameFound, bool visible);

// Window events that arrived while the dispatcher was busy with another one
// (waiting in a cross-process send), to be handled in arrival order once it is
// done. Windows are plain numbers here.
class PendingEvents {
 public:
  struct Event {
    std::uintptr_t window;
    long code;
  };

  // More than a burst of windows opening at once ever gives; should a flood
  // still reach it, further events are dropped.
  static constexpr std::size_t kCapacity = 4096;

  // Queues the event unless the window's latest queued event is the same
  // code: handling it twice in a row would change nothing more. False when
  // the queue is full and the event was dropped.
  bool Push(std::uintptr_t window, long code);
  std::optional<Event> Pop();
  bool Empty() const { return events_.empty(); }
  std::size_t Size() const { return events_.size(); }

 private:
  std::deque<Event> events_;
};

// The sweep runs on passes whose count has bit 0 and bit 6 clear: every
// second pass for 64 passes, then none for 64.
constexpr bool SweepDue(std::uint32_t timerTicks) { return (timerTicks & 0x41) == 0; }

}  // namespace clarivex
