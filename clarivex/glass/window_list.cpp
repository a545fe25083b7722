#include "glass/window_list.h"

namespace clarivex {

BOOL CALLBACK WindowList::Collect(HWND window, LPARAM list) {
  auto& self = *reinterpret_cast<WindowList*>(list);
  self.position_.emplace(window, self.topDown_.size());
  self.topDown_.push_back(window);
  return TRUE;
}

WindowList WindowList::Now() {
  WindowList list = ForegroundOnly();
  // The same windows in the same order as EnumWindows, which under Wine
  // asks the window server whether each window of another program still
  // exists before passing it on: fifty round trips a pass with twenty
  // programs open. A window gone meanwhile is harmless here.
  EnumDesktopWindows(nullptr, Collect, reinterpret_cast<LPARAM>(&list));
  list.hasOrder_ = true;
  return list;
}

bool WindowList::VisibleBelowAre(HWND window, const HWND* expected, std::size_t count) const {
  const auto at = position_.find(window);
  if (at == position_.end()) return false;
  std::size_t next = at->second + 1;
  for (std::size_t i = 0; i < count; ++i) {
    const HWND wanted = expected[i];
    if (!wanted || !IsWindowVisible(wanted)) continue;
    // Hidden windows in between do not count. The expected ones are the
    // frame's own, so only a stranger costs a visibility query.
    while (next < topDown_.size() && topDown_[next] != wanted && !IsWindowVisible(topDown_[next])) ++next;
    if (next >= topDown_.size() || topDown_[next] != wanted) return false;
    ++next;
  }
  return true;
}

}  // namespace clarivex
