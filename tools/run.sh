#!/usr/bin/env bash
# The main job: builds the Windows programs, lays out the program folder, and
# starts Clarivex under Wine together with a program to decorate (Wine's
# Notepad). On the user's display both keep running (quit from the tray
# icon); without a display a virtual one is used and everything ends after
# the screenshot. The screenshot is saved as clarivex-screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
shot="$root/clarivex-screenshot.png"

bash tools/setup.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 >build/win64/build.log 2>&1 || { tail -n 40 build/win64/build.log; exit 1; }
rm -rf build/dist
cmake --install build/win64 --prefix build/dist >/dev/null
echo "program folder: build/dist"

source tools/wine-session.sh
virtual=1
if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then virtual=0; fi
if ((virtual)); then
  wine_session_start "$root/build/run-prefix"
  # A compositor makes the layered glass blend as it does on Windows.
  xcompmgr -n >/dev/null 2>&1 &
  echo "no display: using the virtual display $DISPLAY"
else
  wine_session_start "$root/build/run-prefix" --keep-display
  trap - EXIT  # leave Clarivex running on the user's display
fi

(cd build/dist && /usr/lib/wine/wine64 clarivex.exe </dev/null >/dev/null 2>&1 &)
# Let the control window fade in and the start sequence finish.
sleep 4
# Notepad keeps its window position in the registry: give it a place with
# room for the frame around it.
for value in iWindowPosX:160 iWindowPosY:120 iWindowPosDX:640 iWindowPosDY:420; do
  /usr/lib/wine/wine64 reg add 'HKCU\Software\Microsoft\Notepad' /v "${value%%:*}" /t REG_DWORD \
    /d "${value##*:}" /f </dev/null >/dev/null 2>&1
done
/usr/lib/wine/wine64 notepad.exe </dev/null >/dev/null 2>&1 &
sleep 4
import -window root -display "$DISPLAY" "$shot"
echo "screenshot: $shot"
