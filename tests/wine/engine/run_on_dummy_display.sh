#!/usr/bin/env bash
# Runs a Windows test program on an X display of its own whose resolution
# can change (Xorg with the dummy driver, xorg-dummy.conf beside this
# script), in a Wine prefix of its own (a Wine server serves one display's
# programs). Screenshots the program takes go to SHOT_DIR. No compositor:
# xcompmgr leaves the part that a larger resolution adds unpainted (seen:
# translucent pixels there blend over black), which is not what the test
# looks at.
#   run_on_dummy_display.sh PREFIX_DIR SHOT_DIR PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
prefix="$1" shots="$2"; shift 2
command -v Xorg >/dev/null || { echo "Xorg is missing: run tools/setup.sh" >&2; exit 1; }

display=""
for n in $(seq 151 200); do
  if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then display=$n; break; fi
done
[[ -n "$display" ]] || { echo "no free X display number" >&2; exit 1; }
mkdir -p "$shots"
log="$shots/xorg.log"
Xorg ":$display" -config "$here/xorg-dummy.conf" -noreset -nolisten tcp -logfile "$log" >/dev/null 2>&1 &
xorg=$!
cleanup() {
  WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  kill "$xorg" 2>/dev/null || true
  wait "$xorg" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
[[ -e /tmp/.X11-unix/X$display ]] || { echo "Xorg did not start (see $log)" >&2; exit 1; }
export DISPLAY=":$display"

export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" CLARIVEX_SHOT_DIR="$shots"
fresh=0
[[ -f "$WINEPREFIX/system.reg" ]] || fresh=1
mkdir -p "$WINEPREFIX"
wineserver -p
/usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1 || true
if ((fresh)); then
  /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
fi
out=$(mktemp)
status=0
/usr/lib/wine/wine64 "$@" </dev/null >"$out" 2>&1 || status=$?
cat "$out"
rm -f "$out"
exit "$status"
