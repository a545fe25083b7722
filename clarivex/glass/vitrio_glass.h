// One glass frame: nine windows of the main program around and behind one
// window of another program (the target), their bitmaps and the caption
// button records. The class is defined over four files:
// - vitrio_glass.cpp: construction and destruction;
// - frame_painting.cpp: painting the strips, backdrops, buttons and title;
// - frame_geometry.cpp: geometry, z-order, the target's region, closing;
// - frame_mouse.cpp: the mouse handlers and the window menu.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>

#include "common/win_handles.h"
#include "forms/bitmap.h"
#include "forms/component.h"
#include "forms/custom_panel.h"
#include "glass/activity_check.h"
#include "glass/caption_buttons.h"
#include "glass/caption_placement.h"
#include "glass/frame_interaction.h"
#include "glass/frame_resources.h"
#include "glass/my_vitrio_panel.h"
#include "glass/stack_repair_budget.h"
#include "glass/strip_layout.h"
#include "glass/window_list.h"

namespace clarivex {

class VitrioGlass {
 public:
  // One caption button: its sprite, its place (Left from the caption strip
  // bitmap's right edge), its state and whether it is there at all.
  struct MyButton : glass::CaptionButton {
    forms::TBitmap* Sprite = nullptr;  // in FrameResources, not owned
  };

  // Builds the nine windows (hidden, top-level, non-activating) and every
  // bitmap; owner is the control window, which also owns the panels.
  VitrioGlass(forms::TComponent* owner, FrameResources* resources);
  // Destroys whatever panels CloseFrame has not freed (a frame deleted at
  // quit without closing), so that no panel calls back into a deleted frame,
  // and before the bitmaps they show.
  ~VitrioGlass();
  VitrioGlass(const VitrioGlass&) = delete;
  VitrioGlass& operator=(const VitrioGlass&) = delete;

  // Construction (vitrio_glass.cpp), called in this order by the engine.
  void SetTarget(HWND target);
  void LoadWindowMenu();
  void PrepareWindows();

  // Painting (frame_painting.cpp).
  void UpdateStrip(int index, bool redraw);
  // followTarget: the caption's backdrop first catches up with a change of
  // the target's place or size (FollowTargetResize).
  void UpdateBackdrop(int index, bool followTarget = true);
  void DrawCaptionButtons(forms::TBitmap* stripBmp);
  // Gives the caption the active or the inactive look: the buttons' states
  // and the caption strip.
  void ShowActivity(bool active);
  void DrawCaptionTitle(const char* text, int x, forms::TBitmap* stripBmp, int y);
  int ButtonSpriteRow(int state) const;

  // Geometry and z-order (frame_geometry.cpp).
  void Arrange(bool relayout);
  void ShowFrame();
  void HideFrame();
  void ClipTargetCaption();
  void RestoreTargetRegion();
  void NoteTargetResize();
  // Catches up with any change of the target's rectangle since the frame
  // last placed itself: a new size re-clips and re-lays the frame, a move
  // moves the strips along.
  void FollowTargetResize();
  // Moves the strips to the target's current place; a strip whose size has
  // to change there is drawn anew.
  void FollowTargetMove();
  void SyncCaptionButtons();
  // The same with the target's style already read.
  void SyncCaptionButtons(LONG_PTR targetStyle);
  void SyncTitle();
  void PlaceBackdrop(int index);
  void MakeNoActivate(HWND window);
  void CacheTargetRect();
  // restoreRegion: give the target its native caption back (not when
  // another frame of the same target keeps it clipped).
  void CloseFrame(bool restoreRegion = true);
  // Restacks the frame when its windows no longer lie directly below the
  // target in their order (another program's restack, or Wine's display
  // stacking read back into the window list), as the pass's window list
  // shows them.
  // Without the window list's order (a pass that does not read it), only
  // the target's activation is followed.
  void KeepStacking(const WindowList& windows, bool targetVisible);

  // Mouse handlers of every strip and backdrop (frame_mouse.cpp).
  void StripMouseMove(forms::TCustomPanel& sender, WPARAM keys, int x, int y);
  void StripMouseDown(forms::TCustomPanel& sender, forms::TMouseButton button, WPARAM keys, int x, int y);
  void StripMouseUp(forms::TCustomPanel& sender, forms::TMouseButton button, WPARAM keys, int x, int y);
  // Ends a drag or button press whose release went elsewhere (the button
  // is up and no release is waiting for us), so the target never stays
  // hidden.
  void EndLostDrag();
  // The window menu at a screen point; the chosen command goes to the target.
  void ShowWindowMenu(glass::Point screen);

  glass::LayoutTable StripLayout{};     // per strip, from the caption height
  glass::LayoutTable BackdropAdjust{};  // backdrop = strip + this
  bool Shown = false;
  bool Closing = false;
  bool Blur = false;
  bool Active = true;
  HWND Target = nullptr;
  forms::TComponent* Owner = nullptr;
  FrameResources* Resources = nullptr;
  std::unique_ptr<forms::TBitmap> BackdropBmps[4];
  std::unique_ptr<forms::TBitmap> TextBmp;
  // Panels are owned by this frame and, as components, by Owner: each slot
  // is emptied when its panel is destroyed by either.
  PanelSlot Strips[4];
  PanelSlot Backdrops[4];
  PanelSlot GlowPanel;
  std::unique_ptr<forms::TBitmap> StripBmps[4];
  std::unique_ptr<forms::TBitmap> IconImageBmp;
  std::unique_ptr<forms::TBitmap> IconWhiteBmp;
  RECT TargetRect{};
  // The target's window menu: it belongs to the target, so the frame only
  // borrows it.
  HMENU WindowMenu = nullptr;
  int CaptionHeight = 0;
  glass::SliceRect SkinSlices[glass::kSliceCount]{};
  MyButton Buttons[5];
  int PressX = 0;
  int PressY = 0;
  bool PointerHeld = false;
  char Title[256] = "NONE";
  bool Dragging = false;
  int LastStates[3] = {-1, -1, -1};
  char TitleScratch[256] = "";
  char ShownTitle[256] = "";
  // The title as the window server held it when SyncTitle last asked the
  // target for its text.
  std::wstring HeldTitle;
  bool HeldTitleRead = false;
  int RestackCount = 0;
  // The caption strip lies in the work area over the top of the target (a
  // maximised target, or one against the top of the screen).
  bool CaptionPinned = false;
  // The caption strip's first row over the target's visible part.
  int CaptionClearFrom = 0;
  // The program file's icon, read once when the target's own icon cannot be
  // drawn.
  UniqueIcon ModuleIcon;
  bool ModuleIconRead = false;
  // The frame was stacked again since its target last became the
  // foreground window.
  bool StackedInFront = false;
  // Whether the target was shown when the maintenance pass last looked (a
  // target gone counts as hidden).
  bool TargetShown = true;
  // Whether the caption's look has kept disagreeing with the foreground.
  glass::ActivityCheck Activity;
  // Repairs of the stacking that the window list may undo at once.
  glass::StackRepairBudget StackRepairs;
  // The press, drag and button decisions of this frame.
  glass::FrameInteraction Interaction;
  // Where each backdrop was last drawn onto the screen.
  glass::Placement BackdropPainted[4]{};
  std::uint64_t BackdropCopied[4]{};  // the cache's rewrite stamp at the last copy

 private:
  MyVitrioPanel* NewPanel(PanelSlot& slot);
  void BindMouse(MyVitrioPanel* panel);
  glass::Placement StripRect(int index) const;
  static glass::Placement WindowPlacement(const MyVitrioPanel* panel);
  void PlaceBackdropWindow(int index);
  void SendRegionRequest(long request);
  bool TargetSizeChanged(RECT& now) const;
  // Puts each strip below its anchor and each backdrop below its strip in
  // the window list, and nothing else.
  void RestackWindowList();
  // Under Wine, makes the display show the frame's stacking.
  void ShowOnWineDisplay();
  // Strip 3, backdrop 3, ... strip 0, backdrop 0 (null where freed).
  std::array<HWND, 8> FrameWindowsTopDown() const;
  // Strip 0 and backdrop 0 while the caption is pinned above the target.
  std::array<HWND, 2> FrameWindowsOverTarget() const;
  // Where the caption strip goes for the current TargetRect.
  glass::CaptionPlace CaptionPlaceNow() const;
  // The window strip i is stacked directly below: the target, or for a
  // pinned caption strip the window above the target.
  HWND StripAnchor(int index) const;
  // Mouse handling (frame_mouse.cpp).
  std::array<glass::CaptionButton, 3> ButtonRecords() const;
  void StoreButtonStates(const std::array<glass::CaptionButton, 3>& buttons);
  glass::Point StripPoint(int strip, glass::Point screen) const;
  glass::TargetFacts TargetNow() const;
  void PlaceTarget(const glass::ScreenRect& wanted, glass::Grip grip);
  void CarryOut(const glass::FrameInteraction::Outcome& out, glass::Grip grip);
};

}  // namespace clarivex
