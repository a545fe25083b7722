// clvxwelcome.exe under Wine: it greets while Clarivex's control window
// exists and closes itself at an activation that finds none.
#include <windows.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ui_driver.h"

namespace clarivex::uitest {
namespace {

constexpr char kGreeting[] = "Welcome to Clarivex!";

// A plain visible window of the test, to move the activation away from the
// notice and back.
class OtherWindow {
 public:
  OtherWindow() {
    static const bool registered = [] {
      WNDCLASSA wc{};
      wc.lpfnWndProc = DefWindowProcA;
      wc.hInstance = GetModuleHandleA(nullptr);
      wc.lpszClassName = "WelcomeTestOther";
      return RegisterClassA(&wc) != 0;
    }();
    (void)registered;
    window_.reset(CreateWindowExA(0, "WelcomeTestOther", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
  }
  HWND Handle() const { return window_.get(); }

 private:
  UniqueWindow window_;
};

HWND GreetingLabel(HWND form) {
  const std::vector<HWND> labels = FindControls(form, "Static");
  return labels.empty() ? nullptr : labels.front();
}

// Makes `window` the active window. Wine settles focus asynchronously with
// the X server, so a request can be undone by a late focus event: wait for
// things to settle and ask again until it holds.
bool Activate(HWND window) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    SetForegroundWindow(window);
    if (testing::PumpUntil([&] { return GetForegroundWindow() == window; }, 1000)) {
      testing::PumpFor(300);
      if (GetForegroundWindow() == window) return true;
    }
  }
  return false;
}

class WelcomeStartTest : public ::testing::TestWithParam<const char*> {
 protected:
  TempFolder folder_;
};

TEST_P(WelcomeStartTest, GreetsWhileClarivexRunsHidden) {
  FakeControlWindow clarivex;
  ASSERT_FALSE(IsWindowVisible(clarivex.Handle()));
  const auto welcome = StartProgram("clvxwelcome.exe", GetParam(), folder_.Path());
  const HWND form = WaitForShownForm(*welcome, "TForm1");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(TextOf(form), "Welcome");
  // Its own taskbar button: an unowned window that asks for one.
  EXPECT_EQ(GetWindow(form, GW_OWNER), nullptr);
  EXPECT_TRUE(GetWindowLongPtrA(form, GWL_EXSTYLE) & WS_EX_APPWINDOW);
  const HWND label = GreetingLabel(form);
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(testing::PumpUntil([&] { return TextOf(label) == kGreeting; }, 10000)) << TextOf(label);
  EXPECT_TRUE(IsWindowVisible(form));

  const HWND ok = testing::FindChild(form, "Button", "OK");
  ASSERT_NE(ok, nullptr);
  Click(ok);
  EXPECT_TRUE(welcome->WaitForExit(10000).has_value());
}

TEST_P(WelcomeStartTest, ClosesByItselfWithoutClarivex) {
  const auto welcome = StartProgram("clvxwelcome.exe", GetParam(), folder_.Path());
  ASSERT_TRUE(welcome->Started());
  EXPECT_TRUE(welcome->WaitForExit(10000).has_value());
}

std::string CommandLineName(const ::testing::TestParamInfo<const char*>& param) {
  static const char* const kNames[] = {"start", "none", "other"};
  return kNames[param.index];
}

INSTANTIATE_TEST_SUITE_P(CommandLines, WelcomeStartTest, ::testing::Values("start", "", "something else"),
                         CommandLineName);

TEST(WelcomeActivationTest, ClosesAtTheFirstActivationAfterClarivexEnded) {
  TempFolder folder;
  auto clarivex = std::make_unique<FakeControlWindow>();
  const auto welcome = StartProgram("clvxwelcome.exe", "start", folder.Path());
  const HWND form = WaitForShownForm(*welcome, "TForm1");
  ASSERT_NE(form, nullptr);
  const HWND label = GreetingLabel(form);
  ASSERT_TRUE(testing::PumpUntil([&] { return TextOf(label) == kGreeting; }, 10000));

  // Activated again while Clarivex runs: it stays.
  OtherWindow other;
  ASSERT_TRUE(Activate(other.Handle()));
  ASSERT_TRUE(Activate(form));
  EXPECT_FALSE(welcome->WaitForExit(500).has_value());
  EXPECT_EQ(TextOf(label), kGreeting);

  // Clarivex has quit: the notice keeps its greeting until it is activated.
  clarivex.reset();
  ASSERT_TRUE(Activate(other.Handle()));
  EXPECT_FALSE(welcome->WaitForExit(500).has_value());
  SetForegroundWindow(form);
  EXPECT_TRUE(welcome->WaitForExit(10000).has_value());
}

// From the keyboard: the focus is on "OK" once the notice is active, and
// Enter or Escape closes it.
TEST(WelcomeKeyboardTest, EnterAndEscapeCloseTheNotice) {
  for (const char* key : {"Return", "Escape"}) {
    TempFolder folder;
    FakeControlWindow clarivex;
    const auto welcome = StartProgram("clvxwelcome.exe", "start", folder.Path());
    const HWND form = WaitForShownForm(*welcome, "TForm1");
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(testing::PumpUntil([&] { return TextOf(GreetingLabel(form)) == kGreeting; }, 10000));
    ASSERT_TRUE(BringToFront(form));
    const HWND ok = testing::FindChild(form, "Button", "OK");
    EXPECT_TRUE(testing::PumpUntil([&] { return FocusOf(form) == ok; }, 5000)) << "OK has no focus";
    PressKeys(key);
    EXPECT_TRUE(welcome->WaitForExit(10000).has_value()) << key << " left the notice open";
  }
}

}  // namespace
}  // namespace clarivex::uitest
