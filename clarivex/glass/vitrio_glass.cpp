#include "glass/vitrio_glass.h"

#include "glass/caption_title.h"
#include "glass/display_density.h"

namespace clarivex {

namespace {

// Turns a panel into a non-activating tool window without a parent.
void MakeTopLevelToolWindow(HWND window) {
  SetWindowLongPtrA(window, GWL_EXSTYLE,
                    GetWindowLongPtrA(window, GWL_EXSTYLE) | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW);
  SetWindowLongPtrA(window, GWL_STYLE, GetWindowLongPtrA(window, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_CHILD));
}

LPCSTR StripCursor(int strip) {
  switch (strip) {
    case glass::kLeftStrip:
    case glass::kRightStrip: return reinterpret_cast<LPCSTR>(IDC_SIZEWE);
    case glass::kBottomStrip: return reinterpret_cast<LPCSTR>(IDC_SIZENS);
    default: return nullptr;  // the caption chooses as the pointer moves
  }
}

}  // namespace

MyVitrioPanel* VitrioGlass::NewPanel(std::unique_ptr<MyVitrioPanel>& slot, int tag) {
  // No owner component: the frame alone destroys its windows.
  slot = std::make_unique<MyVitrioPanel>(nullptr);
  slot->Tag = tag;
  MakeTopLevelToolWindow(slot->Handle());
  slot->SetCaption("");
  return slot.get();
}

void VitrioGlass::BindMouse(MyVitrioPanel* panel) {
  using forms::TCustomPanel;
  using forms::TMouseButton;
  panel->OnMouseMove = [this](TCustomPanel& sender, WPARAM keys, int x, int y) { StripMouseMove(sender, keys, x, y); };
  panel->OnMouseDown = [this](TCustomPanel& sender, TMouseButton button, WPARAM keys, int x, int y) {
    StripMouseDown(sender, button, keys, x, y);
  };
  panel->OnMouseUp = [this](TCustomPanel& sender, TMouseButton button, WPARAM keys, int x, int y) {
    StripMouseUp(sender, button, keys, x, y);
  };
  panel->OnWheel = [this](int delta) { WheelOverCaption(delta); };
}

VitrioGlass::VitrioGlass(FrameResources* resources) : Blur(resources->BlurEnabled), Resources(resources) {
  for (int i = 0; i < glass::kStripCount; ++i) {
    BackdropBmps[i] = std::make_unique<forms::TBitmap>();
    StripBmps[i] = std::make_unique<forms::TBitmap>();
  }
  TextBmp = std::make_unique<forms::TBitmap>();
  IconImageBmp = std::make_unique<forms::TBitmap>();
  IconWhiteBmp = std::make_unique<forms::TBitmap>();

  for (int i = 0; i < glass::kStripCount; ++i) {
    MyVitrioPanel* strip = NewPanel(Strips[i], i);
    BindMouse(strip);
    strip->Cursor = StripCursor(i);
  }
  for (int i = 0; i < glass::kStripCount; ++i) BindMouse(NewPanel(Backdrops[i], glass::kFirstBackdropTag + i));
  NewPanel(GlowPanel, -1);

  // The system's density until the target's place is known.
  UseDensity(SystemDpi());

  if (!Blur) {
    for (int i = 0; i < glass::kStripCount; ++i) {
      SetWindowPos(Backdrops[i]->Handle(), Strips[i]->Handle(), 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    }
  }
}

VitrioGlass::~VitrioGlass() = default;

void VitrioGlass::Attach(HWND target) {
  SetTarget(target);
  UseDensity(DensityOfTarget());
  LoadWindowMenu();
  PrepareWindows();
  ShowExtraButtons();
  FollowTopmost();
  GetWindowTextA(target, Title, kTitleSize - 1);
}

void VitrioGlass::SetTarget(HWND target) { Target = target; }

void VitrioGlass::LoadWindowMenu() { WindowMenu = GetSystemMenu(Target, FALSE); }

void VitrioGlass::PrepareWindows() {
  // The panels were created as top-level windows; they stay hidden until
  // ShowFrame, so that nothing shows before it is placed.
  for (const auto& strip : Strips) MakeNoActivate(strip->Handle());
  for (const auto& backdrop : Backdrops) {
    // An opaque layered window that is painted normally.
    HWND window = backdrop->Handle();
    SetWindowLongPtrA(window, GWL_EXSTYLE, GetWindowLongPtrA(window, GWL_EXSTYLE) | WS_EX_LAYERED);
    SetLayeredWindowAttributes(window, 0, 255, LWA_ALPHA);
  }
}

void VitrioGlass::Refresh(const WindowList& windows, bool checkTarget) {
  const bool foreground = Target == windows.Foreground();
  // One request answers both whether the target is still shown and which
  // caption buttons it has.
  LONG_PTR style = 0;
  if (checkTarget) {
    style = GetWindowLongPtrA(Target, GWL_STYLE);
    // A top-level window is visible when its style says so (a window gone
    // has no style); the stacking check goes by what was seen here.
    TargetShown = (style & WS_VISIBLE) != 0;
  }
  if (Shown && !Closing) {
    // A change of place or size that no event reported is caught here.
    if (checkTarget) {
      FollowRollUp();
      FollowTargetResize();
      // The target's program may put it on top or take it off by itself.
      FollowTopmost();
    }
    KeepStacking(windows, TargetShown);
    // A deactivation (or activation) that never came is made up for.
    if (Activity.LookMustChange(Active, foreground)) ShowActivity(foreground);
  }
  EndLostDrag();
  RestButtonsThePointerLeft();
  // The pass draws every backdrop at its place: none may be left behind.
  while (BackdropsBehind != 0) DoLateStep();
  for (int strip = 0; strip < glass::kStripCount; ++strip) UpdateBackdrop(strip, /*followTarget=*/false);
  if (checkTarget) {
    SyncCaptionButtons(style);
    SyncTitle();
  }
}

}  // namespace clarivex
