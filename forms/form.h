// A top-level form: a window of its own class (the class name is part of a
// form's identity: other programs find windows by it), with the design-time
// settings of border, position, colour, translucency and stacking.
#pragma once

#include <functional>

#include "forms/win_control.h"

namespace forms {

enum class TBorderStyle { Sizeable, Dialog, ToolWindow, None };
enum class TPosition { Designed, ScreenCenter };

struct TFormDesign {
  const char* className;
  std::string caption;
  // The client area in design units (pixels at 96 dpi); the position on the
  // screen in pixels.
  int clientWidth = 400;
  int clientHeight = 300;
  int left = CW_USEDEFAULT;
  int top = CW_USEDEFAULT;
  TBorderStyle borderStyle = TBorderStyle::Sizeable;
  bool systemMenu = true;  // border icons: the system menu with its close box
  bool minimizeBox = true;
  bool maximizeBox = true;
  TPosition position = TPosition::Designed;
  COLORREF color = GetSysColor(COLOR_BTNFACE);
  bool stayOnTop = false;
};

// A dialog border without any border icons, centred on the screen: the
// splash-like windows of the main program.
inline TFormDesign CenteredDialogDesign(const char* className, const std::string& caption, int clientWidth,
                                        int clientHeight, COLORREF color) {
  TFormDesign d;
  d.className = className;
  d.caption = caption;
  d.clientWidth = clientWidth;
  d.clientHeight = clientHeight;
  d.borderStyle = TBorderStyle::Dialog;
  d.systemMenu = false;
  d.minimizeBox = false;
  d.maximizeBox = false;
  d.position = TPosition::ScreenCenter;
  d.color = color;
  return d;
}

class TForm : public TWinControl {
 public:
  TForm(TComponent* owner, const TFormDesign& design);

  void Show();
  void Close();
  // Gives the area inside the border this size (in design units), keeping
  // the position.
  void SetClientSize(int width, int height);

  // Per-window translucency: AlphaBlend switches the layered style on or
  // off, AlphaBlendValue is the opacity (0-255).
  bool AlphaBlend() const { return alphaBlend_; }
  void SetAlphaBlend(bool on);
  BYTE AlphaBlendValue() const { return alphaBlendValue_; }
  void SetAlphaBlendValue(BYTE value);

  bool DoubleBuffered = false;

  // Asked when the form is about to close; set canClose to false to refuse.
  std::function<void(bool& canClose)> OnCloseQuery;
  std::function<void()> OnActivate;

  void Dispatch(TMessage& message) override;

 private:
  void RememberFocus();
  void RestoreFocus();

  HWND focused_ = nullptr;  // the control that had the focus when the form was left
  bool alphaBlend_ = false;
  BYTE alphaBlendValue_ = 255;
  TPosition position_;
  bool shownOnce_ = false;
};

}  // namespace forms
