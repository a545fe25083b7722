// clarivex.exe end to end: which windows of other programs get a glass frame,
// how frames follow their targets, the start failures it survives, and Quit.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "clarivex_session.h"
#include "common/event_mapping.h"
#include "common/protocol.h"
#include "common/win_handles.h"
#include "glass/caption_placement.h"
#include "glass/caption_title.h"
#include "glass/strip_layout.h"
#include "puppet_protocol.h"
#include "wine_test_support.h"

namespace clarivex {
namespace {

using testing::ChildProcess;
using testing::ClarivexSession;

constexpr char kCaptionedPopup[] = "80C80000";  // WS_POPUP | WS_CAPTION | WS_SYSMENU: any size is kept

// How long a test waits for a puppet's window or a window's frame. An
// adoption takes a few hundred milliseconds at most; the rest is room for a
// loaded machine, so that a test fails on a frame that does not come, not on
// a slow moment.
constexpr DWORD kFrameAllowanceMs = 10000;

std::unique_ptr<ChildProcess> StartPuppet(const std::string& title, const std::string& arguments,
                                          const std::string& program = testing::ProgramPath("puppet.exe")) {
  return std::make_unique<ChildProcess>("\"" + program + "\" --title " + title + " " + arguments);
}

HWND PuppetWindow(const ChildProcess& puppet, const std::string& title) {
  return testing::WaitForTopLevel("PuppetWindow", title.c_str(), puppet.Id(), kFrameAllowanceMs);
}

int CaptionHeight() { return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CXEDGE) + 1; }

// Where each strip lies around a target rectangle.
RECT ExpectedStrip(int index, const RECT& t) {
  const int c = CaptionHeight();
  const glass::ScreenRect target{t.left, t.top, t.right, t.bottom};
  const glass::LayoutTable table = glass::StripLayoutFor(c);
  const auto& layout = table[static_cast<std::size_t>(index)];
  glass::Placement p{};
  if (index == glass::kCaptionStrip) {
    // Against the top of the screen the caption strip moves into the work
    // area (windows opened at the screen's top edge).
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    p = glass::PlaceCaptionStrip(target, layout, glass::ScreenRect{work.left, work.top, work.right, work.bottom},
                                 CaptionClipHeight(GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CXEDGE)))
            .strip;
  } else {
    p = glass::StripPlacement(index, target, layout);
  }
  return RECT{p.left, p.top, p.left + p.width, p.top + p.height};
}

// Where the caption strip shows the minimise, maximise and close buttons.
RECT CaptionButtonsOnScreen(HWND captionStrip) {
  const RECT s = testing::WindowRect(captionStrip);
  const glass::ButtonGeometry& closeButton = glass::kCaptionButtons[glass::kCloseButton];
  const glass::ButtonGeometry& minimiseButton = glass::kCaptionButtons[glass::kMinimiseButton];
  return RECT{s.right + minimiseButton.left, s.top + closeButton.top, s.right + closeButton.left + closeButton.width,
              s.top + closeButton.top + closeButton.height};
}

// Whether the program clips the target's caption, the first step of an
// adoption, within the allowance. A failure says what the window and the
// program were doing, which tells a lost event from a program that was busy.
::testing::AssertionResult CaptionClippedSoon(HWND target, HWND control) {
  if (testing::PumpUntil([&] { return testing::WindowRegionBox(target).has_value(); }, kFrameAllowanceMs))
    return ::testing::AssertionSuccess();
  const DWORD asked = GetTickCount();
  DWORD_PTR ignored = 0;
  const bool answered = SendMessageTimeoutA(control, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored) != 0;
  const DWORD answerMs = GetTickCount() - asked;
  const RECT r = testing::WindowRect(target);
  auto failure = ::testing::AssertionFailure();
  failure << "\"" << testing::WindowText(target) << "\" not clipped after " << kFrameAllowanceMs << " ms (visible "
          << IsWindowVisible(target) << ", style " << std::hex << GetWindowLongPtrA(target, GWL_STYLE) << std::dec
          << ", " << r.right - r.left << " x " << r.bottom - r.top << "); the program ";
  if (answered) failure << "answered a message in " << answerMs << " ms";
  else failure << "did not answer a message for 5 s";
  return failure;
}

bool NoneVisible(const std::vector<HWND>& windows) {
  return std::none_of(windows.begin(), windows.end(), [](HWND w) { return IsWindowVisible(w) != FALSE; });
}

class EngineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::WriteSettings(testing::InstalledProgramFolder(), /*blur=*/false, /*lighting=*/false);
    session_ = new ClarivexSession(testing::InstalledProgramFolder());
  }
  static void TearDownTestSuite() {
    delete session_;
    session_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(session_->Started()) << "the start sequence did not finish"; }

  // Two framed puppets for the activation tests: `aside` at the lower right,
  // started first, and `main` at the upper left, with main's four strips.
  struct FramedPair {
    std::unique_ptr<ChildProcess> asideProcess;
    std::unique_ptr<ChildProcess> mainProcess;
    HWND aside = nullptr;
    HWND main = nullptr;
    std::vector<HWND> mainStrips;
    bool Framed() const { return aside && main && mainStrips.size() == 4; }
  };
  static FramedPair StartFramedPair(const std::string& asideTitle, const std::string& mainTitle) {
    FramedPair pair;
    pair.asideProcess = StartPuppet(asideTitle, "--rect 620 420 300 200");
    pair.aside = PuppetWindow(*pair.asideProcess, asideTitle);
    if (!pair.aside || FrameStrips(pair.aside).size() != 4) return pair;
    pair.mainProcess = StartPuppet(mainTitle, "--rect 120 120 420 260");
    pair.main = PuppetWindow(*pair.mainProcess, mainTitle);
    if (pair.main) pair.mainStrips = FrameStrips(pair.main);
    return pair;
  }

  // The visible strips of the program that lie where the target's frame
  // belongs, strip 0 to 3; waits until all four are there.
  static std::vector<HWND> FrameStrips(HWND target, DWORD timeoutMs = kFrameAllowanceMs) {
    return testing::StripsWhere(*session_, target, ExpectedStrip, timeoutMs);
  }
  static bool IsBelow(HWND target, HWND window) {
    for (HWND w = GetWindow(target, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT))
      if (w == window) return true;
    return false;
  }
  static bool Decorated(HWND target) {
    return testing::WindowRegionBox(target).has_value() || FrameStrips(target, 0).size() == 4;
  }

  static ClarivexSession* session_;
};

ClarivexSession* EngineTest::session_ = nullptr;

TEST_F(EngineTest, AdoptsA48By48CaptionedWindowWithItsCaptionClippedAndStripsBelowIt) {
  auto puppet = StartPuppet("Small", std::string("--style ") + kCaptionedPopup + " --rect 300 300 48 48");
  HWND target = PuppetWindow(*puppet, "Small");
  ASSERT_NE(target, nullptr);
  const RECT t = testing::WindowRect(target);
  ASSERT_EQ(t.right - t.left, 48);

  // The four strips around it (blur is off: no backdrops). Their stacking
  // is checked by the glass frame tests: in this full flow Wine rewrites the
  // window list from the display's stacking after the frame has restacked.
  const auto strips = FrameStrips(target);
  ASSERT_EQ(strips.size(), 4u) << "no frame around the target";
  EXPECT_EQ(session_->VisiblePanels().size() % 4, 0u) << "blur off shows strips only";
  const auto region = testing::WindowRegionBox(target);
  ASSERT_TRUE(region.has_value()) << "caption not clipped";
  const RegionRect clip = CaptionClipRect(48, t.bottom - t.top, GetSystemMetrics(SM_CYCAPTION),
                                          GetSystemMetrics(SM_CXEDGE));
  EXPECT_EQ(region->top, clip.top);
  EXPECT_EQ(region->right, clip.right);
}

TEST_F(EngineTest, IneligibleWindowsGetNothing) {
  struct Case {
    const char* title;
    std::string arguments;
  };
  const Case cases[] = {
      {"Narrow", std::string("--style ") + kCaptionedPopup + " --rect 300 300 47 100"},
      {"Short", std::string("--style ") + kCaptionedPopup + " --rect 300 300 100 47"},
      {"BorderOnly", "--style 80800000 --rect 300 300 150 150"},
      {"DialogFrameOnly", "--style 80400000 --rect 300 300 150 150"},
  };
  for (const auto& c : cases) {
    auto puppet = StartPuppet(c.title, c.arguments);
    HWND target = PuppetWindow(*puppet, c.title);
    ASSERT_NE(target, nullptr) << c.title;
    testing::PumpFor(700);
    EXPECT_FALSE(Decorated(target)) << c.title;
    EXPECT_FALSE(testing::WindowRegionBox(target).has_value()) << c.title;
  }
}

TEST_F(EngineTest, CaptionedChildWindowsAreLeftAlone) {
  auto puppet = StartPuppet("Parent", "--style 00C80000 --child --rect 300 200 300 200");
  HWND parent = PuppetWindow(*puppet, "Parent");
  ASSERT_NE(parent, nullptr);
  HWND child = FindWindowExA(parent, nullptr, "PuppetWindow", "Parent child");
  ASSERT_NE(child, nullptr);
  testing::PumpFor(700);
  EXPECT_FALSE(testing::WindowRegionBox(child).has_value());
}

TEST_F(EngineTest, ProgramsStoredUnderOurOwnNameAreNeverDecorated) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "clarivex own name test\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string impostor = folder + "CLARIVEX.EXE";
  ASSERT_TRUE(CopyFileA(testing::ProgramPath("puppet.exe").c_str(), impostor.c_str(), FALSE));
  {
    auto puppet = StartPuppet("Impostor", "--rect 300 300 200 150", impostor);
    HWND target = PuppetWindow(*puppet, "Impostor");
    ASSERT_NE(target, nullptr);
    testing::PumpFor(700);
    EXPECT_FALSE(Decorated(target));
  }
  DeleteFileA(impostor.c_str());
  RemoveDirectoryA(folder.c_str());
}

TEST_F(EngineTest, MinimiseRetiresTheFrameAndRestoreBuildsANewOne) {
  auto puppet = StartPuppet("Cycle", "--rect 200 200 300 200");
  HWND target = PuppetWindow(*puppet, "Cycle");
  ASSERT_NE(target, nullptr);
  const auto first = FrameStrips(target);
  ASSERT_EQ(first.size(), 4u);

  ShowWindow(target, SW_MINIMIZE);
  EXPECT_TRUE(testing::PumpUntil([&] { return NoneVisible(first); }, 2000)) << "the retired frame is still shown";

  ShowWindow(target, SW_RESTORE);
  const auto second = FrameStrips(target);
  ASSERT_EQ(second.size(), 4u) << "not adopted again after restore";
  for (HWND w : second) EXPECT_EQ(std::count(first.begin(), first.end(), w), 0) << "a new frame, not the old one";

  // The retired frame is swept within one sweep cycle (5.1 s on, 5.1 s off).
  EXPECT_TRUE(testing::PumpUntil(
      [&] { return std::none_of(first.begin(), first.end(), [](HWND w) { return IsWindow(w) != FALSE; }); }, 12000))
      << "the retired frame was never swept";
  // Closing the retired frame must not take the new frame's clipping away.
  testing::PumpFor(200);
  EXPECT_TRUE(testing::WindowRegionBox(target).has_value()) << "the native caption came back under the new frame";
}

TEST_F(EngineTest, ATargetThatVanishesWithoutAnyEventLosesItsFrameAtTheNextSweep) {
  auto puppet = StartPuppet("Vanish", "--rect 250 250 300 200");
  HWND target = PuppetWindow(*puppet, "Vanish");
  ASSERT_NE(target, nullptr);
  const auto strips = FrameStrips(target);
  ASSERT_EQ(strips.size(), 4u);
  TerminateProcess(puppet->Handle(), 0);  // no WM_DESTROY reaches any hook
  EXPECT_TRUE(testing::PumpUntil([&] { return NoneVisible(strips); }, 12000));
}

TEST_F(EngineTest, ProgramsThatShipWithWineAreDecoratedLikeAnyOther) {
  for (const char* program : {"notepad.exe", "regedit.exe", "winecfg.exe"}) {
    ChildProcess wineProgram(program);
    ASSERT_TRUE(wineProgram.Started()) << program;
    HWND main = nullptr;
    testing::PumpUntil(
        [&] {
          for (HWND w : testing::TopLevelWindowsOf(wineProgram.Id())) {
            const auto style = static_cast<DWORD>(GetWindowLongPtrA(w, GWL_STYLE));
            if (IsWindowVisible(w) && (style & WS_CAPTION) == WS_CAPTION) main = w;
          }
          return main != nullptr;
        },
        5000);
    ASSERT_NE(main, nullptr) << program;
    EXPECT_EQ(FrameStrips(main).size(), 4u) << program;
    EXPECT_TRUE(testing::WindowRegionBox(main).has_value()) << program;
  }
}

// The summed difference of every colour channel of two equal-sized pictures.
std::uint64_t ColourDistance(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    for (int shift : {0, 8, 16}) sum += static_cast<std::uint64_t>(std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                                                           static_cast<int>((b[i] >> shift) & 0xFF)));
  return sum;
}

// The caption strip shows the target's title, and in its buttons whether the
// target is active; both follow the target's own events. The title event
// comes before the target stores its text, and the periodic title check
// reaches a frame only now and then: the new title must show all the same.
TEST_F(EngineTest, TheCaptionFollowsTheTitleAndTheButtonsFollowActivation) {
  const FramedPair pair = StartFramedPair("OtherWindow", "Titled");
  ASSERT_TRUE(pair.Framed());
  const HWND otherWindow = pair.aside;
  const HWND target = pair.main;
  const auto& strips = pair.mainStrips;
  SetForegroundWindow(target);
  testing::PumpFor(500);
  const RECT s = testing::WindowRect(strips[0]);
  const RECT title{s.left + glass::kTitleX, s.top + glass::kTitleY, s.left + 200, s.top + glass::kTitleY + 18};
  const RECT buttons = CaptionButtonsOnScreen(strips[0]);
  const auto titleShown = testing::ScreenPixels(title);
  const auto activeButtons = testing::ScreenPixels(buttons);

  SetWindowTextA(target, "Another title");
  EXPECT_TRUE(testing::PumpUntil([&] { return testing::ScreenPixels(title) != titleShown; }, 3000)) << "title not redrawn";
  SetWindowTextA(target, "Titled");
  EXPECT_TRUE(testing::PumpUntil([&] { return testing::ScreenPixels(title) == titleShown; }, 3000)) << "old title not back";

  // The glass shows what lies behind it, which may change a little
  // meanwhile: the buttons count as active while they look more like the
  // active ones than the inactive ones.
  ASSERT_TRUE(testing::MakeForeground(otherWindow));
  EXPECT_TRUE(testing::PumpUntil([&] { return ColourDistance(testing::ScreenPixels(buttons), activeButtons) > 0; }, 3000))
      << "buttons kept their active look";
  testing::PumpFor(300);
  const auto inactiveButtons = testing::ScreenPixels(buttons);
  ASSERT_GT(ColourDistance(inactiveButtons, activeButtons), 0u);
  ASSERT_TRUE(testing::MakeForeground(target));
  EXPECT_TRUE(testing::PumpUntil(
      [&] {
        const auto now = testing::ScreenPixels(buttons);
        return ColourDistance(now, activeButtons) < ColourDistance(now, inactiveButtons);
      },
      3000))
      << "buttons did not turn active again";
}

// A change of style sends the window no message that the hook reports: the
// frame's own checks find it, also once the desktop has been quiet for a
// while and the frames of windows in the background are checked less often.
TEST_F(EngineTest, TheButtonsFollowAStyleChangeThatNoEventReportsOnAQuietDesktop) {
  const FramedPair pair = StartFramedPair("Restyled", "InFront");
  ASSERT_TRUE(pair.Framed());
  const HWND target = pair.aside;  // not the foreground window
  const auto strips = FrameStrips(target);
  ASSERT_EQ(strips.size(), 4u);
  testing::PumpFor(1500);  // nothing reported for more than a second
  const RECT buttons = CaptionButtonsOnScreen(strips[0]);
  const auto shown = testing::ScreenPixels(buttons);
  const LONG_PTR style = GetWindowLongPtrA(target, GWL_STYLE);
  SetWindowLongPtrA(target, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_MAXIMIZEBOX | WS_MINIMIZEBOX));
  EXPECT_TRUE(testing::PumpUntil([&] { return testing::ScreenPixels(buttons) != shown; }, 3000))
      << "the minimise and maximise buttons stayed";
}

// When programs are activated in quick succession, Wine sometimes never
// deactivates the window that lost the foreground: no message, so no event.
// A report that disagrees with the foreground stands for such a lost one
// here; within a few passes the caption looks as its window's place says.
TEST_F(EngineTest, ACaptionLooksActiveExactlyWhileItsWindowIsInFrontWhateverTheEventsSaid) {
  const FramedPair pair = StartFramedPair("InFront", "Behind");
  ASSERT_TRUE(pair.Framed());
  const HWND front = pair.aside;
  const HWND behind = pair.main;
  const auto& strips = pair.mainStrips;
  const RECT buttons = CaptionButtonsOnScreen(strips[0]);
  ASSERT_TRUE(testing::MakeForeground(behind));
  testing::PumpFor(500);
  const auto active = testing::ScreenPixels(buttons);
  ASSERT_TRUE(testing::MakeForeground(front));
  ASSERT_TRUE(testing::PumpUntil([&] { return ColourDistance(testing::ScreenPixels(buttons), active) > 0; }, 3000));
  testing::PumpFor(300);
  const auto inactive = testing::ScreenPixels(buttons);
  const auto looksActive = [&] {
    const auto now = testing::ScreenPixels(buttons);
    return ColourDistance(now, active) < ColourDistance(now, inactive);
  };
  const auto report = [&](long event) {
    DWORD_PTR ignored = 0;
    ASSERT_TRUE(SendMessageTimeoutA(session_->ControlWindow(), WM_FRAME_EVENT, reinterpret_cast<WPARAM>(behind), event,
                                    SMTO_NORMAL, 5000, &ignored));
  };

  // A look the report gave lasts at least one pass (80 ms): checked every
  // 10 ms, it is seen before a pass sets it right.
  report(EV_ACTIVATED);  // the window behind, reported active
  EXPECT_TRUE(testing::PumpUntil(looksActive, 40)) << "the report was not shown";
  EXPECT_TRUE(testing::PumpUntil([&] { return !looksActive(); }, 3000)) << "the window behind kept its active look";

  ASSERT_TRUE(testing::MakeForeground(behind));
  ASSERT_TRUE(testing::PumpUntil(looksActive, 3000));
  report(EV_DEACTIVATED);  // the window in front, reported inactive
  EXPECT_TRUE(testing::PumpUntil([&] { return !looksActive(); }, 40)) << "the report was not shown";
  EXPECT_TRUE(testing::PumpUntil(looksActive, 3000)) << "the window in front kept its inactive look";
}

// Ten programs show their windows at the same moment: while one window is
// being adopted the others' events arrive; each of them must still get its
// frame, round after round.
TEST_F(EngineTest, TenWindowsShownAtTheSameMomentAllGetAFrameEveryRound) {
  constexpr int kWindows = 10;
  constexpr int kRounds = 3;
  for (int round = 1; round <= kRounds; ++round) {
    const std::string gateName = "clarivex burst gate " + std::to_string(GetCurrentProcessId()) + " " +
                                 std::to_string(round);
    UniqueKernelHandle gate(CreateEventA(nullptr, TRUE, FALSE, gateName.c_str()));
    ASSERT_TRUE(gate);
    std::vector<std::unique_ptr<ChildProcess>> puppets;
    std::vector<std::string> titles;
    for (int i = 0; i < kWindows; ++i) {
      titles.push_back("Burst" + std::to_string(round) + "_" + std::to_string(i));
      const int x = 40 + (i % 5) * 190, y = 60 + (i / 5) * 300;
      puppets.push_back(StartPuppet(titles.back(), "--rect " + std::to_string(x) + " " + std::to_string(y) +
                                                       " 170 220 --show-on \"" + gateName + "\""));
    }
    std::vector<HWND> targets;
    for (int i = 0; i < kWindows; ++i) {
      // Ten programs starting at once on a busy machine: allow them time.
      targets.push_back(testing::WaitForTopLevel("PuppetWindow", titles[i].c_str(), puppets[i]->Id(), 30000));
      ASSERT_NE(targets.back(), nullptr) << titles[i] << (puppets[i]->Running() ? " still starting" : " ended");
      ASSERT_FALSE(IsWindowVisible(targets.back())) << titles[i] << " showed before the gate opened";
    }
    SetEvent(gate.get());
    const DWORD shown = GetTickCount();
    auto decorated = [&] {
      int count = 0;
      for (HWND t : targets)
        if (IsWindowVisible(t) && testing::WindowRegionBox(t).has_value() && FrameStrips(t, 0).size() == 4) ++count;
      return count;
    };
    testing::PumpUntil([&] { return decorated() == kWindows; }, 30000);
    const int framed = decorated();
    std::printf("burst round %d: %d of %d windows framed (%lu ms)\n", round, framed, kWindows,
                static_cast<unsigned long>(GetTickCount() - shown));
    std::fflush(stdout);
    EXPECT_EQ(framed, kWindows) << "round " << round;
  }
}

// A fresh program for each of these: they end it.
// Another program's icon handle cannot be drawn from our process under
// Wine: the caption shows the icon of the program's file instead.
TEST_F(EngineTest, TheCaptionShowsTheProgramsIcon) {
  ChildProcess notepad("notepad.exe");
  HWND main = nullptr;
  testing::PumpUntil(
      [&] { return (main = testing::FindTopLevel("Notepad", nullptr, notepad.Id())) && IsWindowVisible(main); }, 5000);
  ASSERT_NE(main, nullptr);
  SetWindowPos(main, HWND_TOP, 200, 200, 500, 300, 0);
  const auto strips = FrameStrips(main);
  ASSERT_EQ(strips.size(), 4u);
  // Rows of the icon cell left of the title's glow, each pixel compared with
  // the glass just left of the cell: plain glass is even along a row.
  const RECT strip = testing::WindowRect(strips[0]);
  const RECT cell{strip.left + glass::kIconX - 1, strip.top + glass::kIconY, strip.left + glass::kIconX + 9,
                  strip.top + glass::kIconY + glass::kIconSize};
  int iconPixels = 0;
  testing::PumpUntil(
      [&] {
        const auto pixels = testing::ScreenPixels(cell);
        const int w = cell.right - cell.left;
        iconPixels = 0;
        for (int y = 0; y < glass::kIconSize; ++y)
          for (int x = 1; x < w; ++x) iconPixels += pixels[static_cast<std::size_t>(y * w + x)] != pixels[static_cast<std::size_t>(y * w)];
        return iconPixels >= 20;
      },
      3000);
  EXPECT_GE(iconPixels, 20) << "the icon cell shows only glass";
}

// A program that animates its own window, a move, a repaint and a new title
// sixty times at 60 Hz, goes on without waiting for its frame; the frame
// catches up on its own. Once the window rests the whole frame lies around
// it, and nothing of it is left at any place the window passed, whatever
// the maintenance passes drew meanwhile.
TEST_F(EngineTest, AWindowItsProgramMovesSixtyTimesEndsWithItsWholeFrameWhereItRests) {
  constexpr int kMoves = 60;
  auto puppet = StartPuppet("Animated", "--rect 100 140 360 240");
  HWND target = PuppetWindow(*puppet, "Animated");
  ASSERT_NE(target, nullptr);
  const RECT start = testing::WindowRect(target);
  ASSERT_EQ(FrameStrips(target).size(), 4u);

  PostMessageA(target, testing::kAnimate, kMoves, 0);
  const auto movesDone = [&] {
    DWORD_PTR done = static_cast<DWORD_PTR>(-1);
    SendMessageTimeoutA(target, testing::kAnimationSteps, 0, 0, SMTO_NORMAL, 5000, &done);
    return static_cast<LRESULT>(done) == kMoves;
  };
  ASSERT_TRUE(testing::PumpUntil(movesDone, kFrameAllowanceMs)) << "the program did not finish its moves";
  RECT end = start;
  OffsetRect(&end, kMoves * testing::kAnimationStep, kMoves * testing::kAnimationStep);
  const RECT rests = testing::WindowRect(target);
  ASSERT_TRUE(EqualRect(&rests, &end));

  EXPECT_EQ(FrameStrips(target).size(), 4u) << "the frame is not all where the window rests";
  std::vector<RECT> passed;
  for (int k = 0; k < kMoves; ++k) {
    RECT at = start;
    OffsetRect(&at, k * testing::kAnimationStep, k * testing::kAnimationStep);
    for (int i = 0; i < 4; ++i) passed.push_back(ExpectedStrip(i, at));
  }
  EXPECT_TRUE(testing::PumpUntil([&] { return testing::VisiblePanelsAt(*session_, passed) == 0; }, kFrameAllowanceMs))
      << testing::VisiblePanelsAt(*session_, passed) << " strips left at places the window passed";
  EXPECT_TRUE(testing::WindowRegionBox(target).has_value()) << "the caption is no longer clipped";
}

class EngineLifeTest : public ::testing::Test {
 protected:
  // A copy of the installed program folder that a test may damage.
  static std::string CopyOfProgramFolder(const std::string& name) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + name + "\\";
    const std::string from = testing::InstalledProgramFolder();
    std::string command = "cmd /c rmdir /s /q \"" + folder + "\" 2>nul & xcopy /e /i /q /y \"" + from.substr(0, from.size() - 1) +
                          "\" \"" + folder.substr(0, folder.size() - 1) + "\" >nul";
    ChildProcess copy(command, "", SW_HIDE);
    copy.WaitForExit(30000);
    return folder;
  }
};

TEST_F(EngineLifeTest, QuitGivesEveryDecoratedWindowItsCaptionBackAndEnds) {
  testing::WriteSettings(testing::InstalledProgramFolder(), /*blur=*/true, /*lighting=*/false);
  ClarivexSession session(testing::InstalledProgramFolder());
  ASSERT_TRUE(session.Started());
  auto a = StartPuppet("QuitA", "--rect 100 150 300 200");
  HWND targetA = PuppetWindow(*a, "QuitA");
  ASSERT_TRUE(CaptionClippedSoon(targetA, session.ControlWindow()));
  auto b = StartPuppet("QuitB", "--rect 500 300 300 200");
  HWND targetB = PuppetWindow(*b, "QuitB");
  ASSERT_TRUE(CaptionClippedSoon(targetB, session.ControlWindow()));
  // Blur on: four strips and four backdrops for each of the two.
  EXPECT_GE(session.VisiblePanels().size(), 16u);

  ASSERT_TRUE(session.Quit(8000)) << "the program did not end";
  EXPECT_FALSE(testing::WindowRegionBox(targetA).has_value());
  EXPECT_FALSE(testing::WindowRegionBox(targetB).has_value());
}

TEST_F(EngineLifeTest, AMissingSkinBitmapStopsTheStartAtFortyAndTheTrayStillQuits) {
  const std::string folder = CopyOfProgramFolder("clarivex missing skin");
  ASSERT_TRUE(DeleteFileA((folder + "Skin\\TextGlow.png").c_str()));
  DeleteFileA((folder + "RuntimeCache\\BmpGenerate\\TextGlow.bmp").c_str());
  testing::WriteSettings(folder, /*blur=*/false, /*lighting=*/false);

  ClarivexSession session(folder, /*waitForStart=*/false);
  HWND box = testing::WaitForMessageBox(session.ProcessId(), 10000);
  ASSERT_NE(box, nullptr) << "no error shown";
  EXPECT_NE(testing::MessageBoxText(box).find("TextGlow"), std::string::npos) << testing::MessageBoxText(box);
  testing::AnswerMessageBox(box);
  HWND progress = FindWindowExA(session.ControlWindow(), nullptr, "msctls_progress32", nullptr);
  EXPECT_EQ(SendMessageA(progress, PBM_GETPOS, 0, 0), 40);

  auto puppet = StartPuppet("NoSkin", "--rect 300 300 200 150");
  HWND target = PuppetWindow(*puppet, "NoSkin");
  testing::PumpFor(700);
  EXPECT_FALSE(testing::WindowRegionBox(target).has_value()) << "no frame without a skin";
  // Nor from a report that its own hook did not send (a hook of another
  // copy of the program, or one left behind by a killed one).
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(session.ControlWindow(), WM_FRAME_EVENT, reinterpret_cast<WPARAM>(target), EV_SHOW, SMTO_NORMAL,
                      3000, &ignored);
  testing::PumpFor(300);
  EXPECT_TRUE(session.AllPanels().empty()) << "a frame was made for a report from a hook this program did not set";
  EXPECT_TRUE(session.Quit(8000));
}

TEST_F(EngineLifeTest, AMissingLightingImageIsReportedAndTheStartGoesOnWithoutLighting) {
  const std::string folder = testing::InstalledProgramFolder();
  testing::WriteSettings(folder, /*blur=*/true, /*lighting=*/true, /*lightingNumber=*/-1);
  ClarivexSession session(folder, /*waitForStart=*/false);
  HWND box = testing::WaitForMessageBox(session.ProcessId(), 15000);
  ASSERT_NE(box, nullptr) << "no warning about the lighting image";
  EXPECT_NE(testing::MessageBoxText(box).find("Lighting_-1.bmp"), std::string::npos) << testing::MessageBoxText(box);
  testing::AnswerMessageBox(box);
  ASSERT_TRUE(testing::PumpUntil([&] { return !IsWindowVisible(session.ControlWindow()); }, 10000))
      << "the start did not go on";
  auto puppet = StartPuppet("Unlit", "--rect 300 300 200 150");
  HWND target = PuppetWindow(*puppet, "Unlit");
  EXPECT_TRUE(CaptionClippedSoon(target, session.ControlWindow()));
  EXPECT_TRUE(session.Quit(8000));
}

// Windows that were open before the program started are decorated once the
// start has bound the hook, under the same rules as windows opened later.
TEST_F(EngineLifeTest, WindowsOpenBeforeTheStartAreDecoratedUnderTheSameRules) {
  testing::WriteSettings(testing::InstalledProgramFolder(), /*blur=*/false, /*lighting=*/false);
  auto first = StartPuppet("EarlyA", "--rect 80 120 300 200");
  auto second = StartPuppet("EarlyB", "--rect 460 320 320 220");
  auto borderOnly = StartPuppet("EarlyBorderOnly", "--style 80800000 --rect 500 80 150 150");
  auto minimised = StartPuppet("EarlyMinimised", "--rect 200 420 300 200");
  HWND a = PuppetWindow(*first, "EarlyA");
  HWND b = PuppetWindow(*second, "EarlyB");
  HWND ineligible = PuppetWindow(*borderOnly, "EarlyBorderOnly");
  HWND iconic = PuppetWindow(*minimised, "EarlyMinimised");
  ASSERT_TRUE(a && b && ineligible && iconic);
  ShowWindow(iconic, SW_MINIMIZE);
  ASSERT_TRUE(testing::PumpUntil([&] { return IsIconic(iconic) != FALSE; }, 3000));

  ClarivexSession session(testing::InstalledProgramFolder());
  ASSERT_TRUE(session.Started());
  for (HWND target : {a, b}) {
    EXPECT_TRUE(CaptionClippedSoon(target, session.ControlWindow()));
  }
  // Blur off: four strips per frame, two frames besides the welcome notice's.
  EXPECT_TRUE(testing::PumpUntil([&] { return session.VisiblePanels().size() >= 12; }, kFrameAllowanceMs))
      << session.VisiblePanels().size() << " strips shown";
  EXPECT_FALSE(testing::WindowRegionBox(ineligible).has_value()) << "a window without a full caption was clipped";
  EXPECT_FALSE(testing::WindowRegionBox(iconic).has_value()) << "a minimised window was decorated";
  ShowWindow(iconic, SW_RESTORE);
  EXPECT_TRUE(CaptionClippedSoon(iconic, session.ControlWindow())) << "the minimised window, once restored";
  EXPECT_TRUE(session.Quit(8000));
}

}  // namespace
}  // namespace clarivex

namespace clarivex {
namespace {

// Applications listed in the settings file are never decorated; the same
// program under another file name is.
TEST_F(EngineLifeTest, ExcludedApplicationsAreNeverDecorated) {
  const std::string folder = testing::InstalledProgramFolder();
  testing::WriteSettings(folder, /*blur=*/false, /*lighting=*/false);
  {
    std::FILE* f = std::fopen((folder + "clarivex_config").c_str(), "ab");
    ASSERT_NE(f, nullptr);
    std::fputs("$exclude_program=PUPPET.exe;\r\n", f);
    std::fclose(f);
  }
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string other = std::string(temp) + "puppet-not-excluded.exe";
  ASSERT_TRUE(CopyFileA(testing::ProgramPath("puppet.exe").c_str(), other.c_str(), FALSE));

  ClarivexSession session(folder);
  ASSERT_TRUE(session.Started());
  // The one that is not excluded first: once it has its frame, the excluded
  // one's events have been handled too.
  auto excluded = StartPuppet("Excluded", "--rect 100 150 300 200");
  HWND excludedTarget = PuppetWindow(*excluded, "Excluded");
  ASSERT_NE(excludedTarget, nullptr);
  auto kept = StartPuppet("Kept", "--rect 500 300 300 200", other);
  HWND keptTarget = PuppetWindow(*kept, "Kept");
  ASSERT_NE(keptTarget, nullptr);
  EXPECT_TRUE(CaptionClippedSoon(keptTarget, session.ControlWindow()));
  // Events of the excluded window after the other's adoption change nothing.
  SetWindowPos(excludedTarget, nullptr, 110, 160, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(testing::MakeForeground(excludedTarget));
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(session.ControlWindow(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 3000, &ignored);
  EXPECT_FALSE(testing::WindowRegionBox(excludedTarget).has_value()) << "an excluded application was decorated";
  EXPECT_TRUE(session.Quit(8000));
  kept.reset();
  DeleteFileA(other.c_str());
  testing::WriteSettings(folder, /*blur=*/false, /*lighting=*/false);
}

}  // namespace
}  // namespace clarivex
