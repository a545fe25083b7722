#include "shell/hook_binding.h"

#include "hooklib/hook_api.h"

namespace clarivex {

HookLibraryBinding::HookLibraryBinding(std::string libraryFile, ErrorReporter reportError, Action onUnbound)
    : libraryFile_(std::move(libraryFile)), reportError_(std::move(reportError)), onUnbound_(std::move(onUnbound)) {}

void HookLibraryBinding::Bind() {
  if (bound_) return;
  if (!library_) {
    library_.reset(LoadLibraryA(libraryFile_.c_str()));
    if (!library_) {
      reportError_("Clarivex could not load its hook library \"" + libraryFile_ + "\" (error " +
                   std::to_string(GetLastError()) +
                   "). Windows will not be decorated. Reinstall Clarivex so that the file lies next to clarivex.exe.");
      return;
    }
  }
  // Both exports must be there: a library that can hook but not unhook would
  // leave its hook behind after Quit.
  for (const char* name : {kSetHookExport, kRemoveHookExport}) {
    if (!GetProcAddress(library_.get(), name)) {
      reportError_("The hook library \"" + libraryFile_ + "\" has no export \"" + name +
                   "\". Windows will not be decorated. Reinstall Clarivex.");
      library_.reset();
      return;
    }
  }
  reinterpret_cast<SetHookEntry>(GetProcAddress(library_.get(), kSetHookExport))();
  bound_ = true;
}

void HookLibraryBinding::Unbind() {
  if (!bound_) return;
  reinterpret_cast<RemoveHookEntry>(GetProcAddress(library_.get(), kRemoveHookExport))();
  bound_ = false;
  if (onUnbound_) onUnbound_();
}

}  // namespace clarivex
