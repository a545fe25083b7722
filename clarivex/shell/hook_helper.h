// The 32-bit helper of the 64-bit main program (hookhost32/): it binds the
// 32-bit hook library, so that 32-bit programs report their events and take
// their regions like 64-bit ones. The main program starts it once its own
// hook is set, asks it to end before removing its own, and the maintenance
// starts it again should it die; it ends by itself when the main program
// ends, whatever way.
#pragma once

#include <windows.h>

#include "shell/start_program.h"

namespace clarivex {

class HookHelper {
 public:
  HookHelper() = default;
  ~HookHelper() { Stop(); }
  HookHelper(const HookHelper&) = delete;
  HookHelper& operator=(const HookHelper&) = delete;

  // Starts the helper of our program folder, unless it runs. A package
  // without one (32-bit Windows) starts nothing.
  void Start();
  // Asks the helper to unhook and end, and waits a bounded time; ends it
  // when it does not.
  void Stop();
  // Starts the helper again when one that was started has ended.
  void KeepRunning();

 private:
  StartedProgram helper_;
  bool wanted_ = false;
};

}  // namespace clarivex
