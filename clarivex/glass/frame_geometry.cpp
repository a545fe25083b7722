// Where a frame's windows lie and how they stack: every strip directly below
// its target, every backdrop directly below its strip, all placed without
// taking the activation; the target's caption region; closing a frame.
#include <algorithm>
#include <cstring>

#include <vector>

#include "common/event_mapping.h"
#include "common/protocol.h"
#include "common/skin_sets.h"
#include "glass/display_density.h"
#include "glass/target_region.h"
#include "glass/vitrio_glass.h"
#include "glass/wine_stacking.h"

namespace clarivex {

namespace {

constexpr UINT kPlace = SWP_NOACTIVATE;
constexpr UINT kRestack = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;
constexpr UINT kRestackShow = kRestack | SWP_SHOWWINDOW;
constexpr UINT kRestackHide = kRestack | SWP_HIDEWINDOW;
constexpr int kRestackThreshold = 10;

HWND HandleOf(const std::unique_ptr<MyVitrioPanel>& panel) { return panel ? panel->Handle() : nullptr; }

void Restack(HWND window, HWND below, UINT flags) {
  if (window) SetWindowPos(window, below, 0, 0, 0, 0, flags);
}

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoA(monitor, &info)) {
    const RECT& b = info.rcMonitor;
    const RECT& w = info.rcWork;
    reinterpret_cast<std::vector<glass::Monitor>*>(data)->push_back(
        glass::Monitor{{b.left, b.top, b.right, b.bottom}, {w.left, w.top, w.right, w.bottom}});
  }
  return TRUE;
}

}  // namespace

glass::CaptionPlace VitrioGlass::CaptionPlaceNow() const {
  std::vector<glass::Monitor> monitors;
  EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  const glass::ScreenRect target{TargetRect.left, TargetRect.top, TargetRect.right, TargetRect.bottom};
  return glass::PlaceCaptionStrip(
      target, StripLayout[glass::kCaptionStrip], glass::WorkAreaFor(target, monitors),
      CaptionClipHeight(SystemMetricAtDpi(SM_CYCAPTION, TargetDpi), SystemMetricAtDpi(SM_CXEDGE, TargetDpi)),
      glass::CaptionGlassInsets{Geometry.glassTop, Geometry.glassLeft, Geometry.shadowRight});
}

bool VitrioGlass::UseDensity(int dpi) {
  const int skinDpi = SkinDpiFor(dpi, Resources->SkinDpisAtHand());
  const int captionHeight =
      glass::CaptionHeightOf(SystemMetricAtDpi(SM_CYCAPTION, dpi), SystemMetricAtDpi(SM_CXEDGE, dpi));
  if (TargetDpi == dpi && Geometry.dpi == skinDpi && CaptionHeight == captionHeight) return false;
  TargetDpi = dpi;
  CaptionHeight = captionHeight;
  Geometry = glass::FrameGeometryAt(skinDpi);
  StripLayout = Geometry.StripLayout(CaptionHeight);
  BackdropAdjust = Geometry.backdropAdjust;
  for (int b = 0; b < glass::kStandardButtonCount; ++b) {
    glass::PlaceButton(Buttons[b], Geometry.buttons[static_cast<std::size_t>(b)]);
    Buttons[b].Sprite = SkinImage(kButtonSpriteSlot[b]);
  }
  ShowExtraButtons();
  Interaction.SetReach(glass::BorderReachOf(Geometry));
  if (IconImageBmp) IconImageBmp->SetSize(Geometry.iconSize, Geometry.iconSize);
  if (IconWhiteBmp) IconWhiteBmp->SetSize(Geometry.iconSize, Geometry.iconSize);
  return true;
}

int VitrioGlass::DensityOfTarget() const {
  if (!MonitorDensitiesKnown() || !Target) return SystemDpi();
  RECT r{};
  GetWindowRect(Target, &r);
  return DpiOfWindowAt(glass::ScreenRect{r.left, r.top, r.right, r.bottom});
}

bool VitrioGlass::FollowDensity() {
  if (!MonitorDensitiesKnown() || !UseDensity(DensityOfTarget())) return false;
  // Another caption height changes the target's clipped band as well.
  ClipTargetCaption();
  Arrange(true);
  return true;
}

HWND VitrioGlass::StripAnchor(int index) const {
  if (index != glass::kCaptionStrip || !CaptionPinned) return Target;
  // Directly above the target: below whatever other window lies above it.
  const HWND strip = HandleOf(Strips[0]);
  const HWND backdrop = HandleOf(Backdrops[0]);
  for (HWND w = GetWindow(Target, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
    if (w != strip && w != backdrop) return w;
  }
  return HWND_TOP;
}

glass::Placement VitrioGlass::WindowPlacement(const MyVitrioPanel* panel) {
  const RECT r = panel->BoundsRect();
  return glass::Placement{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void VitrioGlass::PlaceBackdropWindow(int index) {
  if (!Strips[index] || !Backdrops[index]) return;
  glass::Placement b =
      glass::BackdropPlacement(WindowPlacement(Strips[index].get()), BackdropAdjust[static_cast<std::size_t>(index)]);
  // Over the target, a pinned caption's backdrop would hide what the glass
  // leaves clear there.
  if (index == glass::kCaptionStrip && CaptionPinned) {
    b.height = std::max(0, std::min(b.height, CaptionClearFrom - BackdropAdjust[0][1]));
  }
  SetWindowPos(Backdrops[index]->Handle(), Strips[index]->Handle(), b.left, b.top, b.width, b.height, kPlace);
  BackdropsBehind &= ~(1u << index);
}

void VitrioGlass::Arrange(bool relayout) {
  if (relayout) {
    // A maximise or its program's resize ends a roll-up.
    FollowRollUp();
    // Maximised or sized onto a monitor of another density: drawn for it.
    if (MonitorDensitiesKnown() && UseDensity(DensityOfTarget())) ClipTargetCaption();
    StackRepairs.Renew();
    for (int i = 0; i < glass::kStripCount; ++i) {
      UpdateStrip(i, true);
      PlaceBackdropWindow(i);
    }
  }
  RestackWindowList();
  FollowTopmost();
  if (Shown) ShowOnWineDisplay();
}

void VitrioGlass::Refit() {
  // The caption metrics at the target's density, read anew.
  UseDensity(DensityOfTarget());
  if (Closing) return;
  // The hook cuts the caption away by the metrics of the target's process,
  // which changed with ours.
  ClipTargetCaption();
  // The strips are placed and drawn even where the target's rectangle did
  // not change: the work area or the caption height may have. The next
  // maintenance pass paints the backdrops at their new places from the
  // cache (which, for a new screen size, is new and still empty now).
  Arrange(true);
}

void VitrioGlass::ShowOnWineDisplay() {
  if (ShowStackingOnWineDisplay(Target, FrameWindowsTopDown(), FrameWindowsOverTarget())) {
    StackRepairs.RaisedOnDisplay();
  }
}

void VitrioGlass::RestackWindowList() {
  for (int i = 0; i < glass::kStripCount; ++i) {
    Restack(HandleOf(Strips[i]), StripAnchor(i), kRestack);
    // Directly below its strip wherever the strip went.
    Restack(HandleOf(Backdrops[i]), HandleOf(Strips[i]), kRestack);
  }
}

void VitrioGlass::ShowFrame() {
  if (Shown) return;
  for (int i = 0; i < glass::kStripCount; ++i) {
    // A rolled-up target shows its caption alone.
    if (Rolled.rolled && i != glass::kCaptionStrip) continue;
    Restack(HandleOf(Strips[i]), StripAnchor(i), kRestackShow);
    if (Blur) Restack(HandleOf(Backdrops[i]), HandleOf(Strips[i]), kRestackShow);
  }
  Shown = true;
  StackRepairs.Renew();
  ShowOnWineDisplay();
}

void VitrioGlass::HideFrame() {
  if (!Shown) return;
  Restack(HandleOf(GlowPanel), Target, kRestackHide);
  for (int i = 0; i < glass::kStripCount; ++i) {
    Restack(HandleOf(Strips[i]), Target, kRestackHide);
    Restack(HandleOf(Backdrops[i]), HandleOf(Strips[i]), kRestackHide);
  }
  Shown = false;
}

void VitrioGlass::SendRegionRequest(long request) {
  RequestTargetRegion(Target, request);
}

void VitrioGlass::ClipTargetCaption() { SendRegionRequest(REGION_CLIP_CAPTION); }

void VitrioGlass::RestoreTargetRegion() { SendRegionRequest(REGION_RESTORE); }

void VitrioGlass::Retire() {
  HideFrame();
  Closing = true;
  // Before the region: a rolled-up target gets its size back first.
  UndoTargetActions();
  // The target gets its caption back now, not at the sweep: a minimised
  // window is its caption, and its small title bar must not show clipped
  // away until then.
  RestoreTargetRegion();
  RedrawTarget(Target);
}

bool VitrioGlass::TargetSizeChanged(RECT& now) const {
  GetWindowRect(Target, &now);
  if (EqualRect(&now, &TargetRect)) return false;
  // A pure move is not followed here.
  return now.right - now.left != TargetRect.right - TargetRect.left ||
         now.bottom - now.top != TargetRect.bottom - TargetRect.top;
}

void VitrioGlass::NoteTargetResize() {
  RECT now{};
  if (TargetSizeChanged(now)) {
    FollowRollUp();
    ClipTargetCaption();
    TargetRect = now;
    return;
  }
  // Whoever moved the target (the program, another one, the keyboard), the
  // frame goes along at once.
  if (!EqualRect(&now, &TargetRect)) FollowTargetMove();
}

void VitrioGlass::FollowTargetResize() {
  RECT now{};
  if (TargetSizeChanged(now)) {
    FollowRollUp();
    ClipTargetCaption();
    Arrange(true);
  } else if (!EqualRect(&now, &TargetRect)) {
    FollowTargetMove();
  }
}

void VitrioGlass::FollowTargetMove() {
  if (!Shown || FollowDensity()) return;
  GetWindowRect(Target, &TargetRect);
  // Read once: it asks the system for the monitors.
  const glass::CaptionPlace caption = CaptionPlaceNow();
  for (int i = 0; i < glass::kStripCount; ++i) {
    if (!Strips[i]) continue;
    const glass::Placement p = i == glass::kCaptionStrip ? caption.strip : StripRect(i);
    const glass::Placement was = WindowPlacement(Strips[i].get());
    // A caption pinned at the screen's top shows more or less of itself over
    // the target as the target moves: it is drawn anew, as when it pins.
    const bool repaint = i == glass::kCaptionStrip && (CaptionPinned || caption.pinned);
    if (repaint || p.width != was.width || p.height != was.height) {
      UpdateStrip(i, true);
    } else if (p.left != was.left || p.top != was.top) {
      Strips[i]->MoveLayeredTo(p.left, p.top);
    }
    // The backdrops follow as late work: a program that moves its window
    // on and on gets every strip moved before the glass behind it. A rolled-up
    // window shows its caption alone.
    if (Blur && !(Rolled.rolled && i != glass::kCaptionStrip)) BackdropsBehind |= 1u << i;
  }
}

void VitrioGlass::DoLateStep() {
  if (TitleStale) {
    TitleStale = false;
    RefreshTitle();
    return;
  }
  for (int i = 0; i < glass::kStripCount; ++i) {
    if (BackdropsBehind & (1u << i)) {
      BackdropsBehind &= ~(1u << i);
      // A frame hidden or without blur meanwhile has nothing to place.
      if (Shown && Blur) PlaceBackdropWindow(i);
      return;
    }
  }
}

void VitrioGlass::SyncCaptionButtons() { SyncCaptionButtons(GetWindowLongPtrA(Target, GWL_STYLE)); }

void VitrioGlass::SyncCaptionButtons(LONG_PTR style) {
  const bool maximise = (style & WS_MAXIMIZEBOX) != 0;
  const bool minimise = (style & WS_MINIMIZEBOX) != 0;
  const bool restores = (style & WS_MAXIMIZE) != 0;
  const bool changed = Buttons[glass::kMaximiseButton].Enabled != maximise ||
                       Buttons[glass::kMinimiseButton].Enabled != minimise ||
                       Buttons[glass::kMaximiseButton].Restores != restores;
  Buttons[glass::kMaximiseButton].Enabled = maximise;
  Buttons[glass::kMinimiseButton].Enabled = minimise;
  Buttons[glass::kMaximiseButton].Restores = restores;
  if (changed) UpdateStrip(glass::kCaptionStrip, true);
}

void VitrioGlass::SyncTitle() {
  if (!Shown) return;
  // The title the window server holds costs one request; the text the
  // target's window procedure answers costs a message to its process and
  // back. So the target is asked only when the held title changed since it
  // was last asked (a title set past the window server is reported as an
  // event instead).
  wchar_t held[kTitleSize] = L"";
  InternalGetWindowText(Target, held, kTitleSize);
  if (HeldTitleRead && HeldTitle == held) return;
  HeldTitle = held;
  HeldTitleRead = true;
  char now[kTitleSize] = "";
  GetWindowTextA(Target, now, kTitleSize - 1);
  if (std::strcmp(now, Title) == 0) return;
  std::strcpy(Title, now);
  UpdateStrip(glass::kCaptionStrip, true);
}

void VitrioGlass::PlaceBackdrop(int index) {
  if (!Shown || !Blur || index < 0 || index >= glass::kStripCount) return;
  PlaceBackdropWindow(index);
  if (++RestackCount < kRestackThreshold) return;
  for (int i = 0; i < glass::kStripCount; ++i) Restack(HandleOf(Strips[i]), StripAnchor(i), kRestack);
  RestackCount = 0;
}

void VitrioGlass::MakeNoActivate(HWND window) {
  SetWindowLongPtrA(window, GWL_EXSTYLE, GetWindowLongPtrA(window, GWL_EXSTYLE) | WS_EX_NOACTIVATE);
}

void VitrioGlass::CloseFrame(bool restoreRegion) {
  HideFrame();
  if (restoreRegion) {
    UndoTargetActions();
    RestoreTargetRegion();
  }
  // The shared pointer and glow state must not name windows that are gone.
  if (Resources->HoverStrip && Resources->HoverStrip == HandleOf(Strips[0])) Resources->HoverStrip = nullptr;
  if (Resources->GlowWindow && Resources->GlowWindow == HandleOf(GlowPanel)) Resources->GlowWindow = nullptr;
  // The windows go before the bitmaps they show.
  for (auto& strip : Strips) strip.reset();
  for (auto& backdrop : Backdrops) backdrop.reset();
  GlowPanel.reset();
  for (int i = 0; i < glass::kStripCount; ++i) {
    StripBmps[i].reset();
    BackdropBmps[i].reset();
  }
  IconImageBmp.reset();
  IconWhiteBmp.reset();
  TextBmp.reset();
  // The window menu is the target's own: the frame only forgets it.
  WindowMenu = nullptr;
  RedrawTarget(Target);
}

void VitrioGlass::KeepStacking(const WindowList& windows, bool targetVisible) {
  if (!Shown || Closing || !targetVisible) return;
  // Once after each activation the whole frame is stacked again: the
  // activation is reported before the target has come forward, when the
  // display could not yet be brought in line with it.
  const bool foreground = windows.Foreground() == Target;
  if (foreground != StackedInFront) {
    StackedInFront = foreground;
    StackRepairs.Renew();
    if (foreground) {
      BringForegroundTargetForward(Target);
      Arrange(false);
      return;
    }
  }
  if (!windows.HasOrder()) return;
  // The frame's visible windows must follow the target (or, pinned, lie
  // just above it) in exactly this order; anything else is restacked.
  const auto below = FrameWindowsTopDown();
  if (!windows.VisibleBelowAre(Target, below.data(), below.size())) {
    switch (StackRepairs.TakeRepair()) {
      case glass::StackRepair::kNone: break;
      case glass::StackRepair::kWholeFrame: Arrange(false); break;
      case glass::StackRepair::kListOnly: RestackWindowList(); break;
    }
    return;
  }
  StackRepairs.OrderFound();
}

std::array<HWND, 2 * glass::kStripCount> VitrioGlass::FrameWindowsTopDown() const {
  std::array<HWND, 2 * glass::kStripCount> windows{};
  for (int i = CaptionPinned ? 1 : 0; i < glass::kStripCount; ++i) {
    windows[static_cast<std::size_t>(2 * (3 - i))] = HandleOf(Strips[i]);
    windows[static_cast<std::size_t>(2 * (3 - i) + 1)] = HandleOf(Backdrops[i]);
  }
  return windows;
}

std::array<HWND, 2> VitrioGlass::FrameWindowsOverTarget() const {
  if (!CaptionPinned) return {};
  return {HandleOf(Strips[0]), HandleOf(Backdrops[0])};
}

}  // namespace clarivex
