// The engine's life and its frame registry.
#include "tracking/engine.h"

#include <algorithm>

#include "glass/screen_cache.h"
#include "glass/vitrio_glass.h"

namespace clarivex {

namespace {

// Long enough for the target to have stored the text it was sent.
constexpr UINT kTitleCheckDelayMs = 50;

}  // namespace

ClarivexWM::ClarivexWM(forms::TComponent* owner)
    : Owner(owner), ModulePath(std::make_unique<wchar_t[]>(kModulePathSize)) {
  Cache = std::make_unique<ScreenCache>(owner);
  Resources.Cache = Cache.get();
  TitleCheckTimer_ = std::make_unique<forms::TTimer>(nullptr, kTitleCheckDelayMs, /*enabled=*/false);
  TitleCheckTimer_->OnTimer = [this] { CheckPendingTitles(); };
}

ClarivexWM::~ClarivexWM() {
  Frames.clear();
  Cache.reset();
}

VitrioGlass* ClarivexWM::FindFrame(HWND target) const {
  for (const auto& frame : Frames) {
    if (!frame->IsClosing() && frame->TargetWindow() == target) return frame.get();
  }
  return nullptr;
}

bool ClarivexWM::IsTracked(HWND target) const { return FindFrame(target) != nullptr; }

VitrioGlass* ClarivexWM::CreateFrame(HWND target) {
  if (IsTracked(target)) return nullptr;
  auto frame = std::make_unique<VitrioGlass>(&Resources);
  frame->SetLook(LookFor(target));
  frame->Attach(target);
  Frames.push_back(std::move(frame));
  return Frames.back().get();
}

void ClarivexWM::RemoveAllFrames() {
  FramesRemoved_ = true;
  // Each frame leaves the list before anything is done to it: the region
  // request below waits on the target, and events handled meanwhile walk
  // (and may append to) the list.
  while (!Frames.empty()) {
    std::unique_ptr<VitrioGlass> frame = std::move(Frames.front());
    Frames.erase(Frames.begin());
    frame->HideFrame();
    if (IsWindow(frame->TargetWindow())) frame->RestoreTargetRegion();
  }
  Resources.FreeSkinSlots();
  ModulePath.reset();
}

}  // namespace clarivex
