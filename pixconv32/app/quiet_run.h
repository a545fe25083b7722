// The unattended run ("pixconv32 quiet"), as the main program starts it: no
// window, only a message box when something goes wrong.
#pragma once

// Whether the command line asks for a quiet run: exactly the one argument
// "quiet".
bool QuietRunAsked();

// Converts the source folder named in "pixconv32_config" (beside the
// program) into its output folder, below the folder the main program names
// in the environment or else below the program folder. Returns the exit
// status.
int RunQuiet();
