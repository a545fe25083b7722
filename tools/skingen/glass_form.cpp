#include "glass_look.h"
#include "skin_pieces.h"

// Every slice that the frames cut keeps, in this sheet, the distance to the
// glass edges it gets in the strips (left-anchored slices from the left,
// right-anchored ones from the right), and the glass is uniform along every
// direction in which a slice is tiled. So the sheet itself is simply a small
// frame: its slices reassemble into frames of any size without seams.
//
// No pixel is fully transparent: a layered window lets clicks through its
// alpha-0 pixels, and the frame's resize bands (the caption's top rows, the
// outer edges) lie in the soft shadow. An alpha of 1 in 255 is invisible and
// still takes the mouse.
Image make_glass_form(int dpi) {
  const ArtScale art = art_scale(dpi);
  const int width = art.geometry.sheetWidth, height = art.geometry.sheetHeight;
  constexpr float kLeastAlpha = 1.2f / 255;
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Rgba pixel = frame_look(distances_in(x, y, width, height, art), art.scale);
      if (pixel.a < kLeastAlpha) pixel.a = kLeastAlpha;
      image.at(x, y) = pixel;
    }
  }
  return image;
}
