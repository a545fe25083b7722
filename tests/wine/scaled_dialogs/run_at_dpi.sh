#!/usr/bin/env bash
# Runs a Windows test program in a Wine prefix of its own whose system runs at
# DPI dots per inch, on an X display of its own: the windows of the shared
# session's prefix (its tray window among them, at the same corner as ours)
# stay out of its way. The display is large enough for the forms at 144 dpi.
#   run_at_dpi.sh DPI PREFIX_DIR PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
dpi="$1" prefix="$2"; shift 2
root="$(cd "$(dirname "$0")/../../.." && pwd)"
source "$root/tools/wine-session.sh"
CLARIVEX_SCREEN="${CLARIVEX_DPI_SCREEN:-1600x1000x24}" wine_session_start "$prefix"
wine_prefix_at_dpi "$dpi" "$prefix"
"$root/tools/wine-run" "$@"
