// Real glass frames around a window of another process, checked through the
// Windows API: where the nine windows lie, how they stack, their styles, the
// target's region, and what the screen shows.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/event_mapping.h"
#include "forms/bitmap.h"
#include "forms/canvas.h"
#include "glass/screen_cache.h"
#include "glass/wine_capture.h"
#include "glass_fixture.h"
#include "puppet_protocol.h"
#include "synthetic_skin.h"

namespace clarivex {
namespace {

using testing::ChildProcess;
using testing::VisibleBelow;

// The puppet window is placed at these values when the suite starts and again before each test, so
// every expected box below derives from them: the target spans x 200 to 800 and y 150 to 550.
constexpr int kTargetX = 200, kTargetY = 150, kTargetW = 600, kTargetH = 400;

// Keeps left and top with a width and height, so that one EXPECT_EQ compares a whole window box
// and a failure prints all four values.
struct Box {
  int left, top, width, height;
  bool operator==(const Box& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
};

// Lets gtest print a Box in failure messages, for example "(181, 132, 643 x 41)".
std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.left << ", " << b.top << ", " << b.width << " x " << b.height << ")";
}

// Turns the window rectangle into a Box, so RECT {200, 150, 800, 550} becomes (200, 150, 600 x
// 400).
Box BoxOf(HWND window) {
  const RECT r = testing::WindowRect(window);
  return Box{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

class GlassFrameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    control_ = new testing::ControlWindowStandIn;
    hook_ = new testing::HookLibraryLoaded;
    puppet_ = testing::StartTarget("Glass target", kTargetX, kTargetY, kTargetW, kTargetH).release();
    target_ = testing::WaitForTopLevel("PuppetWindow", "Glass target", puppet_->Id(), 5000);
  }
  static void TearDownTestSuite() {
    delete puppet_;
    delete hook_;
    delete control_;
  }

  // Earlier tests move, resize and restack the target, so each test puts it back on top at its
  // place without activating it. The skin is reloaded and blur turned on; a test may still turn
  // blur off before it adopts.
  void SetUp() override {
    ASSERT_TRUE(hook_->Loaded());
    ASSERT_NE(target_, nullptr);
    SetWindowPos(target_, HWND_TOP, kTargetX, kTargetY, kTargetW, kTargetH, SWP_NOACTIVATE);
    testing::LoadSyntheticSkin(resources_);
    resources_.BlurEnabled = true;
  }
  // Closing the frame and then asking the puppet to restore its region leaves an unclipped target
  // for the next test, even when a test stopped halfway. frame_ is null when a test never adopted.
  void TearDown() override {
    if (frame_) frame_->CloseFrame();
    frame_.reset();
    Region(REGION_RESTORE);
  }

  // Builds a frame around the shared target with this test's resources, in the frame list's order.
  void Adopt() { frame_ = testing::AdoptWithFrame(&resources_, target_); }

  // Sends the region request to the puppet, with the target handle as wParam and the request as
  // lParam. It waits at most 5 s, so a puppet that hangs cannot stall the suite; the result is not
  // checked.
  static void Region(long request) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(target_, WM_FRAME_REGION, reinterpret_cast<WPARAM>(target_), request, SMTO_NORMAL, 5000,
                        &result);
  }
  // The caption height the layout is computed from, for example 19 + 2 + 1 = 22 when the caption
  // metric is 19 and the edge is 2.
  static int CaptionHeight() { return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CXEDGE) + 1; }
  // Dereferences frame_, so it and the two helpers below work only after a frame has been adopted.
  VitrioGlass::View Frame() const { return VitrioGlass::View(*frame_); }
  HWND Strip(int i) const { return Frame().Strip(i); }
  HWND Backdrop(int i) const { return Frame().Backdrop(i); }

  static testing::ControlWindowStandIn* control_;
  static testing::HookLibraryLoaded* hook_;
  static ChildProcess* puppet_;
  static HWND target_;
  FrameResources resources_;
  std::unique_ptr<VitrioGlass> frame_;
};

// Null until SetUpTestSuite fills them in.
testing::ControlWindowStandIn* GlassFrameTest::control_ = nullptr;
testing::HookLibraryLoaded* GlassFrameTest::hook_ = nullptr;
ChildProcess* GlassFrameTest::puppet_ = nullptr;
HWND GlassFrameTest::target_ = nullptr;

TEST_F(GlassFrameTest, StripsAndBackdropsLieAroundTheTarget) {
  Adopt();
  // The target's edges: 200, 150, 800 and 550.
  const int L = kTargetX, T = kTargetY, R = kTargetX + kTargetW, B = kTargetY + kTargetH;
  const int C = CaptionHeight();
  // Index 0 is the caption strip, 43 wider than the target and 19 left of it. Index 1 is the left
  // strip, index 2 the bottom strip, and index 3 the right strip, whose offset and width come from
  // row 3 of StripLayoutFor. With C = 22 the caption strip is (181, 132, 643 x 41), and the left
  // strip starts at 173, 373 high.
  const Box strips[4] = {{L - 19, T + C - 40, kTargetW + 43, 41},
                         {L - 19, T + C + 1, 21, kTargetH - C - 5},
                         {L - 19, B - 4, kTargetW + 43, 27},
                         {R + glass::StripLayoutFor(C)[3][0], T + C + 1, glass::StripLayoutFor(C)[3][2],
                          kTargetH - C - 5}};
  // Each backdrop is its strip's box moved and grown by the four deltas of kBackdropAdjust. With
  // blur on, all eight windows must be visible after adoption.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(BoxOf(Strip(i)), strips[i]) << "strip " << i;
    const Box& s = strips[i];
    const auto& a = glass::kBackdropAdjust[static_cast<std::size_t>(i)];
    EXPECT_EQ(BoxOf(Backdrop(i)), (Box{s.left + a[0], s.top + a[1], s.width + a[2], s.height + a[3]}))
        << "backdrop " << i;
    EXPECT_TRUE(IsWindowVisible(Strip(i)) && IsWindowVisible(Backdrop(i))) << i;
  }
  // The caption strip's bitmap is 42 high, one more than its 41-pixel window. The left strip's
  // bitmap is 22 wide, against a window 21 wide.
  EXPECT_EQ(Frame().StripBitmap(0)->Width(), kTargetW + 43);
  EXPECT_EQ(Frame().StripBitmap(0)->Height(), 42);
  EXPECT_EQ(Frame().StripBitmap(1)->Width(), 22);
  // A window region on the target shows that adoption clipped its caption; the title is read from
  // the target.
  EXPECT_TRUE(testing::WindowRegionBox(target_).has_value()) << "the caption is clipped";
  EXPECT_STREQ(Frame().Title(), "Glass target");
}

TEST_F(GlassFrameTest, FullRestackPutsEachStripBelowTheTargetAndEachBackdropBelowItsStrip) {
  Adopt();
  // Scramble the order first, so that only the restack can explain the result.
  for (int i = 0; i < 4; ++i) {
    // Sends the strips to the bottom and raises the backdrops in reverse order, so that nothing of
    // the adopted stacking is left.
    SetWindowPos(Strip(i), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(Backdrop(3 - i), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  frame_->Arrange(false);
  // Below the target, the right strip comes first. Each backdrop lies directly below its strip,
  // and the caption strip's pair comes last. VisibleBelow skips hidden windows, so only these
  // eight count.
  const std::vector<HWND> expected = {Strip(3), Backdrop(3), Strip(2), Backdrop(2),
                                      Strip(1), Backdrop(1), Strip(0), Backdrop(0)};
  EXPECT_EQ(VisibleBelow(target_, 8), expected);
}

TEST_F(GlassFrameTest, FrameWindowsAreUnownedNonActivatingTopLevelToolWindows) {
  Adopt();
  struct Case {
    const char* what;
    HWND window;
    LONG_PTR exStyle;
  };
  // Strips and backdrops must also be layered; the glow only needs the tool and no-activate bits.
  const LONG_PTR tool = WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;
  std::vector<Case> cases;
  for (int i = 0; i < 4; ++i) {
    cases.push_back({"strip", Strip(i), tool | WS_EX_LAYERED});
    cases.push_back({"backdrop", Backdrop(i), tool | WS_EX_LAYERED});
  }
  cases.push_back({"glow", Frame().Glow(), tool});
  for (const Case& c : cases) {
    // The mask checks only that the required bits are set, so further extended styles are allowed.
    EXPECT_EQ(GetWindowLongPtrA(c.window, GWL_EXSTYLE) & c.exStyle, c.exStyle) << c.what;
    // Not a child, no owner and the desktop as parent: each window is a true top-level window.
    EXPECT_EQ(GetWindowLongPtrA(c.window, GWL_STYLE) & WS_CHILD, 0) << c.what;
    EXPECT_EQ(GetWindow(c.window, GW_OWNER), nullptr) << c.what;
    EXPECT_EQ(GetAncestor(c.window, GA_PARENT), GetDesktopWindow()) << c.what;
  }
  // Maps a window handle back to its forms control and reads its Tag; strip 2 carries 2 and
  // backdrop 1 carries 5.
  const auto tagOf = [](HWND window) { return static_cast<MyVitrioPanel*>(forms::TWinControl::FromHandle(window))->Tag; };
  EXPECT_EQ(tagOf(Strip(2)), 2);
  EXPECT_EQ(tagOf(Backdrop(1)), 5);
}

TEST_F(GlassFrameTest, BlurOffShowsFourStripsAndNoBackdropAndCountsNoPlacement) {
  // Blur is turned off before adoption, so the frame is built without backdrops.
  resources_.BlurEnabled = false;
  Adopt();
  // Twelve placements, three for each strip, still leave RestackCount at 0, and the backdrop
  // bitmap stays 0 wide: with blur off, placing neither counts nor fills.
  for (int i = 0; i < 12; ++i) frame_->PlaceBackdrop(i % 4);
  for (int i = 0; i < 4; ++i) {
    frame_->UpdateBackdrop(i);
    EXPECT_TRUE(IsWindowVisible(Strip(i))) << i;
    EXPECT_FALSE(IsWindowVisible(Backdrop(i))) << i;
  }
  EXPECT_EQ(Frame().RestackCount(), 0);
  EXPECT_EQ(Frame().BackdropBitmap(0)->Width(), 0) << "no backdrop was filled";
}

TEST_F(GlassFrameTest, ShowFrameAndHideFrameActOnlyOnAChange) {
  Adopt();
  // Strip 3 is hidden by hand. A ShowFrame that acted although the frame was already shown would
  // show it again.
  ShowWindow(Strip(3), SW_HIDE);
  frame_->ShowFrame();
  EXPECT_FALSE(IsWindowVisible(Strip(3))) << "a second ShowFrame showed the frame again";

  frame_->HideFrame();
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(IsWindowVisible(Strip(i)) || IsWindowVisible(Backdrop(i))) << i;
  // Likewise, strip 1 is shown by hand after the frame is hidden, so a second HideFrame that acted
  // would hide it.
  ShowWindow(Strip(1), SW_SHOWNOACTIVATE);
  frame_->HideFrame();
  EXPECT_TRUE(IsWindowVisible(Strip(1))) << "a second HideFrame hid the frame again";
  EXPECT_FALSE(Frame().Shown());
}

TEST_F(GlassFrameTest, TenBackdropPlacementsRestackTheStripsOnce) {
  Adopt();
  // The strips start at the bottom, so only a restack can bring them back below the target.
  for (int i = 0; i < 4; ++i) {
    SetWindowPos(Strip(i), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // Nine placements only count up; the check after them confirms the strips were not moved yet.
  for (int n = 1; n <= 9; ++n) frame_->PlaceBackdrop((n - 1) % 4);
  EXPECT_EQ(Frame().RestackCount(), 9);
  EXPECT_NE(VisibleBelow(target_, 1), std::vector<HWND>{Strip(3)}) << "restacked too early";
  // The tenth placement restacks and resets the count. The four visible windows nearest below the
  // target are then the strips alone, the right strip first.
  frame_->PlaceBackdrop(1);
  EXPECT_EQ(Frame().RestackCount(), 0);
  EXPECT_EQ(VisibleBelow(target_, 4), (std::vector<HWND>{Strip(3), Strip(2), Strip(1), Strip(0)}));
}

TEST_F(GlassFrameTest, AResizeReclipsTheTargetAndAPureMoveCarriesTheFrameAlong) {
  Adopt();
  const Box adoptedStrip = BoxOf(Strip(0));
  // The region is restored first, so any region seen later must come from a new clip.
  Region(REGION_RESTORE);

  // A pure move of 60 right and 20 down. NoteTargetResize must record the new place and carry
  // every strip by the same offset without clipping again.
  SetWindowPos(target_, nullptr, kTargetX + 60, kTargetY + 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  frame_->NoteTargetResize();
  EXPECT_FALSE(testing::WindowRegionBox(target_).has_value()) << "a move re-clipped";
  EXPECT_EQ(Frame().TargetRect().left, kTargetX + 60);
  EXPECT_EQ(Frame().TargetRect().top, kTargetY + 20);
  const Box moved = BoxOf(Strip(0));
  EXPECT_EQ(moved.left, adoptedStrip.left + 60) << "the caption strip stayed behind";
  EXPECT_EQ(moved.top, adoptedStrip.top + 20) << "the caption strip stayed behind";
  EXPECT_EQ(moved.width, adoptedStrip.width);
  // The right strip follows the new right edge, plus its layout offset.
  EXPECT_EQ(BoxOf(Strip(3)).left, kTargetX + 60 + kTargetW + glass::StripLayoutFor(CaptionHeight())[3][0])
      << "the right strip stayed behind";
  const Box captionStrip = BoxOf(Strip(0));

  // A move nobody reported is caught by the next check.
  SetWindowPos(target_, nullptr, kTargetX + 70, kTargetY + 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // FollowTargetResize finds the unreported 10-pixel move by itself. Moving back then returns the
  // caption strip to exactly the box it had before.
  frame_->FollowTargetResize();
  EXPECT_FALSE(testing::WindowRegionBox(target_).has_value()) << "a move re-clipped";
  EXPECT_EQ(BoxOf(Strip(0)).left, captionStrip.left + 10);
  SetWindowPos(target_, nullptr, kTargetX + 60, kTargetY + 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  frame_->FollowTargetResize();
  ASSERT_EQ(BoxOf(Strip(0)), captionStrip);

  // A real size change to 500 x 300. The new clip's right and bottom must match CaptionClipRect
  // for that size, while the strips stay where they were.
  SetWindowPos(target_, nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  frame_->NoteTargetResize();
  const auto clipped = testing::WindowRegionBox(target_);
  ASSERT_TRUE(clipped.has_value()) << "a resize did not re-clip";
  const RegionRect expected = CaptionClipRect(500, 300, GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CXEDGE));
  EXPECT_EQ(clipped->right, expected.right);
  EXPECT_EQ(clipped->bottom, expected.bottom);
  EXPECT_EQ(Frame().TargetRect().right - Frame().TargetRect().left, 500);
  EXPECT_EQ(BoxOf(Strip(0)), captionStrip) << "NoteTargetResize re-placed the strips";

  // Already noted: following finds nothing to do.
  Region(REGION_RESTORE);
  // The size was already noted, so following finds nothing to do and sets no region again.
  frame_->FollowTargetResize();
  EXPECT_FALSE(testing::WindowRegionBox(target_).has_value());

  // A size change nobody reported: the caption backdrop's refresh follows it.
  SetWindowPos(target_, nullptr, 0, 0, 450, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The unreported shrink to 450 is caught by the caption backdrop's refresh. It clips again and
  // re-places the caption strip at 450 + 43 wide, 19 left of the target's left edge of 260.
  frame_->UpdateBackdrop(0);
  EXPECT_TRUE(testing::WindowRegionBox(target_).has_value());
  EXPECT_EQ(BoxOf(Strip(0)).width, 450 + 43);
  EXPECT_EQ(BoxOf(Strip(0)).left, kTargetX + 60 - 19);
}

// Under Wine the change checks leave out where our glass is. That list is
// kept from one pass to the next, so it must follow every move, show and
// hide of the frame's windows.
TEST_F(GlassFrameTest, TheGlassLeftOutOfTheChangeChecksFollowsTheFrame) {
  // byPlace sorts boxes by left, top, width and height, so the two lists compare whatever order
  // they were gathered in.
  ASSERT_TRUE(CaptureShowsOwnGlass()) << "these tests run under Wine";
  const auto byPlace = [](std::vector<Box> boxes) {
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
      return std::make_tuple(a.left, a.top, a.width, a.height) < std::make_tuple(b.left, b.top, b.width, b.height);
    });
    return boxes;
  };
  const auto listed = [&] {
    std::vector<Box> boxes;
    // The listed areas carry inclusive corners, so x1 = 181 and x2 = 823 give a width of 643.
    for (const auto& a : OwnGlassInCapture()) boxes.push_back({a.x1, a.y1, a.x2 - a.x1 + 1, a.y2 - a.y1 + 1});
    return byPlace(boxes);
  };
  // Every visible strip and backdrop, plus the glow when it is visible.
  const auto shown = [&] {
    std::vector<Box> boxes;
    for (int i = 0; i < 4; ++i) {
      for (HWND window : {Strip(i), Backdrop(i)}) {
        if (IsWindowVisible(window)) boxes.push_back(BoxOf(window));
      }
    }
    if (IsWindowVisible(Frame().Glow())) boxes.push_back(BoxOf(Frame().Glow()));
    return byPlace(boxes);
  };

  Adopt();
  const std::vector<Box> adopted = shown();
  // With blur on there are at least four strips and four backdrops.
  ASSERT_GE(adopted.size(), 8u);
  EXPECT_EQ(listed(), adopted);

  SetWindowPos(target_, nullptr, kTargetX + 40, kTargetY + 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  frame_->FollowTargetResize();
  // Asserts that the frame really moved, so the next equality is not just the adopted list
  // matching itself.
  ASSERT_NE(shown(), adopted);
  EXPECT_EQ(listed(), shown()) << "after a move";

  // The target is made 100 narrower; the backdrops are refreshed before the lists are compared.
  SetWindowPos(target_, nullptr, 0, 0, kTargetW - 100, kTargetH, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  frame_->FollowTargetResize();
  for (int i = 0; i < 4; ++i) frame_->UpdateBackdrop(i);
  EXPECT_EQ(listed(), shown()) << "after a resize";

  frame_->HideFrame();
  EXPECT_EQ(listed(), std::vector<Box>{}) << "after hiding";
  frame_->ShowFrame();
  EXPECT_EQ(listed(), shown()) << "after showing again";
  // Showing must bring windows back, so the equality above is not between two empty lists.
  ASSERT_FALSE(shown().empty());
}

TEST_F(GlassFrameTest, CloseFrameGivesTheRegionBackAndFreesTheWindows) {
  Adopt();
  ASSERT_TRUE(testing::WindowRegionBox(target_).has_value());
  std::vector<HWND> windows;
  for (int i = 0; i < 4; ++i) {
    windows.push_back(Strip(i));
    windows.push_back(Backdrop(i));
  }
  windows.push_back(Frame().Glow());
  // Asks the puppet, through its own message, how many bare WM_PAINT messages were posted to it,
  // so the count can be compared across the close.
  const auto postedPaints = [] { return SendMessageA(target_, testing::kPostedPaintCount, 0, 0); };
  const LRESULT before = postedPaints();

  frame_->CloseFrame();
  // Gives the puppet 200 ms to handle the region request and the repaint.
  testing::PumpFor(200);
  EXPECT_FALSE(testing::WindowRegionBox(target_).has_value());
  // A repaint is asked for, never posted as a bare WM_PAINT.
  EXPECT_EQ(postedPaints(), before);
  for (HWND window : windows) EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(Frame().Shown());
  // After closing, the view reports no window and no bitmap.
  EXPECT_EQ(Frame().Strip(0), nullptr);
  EXPECT_EQ(Frame().StripBitmap(0), nullptr);
  frame_.reset();  // the destructor after CloseFrame touches nothing freed
}

TEST_F(GlassFrameTest, DeletingAFrameWithoutClosingItFreesItsWindows) {
  Adopt();
  const HWND strip = Strip(0);
  frame_.reset();
  // Dropping the frame alone destroys its windows, without a CloseFrame.
  EXPECT_FALSE(IsWindow(strip));
}

TEST_F(GlassFrameTest, ButtonStyleAndTitleChangesRedrawTheCaptionOnlyWhenTheyChange) {
  Adopt();
  // Counts how often the caption strip was drawn.
  const auto draws = [this] { return Frame().CaptionDraws(); };
  // Title: an unchanged title draws nothing; a new one is drawn.
  const int adopted = draws();
  frame_->SyncTitle();
  EXPECT_EQ(draws(), adopted) << "redrawn without a new title";
  // A new title updates both the title read and the title shown. The old title is set back on the
  // target afterwards.
  SetWindowTextA(target_, "Renamed target");
  frame_->SyncTitle();
  EXPECT_STREQ(Frame().Title(), "Renamed target");
  EXPECT_STREQ(Frame().ShownTitle(), "Renamed target");
  SetWindowTextA(target_, "Glass target");

  // Buttons follow the minimise and maximise boxes.
  const LONG_PTR style = GetWindowLongPtrA(target_, GWL_STYLE);
  // Clearing the maximise box must disable exactly that button and cost exactly one caption draw;
  // a second sync with nothing changed draws nothing.
  SetWindowLongPtrA(target_, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_MAXIMIZEBOX));
  const int before = draws();
  frame_->SyncCaptionButtons();
  EXPECT_FALSE(Frame().Button(glass::kMaximiseButton).Enabled);
  EXPECT_TRUE(Frame().Button(glass::kMinimiseButton).Enabled);
  EXPECT_EQ(draws(), before + 1) << "the caption strip was not redrawn";
  frame_->SyncCaptionButtons();
  EXPECT_EQ(draws(), before + 1) << "redrawn without a change";
  // The style is restored, so later tests see a maximise box again.
  SetWindowLongPtrA(target_, GWL_STYLE, style);
}

// The pointer on the X display, as a hand moves it: over a caption button,
// pressed there, or on the caption away from the buttons. A move within
// 30 ms of the last one the frame handled is dropped, so the move is made
// again, a pixel aside, until `reached` holds.
bool PointerUntil(POINT at, const char* button, const std::function<bool()>& reached) {
  // Up to 20 tries, the x alternating between at.x and at.x + 1, so each move lands one pixel from
  // the last. A button action is appended after a space, as in "mousemove 500 180 mousedown 1".
  // Each try pumps messages for up to 150 ms, and a failed xdotool run ends at once.
  for (int attempt = 0; attempt < 20; ++attempt) {
    const std::string move =
        "mousemove " + std::to_string(at.x + attempt % 2) + " " + std::to_string(at.y) + (button ? " " : "") +
        (button ? button : "");
    if (!testing::RunXdotool(move)) return false;
    if (testing::PumpUntil(reached, 150)) return true;
  }
  return false;
}

// Button geometry is given from the strip's right edge and top. For a strip ending at 823 and a
// button with left -86 and width 59, the centre x is 823 - 86 + 29 = 766.
POINT ButtonCentre(HWND captionStrip, int button) {
  const RECT strip = testing::WindowRect(captionStrip);
  const glass::ButtonGeometry& b = glass::kCaptionButtons[static_cast<std::size_t>(button)];
  return POINT{strip.right + b.left + b.width / 2, strip.top + b.top + b.height / 2};
}

// On the caption's glass left of the buttons, clear of the title.
POINT CaptionAway(HWND captionStrip) {
  const RECT strip = testing::WindowRect(captionStrip);
  return POINT{strip.right + glass::kCaptionButtons[glass::kMinimiseButton].left - 20, strip.top + 25};
}

TEST_F(GlassFrameTest, ButtonsShowTheSpriteFrameOfTheirStateAndTheTargetsActivity) {
  Adopt();
  const POINT close = ButtonCentre(Strip(0), glass::kCloseButton);
  const POINT away = CaptionAway(Strip(0));
  struct Case {
    const char* what;
    bool active;
    const char* pointer;  // "over", "pressed" or "away" from the close button
    int state;            // what the pointer makes of the close button
    int frame;            // the sprite frame shown
  };
  // Normal shows sprite frame 0, hot 1, pressed 2 and inactive 3. A pointer over the button shows
  // hot even when the target is inactive.
  const Case cases[] = {{"active, pointer away", true, "away", glass::kButtonNormal, 0},
                        {"inactive, pointer away", false, "away", glass::kButtonInactive, 3},
                        {"inactive, pointer over", false, "over", glass::kButtonHot, 1},
                        {"active, pointer over", true, "over", glass::kButtonHot, 1},
                        {"active, pressed", true, "pressed", glass::kButtonPressed, 2}};
  for (const Case& c : cases) {
    // Each case starts from the pointer away from the buttons; the condition always holds, so one
    // move suffices.
    ASSERT_TRUE(PointerUntil(away, nullptr, [] { return true; }));
    frame_->ShowActivity(c.active);
    const std::string pointer = c.pointer;
    const POINT at = pointer == "away" ? away : close;
    const auto reached = [&] { return Frame().Button(glass::kCloseButton).State == c.state; };
    ASSERT_TRUE(PointerUntil(at, pointer == "pressed" ? "mousedown 1" : nullptr, reached)) << c.what;
    // The close button starts 86 from the bitmap's right edge. Offset 29 is the middle of its
    // 59-pixel width, sampled on row 25 against the skin's colour for that sprite frame.
    const int closeLeft = Frame().StripBitmap(0)->Width() - 86;
    EXPECT_EQ(Frame().StripPixel(0, closeLeft + 29, 25), testing::ButtonColour(0, c.frame)) << c.what;
    // Released away from the button: no click reaches the target.
    if (pointer == "pressed") {
      ASSERT_TRUE(testing::RunXdotool("mousemove " + std::to_string(away.x) + " " + std::to_string(away.y) +
                                      " mouseup 1"));
    }
  }
  // Lets the last release settle before TearDown closes the frame.
  testing::PumpFor(100);
}

TEST_F(GlassFrameTest, OneGlowWindowFollowsTheHotButton) {
  Adopt();
  const HWND glow = Frame().Glow();
  const RECT strip = testing::WindowRect(Strip(0));
  const int stripW = strip.right - strip.left;
  struct Case {
    const char* what;
    int hot;  // the button under the pointer, -1: none
    int glowWidth;
  };
  // The glow's width differs per button; it is 35 high and lies 6 left of and 5 above the button's
  // box.
  const Case cases[] = {{"minimise hot", glass::kMinimiseButton, 49},
                        {"maximise hot", glass::kMaximiseButton, 45},
                        {"close hot", glass::kCloseButton, 71},
                        {"none hot", -1, 0}};
  for (const Case& c : cases) {
    const POINT at = c.hot >= 0 ? ButtonCentre(Strip(0), c.hot) : CaptionAway(Strip(0));
    // Waits until exactly the wanted button is hot, or none is.
    ASSERT_TRUE(PointerUntil(at, nullptr, [&] {
      for (int b = 0; b < glass::kButtonCount; ++b) {
        if ((Frame().Button(b).State == glass::kButtonHot) != (b == c.hot)) return false;
      }
      return true;
    })) << c.what;
    if (c.hot < 0) {
      EXPECT_FALSE(IsWindowVisible(glow)) << c.what;
      continue;
    }
    EXPECT_TRUE(IsWindowVisible(glow)) << c.what;
    const glass::ButtonGeometry& b = glass::kCaptionButtons[static_cast<std::size_t>(c.hot)];
    EXPECT_EQ(BoxOf(glow), (Box{strip.left + stripW + b.left - 6, strip.top + b.top - 5, c.glowWidth, 35})) << c.what;
    // The glow must be topmost. The resources must record the glow window and the hovered strip,
    // and the right strip must still be the nearest visible window below the target.
    EXPECT_TRUE(GetWindowLongPtrA(glow, GWL_EXSTYLE) & WS_EX_TOPMOST) << c.what;
    EXPECT_EQ(resources_.GlowWindow, glow) << c.what;
    EXPECT_EQ(resources_.HoverStrip, Strip(0)) << c.what;
    EXPECT_EQ(VisibleBelow(target_, 1), std::vector<HWND>{Strip(3)}) << c.what << ": the frame left its target";
  }
}

// A window of this process with a known icon: Wine cannot draw another
// process's icons, so the icon copy is checked here, in the strip's bitmap.
class IconTarget {
 public:
  // Columns 0-7 opaque (rows 0-7 red, rows 8-15 white), columns 8-15
  // transparent over a black colour image.
  IconTarget() {
    // Colour pixels are 0x00RRGGBB, so 0x00FF0000 is red. The mask has one bit per pixel, two
    // bytes per 16-pixel row: zero bits are opaque, set bits transparent.
    std::uint32_t colour[16 * 16];
    std::uint8_t mask[16 * 2];
    for (int r = 0; r < 16; ++r) {
      for (int c = 0; c < 16; ++c) colour[r * 16 + c] = c >= 8 ? 0 : r < 8 ? 0x00FF0000u : 0x00FFFFFFu;
      mask[r * 2] = 0x00;      // columns 0-7: opaque
      mask[r * 2 + 1] = 0xFF;  // columns 8-15: transparent
    }
    UniqueBitmap colourBitmap(CreateBitmap(16, 16, 1, 32, colour));
    UniqueBitmap maskBitmap(CreateBitmap(16, 16, 1, 1, mask));
    // An icon with no hotspot offsets, built from the mask and the colour bitmap.
    ICONINFO info{TRUE, 0, 0, maskBitmap.get(), colourBitmap.get()};
    icon_.reset(CreateIconIndirect(&info));
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "GlassIconTarget";
    RegisterClassExA(&wc);
    // A visible window of this process, with an empty title, at (100, 500), 300 x 150.
    window_.reset(CreateWindowExA(0, "GlassIconTarget", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 500, 300, 150,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
    // The icon is kept as a window property. Proc answers only the small-icon request with it and
    // leaves every other message to DefWindowProcA.
    SetPropA(window_.get(), "icon", icon_.get());
  }
  HWND Handle() const { return window_.get(); }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_GETICON && wParam == ICON_SMALL) return reinterpret_cast<LRESULT>(GetPropA(window, "icon"));
    return DefWindowProcA(window, msg, wParam, lParam);
  }
  UniqueIcon icon_;
  UniqueWindow window_;
};

TEST_F(GlassFrameTest, IconIsCopiedOpaqueWhereItIsOpaqueAndLeavesTheGlassElsewhere) {
  IconTarget target;
  // Adopts this process's window instead of the puppet, so the icon can be read back.
  frame_ = testing::AdoptWithFrame(&resources_, target.Handle());
  ASSERT_STREQ(Frame().Title(), "") << "an empty title draws no glow over the icon";
  int wrong = 0;
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 16; ++c) {
      // Transparent columns show the glass colour. Opaque columns show the icon colour with full
      // alpha, copied to the strip at (31 + c, 19 + r).
      const std::uint32_t expected = c >= 8 ? testing::kGlassColour : r < 8 ? 0xFFFF0000u : 0xFFFFFFFFu;
      const std::uint32_t got = Frame().StripPixel(0, 31 + c, 19 + r);
      if (got != expected) {
        ++wrong;
        ADD_FAILURE() << "icon pixel " << c << ", " << r << ": " << std::hex << got << " instead of " << expected;
      }
      // Stops after the sixth wrong pixel, so one broken copy does not flood the output.
      if (wrong > 5) return;
    }
  }
  // Closed and dropped while the IconTarget window still exists.
  frame_->CloseFrame();
  frame_.reset();
}

// The screen itself: the caption strip shows through the target's clipped
// caption, with its buttons, the title on its glow and the icon, and the
// target covers the strips where they overlap it.
// Every pass refreshes the backdrops from the screen cache; whatever the
// cache stores anew under a backdrop must reach it, moved or not.
TEST_F(GlassFrameTest, BackdropsFollowWhatTheCacheStoresAnewUnderThem) {
  forms::TComponent owner(nullptr);
  ScreenCache cache(&owner);
  cache.RecomputeMarked();  // the first refresh allocates the bitmaps
  // The backdrops read from this cache. The cache and its owner are locals that die on return, so
  // the pointer is cleared at the end.
  resources_.Cache = &cache;
  // Sets every cached pixel, then attaches the whole view, marking the whole image as stored anew.
  const auto fill = [&](std::uint32_t colour) {
    const forms::PixelView all = cache.CacheBmp->Pixels();
    for (int y = 0; y < all.height; ++y) std::fill_n(reinterpret_cast<std::uint32_t*>(all.Row(y)), all.width, colour);
    cache.AttachCache(all);  // the whole image stored anew
  };
  const auto backdropMiddle = [&](int i) {
    const forms::TBitmap& b = *Frame().BackdropBitmap(i);
    return Frame().BackdropPixel(i, b.Width() / 2, b.Height() / 2);
  };
  fill(0xFF112233u);
  Adopt();
  for (int i = 0; i < 4; ++i) ASSERT_EQ(backdropMiddle(i), 0xFF112233u) << i;

  // No window moves here: the refresh must still bring the newly stored colour.
  fill(0xFF445566u);
  for (int i = 0; i < 4; ++i) frame_->UpdateBackdrop(i);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(backdropMiddle(i), 0xFF445566u) << "unmoved backdrop " << i;

  // A move alone brings the pixels of the new place.
  const RECT before = testing::WindowRect(Backdrop(0));
  // One pixel is written directly into the cache view, 40 right of backdrop 0's left edge, without
  // attaching it. The backdrop is then moved 40 left, so that pixel lies 80 in. With a left edge
  // of 170, the pixel sits at 210 and the new left at 130.
  glass::PixelAt(cache.CacheView(), before.left + 40, before.top + (before.bottom - before.top) / 2) = 0xFF778899u;
  SetWindowPos(Backdrop(0), nullptr, before.left - 40, before.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  frame_->UpdateBackdrop(0);
  EXPECT_EQ(Frame().BackdropPixel(0, 80, (before.bottom - before.top) / 2), 0xFF778899u);
  frame_->CloseFrame();
  frame_.reset();
  resources_.Cache = nullptr;
}

TEST_F(GlassFrameTest, ScreenShowsTheCaptionStripWithTitleAndButtonsBelowTheTarget) {
  Adopt();
  // Half a second for every window to paint before the screen is copied.
  testing::PumpFor(500);
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  forms::TBitmap screen;
  screen.SetSize(width, height);
  {
    // A DC for the whole screen, released when the block ends.
    WindowDc desktop(nullptr);
    BitBlt(screen.Canvas().Handle(), 0, 0, width, height, desktop.get(), 0, 0, SRCCOPY);
  }
  const forms::PixelView pixels = screen.Pixels();
  const auto at = [&](int x, int y) {
    // Only the colour is compared; alpha is masked off in both values.
    return *reinterpret_cast<const std::uint32_t*>(pixels.At(x, y)) & 0x00FFFFFFu;
  };
  const auto colour = [](std::uint32_t c) { return c & 0x00FFFFFFu; };
  const RECT s = testing::WindowRect(Strip(0));
  const int stripW = s.right - s.left;

  EXPECT_EQ(at(s.left + 5, s.top + 5), colour(testing::kGlassColour)) << "glass";
  // Four pixels below the target's top lies its clipped caption, where the glass strip beneath
  // shows through.
  EXPECT_EQ(at(kTargetX + 300, kTargetY + 4), colour(testing::kGlassColour)) << "glass through the clipped caption";
  struct Button {
    const char* what;
    int index, left, width;
  };
  // Offsets are from the strip's right edge; each button's centre on row 25 must show sprite frame
  // 0 of its colour.
  const Button buttons[] = {{"close", 0, -86, 59}, {"minimise", 1, -153, 37}, {"maximise", 2, -117, 33}};
  for (const Button& b : buttons) {
    EXPECT_EQ(at(s.left + stripW + b.left + b.width / 2, s.top + 25), colour(testing::ButtonColour(b.index, 0)))
        << b.what;
  }
  EXPECT_EQ(at(s.left + 48, s.top + 15), colour(testing::kTextGlowColour)) << "title glow";
  int dark = 0;
  // Counts pixels with all three channels below 0x60 in an 18 by 148 band; more than 30 means
  // title text was drawn.
  for (int y = s.top + 17; y < s.top + 35; ++y) {
    for (int x = s.left + 52; x < s.left + 200; ++x) {
      const std::uint32_t c = at(x, y);
      if ((c & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && ((c >> 16) & 0xFF) < 0x60) ++dark;
    }
  }
  EXPECT_GT(dark, 30) << "no title text";
  // Inside the target near its left and bottom edges the glass colour must not show, because the
  // target lies above the strips there.
  EXPECT_NE(at(kTargetX + 1, kTargetY + 200), colour(testing::kGlassColour)) << "the left strip covers the target";
  EXPECT_NE(at(kTargetX + 300, kTargetY + kTargetH - 2), colour(testing::kGlassColour))
      << "the bottom strip covers the target";
}

}  // namespace
}  // namespace clarivex
