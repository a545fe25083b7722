// Runs an action when the scope is left, by return or by exception: for
// flags that say "this is under way".
#pragma once

#include <utility>

namespace clarivex {

template <typename Action>
class ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ~ScopeExit() { action_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action action_;
};

}  // namespace clarivex
