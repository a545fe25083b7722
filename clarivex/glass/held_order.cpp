/*
 * Works on its own copy of the list: each held window found higher than the held window before it
 * is moved under that one, and the copy is changed at once so later positions are read from the
 * result.
 */
#include "glass/held_order.h"

#include <algorithm>

namespace clarivex::glass {

namespace {

std::ptrdiff_t PositionOf(const std::vector<ListedWindow>& list, std::uintptr_t window) {
  const auto at = std::find_if(list.begin(), list.end(), [&](const ListedWindow& w) { return w.window == window; });
  return at == list.end() ? -1 : at - list.begin();
}

}  // namespace

std::vector<ListMove> MovesToHeldOrder(const std::vector<std::uintptr_t>& held, std::vector<ListedWindow> now) {
  std::vector<ListMove> moves;
  std::uintptr_t previous = 0;
  for (std::uintptr_t window : held) {
    const std::ptrdiff_t at = PositionOf(now, window);
    if (at < 0) continue;
    // previous is the last held window that was found in the list; 0 means none yet.
    const std::ptrdiff_t previousAt = previous ? PositionOf(now, previous) : -1;
    if (previousAt > at) {
      // Below the previous window and its frame, which lies directly under it.
      std::ptrdiff_t after = previousAt;
      while (after + 1 < static_cast<std::ptrdiff_t>(now.size()) && now[static_cast<std::size_t>(after + 1)].ours)
        ++after;
      const ListedWindow moved = now[static_cast<std::size_t>(at)];
      moves.push_back({window, now[static_cast<std::size_t>(after)].window});
      now.insert(now.begin() + after + 1, moved);
      // after is at least previousAt, which is above at, so the insert lands past at and the old
      // entry is still at index at.
      now.erase(now.begin() + at);
    }
    previous = window;
  }
  return moves;
}

}  // namespace clarivex::glass
