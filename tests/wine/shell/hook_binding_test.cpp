// Binding the hook library: once only, unbinding only what is bound, and a
// clear message instead of a crash when the library or an export is missing.
#include "shell/hook_binding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace clarivex {
namespace {

class HookBindingTest : public ::testing::Test {
 protected:
  HookLibraryBinding Make(const char* file) {
    return HookLibraryBinding(
        file, [this](const std::string& m) { messages.push_back(m); }, [this] { ++unboundCalls; });
  }
  // The fake library counts its calls; read them through its own exports.
  static int Count(const char* file, const char* counter) {
    HMODULE module = GetModuleHandleA(file);
    if (!module) return -1;
    auto read = reinterpret_cast<int (*)()>(reinterpret_cast<void (*)()>(GetProcAddress(module, counter)));
    return read ? read() : -1;
  }

  std::vector<std::string> messages;
  int unboundCalls = 0;
};

TEST_F(HookBindingTest, BindingTwiceCallsSetHookOnce) {
  HookLibraryBinding binding = Make("fake_hook_full.dll");
  binding.Bind();
  binding.Bind();
  EXPECT_TRUE(binding.HookBound());
  EXPECT_EQ(Count("fake_hook_full.dll", "SetHookCalls"), 1);
  EXPECT_TRUE(messages.empty());
  binding.Unbind();
}

TEST_F(HookBindingTest, UnbindingCallsRemoveHookThenRemovesThePointerWatcherOnce) {
  HookLibraryBinding binding = Make("fake_hook_full.dll");
  binding.Unbind();  // nothing bound yet: nothing happens
  EXPECT_EQ(unboundCalls, 0);
  binding.Bind();
  const int removesBefore = Count("fake_hook_full.dll", "RemoveHookCalls");
  binding.Unbind();
  binding.Unbind();
  EXPECT_FALSE(binding.HookBound());
  EXPECT_EQ(Count("fake_hook_full.dll", "RemoveHookCalls"), removesBefore + 1);
  EXPECT_EQ(unboundCalls, 1);
}

TEST_F(HookBindingTest, MissingLibraryOrExportIsReportedByNameAndNothingIsBound) {
  struct Case {
    const char* file;
    const char* named;  // what the message must name
  };
  const Case cases[] = {{"no_such_hook_library.dll", "no_such_hook_library.dll"},
                        {"fake_hook_no_remove.dll", "RemoveHook"}};
  SetEnvironmentVariableA("FAKE_HOOK_SETHOOK_CALLED", nullptr);
  for (const auto& c : cases) {
    messages.clear();
    HookLibraryBinding binding = Make(c.file);
    binding.Bind();
    EXPECT_FALSE(binding.HookBound()) << c.file;
    ASSERT_EQ(messages.size(), 1u) << c.file;
    EXPECT_NE(messages[0].find(c.named), std::string::npos) << messages[0];
    binding.Unbind();
    EXPECT_EQ(unboundCalls, 0) << c.file;
  }
  // A library that cannot unhook is never asked to hook.
  EXPECT_EQ(GetEnvironmentVariableA("FAKE_HOOK_SETHOOK_CALLED", nullptr, 0), 0u);
}

}  // namespace
}  // namespace clarivex
