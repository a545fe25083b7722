// One glass frame: nine windows of the main program around and behind one
// window of another program (the target), their bitmaps and the caption
// button records. The engine works a frame through the few verbs below; the
// frame's state is its own. The class is defined over four files:
// - vitrio_glass.cpp: construction, destruction and the maintenance pass;
// - frame_painting.cpp: painting the strips, backdrops, buttons and title;
// - frame_geometry.cpp: geometry, z-order, the target's region, closing;
// - frame_mouse.cpp: the mouse handlers and the window menu;
// - frame_actions.cpp: keep on top, roll up and opacity, and undoing them.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/look_settings.h"
#include "common/win_handles.h"
#include "forms/bitmap.h"
#include "forms/custom_panel.h"
#include "glass/activity_check.h"
#include "glass/caption_buttons.h"
#include "glass/caption_placement.h"
#include "glass/frame_interaction.h"
#include "glass/frame_resources.h"
#include "glass/frame_scale.h"
#include "glass/glass_variants.h"
#include "glass/my_vitrio_panel.h"
#include "glass/stack_repair_budget.h"
#include "glass/strip_layout.h"
#include "glass/window_actions.h"
#include "glass/window_list.h"

namespace clarivex {

// Window titles are read into buffers of this many characters.
constexpr int kTitleSize = 256;

class VitrioGlass {
 public:
  // One caption button: its sprite, its place (Left from the caption strip
  // bitmap's right edge), its state and whether it is there at all.
  struct MyButton : glass::CaptionButton {
    forms::TBitmap* Sprite = nullptr;  // in FrameResources, not owned
  };

  class View;

  // Builds the nine windows (hidden, top-level, non-activating) and every
  // bitmap. The frame alone owns its windows.
  explicit VitrioGlass(FrameResources* resources);
  ~VitrioGlass();
  VitrioGlass(const VitrioGlass&) = delete;
  VitrioGlass& operator=(const VitrioGlass&) = delete;

  // Binds the frame to its target: the target's window menu, the windows'
  // non-activating styles, the title. Once, before anything else.
  void Attach(HWND target);

  // What the settings and the target's program give this frame: its tint,
  // glass opacity, blur and extra buttons. Set before Attach; set again
  // (a new system colour) it repaints the frame (frame_look.cpp).
  void SetLook(const FrameLook& look);
  const FrameLook& CurrentLook() const { return Look; }
  // The caption shows the active look.
  bool ShowsActive() const { return Active; }

  HWND TargetWindow() const { return Target; }
  // Where the frame last found its target.
  const RECT& TargetPlace() const { return TargetRect; }
  bool IsShown() const { return Shown; }
  // Retired: the sweep closes the frame and deletes it.
  bool IsClosing() const { return Closing; }

  // Painting (frame_painting.cpp).
  void UpdateStrip(int index, bool redraw);
  // followTarget: the caption's backdrop first catches up with a change of
  // the target's place or size (FollowTargetResize).
  void UpdateBackdrop(int index, bool followTarget = true);
  // Gives the caption the active or the inactive look: the buttons' states
  // and the caption strip.
  void ShowActivity(bool active);
  // The target's activation was reported: the next pass stacks the frame in
  // front again, even where no pass saw the target lose the foreground in
  // between (a click back into it soon after another window came up).
  void StackInFrontAgain() { StackedInFront = false; }
  // Reads the target's title (its reported change) and draws it.
  void RefreshTitle();
  // A reported change of the title: drawn as late work.
  void NoteTitleChange() { TitleStale = true; }
  // The caption's parts, drawn into a caption strip bitmap.
  void DrawCaptionButtons(forms::TBitmap* stripBmp);
  void DrawCaptionTitle(const char* text, int x, forms::TBitmap* stripBmp, int y);

  // Geometry and z-order (frame_geometry.cpp).
  void Arrange(bool relayout);
  void ShowFrame();
  void HideFrame();
  // Hides the frame and leaves it to the sweep, which gives the target its
  // caption back.
  void Retire();
  void ClipTargetCaption();
  void RestoreTargetRegion();
  void NoteTargetResize();
  // Catches up with any change of the target's rectangle since the frame
  // last placed itself: a new size re-clips and re-lays the frame, a move
  // moves the strips along.
  void FollowTargetResize();
  void SyncCaptionButtons();
  void SyncTitle();
  void PlaceBackdrop(int index);
  // The desktop changed under the frame (screen size, work area, caption
  // metrics, theme, a resume or a session switch): reads the system
  // metrics again, clips the target's caption anew and places and draws
  // every window of the frame again.
  void Refit();
  // restoreRegion: give the target its native caption back (not when
  // another frame of the same target keeps it clipped).
  void CloseFrame(bool restoreRegion = true);

  // Window actions (frame_actions.cpp).
  // A wheel turn over the caption: the target's opacity one step up
  // (delta > 0) or down.
  void WheelOverCaption(int delta);
  // Gives the target back what the caption's actions changed (its topmost
  // state, its size, its opacity) and forgets them.
  void UndoTargetActions();
  HWND CaptionStripWindow() const { return Strips[0] ? Strips[0]->Handle() : nullptr; }
  HWND GlowWindow() const { return GlowPanel ? GlowPanel->Handle() : nullptr; }
  bool IsRolledUp() const { return Rolled.rolled; }

  // One maintenance pass over the frame (vitrio_glass.cpp). `windows` is the
  // pass's window list, with its order when this pass checks the stacking;
  // `checkTarget`: this pass also looks for what no event reported (the
  // target's place, size, caption buttons and title).
  void Refresh(const WindowList& windows, bool checkTarget);

  // Late work: what a reported change asks of the frame besides moving its
  // strips (placing the backdrops behind the moved strips, drawing a new
  // title). It is done one step at a time when no report waits, so that
  // the next move of any window is followed first.
  bool HasLateWork() const { return BackdropsBehind != 0 || TitleStale; }
  void DoLateStep();

 private:
  // Construction steps of Attach.
  void SetTarget(HWND target);
  void LoadWindowMenu();
  void PrepareWindows();
  MyVitrioPanel* NewPanel(std::unique_ptr<MyVitrioPanel>& slot, int tag);
  void BindMouse(MyVitrioPanel* panel);

  // Painting.
  glass::Placement StripRect(int index) const;
  // The skin image of slot n (1 to 8) for the frame's density.
  forms::TBitmap* SkinImage(int n) const;
  // Its pixels in the colours of the frame's look and activity.
  glass::PixelView SkinPixels(int n) const;
  // Draws side strip `index` (1 to 3) anew where its window is and at its
  // size: a new look, not a new place.
  void RepaintSideStrip(int index);

  // Density (frame_geometry.cpp). Draws the frame for a target at `dpi`
  // dots per inch: the skin set nearest to it, its geometry, the native
  // caption's height there. True when anything changed.
  bool UseDensity(int dpi);
  // The density the target's place asks for now, where monitors differ.
  int DensityOfTarget() const;
  // Follows the target onto a monitor of another density: re-lays the frame
  // there. True when it did.
  bool FollowDensity();

  // Geometry.
  static glass::Placement WindowPlacement(const MyVitrioPanel* panel);
  void PlaceBackdropWindow(int index);
  void SendRegionRequest(long request);
  bool TargetSizeChanged(RECT& now) const;
  // Moves the strips to the target's current place; a strip whose size has
  // to change there is drawn anew.
  void FollowTargetMove();
  // The same with the target's style already read.
  void SyncCaptionButtons(LONG_PTR targetStyle);
  void MakeNoActivate(HWND window);
  // Restacks the frame when its windows no longer lie directly below the
  // target in their order (another program's restack, or Wine's display
  // stacking read back into the window list), as the pass's window list
  // shows them.
  // Without the window list's order (a pass that does not read it), only
  // the target's activation is followed.
  void KeepStacking(const WindowList& windows, bool targetVisible);
  // Puts each strip below its anchor and each backdrop below its strip in
  // the window list, and nothing else.
  void RestackWindowList();
  // Under Wine, makes the display show the frame's stacking.
  void ShowOnWineDisplay();
  // Strip 3, backdrop 3, ... strip 0, backdrop 0 (null where freed).
  std::array<HWND, 2 * glass::kStripCount> FrameWindowsTopDown() const;
  // Strip 0 and backdrop 0 while the caption is pinned above the target.
  std::array<HWND, 2> FrameWindowsOverTarget() const;
  // Where the caption strip goes for the current TargetRect.
  glass::CaptionPlace CaptionPlaceNow() const;
  // The window strip i is stacked directly below: the target, or for a
  // pinned caption strip the window above the target.
  HWND StripAnchor(int index) const;

  // Window actions.
  // Shows the extra buttons the look asks for, where the skin has their art.
  void ShowExtraButtons();
  void ToggleKeepOnTop();
  void ToggleRollUp();
  void RollUpTarget();
  void UnrollTarget();
  // Ends a roll-up that the target's program (a resize) or the user (a
  // maximise) ended; the whole frame shows again.
  void FollowRollUp();
  void EndRollUp();
  // The side and bottom strips (and their backdrops) hidden while rolled
  // up, shown again after.
  void ShowSideStrips(bool show);
  // The frame's windows share the target's band: topmost with a topmost
  // target, ordinary with an ordinary one.
  void FollowTopmost();

  // Mouse handling (frame_mouse.cpp).
  void StripMouseMove(forms::TCustomPanel& sender, WPARAM keys, int x, int y);
  void StripMouseDown(forms::TCustomPanel& sender, forms::TMouseButton button, WPARAM keys, int x, int y);
  void StripMouseUp(forms::TCustomPanel& sender, forms::TMouseButton button, WPARAM keys, int x, int y);
  // Ends a drag or button press whose release went elsewhere (the button
  // is up and no release is waiting for us), so the target never stays
  // hidden.
  void EndLostDrag();
  // Makes the target the foreground window, on top of the ordinary windows.
  void ActivateTarget();
  // Puts the target on top of the ordinary windows, without activating it.
  void BringTargetForward();
  // A button still lit although the pointer has left the caption (the
  // window moved away under it, or the pointer went on over another window,
  // which no move of ours reports) rests again.
  void RestButtonsThePointerLeft();
  // The window menu at a screen point; the chosen command goes to the target.
  void ShowWindowMenu(glass::Point screen);
  std::array<glass::CaptionButton, glass::kButtonCount> ButtonRecords() const;
  void StoreButtonStates(const std::array<glass::CaptionButton, glass::kButtonCount>& buttons);
  glass::Point StripPoint(int strip, glass::Point screen) const;
  glass::TargetFacts TargetNow() const;
  void PlaceTarget(const glass::ScreenRect& wanted, glass::Grip grip);
  void CarryOut(const glass::FrameInteraction::Outcome& out, glass::Grip grip);

  // The geometry of the skin set the frame is drawn with, and the target's
  // own density, at which its caption and the title font are measured.
  glass::FrameGeometry Geometry = glass::kGeometry96;
  int TargetDpi = 0;
  glass::LayoutTable StripLayout{};     // per strip, from the caption height
  glass::LayoutTable BackdropAdjust{};  // backdrop = strip + this
  bool Shown = false;
  bool Closing = false;
  bool Blur = false;
  bool Active = true;
  HWND Target = nullptr;
  FrameResources* Resources = nullptr;
  std::unique_ptr<forms::TBitmap> BackdropBmps[glass::kStripCount];
  std::unique_ptr<forms::TBitmap> StripBmps[glass::kStripCount];
  std::unique_ptr<forms::TBitmap> TextBmp;
  std::unique_ptr<forms::TBitmap> IconImageBmp;
  std::unique_ptr<forms::TBitmap> IconWhiteBmp;
  // The nine windows, each owned here alone; declared after the bitmaps
  // they show, so that they go first.
  std::unique_ptr<MyVitrioPanel> Strips[glass::kStripCount];
  std::unique_ptr<MyVitrioPanel> Backdrops[glass::kStripCount];
  std::unique_ptr<MyVitrioPanel> GlowPanel;
  RECT TargetRect{};
  FrameLook Look;
  // The skin in the colours of Look, active and inactive.
  glass::FrameGlass Glass;
  // The target's window menu: it belongs to the target, so the frame only
  // borrows it.
  HMENU WindowMenu = nullptr;
  int CaptionHeight = 0;
  MyButton Buttons[glass::kButtonCount];
  char Title[kTitleSize] = "NONE";
  // The title as last drawn (shortened to fit, or empty when none fits).
  char ShownTitle[kTitleSize] = "";
  bool Dragging = false;
  // The title as the window server held it when SyncTitle last asked the
  // target for its text.
  std::wstring HeldTitle;
  bool HeldTitleRead = false;
  // Backdrop placements since the strips were last stacked again.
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
  glass::Placement BackdropPainted[glass::kStripCount]{};
  std::uint64_t BackdropCopied[glass::kStripCount]{};  // the cache's rewrite stamp at the last copy
  // Times the caption strip was composed and pushed to the screen.
  int CaptionDraws = 0;
  // The roll-up in progress, if any; set while the frame itself changes the
  // target's size for it (what that reports is no program's resize).
  glass::RollUp Rolled;
  bool RollingNow = false;
  // A roll-up that a maximise ended: the restore that follows may bring
  // back the rolled-up size, which then makes way for the old one.
  glass::RollUp EndedByMaximise;
  // The target's opacity as the wheel left it.
  int Opacity = glass::kOpaque;
  // The frame's windows lie in the topmost band.
  bool FrameTopmost = false;
  // Late work: one bit per backdrop still at its strip's old place, and a
  // reported title not drawn yet.
  unsigned BackdropsBehind = 0;
  bool TitleStale = false;
};

// What tests and benchmarks read of a frame: its windows, bitmaps, title and
// caption buttons. Nothing of it can change the frame.
class VitrioGlass::View {
 public:
  explicit View(const VitrioGlass& frame) : frame_(frame) {}

  // A frame window, or null once the frame is closed.
  HWND Strip(int index) const { return HandleOf(frame_.Strips[index]); }
  HWND Backdrop(int index) const { return HandleOf(frame_.Backdrops[index]); }
  HWND Glow() const { return HandleOf(frame_.GlowPanel); }
  // A bitmap of the frame, or null once the frame is closed.
  const forms::TBitmap* StripBitmap(int index) const { return frame_.StripBmps[index].get(); }
  const forms::TBitmap* BackdropBitmap(int index) const { return frame_.BackdropBmps[index].get(); }
  // One pixel (blue, green, red, alpha from the low byte) of a bitmap.
  std::uint32_t StripPixel(int index, int x, int y) const { return PixelOf(frame_.StripBmps[index], x, y); }
  std::uint32_t BackdropPixel(int index, int x, int y) const { return PixelOf(frame_.BackdropBmps[index], x, y); }
  const char* Title() const { return frame_.Title; }
  const char* ShownTitle() const { return frame_.ShownTitle; }
  const glass::CaptionButton& Button(int index) const { return frame_.Buttons[index]; }
  int RestackCount() const { return frame_.RestackCount; }
  int CaptionDraws() const { return frame_.CaptionDraws; }
  const RECT& TargetRect() const { return frame_.TargetRect; }
  bool Shown() const { return frame_.Shown; }

 private:
  static HWND HandleOf(const std::unique_ptr<MyVitrioPanel>& panel) { return panel ? panel->Handle() : nullptr; }
  static std::uint32_t PixelOf(const std::unique_ptr<forms::TBitmap>& bitmap, int x, int y) {
    return *reinterpret_cast<const std::uint32_t*>(bitmap->Pixels().At(x, y));
  }
  const VitrioGlass& frame_;
};

}  // namespace clarivex
