#include "shell/vitrio4xp.h"

#include "common/build_number.h"
#include "common/event_mapping.h"
#include "common/protocol.h"
#include "forms/application.h"
#include "glass/pointer_watcher.h"
#include "hooklib/hook_api.h"
#include "shell/desktop_change.h"
#include "shell/late_event.h"
#include "shell/quit_dialog.h"
#include "shell/region_watcher.h"
#include "shell/splash_picture.h"
#include "shell/system_colour_change.h"
#include "tracking/engine.h"

namespace clarivex {

TVitrio4XP* Vitrio4XP = nullptr;

namespace {

// The frames' late work, one step per message (ScheduleLateWork).
constexpr UINT kLateWorkMessage = WM_APP + 1;

forms::TFormDesign ControlWindowDesign() {
  return forms::CenteredDialogDesign(kControlWindowClass, "Clarivex  (Build" CLARIVEX_BUILD_NUMBER ") ", 592, 200, RGB(255, 255, 255));
}

void ShowError(const std::string& message) {
  MessageBoxA(nullptr, message.c_str(), "Clarivex", MB_OK | MB_ICONERROR);
}

}  // namespace

TVitrio4XP::TVitrio4XP(forms::TComponent* owner)
    : forms::TForm(owner, ControlWindowDesign()),
      binding_(kHookLibraryFile, ShowError, [] { RemovePointerWatcher(); }) {
  Vitrio4XP = this;
  Image1 = new forms::TImage(this, this, 0, 0, 600, 200);
  PaintSplashPicture(Image1->Picture, 600, 200);
  Label4 = new forms::TLabel(this, this, "Loading...", 37, 132);
  Label4->Font().SetHeight(-24);
  Label4->Font().SetColor(RGB(255, 255, 0));
  ProgressBar1 = new forms::TProgressBar(this, this, 208, 144, 369, 17);
  // The three buttons lie below the client area, out of the user's sight:
  // the start runs from the fade-in timer.
  Button6 = new forms::TButton(this, this, "Start", 24, 224, 136, 31);
  Button6->OnClick = [this] { Button6Click(Button6); };
  Button1 = new forms::TButton(this, this, "Set TitleBarFont...", 160, 223, 136, 33);
  Button1->OnClick = [this] { Button1Click(); };
  Button4 = new forms::TButton(this, this, "Exit", 318, 223, 135, 33);
  Button4->OnClick = [this] { Button4Click(); };
  Timer1 = new forms::TTimer(this, 80, false);
  Timer1->OnTimer = [this] { Timer1Timer(); };
  Timer3 = new forms::TTimer(this, 70, true);
  Timer3->OnTimer = [this] { Timer3Timer(); };
  FontDialog1 = new forms::TFontDialog(this);
  FontDialog1->Font.SetName("Tahoma");
  // 12 points: height -16 at 96 dpi, and as much larger as the desktop's
  // density is, like a size the settings give.
  FontDialog1->Font.SetSize(12);
  FontDialog1->Font.SetCharset(ANSI_CHARSET);
  icon_.reset(static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), "MAINICON", IMAGE_ICON, 16, 16, 0)));
  TrayIcon1 = new forms::TTrayIcon(this, "Clarivex",
                                   icon_ ? icon_.get() : LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION)));
  // The quit sequence pumps messages: a click on the icon that arrives
  // meanwhile (a hurried second right click after "Settings...") must not
  // open a menu or the dialog, or the sequence would wait inside it.
  TrayIcon1->OnClick = [this] {
    if (!shuttingDown_ && !quitRequested_) TrayIcon1Click();
  };
  TrayIcon1->OnContextMenu = [this] {
    if (!shuttingDown_ && !quitRequested_) TrayIcon1ContextMenu();
  };
  TrayIcon1->SetVisible(true);

  SetAlphaBlendValue(30);
  SetAlphaBlend(true);
  DoubleBuffered = true;
}

TVitrio4XP::~TVitrio4XP() {
  // Closed by any way other than ShutDown ("Exit", a close message).
  if (Engine) RestoreRegionsBeforeAbnormalEnd();
  UnbindHookLibrary();
  // The frames go while this window, the owner of their panels, is whole.
  Engine.reset();
  if (Vitrio4XP == this) Vitrio4XP = nullptr;
}

void TVitrio4XP::Dispatch(forms::TMessage& message) {
  if (message.Msg == WM_FRAME_EVENT) {
    WMFrameEvent(message);
    ScheduleLateWork();
    return;
  }
  if (message.Msg == kLateWorkMessage) {
    lateWorkPosted_ = false;
    // A step refused (the engine is inside an event) is not asked for again
    // until the next report: asking at once would spin.
    if (Engine && !Engine->Stopping && !EndingAbnormally() && Engine->DoLateStep()) ScheduleLateWork();
    return;
  }
  static const UINT quitRequest = RegisterWindowMessageA(kQuitRequestMessage);
  if (message.Msg == quitRequest) {
    ShutDown();
    return;
  }
  if (message.Msg == kRefitRequest) {
    refitPosted_ = false;
    RefitIfDue();
    return;
  }
  if (message.Msg == kRecolourRequest) {
    recolourPosted_ = false;
    RecolourIfDue();
    return;
  }
  // The session ends (logoff, shutdown): the process is ended right after
  // this message, without Quit.
  if (message.Msg == WM_ENDSESSION && message.WParam) RestoreRegionsBeforeAbnormalEnd();
  // Only top-level windows hear these broadcasts: this one is, hidden or not.
  const char* area = message.Msg == WM_SETTINGCHANGE && message.LParam ? reinterpret_cast<const char*>(message.LParam)
                                                                          : "";
  if (DesktopChangeRefitsFrames(message.Msg, message.WParam, area)) DesktopChanged();
  if (SystemColourMessage(message.Msg)) SystemColoursChanged();
  forms::TForm::Dispatch(message);
}

void TVitrio4XP::ScheduleLateWork() {
  if (lateWorkPosted_ || !Engine || Engine->Stopping || !Engine->HasLateWork()) return;
  // A posted message comes after every sent one: the hooks' reports.
  lateWorkPosted_ = PostMessageA(Handle(), kLateWorkMessage, 0, 0) != FALSE;
}

void TVitrio4XP::WMFrameEvent(forms::TMessage& message) {
  // The hook queues most reports without waiting for them. A report that is
  // sent and waited for is answered before any frame work, so that no
  // program waits while frames are placed and painted, except where the
  // frame may be restacked: that report waits until the frame lies under
  // its window again (see the hook's Report). The answer is 0 whatever
  // happens.
  const DWORD delivery = InSendMessageEx(nullptr);
  const bool waitsForRestack = MayRestackFrame(static_cast<EventCode>(message.LParam));
  if ((delivery & (ISMEX_SEND | ISMEX_REPLIED)) == ISMEX_SEND && !waitsForRestack) ReplyMessage(0);
  // Once the quit sequence has begun, every frame is about to go: events
  // change nothing any more.
  if (!Engine || EndingAbnormally() || Engine->Stopping) return;
  // Only the hook this program has set reports to it. Reports find this
  // window by its class, so a hook set by another copy of the program, or
  // one that Wine keeps registered after the program that set it was
  // killed, must not make it frame windows (a start that stopped at a
  // missing skin never sets its own).
  if (!HookBound()) return;
  const HWND target = reinterpret_cast<HWND>(message.WParam);
  // Queued as a sent message: in the order the events happened, so the code
  // stands as reported and the engine reads the window's state when it gets
  // to it. Otherwise posted (by a hook whose send timed out), out of order
  // with the rest: late, and taken from the window's state as it is now.
  // (This process's own windows are never reported.)
  const bool late = (delivery & (ISMEX_SEND | ISMEX_NOTIFY)) == 0;
  if (late) {
    const WindowStateNow now{IsWindow(target) != FALSE, IsWindowVisible(target) != FALSE, IsIconic(target) != FALSE,
                             IsZoomed(target) != FALSE, GetForegroundWindow() == target};
    message.LParam = EventForLateReport(static_cast<long>(message.LParam), now);
  }
  // While the engine handles another event (this one arrived nested in one
  // of its sends) it queues this one and handles it next.
  Engine->HandleWindowEvent(message);
}

void TVitrio4XP::Timer3Timer() {
  if (AlphaBlendValue() + 40 < 255) {
    SetAlphaBlendValue(static_cast<BYTE>(AlphaBlendValue() + 40));
    return;
  }
  SetAlphaBlendValue(255);
  SetAlphaBlend(false);
  Timer3->SetEnabled(false);
  Button6Click(Button6);
}

void TVitrio4XP::Button1Click() { FontDialog1->Execute(Handle()); }

void TVitrio4XP::Button4Click() { Close(); }

void TVitrio4XP::TrayIcon1Click() {
  if (Form2) Form2->Show();
}

void TVitrio4XP::BindHookLibrary() { binding_.Bind(); }

void TVitrio4XP::KeepRegionWatcher() {
  if (watcher_ && WaitForSingleObject(watcher_.get(), 0) == WAIT_TIMEOUT) return;
  watcher_ = StartRegionWatcher();
}

void TVitrio4XP::UnbindHookLibrary() { binding_.Unbind(); }

}  // namespace clarivex
