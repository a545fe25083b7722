// Whatever happens to clarivex.exe, the programs it decorates stay usable:
// a killed or crashed main program gives every clipped window its region
// back, a stopped main program delays other programs by a bounded time only,
// a hung program cannot hang Clarivex or its Quit, and a second start leaves
// the running one alone. Real separate processes throughout.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "clarivex_session.h"
#include "common/protocol.h"
#include "hook_stand_ins.h"
#include "puppet_protocol.h"
#include "wine_test_support.h"

namespace clarivex {
namespace {

using testing::ChildProcess;
using testing::BecomesDecorated;
using testing::ClarivexSession;
using testing::Clipped;
using testing::Framed;
using testing::Nudge;
using testing::Puppet;
using testing::StartPuppet;

// Stops or resumes every thread of a process, as a debugger or a stopped
// Unix process would: it neither runs nor answers any message.
bool SetProcessStopped(HANDLE process, bool stopped) {
  using Call = LONG(NTAPI*)(HANDLE);
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  auto call = reinterpret_cast<Call>(
      reinterpret_cast<void (*)()>(GetProcAddress(ntdll, stopped ? "NtSuspendProcess" : "NtResumeProcess")));
  return call && call(process) >= 0;
}

void Figure(const char* what, unsigned long value, const char* unit) {
  std::printf("[   FIGURE ] %s: %lu %s\n", what, value, unit);
  std::fflush(stdout);
}

class DesktopSafetyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::WriteSettings(testing::InstalledProgramFolder(), /*blur=*/false, /*lighting=*/false);
  }
  static std::unique_ptr<ClarivexSession> StartClarivex() {
    return std::make_unique<ClarivexSession>(testing::InstalledProgramFolder());
  }
  // Starts a main program and kills it: under Wine its hook stays registered.
  static void KillAMainProgram() {
    auto killed = StartClarivex();
    ASSERT_TRUE(killed->Started());
    ASSERT_TRUE(TerminateProcess(killed->Process().Handle(), 9));
    ASSERT_TRUE(killed->Process().WaitForExit(5000).has_value());
  }
};

TEST_F(DesktopSafetyTest, KilledMainProgramLeavesEveryWindowWholeAndANewStartDecoratesThemAgain) {
  auto session = StartClarivex();
  ASSERT_TRUE(session->Started());
  std::vector<Puppet> targets;
  for (int i = 0; i < 3; ++i) targets.push_back(StartPuppet("Victim" + std::to_string(i), 40 + 300 * i, 80));
  for (const Puppet& p : targets) {
    ASSERT_NE(p.window, nullptr);
    ASSERT_TRUE(BecomesDecorated(*session, p.window));
  }

  ASSERT_TRUE(TerminateProcess(session->Process().Handle(), 9));
  ASSERT_TRUE(session->Process().WaitForExit(5000).has_value());
  const DWORD killed = GetTickCount();
  const bool whole = testing::PumpUntil(
      [&] { return std::none_of(targets.begin(), targets.end(), [](const Puppet& p) { return Clipped(p.window); }); },
      2000);
  Figure("regions restored after a kill", GetTickCount() - killed, "ms");
  EXPECT_TRUE(whole) << "a window kept its clipped region 2 s after Clarivex was killed";

  // The targets' processes still hold the hook library from the first run;
  // their next events must reach the new control window.
  session = StartClarivex();
  ASSERT_TRUE(session->Started());
  for (const Puppet& p : targets) {
    Nudge(p.window);
    EXPECT_TRUE(BecomesDecorated(*session, p.window))
        << testing::WindowText(p.window) << " is not decorated after the new start (clipped " << Clipped(p.window)
        << ", framed " << Framed(*session, p.window) << ")";
  }
  EXPECT_TRUE(session->Quit(10000));
  for (const Puppet& p : targets) EXPECT_FALSE(Clipped(p.window)) << "Quit restores every region";
}

TEST_F(DesktopSafetyTest, FaultInTheMainProgramRestoresTheRegionsBeforeItEnds) {
  auto session = StartClarivex();
  ASSERT_TRUE(session->Started());
  std::vector<Puppet> targets;
  for (int i = 0; i < 3; ++i) targets.push_back(StartPuppet("Faulted" + std::to_string(i), 40 + 300 * i, 80));
  for (const Puppet& p : targets) {
    ASSERT_NE(p.window, nullptr);
    ASSERT_TRUE(BecomesDecorated(*session, p.window));
  }
  // A thread of the main program that runs into an access violation: the
  // exception reaches no handler of the program.
  HANDLE process = session->Process().Handle();
  UniqueKernelHandle thread(CreateRemoteThread(process, nullptr, 0, nullptr, nullptr, 0, nullptr));
  ASSERT_TRUE(thread);
  // Restored while the process is still there: not by the watcher, which
  // only acts once the process has ended. Each round looks at the process
  // before it looks at the windows.
  bool seenBeforeTheEnd = false;
  const DWORD faulted = GetTickCount();
  const bool whole = testing::PumpUntil(
      [&] {
        const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
        const bool done = std::none_of(targets.begin(), targets.end(), [](const Puppet& p) { return Clipped(p.window); });
        if (done) seenBeforeTheEnd = running;
        return done;
      },
      5000);
  Figure("regions restored after a fault", GetTickCount() - faulted, "ms");
  EXPECT_TRUE(whole);
  EXPECT_TRUE(seenBeforeTheEnd) << "the regions came back only after the process had ended";
  // The platform's crash handling may keep the process; end it.
  TerminateProcess(process, 9);
  session->Process().WaitForExit(5000);
}

TEST_F(DesktopSafetyTest, StoppedMainProgramDelaysAnotherProgramByTheTimeoutPerMessageOnly) {
  // A main program killed before this one: under Wine its hook stays
  // registered, and the hook library must still report each message once.
  ASSERT_NO_FATAL_FAILURE(KillAMainProgram());
  auto session = StartClarivex();
  ASSERT_TRUE(session->Started());
  Puppet target = StartPuppet("Retitled", 60, 80);
  ASSERT_NE(target.window, nullptr);
  ASSERT_TRUE(BecomesDecorated(*session, target.window));

  HANDLE main = session->Process().Handle();
  ASSERT_TRUE(SetProcessStopped(main, true));
  const DWORD stopped = GetTickCount();
  PostMessageA(target.window, testing::kChangeTitle, 20, 0);
  LRESULT longestUs = -1;
  testing::PumpUntil(
      [&] {
        DWORD_PTR answer = static_cast<DWORD_PTR>(-1);
        SendMessageTimeoutA(target.window, testing::kLongestTitleCall, 0, 0, SMTO_NORMAL, 1000, &answer);
        longestUs = static_cast<LRESULT>(answer);
        return longestUs >= 0;
      },
      15000);
  // The main program stays stopped for 5 s in all.
  testing::PumpUntil([&] { return GetTickCount() - stopped >= 5000; }, 6000);
  ASSERT_TRUE(SetProcessStopped(main, false));

  ASSERT_GE(longestUs, 0) << "the target did not finish its 20 title changes while Clarivex was stopped";
  Figure("longest title change of a target while Clarivex is stopped", static_cast<unsigned long>(longestUs / 1000),
         "ms");
  // Unbounded, a call would wait until Clarivex runs again (5 s).
  EXPECT_LT(longestUs, 2500 * 1000);
  // Each change is one report and waits one timeout. Reported twice, every
  // change would wait two (until the system counts Clarivex as hung and
  // stops waiting for it at all). Now and then a change also waits for the
  // report of a repaint that happens to fall into it.
  DWORD_PTR doubleWaits = 0;
  SendMessageTimeoutA(target.window, testing::kTitleCallsAtLeast, 2 * kCrossProcessSendTimeoutMs, 0, SMTO_NORMAL,
                      1000, &doubleWaits);
  Figure("title changes that waited two timeouts", static_cast<unsigned long>(doubleWaits), "of 20");
  EXPECT_LE(doubleWaits, 2u) << "title changes waited for two timeouts: each message is reported more than once";

  // Clarivex goes on as before once it runs again.
  EXPECT_TRUE(testing::PumpUntil([&] { return Decorated(*session, target.window); }, 3000));
  EXPECT_TRUE(session->Quit(10000));
  EXPECT_FALSE(Clipped(target.window));
}

// Reports that reach a control window standing in for a main program that
// has not set the hook: a start that stopped before it, or a copy of the
// program beside the one that set it.
std::vector<long>& ReportsToStandIn() {
  static std::vector<long> reports;
  return reports;
}

LRESULT CALLBACK StandInProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_FRAME_EVENT) {
    ReportsToStandIn().push_back(static_cast<long>(lParam));
    return 0;
  }
  return DefWindowProcA(window, msg, wParam, lParam);
}

TEST_F(DesktopSafetyTest, HookOfAKilledMainProgramReportsNothingToAControlWindowThatDidNotSetIt) {
  ASSERT_NO_FATAL_FAILURE(KillAMainProgram());
  testing::ControlWindowStandIn standIn(StandInProc);
  ReportsToStandIn().clear();
  Puppet target = StartPuppet("LeftBehind", 60, 80);
  ASSERT_NE(target.window, nullptr);
  Nudge(target.window);
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(target.window, testing::kSelfSend, WM_MOVE, 0, SMTO_NORMAL, 5000, &ignored);
  testing::PumpFor(500);
  EXPECT_TRUE(ReportsToStandIn().empty()) << ReportsToStandIn().size() << " events reported, the first "
                                          << ReportsToStandIn().front();
  EXPECT_FALSE(Clipped(target.window));
}

TEST_F(DesktopSafetyTest, HungTargetStallsClarivexBrieflyAndQuitEndsWhileItHangs) {
  auto session = StartClarivex();
  ASSERT_TRUE(session->Started());
  Puppet hung = StartPuppet("Hung", 60, 80);
  Puppet other = StartPuppet("Lively", 400, 80);
  for (const Puppet* p : {&hung, &other}) {
    ASSERT_NE(p->window, nullptr);
    ASSERT_TRUE(BecomesDecorated(*session, p->window));
  }

  // The adopted target changes its title, then stops answering: its frame
  // reads the new title and icon while the target hangs.
  constexpr DWORD kHangMs = 10000;
  PostMessageA(hung.window, testing::kChangeTitle, 1, 0);
  PostMessageA(hung.window, testing::kStopAnswering, kHangMs, 0);
  const DWORD hangStart = GetTickCount();
  // Meanwhile another target is resized and retitled: Clarivex keeps
  // handling events and its maintenance keeps passing over both frames.
  while (GetTickCount() - hangStart < 3000) {
    Nudge(other.window);
    SetWindowTextA(other.window, ("Lively " + std::to_string(GetTickCount())).c_str());
    testing::PumpFor(50);
  }
  // How long Clarivex takes to show its quit dialog from the tray: a posted
  // message, so it measures how long its thread is kept from its loop (a
  // thread that waits in a send still answers sent messages).
  HWND dialog = testing::FindTopLevel("TForm2", nullptr, session->ProcessId());
  HWND quit = dialog ? testing::FindChild(dialog, "Button", "Quit") : nullptr;
  ASSERT_NE(quit, nullptr);
  const DWORD clicked = GetTickCount();
  ASSERT_TRUE(testing::ClickTrayIcon());
  ASSERT_TRUE(testing::PumpUntil([&] { return IsWindowVisible(dialog) != FALSE; }, kHangMs));
  const DWORD stall = GetTickCount() - clicked;
  Figure("Clarivex's answer to a tray click while a decorated target hangs", stall, "ms");

  // Quit while the target still hangs.
  ASSERT_LT(GetTickCount() - hangStart, kHangMs - 4000) << "Clarivex waited for the hung target";
  const DWORD quitStart = GetTickCount();
  PostMessageA(quit, BM_CLICK, 0, 0);
  const bool ended = session->Process().WaitForExit(kHangMs).has_value();
  Figure("Quit with a hung target", GetTickCount() - quitStart, "ms");
  ASSERT_TRUE(ended);
  EXPECT_LT(GetTickCount() - hangStart, kHangMs) << "Quit waited for the hung target";
  EXPECT_FALSE(Clipped(other.window));
  // The hung target gets its region back once it answers again.
  EXPECT_TRUE(testing::PumpUntil([&] { return !Clipped(hung.window); }, kHangMs + 3000));
}

TEST_F(DesktopSafetyTest, SecondStartSaysClarivexIsRunningAndLeavesTheFirstAlone) {
  auto session = StartClarivex();
  ASSERT_TRUE(session->Started());
  Puppet target = StartPuppet("Watched", 60, 80);
  ASSERT_NE(target.window, nullptr);
  ASSERT_TRUE(BecomesDecorated(*session, target.window));
  ChildProcess second("\"" + testing::InstalledProgramFolder() + "clarivex.exe\"", testing::InstalledProgramFolder());
  ASSERT_TRUE(second.Started());
  HWND box = testing::WaitForMessageBox(second.Id(), 10000);
  ASSERT_NE(box, nullptr) << "the second start said nothing";
  EXPECT_NE(testing::MessageBoxText(box).find("Clarivex is already running"), std::string::npos)
      << testing::MessageBoxText(box);
  EXPECT_EQ(testing::FindTopLevel(kControlWindowClass, nullptr, second.Id()), nullptr);
  testing::AnswerMessageBox(box);
  const auto exitCode = second.WaitForExit(5000);
  ASSERT_TRUE(exitCode.has_value());
  EXPECT_EQ(*exitCode, 0u);

  EXPECT_TRUE(session->Process().Running());
  EXPECT_TRUE(Decorated(*session, target.window));
  // The target keeps a frame of the first start; a frame may be rebuilt
  // meanwhile (the message box took the activation), but it is the first
  // program's.
  EXPECT_FALSE(session->VisiblePanels().empty()) << "the first start lost its frames";
  EXPECT_TRUE(session->Quit(10000));
}

TEST_F(DesktopSafetyTest, TrayIconComesBackWhenTheTaskbarRestarts) {
  ChildProcess program("\"" + testing::InstalledProgramFolder() + "clarivex.exe\"", testing::InstalledProgramFolder());
  HWND owner = testing::WaitForTopLevel("TPUtilWindow", nullptr, program.Id(), 5000);
  ASSERT_NE(owner, nullptr);
  // Whether the shell holds the icon: a change of nothing succeeds only for
  // an icon it has.
  NOTIFYICONDATAA probe{};
  probe.cbSize = sizeof probe;
  probe.hWnd = owner;
  probe.uID = 1;
  auto shown = [&] { return Shell_NotifyIconA(NIM_MODIFY, &probe) != FALSE; };
  ASSERT_TRUE(testing::PumpUntil(shown, 5000));

  // A restarted shell has no icons; it tells every top-level window so.
  ASSERT_TRUE(Shell_NotifyIconA(NIM_DELETE, &probe));
  ASSERT_FALSE(shown());
  PostMessageA(HWND_BROADCAST, RegisterWindowMessageA("TaskbarCreated"), 0, 0);
  EXPECT_TRUE(testing::PumpUntil(shown, 5000)) << "the icon did not come back";
}

}  // namespace
}  // namespace clarivex
