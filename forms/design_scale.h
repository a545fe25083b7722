// Forms are designed at 96 dots per inch: their positions, sizes and font
// heights are given in pixels of a 96-dpi screen. On a screen of another
// pixel density every one of them is multiplied by the same factor, so that
// text, controls and the gaps between them grow together.
//
// Edges, not sizes, are scaled: a control's right edge is the scaled design
// right edge, and its width what lies between its scaled edges. Scaling is
// strictly increasing, so controls that touch in the design still touch,
// controls apart stay apart (by at least one pixel), and a control inside
// another stays inside. Children are placed in their form's coordinates and
// then made relative to their parent, so that a control in a group box lines
// up with one beside the box exactly as in the design.
#pragma once

namespace forms {

constexpr int kDesignDpi = 96;

// A point or rectangle in design units (96-dpi pixels) or in pixels.
struct ScaledPoint {
  int x = 0;
  int y = 0;
};
struct ScaledRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

class DesignScale {
 public:
  // The screen's dots per inch. Densities below 96 count as 96: forms are
  // never drawn smaller than designed, where shrinking would merge controls
  // that lie one pixel apart (and a screen that reports none is taken to be
  // the designed one).
  explicit DesignScale(int dpi = kDesignDpi);

  int Dpi() const { return dpi_; }
  bool IsIdentity() const { return dpi_ == kDesignDpi; }

  // A coordinate, length or font height in pixels, rounded to the nearest
  // pixel, halves away from zero (as MulDiv rounds): 11 at 144 dpi is 17,
  // and a font height of -11 is -17.
  int Pixels(int designUnits) const;

  // A child control's rectangle in pixels relative to its parent's client
  // area. parentOrigin: where the parent's client area lies in its form's
  // client area, in design units; child: the child's design rectangle
  // relative to the parent.
  ScaledRect ChildBounds(ScaledPoint parentOrigin, const ScaledRect& child) const;

 private:
  int dpi_;
};

}  // namespace forms
