// A logical font description with a lazily created GDI font. Size is in
// points, Height in pixels (negative: character height), as the screen's
// pixels per inch relate them.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "common/win_handles.h"

namespace forms {

class TFont {
 public:
  TFont();
  TFont(const TFont& other);
  TFont& operator=(const TFont& other);

  std::string Name() const { return name_; }
  void SetName(const std::string& name);
  int Height() const { return height_; }
  void SetHeight(int height);
  int Size() const;
  void SetSize(int points);
  BYTE Charset() const { return charset_; }
  void SetCharset(BYTE charset);
  COLORREF Color() const { return color_; }
  void SetColor(COLORREF color);
  bool Bold() const { return bold_; }
  void SetBold(bool bold);
  bool Italic() const { return italic_; }
  void SetItalic(bool italic);

  // Takes name, height, weight, italics and charset from a LOGFONT.
  void AssignLogFont(const LOGFONTA& font);
  LOGFONTA ToLogFont() const;

  // The GDI font, created on first use and after every change; owned here.
  HFONT Handle() const;

  // Called after every change (controls re-apply their font).
  std::function<void()> OnChange;

  static int ScreenPixelsPerInch();

 private:
  void Changed();

  std::string name_ = "Tahoma";
  int height_ = -11;
  BYTE charset_ = DEFAULT_CHARSET;
  COLORREF color_ = RGB(0, 0, 0);
  bool bold_ = false;
  bool italic_ = false;
  mutable clarivex::UniqueFont handle_;
};

}  // namespace forms
