#include "wine_capture.h"

#include "wine_stacking.h"

namespace clarivex {

bool CaptureShowsOwnGlass() { return RunningUnderWine(); }

}  // namespace clarivex
