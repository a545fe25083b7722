// The hook library against windows of another process: every row of the
// event table, the real messages behind them, both region requests, and
// installing and removing the hook.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "common/event_mapping.h"
#include "common/protocol.h"
#include "hook_stand_ins.h"
#include "hooklib/hook_api.h"
#include "puppet_protocol.h"
#include "wine_test_support.h"

namespace clarivex {
namespace {

using testing::ChildProcess;

// Stands in for the main program's control window: records every event the
// hook reports, answering 0 as the real one does.
class EventRecorder {
 public:
  HWND Handle() const { return window_.Handle(); }

  // One list for the whole suite, kept as a function-local static so the static Proc can append to
  // it without an instance; SetUp and SelfSend clear it before each check.
  static std::vector<std::pair<HWND, long>>& Events() {
    static std::vector<std::pair<HWND, long>> events;
    return events;
  }
  // The codes reported for one window, in order.
  static std::vector<long> EventsFor(HWND window) {
    // Keeps only reports naming this window, in arrival order, so reports about any other window
    // never reach a test's comparison.
    std::vector<long> codes;
    for (const auto& [target, code] : Events())
      if (target == window) codes.push_back(code);
    return codes;
  }

 private:
  // The hook reports the window in wParam and the event code in lParam; every other message gets
  // default handling.
  static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_FRAME_EVENT) {
      Events().emplace_back(reinterpret_cast<HWND>(wParam), static_cast<long>(lParam));
      return 0;
    }
    return DefWindowProcA(window, msg, wParam, lParam);
  }
  testing::ControlWindowStandIn window_{Proc};
};

using HookLibrary = testing::HookLibraryLoaded;

class HookProtocolTest : public ::testing::Test {
 protected:
  // The order matters: the recorder's window exists before the hook is set, and the puppet starts
  // only once the hook is in place. A puppet that fails to show leaves target_ null, which each
  // test's SetUp asserts against.
  static void SetUpTestSuite() {
    recorder_ = new EventRecorder;
    library_ = new HookLibrary(/*setNow=*/false);
    ASSERT_TRUE(library_->Loaded());
    library_->Set();
    puppet_ = new ChildProcess("\"" + testing::ProgramPath("puppet.exe") + "\" --title HookTarget --rect 50 50 300 200");
    target_ = testing::WaitForTopLevel("PuppetWindow", "HookTarget", puppet_->Id(), 5000);
  }
  // Runs in reverse order: the hook comes out before the puppet, the library and the recorder go.
  static void TearDownTestSuite() {
    library_->Remove();
    delete puppet_;
    delete library_;
    delete recorder_;
  }
  // Sets the hook again because a test may have removed it; setting it twice is shown below to
  // report each event once.
  void SetUp() override {
    ASSERT_NE(target_, nullptr);
    library_->Set();
    EventRecorder::Events().clear();
  }

  // Has the target send itself the message; returns the events reported
  // for the target while it did.
  static std::vector<long> SelfSend(UINT message, LPARAM param) {
    EventRecorder::Events().clear();
    DWORD_PTR result = 0;
    // The puppet receives kSelfSend and sends the named message to itself with param. The 5 s
    // timeout bounds a hung puppet, and the result is ignored.
    SendMessageTimeoutA(target_, testing::kSelfSend, message, param, SMTO_NORMAL, 5000, &result);
    // The hook queues its reports without waiting for them: those the
    // target made before it answered are here by now, and handled here.
    MSG pending;
    // PM_QS_SENDMESSAGE delivers the reports already sent to this thread into Proc without taking
    // posted messages off the queue.
    PeekMessageA(&pending, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    return EventRecorder::EventsFor(target_);
  }
  static bool Contains(const std::vector<long>& codes, long code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  }

  static EventRecorder* recorder_;
  static HookLibrary* library_;
  static ChildProcess* puppet_;
  static HWND target_;
};

EventRecorder* HookProtocolTest::recorder_ = nullptr;
HookLibrary* HookProtocolTest::library_ = nullptr;
ChildProcess* HookProtocolTest::puppet_ = nullptr;
HWND HookProtocolTest::target_ = nullptr;

// An empty expected list means the message must produce no report at all.
struct TableRow {
  const char* what;
  UINT message;
  LPARAM param;  // the message's wParam, or the WINDOWPOS flags
  std::vector<long> expected;
};

TEST_F(HookProtocolTest, ReportsEveryRowOfTheEventTableAcrossProcesses) {
  const TableRow rows[] = {
      {"WM_DESTROY", WM_DESTROY, 0, {EV_DESTROY}},
      {"WM_MOVE", WM_MOVE, 0, {EV_MOVE}},
      {"WM_SIZE maximized", WM_SIZE, SIZE_MAXIMIZED, {EV_MAXIMIZED}},
      {"WM_SIZE restored", WM_SIZE, SIZE_RESTORED, {EV_RESTORED}},
      {"WM_SIZE minimized", WM_SIZE, SIZE_MINIMIZED, {EV_MINIMIZED}},
      {"WM_SIZE maxshow", WM_SIZE, SIZE_MAXSHOW, {EV_SIZE}},
      {"WM_SIZE maxhide", WM_SIZE, SIZE_MAXHIDE, {EV_SIZE}},
      {"WM_ACTIVATE active", WM_ACTIVATE, WA_ACTIVE, {EV_ACTIVATED}},
      {"WM_ACTIVATE click", WM_ACTIVATE, WA_CLICKACTIVE, {EV_ACTIVATED}},
      {"WM_ACTIVATE inactive", WM_ACTIVATE, WA_INACTIVE, {EV_DEACTIVATED}},
      {"WM_ACTIVATE while minimised", WM_ACTIVATE, 0x00010001, {}},
      {"WM_SETTEXT", WM_SETTEXT, 0, {EV_SETTEXT}},
      {"WM_PAINT", WM_PAINT, 0, {EV_PAINT}},
      {"WM_SHOWWINDOW 1", WM_SHOWWINDOW, 1, {EV_SHOW}},
      {"WM_SHOWWINDOW 0", WM_SHOWWINDOW, 0, {EV_HIDE}},
      {"WM_WINDOWPOSCHANGED hide", WM_WINDOWPOSCHANGED, SWP_HIDEWINDOW, {EV_HIDE}},
      {"WM_WINDOWPOSCHANGED show", WM_WINDOWPOSCHANGED, SWP_SHOWWINDOW, {EV_SHOW}},
      {"WM_WINDOWPOSCHANGED both", WM_WINDOWPOSCHANGED, SWP_SHOWWINDOW | SWP_HIDEWINDOW, {EV_HIDE}},
      {"WM_WINDOWPOSCHANGED other", WM_WINDOWPOSCHANGED, SWP_NOSIZE | SWP_NOZORDER, {EV_POSCHANGED}},
      {"WM_NCPAINT", WM_NCPAINT, 1, {EV_NCPAINT}},
      {"WM_SETFOCUS (not in the table)", WM_SETFOCUS, 0, {}},
      {"WM_FRAME_EVENT itself", WM_FRAME_EVENT, 0, {}},
  };
  // Vector equality checks count and order, so a report made twice fails a row just as a missing
  // one does.
  for (const auto& row : rows) {
    EXPECT_EQ(SelfSend(row.message, row.param), row.expected) << row.what;
  }
}

TEST_F(HookProtocolTest, RealWindowChangesArriveAsTheirEvents) {
  struct Action {
    const char* what;
    std::function<void()> act;
    long expected;
  };
  const Action actions[] = {
      {"maximise", [] { ShowWindow(target_, SW_MAXIMIZE); }, EV_MAXIMIZED},
      {"restore", [] { ShowWindow(target_, SW_RESTORE); }, EV_RESTORED},
      {"minimise", [] { ShowWindow(target_, SW_MINIMIZE); }, EV_MINIMIZED},
      {"restore again", [] { ShowWindow(target_, SW_RESTORE); }, EV_RESTORED},
      {"new title", [] { SetWindowTextA(target_, "Renamed"); }, EV_SETTEXT},
      {"hide", [] { ShowWindow(target_, SW_HIDE); }, EV_HIDE},
      {"show", [] { ShowWindow(target_, SW_SHOWNOACTIVATE); }, EV_SHOW},
      {"move", [] { SetWindowPos(target_, nullptr, 60, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); },
       EV_MOVE},
  };
  // Real changes send several messages, so a single action may report other events too. Only the
  // presence of the expected code is checked, after pumping for up to 2 s so the queued reports
  // reach Proc.
  for (const auto& action : actions) {
    EventRecorder::Events().clear();
    action.act();
    testing::PumpUntil([&] { return Contains(EventRecorder::EventsFor(target_), action.expected); }, 2000);
    EXPECT_TRUE(Contains(EventRecorder::EventsFor(target_), action.expected)) << action.what;
  }
}

// Exactly one EV_MOVE after three Set calls shows that repeated setting adds no second hook.
TEST_F(HookProtocolTest, SettingTheHookTwiceReportsEachEventOnce) {
  library_->Set();
  library_->Set();
  EXPECT_EQ(SelfSend(WM_MOVE, 0), std::vector<long>{EV_MOVE});
}

// The second Remove, with nothing installed, must change nothing. The next test's SetUp sets the
// hook again in any case.
TEST_F(HookProtocolTest, RemovedHookReportsNothingAndCanBeSetAgain) {
  library_->Remove();
  library_->Remove();  // nothing installed: nothing happens
  EXPECT_TRUE(SelfSend(WM_MOVE, 0).empty());
  library_->Set();
  EXPECT_EQ(SelfSend(WM_MOVE, 0), std::vector<long>{EV_MOVE});
}

// Request sends WM_FRAME_REGION with wParam naming the window meant. TearDown restores the target
// so no clip outlives a test.
class HookRegionTest : public HookProtocolTest {
 protected:
  static void Request(HWND window, WPARAM named, long request) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, WM_FRAME_REGION, named, request, SMTO_NORMAL, 5000, &result);
  }
  void TearDown() override { Request(target_, reinterpret_cast<WPARAM>(target_), REGION_RESTORE); }
};

TEST_F(HookRegionTest, ClipHidesTheCaptionAndRestoreGivesTheWholeWindowBack) {
  ShowWindow(target_, SW_RESTORE);
  // A fixed 200 x 100 restored window makes the expected clip box computable from the system
  // caption height and edge width.
  SetWindowPos(target_, nullptr, 50, 50, 200, 100, SWP_NOZORDER | SWP_NOACTIVATE);
  Request(target_, reinterpret_cast<WPARAM>(target_), REGION_CLIP_CAPTION);
  const auto box = testing::WindowRegionBox(target_);
  ASSERT_TRUE(box.has_value());
  const RegionRect expected = CaptionClipRect(200, 100, GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CXEDGE));
  EXPECT_EQ(box->left, expected.left);
  EXPECT_EQ(box->top, expected.top);
  EXPECT_EQ(box->right, expected.right);
  EXPECT_EQ(box->bottom, expected.bottom);

  Request(target_, reinterpret_cast<WPARAM>(target_), REGION_RESTORE);
  // Restore removes the window region entirely rather than setting a full-size one.
  EXPECT_FALSE(testing::WindowRegionBox(target_).has_value());
}

TEST_F(HookRegionTest, RequestsNamingAnotherWindowOrUnknownCodesChangeNothing) {
  // The recorder's handle names a window other than the one receiving the request, so the target
  // stays unclipped.
  Request(target_, reinterpret_cast<WPARAM>(recorder_->Handle()), REGION_CLIP_CAPTION);
  EXPECT_FALSE(testing::WindowRegionBox(target_).has_value()) << "wParam names another window";
  // A code that is neither clip nor restore must leave the window unclipped.
  Request(target_, reinterpret_cast<WPARAM>(target_), 151316);
  EXPECT_FALSE(testing::WindowRegionBox(target_).has_value()) << "unknown request";
}

TEST_F(HookRegionTest, WindowsWithoutAFullCaptionAreNotClipped) {
  struct Case {
    const char* what;
    const char* style;
  };
  // Each case starts its own puppet under a separate class and title so WaitForTopLevel cannot
  // find the suite's target. The process is scoped to a single loop pass.
  const Case cases[] = {{"border only", "80800000"}, {"dialog frame only", "80400000"}};
  for (const auto& c : cases) {
    ChildProcess other("\"" + testing::ProgramPath("puppet.exe") + "\" --class PuppetNoCaption --title NoCaption --style " +
                       c.style + " --rect 400 300 150 150");
    HWND window = testing::WaitForTopLevel("PuppetNoCaption", "NoCaption", other.Id(), 5000);
    ASSERT_NE(window, nullptr) << c.what;
    // The window names itself, so only its style can keep the clip from happening.
    Request(window, reinterpret_cast<WPARAM>(window), REGION_CLIP_CAPTION);
    EXPECT_FALSE(testing::WindowRegionBox(window).has_value()) << c.what;
  }
}

}  // namespace
}  // namespace clarivex
