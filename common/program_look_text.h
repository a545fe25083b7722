// A program's look in words, as the settings editor lists it. Portable: no
// <windows.h> here.
#pragma once

#include <string>

#include "common/look_settings.h"

namespace clarivex {

// "#0A246A": a colour as the editor shows it.
std::string ColorText(RgbColor color);

// "notepad.exe: tint #0A246A, strength 40 %, glass 80 %, no blur, extra
// buttons"; a class rule's name is followed by " (class)", and a rule that
// sets nothing reads "as the others".
std::string DescribeProgramLook(const ProgramLook& look);

}  // namespace clarivex
