// The window class of every glass frame window: a panel that shows one
// bitmap and never takes the activation.
#pragma once

#include <windows.h>

#include <cstdint>

#include "forms/bitmap.h"
#include "forms/custom_panel.h"

namespace clarivex {

class PanelSlot;

class MyVitrioPanel : public forms::TCustomPanel {
 public:
  // A hidden, unowned top-level window (WS_POPUP), white, without caption.
  explicit MyVitrioPanel(forms::TComponent* owner);
  ~MyVitrioPanel() override;

  static constexpr const char* kClassName = "MyVitrioPanel";

  // The bitmap Paint copies at (0, 0); not owned, null until set.
  forms::TBitmap* PanelBmp = nullptr;
  // Tells the frame's panels apart in the mouse handlers: strips 0-3,
  // backdrops 4-7.
  int Tag = 0;
  // The pointer shape over the panel (an IDC_ id), or null for the arrow.
  LPCSTR Cursor = nullptr;
  // The slot that owns the panel, emptied when the panel is destroyed.
  PanelSlot* Link = nullptr;
  // True while OnMouseDown handles the second press of a double click.
  bool DoubleClicked = false;

  // Draws PanelBmp onto the window at once, without waiting for WM_PAINT.
  void PaintNow();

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

// Owns one panel of a frame. The panel is also a component of its owner (the
// control window), which destroys what is left of its components when it
// goes: a panel destroyed that way first empties its slot, so the frame never
// reaches a panel that is gone and the slot never destroys it twice,
// whichever of frame and owner goes first.
class PanelSlot {
 public:
  PanelSlot() = default;
  ~PanelSlot() { reset(); }
  PanelSlot(const PanelSlot&) = delete;
  PanelSlot& operator=(const PanelSlot&) = delete;

  // Destroys the panel held, if any, and takes `panel`.
  void reset(MyVitrioPanel* panel = nullptr);
  MyVitrioPanel* get() const { return panel_; }
  MyVitrioPanel* operator->() const { return panel_; }
  MyVitrioPanel& operator*() const { return *panel_; }
  explicit operator bool() const { return panel_ != nullptr; }

 private:
  friend class MyVitrioPanel;
  MyVitrioPanel* panel_ = nullptr;
};

}  // namespace clarivex
