// Text drawing for caption tests: 7 pixels per character, 13 rows tall, each
// character a black 5 x 9 block with one grey pixel beside it.
#pragma once

#include <string>
#include <string_view>

#include "glass/caption_composer.h"
#include "pixel_image.h"

namespace clarivex::glass::testing {

class FakeCaptionText : public CaptionText {
 public:
  static constexpr int kAdvance = 7;
  static constexpr int kHeight = 13;
  static constexpr std::uint32_t kGrey = 0x00808080u;

  int Width(std::string_view text) override { return static_cast<int>(text.size()) * kAdvance; }
  int Height(std::string_view) override { return kHeight; }
  PixelView Render(std::string_view text, int x, int y, int width, int height) override {
    ++renders;
    rendered = std::string(text);
    if (image.Width() != width || image.Height() != height) image = PixelImage(width, height);
    image.Fill(0x00FFFFFFu);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int left = x + static_cast<int>(i) * kAdvance;
      FillPixels(image.View(), left, y + 2, 5, 9, 0);
      if (left + 5 < width) image.At(left + 5, y + 2) = kGrey;
    }
    return image.View();
  }

  int renders = 0;
  std::string rendered;
  PixelImage image;
};

}  // namespace clarivex::glass::testing
