// The quit sequence: the orderly end, which gives every decorated window its
// own caption back before the program goes.
#include "shell/pump_messages.h"
#include "shell/quit_dialog.h"
#include "shell/vitrio4xp.h"
#include "tracking/engine.h"

namespace clarivex {

void TVitrio4XP::ShutDown() {
  // The sequence pumps messages: a second request that arrives meanwhile
  // must not start it again.
  if (shuttingDown_) return;
  // Asked from inside the engine's work (a tray click handled while the
  // engine or a maintenance pass waits in a send): that work is still on
  // the stack and must not find its engine gone. The next maintenance tick
  // outside it runs the sequence.
  if ((Engine && Engine->Busy) || passRunning_) {
    quitRequested_ = true;
    return;
  }
  shuttingDown_ = true;
  // Each pause lets what the step before it set off be handled before the
  // next one: events already queued, the targets' answers and repaints as
  // their regions come back, the hook's last reports.
  if (Form2) Form2->Hide();
  Timer1->SetEnabled(false);
  if (Engine) Engine->Stopping = true;
  PumpMessages(100);
  Hide();
  if (Engine) Engine->RemoveAllFrames();
  PumpMessages(100);
  Sleep(0);
  UnbindHookLibrary();
  // The longest pause: each hooked thread drops the hook only at its next
  // message, and reports it sent before then still arrive.
  PumpMessages(200);
  Engine.reset();
  Close();
}

}  // namespace clarivex
