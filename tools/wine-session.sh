# Sourced by the scripts that run Windows programs: starts a private Xvfb
# display and a warmed, persistent Wine server in a prefix of the build folder,
# and stops both when the sourcing shell exits.
#   wine_session_start PREFIX_DIR [--keep-display]
# Exports DISPLAY, WINEPREFIX, WINEDEBUG and WINEDLLOVERRIDES.
#   wine_prefix_at_dpi DPI PREFIX_DIR
# Makes (or reuses) a second prefix whose desktop runs at DPI dots per inch,
# with a persistent server of its own; the caller's WINEPREFIX is kept.

wine_session_free_display() {
  local n
  for n in $(seq 90 150); do
    if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then echo "$n"; return; fi
  done
  return 1
}

wine_session_start() {
  local prefix="$1" keep_display="${2:-}"
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [[ "$keep_display" != "--keep-display" || -z "${DISPLAY:-}" ]]; then
    local n; n=$(wine_session_free_display)
    Xvfb ":$n" -screen 0 "${CLARIVEX_SCREEN:-1024x768x24}" -nolisten tcp >/dev/null 2>&1 &
    WINE_SESSION_XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.1; done
  fi
  export WINEPREFIX="$prefix"
  local fresh=0
  [[ -f "$WINEPREFIX/system.reg" ]] || fresh=1
  mkdir -p "$WINEPREFIX"
  # A persistent server, started before anything else: otherwise Wine's own
  # service processes inherit the callers' output pipes and ctest never ends.
  wineserver -p
  /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1 || true
  ((fresh)) && wine_session_settle_prefix
  trap wine_session_stop EXIT
}

# The settings every test prefix gets once, in the prefix of WINEPREFIX.
wine_session_settle_prefix() {
  # Without a window manager, Wine's managed mode makes every hide of the
  # active window wait for 2 s; unmanaged windows answer at once.
  /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
  # Wine's own fonts are only used from the prefix's Fonts folder.
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
}

# Wine reads the desktop's dots per inch when its server starts: the server
# of the prefix is restarted after the value is written, and left running
# (persistent) for the programs started in it. `WINEPREFIX=PREFIX_DIR
# wineserver -k` ends it.
wine_prefix_at_dpi() {
  local dpi="$1" prefix="$2"
  (
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$prefix"
    local fresh=0
    [[ -f "$WINEPREFIX/system.reg" ]] || fresh=1
    mkdir -p "$WINEPREFIX"
    # The servers outlive the function: they must not hold the caller's
    # output open (a ctest fixture would wait for it forever). One may be
    # running already (the caller's session).
    wineserver -p </dev/null >/dev/null 2>&1 || true
    /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1 || true
    ((fresh)) && wine_session_settle_prefix
    /usr/lib/wine/wine64 reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
      </dev/null >/dev/null 2>&1
    wineserver -k </dev/null >/dev/null 2>&1 || true
    wineserver -w </dev/null >/dev/null 2>&1 || true
    wineserver -p </dev/null >/dev/null 2>&1
    /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1 || true
  )
}

wine_session_stop() {
  wineserver -k 2>/dev/null || true
  if [[ -n "${WINE_SESSION_XVFB_PID:-}" ]]; then
    kill "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
    wait "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
  fi
}
