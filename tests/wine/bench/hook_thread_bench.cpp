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

constexpr int kSendsPerRound = 2000;
constexpr int kRounds = 9;

double MedianMicrosPerSend(HWND target, UINT message) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  for (int i = 0; i < 200; ++i) SendMessageA(target, message, 0, 0);  // loads the library there
  std::vector<double> rounds;
  for (int r = 0; r < kRounds; ++r) {
    LARGE_INTEGER begun, ended;
    QueryPerformanceCounter(&begun);
    for (int i = 0; i < kSendsPerRound; ++i) SendMessageA(target, message, 0, 0);
    QueryPerformanceCounter(&ended);
    rounds.push_back(1e6 * static_cast<double>(ended.QuadPart - begun.QuadPart) / frequency.QuadPart /
                     kSendsPerRound);
  }
  std::nth_element(rounds.begin(), rounds.begin() + kRounds / 2, rounds.end());
  return rounds[kRounds / 2];
}

void Report(const char* how, HWND target) {
  std::printf("%-34s WM_NULL %6.2f us/send   WM_MOVE %6.2f us/send\n", how,
              MedianMicrosPerSend(target, WM_NULL), MedianMicrosPerSend(target, WM_MOVE));
  std::fflush(stdout);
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
  std::printf("hook_thread_bench: %d rounds of %d sends to a window of another process\n", kRounds,
              kSendsPerRound);
  Report("no hook", target);
  set();
  Report("hook set from the main thread", target);
  remove();
  {
    clarivex::HookThread thread;
    thread.Start(set, remove);
    Report("hook set from a thread of its own", target);
  }
  Report("no hook again", target);
  return 0;
}
