/*
 * Holds font settings and builds the GDI font from them only when Handle is asked for. Every
 * setter goes through Changed, which drops that handle and calls OnChange, so the next Handle call
 * builds a fresh font. Size and Height convert through the screen's vertical pixels per inch.
 */
#include "forms/font.h"

#include <cstring>

namespace forms {

TFont::TFont() = default;

// Copies the settings only: not the GDI handle, which the copy builds itself, and not OnChange, so
// a copy never calls its source's listener.
TFont::TFont(const TFont& other)
    : name_(other.name_),
      height_(other.height_),
      charset_(other.charset_),
      color_(other.color_),
      bold_(other.bold_),
      italic_(other.italic_) {}

TFont& TFont::operator=(const TFont& other) {
  if (this != &other) {
    name_ = other.name_;
    height_ = other.height_;
    charset_ = other.charset_;
    color_ = other.color_;
    bold_ = other.bold_;
    italic_ = other.italic_;
    // Keeps this font's own OnChange and fires it, so the owner of the font re-applies it.
    Changed();
  }
  return *this;
}

int TFont::ScreenPixelsPerInch() {
  // Measured once per process; 96 when no screen DC can be had.
  static const int ppi = [] {
    clarivex::WindowDc screen(nullptr);
    return screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 96;
  }();
  return ppi;
}

void TFont::SetName(const std::string& name) {
  name_ = name;
  Changed();
}
void TFont::SetHeight(int height) {
  height_ = height;
  Changed();
}
// Height -11 at 96 ppi: MulDiv(-11, 72, 96) = -8.25, which rounds to -8, giving 8 points.
int TFont::Size() const { return -MulDiv(height_, 72, ScreenPixelsPerInch()); }
// SetSize(8) at 96 ppi: MulDiv(8, 96, 72) = 10.67, which rounds to 11, giving height -11.
void TFont::SetSize(int points) { SetHeight(-MulDiv(points, ScreenPixelsPerInch(), 72)); }
void TFont::SetCharset(BYTE charset) {
  charset_ = charset;
  Changed();
}
void TFont::SetColor(COLORREF color) {
  color_ = color;
  Changed();
}
void TFont::SetBold(bool bold) {
  bold_ = bold;
  Changed();
}
void TFont::SetItalic(bool italic) {
  italic_ = italic;
  Changed();
}

void TFont::AssignLogFont(const LOGFONTA& font) {
  name_ = font.lfFaceName;
  height_ = font.lfHeight;
  // Weights from FW_BOLD (700) up count as bold; semibold and lighter do not.
  bold_ = font.lfWeight >= FW_BOLD;
  italic_ = font.lfItalic != 0;
  charset_ = font.lfCharSet;
  Changed();
}

LOGFONTA TFont::ToLogFont() const {
  LOGFONTA font{};
  font.lfHeight = height_;
  font.lfWeight = bold_ ? FW_BOLD : FW_NORMAL;
  font.lfItalic = italic_ ? 1 : 0;
  font.lfCharSet = charset_;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH;
  // Copies at most LF_FACESIZE - 1 characters into the zeroed array, so a cut name stays
  // null-terminated.
  std::strncpy(font.lfFaceName, name_.c_str(), LF_FACESIZE - 1);
  return font;
}

HFONT TFont::Handle() const {
  // Also rebuilds a handle that Changed dropped; handle_ is mutable so this works from a const
  // method.
  if (!handle_) {
    const LOGFONTA font = ToLogFont();
    handle_.reset(CreateFontIndirectA(&font));
  }
  return handle_.get();
}

void TFont::Changed() {
  handle_.reset();
  if (OnChange) OnChange();
}

}  // namespace forms
