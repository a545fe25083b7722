/*
 * Paints a preview screenshot: a synthetic desktop, a blurred and lit copy of it as the backdrop,
 * and two frames assembled from slices of the skin images, written out as a PNG. Skin paints each
 * image once, and draw_frame builds each frame from it. With blur on, draw_frame first copies the
 * backdrop under the glass part of the four strips. It then blends the caption and side strips
 * over the screen, paints the target rectangle and, for a hot close button, its glow. copy
 * replaces pixels outright, as the frames do with sprites, while blend composites with over.
 */
#include "preview.h"

#include <cmath>
#include <cstdio>

#include "skin_pieces.h"

namespace {

// Each image is painted once, with the makers' default arguments, and shared by both frames.
struct Skin {
  Image sheet = make_glass_form();
  Image close = make_button_sprite(ButtonKind::Close);
  Image min = make_button_sprite(ButtonKind::Minimise);
  Image max = make_button_sprite(ButtonKind::Maximise);
  Image closeGlow = make_button_glow(ButtonKind::Close);
  Image textGlow = make_text_glow();
  Image light = make_lighting(0);
};

// A copy that replaces colour and alpha, clipped to the destination, like
// BitBlt with SRCCOPY on 32-bit bitmaps.
void copy(const Image& src, int sx, int sy, int w, int h, Image& dst, int dx, int dy) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int tx = dx + x, ty = dy + y, fx = sx + x, fy = sy + y;
      if (tx < 0 || ty < 0 || tx >= dst.width || ty >= dst.height) continue;
      // Source pixels past the source's right or bottom edge come out transparent. sx and sy must
      // not be negative.
      dst.at(tx, ty) = (fx < src.width && fy < src.height) ? src.at(fx, fy) : Rgba{};
    }
  }
}

void blend(const Image& src, Image& dst, int dx, int dy) {
  for (int y = 0; y < src.height; ++y) {
    for (int x = 0; x < src.width; ++x) {
      const int tx = dx + x, ty = dy + y;
      if (tx >= 0 && ty >= 0 && tx < dst.width && ty < dst.height) dst.at(tx, ty) = over(src.at(x, y), dst.at(tx, ty));
    }
  }
}

struct Slice {
  int l, t, r, b;
};

// Places the slice at every grid point from (x0, y0) while below (xEnd, yEnd). A step of 1 << 20
// with an end of start + 1 places a single column or row. For example, x0 0, xStep 24 and xEnd 50
// place copies at 0, 24 and 48, the last one clipped by copy.
void tile(const Skin& s, Slice sl, Image& dst, int x0, int xStep, int xEnd, int y0, int yStep, int yEnd) {
  for (int x = x0; x < xEnd; x += xStep) {
    for (int y = y0; y < yEnd; y += yStep) copy(s.sheet, sl.l, sl.t, sl.r - sl.l, sl.b - sl.t, dst, x, y);
  }
}

Image caption_strip(const Skin& s, int w, bool active, int hotButton, int titleWidth) {
  const int h = 41;
  Image img(w, h + 1);
  // The layers go from the tiled middle to the top row, the left and right columns, and then the
  // corners, buttons, title glow and icon; each later copy overwrites the earlier ones.
  tile(s, {64, 64, 88, 88}, img, 0, 24, w, 0, 24, h);
  tile(s, {90, 0, 114, 24}, img, 0, 24, w, 0, 1 << 20, 1);
  tile(s, {0, 27, 22, 51}, img, 0, 1 << 20, 1, 0, 24, h);
  tile(s, {247, 22, 279, 46}, img, w - 32, 1 << 20, w - 31, 0, 24, h);
  copy(s.sheet, 0, 0, 27, 25, img, 0, 0);
  copy(s.sheet, 247, 0, 32, 24, img, w - 32, 0);
  const Image* sprites[3] = {&s.close, &s.min, &s.max};
  // The offsets count from the strip's right edge, in the order of sprites.
  const int lefts[3] = {-86, -153, -117}, widths[3] = {59, 37, 33};
  for (int i = 0; i < 3; ++i) {
    // The frames are stacked 25 rows each. For example, a hot close button uses frame 1, rows
    // 25..49; the others use 0 when active and 3 when inactive.
    const int frame = hotButton == i ? 1 : (active ? 0 : 3);
    copy(*sprites[i], 0, frame * 25, widths[i], 25, img, w + lefts[i], 13);
  }
  const int x = 52, y = 17, hg = s.textGlow.height;
  // The 14-column middle of the glow is tiled every 13 pixels, and the two caps are copied
  // afterwards, so they overwrite the tiled middle at both ends.
  for (int k = 0; k < titleWidth - 6; k += 13) copy(s.textGlow, 18, 0, 14, hg, img, x + k, y - 3);
  copy(s.textGlow, 0, 0, 15, hg, img, x - 12, y - 3);
  copy(s.textGlow, 48, 0, 14, hg, img, x + titleWidth - 6, y - 3);
  // A stand-in for the window's small icon.
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 16; ++c) {
      const bool border = r == 0 || c == 0 || r == 15 || c == 15;
      img.at(31 + c, 19 + r) = border ? rgba255(40, 70, 140, 255) : rgba255(90 + 8 * c, 150 + 5 * r, 230, 255);
    }
  }
  // The extra row of the strip bitmap is never shown.
  Image shown(w, h);
  // Only the first h rows are kept, which drops the extra bottom row.
  copy(img, 0, 0, w, h, shown, 0, 0);
  return shown;
}

Image side_strip(const Skin& s, int index, int w, int h) {
  Image img(w + 1, h + 1);
  // draw_frame passes index 1 for the left strip, 2 for the bottom and 3 for the right.
  if (index == 1) {
    tile(s, {17, 32, 33, 48}, img, 0, 16, w, 0, 16, h);
    tile(s, {0, 32, 24, 56}, img, 0, 1 << 20, 1, 0, 24, h);
  } else if (index == 2) {
    tile(s, {32, 200, 56, 224}, img, 12, 24, w, 0, 24, h);
    tile(s, {32, 210, 64, 245}, img, 12, 32, w, h - 35, 1 << 20, h - 34);
    copy(s.sheet, 0, 210, 27, 35, img, 0, h - 35);
    copy(s.sheet, 238, 210, 41, 35, img, w - 41, h - 35);
  } else {
    tile(s, {238, 32, 255, 56}, img, 0, 17, w, 0, 24, h);
    tile(s, {258, 27, 279, 51}, img, w - 21, 1 << 20, w - 20, 0, 24, h);
  }
  // The extra row and column of the strip bitmaps are never shown.
  Image shown(w, h);
  copy(img, 0, 0, w, h, shown, 0, 0);
  return shown;
}

Image desktop(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float u = x / float(w), v = y / float(h);
      // The desktop is a blue-to-green vertical gradient with two hard-edged discs. The lower 15%
      // has lighter squares checkered every 40 pixels, giving the blur something to smear.
      Rgba p = mix(rgba255(28, 92, 150, 255), rgba255(20, 140, 110, 255), v);
      const float d1 = std::hypot(u - 0.25f, v - 0.3f), d2 = std::hypot(u - 0.8f, v - 0.75f);
      p = over(Rgba{1.f, 0.8f, 0.3f, d1 < 0.18f ? 0.85f : 0.f}, p);
      p = over(Rgba{0.9f, 0.2f, 0.35f, d2 < 0.2f ? 0.8f : 0.f}, p);
      if ((x / 40 + y / 40) % 2 == 0 && v > 0.85f) p = over(Rgba{1, 1, 1, 0.3f}, p);
      img.at(x, y) = p;
    }
  }
  return img;
}

// A box blur and a quarter of light, the backdrop look with blur on.
Image blurred_and_lit(const Image& src, const Image& light) {
  Image tmp = src, out = src;
  const int r = 4;
  // This is a separable box blur with 9 taps (radius 4), clamped at the edges. Pass 0 runs across
  // from src into tmp, and pass 1 runs down from tmp into out. The result is fully opaque.
  for (int pass = 0; pass < 2; ++pass) {
    const Image& in = pass == 0 ? src : tmp;
    Image& o = pass == 0 ? tmp : out;
    for (int y = 0; y < src.height; ++y) {
      for (int x = 0; x < src.width; ++x) {
        Rgba acc;
        int n = 0;
        for (int k = -r; k <= r; ++k) {
          const int xx = pass == 0 ? std::clamp(x + k, 0, src.width - 1) : x;
          const int yy = pass == 1 ? std::clamp(y + k, 0, src.height - 1) : y;
          const Rgba& p = in.at(xx, yy);
          acc.r += p.r, acc.g += p.g, acc.b += p.b, ++n;
        }
        o.at(x, y) = {acc.r / n, acc.g / n, acc.b / n, 1};
      }
    }
  }
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      // Light is read 4 pixels down and to the right, so it must be at least 4 larger than the
      // screen in both directions. 2048 x 1280 covers 980 x 640.
      const Rgba& l = light.at(x + 4, y + 4);
      Rgba& p = out.at(x, y);
      p = {0.75f * p.r + 0.25f * l.r, 0.75f * p.g + 0.25f * l.g, 0.75f * p.b + 0.25f * l.b, 1};
    }
  }
  return out;
}

// One frame around the target rectangle (l, t, r, b), caption height 21.
void draw_frame(const Skin& s, Image& screen, const Image& blurred, int l, int t, int r, int b, bool active,
                bool blur, int hotButton, int titleWidth) {
  const int c = 21;
  struct Placement {
    int x, y, w, h;
  };
  // For l = 60 and r = 420 the caption strip starts at x 41 and is 403 wide. It is 41 rows tall,
  // ending at row t + c.
  const Placement strips[4] = {{l - 19, t + c - 40, (r - l) + 43, 41},
                               {l - 19, t + c + 1, 21, (b - t) - c - 5},
                               {l - 19, b - 4, (r - l) + 43, 27},
                               {r - 1, t + c + 1, 25, (b - t) - c - 5}};
  // These adjustments shrink each strip's rectangle to where its glass lies before the backdrop is
  // copied. For example, the caption moves 12 right and 12 down and loses 32 columns and 12 rows.
  const int adjust[4][4] = {{12, 12, -32, -12}, {8, 1, 0, -1}, {12, 1, -30, -12}, {0, 1, -18, -1}};
  if (blur) {
    for (int i = 0; i < 4; ++i) {
      const Placement& p = strips[i];
      copy(blurred, p.x + adjust[i][0], p.y + adjust[i][1], p.w + adjust[i][2], p.h + adjust[i][3], screen,
           p.x + adjust[i][0], p.y + adjust[i][1]);
    }
  }
  blend(caption_strip(s, strips[0].w, active, hotButton, titleWidth), screen, strips[0].x, strips[0].y);
  for (int i = 1; i < 4; ++i) blend(side_strip(s, i, strips[i].w, strips[i].h), screen, strips[i].x, strips[i].y);
  // The target itself, its native caption clipped away.
  for (int y = t + c + 1; y < b; ++y) {
    for (int x = l; x < r; ++x) {
      const bool edge = x == l || x == r - 1 || y == b - 1 || y == t + c + 1;
      screen.at(x, y) = edge ? rgba255(150, 150, 150, 255) : rgba255(250, 250, 250, 255);
    }
  }
  // The glow is placed 6 left and 5 up of the close sprite, which sits at strip width - 86 and row
  // 13.
  if (hotButton == 0) blend(s.closeGlow, screen, strips[0].x + strips[0].w - 86 - 6, strips[0].y + 13 - 5);
  std::printf("TITLE %d %d\n", strips[0].x + 52, strips[0].y + 17);
}

}  // namespace

void write_preview(const std::string& path) {
  const Skin skin;
  Image screen = desktop(980, 640);
  const Image blurred = blurred_and_lit(screen, skin.light);
  // The first frame is inactive, without blur and with no hot button. The second is active,
  // blurred and has its close button hot; it is drawn later and overlaps the first.
  draw_frame(skin, screen, blurred, 60, 60, 420, 300, false, false, -1, 150);
  draw_frame(skin, screen, blurred, 360, 250, 900, 580, true, true, 0, 170);
  write_png_rgba(path, screen);
}
