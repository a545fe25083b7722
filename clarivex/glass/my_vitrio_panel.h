// The window class of every glass frame window: a panel that shows one
// bitmap and never takes the activation.
#pragma once

#include <windows.h>

#include "bitmap.h"
#include "custom_panel.h"

namespace clarivex {

class MyVitrioPanel : public forms::TCustomPanel {
 public:
  // A hidden, unowned top-level window (WS_POPUP), white, without caption.
  explicit MyVitrioPanel(forms::TComponent* owner);
  ~MyVitrioPanel() override;

  // The bitmap Paint copies at (0, 0); not owned, null until set.
  forms::TBitmap* PanelBmp = nullptr;
  // Tells the frame's panels apart in the mouse handlers: strips 0-3,
  // backdrops 4-7.
  int Tag = 0;
  // The pointer shape over the panel (an IDC_ id), or null for the arrow.
  LPCSTR Cursor = nullptr;
  // Cleared when the panel is destroyed, so that whoever keeps the panel's
  // pointer there (its frame) never holds a dangling one, whichever of frame
  // and owner goes first.
  MyVitrioPanel** Link = nullptr;
  // True while OnMouseDown handles the second press of a double click.
  bool DoubleClicked = false;

  // Draws PanelBmp onto the window at once, without waiting for WM_PAINT.
  void PaintNow();

  void Dispatch(forms::TMessage& message) override;

 protected:
  void Paint(HDC dc) override;
};

}  // namespace clarivex
