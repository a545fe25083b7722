#include "shell/hook_thread.h"

namespace clarivex {

namespace {
// How long Stop waits for the thread to unhook and end. It only pumps, so it
// ends at once; the bound keeps a quit from hanging should it not.
constexpr DWORD kStopWaitMs = 5000;
}  // namespace

bool HookThread::Start(SetHookEntry set, RemoveHookEntry remove) {
  if (thread_) return true;
  set_ = set;
  remove_ = remove;
  hookSet_.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  if (!hookSet_) return false;
  thread_.reset(CreateThread(nullptr, 0, Run, this, 0, &threadId_));
  if (!thread_) return false;
  // Until SetHook returns (it may show its failure message): the caller
  // counts on the hook being set, as if it had called SetHook itself.
  const HANDLE waitFor[] = {hookSet_.get(), thread_.get()};
  WaitForMultipleObjects(2, waitFor, FALSE, INFINITE);
  return true;
}

void HookThread::Stop() {
  if (!thread_) return;
  // The queue exists before the hook is set (Run), so the request arrives.
  PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
  WaitForSingleObject(thread_.get(), kStopWaitMs);
  thread_.reset();
  threadId_ = 0;
}

DWORD WINAPI HookThread::Run(void* self) {
  auto* owner = static_cast<HookThread*>(self);
  MSG message;
  // Creates this thread's message queue, so that Stop can post to it.
  PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  owner->set_();
  SetEvent(owner->hookSet_.get());
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  // Unhooked by the thread that hooked: a hook belongs to its thread.
  owner->remove_();
  return 0;
}

}  // namespace clarivex
