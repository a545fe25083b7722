// What every Windows-side glass test needs: a stand-in control window (the
// hook library sends its events there), the hook library itself so that
// region requests are carried out, a target window in another process, and
// frames built around it in the order the frame list uses.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "common/protocol.h"
#include "forms/component.h"
#include "glass/frame_resources.h"
#include "glass/vitrio_glass.h"
#include "hook_stand_ins.h"
#include "hooklib/hook_api.h"
#include "wine_test_support.h"

namespace clarivex::testing {

inline std::unique_ptr<ChildProcess> StartTarget(const std::string& title, int x, int y, int w, int h) {
  return std::make_unique<ChildProcess>("\"" + ProgramPath("puppet.exe") + "\" --title \"" + title + "\" --rect " +
                                        std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
                                        std::to_string(h));
}

// The frame list's creation order, then the adoption's clip, arrange, show,
// arrange and backdrop fill.
inline std::unique_ptr<VitrioGlass> AdoptWithFrame(FrameResources* resources, HWND target) {
  auto frame = std::make_unique<VitrioGlass>(resources);
  frame->Attach(target);
  frame->ClipTargetCaption();
  frame->Arrange(true);
  frame->ShowFrame();
  frame->Arrange(true);
  for (int i = 0; i < glass::kStripCount; ++i) frame->UpdateBackdrop(i);
  return frame;
}

// The visible windows below `window` in the z-order, nearest first.
inline std::vector<HWND> VisibleBelow(HWND window, std::size_t count) {
  std::vector<HWND> below;
  for (HWND w = GetWindow(window, GW_HWNDNEXT); w && below.size() < count; w = GetWindow(w, GW_HWNDNEXT)) {
    if (IsWindowVisible(w)) below.push_back(w);
  }
  return below;
}

}  // namespace clarivex::testing
