// A program of the x86 package started on 64-bit Windows says which package
// to take instead (common/package_choice.h).
#pragma once

namespace clarivex {

// Shows the message and returns true when this program's package does not
// suit the running Windows; false (and nothing shown) when it does.
bool ToldWrongPackage();

}  // namespace clarivex
