// The order of other programs' windows that Clarivex holds in the window
// list for a while after it raised or hid windows itself. Under Wine, an
// exposure that a window's thread handles late moves that window in the
// list (never on the display) above every window that overlaps the exposed
// part by then: after a round of raises, or after frames are hidden, a
// window at the back can end up above the one in front of it in the list
// while the display still shows them as they were. Whatever reads the list
// next (the tray menu looking for the user's window, the next round of
// raises) would then put that window in front for real.
#pragma once

#include <cstdint>
#include <vector>

namespace clarivex::glass {

// A window as the list shows it now, top first.
struct ListedWindow {
  std::uintptr_t window = 0;
  bool ours = false;  // one of Clarivex's own windows (a frame's glass)
};

// One restack in the list alone: `window` goes directly below `after`.
struct ListMove {
  std::uintptr_t window = 0;
  std::uintptr_t after = 0;
  bool operator==(const ListMove& other) const { return window == other.window && after == other.after; }
};

// The moves, in order, that put the held windows back in their held order
// (top first) in `now`. A held window found above the held window before it
// goes below that one and below the windows of ours directly under it: that
// window's frame, and its own frame if that was left there (the frame's own
// stacking check puts it back under its window). Held windows no longer
// listed are skipped; windows not held are never moved, and held windows
// already in order stay where they are, whatever lies between them.
std::vector<ListMove> MovesToHeldOrder(const std::vector<std::uintptr_t>& held, std::vector<ListedWindow> now);

}  // namespace clarivex::glass
