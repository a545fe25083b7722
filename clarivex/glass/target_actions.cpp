/*
 * Carries out and undoes the caption's actions on a target window, recording each one in that
 * window's own properties so any process that finds them can reverse it. Before an action's own
 * mark is set, MarkOwner stamps the current process id in kActionsForProperty; UnmarkOwnerWhenDone
 * drops that stamp only once no topmost, roll-up width or layering mark is left. WindowsMarkedFor
 * finds stamped top-level windows, and UndoTargetActions reverses topmost state, roll-up and
 * opacity in that order before clearing every mark.
 */
#include "glass/target_actions.h"

#include <cstdint>
#include <utility>

#include "glass/window_actions.h"

namespace clarivex {

namespace {

// Changes only the z-order: no move, no resize and no activation.
constexpr UINT kQuietStack = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

// A missing property reads as 0, so every mark stores a nonzero value; this is why the topmost
// mark uses 1 and 2 rather than 0 and 1.
std::uintptr_t PropValue(HWND window, const char* name) {
  return reinterpret_cast<std::uintptr_t>(GetPropA(window, name));
}
void SetPropValue(HWND window, const char* name, std::uintptr_t value) {
  SetPropA(window, name, reinterpret_cast<HANDLE>(value));
}

// Only the roll-up width is checked, because MarkRolledUp sets it last and its presence alone
// means the window is rolled up.
bool AnyActionMarked(HWND window) {
  return PropValue(window, kTopmostWasProperty) != 0 || PropValue(window, kRolledFromWidthProperty) != 0 ||
         PropValue(window, kLayeredByUsProperty) != 0;
}

void MarkOwner(HWND window) { SetPropValue(window, kActionsForProperty, GetCurrentProcessId()); }
void UnmarkOwnerWhenDone(HWND window) {
  if (!AnyActionMarked(window)) RemovePropA(window, kActionsForProperty);
}

struct MarkSearch {
  const char* property;
  DWORD processId;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectMarked(HWND window, LPARAM lParam) {
  auto* search = reinterpret_cast<MarkSearch*>(lParam);
  // Only the low 32 bits are compared. Returning TRUE keeps the enumeration going over every
  // top-level window.
  if (static_cast<DWORD>(PropValue(window, search->property)) == search->processId) search->found.push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> WindowsMarkedFor(const char* property, DWORD processId) {
  // Unmarked windows read 0, so a process id of 0 would match all of them.
  if (processId == 0) return {};
  MarkSearch search{property, processId, {}};
  EnumWindows(CollectMarked, reinterpret_cast<LPARAM>(&search));
  return std::move(search.found);
}

std::vector<HWND> WindowsChangedFor(DWORD processId) { return WindowsMarkedFor(kActionsForProperty, processId); }

bool IsTopmost(HWND window) { return (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

void SetKeptOnTop(HWND window, bool onTop) {
  const std::uintptr_t was = PropValue(window, kTopmostWasProperty);
  if (was == 0) {
    // Marked before the change, so that no way out can miss it.
    MarkOwner(window);
    // 2 means the window was topmost and 1 means it was not, so the mark is never 0, which reads
    // as unmarked.
    SetPropValue(window, kTopmostWasProperty, IsTopmost(window) ? 2 : 1);
  }
  SetWindowPos(window, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, kQuietStack);
  // Example: an ordinary window gets mark 1 and is put on top, so the mark stays. A later
  // SetKeptOnTop(false) finds was == 1, original is false and equals onTop, so both marks go.
  const bool original = (was == 0 ? (PropValue(window, kTopmostWasProperty) == 2) : was == 2);
  if (onTop == original) {
    RemovePropA(window, kTopmostWasProperty);
    UnmarkOwnerWhenDone(window);
  }
}

void MarkRolledUp(HWND window, const RECT& before) {
  MarkOwner(window);
  // A zero width would be stored as 0 and read back as not rolled up.
  SetPropValue(window, kRolledFromHeightProperty, static_cast<std::uint32_t>(before.bottom - before.top));
  // The width last: its presence says the window is rolled up.
  SetPropValue(window, kRolledFromWidthProperty, static_cast<std::uint32_t>(before.right - before.left));
}

bool RolledUpFrom(HWND window, SIZE& before) {
  const std::uintptr_t width = PropValue(window, kRolledFromWidthProperty);
  if (width == 0) return false;
  before.cx = static_cast<LONG>(width);
  before.cy = static_cast<LONG>(PropValue(window, kRolledFromHeightProperty));
  return true;
}

void UnmarkRolledUp(HWND window) {
  RemovePropA(window, kRolledFromWidthProperty);
  RemovePropA(window, kRolledFromHeightProperty);
  UnmarkOwnerWhenDone(window);
}

void UnrollMarked(HWND window) {
  SIZE before{};
  if (!RolledUpFrom(window, before)) return;
  if (IsIconic(window) || IsZoomed(window)) {
    // Its restored rectangle is the rolled-up one: that one gets the old
    // size, in whatever coordinates the placement keeps it.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (GetWindowPlacement(window, &placement)) {
      RECT& normal = placement.rcNormalPosition;
      normal.right = normal.left + before.cx;
      normal.bottom = normal.top + before.cy;
      // Keeps the window minimised or maximised, without activating it, while its restored size
      // changes.
      placement.showCmd = IsIconic(window) ? SW_SHOWMINNOACTIVE : SW_SHOWMAXIMIZED;
      placement.flags = 0;
      SetWindowPlacement(window, &placement);
    }
  } else {
    SetWindowPos(window, nullptr, 0, 0, before.cx, before.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  UnmarkRolledUp(window);
}

bool LayeredByItsProgram(HWND window) {
  return (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0 && PropValue(window, kLayeredByUsProperty) == 0;
}

void SetOpacity(HWND window, int percent) {
  // This is the case where the window has WS_EX_LAYERED set but carries no mark of ours.
  if (LayeredByItsProgram(window)) return;
  const bool ours = PropValue(window, kLayeredByUsProperty) != 0;
  if (percent >= glass::kOpaque) {
    // The window was never layered by us, so it has nothing to undo.
    if (!ours) return;
    const LONG_PTR exStyle = GetWindowLongPtrA(window, GWL_EXSTYLE);
    SetWindowLongPtrA(window, GWL_EXSTYLE, exStyle & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
    RemovePropA(window, kLayeredByUsProperty);
    UnmarkOwnerWhenDone(window);
    // The window draws itself again in full.
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
    return;
  }
  if (!ours) {
    MarkOwner(window);
    SetPropValue(window, kLayeredByUsProperty, 1);
    SetWindowLongPtrA(window, GWL_EXSTYLE, GetWindowLongPtrA(window, GWL_EXSTYLE) | WS_EX_LAYERED);
  }
  SetLayeredWindowAttributes(window, 0, glass::AlphaOfOpacity(percent), LWA_ALPHA);
}

int OpacityOf(HWND window) {
  if (PropValue(window, kLayeredByUsProperty) == 0) return glass::kOpaque;
  BYTE alpha = 255;
  DWORD flags = 0;
  if (!GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) || !(flags & LWA_ALPHA)) return glass::kOpaque;
  // Rounds alpha to the nearest percent: alpha 128 gives (12800 + 127) / 255 = 50, and alpha 255
  // gives 100.
  return (alpha * 100 + 127) / 255;
}

void UndoTargetActions(HWND window) {
  // Without the owner stamp, no action of ours is on this window.
  if (PropValue(window, kActionsForProperty) == 0) return;
  const std::uintptr_t topmostWas = PropValue(window, kTopmostWasProperty);
  // Asking for the original state makes SetKeptOnTop remove the topmost mark itself.
  if (topmostWas != 0) SetKeptOnTop(window, topmostWas == 2);
  UnrollMarked(window);
  SetOpacity(window, glass::kOpaque);
  // These removals clear any mark the steps above left, so the window ends with none of these
  // properties.
  RemovePropA(window, kTopmostWasProperty);
  RemovePropA(window, kLayeredByUsProperty);
  UnmarkRolledUp(window);
  RemovePropA(window, kActionsForProperty);
}

}  // namespace clarivex
