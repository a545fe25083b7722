#pragma once

namespace clarivex {

// Lets the application handle messages until more than `milliseconds` have
// passed (sent window events included).
void PumpMessages(unsigned milliseconds);

}  // namespace clarivex
