// Standard child controls, each a real window with its caption.
#pragma once

#include <functional>

#include "forms/win_control.h"

namespace forms {

class TButton : public TWinControl {
 public:
  // flat: a speed-button look (no 3-D border)
  TButton(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top, int width,
          int height, bool visible = true, bool flat = false);
  std::function<void()> OnClick;
  // Runs the click handler as a click would.
  void Click();

  // The button that Enter clicks (it gets the dialog id IDOK and, as a plain
  // push button, the default look) and the one that Escape clicks (IDCANCEL):
  // the form's keyboard navigation finds them by these ids.
  void SetDefault(bool isDefault);
  void SetCancel(bool isCancel);

 protected:
  void Notify(WORD code) override;

 private:
  void SetDialogId(int id, bool on);
  LONG_PTR ownId_ = 0;
};

// A flat button, as speed buttons look.
class TSpeedButton : public TButton {
 public:
  TSpeedButton(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top, int width,
               int height)
      : TButton(owner, parent, caption, left, top, width, height, true, true) {}
};

class TLabel : public TWinControl {
 public:
  // Auto-sized to its text unless width and height are given.
  TLabel(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top, int width = 0,
         int height = 0);
  void SetCaption(const std::string& caption);
  // Whether "&" underlines the next letter, which then moves the focus to the
  // control after the label. Off by default: captions such as font names may
  // hold a "&" of their own.
  void SetShowAccelChar(bool show);
  // Transparent labels let the parent's picture show through.
  bool Transparent = true;

 protected:
  HBRUSH ControlColor(HDC dc) override;

 private:
  void FitToText();
  bool autoSize_;
};

class TProgressBar : public TWinControl {
 public:
  TProgressBar(TComponent* owner, TWinControl* parent, int left, int top, int width, int height, int min = 0,
               int max = 100);
  void SetPosition(int position);
  int Position() const;
};

}  // namespace forms
