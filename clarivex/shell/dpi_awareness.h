// Clarivex draws its frames at the desktop's density itself: the system must
// not stretch its windows. The manifest says so to every system that reads
// it; this says it again at run time, for the best level the system offers.
#pragma once

namespace clarivex {

// Per-monitor aware where the system has per-monitor densities (Windows 10's
// second level, else 8.1's), system aware on Vista to 8, nothing to do on
// XP, which never stretches a window. Before the first window is made.
void BecomeDpiAware();

}  // namespace clarivex
