#include "glass/target_region.h"

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

#include "common/protocol.h"

namespace clarivex {

namespace {

struct PendingRequest {
  HWND target;
  long request;
};

std::atomic<bool> ClipsRefused{false};

bool Refused(long request) { return request == REGION_CLIP_CAPTION && ClipsRefused.load(); }

// Few entries (hung targets), so a plain list.
std::vector<PendingRequest>& Pending() {
  static std::vector<PendingRequest> pending;
  return pending;
}

void Forget(HWND target) {
  auto& pending = Pending();
  pending.erase(std::remove_if(pending.begin(), pending.end(), [target](const PendingRequest& p) {
                  return p.target == target;
                }),
                pending.end());
}

bool SendRequest(HWND target, long request) {
  return SendToTargetBounded(target, WM_FRAME_REGION, reinterpret_cast<WPARAM>(target),
                             static_cast<LPARAM>(request), nullptr);
}

}  // namespace

bool SendToTargetBounded(HWND target, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  DWORD_PTR answer = 0;
  // SMTO_NORMAL: events that the target's hook reports while we wait are
  // still handled, as with a plain send.
  const bool answered = SendMessageTimeoutA(target, message, wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG,
                                            kCrossProcessSendTimeoutMs, &answer) != 0;
  if (result) *result = answered ? static_cast<LRESULT>(answer) : 0;
  return answered;
}

bool RequestTargetRegion(HWND target, long request) {
  // A request that times out before the target's thread takes it is
  // withdrawn by the system, so the target stays as it was: remember it.
  Forget(target);
  if (Refused(request)) return false;
  if (SendRequest(target, request)) return true;
  if (IsWindow(target)) Pending().push_back({target, request});
  return false;
}

void RetryTargetRegionRequests(const std::function<bool(HWND target, long request)>& stillWanted) {
  // Events handled during a send may add requests: work on this round's.
  std::vector<PendingRequest> round = std::move(Pending());
  Pending().clear();
  for (const PendingRequest& p : round) {
    if (!IsWindow(p.target) || Refused(p.request) || !stillWanted(p.target, p.request)) continue;
    // A newer request made meanwhile wins over this older one.
    const auto& now = Pending();
    if (std::any_of(now.begin(), now.end(), [&](const PendingRequest& q) { return q.target == p.target; }))
      continue;
    if (!SendRequest(p.target, p.request) && IsWindow(p.target)) Pending().push_back(p);
  }
}

void RefuseFurtherClips() { ClipsRefused.store(true); }

std::size_t PendingTargetRegionRequests() { return Pending().size(); }

void RedrawTarget(HWND target) {
  RedrawWindow(target, nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
}

}  // namespace clarivex
