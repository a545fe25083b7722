// Changes a setting of the desktop from a process of its own, as the
// control panel does: the change is announced to every top-level window.
//   desktop_settings.exe caption-height N
// Sets the caption height to N pixels for this session (and so every
// window's caption); the exit code is the height before, 0 when the change
// failed.
#include <windows.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "caption-height") != 0) return 0;
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return 0;
  const int before = metrics.iCaptionHeight;
  metrics.iCaptionHeight = std::atoi(argv[2]);
  // For this session only: the user's stored settings stay as they are.
  if (!SystemParametersInfoA(SPI_SETNONCLIENTMETRICS, sizeof metrics, &metrics, SPIF_SENDCHANGE)) return 0;
  return before;
}
