// What setting the hook from a thread of its own costs the common path: the
// round trip of a sent message that the hook does not act on, to a window
// of another process, with no hook, with the hook set from this (the main)
// thread, and with it set from a HookThread as clarivex.exe now does. Also
// a message the hook reports, for scale (no control window: it looks up and
// finds none). Median of rounds, in microseconds per send.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/win_handles.h"
#include "hooklib/hook_api.h"
#include "shell/hook_thread.h"
#include "wine_test_support.h"

namespace {

constexpr int kSendsPerRound = 300;
constexpr int kRounds = 31;

enum Mode { kNoHook, kMainThread, kOwnThread, kModes };
const char* const kModeNames[kModes] = {"no hook", "hook set from the main thread", "hook set from a thread of its own"};

// Microseconds per send of one round.
double MicrosPerSend(HWND target, UINT message) {
  LARGE_INTEGER frequency, begun, ended;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&begun);
  for (int i = 0; i < kSendsPerRound; ++i) SendMessageA(target, message, 0, 0);
  QueryPerformanceCounter(&ended);
  return 1e6 * static_cast<double>(ended.QuadPart - begun.QuadPart) / frequency.QuadPart / kSendsPerRound;
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

}  // namespace

int main() {
  clarivex::testing::ChildProcess puppet("\"" + clarivex::testing::ProgramPath("puppet.exe") +
                                         "\" --title HookBench --rect 40 40 200 120");
  HWND target = clarivex::testing::WaitForTopLevel("PuppetWindow", "HookBench", puppet.Id(), 5000);
  if (!target) {
    std::printf("hook_thread_bench: the puppet did not start\n");
    return 1;
  }
  clarivex::UniqueModule library(LoadLibraryA(clarivex::kHookLibraryFile));
  const auto set = reinterpret_cast<clarivex::SetHookEntry>(GetProcAddress(library.get(), clarivex::kSetHookExport));
  const auto remove =
      reinterpret_cast<clarivex::RemoveHookEntry>(GetProcAddress(library.get(), clarivex::kRemoveHookExport));
  if (!set || !remove) {
    std::printf("hook_thread_bench: no hook library\n");
    return 1;
  }
  std::printf("hook_thread_bench: %d rounds of %d sends to a window of another process, the three ways in turn\n",
              kRounds, kSendsPerRound);
  // The ways take turns round by round, so that a busy moment of the
  // machine falls on all of them alike.
  std::vector<double> nullSends[kModes], moveSends[kModes];
  for (int round = 0; round < kRounds; ++round) {
    for (int mode = 0; mode < kModes; ++mode) {
      clarivex::HookThread thread;
      if (mode == kMainThread) set();
      if (mode == kOwnThread) thread.Start(set, remove);
      for (int i = 0; i < 20; ++i) SendMessageA(target, WM_NULL, 0, 0);  // the library loaded there
      nullSends[mode].push_back(MicrosPerSend(target, WM_NULL));
      moveSends[mode].push_back(MicrosPerSend(target, WM_MOVE));
      if (mode == kMainThread) remove();
    }
  }
  for (int mode = 0; mode < kModes; ++mode)
    std::printf("%-34s median WM_NULL %6.1f us/send (not acted on)   WM_MOVE %6.1f us/send (reported)\n",
                kModeNames[mode], Median(nullSends[mode]), Median(moveSends[mode]));
  return 0;
}
