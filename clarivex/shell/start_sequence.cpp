// The start sequence, run once by the last fade-in tick.
#include "vitrio4xp.h"

namespace clarivex {

void TVitrio4XP::Button6Click(forms::TComponent*) {
  // Creating the engine, loading the skin and binding the hook come with the
  // engine; until then the start does nothing.
}

}  // namespace clarivex
