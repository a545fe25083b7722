#include "glass/strip_composer.h"

namespace clarivex::glass {
namespace {

// Lays one slice of the sheet as tiles.
struct Tiler {
  PixelView bitmap;
  PixelView skin;
  const FrameGeometry& g;

  int W(Slice s) const { return g.slices[s].Width(); }
  int H(Slice s) const { return g.slices[s].Height(); }
  void Put(Slice s, int x, int y) const { PutSlice(bitmap, skin, s, x, y, g); }
  // `s` at (x, y) for x = x0, x0 + its width, ... while x < w.
  void Across(Slice s, int x0, int w, int y) const {
    for (int x = x0; x < w; x += W(s)) Put(s, x, y);
  }
  // `s` at (x, y) for y = y0, y0 + its height, ... while y < h.
  void Down(Slice s, int x, int y0, int h) const {
    for (int y = y0; y < h; y += H(s)) Put(s, x, y);
  }
  // Both at once: every (x, y) of the two progressions.
  void Area(Slice s, int x0, int w, int h) const {
    for (int y = 0; y < h; y += H(s)) Across(s, x0, w, y);
  }
};

}  // namespace

void PutSlice(PixelView bitmap, PixelView glassForm, Slice slice, int x, int y, const FrameGeometry& g) {
  const SliceRect& s = g.slices[slice];
  CopyPixels(bitmap, x, y, glassForm, s.left, s.top, s.Width(), s.Height());
}

void ComposeStripTiles(int index, PixelView bitmap, int w, int h, PixelView glassForm, const FrameGeometry& g) {
  const Tiler t{bitmap, glassForm, g};
  switch (index) {
    case kCaptionStrip:
      t.Area(CaptionFill, 0, w, h);
      t.Across(CaptionTop, 0, w, 0);
      t.Down(CaptionLeft, 0, 0, h);
      t.Down(CaptionRight, w - t.W(CaptionRight), 0, h);
      t.Put(CaptionTopLeft, 0, 0);
      t.Put(CaptionTopRight, w - t.W(CaptionTopRight), 0);
      break;
    case kLeftStrip:
      t.Area(LeftFill, 0, w, h);
      t.Down(LeftEdge, 0, 0, h);
      break;
    case kBottomStrip:
      t.Area(BottomFill, g.bottomTilesFrom, w, h);
      t.Across(BottomEdge, g.bottomTilesFrom, w, h - t.H(BottomEdge));
      t.Put(BottomLeft, 0, h - t.H(BottomLeft));
      t.Put(BottomRight, w - t.W(BottomRight), h - t.H(BottomRight));
      break;
    case kRightStrip:
      t.Area(RightFill, 0, w, h);
      t.Down(RightEdge, w - t.W(RightEdge), 0, h);
      break;
    default:
      break;
  }
}

}  // namespace clarivex::glass
