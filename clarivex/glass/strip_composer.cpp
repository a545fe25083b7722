#include "glass/strip_composer.h"

namespace clarivex::glass {
namespace {

// `slice` at (x, y) for x = x0, x0 + dx, ... while x < w.
void TileAcross(PixelView bitmap, PixelView skin, Slice slice, int x0, int dx, int w, int y) {
  for (int x = x0; x < w; x += dx) PutSlice(bitmap, skin, slice, x, y);
}

// `slice` at (x, y) for y = y0, y0 + dy, ... while y < h.
void TileDown(PixelView bitmap, PixelView skin, Slice slice, int x, int y0, int dy, int h) {
  for (int y = y0; y < h; y += dy) PutSlice(bitmap, skin, slice, x, y);
}

// Both at once: every (x, y) of the two progressions.
void TileArea(PixelView bitmap, PixelView skin, Slice slice, int x0, int dx, int w, int y0,
              int dy, int h) {
  for (int y = y0; y < h; y += dy) TileAcross(bitmap, skin, slice, x0, dx, w, y);
}

}  // namespace

void PutSlice(PixelView bitmap, PixelView glassForm, Slice slice, int x, int y) {
  const SliceRect& s = kSkinSlices[slice];
  CopyPixels(bitmap, x, y, glassForm, s.left, s.top, s.Width(), s.Height());
}

void ComposeStripTiles(int index, PixelView bitmap, int w, int h, PixelView glassForm) {
  const PixelView& skin = glassForm;
  switch (index) {
    case kCaptionStrip:
      TileArea(bitmap, skin, CaptionFill, 0, 24, w, 0, 24, h);
      TileAcross(bitmap, skin, CaptionTop, 0, 24, w, 0);
      TileDown(bitmap, skin, CaptionLeft, 0, 0, 24, h);
      TileDown(bitmap, skin, CaptionRight, w - 32, 0, 24, h);
      PutSlice(bitmap, skin, CaptionTopLeft, 0, 0);
      PutSlice(bitmap, skin, CaptionTopRight, w - 32, 0);
      break;
    case kLeftStrip:
      TileArea(bitmap, skin, LeftFill, 0, 16, w, 0, 16, h);
      TileDown(bitmap, skin, LeftEdge, 0, 0, 24, h);
      break;
    case kBottomStrip:
      TileArea(bitmap, skin, BottomFill, 12, 24, w, 0, 24, h);
      TileAcross(bitmap, skin, BottomEdge, 12, 32, w, h - 35);
      PutSlice(bitmap, skin, BottomLeft, 0, h - 35);
      PutSlice(bitmap, skin, BottomRight, w - 41, h - 35);
      break;
    case kRightStrip:
      TileArea(bitmap, skin, RightFill, 0, 17, w, 0, 24, h);
      TileDown(bitmap, skin, RightEdge, w - 21, 0, 24, h);
      break;
    default:
      break;
  }
}

}  // namespace clarivex::glass
