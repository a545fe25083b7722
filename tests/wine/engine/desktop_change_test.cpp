// clarivex.exe fits every frame anew when the desktop changes under it in a
// way no event of a target reports: a resume from sleep, new caption
// metrics, a new theme or work area, a return to the session.
//
// Under Wine a running process keeps the caption metrics and the work area
// it first read, whoever changes them later (measured: a caption height set
// by another process reaches only processes started afterwards), so the
// frames cannot be seen taking a new size here. What is seen: every change
// fits every frame and clip anew, which a frame put out of place beforehand
// shows, and they fit the metrics the running programs see.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clarivex_session.h"
#include "frame_fit.h"
#include "wine_test_support.h"

namespace clarivex {
namespace {

using testing::ChildProcess;
using testing::ClarivexSession;

constexpr DWORD kFitAllowanceMs = 10000;
// Longer than a few maintenance passes.
constexpr DWORD kSettleMs = 300;

// Windows announce these with a message to every top-level window.
void Broadcast(UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(HWND_BROADCAST, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &ignored);
}

// Sets the caption height from another process, and back; false when it
// could not.
bool ChangeCaptionHeightAndBack(int height) {
  ChildProcess setter("\"" + testing::ProgramPath("desktop_settings.exe") + "\" caption-height " +
                          std::to_string(height),
                      "", SW_HIDE);
  return setter.WaitForExit(20000) == std::optional<DWORD>(0);
}

struct Change {
  const char* what;
  std::function<void(const ClarivexSession&)> make;
};

void PrintTo(const Change& c, std::ostream* out) { *out << c.what; }

const Change kChanges[] = {
    {"a resume from sleep", [](const ClarivexSession&) { Broadcast(WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0); }},
    {"a resume the user comes back to",
     [](const ClarivexSession&) { Broadcast(WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0); }},
    {"new caption metrics and back",
     [](const ClarivexSession&) {
       EXPECT_TRUE(ChangeCaptionHeightAndBack(GetSystemMetrics(SM_CYCAPTION) + 9)) << "not changed, or not back";
     }},
    {"a new theme", [](const ClarivexSession&) { Broadcast(WM_THEMECHANGED, 0, 0); }},
    {"a new work area",
     [](const ClarivexSession&) {
       Broadcast(WM_SETTINGCHANGE, SPI_SETWORKAREA, reinterpret_cast<LPARAM>(""));
     }},
    {"an unlocked session",
     [](const ClarivexSession& session) {
       SendMessageA(session.ControlWindow(), WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 0);
     }},
};

class DesktopChangeTest : public ::testing::TestWithParam<Change> {
 protected:
  static void SetUpTestSuite() {
    testing::WriteSettings(testing::InstalledProgramFolder(), /*blur=*/true, /*lighting=*/false);
    session_ = new ClarivexSession(testing::InstalledProgramFolder());
    plain_ = new testing::Puppet(testing::StartPuppet("Plain", 180, 220));
    maximised_ = new testing::Puppet(testing::StartPuppet("Maximised", 500, 300));
    if (maximised_->window) ShowWindow(maximised_->window, SW_MAXIMIZE);
  }
  static void TearDownTestSuite() {
    delete maximised_;
    delete plain_;
    delete session_;
  }
  void SetUp() override {
    ASSERT_TRUE(session_->Started()) << "the start sequence did not finish";
    ASSERT_TRUE(plain_->window && maximised_->window) << "no puppet window";
    ASSERT_TRUE(IsZoomed(maximised_->window)) << "not maximised";
    for (HWND target : Targets()) {
      ASSERT_TRUE(testing::PumpUntil([&] { return testing::FrameFits(*session_, target); }, kFitAllowanceMs))
          << "no fitting frame before the change: " << testing::DescribeFrame(*session_, target);
    }
  }
  static std::vector<HWND> Targets() { return {plain_->window, maximised_->window}; }

  static ClarivexSession* session_;
  static testing::Puppet* plain_;
  static testing::Puppet* maximised_;
};

ClarivexSession* DesktopChangeTest::session_ = nullptr;
testing::Puppet* DesktopChangeTest::plain_ = nullptr;
testing::Puppet* DesktopChangeTest::maximised_ = nullptr;

TEST_P(DesktopChangeTest, EveryFrameAndClipIsFittedAnew) {
  // Frames out of place, as the desktop can leave them: the left and the
  // bottom strip of each (the caption strip goes back to its place whenever
  // it is drawn, which an activation does at any moment). The work of the
  // change before may still be under way on a busy machine and put them
  // back: they are moved until they stay moved for a moment.
  auto displace = [](HWND target) {
    const std::vector<HWND> strips = testing::StripsInPlace(*session_, target);
    if (strips.size() != 4u) return;
    for (HWND strip : {strips[glass::kLeftStrip], strips[glass::kBottomStrip]}) {
      const RECT r = testing::WindowRect(strip);
      SetWindowPos(strip, nullptr, r.left + 37, r.top + 29, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  };
  auto anyFits = [] {
    const std::vector<HWND> targets = Targets();
    return std::any_of(targets.begin(), targets.end(),
                       [](HWND target) { return testing::FrameFits(*session_, target); });
  };
  bool displaced = false;
  for (int attempt = 0; attempt < 10 && !displaced; ++attempt) {
    for (HWND target : Targets()) {
      if (testing::FrameFits(*session_, target)) displace(target);
    }
    displaced = !testing::PumpUntil(anyFits, kSettleMs);
  }
  for (HWND target : Targets()) {
    ASSERT_FALSE(testing::FrameFits(*session_, target))
        << "the strips did not stay moved: " << testing::DescribeFrame(*session_, target);
  }

  GetParam().make(*session_);

  for (HWND target : Targets()) {
    EXPECT_TRUE(testing::PumpUntil([&] { return testing::FrameFits(*session_, target); }, kFitAllowanceMs))
        << testing::DescribeFrame(*session_, target);
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, DesktopChangeTest, ::testing::ValuesIn(kChanges));

}  // namespace
}  // namespace clarivex
