// A top-level form: a window of its own class (the class name is part of a
// form's identity: other programs find windows by it), with the design-time
// settings of border, position, colour, translucency and stacking.
#pragma once

#include <functional>

#include "win_control.h"

namespace forms {

enum class TBorderStyle { Sizeable, Dialog, ToolWindow, None };
enum class TPosition { Designed, ScreenCenter };

struct TFormDesign {
  const char* className;
  std::string caption;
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

class TForm : public TWinControl {
 public:
  TForm(TComponent* owner, const TFormDesign& design);

  void Show();
  void Close();
  // Gives the area inside the border this size, keeping the position.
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
  bool alphaBlend_ = false;
  BYTE alphaBlendValue_ = 255;
  TPosition position_;
  bool shownOnce_ = false;
};

}  // namespace forms
