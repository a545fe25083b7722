// The window class of every glass frame window: a panel that shows one
// bitmap and never takes the activation.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "forms/bitmap.h"
#include "forms/custom_panel.h"

namespace clarivex {

class MyVitrioPanel : public forms::TCustomPanel {
 public:
  // A hidden, unowned top-level window (WS_POPUP), white, without caption.
  explicit MyVitrioPanel(forms::TComponent* owner);

  static constexpr const char* kClassName = "MyVitrioPanel";

  // The bitmap Paint copies at (0, 0); not owned, null until set.
  forms::TBitmap* PanelBmp = nullptr;
  // Tells the frame's panels apart in the mouse handlers: strips 0-3,
  // backdrops 4-7.
  int Tag = 0;
  // The pointer shape over the panel (an IDC_ id), or null for the arrow.
  LPCSTR Cursor = nullptr;
  // A wheel turn over the panel, as the pointer watcher passes it on (the
  // wheel goes to the window with the keyboard, never to this one): posted
  // with the turn's delta as wParam.
  static constexpr UINT kWheelMessage = WM_APP + 0x5C;
  std::function<void(int delta)> OnWheel;
  // True while OnMouseDown handles the second press of a double click.
  bool DoubleClicked = false;

  // Draws PanelBmp onto the window at once, without waiting for WM_PAINT.
  void PaintNow();

  // Moves a panel whose picture came from UpdateLayeredWindow, keeping its
  // size, picture and place in the stacking.
  void MoveLayeredTo(int left, int top);

  void Dispatch(forms::TMessage& message) override;

  // Grows whenever a panel of this class is moved, sized, shown, hidden or
  // destroyed, so that a list of where the panels are on screen can be kept
  // until the number changes.
  static std::uint64_t PlacementChanges() { return placementChanges_; }

 protected:
  void Paint(HDC dc) override;

 private:
  static std::uint64_t placementChanges_;
};

}  // namespace clarivex
