#include "pointer_watcher.h"

namespace clarivex {

UniqueHook PointerWatcherHook;

}  // namespace clarivex
