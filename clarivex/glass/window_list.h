// The top-level window list as one maintenance pass sees it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace clarivex {

// Read once per pass and shared by every frame: the foreground window and
// the top-level windows from top to bottom. Each GetWindow or
// GetForegroundWindow is a round trip to the window server under Wine, and
// per frame and pass they were most of the engine's idle cost. Reading the
// whole list takes one or two more; what costs is asking about the windows
// in it, so only the frames due for a stacking check look at the order.
class WindowList {
 public:
  // Reads the list now.
  static WindowList Now();
  // Reads only the foreground window, for a pass that checks no stacking.
  static WindowList ForegroundOnly() {
    WindowList list;
    list.foreground_ = GetForegroundWindow();
    return list;
  }
  // The same foreground window, without the order: for checks that only
  // follow the activation.
  WindowList WithoutOrder() const {
    WindowList list;
    list.foreground_ = foreground_;
    return list;
  }

  HWND Foreground() const { return foreground_; }
  bool HasOrder() const { return hasOrder_; }

  // Whether the visible windows directly below `window` are exactly
  // `expected` in order (null entries and hidden windows of `expected` are
  // skipped). False when `window` is not in the list.
  bool VisibleBelowAre(HWND window, const HWND* expected, std::size_t count) const;

 private:
  static BOOL CALLBACK Collect(HWND window, LPARAM list);

  HWND foreground_ = nullptr;
  bool hasOrder_ = false;
  std::vector<HWND> topDown_;
  std::unordered_map<HWND, std::size_t> position_;
};

}  // namespace clarivex
