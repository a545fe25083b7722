#include "shell/hook_binding.h"

#include "common/protocol.h"
#include "hooklib/hook_api.h"

namespace clarivex {

namespace {

// A 64-bit main program decorates 32-bit programs through its helper; the
// 32-bit one runs on 32-bit Windows, which has no others.
constexpr bool kStartsHookHelper = sizeof(void*) == 8;

BOOL CALLBACK FindControlWindow(HWND window, LPARAM found) {
  char name[64] = "";
  if (GetClassNameA(window, name, sizeof name) == 0 || lstrcmpA(name, kControlWindowClass) != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The control window of the calling thread, the one that binds: another
// copy of the main program may run beside it.
HWND OwnControlWindow() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindControlWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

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
  const auto set = reinterpret_cast<SetHookEntry>(GetProcAddress(library_.get(), kSetHookExport));
  const auto remove = reinterpret_cast<RemoveHookEntry>(GetProcAddress(library_.get(), kRemoveHookExport));
  if (!hookThread_.Start(set, remove)) {
    reportError_("Clarivex could not start the thread that sets its hook (error " + std::to_string(GetLastError()) +
                 "). Windows will not be decorated.");
    return;
  }
  bound_ = true;
  // The hooks report only to a control window so marked: under Wine the
  // hook of a main program that was killed stays registered, and must not
  // make this one frame windows before it has bound its own.
  markedControl_ = OwnControlWindow();
  if (markedControl_) SetPropA(markedControl_, kHookSetProperty, reinterpret_cast<HANDLE>(1));
  if (kStartsHookHelper) helper_.Start();
}

void HookLibraryBinding::Unbind() {
  if (!bound_) return;
  helper_.Stop();
  if (markedControl_) RemovePropA(markedControl_, kHookSetProperty);
  markedControl_ = nullptr;
  hookThread_.Stop();
  bound_ = false;
  if (onUnbound_) onUnbound_();
}

void HookLibraryBinding::KeepHelperRunning() {
  if (bound_) helper_.KeepRunning();
}

}  // namespace clarivex
