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
stop_display() {
  kill "$xorg" 2>/dev/null || true
  wait "$xorg" 2>/dev/null || true
}
trap stop_display EXIT
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
[[ -e /tmp/.X11-unix/X$display ]] || { echo "Xorg did not start (see $log)" >&2; exit 1; }
export DISPLAY=":$display"

# The prefix and its Wine server as every Wine test has them, on this display.
source "$here/../../../tools/wine-session.sh"
wine_session_start "$prefix" --keep-display
trap 'wine_session_stop; stop_display' EXIT
export CLARIVEX_SHOT_DIR="$shots"
out=$(mktemp)
status=0
/usr/lib/wine/wine64 "$@" </dev/null >"$out" 2>&1 || status=$?
cat "$out"
rm -f "$out"
exit "$status"
