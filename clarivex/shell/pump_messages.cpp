#include "shell/pump_messages.h"

#include <windows.h>

#include "common/tick_span.h"
#include "forms/application.h"

namespace clarivex {

void PumpMessages(unsigned milliseconds) {
  const DWORD start = GetTickCount();
  while (TicksSince(start, GetTickCount()) <= milliseconds) {
    forms::Application->ProcessMessages();
    // Sleep until something arrives (or 10 ms pass) instead of spinning.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

}  // namespace clarivex
