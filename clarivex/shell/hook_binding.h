// Loading the hook library and calling its exports. Bound means SetHook has
// been called and RemoveHook not yet, whether or not the library managed to
// install its hook (it reports that itself).
#pragma once

#include <functional>
#include <string>

#include "common/win_handles.h"
#include "shell/hook_helper.h"
#include "shell/hook_thread.h"

namespace clarivex {

class HookLibraryBinding {
 public:
  using ErrorReporter = std::function<void(const std::string& message)>;
  using Action = std::function<void()>;

  // onUnbound runs after every RemoveHook (it removes the pointer watcher).
  HookLibraryBinding(std::string libraryFile, ErrorReporter reportError, Action onUnbound);

  bool HookBound() const { return bound_; }

  // Loads the library (program folder first) and has SetHook called, unless
  // already bound. A missing library or export is reported and nothing is
  // bound. The hook is set from a thread of its own (shell/hook_thread.h);
  // the calling thread's control window is marked as the one the hook
  // reports to; a 64-bit program then starts its 32-bit helper.
  void Bind();
  // Ends the helper, unmarks the control window, has RemoveHook called and
  // then runs onUnbound, unless not bound. The library stays loaded.
  void Unbind();
  // Starts the 32-bit helper again should it have died (maintenance).
  void KeepHelperRunning();

 private:
  std::string libraryFile_;
  ErrorReporter reportError_;
  Action onUnbound_;
  UniqueModule library_;
  HookThread hookThread_;
  HookHelper helper_;
  HWND markedControl_ = nullptr;
  bool bound_ = false;
};

}  // namespace clarivex
