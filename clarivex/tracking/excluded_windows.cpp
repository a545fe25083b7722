// Applications the user keeps undecorated, and pausing: both keep windows
// from being adopted and take the frames of windows that already have one.
#include <string>

#include "common/exclusions.h"
#include "glass/vitrio_glass.h"
#include "glass/window_module_path.h"
#include "glass/wine_stacking.h"
#include "tracking/engine.h"

namespace clarivex {
namespace {

// The settings file holds 8-bit text: compare in the same code page.
std::string NarrowPath(const wchar_t* path) {
  const int size = WideCharToMultiByte(CP_ACP, 0, path, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, 0, path, -1, narrow.data(), size, nullptr, nullptr);
  narrow.resize(static_cast<std::size_t>(size) - 1);
  return narrow;
}

}  // namespace

std::string WindowProgramPath(HWND window) {
  wchar_t path[ClarivexWM::kModulePathSize] = {};
  if (!GetWindowModulePath(GetAncestor(window, GA_ROOTOWNER), path, ClarivexWM::kModulePathSize)) return {};
  return NarrowPath(path);
}

bool ClarivexWM::IsExcludedWindow(HWND window) const {
  if (Excluded.empty()) return false;
  char className[256] = {};
  GetClassNameA(window, className, sizeof className);
  return IsExcluded(Excluded, WindowProgramPath(window), className);
}

void ClarivexWM::RetireExcludedFrames() {
  // Hidden glass uncovers the windows below it.
  HoldWindowOrder();
  for (const auto& frame : Frames) {
    if (frame->IsClosing() || !(Paused || IsExcludedWindow(frame->TargetWindow()))) continue;
    // The sweep closes the frame and gives the target its caption back.
    frame->Retire();
  }
}

}  // namespace clarivex
