// clarivex.exe under a change of screen resolution, on an X display of its
// own whose resolution can change (run_on_dummy_display.sh): the frames, the
// captions pinned over maximised windows and the blurred glass behind the
// frames are right at the new size, growing and shrinking.
//
// Wine leaves a maximised window as large as it was when the screen changes
// (Windows fits it to the new work area), so the pinned caption is checked
// on windows that lie past the new screen's edge as well as on ones that no
// longer fill it.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "clarivex_session.h"
#include "common/win_handles.h"
#include "frame_fit.h"
#include "glass/strip_layout.h"
#include "wine_test_support.h"

namespace clarivex {
namespace {

using testing::ClarivexSession;

constexpr DWORD kFitAllowanceMs = 10000;
constexpr int kSmallWidth = 1280, kSmallHeight = 720;
constexpr int kLargeWidth = 1824, kLargeHeight = 768;
constexpr COLORREF kBackground = RGB(200, 40, 30);

bool SetResolution(int width, int height) {
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  mode.dmPelsWidth = static_cast<DWORD>(width);
  mode.dmPelsHeight = static_cast<DWORD>(height);
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
  if (ChangeDisplaySettingsA(&mode, 0) != DISP_CHANGE_SUCCESSFUL) return false;
  return testing::PumpUntil(
      [&] { return GetSystemMetrics(SM_CXSCREEN) == width && GetSystemMetrics(SM_CYSCREEN) == height; }, 5000);
}

// Saves the whole screen as NAME.png into the folder the runner names.
void Screenshot(const std::string& name) {
  const char* folder = std::getenv("CLARIVEX_SHOT_DIR");
  if (!folder || !*folder) return;
  const std::string marker = "clarivex-shot-" + std::to_string(GetCurrentProcessId()) + "-" + name;
  const std::string markerPath = "Z:\\tmp\\" + marker;
  DeleteFileA(markerPath.c_str());
  testing::ChildProcess shell("/bin/sh -c \"import -window root '" + std::string(folder) + "/" + name +
                                  ".png'; touch /tmp/" + marker + "\"",
                              "", SW_HIDE);
  testing::PumpUntil([&] { return GetFileAttributesA(markerPath.c_str()) != INVALID_FILE_ATTRIBUTES; }, 20000);
  DeleteFileA(markerPath.c_str());
}

// A plain coloured window over the whole large screen, under everything:
// what the glass shows, blurred.
class Background {
 public:
  Background() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = brush_.get();
    wc.lpszClassName = "ResolutionTestBackground";
    RegisterClassA(&wc);
    window_ = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, wc.lpszClassName, "", WS_POPUP, 0, 0, kLargeWidth,
                              kLargeHeight, nullptr, nullptr, wc.hInstance, nullptr);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
  }
  ~Background() { DestroyWindow(window_); }
  // Over the whole large screen again, at the bottom: Wine cuts a window to
  // a smaller screen and leaves it so when the screen grows back.
  void Cover() {
    SetWindowPos(window_, HWND_BOTTOM, 0, 0, kLargeWidth, kLargeHeight, SWP_NOACTIVATE);
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;

 private:
  UniqueBrush brush_{CreateSolidBrush(kBackground)};
  HWND window_ = nullptr;
};

COLORREF ScreenPixel(POINT p) {
  HDC screen = GetDC(nullptr);
  const COLORREF c = GetPixel(screen, p.x, p.y);
  ReleaseDC(nullptr, screen);
  return c;
}

// Two colours the glass shows alike.
bool Alike(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 16 && std::abs(GetGValue(a) - GetGValue(b)) <= 16 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 16;
}

// The middle of the backdrop behind the target's left strip: the blurred
// desktop from the screen cache.
POINT LeftBackdrop(HWND target) {
  const RECT s = testing::ExpectedStrip(glass::kLeftStrip, target);
  const auto& adjust = glass::kBackdropAdjust[glass::kLeftStrip];
  return POINT{s.left + adjust[0] + 1, (s.top + s.bottom) / 2};
}

std::string Describe(COLORREF c) {
  return "(" + std::to_string(GetRValue(c)) + ", " + std::to_string(GetGValue(c)) + ", " +
         std::to_string(GetBValue(c)) + ")";
}

TEST(ResolutionChange, FramesPinnedCaptionsAndGlassFollowTheScreensNewSize) {
  // The background covers the large screen; the program starts on the small
  // one, so its blurred copy of the desktop is that large at first.
  ASSERT_TRUE(SetResolution(kLargeWidth, kLargeHeight)) << "the dummy display did not change its resolution";
  Background background;
  ASSERT_TRUE(SetResolution(kSmallWidth, kSmallHeight));
  testing::WriteSettings(testing::InstalledProgramFolder(), /*blur=*/true, /*lighting=*/false);
  ClarivexSession session(testing::InstalledProgramFolder());
  ASSERT_TRUE(session.Started()) << "the start sequence did not finish";
  const auto fits = [&](std::initializer_list<HWND> targets) {
    for (HWND target : targets) {
      if (!testing::PumpUntil([&] { return testing::FrameFits(session, target); }, kFitAllowanceMs)) {
        ADD_FAILURE() << testing::DescribeFrame(session, target);
        return false;
      }
    }
    return true;
  };

  // Two windows alike, at the same place within the screen cache's cells
  // (300 and 1452 lie 12 pixels into a cell): their glass looks alike when
  // the cache holds the desktop under both.
  testing::Puppet reference = testing::StartPuppet("Reference", 300, 200);
  testing::Puppet beyond = testing::StartPuppet("Beyond", 700, 200);
  ASSERT_TRUE(reference.window && beyond.window);
  ASSERT_TRUE(fits({reference.window, beyond.window})) << "on the small screen";
  Screenshot("1-small");

  // Larger: the window moved into the new part of the screen has the same
  // glass behind it as its twin.
  ASSERT_TRUE(SetResolution(kLargeWidth, kLargeHeight));
  background.Cover();
  SetWindowPos(beyond.window, nullptr, 1452, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(fits({reference.window, beyond.window})) << "on the large screen";
  Screenshot("2-large");
  // The strips lie over the backdrops, and without a compositor the display
  // shows their translucent pixels unblended: they step aside.
  const std::vector<HWND> hidden = testing::StripsInPlace(session, beyond.window);
  const std::vector<HWND> twinHidden = testing::StripsInPlace(session, reference.window);
  for (HWND strip : hidden) ShowWindow(strip, SW_HIDE);
  for (HWND strip : twinHidden) ShowWindow(strip, SW_HIDE);
  const POINT twin = LeftBackdrop(reference.window);
  const POINT moved = LeftBackdrop(beyond.window);
  ASSERT_GE(moved.x, kSmallWidth);
  EXPECT_TRUE(testing::PumpUntil(
      [&] {
        // Where the cache did not cover the new part of the screen the
        // backdrop shows black.
        const COLORREF c = ScreenPixel(moved);
        return Alike(c, ScreenPixel(twin)) && GetRValue(c) + GetGValue(c) + GetBValue(c) > 120;
      },
      kFitAllowanceMs))
      << "the glass at " << moved.x << ", " << moved.y << " shows " << Describe(ScreenPixel(moved))
      << ", its twin's at " << twin.x << ", " << twin.y << " shows " << Describe(ScreenPixel(twin));
  Screenshot("2-large-backdrops");
  for (HWND strip : hidden) ShowWindow(strip, SW_SHOWNA);
  for (HWND strip : twinHidden) ShowWindow(strip, SW_SHOWNA);

  // Maximised on the large screen, then smaller: Wine leaves the window
  // reaching past the new screen's right edge, and its pinned caption is cut
  // to the new screen, its buttons on it. Larger again, the caption spans
  // the window's width again.
  testing::Puppet maximised = testing::StartPuppet("Maximised", 500, 400);
  ASSERT_TRUE(maximised.window);
  ShowWindow(maximised.window, SW_MAXIMIZE);
  ASSERT_TRUE(testing::PumpUntil([&] { return testing::WindowRect(maximised.window).right > kSmallWidth; }, 5000));
  ASSERT_TRUE(fits({maximised.window})) << "maximised on the large screen";
  Screenshot("3-maximised-large");
  ASSERT_TRUE(SetResolution(kSmallWidth, kSmallHeight));
  EXPECT_TRUE(fits({maximised.window, reference.window})) << "on the small screen again";
  const RECT caption = testing::ExpectedStrip(glass::kCaptionStrip, maximised.window);
  EXPECT_EQ(caption.right - glass::kCaptionGlassRight, kSmallWidth) << "the caption's glass ends at the screen's edge";
  Screenshot("4-small-again");
  ASSERT_TRUE(SetResolution(kLargeWidth, kLargeHeight));
  EXPECT_TRUE(fits({maximised.window, reference.window, beyond.window})) << "on the large screen again";
  EXPECT_TRUE(session.Quit(8000));
}

}  // namespace
}  // namespace clarivex
