// The main program as a user meets it before the engine starts: the control
// window fades in, events sent too early are ignored, and the tray icon leads
// to the quit dialog, which only its own buttons can hide or quit.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <vector>

#include "common/build_number.h"
#include "common/protocol.h"
#include "wine_test_support.h"

namespace clarivex {
namespace {

using testing::ChildProcess;

class ControlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = std::make_unique<ChildProcess>("\"" + testing::ProgramPath("clarivex.exe") + "\"",
                                              testing::ProgramFolder());
    ASSERT_TRUE(program_->Started());
    control_ = testing::WaitForTopLevel(kControlWindowClass, nullptr, program_->Id(), 5000);
    ASSERT_NE(control_, nullptr);
  }
  void TearDown() override { program_.reset(); }

  HWND QuitDialog() const { return testing::FindTopLevel("TForm2", nullptr, program_->Id()); }

  static void ClickTrayIcon() { ASSERT_TRUE(testing::ClickTrayIcon()) << "no notification area"; }

  std::unique_ptr<ChildProcess> program_;
  HWND control_ = nullptr;
};

TEST_F(ControlWindowTest, HasItsDesignedLookAndPlace) {
  EXPECT_EQ(testing::WindowText(control_), "Clarivex  (Build" CLARIVEX_BUILD_NUMBER ") ");
  const RECT client = testing::ClientRectOnScreen(control_);
  EXPECT_EQ(client.right - client.left, 592);
  EXPECT_EQ(client.bottom - client.top, 200);
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const RECT outer = testing::WindowRect(control_);
  EXPECT_NEAR((outer.left + outer.right) / 2, (work.left + work.right) / 2, 1);
  EXPECT_NEAR((outer.top + outer.bottom) / 2, (work.top + work.bottom) / 2, 1);
  const auto style = static_cast<DWORD>(GetWindowLongPtrA(control_, GWL_STYLE));
  EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
  EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0u) << "no border icons";

  EXPECT_NE(testing::FindChild(control_, "Static", "Loading..."), nullptr);
  HWND progress = FindWindowExA(control_, nullptr, "msctls_progress32", nullptr);
  ASSERT_NE(progress, nullptr);
  const RECT bar = testing::WindowRect(progress);
  EXPECT_EQ(bar.left - client.left, 208);
  EXPECT_EQ(bar.top - client.top, 144);
  EXPECT_EQ(bar.right - bar.left, 369);
  // The three buttons exist but lie below the visible client area.
  for (const char* caption : {"Start", "Set TitleBarFont...", "Exit"}) {
    HWND button = testing::FindChild(control_, "Button", caption);
    ASSERT_NE(button, nullptr) << caption;
    EXPECT_GE(testing::WindowRect(button).top, client.bottom) << caption;
  }
}

TEST_F(ControlWindowTest, FadesInByStepsOfFortyThenTurnsOpaque) {
  std::vector<int> seen;
  testing::PumpUntil(
      [&] {
        if (!(GetWindowLongPtrA(control_, GWL_EXSTYLE) & WS_EX_LAYERED)) return true;
        BYTE alpha = 0;
        DWORD flags = 0;
        if (GetLayeredWindowAttributes(control_, nullptr, &alpha, &flags) && (seen.empty() || seen.back() != alpha))
          seen.push_back(alpha);
        return false;
      },
      3000);
  EXPECT_FALSE(GetWindowLongPtrA(control_, GWL_EXSTYLE) & WS_EX_LAYERED) << "still translucent after 3 s";
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // 30, 70, ..., 230, and 255 for the moment before translucency goes off.
  if (seen.back() == 255) seen.pop_back();
  for (int alpha : seen) EXPECT_EQ((alpha - 30) % 40, 0) << alpha;
  EXPECT_LE(seen.back(), 230);
}

TEST_F(ControlWindowTest, WindowEventsBeforeTheEngineExistsAreAnsweredWithZero) {
  DWORD_PTR reply = 99;
  ASSERT_TRUE(SendMessageTimeoutA(control_, WM_FRAME_EVENT, reinterpret_cast<WPARAM>(control_), EV_SHOW,
                                  SMTO_NORMAL, 3000, &reply));
  EXPECT_EQ(reply, 0u);
  EXPECT_TRUE(program_->Running());
}

TEST_F(ControlWindowTest, TrayOpensTheQuitDialogWhichOnlyItsButtonsHideOrQuit) {
  HWND dialog = QuitDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(IsWindowVisible(dialog));
  EXPECT_EQ(testing::WindowText(dialog), "Clarivex Build" CLARIVEX_BUILD_NUMBER);
  EXPECT_TRUE(GetWindowLongPtrA(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST);

  // The icon is added while the control window is being made, which it is
  // once it shows: a click before that meets no icon.
  ASSERT_TRUE(testing::PumpUntil([&] { return IsWindowVisible(control_) != FALSE; }, 5000));
  ClickTrayIcon();
  ASSERT_TRUE(testing::PumpUntil([&] { return IsWindowVisible(dialog) != FALSE; }, 3000));
  ClickTrayIcon();  // a second click leaves it shown
  testing::PumpFor(300);
  EXPECT_TRUE(IsWindowVisible(dialog));

  // Alt+F4 and the window menu's Close both ask the dialog to close.
  SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  SendMessageA(dialog, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindowVisible(dialog));

  SendMessageA(testing::FindChild(dialog, "Button", "Hide"), BM_CLICK, 0, 0);
  EXPECT_FALSE(IsWindowVisible(dialog));
  EXPECT_TRUE(program_->Running()) << "Hide changes nothing else";

  ClickTrayIcon();
  ASSERT_TRUE(testing::PumpUntil([&] { return IsWindowVisible(dialog) != FALSE; }, 3000));
  PostMessageA(testing::FindChild(dialog, "Button", "Quit"), BM_CLICK, 0, 0);
  const auto exitCode = program_->WaitForExit(5000);
  ASSERT_TRUE(exitCode.has_value()) << "Quit did not end the program";
  EXPECT_EQ(*exitCode, 0u);
}

}  // namespace
}  // namespace clarivex
