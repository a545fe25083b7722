// The 32-bit helper that the 64-bit main program keeps for the 32-bit
// programs of 64-bit Windows. Only 64-bit programs run here, so the helper
// and its library are x86_64 stand-ins under the 32-bit names, and the main
// program's own library sets no hook: every report and every region comes
// through the helper's hook. Real separate processes throughout.
#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include <memory>
#include <string>
#include <vector>

#include "clarivex_session.h"
#include "common/protocol.h"
#include "hooklib/hook_api.h"
#include "wine_test_support.h"

namespace clarivex {
namespace {

using testing::BecomesDecorated;
using testing::ClarivexSession;
using testing::Clipped;
using testing::Puppet;
using testing::StartPuppet;

std::string HelperFolder() { return testing::ProgramFolder() + "..\\testdist-hook-helper\\"; }

// The ids of the running helper processes started by `parent`.
std::vector<DWORD> HelpersOf(DWORD parent) {
  std::vector<DWORD> found;
  UniqueKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot || snapshot.get() == INVALID_HANDLE_VALUE) return found;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry)) {
    if (entry.th32ParentProcessID == parent && lstrcmpiA(entry.szExeFile, kHookHelperProgram) == 0)
      found.push_back(entry.th32ProcessID);
  }
  return found;
}

// The one helper of `parent`, once there is exactly one; 0 when none came.
DWORD WaitForHelper(DWORD parent, DWORD timeoutMs, DWORD other = 0) {
  DWORD helper = 0;
  testing::PumpUntil(
      [&] {
        const auto helpers = HelpersOf(parent);
        helper = helpers.size() == 1 && helpers[0] != other ? helpers[0] : 0;
        return helper != 0;
      },
      timeoutMs);
  return helper;
}

bool ProcessEnds(DWORD id, DWORD timeoutMs) {
  UniqueKernelHandle process(OpenProcess(SYNCHRONIZE, FALSE, id));
  return !process || WaitForSingleObject(process.get(), timeoutMs) == WAIT_OBJECT_0;
}

class HookHelperTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::WriteSettings(HelperFolder(), /*blur=*/false, /*lighting=*/false); }
  void SetUp() override {
    session_ = std::make_unique<ClarivexSession>(HelperFolder());
    ASSERT_TRUE(session_->Started());
    helper_ = WaitForHelper(session_->ProcessId(), 5000);
    ASSERT_NE(helper_, 0u) << "clarivex.exe started no helper";
  }

  std::unique_ptr<ClarivexSession> session_;
  DWORD helper_ = 0;
};

TEST_F(HookHelperTest, ItsHookReportsReachTheControlWindowAndATargetIsFramedThroughIt) {
  Puppet target = StartPuppet("ThroughTheHelper", 80, 90);
  ASSERT_NE(target.window, nullptr);
  EXPECT_TRUE(BecomesDecorated(*session_, target.window));
  // Its events keep coming: a move of the target moves its frame along. A
  // move reported while the engine is busy past the send's bound is not
  // posted late (a later event or pass places the frame), so on a loaded
  // machine the target is moved on a little each second, as a user would.
  int step = 0;
  EXPECT_TRUE(testing::PumpUntil(
      [&] {
        SetWindowPos(target.window, nullptr, 200 + 4 * step++, 140, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return testing::PumpUntil([&] { return testing::Framed(*session_, target.window); }, 1000);
      },
      5000))
      << "the frame did not follow the target";
}

TEST_F(HookHelperTest, EndsWithTheMainProgramWhateverWayItEnds) {
  Puppet target = StartPuppet("KilledUnder", 80, 90);
  ASSERT_NE(target.window, nullptr);
  ASSERT_TRUE(BecomesDecorated(*session_, target.window));
  ASSERT_TRUE(TerminateProcess(session_->Process().Handle(), 9));
  EXPECT_TRUE(ProcessEnds(helper_, 5000)) << "the helper outlived the killed main program";
  // The watcher gives the target clipped through the helper its region back.
  EXPECT_TRUE(testing::PumpUntil([&] { return !Clipped(target.window); }, 3000));
}

TEST_F(HookHelperTest, AKilledHelperIsStartedAgainAndFramesNewWindows) {
  {
    UniqueKernelHandle helper(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, helper_));
    ASSERT_TRUE(helper);
    ASSERT_TRUE(TerminateProcess(helper.get(), 9));
    ASSERT_EQ(WaitForSingleObject(helper.get(), 5000), WAIT_OBJECT_0);
  }
  const DWORD again = WaitForHelper(session_->ProcessId(), 5000, helper_);
  EXPECT_NE(again, 0u) << "no new helper within 5 s";
  Puppet target = StartPuppet("AfterTheRestart", 80, 90);
  ASSERT_NE(target.window, nullptr);
  EXPECT_TRUE(BecomesDecorated(*session_, target.window));
}

TEST_F(HookHelperTest, QuitLeavesNothingBehind) {
  Puppet target = StartPuppet("BeforeQuit", 80, 90);
  ASSERT_NE(target.window, nullptr);
  ASSERT_TRUE(BecomesDecorated(*session_, target.window));
  const HWND control = session_->ControlWindow();
  ASSERT_TRUE(session_->Quit(10000));
  EXPECT_TRUE(ProcessEnds(helper_, 5000)) << "the helper outlived Quit";
  EXPECT_TRUE(session_->Process().WaitForExit(5000).has_value());
  EXPECT_FALSE(Clipped(target.window)) << "Quit restores the region set through the helper";
  EXPECT_EQ(GetPropA(target.window, kClippedForProperty), nullptr);
  EXPECT_FALSE(IsWindow(control));
  EXPECT_TRUE(HelpersOf(session_->ProcessId()).empty());
}

}  // namespace
}  // namespace clarivex
