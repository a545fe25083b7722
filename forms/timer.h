// A repeating timer that runs OnTimer on the GUI thread's message loop.
#pragma once

#include <windows.h>

#include <functional>

#include "forms/component.h"

namespace forms {

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner, UINT interval = 1000, bool enabled = true);
  ~TTimer() override;

  UINT Interval() const { return interval_; }
  void SetInterval(UINT milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  std::function<void()> OnTimer;

 private:
  void Update();

  UINT interval_;
  bool enabled_;
  bool running_ = false;
};

}  // namespace forms
