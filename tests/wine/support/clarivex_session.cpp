#include "clarivex_session.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "common/build_number.h"
#include "common/protocol.h"

namespace clarivex::testing {

std::string InstalledProgramFolder() { return ProgramFolder() + "..\\testdist\\"; }

void WriteSettings(const std::string& folder, bool blur, bool lighting, int lightingNumber,
                   const std::string& moreLines) {
  const std::string path = folder + "clarivex_config";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fprintf(f,
               "# Clarivex build " CLARIVEX_BUILD_NUMBER " Config\r\n$blur_enabled=%d;\r\n$lighting_enabled=%d;\r\n$lighting_num=%d;\r\n"
               "$titlebar_font_name=Tahoma;\r\n$titlebar_font_size=12;\r\n%s",
               blur ? 1 : 0, lighting ? 1 : 0, lightingNumber, moreLines.c_str());
  std::fclose(f);
}

ClarivexSession::ClarivexSession(const std::string& folder, bool waitForStart, const std::string& workingFolder)
    : process_("\"" + folder + "clarivex.exe\"", workingFolder.empty() ? folder : workingFolder) {
  control_ = WaitForTopLevel(kControlWindowClass, nullptr, process_.Id(), 10000);
  // The start hides the control window once skin, hooks and timer are set.
  started_ = control_ && waitForStart && PumpUntil([this] { return !IsWindowVisible(control_); }, 30000);
  if (started_) {
    // The start ends by opening the welcome notice, which gets a frame too:
    // tests begin once it is decorated, so that what they time or count is
    // their own windows' work.
    PumpUntil(
        [] {
          HWND welcome = FindWindowA(nullptr, "Welcome");
          return welcome && WindowRegionBox(welcome).has_value();
        },
        5000);
  }
}

ClarivexSession::~ClarivexSession() {
  if (process_.Running()) Quit(5000);
}

std::vector<HWND> ClarivexSession::AllPanels() const {
  std::vector<HWND> panels;
  for (HWND w : TopLevelWindowsOf(process_.Id()))
    if (ClassName(w) == "MyVitrioPanel") panels.push_back(w);
  return panels;
}

std::vector<HWND> ClarivexSession::VisiblePanels() const {
  std::vector<HWND> panels;
  for (HWND w : AllPanels())
    if (IsWindowVisible(w)) panels.push_back(w);
  return panels;
}

bool ClarivexSession::Quit(DWORD timeoutMs) {
  HWND dialog = FindTopLevel("TForm2", nullptr, process_.Id());
  HWND quit = dialog ? FindChild(dialog, "Button", "Quit") : nullptr;
  if (!quit) return false;
  // As a user does: the tray icon opens the dialog. Icons of programs that
  // ended without removing theirs may stand first in Wine's tray; then the
  // hidden dialog's button is clicked all the same.
  if (!IsWindowVisible(dialog)) {
    ClickTrayIcon();
    PumpUntil([&] { return IsWindowVisible(dialog) != FALSE; }, 1500);
  }
  PostMessageA(quit, BM_CLICK, 0, 0);
  return process_.WaitForExit(timeoutMs).has_value();
}

int VisiblePanelsAt(const ClarivexSession& session, const std::vector<RECT>& places) {
  int count = 0;
  for (HWND w : session.VisiblePanels()) {
    const RECT r = WindowRect(w);
    count += std::any_of(places.begin(), places.end(), [&](const RECT& p) { return EqualRect(&p, &r) != FALSE; }) ? 1 : 0;
  }
  return count;
}

std::vector<HWND> VisibleWindowsBelow(HWND target, std::size_t count) {
  std::vector<HWND> below;
  for (HWND w = GetWindow(target, GW_HWNDNEXT); w && below.size() < count; w = GetWindow(w, GW_HWNDNEXT)) {
    if (IsWindowVisible(w)) below.push_back(w);
  }
  return below;
}

Puppet StartPuppet(const std::string& title, int x, int y) {
  Puppet p;
  p.process = std::make_unique<ChildProcess>("\"" + ProgramPath("puppet.exe") + "\" --title " + title + " --rect " +
                                             std::to_string(x) + " " + std::to_string(y) + " 260 180");
  p.window = WaitForTopLevel("PuppetWindow", title.c_str(), p.process->Id(), 5000);
  return p;
}

bool Clipped(HWND window) { return WindowRegionBox(window).has_value(); }

bool Framed(const ClarivexSession& session, HWND target) {
  const RECT t = WindowRect(target);
  const POINT caption{(t.left + t.right) / 2, t.top + GetSystemMetrics(SM_CYCAPTION) / 2};
  const auto panels = session.VisiblePanels();
  return std::any_of(panels.begin(), panels.end(), [&](HWND panel) {
    const RECT r = WindowRect(panel);
    return PtInRect(&r, caption) != FALSE;
  });
}

bool Decorated(const ClarivexSession& session, HWND target) { return Clipped(target) && Framed(session, target); }

void Nudge(HWND target) {
  const RECT r = WindowRect(target);
  SetWindowPos(target, nullptr, 0, 0, r.right - r.left + 8, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool BecomesDecorated(const ClarivexSession& session, HWND target) {
  if (PumpUntil([&] { return Decorated(session, target); }, 1000)) return true;
  return PumpUntil(
      [&] {
        Nudge(target);
        return PumpUntil([&] { return Decorated(session, target); }, 1000);
      },
      5000);
}

std::vector<HWND> StripsWhere(const ClarivexSession& session, HWND target,
                              const std::function<RECT(int, const RECT&)>& expected, DWORD timeoutMs) {
  std::vector<HWND> strips;
  PumpUntil(
      [&] {
        strips.clear();
        const RECT t = WindowRect(target);
        const auto panels = session.VisiblePanels();
        for (int i = 0; i < 4; ++i) {
          const RECT want = expected(i, t);
          for (HWND w : panels) {
            const RECT r = WindowRect(w);
            if (EqualRect(&r, &want)) strips.push_back(w);
          }
        }
        return strips.size() == 4;
      },
      timeoutMs);
  return strips;
}

void RightClickTrayIcon() {
  const std::optional<POINT> icon = FirstTrayIcon();
  if (!icon) return;
  RunXdotool("mousemove " + std::to_string(icon->x) + " " + std::to_string(icon->y) + " click 3");
}

// Wine gives the keyboard to the menu only when its owner is a visible
// window, so the key goes to the open menu's window as the menu's own loop
// reads it.
bool ChooseFromTrayMenu(const ClarivexSession& session, char mnemonic) {
  HWND menu = nullptr;
  // A click while the program is busy may find no menu: the user clicks
  // again.
  for (int attempt = 0; attempt < 3 && !menu; ++attempt) {
    if (!FirstTrayIcon()) return false;
    RightClickTrayIcon();
    if (!PumpUntil(
            [&] {
              menu = FindTopLevel("#32768", nullptr, session.ProcessId());
              return menu && IsWindowVisible(menu);
            },
            4000))
      menu = nullptr;
  }
  if (!menu) return false;
  PostMessageA(menu, WM_CHAR, static_cast<WPARAM>(mnemonic), 0);
  return PumpUntil([&] { return !IsWindowVisible(menu); }, 5000);
}

}  // namespace clarivex::testing
