/*
 * TBitBtn turns a premultiplied PixelBuffer into an icon and hands it to the button window with
 * BM_SETIMAGE. SetGlyph builds a 32-bit top-down DIB for the colour and a 1-bit bitmap for the
 * mask, then undoes the premultiplication. It keeps the icon in glyph_ so that the icon lives as
 * long as the button.
 */
#include "forms/bit_btn.h"

#include <cstring>

namespace forms {

TBitBtn::TBitBtn(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top, int width,
                 int height)
    : TButton(owner, parent, caption, left, top, width, height) {}

void TBitBtn::SetGlyph(const PixelBuffer& glyph) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = glyph.Width();
  // A negative height makes the rows top-down, matching PixelBuffer's row order.
  info.bmiHeader.biHeight = -glyph.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  clarivex::UniqueBitmap color(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  clarivex::UniqueBitmap mask(CreateBitmap(glyph.Width(), glyph.Height(), 1, 1, nullptr));
  // If either bitmap fails, the button keeps its previous glyph.
  if (!color || !mask) return;
  // Icons keep their colour apart from their alpha (not premultiplied).
  auto* out = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < glyph.Height(); ++y) {
    const std::uint8_t* in = glyph.Row(y);
    for (int x = 0; x < glyph.Width(); ++x, in += kBytesPerPixel, out += kBytesPerPixel) {
      const int alpha = in[3];
      // Un-premultiplies with rounding: a stored 64 at alpha 128 becomes (64 * 255 + 64) / 128 =
      // 128; fully transparent pixels become black.
      for (int i = 0; i < 3; ++i) out[i] = alpha ? static_cast<std::uint8_t>((in[i] * 255 + alpha / 2) / alpha) : 0;
      out[3] = in[3];
    }
  }
  ICONINFO icon{};
  icon.fIcon = TRUE;
  icon.hbmMask = mask.get();
  icon.hbmColor = color.get();
  clarivex::UniqueIcon created(CreateIconIndirect(&icon));
  if (!created) return;
  SendMessageA(Handle(), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(created.get()));
  // glyph_ is assigned only after BM_SETIMAGE, so the old icon is destroyed once the button
  // already holds the new one.
  glyph_ = std::move(created);
}

}  // namespace forms
