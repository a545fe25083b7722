// A stand-in for "another program" in the Windows-side tests: it opens one
// window as its command line says and runs a message loop.
//   puppet.exe --title T [--class C] [--style HEX] [--exstyle HEX]
//              [--rect X Y W H] [--child] [--hidden] [--show-on EVENT]
//              [--edit]
// --edit fills the window with an edit box that takes the keyboard whenever
// the window does, so that a test can type into it and read the text back.
// --show-on keeps the window hidden until the named event is set, so that a
// test can have several programs show their windows at the same moment.
// The kSelfSend message makes the window send itself a message from its own
// thread, so that a test can have the hook see exact parameters, including a
// WINDOWPOS that must live in the window's own process. Further messages of
// puppet_protocol.h make it hang for a while, change its title in a loop, or
// move, repaint and retitle itself at 60 Hz as an animated program does.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/win_handles.h"
#include "puppet_protocol.h"

namespace {

bool InSelfSend = false;
LRESULT PostedPaints = 0;
// --show-on: the event that shows GatedWindow once set. Waited for inside the
// message loop, so that the program counts as idle to whoever started it.
HANDLE ShowGate = nullptr;
HWND GatedWindow = nullptr;

HWND EditBox = nullptr;

LRESULT LongestTitleCallUs = -1;
std::vector<LONGLONG> TitleCallsUs;

LONGLONG MicrosecondsNow() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return now.QuadPart * 1000000 / frequency.QuadPart;
}

void ChangeTitle(HWND window, int times) {
  LongestTitleCallUs = -1;
  TitleCallsUs.clear();
  LONGLONG longest = 0;
  for (int i = 0; i < times; ++i) {
    const std::string title = "Retitled " + std::to_string(i);
    const LONGLONG start = MicrosecondsNow();
    SetWindowTextA(window, title.c_str());
    const LONGLONG took = MicrosecondsNow() - start;
    if (took > longest) longest = took;
    TitleCallsUs.push_back(took);
  }
  LongestTitleCallUs = static_cast<LRESULT>(longest);
}

// kAnimate: what each step recorded (the kAnimationFigure columns).
std::vector<std::array<LONGLONG, 4>> AnimationFigures;
bool Animating = false;
bool QuitDuringAnimation = false;

bool Handle(MSG& msg);

// Handles whatever has arrived until `untilUs`, then returns.
void HandleMessagesUntil(LONGLONG untilUs) {
  for (LONGLONG now = MicrosecondsNow(); now < untilUs; now = MicrosecondsNow()) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>((untilUs - now + 999) / 1000), QS_ALLINPUT);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        QuitDuringAnimation = true;
        return;
      }
      Handle(msg);
    }
  }
}

void Animate(HWND window, int steps) {
  Animating = true;
  AnimationFigures.clear();
  RECT start{};
  GetWindowRect(window, &start);
  constexpr LONGLONG kRefreshUs = 1000000 / 60;
  LONGLONG due = MicrosecondsNow();
  for (int i = 1; i <= steps && !QuitDuringAnimation; ++i) {
    const int offset = i * clarivex::testing::kAnimationStep;
    const std::string title = "Frame " + std::to_string(i);
    std::array<LONGLONG, 4> figures{};
    figures[clarivex::testing::kStepStart] = MicrosecondsNow();
    SetWindowPos(window, nullptr, start.left + offset, start.top + offset, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const LONGLONG moved = MicrosecondsNow();
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const LONGLONG repainted = MicrosecondsNow();
    SetWindowTextA(window, title.c_str());
    const LONGLONG retitled = MicrosecondsNow();
    figures[clarivex::testing::kMoveCall] = moved - figures[clarivex::testing::kStepStart];
    figures[clarivex::testing::kRepaintCall] = repainted - moved;
    figures[clarivex::testing::kTitleCall] = retitled - repainted;
    AnimationFigures.push_back(figures);
    due += kRefreshUs;
    HandleMessagesUntil(due);
  }
  Animating = false;
  if (QuitDuringAnimation) PostQuitMessage(0);
}

// Handles one message; false once WM_QUIT has come.
bool Handle(MSG& msg) {
  if (msg.message == WM_QUIT) return false;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
  return true;
}

// The message loop tells posted WM_PAINT messages from generated ones: each
// kind is fetched by its own queue filter, everything else around them.
void RunMessageLoop() {
  MSG msg;
  for (;;) {
    const DWORD gates = ShowGate ? 1 : 0;
    if (MsgWaitForMultipleObjects(gates, &ShowGate, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 && gates) {
      ShowGate = nullptr;
      ShowWindow(GatedWindow, SW_SHOWNORMAL);
    }
    while (PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE | PM_QS_POSTMESSAGE)) {
      ++PostedPaints;
      if (!Handle(msg)) return;
    }
    while (PeekMessageA(&msg, nullptr, 0, WM_PAINT - 1, PM_REMOVE) ||
           PeekMessageA(&msg, nullptr, WM_PAINT + 1, 0xFFFFFFFFu, PM_REMOVE)) {
      if (!Handle(msg)) return;
    }
    while (PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE | PM_QS_PAINT)) {
      if (!Handle(msg)) return;
    }
  }
}

LRESULT CALLBACK PuppetProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Messages sent to itself on request are only there to be seen by hooks.
  if (InSelfSend) return 0;
  switch (msg) {
    case clarivex::testing::kSelfSend: {
      InSelfSend = true;
      WINDOWPOS pos{};
      pos.hwnd = window;
      pos.flags = static_cast<UINT>(lParam);
      const auto message = static_cast<UINT>(wParam);
      const LPARAM sentParam = message == WM_WINDOWPOSCHANGED ? reinterpret_cast<LPARAM>(&pos) : 0;
      const WPARAM sentWParam = message == WM_WINDOWPOSCHANGED ? 0 : static_cast<WPARAM>(lParam);
      SendMessageA(window, message, sentWParam, sentParam);
      InSelfSend = false;
      return 1;
    }
    case clarivex::testing::kPostedPaintCount:
      return PostedPaints;
    case clarivex::testing::kStopAnswering:
      Sleep(static_cast<DWORD>(wParam));
      return 0;
    case clarivex::testing::kChangeTitle:
      ChangeTitle(window, static_cast<int>(wParam));
      return 0;
    case clarivex::testing::kLongestTitleCall:
      return LongestTitleCallUs;
    case clarivex::testing::kTitleCallsAtLeast: {
      if (LongestTitleCallUs < 0) return -1;
      const LONGLONG thresholdUs = static_cast<LONGLONG>(wParam) * 1000;
      return std::count_if(TitleCallsUs.begin(), TitleCallsUs.end(), [&](LONGLONG us) { return us >= thresholdUs; });
    }
    case clarivex::testing::kAnimate:
      // Not nested in itself: a second request while one runs is ignored.
      if (!Animating) Animate(window, static_cast<int>(wParam));
      return 0;
    case clarivex::testing::kAnimationSteps:
      return Animating ? -1 : static_cast<LRESULT>(AnimationFigures.size());
    case clarivex::testing::kAnimationFigure:
      if (wParam >= AnimationFigures.size() || lParam < 0 || lParam > 3) return -1;
      return static_cast<LRESULT>(AnimationFigures[wParam][static_cast<std::size_t>(lParam)]);
    case clarivex::testing::kDestroySelf:
      DestroyWindow(window);
      return 0;
    case WM_SETFOCUS:
      if (EditBox && GetParent(EditBox) == window) SetFocus(EditBox);
      return 0;
    case WM_SIZE:
      if (EditBox && GetParent(EditBox) == window) MoveWindow(EditBox, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_DESTROY:
      if (!GetParent(window)) PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, msg, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  std::string className = "PuppetWindow";
  std::string title = "Puppet";
  DWORD style = WS_OVERLAPPEDWINDOW;
  DWORD exStyle = 0;
  int x = 100, y = 100, w = 300, h = 200;
  bool child = false, hidden = false, edit = false;
  std::string showOn;
  for (int i = 1; i < __argc; ++i) {
    const std::string arg = __argv[i];
    auto next = [&]() -> const char* { return i + 1 < __argc ? __argv[++i] : ""; };
    if (arg == "--class") className = next();
    else if (arg == "--title") title = next();
    else if (arg == "--style") style = std::strtoul(next(), nullptr, 16);
    else if (arg == "--exstyle") exStyle = std::strtoul(next(), nullptr, 16);
    else if (arg == "--rect") {
      x = std::atoi(next());
      y = std::atoi(next());
      w = std::atoi(next());
      h = std::atoi(next());
    } else if (arg == "--child") child = true;
    else if (arg == "--hidden") hidden = true;
    else if (arg == "--show-on") showOn = next();
    else if (arg == "--edit") edit = true;
  }
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = PuppetProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
  wc.lpszClassName = className.c_str();
  RegisterClassExA(&wc);
  HWND top = CreateWindowExA(exStyle, className.c_str(), title.c_str(), child ? WS_OVERLAPPEDWINDOW : style, x, y, w,
                             h, nullptr, nullptr, instance, nullptr);
  if (!top) return 1;
  if (child) {
    // The child carries the requested style under a plain parent.
    CreateWindowExA(exStyle, className.c_str(), (title + " child").c_str(), style | WS_CHILD | WS_VISIBLE, 10, 10,
                    w / 2, h / 2, top, nullptr, instance, nullptr);
  }
  if (edit) {
    RECT client{};
    GetClientRect(top, &client);
    EditBox = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, client.right, client.bottom,
                              top, nullptr, instance, nullptr);
  }
  const clarivex::UniqueKernelHandle gate(showOn.empty() ? nullptr
                                                         : CreateEventA(nullptr, TRUE, FALSE, showOn.c_str()));
  if (gate && !hidden) {
    ShowGate = gate.get();
    GatedWindow = top;
  } else if (!hidden) {
    ShowWindow(top, SW_SHOWNORMAL);
  }
  RunMessageLoop();
  return 0;
}
