#!/usr/bin/env bash
# Runs a Windows test program in a Wine prefix made new for it, as a user's
# fresh machine: nothing installed, nothing in the registry.
#   run_in_fresh_prefix.sh PREFIX_DIR PROGRAM.exe [ARGUMENTS...]
# Arguments that are Unix paths of existing files become Windows paths.
set -euo pipefail
prefix="$1"; shift
rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
/usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1 || true
/usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
args=()
for a in "$@"; do
  if [[ -e "$a" ]]; then args+=("$(winepath -w "$a" 2>/dev/null)"); else args+=("$a"); fi
done
/usr/lib/wine/wine64 "${args[@]}" </dev/null
