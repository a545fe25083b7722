/*
 * Defines both declared engine methods with empty bodies: events are ignored, nothing removed.
 */
#include "clarivex_wm.h"

namespace clarivex {

void ClarivexWM::HandleWindowEvent(forms::TMessage&) {}

void ClarivexWM::RemoveAllFrames() {}

}  // namespace clarivex
