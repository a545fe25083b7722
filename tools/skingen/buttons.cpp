#include <algorithm>
#include <cmath>

#include "glass_look.h"
#include "skin_pieces.h"

namespace {


float rounded_rect_sd(float px, float py, float x0, float y0, float x1, float y1, float rTop, float rBottom) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const float hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
  const float r = py < cy ? rTop : rBottom;
  const float qx = std::abs(px - cx) - hx + r, qy = std::abs(py - cy) - hy + r;
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

float segment_sd(float px, float py, float ax, float ay, float bx, float by, float halfWidth) {
  const float vx = bx - ax, vy = by - ay, wx = px - ax, wy = py - ay;
  const float t = std::clamp((wx * vx + wy * vy) / (vx * vx + vy * vy), 0.f, 1.f);
  const float dx = wx - vx * t, dy = wy - vy * t;
  return std::sqrt(dx * dx + dy * dy) - halfWidth;
}

float box_sd(float px, float py, float cx, float cy, float hx, float hy) {
  const float qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f);
}

// The glyph as a signed distance around the button's centre (cx, cy).
float glyph_sd(ButtonKind kind, float px, float py, float cx, float cy) {
  const float x = px - cx, y = py - cy;
  switch (kind) {
    case ButtonKind::Close:
      return std::min(segment_sd(x, y, -4.5f, -4.f, 4.5f, 4.f, 1.35f),
                      segment_sd(x, y, -4.5f, 4.f, 4.5f, -4.f, 1.35f));
    case ButtonKind::Minimise:
      return box_sd(x, y, 0, 3.5f, 4.5f, 1.3f);
    case ButtonKind::Maximise: {
      const float outer = box_sd(x, y, 0, 0, 5.f, 4.5f);
      const float inner = box_sd(x, y, 0, 1.f, 3.5f, 2.5f);  // top bar 2 px, sides 1.5 px
      return std::max(outer, -inner);
    }
    case ButtonKind::KeepOnTop: {
      // An arrow up against a bar: to the top, and kept there.
      const float bar = box_sd(x, y, 0, -4.f, 4.5f, 1.f);
      const float shaft = segment_sd(x, y, 0, -1.5f, 0, 4.5f, 1.1f);
      const float head = std::min(segment_sd(x, y, -3.5f, 1.5f, 0, -1.8f, 1.1f),
                                  segment_sd(x, y, 3.5f, 1.5f, 0, -1.8f, 1.1f));
      return std::min(bar, std::min(shaft, head));
    }
    case ButtonKind::RollUp: {
      // A bar with a chevron rising into it: the window rolls up to its caption.
      const float bar = box_sd(x, y, 0, -3.5f, 5.f, 1.1f);
      const float chevron = std::min(segment_sd(x, y, -4.f, 4.f, 0, 0.5f, 1.2f), segment_sd(x, y, 4.f, 4.f, 0, 0.5f, 1.2f));
      return std::min(bar, chevron);
    }
  }
  return 1e9f;
}

// The roll-up button of a rolled-up window: the chevron falls from the bar.
float unroll_glyph_sd(float px, float py, float cx, float cy) {
  const float x = px - cx, y = py - cy;
  const float bar = box_sd(x, y, 0, -3.5f, 5.f, 1.1f);
  const float chevron = std::min(segment_sd(x, y, -4.f, 0.5f, 0, 4.f, 1.2f), segment_sd(x, y, 4.f, 0.5f, 0, 4.f, 1.2f));
  return std::min(bar, chevron);
}

// Two smaller windows, the front one lower left of the one behind: the
// restore glyph.
float restore_glyph_sd(float px, float py, float cx, float cy) {
  const float x = px - cx, y = py - cy;
  const auto window = [&](float ox, float oy) {
    const float outer = box_sd(x, y, ox, oy, 3.5f, 3.f);
    const float inner = box_sd(x, y, ox, oy + 0.75f, 2.f, 1.5f);  // top bar 1.5 px, sides 1.5 px
    return std::max(outer, -inner);
  };
  const float front = window(-1.5f, 1.5f);
  // The window behind shows only where the front one does not cover it.
  const float behind = std::max(window(1.5f, -1.5f), -box_sd(x, y, -1.5f, 1.5f, 4.5f, 4.f));
  return std::min(front, behind);
}

struct ButtonColours {
  Rgba top, bottom;  // body gradient
  Rgba glyph;
  float gloss;       // strength of the upper-half gloss
};

// The keep-on-top button while its window is on top: lit amber, so that the
// state shows at a glance, in every frame.
ButtonColours lit_colours(int frame) {
  const Rgba white = rgba255(255, 255, 255, 255);
  switch (frame) {
    case 0: return ButtonColours{rgba255(255, 226, 150, 240), rgba255(214, 140, 24, 245), white, 0.5f};
    case 1: return ButtonColours{rgba255(255, 240, 180, 250), rgba255(240, 166, 40, 250), white, 0.55f};
    case 2: return ButtonColours{rgba255(170, 104, 20, 250), rgba255(214, 146, 40, 250), rgba255(255, 244, 220, 255), 0.2f};
    default: return ButtonColours{rgba255(240, 228, 200, 150), rgba255(206, 184, 140, 160), rgba255(120, 104, 80, 230), 0.35f};
  }
}

ButtonColours colours_for(ButtonKind kind, int frame) {
  const bool close = kind == ButtonKind::Close;
  const Rgba white = rgba255(255, 255, 255, 255);
  switch (frame) {
    case 0:  // normal
      return close ? ButtonColours{rgba255(226, 128, 106, 240), rgba255(178, 40, 24, 245), white, 0.45f}
                   : ButtonColours{rgba255(214, 230, 246, 150), rgba255(120, 150, 190, 170), white, 0.5f};
    case 1:  // hot
      return close ? ButtonColours{rgba255(255, 166, 130, 250), rgba255(232, 64, 28, 250), white, 0.55f}
                   : ButtonColours{rgba255(186, 230, 255, 235), rgba255(56, 150, 222, 240), white, 0.55f};
    case 2:  // pressed
      return close ? ButtonColours{rgba255(150, 44, 30, 250), rgba255(196, 66, 40, 250), rgba255(255, 230, 225, 255), 0.2f}
                   : ButtonColours{rgba255(60, 104, 160, 240), rgba255(96, 150, 206, 240), rgba255(235, 245, 255, 255), 0.2f};
    default:  // inactive
      return close ? ButtonColours{rgba255(226, 214, 214, 140), rgba255(190, 170, 172, 150), rgba255(120, 110, 112, 230), 0.35f}
                   : ButtonColours{rgba255(228, 236, 244, 110), rgba255(188, 200, 214, 120), rgba255(112, 120, 132, 230), 0.35f};
  }
}

}  // namespace

namespace {

const clarivex::glass::ButtonGeometry& geometry_of(ButtonKind kind, const ArtScale& art) {
  using namespace clarivex::glass;
  switch (kind) {
    case ButtonKind::Close: return art.geometry.buttons[kCloseButton];
    case ButtonKind::Minimise: return art.geometry.buttons[kMinimiseButton];
    case ButtonKind::KeepOnTop: return art.geometry.buttons[kKeepOnTopButton];
    case ButtonKind::RollUp: return art.geometry.buttons[kRollUpButton];
    case ButtonKind::Maximise: break;
  }
  return art.geometry.buttons[kMaximiseButton];
}

}  // namespace

int button_width(ButtonKind kind, int dpi) { return geometry_of(kind, art_scale(dpi)).width; }

// The button is painted in units (96-dpi pixels): a pixel's centre is
// divided by the scale, distances are in units, and only the outline's
// anti-aliasing is measured in pixels.
Image make_button_sprite(ButtonKind kind, int dpi) {
  const ArtScale art = art_scale(dpi);
  const float s = art.scale;
  const clarivex::glass::ButtonGeometry& at = geometry_of(kind, art);
  const int w = at.width;
  const int frameRows = at.height;
  const int frames = kind == ButtonKind::Close || kind == ButtonKind::Minimise ? 4 : 8;
  Image image(w, frames * frameRows);
  const float wu = w / s;  // the width in units
  const float cx = w / 2.f / s, cy = 11.f;
  for (int frame = 0; frame < frames; ++frame) {
    const bool second = frame >= 4;
    const ButtonColours c = kind == ButtonKind::KeepOnTop && second ? lit_colours(frame % 4) : colours_for(kind, frame % 4);
    const float push = frame % 4 == 2 ? 0.5f : 0.f;  // a pressed glyph sinks a little
    for (int y = 0; y < frameRows; ++y) {
      // The frames copy the sprite over the caption: carry the glass beneath.
      const Rgba glass = caption_glass_at_row(at.top + y, art);
      for (int x = 0; x < w; ++x) {
        const float px = (x + 0.5f) / s, py = (y + 0.5f) / s;
        const float sd = rounded_rect_sd(px, py, 0.f, 0.f, wu, 22.f, 1.f, 5.f);
        const float cover = clamp01(0.5f - sd * s);
        Rgba body = mix(c.top, c.bottom, smoothstep(0.f, 22.f, py));
        if (py < 10.5f) body = over(Rgba{1, 1, 1, c.gloss * (1 - py / 14.f)}, body);
        const float rim = 1 - smoothstep(1.f, 2.2f, -sd);
        body = over(Rgba{1, 1, 1, 0.5f * rim}, body);
        const float outline = 1 - smoothstep(0.4f, 1.3f, -sd);
        body = over(rgba255(24, 34, 56, static_cast<int>(220 * outline)), body);
        const float gy = cy + push;
        const float g = !second || kind == ButtonKind::KeepOnTop ? glyph_sd(kind, px, py, cx, gy)
                        : kind == ButtonKind::RollUp             ? unroll_glyph_sd(px, py, cx, gy)
                                                                 : restore_glyph_sd(px, py, cx, gy);
        const Rgba glyphShadow{0.05f, 0.07f, 0.12f, 0.7f * clamp01(1.4f - g) * c.glyph.a};
        const Rgba glyph{c.glyph.r, c.glyph.g, c.glyph.b, c.glyph.a * clamp01(0.5f - g * s)};
        body = over(glyph, over(glyphShadow, body));
        body.a *= cover;
        image.at(x, frame * frameRows + y) = over(body, glass);
      }
    }
  }
  return image;
}

Image make_button_glow(ButtonKind kind, int dpi) {
  const ArtScale art = art_scale(dpi);
  const float s = art.scale;
  const clarivex::glass::ButtonGeometry& at = geometry_of(kind, art);
  const int w = at.width;
  const int reachX = art.geometry.glowReachX, reachY = art.geometry.glowReachY;
  Image image(w + 2 * reachX, at.height + 2 * reachY);
  // The button's body in units, as the sprite paints it.
  const float x0 = reachX / s, y0 = reachY / s;
  const float x1 = (reachX + w) / s, y1 = y0 + 22.f;
  const Rgba colour = kind == ButtonKind::Close ? rgba255(255, 130, 70, 255) : rgba255(110, 210, 255, 255);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const float sd = rounded_rect_sd((x + 0.5f) / s, (y + 0.5f) / s, x0, y0, x1, y1, 1.f, 5.f);
      // A halo round the button, only a breath over the button itself so
      // its glyph stays clear under this topmost window.
      const float a = sd > 0 ? 0.8f * (1 - smoothstep(0.f, 5.5f, sd)) : 0.16f + 0.5f * (1 - smoothstep(0.f, 3.f, -sd));
      image.at(x, y) = Rgba{colour.r, colour.g, colour.b, a};
    }
  }
  return image;
}
