// The tray icon's right-click menu of the real clarivex.exe, with puppet
// windows of other processes to decorate.
#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clarivex_session.h"
#include "frame_fit.h"
#include "common/win_handles.h"
#include "glass/strip_layout.h"
#include "wine_test_support.h"

namespace clarivex {
namespace {

using testing::ChildProcess;
using testing::ClarivexSession;

constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

std::unique_ptr<ChildProcess> StartPuppet(const std::string& title, const std::string& rect) {
  return std::make_unique<ChildProcess>("\"" + testing::ProgramPath("puppet.exe") + "\" --title " + title +
                                        " --rect " + rect);
}

HWND PuppetWindow(const ChildProcess& puppet, const std::string& title) {
  return testing::WaitForTopLevel("PuppetWindow", title.c_str(), puppet.Id(), 5000);
}

bool Clipped(HWND target) { return testing::WindowRegionBox(target).has_value(); }

// Events reach the engine late when it is busy: a window stays undecorated
// only if it is still not clipped after the time an adoption takes.
bool StaysUndecorated(HWND target) { return !testing::PumpUntil([&] { return Clipped(target); }, 2000); }

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool RunValueSet() {
  return RegGetValueA(HKEY_CURRENT_USER, kRunKey, "Clarivex", RRF_RT_REG_SZ, nullptr, nullptr, nullptr) ==
         ERROR_SUCCESS;
}

// The user clicks into the window and works there: once it is the active
// window, no late activation closes a menu opened afterwards.
bool ClickInto(HWND target) {
  // A notice that opens meanwhile (the welcome) may take the first click's
  // activation back: the user clicks again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    // The user clicks where the window shows, not where another window (the
    // welcome notice in the middle of the screen) covers it.
    const RECT area = testing::ClientRectOnScreen(target);
    POINT at{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    for (const POINT candidate : {at, POINT{area.left + 20, area.top + 20}, POINT{area.right - 20, area.top + 20},
                                  POINT{area.left + 20, area.bottom - 20}, POINT{area.right - 20, area.bottom - 20}}) {
      if (GetAncestor(WindowFromPoint(candidate), GA_ROOT) == target) {
        at = candidate;
        break;
      }
    }
    testing::RunXdotool("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1");
    if (testing::PumpUntil([&] { return GetForegroundWindow() == target; }, 2000)) return true;
  }
  return false;
}

// The clvxwelcome.exe processes that `parent` has started and that still run.
std::vector<DWORD> WelcomesStartedBy(DWORD parent) {
  std::vector<DWORD> welcomes;
  const HANDLE taken = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (taken == INVALID_HANDLE_VALUE) return welcomes;
  UniqueKernelHandle snapshot(taken);
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry)) {
    if (entry.th32ParentProcessID == parent && _stricmp(entry.szExeFile, "clvxwelcome.exe") == 0)
      welcomes.push_back(entry.th32ProcessID);
  }
  return welcomes;
}

class TrayMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing::InstalledProgramFolder();
    testing::WriteSettings(folder_, /*blur=*/false, /*lighting=*/false);
  }
  void TearDown() override {
    // A test that failed half way may leave the editor, a waiting or a
    // restarted Clarivex behind, and every start leaves its welcome notice
    // open: end them, so the next test starts alone.
    for (const char* name : {"ClarivexConfig.exe", "clarivex.exe", "clvxwelcome.exe"}) {
      ChildProcess kill("taskkill /f /im " + std::string(name), "", SW_HIDE);
      kill.WaitForExit(10000);
    }
    testing::PumpUntil([] { return testing::FindTopLevel("TVitrio4XP") == nullptr; }, 5000);
    testing::WriteSettings(folder_, /*blur=*/false, /*lighting=*/false);
  }

  static void RightClickTrayIcon() {
    const std::optional<POINT> icon = testing::FirstTrayIcon();
    if (!icon) return;
    testing::RunXdotool("mousemove " + std::to_string(icon->x) + " " + std::to_string(icon->y) + " click 3");
  }

  // Right-clicks the tray icon with the real pointer and chooses the item
  // with this mnemonic. Wine gives the keyboard to the menu only when its
  // owner is a visible window, so the key goes to the open menu's window as
  // the menu's own loop reads it.
  static bool ChooseFromTrayMenu(const ClarivexSession& session, char mnemonic) {
    HWND menu = nullptr;
    // A click while the program is busy may find no menu: the user clicks
    // again.
    for (int attempt = 0; attempt < 3 && !menu; ++attempt) {
      if (!testing::FirstTrayIcon()) return false;
      RightClickTrayIcon();
      if (!testing::PumpUntil(
              [&] {
                menu = testing::FindTopLevel("#32768", nullptr, session.ProcessId());
                return menu && IsWindowVisible(menu);
              },
              4000))
        menu = nullptr;
    }
    if (!menu) return false;
    PostMessageA(menu, WM_CHAR, static_cast<WPARAM>(mnemonic), 0);
    return testing::PumpUntil([&] { return !IsWindowVisible(menu); }, 5000);
  }

  std::string folder_;
};

TEST_F(TrayMenuTest, ExcludingTheActiveApplicationGivesItsWindowItsCaptionBackForGood) {
  ClarivexSession session(folder_);
  ASSERT_TRUE(session.Started());
  auto puppet = StartPuppet("Excludable", "300 200 320 220");
  HWND target = PuppetWindow(*puppet, "Excludable");
  ASSERT_TRUE(testing::PumpUntil([&] { return Clipped(target); }, 5000));
  ASSERT_TRUE(ClickInto(target));

  ASSERT_TRUE(ChooseFromTrayMenu(session, 'x'));
  EXPECT_TRUE(testing::PumpUntil([&] { return !Clipped(target); }, 12000)) << "the frame stayed";
  EXPECT_NE(FileText(folder_ + "clarivex_config").find("\r\n$exclude_program=puppet.exe;\r\n"), std::string::npos)
      << FileText(folder_ + "clarivex_config");
  // A new window of the same application stays undecorated too.
  auto second = StartPuppet("Excludable2", "360 260 320 220");
  HWND secondTarget = PuppetWindow(*second, "Excludable2");
  ASSERT_NE(secondTarget, nullptr);
  EXPECT_TRUE(StaysUndecorated(secondTarget)) << "a window of an excluded application was decorated";
  EXPECT_TRUE(session.Quit(8000));
}

// A command of the tray menu leaves the keyboard with the window the user
// was typing in, as a menu of that window would: the menu needs the
// foreground for our hidden window while it is open, and without giving it
// back keys went nowhere until the user clicked a window.
TEST_F(TrayMenuTest, ATrayMenuCommandGivesTheKeyboardBackToTheWindowTheUserWasIn) {
  auto typing = std::make_unique<ChildProcess>("\"" + testing::ProgramPath("puppet.exe") +
                                               "\" --edit --title Typing --rect 300 200 420 260");
  HWND target = PuppetWindow(*typing, "Typing");
  ASSERT_NE(target, nullptr);
  const auto hasTheKeyboard = [&] {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetForegroundWindow() == target &&
           GetGUIThreadInfo(GetWindowThreadProcessId(target, nullptr), &info) &&
           info.hwndFocus == FindWindowExA(target, nullptr, "EDIT", nullptr);
  };
  ClarivexSession session(folder_);
  ASSERT_TRUE(session.Started());
  ASSERT_TRUE(testing::PumpUntil([&] { return Clipped(target); }, 8000));
  // The user clicks into the window to type, and again should the first
  // click not give it the keyboard (under Wine a program just started may
  // ask the X display for the focus with too early a time: wine_focus.h).
  const RECT client = testing::ClientRectOnScreen(target);
  const std::string intoTheWindow =
      "mousemove " + std::to_string(client.left + 60) + " " + std::to_string(client.top + 60) + " click 1";
  for (int click = 0; click < 3 && !hasTheKeyboard(); ++click) {
    ASSERT_TRUE(testing::RunXdotool(intoTheWindow));
    testing::PumpUntil(hasTheKeyboard, 2000);
  }
  ASSERT_TRUE(hasTheKeyboard()) << "the clicks left the keyboard with " << testing::ClassName(GetForegroundWindow());
  struct Command {
    const char* what;
    char mnemonic;
  };
  for (const Command& command : {Command{"Pause", 'p'}, Command{"Resume", 'r'}, Command{"Refresh", 'f'}}) {
    ASSERT_TRUE(ChooseFromTrayMenu(session, command.mnemonic)) << command.what;
    EXPECT_TRUE(testing::PumpUntil(hasTheKeyboard, 5000)) << "after " << command.what << " the keyboard stayed with "
                                                         << testing::ClassName(GetForegroundWindow());
  }
  EXPECT_TRUE(session.Quit(8000));
}

// A window of the shell that Clarivex decorates: Wine's tray, a captioned
// window of explorer.exe, is too small to be decorated at 96 dots per inch
// but not at 150 %. Here a puppet runs as explorer.exe from a folder of its
// own, with the taskbar's class.
class ShellStandIn {
 public:
  ShellStandIn() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    folder_ = std::string(temp) + "clarivex-shell-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder_.c_str(), nullptr);
    exe_ = folder_ + "\\explorer.exe";
    if (CopyFileA(testing::ProgramPath("puppet.exe").c_str(), exe_.c_str(), FALSE))
      process_ = std::make_unique<ChildProcess>("\"" + exe_ + "\" --title Taskbar --class Shell_TrayWnd --rect 700 80 280 160");
  }
  ~ShellStandIn() {
    process_.reset();
    // The file is free once the process has ended.
    testing::PumpUntil([&] { return DeleteFileA(exe_.c_str()) != FALSE; }, 5000);
    RemoveDirectoryA(folder_.c_str());
  }
  HWND Window() const {
    return process_ ? testing::WaitForTopLevel("Shell_TrayWnd", "Taskbar", process_->Id(), 5000) : nullptr;
  }

 private:
  std::string folder_;
  std::string exe_;
  std::unique_ptr<ChildProcess> process_;
};

// The user's application has a decorated window, and a window of the shell
// or of Clarivex itself is the active one when the tray menu opens: "Exclude"
// names the user's application, never the other one.
struct NeverOfferedCase {
  const char* name;
  bool shell;           // the shell's window; else the welcome notice
  const char* program;  // its program, which the settings must never hold
};

class NeverOfferedTest : public TrayMenuTest, public ::testing::WithParamInterface<NeverOfferedCase> {};

TEST_P(NeverOfferedTest, ExcludeOffersTheUsersApplicationInstead) {
  const NeverOfferedCase& c = GetParam();
  // Open before Clarivex starts and never clicked: no late activation of
  // its own can take the foreground back from the window opened last.
  // Clear of the welcome notice in the middle and the tray at the top left.
  auto puppet = StartPuppet("WorkedIn", "60 450 280 180");
  HWND target = PuppetWindow(*puppet, "WorkedIn");
  ASSERT_NE(target, nullptr);
  ClarivexSession session(folder_);
  ASSERT_TRUE(session.Started());
  ASSERT_TRUE(testing::PumpUntil([&] { return Clipped(target); }, 5000));
  // The other window opens last, which makes it the active one: the shell's
  // window here, or the welcome notice at the end of the start.
  std::unique_ptr<ShellStandIn> shell;
  const std::vector<DWORD> welcomes = WelcomesStartedBy(session.ProcessId());
  ASSERT_EQ(welcomes.size(), 1u);
  HWND other = testing::WaitForTopLevel("TForm1", "Welcome", welcomes.front(), 5000);
  if (c.shell) {
    // The user has closed the notice ("OK"), so that it cannot be the one
    // offered.
    ASSERT_NE(other, nullptr);
    PostMessageA(testing::FindChild(other, "Button", "OK"), BM_CLICK, 0, 0);
    ASSERT_TRUE(testing::PumpUntil([&] { return !IsWindow(other); }, 5000)) << "the notice stayed";
    shell = std::make_unique<ShellStandIn>();
    other = shell->Window();
  }
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(testing::PumpUntil([&] { return Clipped(other); }, 5000)) << "not decorated";
  ASSERT_TRUE(testing::PumpUntil([&] { return GetForegroundWindow() == other; }, 5000)) << "not the active window";

  ASSERT_TRUE(ChooseFromTrayMenu(session, 'x'));
  EXPECT_TRUE(testing::PumpUntil([&] { return !Clipped(target); }, 12000)) << "the user's application kept its frame";
  const std::string settings = FileText(folder_ + "clarivex_config");
  EXPECT_NE(settings.find("\r\n$exclude_program=puppet.exe;\r\n"), std::string::npos) << settings;
  EXPECT_EQ(settings.find(c.program), std::string::npos) << settings;
  EXPECT_TRUE(Clipped(other)) << "the other window lost its frame";
  EXPECT_TRUE(session.Quit(8000));
}

const NeverOfferedCase kNeverOfferedCases[] = {
    {"TheShell", true, "explorer.exe"},
    {"TheWelcomeNotice", false, "clvxwelcome.exe"},
};
INSTANTIATE_TEST_SUITE_P(Cases, NeverOfferedTest, ::testing::ValuesIn(kNeverOfferedCases),
                         [](const ::testing::TestParamInfo<NeverOfferedCase>& param) { return param.param.name; });

TEST_F(TrayMenuTest, PauseGivesEveryCaptionBackAndResumeDecoratesAgain) {
  ClarivexSession session(folder_);
  ASSERT_TRUE(session.Started());
  auto puppet = StartPuppet("Pausable", "300 200 320 220");
  HWND target = PuppetWindow(*puppet, "Pausable");
  ASSERT_TRUE(testing::PumpUntil([&] { return Clipped(target); }, 5000));
  ASSERT_TRUE(ClickInto(target));

  ASSERT_TRUE(ChooseFromTrayMenu(session, 'p'));
  EXPECT_TRUE(testing::PumpUntil([&] { return !Clipped(target); }, 12000)) << "paused, yet still clipped";
  auto whilePaused = StartPuppet("WhilePaused", "360 260 320 220");
  HWND pausedTarget = PuppetWindow(*whilePaused, "WhilePaused");
  ASSERT_NE(pausedTarget, nullptr);
  EXPECT_TRUE(StaysUndecorated(pausedTarget)) << "a window opened while paused was decorated";

  ASSERT_TRUE(ChooseFromTrayMenu(session, 'r'));
  auto afterResume = StartPuppet("AfterResume", "420 320 320 220");
  HWND resumedTarget = PuppetWindow(*afterResume, "AfterResume");
  EXPECT_TRUE(testing::PumpUntil([&] { return Clipped(resumedTarget); }, 5000)) << "resume decorates nothing";
  EXPECT_TRUE(session.Quit(8000));
}

// "Refresh all frames" fits every frame to its window again: a frame put
// out of place (its left and bottom strips moved away; the caption strip
// goes back to its place whenever it is drawn) is back in place.
TEST_F(TrayMenuTest, RefreshAllFramesPutsEveryFrameBackInPlace) {
  ClarivexSession session(folder_);
  ASSERT_TRUE(session.Started());
  auto puppet = StartPuppet("Refreshed", "300 200 320 220");
  HWND target = PuppetWindow(*puppet, "Refreshed");
  ASSERT_TRUE(testing::PumpUntil([&] { return testing::FrameFits(session, target); }, 10000))
      << testing::DescribeFrame(session, target);
  const std::vector<HWND> strips = testing::StripsInPlace(session, target);
  ASSERT_EQ(strips.size(), 4u);
  for (HWND strip : {strips[glass::kLeftStrip], strips[glass::kBottomStrip]}) {
    const RECT r = testing::WindowRect(strip);
    SetWindowPos(strip, nullptr, r.left - 41, r.top + 23, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ASSERT_FALSE(testing::FrameFits(session, target));

  ASSERT_TRUE(ChooseFromTrayMenu(session, 'f'));
  EXPECT_TRUE(testing::PumpUntil([&] { return testing::FrameFits(session, target); }, 10000))
      << testing::DescribeFrame(session, target);
  EXPECT_TRUE(session.Quit(8000));
}

TEST_F(TrayMenuTest, StartWithWindowsSwitchesTheRunValue) {
  RegDeleteKeyValueA(HKEY_CURRENT_USER, kRunKey, "Clarivex");
  ClarivexSession session(folder_);
  ASSERT_TRUE(session.Started());
  ASSERT_TRUE(ChooseFromTrayMenu(session, 'w'));
  EXPECT_TRUE(testing::PumpUntil(RunValueSet, 3000));
  ASSERT_TRUE(ChooseFromTrayMenu(session, 'w'));
  EXPECT_TRUE(testing::PumpUntil([] { return !RunValueSet(); }, 3000));
  RegDeleteKeyValueA(HKEY_CURRENT_USER, kRunKey, "Clarivex");
  EXPECT_TRUE(session.Quit(8000));
}

// "Settings...": Clarivex steps aside (captions back), the editor saves
// without a refusal, and once the editor closes Clarivex runs again with the
// saved settings: blur off leaves a frame without backdrops.
TEST_F(TrayMenuTest, SettingsFromTheTraySaveWithoutQuittingByHandAndApplyAfterTheRestart) {
  testing::WriteSettings(folder_, /*blur=*/true, /*lighting=*/false);
  auto session = std::make_unique<ClarivexSession>(folder_);
  ASSERT_TRUE(session->Started());
  // A start by the user greets them.
  EXPECT_EQ(WelcomesStartedBy(session->ProcessId()).size(), 1u);
  auto puppet = StartPuppet("Settled", "300 200 320 220");
  HWND target = PuppetWindow(*puppet, "Settled");
  ASSERT_TRUE(testing::PumpUntil([&] { return Clipped(target); }, 5000));
  EXPECT_GE(session->VisiblePanels().size(), 8u) << "blur on: strips and backdrops";
  ASSERT_TRUE(ClickInto(target));

  ASSERT_TRUE(ChooseFromTrayMenu(*session, 's'));
  // A hurried user right-clicks the icon once more while Clarivex steps
  // aside: no menu opens to hold the quit up.
  RightClickTrayIcon();
  // Quit gives every decorated window on the desktop its caption back first.
  EXPECT_TRUE(session->Process().WaitForExit(30000).has_value()) << "Clarivex did not step aside";
  EXPECT_FALSE(Clipped(target));
  HWND editor = testing::WaitForTopLevel("TForm1", "Clarivex Setting", 0, 10000);
  ASSERT_NE(editor, nullptr) << "the editor did not open";
  // Plain glass, then "&Save": no refusal, the file says blur off.
  PostMessageA(testing::FindChild(editor, "Button", "Glass (Hardware acceleration)"), BM_CLICK, 0, 0);
  PostMessageA(testing::FindChild(editor, "Button", "&Save"), BM_CLICK, 0, 0);
  EXPECT_TRUE(testing::PumpUntil(
      [&] { return FileText(folder_ + "clarivex_config").find("$blur_enabled=0;") != std::string::npos; }, 10000));
  EXPECT_EQ(testing::FindTopLevel("#32770"), nullptr) << "a message box: " << testing::MessageBoxText(testing::FindTopLevel("#32770"));
  PostMessageA(testing::FindChild(editor, "Button", "&Close"), BM_CLICK, 0, 0);

  // The waiting clarivex.exe starts as usual once the editor is gone.
  HWND control = nullptr;
  ASSERT_TRUE(testing::PumpUntil(
      [&] { return (control = testing::FindTopLevel("TVitrio4XP")) != nullptr && IsWindowVisible(control); }, 30000))
      << "Clarivex did not start again";
  // The start sequence ends by hiding the control window and, right after
  // that, starting the welcome notice of a start by the user.
  ASSERT_TRUE(testing::PumpUntil([&] { return !IsWindowVisible(control); }, 30000)) << "the start did not end";
  DWORD restarted = 0;
  GetWindowThreadProcessId(control, &restarted);
  auto after = StartPuppet("AfterSettings", "700 520 280 180");
  HWND afterTarget = PuppetWindow(*after, "AfterSettings");
  EXPECT_TRUE(testing::PumpUntil([&] { return Clipped(afterTarget); }, 5000));
  // The puppet opened after the start's end was decorated from the message
  // loop, so the start sequence had returned: our own restart greets nobody.
  EXPECT_TRUE(WelcomesStartedBy(restarted).empty()) << "the restart after the settings showed the welcome again";
  // Blur off: the caption strip alone over the target's caption band, no
  // backdrop under it.
  const RECT t = testing::WindowRect(afterTarget);
  const POINT captionBand{(t.left + t.right) / 2, t.top + 5};
  std::size_t panelsThere = 0;
  // The caption is clipped just before the frame is shown: wait for the strip.
  testing::PumpUntil(
      [&] {
        panelsThere = 0;
        for (HWND w : testing::TopLevelWindowsOf(restarted)) {
          const RECT r = testing::WindowRect(w);
          if (testing::ClassName(w) == "MyVitrioPanel" && IsWindowVisible(w) && PtInRect(&r, captionBand))
            ++panelsThere;
        }
        return panelsThere > 0;
      },
      5000);
  EXPECT_EQ(panelsThere, 1u) << "blur still on after the restart";
  // End the restarted program the way a user does.
  HWND dialog = testing::FindTopLevel("TForm2", nullptr, restarted);
  ASSERT_NE(dialog, nullptr);
  clarivex::UniqueKernelHandle restartedProcess(OpenProcess(SYNCHRONIZE, FALSE, restarted));
  PostMessageA(testing::FindChild(dialog, "Button", "Quit"), BM_CLICK, 0, 0);
  EXPECT_TRUE(testing::PumpUntil([&] { return WaitForSingleObject(restartedProcess.get(), 0) == WAIT_OBJECT_0; }, 10000))
      << "the restarted Clarivex did not end";
}

// Framing never changes the order of the user's windows, and every frame
// lies directly under its own window on the screen: three overlapping
// windows open before the start, checked after it and, for the order, after
// Pause and Resume. (After a Resume, Wine's display now and then shows the
// back window over the others although the window list is right; and
// under Wine a Quit reorders the list itself: each window whose region
// comes back is moved above the windows over its uncovered part, and the
// window activated after the quit dialog is brought forward. Both are
// still open.)
TEST_F(TrayMenuTest, FramingKeepsTheOrderOfOpenWindowsWithEveryFrameUnderItsOwnWindow) {
  // Opened back to front; the one in front is the active one.
  auto back = StartPuppet("OrderBack", "150 250 460 300");
  HWND a = PuppetWindow(*back, "OrderBack");
  auto middle = StartPuppet("OrderMiddle", "250 310 460 300");
  HWND b = PuppetWindow(*middle, "OrderMiddle");
  auto front = StartPuppet("OrderFront", "350 370 460 300");
  HWND c = PuppetWindow(*front, "OrderFront");
  ASSERT_TRUE(a && b && c);
  ASSERT_TRUE(testing::PumpUntil([&] { return GetForegroundWindow() == c; }, 5000));

  // Inside the front window's client area, where the side and bottom strips
  // of the two windows behind it lie (below the welcome notice in the middle
  // of the screen and its frame): the screen must show the front window.
  const glass::LayoutTable layout = glass::StripLayoutFor(
      glass::CaptionHeightOf(GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CXEDGE)));
  const auto stripOf = [&](HWND window, int strip) {
    const RECT r = testing::WindowRect(window);
    return glass::StripPlacement(strip, glass::ScreenRect{r.left, r.top, r.right, r.bottom},
                                 layout[static_cast<std::size_t>(strip)]);
  };
  const glass::Placement aRight = stripOf(a, glass::kRightStrip), bRight = stripOf(b, glass::kRightStrip);
  const glass::Placement aBottom = stripOf(a, glass::kBottomStrip), bBottom = stripOf(b, glass::kBottomStrip);
  const std::vector<POINT> probes = {{aRight.left + aRight.width / 2, 500},
                                     {bRight.left + bRight.width / 2, 520},
                                     {400, aBottom.top + aBottom.height / 2},
                                     {500, bBottom.top + bBottom.height / 2}};
  const RECT frontClient = testing::ClientRectOnScreen(c);
  for (const POINT& p : probes) ASSERT_TRUE(PtInRect(&frontClient, p)) << p.x << ", " << p.y;
  const auto topDownIndex = [](HWND window) {
    int index = 0;
    for (HWND w = GetTopWindow(nullptr); w && w != window; w = GetWindow(w, GW_HWNDNEXT)) ++index;
    return index;
  };
  std::string seen;
  const auto inOrder = [&] {
    seen.clear();
    if (topDownIndex(c) < topDownIndex(b) && topDownIndex(b) < topDownIndex(a)) return true;
    seen = "the windows' order changed: back " + std::to_string(topDownIndex(a)) + ", middle " +
           std::to_string(topDownIndex(b)) + ", front " + std::to_string(topDownIndex(c)) + " from the top";
    return false;
  };
  const auto rightOnScreen = [&] {
    if (!inOrder()) return false;
    WindowDc screen(nullptr);
    for (const POINT& p : probes) {
      const COLORREF colour = GetPixel(screen.get(), p.x, p.y);
      if (colour != GetSysColor(COLOR_WINDOW)) {
        seen = "the front window's client area shows another window's glass at " + std::to_string(p.x) + ", " +
               std::to_string(p.y);
        return false;
      }
    }
    return true;
  };
  const auto framed = [&] { return Clipped(a) && Clipped(b) && Clipped(c); };

  ClarivexSession session(folder_);
  ASSERT_TRUE(session.Started());
  ASSERT_TRUE(testing::PumpUntil(framed, 8000));
  EXPECT_TRUE(testing::PumpUntil(rightOnScreen, 5000)) << "after the start: " << seen;

  ASSERT_TRUE(ChooseFromTrayMenu(session, 'p'));
  ASSERT_TRUE(testing::PumpUntil([&] { return !Clipped(a) && !Clipped(b) && !Clipped(c); }, 12000));
  ASSERT_TRUE(ChooseFromTrayMenu(session, 'r'));
  ASSERT_TRUE(testing::PumpUntil(framed, 8000));
  EXPECT_TRUE(testing::PumpUntil(inOrder, 5000)) << "after Pause and Resume: " << seen;
  EXPECT_TRUE(session.Quit(8000));
}

}  // namespace
}  // namespace clarivex
