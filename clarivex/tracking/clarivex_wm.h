// The engine: receives window events, keeps one glass frame per decorated
// window, and keeps the frames in step with their targets.
#pragma once

#include "win_control.h"

namespace clarivex {

class ClarivexWM {
 public:
  void HandleWindowEvent(forms::TMessage& message);
  void RemoveAllFrames();

  bool Busy = false;
  bool Stopping = false;
};

}  // namespace clarivex
