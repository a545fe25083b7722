#!/usr/bin/env bash
# Runs a Windows test program in a Wine prefix of its own whose system runs at
# DPI dots per inch, on the X display of the running test session.
#   run_at_dpi.sh DPI PREFIX_DIR PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
dpi="$1" prefix="$2"; shift 2
root="$(cd "$(dirname "$0")/../../.." && pwd)"
source "$root/tools/wine-session.sh"
wine_session_start "$prefix" --keep-display
wine_prefix_at_dpi "$dpi" "$prefix"
"$root/tools/wine-run" "$@"
