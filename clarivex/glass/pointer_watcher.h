// The pointer watcher: a low-level mouse hook of the main program that keeps
// track of the mouse button and of the caption-button glow.
#pragma once

#include "win_handles.h"

namespace clarivex {

// Installed by the start sequence, removed when the hook library is unbound.
extern UniqueHook PointerWatcherHook;

}  // namespace clarivex
