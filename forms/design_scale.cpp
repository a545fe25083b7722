/*
 * Converts design units (96-dpi pixels) to screen pixels by rounding each edge, and places a child
 * by scaling its edges in form coordinates before subtracting the parent's scaled origin.
 */
#include "forms/design_scale.h"

#include <cstdint>

namespace forms {

DesignScale::DesignScale(int dpi) : dpi_(dpi > kDesignDpi ? dpi : kDesignDpi) {}

int DesignScale::Pixels(int designUnits) const {
  // 64-bit: a design coordinate near the int range times the density must
  // not overflow before the division.
  const std::int64_t product = static_cast<std::int64_t>(designUnits) * dpi_;
  const std::int64_t half = kDesignDpi / 2;
  // Rounds halves away from zero on both signs: at 144 dpi, 11 gives (1584 + 48) / 96 = 17, and
  // -11 gives -17.
  const std::int64_t rounded = product >= 0 ? (product + half) / kDesignDpi : -((-product + half) / kDesignDpi);
  return static_cast<int>(rounded);
}

ScaledRect DesignScale::ChildBounds(ScaledPoint parentOrigin, const ScaledRect& child) const {
  const int left = parentOrigin.x + child.left;
  const int top = parentOrigin.y + child.top;
  const int parentLeft = Pixels(parentOrigin.x);
  const int parentTop = Pixels(parentOrigin.y);
  const int scaledLeft = Pixels(left);
  const int scaledTop = Pixels(top);
  // Example at 144 dpi, with the parent at x 11 and the child at left 5, width 10: Pixels(11) =
  // 17, Pixels(16) = 24, Pixels(26) = 39, so the child's left is 7 and its width is 15.
  return {scaledLeft - parentLeft, scaledTop - parentTop, Pixels(left + child.width) - scaledLeft,
          Pixels(top + child.height) - scaledTop};
}

}  // namespace forms
