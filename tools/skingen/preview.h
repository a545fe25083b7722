// A picture of frames built from the skin the way the main program builds
// them, over a made-up desktop, for judging the artwork by eye.
#pragma once

#include <string>

// Writes the preview PNG; prints one line "TITLE x y" per frame with the
// top-left corner at which the frame would draw its title text.
void write_preview(const std::string& path);
