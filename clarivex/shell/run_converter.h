#pragma once

namespace clarivex {

// Runs the skin converter quietly and hidden, and waits until it has ended.
// A converter that cannot be started is not an error: the bitmaps already
// there are loaded.
void RunConverter();

}  // namespace clarivex
