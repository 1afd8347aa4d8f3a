#!/bin/sh
# Runs the Windows programs of the cross build under Wine, in a Wine prefix and an X display
# (Xvfb) that belong to the build folder alone.
#
#   wine-run.sh STATE start [DPI]      a fresh session: new prefix, Xvfb, persistent wineserver;
#                                      the screen at DPI pixels per inch (96 without one),
#                                      with room for the windows at 300 %
#                                      (PASSUNGEN_WINE_REGISTRY: a registry file imported
#                                      into the new prefix, system colours say)
#                                      (PASSUNGEN_WINE_DESKTOP: the program that holds the
#                                      session's desktop open, see open_desktop)
#   wine-run.sh STATE stop             ends the session and removes its prefix
#   wine-run.sh STATE PROGRAM ARGS...  runs PROGRAM in the session; without one, in a session
#                                      of its own that ends with it
#
# STATE is a folder of the build (the prefix, the lock and the session's process ids live
# there). The lock is held on descriptor 9, which no started process may inherit. CTest starts
# a session before its tests and stops it after them, so that each test program starts in well
# under a second instead of seconds. A session belongs to the process that started it (CTest,
# or a test's script): while that one runs, no other may start the session anew.
set -eu

state=$1
shift
prefix=$state/prefix
session=$state/session

wine=${PASSUNGEN_WINE:-/usr/lib/wine/wine64}
wineserver=${PASSUNGEN_WINESERVER:-/usr/lib/wine/wineserver}
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)

export WINEPREFIX="$prefix"
export WINEDEBUG=${PASSUNGEN_WINEDEBUG:--all}
# PASSUNGEN_WINEDLLOVERRIDES adds overrides of a test's own (libraries loaded native first, as
# Windows loads every library).
export WINEDLLOVERRIDES="mscoree,mshtml=${PASSUNGEN_WINEDLLOVERRIDES:+;$PASSUNGEN_WINEDLLOVERRIDES}"
export WINEARCH=win64

mkdir -p "$state"

start_display() {
  rm -f "$state/display" "$state/display.pipe"
  mkfifo "$state/display.pipe"
  Xvfb -displayfd 3 -screen 0 3072x2304x24 -nolisten tcp -noreset </dev/null >/dev/null 2>&1 \
    3>"$state/display.pipe" 9>&- &
  echo $! >"$state/xvfb.pid"
  # Xvfb writes its display number once it accepts connections; the pipe ends without one
  # when it fails.
  number=
  read -r number <"$state/display.pipe" || true
  rm -f "$state/display.pipe"
  if [ -z "$number" ]; then
    echo "wine-run.sh: Xvfb did not start" >&2
    exit 1
  fi
  echo "$number" >"$state/display"
  DISPLAY=:$number
  export DISPLAY
}

stop_display() {
  if [ -f "$state/xvfb.pid" ]; then
    kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
    rm -f "$state/xvfb.pid" "$state/display"
  fi
}

# The first program of a server brings the session up (wineboot --init: the prefix when it is
# new, and the services, which keep that program's output) and waits for it. wineboot started
# by hand besides would start a second service manager, and with two the RPC service never
# reports as started: each new desktop then waited ten seconds for it, and ten more at its end.
boot_session() {
  "$wine" cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
}

# The desktop is held open from the start of a session by a program of its own
# (PASSUNGEN_WINE_DESKTOP, tests/win32/SessionDesktop.cpp): else the first window program of
# each test starts it, hands it its output, and the test's end waits for the desktop's.
open_desktop() {
  [ -n "${PASSUNGEN_WINE_DESKTOP:-}" ] || return 0
  if ! "$wine" "$PASSUNGEN_WINE_DESKTOP" </dev/null >/dev/null 2>&1 9>&-; then
    echo "wine-run.sh: the session's desktop did not open ($PASSUNGEN_WINE_DESKTOP)" >&2
    stop_session
    exit 1
  fi
}

# Wine's own fonts (MS Sans Serif, Tahoma, Marlett for the title bar buttons, ...) are looked
# for in the prefix's font folder; this Wine does not find them in its data folder. Without a
# window manager Wine draws the title bars itself only when its X11 driver does not leave the
# decoration to the window manager, and hides a window at once only when it does not wait for
# the window manager to take it away (two seconds each time, else).
prepare_prefix() {
  if [ ! -f "$prefix/system.reg" ]; then
    boot_session
    if [ -d /usr/share/wine/fonts ]; then
      ln -sf /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
    fi
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1 9>&-
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 9>&-
    # Windows draws letters that a dialog's face lacks from the faces linked to it (CJK from
    # SimSun and its kin); Wine links the same names, here SimSun to a free CJK face.
    "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
      /v SimSun /d 'WenQuanYi Micro Hei' /f >/dev/null 2>&1 9>&-
    # A program that crashes prints its backtrace and ends, instead of waiting in a dialog.
    "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
      >/dev/null 2>&1 9>&-
  fi
}

# A process as its id and start time, so that a later process under the same id is not taken
# for it.
process_mark() {
  started=$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d ' ' -f 20)
  echo "$1 ${started:-gone}"
}

# Starting a session ends the one before. While the process that started that one still runs,
# it is in use: a second CTest run in the same build folder would end the first one's test
# programs in the middle, without a word from them.
refuse_a_session_in_use() {
  owner=
  [ -f "$session" ] && read -r owner <"$session" || true
  [ -n "$owner" ] && [ "$owner" != "$(process_mark "$PPID")" ] || return 0
  pid=${owner%% *}
  [ "$(process_mark "$pid")" = "$owner" ] || return 0
  echo "wine-run.sh: the Wine session in $state is in use by process $pid" \
    "($(cat "/proc/$pid/comm" 2>/dev/null)); start it once that one has ended" >&2
  exit 1
}

session_alive() {
  [ -f "$session" ] && [ -f "$state/xvfb.pid" ] && kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null
}

stop_session() {
  "$wineserver" -k 2>/dev/null || true
  stop_display
  rm -f "$session"
}

case "${1:-}" in
  start)
    exec 9>"$state/lock"
    flock 9
    refuse_a_session_in_use
    stop_session
    rm -rf "$prefix"
    mkdir -p "$prefix"
    start_display
    # The server outlives this script: it must not hold the caller's output open either.
    "$wineserver" -p </dev/null >/dev/null 2>&1 9>&-
    prepare_prefix
    if [ -n "${2:-}" ]; then
      for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
        "$wine" reg add "$key" /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null 2>&1 9>&-
      done
    fi
    # The server reads the system colours when it starts: it starts anew after the import.
    if [ -n "${PASSUNGEN_WINE_REGISTRY:-}" ]; then
      "$wine" regedit /S "Z:$(printf '%s' "$PASSUNGEN_WINE_REGISTRY" | tr / '\\')" \
        </dev/null >/dev/null 2>&1 9>&-
      "$wineserver" -k 2>/dev/null || true
      "$wineserver" -w 2>/dev/null || true
      "$wineserver" -p </dev/null >/dev/null 2>&1 9>&-
      boot_session
    fi
    open_desktop
    process_mark "$PPID" >"$session"
    exit 0
    ;;
  stop)
    exec 9>"$state/lock"
    flock 9
    stop_session
    # A session's prefix takes some 700 MB, and the next start makes a fresh one.
    rm -rf "$prefix"
    exit 0
    ;;
esac

if session_alive; then
  DISPLAY=:$(head -n 1 "$state/display")
  export DISPLAY
  exec "$wine" "$@"
fi

# No session: one of our own, for this program alone (other callers wait for the lock).
exec 9>"$state/lock"
flock 9
start_display
trap stop_session EXIT
prepare_prefix
status=0
"$wine" "$@" 9>&- || status=$?
exit $status
