// The caption's window actions of the real clarivex.exe, driven with real
// pointer input on puppet windows of other processes: keep on top, roll up,
// opacity by the wheel, and everything given back on every way out.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "clarivex_session.h"
#include "common/protocol.h"
#include "glass/strip_layout.h"
#include "glass/target_actions.h"
#include "glass/window_actions.h"
#include "wine_test_support.h"

namespace clarivex {
namespace {

using testing::ChildProcess;
using testing::ClarivexSession;

constexpr RECT kTargetRect{300, 250, 600, 450};

// The settings of the tests: no blur, both extra buttons, the wheel.
void WriteActionSettings() {
  const std::string folder = testing::InstalledProgramFolder();
  testing::WriteSettings(folder, /*blur=*/false, /*lighting=*/false);
  std::FILE* f = std::fopen((folder + "clarivex_config").c_str(), "ab");
  ASSERT_NE(f, nullptr);
  std::fputs("$button_keep_on_top=1;\r\n$button_roll_up=1;\r\n$wheel_opacity=1;\r\n", f);
  std::fclose(f);
}

void XdoTool(const std::string& arguments) { testing::RunXdotool(arguments); }
void MoveTo(POINT p) {
  XdoTool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y));
  testing::PumpFor(40);  // the frame handles at most one move per 30 ms
}
void ClickAt(POINT p) {
  MoveTo(POINT{p.x - 3, p.y});
  MoveTo(p);
  XdoTool("click 1");
  testing::PumpFor(60);
}
void DoubleClickAt(POINT p) {
  MoveTo(p);
  XdoTool("click --repeat 2 --delay 80 1");
  testing::PumpFor(60);
}
// One notch of the wheel at the pointer: towards the user (down) or away.
void WheelNotch(bool down) { XdoTool(down ? "click 5" : "click 4"); }

int CaptionHeight() { return glass::CaptionHeightOf(GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CXEDGE)); }
glass::Placement StripAround(int index, const RECT& t) {
  return glass::StripPlacement(index, glass::ScreenRect{t.left, t.top, t.right, t.bottom},
                               glass::StripLayoutFor(CaptionHeight())[static_cast<std::size_t>(index)]);
}

bool SameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }
std::string Describe(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}

bool Topmost(HWND w) { return (GetWindowLongPtrA(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
bool Layered(HWND w) { return (GetWindowLongPtrA(w, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }
// The target's constant alpha, 255 when it is not layered by attributes.
int AlphaOf(HWND w) {
  BYTE alpha = 255;
  DWORD flags = 0;
  if (!Layered(w) || !GetLayeredWindowAttributes(w, nullptr, &alpha, &flags) || !(flags & LWA_ALPHA)) return 255;
  return alpha;
}
bool AnyActionMark(HWND w) {
  for (const char* name : {kActionsForProperty, kTopmostWasProperty, kRolledFromWidthProperty,
                           kRolledFromHeightProperty, kLayeredByUsProperty}) {
    if (GetPropA(w, name)) return true;
  }
  return false;
}

// One session with a decorated puppet; each test starts from a fresh puppet.
// Its 300-pixel-wide caption has room for the title from 52 to 118, where
// the keep-on-top button begins: the caption's own body is pointed at there.
class ActionsFixture {
 public:
  void StartSession() {
    WriteActionSettings();
    session_ = std::make_unique<ClarivexSession>(testing::InstalledProgramFolder());
    if (HWND welcome = FindWindowA(nullptr, "Welcome")) {
      PostMessageA(welcome, WM_CLOSE, 0, 0);
      testing::PumpUntil([] { return FindWindowA(nullptr, "Welcome") == nullptr; }, 5000);
    }
  }
  void StartTarget(const char* title = "Actions") {
    puppet_ = std::make_unique<ChildProcess>("\"" + testing::ProgramPath("puppet.exe") + "\" --title " + title +
                                             " --rect 300 250 300 200");
    target_ = testing::WaitForTopLevel("PuppetWindow", title, puppet_->Id(), 5000);
    ASSERT_NE(target_, nullptr);
    // Clipped first: the frame of the previous test's window, which had the
    // same place, may still lie there until the sweep.
    ASSERT_TRUE(testing::PumpUntil([this] { return testing::WindowRegionBox(target_).has_value(); }, 6000));
    ASSERT_TRUE(testing::PumpUntil([this] { return CaptionStrip() != nullptr; }, 6000)) << "no frame";
    ASSERT_TRUE(SameRect(testing::WindowRect(target_), kTargetRect)) << Describe(testing::WindowRect(target_));
    testing::PumpFor(300);  // the first caption redraws settle
    MoveTo(POINT{900, 700});
  }

  // A point of the caption strip (strip coordinates) on the screen.
  POINT Caption(int x, int y) const {
    const glass::Placement strip = StripAround(glass::kCaptionStrip, testing::WindowRect(target_));
    return POINT{strip.left + x, strip.top + y};
  }
  // The middle of a caption button; both extra buttons are shown.
  POINT ButtonCenter(int index) const {
    const glass::ButtonGeometry& b = glass::kCaptionButtons[static_cast<std::size_t>(index)];
    const int width = StripAround(glass::kCaptionStrip, testing::WindowRect(target_)).width;
    return Caption(width + b.left + b.width / 2, b.top + b.height / 2);
  }
  // The session's visible panel exactly where strip i of the target's
  // rectangle belongs.
  HWND StripAt(int index) const {
    const glass::Placement p = StripAround(index, testing::WindowRect(target_));
    for (HWND w : session_->VisiblePanels()) {
      const RECT r = testing::WindowRect(w);
      if (r.left == p.left && r.top == p.top && r.right - r.left == p.width && r.bottom - r.top == p.height) return w;
    }
    return nullptr;
  }
  HWND CaptionStrip() const { return StripAt(glass::kCaptionStrip); }
  // The glow window (the one topmost panel while the target is not on top)
  // is shown.
  bool GlowShown() const {
    for (HWND w : session_->VisiblePanels())
      if (Topmost(w)) return true;
    return false;
  }
  bool SideStripsShown() const {
    return StripAt(glass::kLeftStrip) && StripAt(glass::kBottomStrip) && StripAt(glass::kRightStrip);
  }
  bool NoSideStripShown() const {
    return !StripAt(glass::kLeftStrip) && !StripAt(glass::kBottomStrip) && !StripAt(glass::kRightStrip);
  }
  bool RolledUp() const {
    const RECT r = testing::WindowRect(target_);
    return GetPropA(target_, kRolledFromWidthProperty) != nullptr && r.bottom - r.top < 100 && CaptionStrip() &&
           NoSideStripShown();
  }
  bool Unrolled() const {
    return GetPropA(target_, kRolledFromWidthProperty) == nullptr && CaptionStrip() && SideStripsShown();
  }
  // The target as it was before any action: its rectangle, not topmost,
  // not layered, nothing marked, its caption clipped again by a frame.
  bool Untouched() const {
    return SameRect(testing::WindowRect(target_), kTargetRect) && !Topmost(target_) && !Layered(target_) &&
           !AnyActionMark(target_);
  }

  // Rolls the target up, keeps it on top and makes it half transparent, by
  // the caption's buttons and the wheel.
  void ChangeEverything() {
    ClickAt(ButtonCenter(glass::kKeepOnTopButton));
    ASSERT_TRUE(testing::PumpUntil([this] { return Topmost(target_); }, 5000)) << "not on top";
    MoveTo(Caption(80, 25));
    for (int i = 0; i < 5; ++i) WheelNotch(true);
    ASSERT_TRUE(testing::PumpUntil([this] { return AlphaOf(target_) == glass::AlphaOfOpacity(50); }, 5000))
        << "alpha " << AlphaOf(target_);
    ClickAt(ButtonCenter(glass::kRollUpButton));
    ASSERT_TRUE(testing::PumpUntil([this] { return RolledUp(); }, 5000)) << "not rolled up";
  }

  std::unique_ptr<ClarivexSession> session_;
  std::unique_ptr<ChildProcess> puppet_;
  HWND target_ = nullptr;
};

class WindowActionsTest : public ::testing::Test, protected ActionsFixture {
 protected:
  static void SetUpTestSuite() {
    shared_ = new ActionsFixture;
    shared_->StartSession();
  }
  static void TearDownTestSuite() {
    delete shared_;
    shared_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(shared_->session_->Started());
    session_ = std::move(shared_->session_);
    StartTarget();
  }
  void TearDown() override {
    XdoTool("mouseup 1");
    puppet_.reset();
    shared_->session_ = std::move(session_);
  }
  static ActionsFixture* shared_;
};
ActionsFixture* WindowActionsTest::shared_ = nullptr;

TEST_F(WindowActionsTest, KeepOnTopKeepsTheTargetOverAWindowActivatedAfterItAndASecondClickEndsIt) {
  ClickAt(ButtonCenter(glass::kKeepOnTopButton));
  ASSERT_TRUE(testing::PumpUntil([this] { return Topmost(target_); }, 5000)) << "not on top";

  // Another program's window over the same place, activated after it.
  auto other = std::make_unique<ChildProcess>("\"" + testing::ProgramPath("puppet.exe") +
                                              "\" --title Other --rect 350 280 300 200");
  HWND otherWindow = testing::WaitForTopLevel("PuppetWindow", "Other", other->Id(), 5000);
  ASSERT_NE(otherWindow, nullptr);
  ASSERT_TRUE(testing::MakeForeground(otherWindow));
  testing::PumpFor(300);
  const auto above = [](HWND upper, HWND lower) {
    for (HWND w = GetWindow(upper, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT))
      if (w == lower) return true;
    return false;
  };
  EXPECT_TRUE(above(target_, otherWindow)) << "the window activated later came over the target";
  // The frame lies directly below its target: the four strips first.
  const auto frameBelow = [this] {
    const std::vector<HWND> below = testing::VisibleWindowsBelow(target_, 4);
    const std::vector<HWND> panels = session_->VisiblePanels();
    if (below.size() < 4 || below.back() != CaptionStrip()) return false;
    for (HWND w : below)
      if (std::find(panels.begin(), panels.end(), w) == panels.end()) return false;
    return true;
  };
  EXPECT_TRUE(testing::PumpUntil(frameBelow, 3000)) << "the frame is not directly below its target";
  EXPECT_TRUE(Topmost(CaptionStrip())) << "the frame left the target's band";

  // Back among the ordinary windows, the frame with it.
  ASSERT_TRUE(testing::MakeForeground(target_));
  ClickAt(ButtonCenter(glass::kKeepOnTopButton));
  EXPECT_TRUE(testing::PumpUntil([this] { return !Topmost(target_) && !Topmost(CaptionStrip()); }, 5000));
  EXPECT_TRUE(testing::PumpUntil([this] { return !AnyActionMark(target_); }, 2000)) << "a mark stayed";
  ASSERT_TRUE(testing::MakeForeground(otherWindow));
  EXPECT_TRUE(testing::PumpUntil([&] { return above(otherWindow, target_); }, 3000))
      << "no longer on top, yet still over the window activated after it";
}

TEST_F(WindowActionsTest, RollUpShowsTheCaptionAloneAndBothWaysBackRestoreTheExactRectangle) {
  for (const bool byDoubleClick : {false, true}) {
    SCOPED_TRACE(byDoubleClick ? "unrolled by a double click" : "unrolled by the button");
    ClickAt(ButtonCenter(glass::kRollUpButton));
    ASSERT_TRUE(testing::PumpUntil([this] { return RolledUp(); }, 5000))
        << "not rolled up: " << Describe(testing::WindowRect(target_));
    // Nothing of the target shows below the caption: its region is empty.
    const auto region = testing::WindowRegionBox(target_);
    EXPECT_TRUE(region && IsRectEmpty(&*region)) << "the target shows below its caption";
    // Its buttons still light under the pointer, and stay lit there while
    // the maintenance passes look.
    MoveTo(Caption(90, 25));
    // The hand comes to rest on the button; a move the frame's throttle
    // dropped is followed by the next small one.
    const POINT button = ButtonCenter(glass::kRollUpButton);
    int jiggle = 0;
    EXPECT_TRUE(testing::PumpUntil(
        [&] {
          MoveTo(POINT{button.x + (++jiggle % 2), button.y});
          return GlowShown();
        },
        3000))
        << "no glow over the rolled-up caption";
    testing::PumpFor(400);
    EXPECT_TRUE(GlowShown()) << "the glow went out with the pointer still on the button";

    if (byDoubleClick) {
      DoubleClickAt(Caption(80, 25));
    } else {
      ClickAt(ButtonCenter(glass::kRollUpButton));
    }
    ASSERT_TRUE(testing::PumpUntil([this] { return Unrolled(); }, 5000))
        << "not unrolled: " << Describe(testing::WindowRect(target_)) << " marked "
        << (GetPropA(target_, kRolledFromWidthProperty) != nullptr) << " zoomed " << IsZoomed(target_)
        << " caption " << (CaptionStrip() != nullptr) << " sides " << SideStripsShown();
    EXPECT_TRUE(SameRect(testing::WindowRect(target_), kTargetRect)) << Describe(testing::WindowRect(target_));
    EXPECT_FALSE(IsZoomed(target_)) << "the double click maximised";
    EXPECT_FALSE(AnyActionMark(target_));
    // The caption is clipped for the whole window again.
    const auto clip = testing::WindowRegionBox(target_);
    EXPECT_TRUE(clip && clip->bottom > 150) << "the region stayed that of the rolled-up window";
  }
}

TEST_F(WindowActionsTest, AResizeByItsProgramOrAMaximiseEndsTheRollUp) {
  ClickAt(ButtonCenter(glass::kRollUpButton));
  ASSERT_TRUE(testing::PumpUntil([this] { return RolledUp(); }, 5000));
  const HWND rolledCaption = CaptionStrip();
  // The program makes its window larger: that size stays, the whole frame
  // shows around it.
  SetWindowPos(target_, nullptr, 0, 0, 320, 240, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(testing::PumpUntil([this] { return Unrolled(); }, 5000))
      << "the roll-up did not end: " << Describe(testing::WindowRect(target_)) << " marked "
      << (GetPropA(target_, kRolledFromWidthProperty) != nullptr) << " caption " << (CaptionStrip() != nullptr)
      << " sides " << StripAt(1) << " " << StripAt(2) << " " << StripAt(3) << " same frame "
      << (IsWindow(rolledCaption) && IsWindowVisible(rolledCaption));
  const RECT resized = testing::WindowRect(target_);
  EXPECT_EQ(resized.right - resized.left, 320);
  EXPECT_EQ(resized.bottom - resized.top, 240);
  const auto clip = testing::WindowRegionBox(target_);
  EXPECT_TRUE(clip && clip->bottom > 150) << "still clipped whole";

  SetWindowPos(target_, nullptr, kTargetRect.left, kTargetRect.top, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(testing::PumpUntil([this] { return CaptionStrip() && SideStripsShown(); }, 5000));
  testing::PumpFor(200);
  ClickAt(ButtonCenter(glass::kRollUpButton));
  ASSERT_TRUE(testing::PumpUntil([this] { return RolledUp(); }, 5000));
  // The user maximises it: the roll-up ends, and a restore gives the size
  // from before the roll-up.
  PostMessageA(target_, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  ASSERT_TRUE(testing::PumpUntil([this] { return IsZoomed(target_) != FALSE; }, 5000));
  EXPECT_TRUE(testing::PumpUntil([this] { return !GetPropA(target_, kRolledFromWidthProperty); }, 5000));
  PostMessageA(target_, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(testing::PumpUntil([this] { return !IsZoomed(target_) && Unrolled(); }, 5000));
  EXPECT_TRUE(SameRect(testing::WindowRect(target_), kTargetRect)) << Describe(testing::WindowRect(target_));
}

TEST_F(WindowActionsTest, TheWheelOverTheCaptionStepsTheOpacityDownToTheFloorAndBack) {
  MoveTo(Caption(80, 25));
  std::vector<int> seen;
  for (int notch = 1; notch <= 9; ++notch) {
    WheelNotch(true);
    const int expected = glass::AlphaOfOpacity(std::max(glass::kOpaque - notch * glass::kOpacityStep, glass::kOpacityFloor));
    EXPECT_TRUE(testing::PumpUntil([&] { return AlphaOf(target_) == expected; }, 3000))
        << "notch " << notch << ": alpha " << AlphaOf(target_) << ", expected " << expected;
    seen.push_back(AlphaOf(target_));
  }
  EXPECT_EQ(seen.back(), glass::AlphaOfOpacity(glass::kOpacityFloor)) << "below the floor";
  EXPECT_TRUE(GetPropA(target_, kLayeredByUsProperty));
  // Back up to opaque: the target's own extended style again.
  for (int notch = 0; notch < 7; ++notch) WheelNotch(false);
  EXPECT_TRUE(testing::PumpUntil([this] { return !Layered(target_) && !AnyActionMark(target_); }, 5000))
      << "alpha " << AlphaOf(target_);
  // The wheel away from the caption changes nothing.
  MoveTo(POINT{kTargetRect.left + 150, kTargetRect.top + 120});
  WheelNotch(true);
  testing::PumpFor(300);
  EXPECT_FALSE(Layered(target_));
}

TEST_F(WindowActionsTest, ATargetLayeredByItsOwnProgramKeepsItsOwnAlpha) {
  // The program layers its window itself at 200 of 255.
  SetWindowLongPtrA(target_, GWL_EXSTYLE, GetWindowLongPtrA(target_, GWL_EXSTYLE) | WS_EX_LAYERED);
  SetLayeredWindowAttributes(target_, 0, 200, LWA_ALPHA);
  MoveTo(Caption(80, 25));
  WheelNotch(true);
  WheelNotch(true);
  testing::PumpFor(400);
  EXPECT_EQ(AlphaOf(target_), 200);
  EXPECT_FALSE(AnyActionMark(target_));
}

// Every way out gives the target back: each test ends its own session.
class WindowActionsEndTest : public ::testing::Test, protected ActionsFixture {
 protected:
  void SetUp() override {
    StartSession();
    ASSERT_TRUE(session_->Started());
    StartTarget();
  }
  void TearDown() override {
    XdoTool("mouseup 1");
    puppet_.reset();
    if (session_ && session_->Process().Running()) session_->Quit(8000);
    session_.reset();
  }
};

TEST_F(WindowActionsEndTest, AKilledMainProgramGivesEverythingBackWithinTwoSeconds) {
  ASSERT_NO_FATAL_FAILURE(ChangeEverything());
  ASSERT_TRUE(TerminateProcess(session_->Process().Handle(), 9));
  const DWORD killed = GetTickCount();
  const bool back = testing::PumpUntil([this] { return Untouched() && !testing::WindowRegionBox(target_); }, 2000);
  const DWORD took = GetTickCount() - killed;
  EXPECT_TRUE(back) << "after " << took << " ms: " << Describe(testing::WindowRect(target_)) << " topmost "
                    << Topmost(target_) << " alpha " << AlphaOf(target_) << " marked " << AnyActionMark(target_);
  std::printf("[ figures ] everything back %lu ms after the kill\n", static_cast<unsigned long>(took));
}

TEST_F(WindowActionsEndTest, QuitGivesEverythingBack) {
  ASSERT_NO_FATAL_FAILURE(ChangeEverything());
  ASSERT_TRUE(session_->Quit(8000));
  EXPECT_TRUE(Untouched()) << Describe(testing::WindowRect(target_)) << " topmost " << Topmost(target_) << " alpha "
                           << AlphaOf(target_) << " marked " << AnyActionMark(target_);
  EXPECT_FALSE(testing::WindowRegionBox(target_).has_value());
}

TEST_F(WindowActionsEndTest, PauseGivesEverythingBack) {
  ASSERT_NO_FATAL_FAILURE(ChangeEverything());
  ASSERT_TRUE(testing::ChooseFromTrayMenu(*session_, 'p'));
  EXPECT_TRUE(testing::PumpUntil([this] { return Untouched() && !testing::WindowRegionBox(target_); }, 8000))
      << Describe(testing::WindowRect(target_)) << " topmost " << Topmost(target_) << " alpha " << AlphaOf(target_)
      << " marked " << AnyActionMark(target_);
}

TEST_F(WindowActionsEndTest, ExcludingTheProgramGivesEverythingBack) {
  ASSERT_NO_FATAL_FAILURE(ChangeEverything());
  // The caption's clicks made the target the active window: its program is
  // the one the tray menu offers to exclude.
  ASSERT_TRUE(testing::PumpUntil([this] { return GetForegroundWindow() == target_; }, 3000));
  ASSERT_TRUE(testing::ChooseFromTrayMenu(*session_, 'x'));
  EXPECT_TRUE(testing::PumpUntil([this] { return Untouched() && !testing::WindowRegionBox(target_); }, 8000))
      << Describe(testing::WindowRect(target_)) << " topmost " << Topmost(target_) << " alpha " << AlphaOf(target_)
      << " marked " << AnyActionMark(target_);
}

}  // namespace
}  // namespace clarivex
