// The pointer watcher: a low-level mouse hook of the main program that keeps
// FrameResources' Released flag in step with the mouse buttons and hides a
// caption button's glow once the pointer has left the caption strip.
#pragma once

#include "common/win_handles.h"

namespace clarivex {

struct FrameResources;

// Installed by the start sequence, removed when the hook library is unbound.
extern UniqueHook PointerWatcherHook;

// Watches the pointer on behalf of these shared frame resources.
void InstallPointerWatcher(FrameResources* resources);
void RemovePointerWatcher();

}  // namespace clarivex
