// What the caption's window actions do to a target, apart from the windows:
// the rectangle a roll-up gives it and takes back, what ends a roll-up, and
// the opacity steps of the wheel.
#pragma once

#include <cstdint>

#include "glass/strip_layout.h"

namespace clarivex::glass {

// A rolled-up window keeps only the band its caption region hides: `band`
// rows from its top (the clip height), so that the frame's caption strip is
// all that shows of it. Left, top and width stay.
constexpr ScreenRect RolledUpRect(const ScreenRect& r, int band) {
  return ScreenRect{r.left, r.top, r.right, r.top + band};
}

// Unrolling gives the window its size from before the roll-up back where it
// now is: exactly the old rectangle when it was not moved meanwhile.
constexpr ScreenRect UnrolledRect(const ScreenRect& before, const ScreenRect& now) {
  return ScreenRect{now.left, now.top, now.left + (before.right - before.left), now.top + (before.bottom - before.top)};
}

// A roll-up in progress: the rectangle to give back and the size the window
// took when rolled up (its program may keep it larger than asked).
struct RollUp {
  bool rolled = false;
  ScreenRect before{};
  int rolledWidth = 0;
  int rolledHeight = 0;
};

// Whether the window's state `now` ends the roll-up: it was maximised, or
// its size changed from the rolled-up one (its program resized it). A move
// keeps it rolled up.
constexpr bool RollUpEnds(const RollUp& r, const ScreenRect& now, bool maximised) {
  if (!r.rolled) return false;
  return maximised || now.right - now.left != r.rolledWidth || now.bottom - now.top != r.rolledHeight;
}

// A window maximised while rolled up restores to the size it had rolled up
// where the platform's restore rectangle cannot be changed from outside
// (another process's window under Wine): that restore is the one that gets
// the size from before the roll-up. Any other size is its own.
constexpr bool RestoredToRolledSize(const RollUp& r, const ScreenRect& now) {
  return r.rolled && !RollUpEnds(r, now, /*maximised=*/false);
}

// Opacity by the wheel, in percent of opaque: each turn away from the user
// (a positive delta) one step more opaque, each turn towards one step less,
// never below the floor that keeps the window visible and never above
// opaque. A turn counts its notches (120 a notch); a fine wheel's part of a
// notch counts as one.
constexpr int kOpaque = 100;
constexpr int kOpacityStep = 10;
constexpr int kOpacityFloor = 30;
constexpr int kWheelNotch = 120;

constexpr int OpacityAfterWheel(int percent, int wheelDelta) {
  if (wheelDelta == 0) return percent;
  int notches = wheelDelta / kWheelNotch;
  if (notches == 0) notches = wheelDelta > 0 ? 1 : -1;
  const int next = percent + notches * kOpacityStep;
  return next < kOpacityFloor ? kOpacityFloor : next > kOpaque ? kOpaque : next;
}

// The layered window's constant alpha for an opacity in percent.
constexpr std::uint8_t AlphaOfOpacity(int percent) {
  return static_cast<std::uint8_t>((percent * 255 + 50) / 100);
}

}  // namespace clarivex::glass
