// The frame in place of the clipped caption and border, driven with real
// pointer input: caption buttons, the window menu, moving and resizing.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "clarivex_session.h"
#include "glass/caption_title.h"
#include "glass/frame_interaction.h"
#include "glass/strip_layout.h"
#include "wine_test_support.h"

namespace clarivex {
namespace {

using testing::ChildProcess;
using testing::ClarivexSession;

// Real pointer input on the X display. Wine routes it exactly as a user's
// hand would; input injected with SendInput does not reach layered windows
// under Wine.
void XdoTool(const std::string& arguments) { testing::RunXdotool(arguments); }
void MoveTo(int x, int y) {
  XdoTool("mousemove " + std::to_string(x) + " " + std::to_string(y));
  // The frame handles at most one move per 30 ms.
  testing::PumpFor(40);
}
enum class Press { LeftDown, LeftUp, RightDown, RightUp };
void Button(Press press) {
  static const char* const kArguments[] = {"mousedown 1", "mouseup 1", "mousedown 3", "mouseup 3"};
  XdoTool(kArguments[static_cast<int>(press)]);
  testing::PumpFor(60);
}
// From one point to another in small steps, as a hand drags. The frame
// drops moves closer than 30 ms to the last one it handled, so the hand
// rests at the end and twitches across the drag, which the frame then
// follows to the very end point.
void DragPath(POINT from, POINT to, int steps = 6) {
  for (int i = 1; i <= steps; ++i) MoveTo(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
  const bool horizontal = std::abs(to.x - from.x) > std::abs(to.y - from.y);
  testing::PumpFor(60);
  MoveTo(to.x + (horizontal ? 0 : 1), to.y + (horizontal ? 1 : 0));
  testing::PumpFor(60);
  MoveTo(to.x, to.y);
  testing::PumpFor(60);
}

int CaptionHeight() { return glass::CaptionHeightOf(GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CXEDGE)); }
glass::LayoutTable Layout() { return glass::StripLayoutFor(CaptionHeight()); }
glass::Placement StripAround(int index, const RECT& t) {
  return glass::StripPlacement(index, glass::ScreenRect{t.left, t.top, t.right, t.bottom},
                               Layout()[static_cast<std::size_t>(index)]);
}

// A hand at a user's pace, in one run of xdotool: the press comes the moment
// the pointer arrives (no hover), 10 ms between steps, the release at once
// after the last step (no final rest).
void HurriedDrag(POINT from, POINT to, int steps) {
  std::string script = "mousemove " + std::to_string(from.x) + " " + std::to_string(from.y) + " mousedown 1";
  for (int i = 1; i <= steps; ++i) {
    script += " sleep 0.01 mousemove " + std::to_string(from.x + (to.x - from.x) * i / steps) + " " +
              std::to_string(from.y + (to.y - from.y) * i / steps);
  }
  script += " mouseup 1";
  XdoTool(script);
}

class FrameMouseTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::WriteSettings(testing::InstalledProgramFolder(), /*blur=*/true, /*lighting=*/false);
    session_ = new ClarivexSession(testing::InstalledProgramFolder());
    // The welcome notice opens in the middle of the screen with a frame of
    // its own, over or under the test's window as activations fall: a press
    // meant for the window's frame could land on the notice's frame.
    if (HWND welcome = FindWindowA(nullptr, "Welcome")) {
      PostMessageA(welcome, WM_CLOSE, 0, 0);
      testing::PumpUntil([] { return FindWindowA(nullptr, "Welcome") == nullptr; }, 5000);
    }
  }
  static void TearDownTestSuite() {
    delete session_;
    session_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(session_->Started());
    puppet_ = std::make_unique<ChildProcess>("\"" + testing::ProgramPath("puppet.exe") +
                                             "\" --title Mouse --rect 300 250 300 200");
    target_ = testing::WaitForTopLevel("PuppetWindow", "Mouse", puppet_->Id(), 5000);
    ASSERT_NE(target_, nullptr);
    ASSERT_TRUE(testing::PumpUntil([this] { return testing::WindowRegionBox(target_).has_value(); }, 6000));
    testing::PumpFor(300);  // the first caption redraws settle
    MoveTo(900, 700);       // start away from every frame
  }
  void TearDown() override {
    Button(Press::LeftUp);
    puppet_.reset();
  }

  // A point of the caption strip (strip coordinates) on the screen.
  POINT Caption(int x, int y) const {
    const glass::Placement strip = StripAround(glass::kCaptionStrip, testing::WindowRect(target_));
    return POINT{strip.left + x, strip.top + y};
  }
  int StripWidth() const { return StripAround(glass::kCaptionStrip, testing::WindowRect(target_)).width; }
  // The middle of caption button 0 close, 1 minimise, 2 maximise.
  POINT ButtonCenter(int index) const {
    const glass::ButtonGeometry& b = glass::kCaptionButtons[static_cast<std::size_t>(index)];
    return Caption(StripWidth() + b.left + b.width / 2, b.top + b.height / 2);
  }
  // The program's visible panel at exactly this place, if any.
  static HWND PanelAt(const glass::Placement& p) {
    for (HWND w : session_->VisiblePanels()) {
      const RECT r = testing::WindowRect(w);
      if (r.left == p.left && r.top == p.top && r.right - r.left == p.width && r.bottom - r.top == p.height) return w;
    }
    return nullptr;
  }
  // Waits until all four strips lie where the target's rectangle puts them.
  // The frame follows a change of the target after the target has gone on,
  // strip by strip: the caption strip in place says nothing of the others.
  bool FrameFollowed(DWORD timeoutMs = 3000) const {
    return testing::PumpUntil(
        [this] {
          const RECT t = testing::WindowRect(target_);
          for (int i = 0; i < 4; ++i)
            if (!PanelAt(StripAround(i, t))) return false;
          return true;
        },
        timeoutMs);
  }
  void ClickAt(POINT p) {
    MoveTo(p.x - 3, p.y);
    MoveTo(p.x, p.y);
    Button(Press::LeftDown);
    Button(Press::LeftUp);
  }
  // Right-clicks the point and waits for the window menu; nullptr when none
  // shows.
  static HWND OpenWindowMenuAt(POINT p) {
    MoveTo(p.x, p.y);
    Button(Press::RightDown);
    Button(Press::RightUp);
    HWND menu = nullptr;
    testing::PumpUntil([&] { return (menu = FindWindowA("#32768", nullptr)) && IsWindowVisible(menu); }, 6000);
    return menu && IsWindowVisible(menu) ? menu : nullptr;
  }
  static HWND GlowWindow() {
    for (HWND w : session_->VisiblePanels())
      if (GetWindowLongPtrA(w, GWL_EXSTYLE) & WS_EX_TOPMOST) return w;
    return nullptr;
  }

  static ClarivexSession* session_;
  std::unique_ptr<ChildProcess> puppet_;
  HWND target_ = nullptr;
};

ClarivexSession* FrameMouseTest::session_ = nullptr;

TEST_F(FrameMouseTest, CloseFiresOnlyWhenReleasedOverTheSameButton) {
  const POINT close = ButtonCenter(0);
  MoveTo(close.x, close.y);
  Button(Press::LeftDown);
  DragPath(close, Caption(150, 25));  // off the button, still on the caption
  Button(Press::LeftUp);
  testing::PumpFor(300);
  EXPECT_TRUE(puppet_->Running()) << "released away from the button, yet closed";
  EXPECT_TRUE(IsWindow(target_));

  ClickAt(ButtonCenter(0));
  EXPECT_TRUE(puppet_->WaitForExit(3000).has_value()) << "the close button did not close the window";
}

TEST_F(FrameMouseTest, MinimiseButtonMinimises) {
  ClickAt(ButtonCenter(1));
  EXPECT_TRUE(testing::PumpUntil([this] { return IsIconic(target_) != FALSE; }, 6000));
}

TEST_F(FrameMouseTest, MaximiseButtonMaximisesAndThenRestores) {
  ClickAt(ButtonCenter(2));
  ASSERT_TRUE(testing::PumpUntil([this] { return IsZoomed(target_) != FALSE; }, 6000)) << "not maximised";
  // The maximised window's frame is built anew; its button row reaches onto
  // the screen's top edge.
  ASSERT_TRUE(testing::PumpUntil([this] { return testing::WindowRegionBox(target_).has_value(); }, 6000));
  testing::PumpFor(400);
  POINT restore = ButtonCenter(2);
  restore.y = std::max<LONG>(restore.y, 3);
  ClickAt(restore);
  EXPECT_TRUE(testing::PumpUntil([this] { return IsZoomed(target_) == FALSE; }, 6000)) << "not restored";
}

TEST_F(FrameMouseTest, RightClickOpensTheWindowMenuAndTheChosenItemReachesTheTarget) {
  const POINT p = Caption(150, 25);
  const HWND menu = OpenWindowMenuAt(p);
  ASSERT_NE(menu, nullptr) << "no window menu";
  const RECT r = testing::WindowRect(menu);
  EXPECT_LE(std::abs(r.left - p.x), 2) << "the menu opens at the pointer";
  // Close is the last item of every window menu.
  ClickAt(POINT{r.left + 30, r.bottom - 10});
  EXPECT_TRUE(puppet_->WaitForExit(3000).has_value()) << "Close from the window menu did not reach the target";
}

TEST_F(FrameMouseTest, AfterTheWindowMenuHoveringTheCaptionDoesNotDrag) {
  const RECT before = testing::WindowRect(target_);
  ASSERT_NE(OpenWindowMenuAt(Caption(150, 25)), nullptr);
  // Dismiss it by clicking on the target's client area, then hover the caption.
  ClickAt(POINT{(before.left + before.right) / 2, before.bottom - 20});
  DragPath(Caption(100, 25), Caption(200, 30));
  const RECT after = testing::WindowRect(target_);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
}

TEST_F(FrameMouseTest, DraggingTheCaptionMovesTheTargetAndItsFrameWithBlurHidingTheTarget) {
  const RECT before = testing::WindowRect(target_);
  const POINT from = Caption(120, 25);
  MoveTo(from.x, from.y);
  Button(Press::LeftDown);
  DragPath(from, POINT{from.x + 60, from.y + 40});
  EXPECT_TRUE(GetWindowLongPtrA(target_, GWL_EXSTYLE) & WS_EX_LAYERED) << "with blur on the target hides while dragged";
  Button(Press::LeftUp);
  testing::PumpFor(200);
  const RECT after = testing::WindowRect(target_);
  EXPECT_EQ(after.left - before.left, 60);
  EXPECT_EQ(after.top - before.top, 40);
  EXPECT_EQ(after.right - after.left, before.right - before.left) << "a move keeps the size";
  EXPECT_TRUE(testing::PumpUntil(
      [this] { return (GetWindowLongPtrA(target_, GWL_EXSTYLE) & WS_EX_LAYERED) == 0; }, 6000))
      << "shown again at the drop point";
  // The caption strip went along.
  EXPECT_NE(PanelAt(StripAround(glass::kCaptionStrip, after)), nullptr);
}

TEST_F(FrameMouseTest, EdgesAndTheTopBandResizeTheTarget) {
  struct Case {
    const char* what;
    // the press point from the target rectangle, and the drag
    POINT (*press)(const RECT&, int caption);
    int dx, dy;
    int dLeft, dTop, dWidth, dHeight;
  };
  const Case cases[] = {
      {"top band",
       [](const RECT& t, int) {
         const glass::Placement caption = StripAround(glass::kCaptionStrip, t);
         return POINT{caption.left + 100, caption.top + glass::kCaptionGlassTop + 1};
       },
       0, -30, 0, -30, 0, 30},
      {"left strip", [](const RECT& t, int) { return POINT{t.left - 10, (t.top + t.bottom) / 2}; }, -25, 0, -25, 0, 25, 0},
      {"bottom strip", [](const RECT& t, int) { return POINT{(t.left + t.right) / 2, t.bottom + 8}; }, 0, 35, 0, 0, 0, 35},
      {"right strip", [](const RECT& t, int) { return POINT{t.right + 10, (t.top + t.bottom) / 2}; }, 40, 0, 0, 0, 40, 0},
  };
  for (const auto& c : cases) {
    const RECT before = testing::WindowRect(target_);
    const POINT from = c.press(before, CaptionHeight());
    MoveTo(from.x, from.y);
    Button(Press::LeftDown);
    DragPath(from, POINT{from.x + c.dx, from.y + c.dy});
    Button(Press::LeftUp);
    // The edge opposite the dragged one stays put; the dragged edge follows
    // the pointer to within one step of the drag (moves closer than 30 ms
    // to the last handled one are dropped by design). A busy machine hands
    // the frame the last moves late: wait for them.
    constexpr int kOneStep = 6;
    RECT after{};
    testing::PumpUntil(
        [&] {
          after = testing::WindowRect(target_);
          return std::abs(after.left - before.left - c.dLeft) <= kOneStep &&
                 std::abs(after.top - before.top - c.dTop) <= kOneStep &&
                 std::abs((after.right - after.left) - (before.right - before.left) - c.dWidth) <= kOneStep &&
                 std::abs((after.bottom - after.top) - (before.bottom - before.top) - c.dHeight) <= kOneStep;
        },
        3000);
    if (c.dLeft != 0 || c.dTop != 0) {
      EXPECT_EQ(after.right, before.right) << c.what;
      EXPECT_EQ(after.bottom, before.bottom) << c.what;
    } else {
      EXPECT_EQ(after.left, before.left) << c.what;
      EXPECT_EQ(after.top, before.top) << c.what;
    }
    EXPECT_NEAR(after.left - before.left, c.dLeft, kOneStep) << c.what;
    EXPECT_NEAR(after.top - before.top, c.dTop, kOneStep) << c.what;
    EXPECT_NEAR((after.right - after.left) - (before.right - before.left), c.dWidth, kOneStep) << c.what;
    EXPECT_NEAR((after.bottom - after.top) - (before.bottom - before.top), c.dHeight, kOneStep) << c.what;
    ASSERT_TRUE(FrameFollowed()) << c.what << ": the frame did not follow";
    MoveTo(900, 700);
  }
}

TEST_F(FrameMouseTest, HoveringAButtonShowsOneGlowThatFollowsAndLeavesWithThePointer) {
  const POINT close = ButtonCenter(0), minimise = ButtonCenter(1);
  MoveTo(close.x - 2, close.y);
  MoveTo(close.x, close.y);
  HWND glow = nullptr;
  ASSERT_TRUE(testing::PumpUntil([&] { return (glow = GlowWindow()) != nullptr; }, 5000)) << "no glow";
  const RECT overClose = testing::WindowRect(glow);
  EXPECT_LE(overClose.left, close.x);
  EXPECT_GE(overClose.right, close.x);

  MoveTo(minimise.x, minimise.y);
  MoveTo(minimise.x + 1, minimise.y);
  ASSERT_TRUE(testing::PumpUntil(
      [&] {
        HWND g = GlowWindow();
        return g && testing::WindowRect(g).left <= minimise.x && testing::WindowRect(g).right >= minimise.x;
      },
      5000))
      << "the glow did not move to the minimise button";
  int glows = 0;
  for (HWND w : session_->VisiblePanels())
    if (GetWindowLongPtrA(w, GWL_EXSTYLE) & WS_EX_TOPMOST) ++glows;
  EXPECT_EQ(glows, 1);

  MoveTo(minimise.x, minimise.y + 120);  // into the target, off the caption
  MoveTo(minimise.x, minimise.y + 130);
  EXPECT_TRUE(testing::PumpUntil([&] { return GlowWindow() == nullptr; }, 5000)) << "the glow stayed";
}

// A user's pace: every drag ends exactly under the pointer, whatever moves
// the frame dropped or handled late on the way.
TEST_F(FrameMouseTest, HurriedDragsOfTheCaptionAndEveryEdgeEndUnderThePointer) {
  struct Case {
    const char* what;
    int strip;  // where the press lands, in the middle of that strip
    int dx, dy;
    int dLeft, dTop, dRight, dBottom;
  };
  const Case cases[] = {
      {"caption", glass::kCaptionStrip, -90, 40, -90, 40, -90, 40},
      {"caption, long way", glass::kCaptionStrip, 160, 120, 160, 120, 160, 120},
      {"top band", -1, 0, -30, 0, -30, 0, 0},
      {"left edge", glass::kLeftStrip, -60, 0, -60, 0, 0, 0},
      {"bottom edge", glass::kBottomStrip, 0, 70, 0, 0, 0, 70},
      {"right edge", glass::kRightStrip, 150, 0, 0, 0, 150, 0},
      {"right edge, shrinking", glass::kRightStrip, -80, 0, 0, 0, -80, 0},
  };
  for (const Case& c : cases) {
    // Two presses at one place in quick succession would be a double click.
    testing::PumpFor(GetDoubleClickTime() + 50);
    SetWindowPos(target_, nullptr, 300, 250, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(FrameFollowed()) << c.what;
    const RECT before = testing::WindowRect(target_);
    POINT from{};
    if (c.strip < 0) {
      from = Caption(100, glass::kCaptionGlassTop + 1);
    } else {
      const glass::Placement p = StripAround(c.strip, before);
      from = c.strip == glass::kCaptionStrip ? Caption(120, 28) : POINT{p.left + p.width / 2, p.top + p.height / 2};
    }
    HurriedDrag(from, POINT{from.x + c.dx, from.y + c.dy}, 8);
    const RECT expected{before.left + c.dLeft, before.top + c.dTop, before.right + c.dRight,
                        before.bottom + c.dBottom};
    auto landed = [&] {
      const RECT r = testing::WindowRect(target_);
      return std::abs(r.left - expected.left) <= 1 && std::abs(r.top - expected.top) <= 1 &&
             std::abs(r.right - expected.right) <= 1 && std::abs(r.bottom - expected.bottom) <= 1;
    };
    testing::PumpUntil(landed, 6000);
    const RECT after = testing::WindowRect(target_);
    EXPECT_TRUE(landed()) << c.what << ": ended at (" << after.left << ", " << after.top << ", " << after.right
                        << ", " << after.bottom << "), the pointer left it at (" << expected.left << ", "
                        << expected.top << ", " << expected.right << ", " << expected.bottom << ")";
    EXPECT_TRUE(FrameFollowed()) << c.what << ": the frame was left behind";
    EXPECT_TRUE(testing::PumpUntil(
        [this] { return (GetWindowLongPtrA(target_, GWL_EXSTYLE) & WS_EX_LAYERED) == 0; }, 6000))
        << c.what << ": still hidden";
  }
}

TEST_F(FrameMouseTest, APressOnAButtonThatSlidesOffMovesAndResizesNothing) {
  const RECT before = testing::WindowRect(target_);
  const POINT close = ButtonCenter(glass::kCloseButton);
  // Across the caption, up over the top band, and away.
  HurriedDrag(close, Caption(120, 28), 8);
  HurriedDrag(ButtonCenter(glass::kMinimiseButton), Caption(200, 3), 6);
  HurriedDrag(ButtonCenter(glass::kMaximiseButton), POINT{close.x - 300, close.y + 150}, 6);
  testing::PumpFor(300);
  const RECT after = testing::WindowRect(target_);
  EXPECT_TRUE(EqualRect(&before, &after)) << "moved to (" << after.left << ", " << after.top << ") size "
                                          << after.right - after.left << " x " << after.bottom - after.top;
  EXPECT_TRUE(puppet_->Running());
  EXPECT_FALSE(IsIconic(target_));
  EXPECT_FALSE(IsZoomed(target_));

  // The next drag starts from its own press point.
  const POINT grab = Caption(150, 28);
  HurriedDrag(grab, POINT{grab.x + 40, grab.y + 30}, 4);
  EXPECT_TRUE(testing::PumpUntil(
      [&] {
        const RECT r = testing::WindowRect(target_);
        return r.left == before.left + 40 && r.top == before.top + 30;
      },
      3000));
}

TEST_F(FrameMouseTest, DoubleClickOnTheCaptionMaximisesAndRestores) {
  const POINT p = Caption(150, 28);
  XdoTool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click --repeat 2 --delay 60 1");
  ASSERT_TRUE(testing::PumpUntil([this] { return IsZoomed(target_) != FALSE; }, 6000)) << "not maximised";
  testing::PumpFor(400);
  // The maximised window's caption strip lies on the screen: click its body.
  HWND strip = nullptr;
  ASSERT_TRUE(testing::PumpUntil(
      [&] {
        for (HWND w : session_->VisiblePanels()) {
          const RECT r = testing::WindowRect(w);
          if (r.bottom - r.top == Layout()[0][3] && r.right - r.left > 600) strip = w;
        }
        return strip != nullptr;
      },
      3000));
  const RECT r = testing::WindowRect(strip);
  XdoTool("mousemove " + std::to_string(r.left + 200) + " " + std::to_string(r.top + 28) +
          " click --repeat 2 --delay 60 1");
  EXPECT_TRUE(testing::PumpUntil([this] { return IsZoomed(target_) == FALSE; }, 6000)) << "not restored";
}

TEST_F(FrameMouseTest, AMoveByAnotherProgramIsFollowedAtOnce) {
  // This test is another process: its SetWindowPos reaches the target the
  // way any program's would.
  SetWindowPos(target_, nullptr, 420, 310, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(FrameFollowed(1000)) << "a strip stayed where the target was";
}

// The keyboard goes to the foreground window's thread: ours, while the
// window menu shows.
bool OurWindowInFront(DWORD ourProcess) {
  DWORD process = 0;
  GetWindowThreadProcessId(GetForegroundWindow(), &process);
  return process == ourProcess;
}

TEST_F(FrameMouseTest, TheWindowMenuClosesOnEscapeAndTheKeyboardGoesBackToTheTarget) {
  ASSERT_NE(OpenWindowMenuAt(Caption(150, 28)), nullptr);
  ASSERT_TRUE(testing::PumpUntil([] { return OurWindowInFront(session_->ProcessId()); }, 6000))
      << "the target keeps the keyboard";
  XdoTool("key Escape");
  EXPECT_TRUE(testing::PumpUntil(
      [] {
        HWND menu = FindWindowA("#32768", nullptr);
        return !menu || !IsWindowVisible(menu);
      },
      3000))
      << "Escape did not close the window menu";
  EXPECT_TRUE(puppet_->Running());
  EXPECT_TRUE(testing::PumpUntil([this] { return GetForegroundWindow() == target_; }, 6000))
      << "the keyboard did not go back to the target";
}

TEST_F(FrameMouseTest, TheWindowMenuTakesArrowsAndMnemonics) {
  ASSERT_NE(OpenWindowMenuAt(Caption(150, 28)), nullptr);
  ASSERT_TRUE(testing::PumpUntil([] { return OurWindowInFront(session_->ProcessId()); }, 6000))
      << "the target keeps the keyboard";
  XdoTool("key Down");
  XdoTool("key c");  // Close, as the keyboard user chooses it
  EXPECT_TRUE(puppet_->WaitForExit(3000).has_value()) << "the keys did not reach the menu";
}

TEST_F(FrameMouseTest, AMaximisedTargetShowsItsWholeCaptionStripOnTheScreen) {
  ShowWindow(target_, SW_MAXIMIZE);
  ASSERT_TRUE(testing::PumpUntil([this] { return IsZoomed(target_) != FALSE; }, 6000));
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  HWND strip = nullptr;
  const bool placed = testing::PumpUntil(
      [&] {
        strip = nullptr;
        for (HWND w : session_->VisiblePanels()) {
          const RECT r = testing::WindowRect(w);
          if (r.bottom - r.top == Layout()[0][3] && r.right - r.left > screenWidth / 2) strip = w;
        }
        if (!strip) return false;
        const RECT r = testing::WindowRect(strip);
        const glass::ButtonGeometry& close = glass::kCaptionButtons[glass::kCloseButton];
        return r.top + glass::kCaptionGlassTop >= 0 && r.right + close.left + close.width <= screenWidth;
      },
      3000);
  ASSERT_NE(strip, nullptr) << "no caption strip";
  const RECT r = testing::WindowRect(strip);
  EXPECT_TRUE(placed) << "caption strip at (" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom
                      << ") on a screen " << screenWidth << " wide";
  // Its buttons work there: the restore button restores.
  const glass::ButtonGeometry& max = glass::kCaptionButtons[glass::kMaximiseButton];
  ClickAt(POINT{r.right + max.left + max.width / 2, r.top + max.top + max.height / 2});
  EXPECT_TRUE(testing::PumpUntil([this] { return IsZoomed(target_) == FALSE; }, 6000)) << "not restored";
}

// Clicking a window that lies below another brings it forward with its
// whole frame: the Win32 order is the frame's own (each strip below the
// target, each backdrop below its strip) and the screen shows the caption
// strip over the window it now covers.
TEST_F(FrameMouseTest, AnActivatedWindowShowsItsWholeFrameAboveTheWindowItCovers) {
  SetWindowPos(target_, nullptr, 200, 250, 600, 300, SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(FrameFollowed());
  ChildProcess cover("\"" + testing::ProgramPath("puppet.exe") + "\" --title Cover --rect 450 150 300 250");
  const HWND coverWindow = testing::WaitForTopLevel("PuppetWindow", "Cover", cover.Id(), 5000);
  ASSERT_NE(coverWindow, nullptr);
  ASSERT_TRUE(testing::PumpUntil([&] { return testing::WindowRegionBox(coverWindow).has_value(); }, 6000));

  // A row of plain glass in the caption strip, once where nothing covers
  // it and once under the other window.
  const RECT t = testing::WindowRect(target_);
  const glass::Placement caption = StripAround(glass::kCaptionStrip, t);
  const int row = caption.top + 30;
  const POINT open{320, row}, covered{550, row};
  auto screenPixel = [](POINT p) {
    WindowDc screen(nullptr);
    return GetPixel(screen.get(), p.x, p.y);
  };

  const POINT click{t.left + 30, t.bottom - 20};  // the target's client area, clear of the other window
  MoveTo(click.x, click.y);
  Button(Press::LeftDown);
  Button(Press::LeftUp);
  ASSERT_TRUE(testing::PumpUntil([this] { return GetForegroundWindow() == target_; }, 6000))
      << "the click went to " << testing::ClassName(GetAncestor(WindowFromPoint(click), GA_ROOT))
      << "; the foreground window is " << testing::ClassName(GetForegroundWindow());

  std::vector<HWND> expected;
  for (int i = 3; i >= 0; --i) {
    const glass::Placement strip = StripAround(i, t);
    expected.push_back(PanelAt(strip));
    expected.push_back(PanelAt(glass::BackdropPlacement(strip, glass::kBackdropAdjust[static_cast<std::size_t>(i)])));
  }
  std::vector<HWND> below;
  const bool ordered = testing::PumpUntil(
      [&] {
        below = testing::VisibleWindowsBelow(target_, expected.size());
        return below == expected;
      },
      3000);
  for (HWND w : expected) ASSERT_NE(w, nullptr) << "a frame window is not where the target puts it";
  std::string seen;
  for (HWND w : below) {
    const auto at = std::find(expected.begin(), expected.end(), w);
    seen += at != expected.end() ? std::to_string(at - expected.begin()) + " " : testing::ClassName(w) + " ";
  }
  std::string above;
  for (HWND w = GetWindow(target_, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
    if (!IsWindowVisible(w)) continue;
    const auto at = std::find(expected.begin(), expected.end(), w);
    above += at != expected.end() ? std::to_string(at - expected.begin()) + " " : testing::ClassName(w) + " ";
  }
  EXPECT_TRUE(ordered) << "the Win32 order below the target is not strip 3, backdrop 3, ..., strip 0, backdrop 0 "
                          "(0 to 7) but "
                       << seen << "; above it: " << above;
  EXPECT_TRUE(testing::PumpUntil([&] { return screenPixel(covered) == screenPixel(open); }, 6000))
      << "the screen shows the other window over the caption strip";
}

}  // namespace
}  // namespace clarivex

namespace clarivex {
namespace {

// A window of another program that takes typing: an edit box fills it and
// has the keyboard whenever the window does.
struct TypingWindow {
  TypingWindow(const std::string& title, int x, int y, int w, int h)
      : process("\"" + testing::ProgramPath("puppet.exe") + "\" --edit --title " + title + " --rect " +
                std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " + std::to_string(h)),
        window(testing::WaitForTopLevel("PuppetWindow", title.c_str(), process.Id(), 5000)) {}
  ChildProcess process;
  HWND window;
};

// How many of two pixel lists differ, and the first such pair.
std::string Differences(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
  int count = 0;
  std::string first;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] == b[i]) continue;
    if (count++ == 0) first = " (pixel " + std::to_string(i) + ": " + std::to_string(a[i]) + " against " + std::to_string(b[i]) + ")";
  }
  return std::to_string(count) + " of " + std::to_string(a.size()) + " pixels differ" + first;
}

// Two overlapping windows of other programs, both decorated: one behind, at
// the upper left, and one in front of it.
struct BackAndFront {
  explicit BackAndFront(const std::string& name)
      : back(name + "Back", 150, 150, 400, 300), front(name + "Front", 420, 260, 400, 300) {}
  bool Decorated() const {
    if (!back.window || !front.window) return false;
    for (HWND w : {back.window, front.window}) {
      if (!testing::PumpUntil([&] { return testing::WindowRegionBox(w).has_value(); }, 6000)) return false;
    }
    return true;
  }
  // Where a click makes the front window the active one.
  POINT InFront() const {
    const RECT f = testing::WindowRect(front.window);
    return POINT{f.right - 40, f.bottom - 40};
  }
  TypingWindow back, front;
};

COLORREF ScreenPixel(POINT p) {
  WindowDc screen(nullptr);
  return GetPixel(screen.get(), p.x, p.y);
}

// A press anywhere on a window's frame brings it forward with the keyboard,
// as a press on a native caption or border does: it is the foreground
// window and its edit box has the focus. (Whether Wine's X display then
// delivers the keys to it depends on the two programs' clocks: see
// wine_focus.h. Typed by hand it reached the window every time.)
TEST_F(FrameMouseTest, AClickOnAnyPartOfABackgroundWindowsFrameGivesItTheKeyboard) {
  const BackAndFront windows("Type");
  ASSERT_TRUE(windows.Decorated());
  const RECT b = testing::WindowRect(windows.back.window);
  struct Case {
    const char* what;
    POINT at;  // on the back window's glass, where the front window does not cover it
  };
  const Case cases[] = {{"caption", {b.left + 150, b.top + CaptionHeight() - 40 + 25}},
                        {"left border", {b.left - 6, b.top + 120}},
                        {"bottom border", {b.left + 150, b.bottom + 5}},
                        {"right border", {b.right + 4, b.top + 60}}};
  // The window whose thread routes the keyboard to its edit box.
  const auto hasTheKeyboard = [](const TypingWindow& w) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetForegroundWindow() == w.window &&
           GetGUIThreadInfo(GetWindowThreadProcessId(w.window, nullptr), &info) &&
           info.hwndFocus == FindWindowExA(w.window, nullptr, "EDIT", nullptr);
  };
  for (const Case& c : cases) {
    // The front window is the active one, with the keyboard.
    ClickAt(windows.InFront());
    ASSERT_TRUE(testing::PumpUntil([&] { return hasTheKeyboard(windows.front); }, 5000)) << c.what;
    ClickAt(c.at);
    EXPECT_TRUE(testing::PumpUntil([&] { return hasTheKeyboard(windows.back); }, 5000))
        << c.what << ": the window did not come forward with the keyboard";
  }
}

// A right click on a background window's caption brings that window forward
// first, then opens its menu over it; the keyboard works the menu, and the
// window is the active one after it. (Whether the X display then hands it
// the keyboard too depends on the two programs' clocks under Wine: see
// wine_focus.h.)
TEST_F(FrameMouseTest, ARightClickOnABackgroundCaptionBringsItForwardAndOpensItsMenuOverIt) {
  const BackAndFront windows("Menu");
  ASSERT_TRUE(windows.Decorated());
  const HWND back = windows.back.window;
  ClickAt(windows.InFront());
  ASSERT_TRUE(testing::PumpUntil([&] { return GetForegroundWindow() == windows.front.window; }, 5000));

  const RECT b = testing::WindowRect(back);
  const HWND menu = OpenWindowMenuAt(POINT{b.left + 150, b.top + CaptionHeight() - 40 + 25});
  ASSERT_NE(menu, nullptr) << "no window menu";
  // The menu is the top window where it shows, over the window it belongs to.
  const RECT m = testing::WindowRect(menu);
  const POINT inside{(m.left + m.right) / 2, (m.top + m.bottom) / 2};
  EXPECT_EQ(WindowFromPoint(inside), menu) << "the menu lies under another window";
  for (HWND w = GetWindow(back, GW_HWNDPREV); w != menu; w = GetWindow(w, GW_HWNDPREV)) {
    ASSERT_NE(w, nullptr) << "the menu lies below its window";
  }
  XdoTool("key Escape");
  EXPECT_TRUE(testing::PumpUntil([&] { return !IsWindowVisible(menu); }, 3000)) << "Escape did not close the menu";
  EXPECT_TRUE(testing::PumpUntil([&] { return GetForegroundWindow() == back; }, 3000))
      << "the window is not the active one after its menu";
}

// A drag from a corner resizes both ways, as a native corner does.
TEST_F(FrameMouseTest, ADragFromACornerResizesBothWays) {
  struct Case {
    const char* what;
    int strip;
    bool fromRight, fromBottom;
  };
  const Case cases[] = {{"bottom-right, on the bottom border", glass::kBottomStrip, true, true},
                        {"bottom-left, on the left border", glass::kLeftStrip, false, true},
                        {"top-left, on the caption's top band", glass::kCaptionStrip, false, false}};
  for (const Case& c : cases) {
    SetWindowPos(target_, nullptr, 300, 250, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(FrameFollowed()) << c.what;
    testing::PumpFor(200);
    const RECT t = testing::WindowRect(target_);
    POINT from{};
    switch (c.strip) {
      case glass::kBottomStrip: from = {t.right - 8, t.bottom + 5}; break;
      case glass::kLeftStrip: from = {t.left - 6, t.bottom - 8}; break;
      default: from = Caption(glass::kCaptionGlassLeft + 19 + 4, glass::kCaptionGlassTop + 3); break;
    }
    const int dx = c.fromRight ? 40 : -40;
    const int dy = c.fromBottom ? 30 : -30;
    MoveTo(from.x, from.y);
    Button(Press::LeftDown);
    DragPath(from, POINT{from.x + dx, from.y + dy});
    Button(Press::LeftUp);
    // The last moves reach the window some time after the release on a busy
    // machine: the result is read once it has landed (or the time is up).
    const RECT expected{c.fromRight ? t.left : t.left - 40, c.fromBottom ? t.top : t.top - 30,
                        c.fromRight ? t.right + 40 : t.right, c.fromBottom ? t.bottom + 30 : t.bottom};
    testing::PumpUntil(
        [&] {
          const RECT r = testing::WindowRect(target_);
          return EqualRect(&r, &expected) != FALSE;
        },
        6000);
    const RECT after = testing::WindowRect(target_);
    EXPECT_EQ(after.right - after.left, 300 + 40) << c.what << ": the width";
    EXPECT_EQ(after.bottom - after.top, 200 + 30) << c.what << ": the height";
    EXPECT_EQ(c.fromRight ? after.left : after.right, c.fromRight ? t.left : t.right) << c.what << ": the other side";
    EXPECT_EQ(c.fromBottom ? after.top : after.bottom, c.fromBottom ? t.top : t.bottom) << c.what << ": the other end";
  }
}

// The maximise button shows the restore look while its window is maximised,
// and its glow leaves with the button's action.
TEST_F(FrameMouseTest, TheMaximiseButtonShowsTheRestoreLookWhileMaximisedAndItsGlowLeavesWithTheClick) {
  // Where the caption strip is on the screen, pinned to the top or not: the
  // program's panel as wide as the target plus 43 and as tall as a caption.
  const auto captionStrip = [this] {
    const RECT t = testing::WindowRect(target_);
    const auto layout = Layout()[glass::kCaptionStrip];
    for (HWND w : session_->VisiblePanels()) {
      const RECT r = testing::WindowRect(w);
      if (r.right - r.left == t.right - t.left + layout[2] && r.bottom - r.top == layout[3]) return r;
    }
    return RECT{};
  };
  // The button as the screen shows it, in its normal look (pointer away).
  const auto buttonPixels = [&] {
    const RECT strip = captionStrip();
    const glass::ButtonGeometry& b = glass::kCaptionButtons[glass::kMaximiseButton];
    const POINT centre{strip.right + b.left + b.width / 2, strip.top + b.top + b.height / 2};
    std::vector<COLORREF> pixels;
    for (int dy = -6; dy <= 6; dy += 2)
      for (int dx = -6; dx <= 6; dx += 2) pixels.push_back(ScreenPixel(POINT{centre.x + dx, std::max(0L, centre.y + dy)}));
    return pixels;
  };
  // Both looks are compared on an active window, the pointer resting in its
  // client area (over the bare X root, Wine would not see it leave).
  const auto activate = [this] {
    // Where the target shows: the welcome notice may cover its middle.
    const RECT client = testing::ClientRectOnScreen(target_);
    POINT at{client.left + 10, client.bottom - 10};
    for (const POINT p : {POINT{client.right - 10, client.bottom - 10}, POINT{client.left + 10, client.top + 10},
                          POINT{client.right - 10, client.top + 10}}) {
      if (GetAncestor(WindowFromPoint(at), GA_ROOT) == target_) break;
      at = p;
    }
    ClickAt(at);
    return testing::PumpUntil([this] { return GetForegroundWindow() == target_; }, 3000);
  };
  ASSERT_TRUE(activate()) << "the foreground window is \"" << testing::WindowText(GetForegroundWindow()) << "\"";
  testing::PumpFor(300);
  const std::vector<COLORREF> maximiseLook = buttonPixels();

  ClickAt(ButtonCenter(glass::kMaximiseButton));
  ASSERT_TRUE(testing::PumpUntil([this] { return IsZoomed(target_) != FALSE; }, 6000)) << "not maximised";
  EXPECT_TRUE(testing::PumpUntil([] { return GlowWindow() == nullptr; }, 3000))
      << "the glow stayed where the button was before it maximised the window";
  MoveTo(900, 700);
  std::vector<COLORREF> restoreLook;
  EXPECT_TRUE(testing::PumpUntil(
      [&] {
        restoreLook = buttonPixels();
        return restoreLook != maximiseLook;
      },
      3000))
      << "the button of the maximised window shows the maximise glyph";

  ShowWindow(target_, SW_RESTORE);
  ASSERT_TRUE(testing::PumpUntil([this] { return IsZoomed(target_) == FALSE; }, 6000));
  ASSERT_TRUE(FrameFollowed());
  ASSERT_TRUE(activate());
  std::vector<COLORREF> restored;
  EXPECT_TRUE(testing::PumpUntil(
      [&] {
        restored = buttonPixels();
        return restored == maximiseLook;
      },
      3000))
      << "restored, the button keeps the restore look: " << Differences(restored, maximiseLook)
      << (GlowWindow() ? "; a glow shows" : "; no glow shows");
}

// A window too narrow for its title shows the beginning of it, not nothing.
TEST_F(FrameMouseTest, ANarrowWindowShortensItsTitleInsteadOfDroppingIt) {
  // Room for about two letters of the title font: not for one letter and
  // an ellipsis of three full stops, but for the one-character ellipsis.
  ChildProcess narrow("\"" + testing::ProgramPath("puppet.exe") +
                      "\" --title \"Narrow window with a long title\" --style 80C80000 --rect 150 150 188 150");
  const HWND window = testing::WaitForTopLevel("PuppetWindow", "Narrow window with a long title", narrow.Id(), 5000);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(testing::PumpUntil([&] { return testing::WindowRegionBox(window).has_value(); }, 6000));
  MoveTo(900, 700);
  // The title's place: from the title's start to the minimise button, on
  // the text's middle rows. Glass alone is light; the title's text is dark.
  const RECT w = testing::WindowRect(window);
  const glass::Placement strip = StripAround(glass::kCaptionStrip, w);
  const int textEnd = strip.left + strip.width + glass::kCaptionButtons[glass::kMinimiseButton].left;
  int dark = 0;
  EXPECT_TRUE(testing::PumpUntil(
      [&] {
        dark = 0;
        for (int x = strip.left + glass::kTitleX; x < textEnd; ++x)
          for (int y = strip.top + glass::kTitleY; y < strip.top + glass::kTitleY + 18; ++y) {
            const COLORREF p = ScreenPixel(POINT{x, y});
            if (GetRValue(p) + GetGValue(p) + GetBValue(p) < 3 * 80) ++dark;
          }
        return dark >= 2;
      },
      3000))
      << "no title in the caption (" << dark << " dark pixels)";
}

// A minimised window's small title bar shows at once, every time.
TEST_F(FrameMouseTest, AMinimisedWindowsSmallTitleBarShowsAtOnce) {
  for (int round = 0; round < 3; ++round) {
    ClickAt(ButtonCenter(glass::kMinimiseButton));
    ASSERT_TRUE(testing::PumpUntil([this] { return IsIconic(target_) != FALSE; }, 6000)) << round;
    MoveTo(900, 700);
    EXPECT_TRUE(testing::PumpUntil([this] { return !testing::WindowRegionBox(target_).has_value(); }, 3000))
        << "round " << round << ": the minimised window keeps its caption clipped";
    // Its caption's middle shows the caption, not the desktop behind it as
    // it shows beside the bar.
    const RECT bar = testing::WindowRect(target_);
    const POINT middle{(bar.left + bar.right) / 2, bar.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2};
    const POINT beside{bar.right + 20, middle.y};
    EXPECT_TRUE(testing::PumpUntil([&] { return ScreenPixel(middle) != ScreenPixel(beside); }, 3000))
        << "round " << round << ": the small title bar does not show";
    ShowWindow(target_, SW_RESTORE);
    ASSERT_TRUE(testing::PumpUntil([this] { return testing::WindowRegionBox(target_).has_value(); }, 6000)) << round;
    ASSERT_TRUE(FrameFollowed());
    testing::PumpFor(200);
  }
}

}  // namespace
}  // namespace clarivex
