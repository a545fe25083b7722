// Loading the hook library and calling its exports. Bound means SetHook has
// been called and RemoveHook not yet, whether or not the library managed to
// install its hook (it reports that itself).
#pragma once

#include <functional>
#include <string>

#include "common/win_handles.h"

namespace clarivex {

class HookLibraryBinding {
 public:
  using ErrorReporter = std::function<void(const std::string& message)>;
  using Action = std::function<void()>;

  // onUnbound runs after every RemoveHook (it removes the pointer watcher).
  HookLibraryBinding(std::string libraryFile, ErrorReporter reportError, Action onUnbound);

  bool HookBound() const { return bound_; }

  // Loads the library (program folder first) and calls SetHook, unless
  // already bound. A missing library or export is reported and nothing is
  // bound.
  void Bind();
  // Calls RemoveHook and then onUnbound, unless not bound. The library stays
  // loaded.
  void Unbind();

 private:
  std::string libraryFile_;
  ErrorReporter reportError_;
  Action onUnbound_;
  UniqueModule library_;
  bool bound_ = false;
};

}  // namespace clarivex
