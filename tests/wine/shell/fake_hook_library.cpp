// Stands in for ClarivexWM.dll in the binding tests: counts the calls it gets.
// Built twice, once without RemoveHook, to show what a damaged library does.
#include <windows.h>

#include "hooklib/hook_api.h"

namespace {
int setHookCalls = 0;
int removeHookCalls = 0;
}  // namespace

extern "C" {

// The call is also noted in the process environment, which outlives the
// library when the binding unloads it.
__declspec(dllexport) void SetHook() {
  ++setHookCalls;
  SetEnvironmentVariableA("FAKE_HOOK_SETHOOK_CALLED", "1");
}
#ifndef FAKE_HOOK_WITHOUT_REMOVE
__declspec(dllexport) void RemoveHook() { ++removeHookCalls; }
#endif
__declspec(dllexport) int SetHookCalls() { return setHookCalls; }
__declspec(dllexport) int RemoveHookCalls() { return removeHookCalls; }
}
