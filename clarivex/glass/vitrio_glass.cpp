#include "glass/vitrio_glass.h"

#include <cstring>

namespace clarivex {

namespace {

// Turns a panel into a non-activating tool window without a parent.
void MakeTopLevelToolWindow(HWND window) {
  SetWindowLongPtrA(window, GWL_EXSTYLE,
                    GetWindowLongPtrA(window, GWL_EXSTYLE) | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW);
  SetWindowLongPtrA(window, GWL_STYLE, GetWindowLongPtrA(window, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_CHILD));
}

}  // namespace

MyVitrioPanel* VitrioGlass::NewPanel(PanelSlot& slot) {
  slot.reset(new MyVitrioPanel(Owner));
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
}

VitrioGlass::VitrioGlass(forms::TComponent* owner, FrameResources* resources) {
  Blur = resources->BlurEnabled;
  Owner = owner;
  Resources = resources;

  for (int i = 0; i < 4; ++i) {
    BackdropBmps[i] = std::make_unique<forms::TBitmap>();
    StripBmps[i] = std::make_unique<forms::TBitmap>();
    NewPanel(Strips[i]);
  }
  TextBmp = std::make_unique<forms::TBitmap>();
  IconImageBmp = std::make_unique<forms::TBitmap>();
  IconImageBmp->SetSize(32, 32);
  IconWhiteBmp = std::make_unique<forms::TBitmap>();
  IconWhiteBmp->SetSize(32, 32);
  for (int i = 0; i < 4; ++i) NewPanel(Backdrops[i]);
  NewPanel(GlowPanel);

  for (int s = 0; s < glass::kSliceCount; ++s) SkinSlices[s] = glass::kSkinSlices[static_cast<std::size_t>(s)];
  forms::TBitmap* const sprites[3] = {resources->CloseButtonBmp.get(), resources->MinButtonBmp.get(),
                                      resources->MaxButtonBmp.get()};
  for (int b = 0; b < 3; ++b) {
    const glass::ButtonGeometry& g = glass::kCaptionButtons[static_cast<std::size_t>(b)];
    Buttons[b].Sprite = sprites[b];
    Buttons[b].Left = g.left;
    Buttons[b].Top = g.top;
    Buttons[b].Width = g.width;
    Buttons[b].Height = g.height;
  }

  for (int i = 0; i < 4; ++i) {
    MyVitrioPanel* strip = Strips[i].get();
    MakeTopLevelToolWindow(strip->Handle());
    strip->SetCaption("");
    strip->Tag = i;
    BindMouse(strip);
    strip->Cursor = i == glass::kLeftStrip || i == glass::kRightStrip ? reinterpret_cast<LPCSTR>(IDC_SIZEWE)
                    : i == glass::kBottomStrip                        ? reinterpret_cast<LPCSTR>(IDC_SIZENS)
                                                                      : nullptr;
  }
  for (int i = 0; i < 4; ++i) {
    Backdrops[i]->Tag = i + 4;
    BindMouse(Backdrops[i].get());
  }
  MakeTopLevelToolWindow(GlowPanel->Handle());
  GlowPanel->SetCaption("");
  for (const PanelSlot& backdrop : Backdrops) {
    MakeTopLevelToolWindow(backdrop->Handle());
    backdrop->SetCaption("");
  }

  std::strcpy(Title, "NONE");
  CaptionHeight = glass::CaptionHeightOf(GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CXEDGE));
  StripLayout = glass::StripLayoutFor(CaptionHeight);
  BackdropAdjust = glass::kBackdropAdjust;
  Dragging = false;

  if (!Blur) {
    for (int i = 0; i < 4; ++i) {
      SetWindowPos(Backdrops[i]->Handle(), Strips[i]->Handle(), 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    }
  }
  for (int& state : LastStates) state = -1;
  RestackCount = 0;
}

VitrioGlass::~VitrioGlass() {
  // Panels that CloseFrame did not free would otherwise call back into a
  // deleted frame until the control window goes.
  for (PanelSlot& panel : Strips) panel.reset();
  for (PanelSlot& panel : Backdrops) panel.reset();
  GlowPanel.reset();
}

void VitrioGlass::SetTarget(HWND target) { Target = target; }

void VitrioGlass::LoadWindowMenu() { WindowMenu = GetSystemMenu(Target, FALSE); }

void VitrioGlass::PrepareWindows() {
  // The panels were created as top-level windows; they stay hidden until
  // ShowFrame, so that nothing shows before it is placed.
  for (const PanelSlot& strip : Strips) MakeNoActivate(strip->Handle());
  for (const PanelSlot& backdrop : Backdrops) {
    // An opaque layered window that is painted normally.
    HWND window = backdrop->Handle();
    SetWindowLongPtrA(window, GWL_EXSTYLE, GetWindowLongPtrA(window, GWL_EXSTYLE) | WS_EX_LAYERED);
    SetLayeredWindowAttributes(window, 0, 255, LWA_ALPHA);
  }
}

}  // namespace clarivex
