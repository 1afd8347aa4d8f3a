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
#                                      (PASSUNGEN_WINE_LANES: that many sessions alike,
#                                      see lanes)
#   wine-run.sh STATE stop             ends the session and removes its prefix
#   wine-run.sh STATE PROGRAM ARGS...  runs PROGRAM in the session (in a free lane of it);
#                                      without one, in a session of its own that ends with it
#
# STATE is a folder of the build (the prefix, the lock and the session's process ids live
# there). The lock is held on descriptor 9, a lane's on descriptor 8; no started process may
# inherit either. CTest starts a session before its tests and stops it after them, so that each
# test program starts in well under a second instead of seconds. A session belongs to the
# process that started it (CTest, or a test's script): while that one runs, no other may start
# the session anew. Each program run in a session is noted in STATE/runs.log: its lane, time,
# exit status, and whether the session's server and display outlived it.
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

# A Wine program run to set the session up, its output kept in STATE/start.log. One that fails
# ends the start, and says how: its exit status, its time, and whether the server and the
# display still ran.
setup() {
  what=$1
  shift
  read -r begin _ </proc/uptime
  note_children_time
  children_time_before=$children_time
  logged=0
  [ ! -f "$state/start.log" ] || logged=$(wc -c <"$state/start.log")
  run_setup_step "$@"
  if ended_before_it_ran || was_not_started "$logged"; then
    echo "wine-run.sh: $what ($*) ended before it ran (exit status $status); once more" \
      >>"$state/start.log"
    begin=$end
    run_setup_step "$@"
  fi
  [ "$status" -ne 0 ] || return 0
  note_alive "$state/wineserver.pid"
  server=$alive
  note_alive "$state/xvfb.pid"
  echo "wine-run.sh: $what ($*) failed in $state: exit status $status after" \
    "$(echo "$begin $end" | awk '{ printf "%.2f", $2 - $1 }') s; server $server," \
    "display $alive" >&2
  tail -n 5 "$state/start.log" >&2
  stop_session
  exit 1
}

# One run of a setup step's program: its output to STATE/start.log, its exit status in $status,
# its end in $end.
run_setup_step() {
  status=0
  "$wine" "$@" </dev/null >>"$state/start.log" 2>&1 9>&- || status=$?
  read -r end _ </proc/uptime
}

# The first program of a server brings the session up (wineboot --init: the prefix when it is
# new, and the services, which keep that program's output) and waits for it. wineboot started
# by hand besides would start a second service manager, and with two the RPC service never
# reports as started: each new desktop then waited ten seconds for it, and ten more at its end.
boot_session() {
  setup "the boot" cmd /c exit
}

# The desktop is held open from the start of a session by a program of its own
# (PASSUNGEN_WINE_DESKTOP, tests/win32/SessionDesktop.cpp): else the first window program of
# each test starts it, hands it its output, and the test's end waits for the desktop's.
open_desktop() {
  [ -n "${PASSUNGEN_WINE_DESKTOP:-}" ] || return 0
  setup "the session's desktop" "$PASSUNGEN_WINE_DESKTOP"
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
    setup "a setting" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f
    setup "a setting" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
    # Windows draws letters that a dialog's face lacks from the faces linked to it (CJK from
    # SimSun and its kin); Wine links the same names, here SimSun to a free CJK face.
    setup "a setting" reg add \
      'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
      /v SimSun /d 'WenQuanYi Micro Hei' /f
    # A program that crashes prints its backtrace and ends, instead of waiting in a dialog.
    setup "a setting" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD \
      /d 0 /f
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
  [ -f "$1/session" ] && [ -f "$1/xvfb.pid" ] && read -r pid <"$1/xvfb.pid" &&
    kill -0 "$pid" 2>/dev/null
}

# The session's server, noted once it runs, so that a run can tell whether the server outlived
# it. A server works in a folder named by the device and inode of its prefix.
note_server() {
  folder=server-$(stat -c %D "$prefix")-$(printf %x "$(stat -c %i "$prefix")")
  for pid in $(pgrep '^wineserver'); do
    case "$(readlink "/proc/$pid/cwd")" in
      */"$folder") echo "$pid" >"$state/wineserver.pid" ;;
    esac
  done
}

# Sets $alive to whether the process in the pid file $1 runs (read without a subprocess: each
# test program passes here).
note_alive() {
  pid=
  [ -f "$1" ] && read -r pid <"$1" || true
  if [ -z "$pid" ]; then
    alive=unknown
  elif kill -0 "$pid" 2>/dev/null; then
    alive=alive
  else
    alive=gone
  fi
}

# The server's folder (its socket and lock) lies in /tmp, named in the prefix; it is left
# behind by the server and removed once the server has ended.
stop_session() {
  server_folder=
  [ -f "$prefix/wineserver" ] && read -r server_folder <"$prefix/wineserver" || true
  "$wineserver" -k 2>/dev/null || true
  case "$server_folder" in
    wine-?*) rm -rf "/tmp/$server_folder" ;;
  esac
  stop_display
  rm -f "$session" "$state/wineserver.pid"
}

# The lanes of a session: further sessions alike (prefix, display, server), in STATE/lanes/N,
# started and stopped with it. The Wine server is a single process that each Wine program
# calls for most of what it does: programs run side by side in one session wait for each other
# there, two or three times as long as alone on a busy machine. With a lane for each test that
# CTest runs at once, each program has a server to itself.
lanes() {
  for lane in "$state"/lanes/*; do
    [ -d "$lane" ] && echo "$lane"
  done
  return 0
}

# Starts or stops every lane at once, each by this script, and waits for all of them.
for_each_lane() {
  pids=
  for lane in $(lanes); do
    PASSUNGEN_WINE_LANES='' "$0" "$lane" "$@" 8>&- 9>&- &
    pids="$pids $!"
  done
  failed=0
  for pid in $pids; do
    wait "$pid" || failed=1
  done
  return $failed
}

# PASSUNGEN_WINE_LANES=ctest: as many as the CTest run that starts the session runs tests at
# once (its -j N or --parallel N, else CTEST_PARALLEL_LEVEL), at most 8 (each prefix takes
# some 700 MB).
lane_count() {
  count=${PASSUNGEN_WINE_LANES:-1}
  [ "$count" = ctest ] || { echo "$count"; return; }
  count=${CTEST_PARALLEL_LEVEL:-1}
  option=
  for argument in $(tr '\0' ' ' <"/proc/$PPID/cmdline"); do
    # The option's number in the same argument (-j4) or in the next (-j 4).
    case "$option$argument" in
      -j[0-9]* | --parallel[0-9]*) count=${argument#-j} ;;
      --parallel=[0-9]*) count=${argument#--parallel=} ;;
    esac
    case "$argument" in -j | --parallel) option=$argument ;; *) option= ;; esac
  done
  case "$count" in
    '' | *[!0-9]*) echo 1 ;;
    *) [ "$count" -le 8 ] && echo "$count" || echo 8 ;;
  esac
}

make_lanes() {
  rm -rf "$state/lanes"
  lane=1
  count=$(lane_count)
  while [ "$lane" -lt "$count" ]; do
    mkdir -p "$state/lanes/$lane"
    lane=$((lane + 1))
  done
}

# A program runs in the first lane that no other program uses (its lock held on descriptor 8
# while the program runs), and beside the others in the session itself when all are in use.
run_in_a_lane() {
  for lane in "$state" $(lanes); do
    session_alive "$lane" || continue
    exec 8>"$lane/busy"
    flock -n 8 && run_in "$lane" "$@"
  done
  exec 8>&-
  run_in "$state" "$@"
}

# Runs the program as if this script had become it: a caller that ends this script ends the
# program. The program runs beside the script (which waits, to note how it ended), and a
# program started so reads the standard input only through another descriptor.
run_as_if_in_its_place() {
  exec 7<&0
  "$wine" "$@" <&7 7<&- 8>&- 9>&- &
  program=$!
  exec 7<&-
  trap 'kill -TERM "$program" 2>/dev/null' HUP INT TERM
  status=0
  wait "$program" || status=$?
  # A signal ends the wait, not the program.
  while kill -0 "$program" 2>/dev/null; do
    status=0
    wait "$program" || status=$?
  done
  trap - HUP INT TERM
}

# Now and then (seen about once in a thousand programs on a busy machine) Wine ends a program
# with an error before the program has run at all: at once, without a word, though the
# session's server and display run on. Any Wine program that starts takes 0.03 s of processor
# time or more before its own code runs; one that failed and took no more than 0.01 s (with
# what this script ran before it) has done nothing yet, and is run once more. The logs note it.
ended_before_it_ran() {
  [ "$status" -ne 0 ] || return 1
  note_children_time
  [ $((children_time - ${children_time_before:-0})) -le 1 ]
}

# A setup step whose program Wine could not start at all: Wine then hands the name to its
# "start" program, which fails with "ShellExecuteEx failed" (seen once in a few hundred session
# starts on a busy machine, for reg.exe right after three reg.exe runs that went well). The
# steps are settings that may be made twice, so such a step is run once more. LOGGED: the size
# of start.log before the step.
was_not_started() {
  [ "$status" -ne 0 ] || return 1
  tail -c +"$(($1 + 1))" "$state/start.log" | grep -q 'ShellExecuteEx failed'
}

# Sets $children_time to the processor time of this script's ended children, in hundredths of
# a second, as the shell itself tells it (a subshell knows none of them).
note_children_time() {
  times >"$state/times.$$"
  {
    read -r _
    read -r user system
  } <"$state/times.$$"
  rm -f "$state/times.$$"
  children_time=$(($(hundredths "$user") + $(hundredths "$system")))
}

# 1m2.345678s as 6234
hundredths() {
  seconds=${1#*m}
  fraction=${seconds#*.}
  fraction=${fraction%????s}
  echo $((${1%%m*} * 6000 + ${seconds%.*} * 100 + ${fraction#0}))
}

note_run() {
  note_alive "$lane/wineserver.pid"
  server=$alive
  note_alive "$lane/xvfb.pid"
  [ "$lane" = "$state" ] && name=main || name=${lane#"$state"/}
  echo "$begin $end $name status=$status server=$server display=$alive$1 $program_file" \
    >>"$state/runs.log"
}

run_in() {
  lane=$1
  shift
  program_file=$1
  read -r number <"$lane/display"
  WINEPREFIX=$lane/prefix
  DISPLAY=:$number
  export WINEPREFIX DISPLAY
  read -r begin _ </proc/uptime
  run_as_if_in_its_place "$@"
  read -r end _ </proc/uptime
  if ended_before_it_ran; then
    note_run " ended-before-it-ran"
    begin=$end
    run_as_if_in_its_place "$@"
    read -r end _ </proc/uptime
  fi
  note_run ""
  exit $status
}

case "${1:-}" in
  start)
    exec 9>"$state/lock"
    flock 9
    refuse_a_session_in_use
    for_each_lane stop || true
    stop_session
    rm -rf "$prefix" "$state/runs.log" "$state/start.log"
    mkdir -p "$prefix"
    make_lanes
    for_each_lane "$@" &
    lanes_started=$!
    start_display
    # The server outlives this script: it must not hold the caller's output open either.
    "$wineserver" -p </dev/null >/dev/null 2>&1 9>&-
    note_server
    prepare_prefix
    if [ -n "${2:-}" ]; then
      for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
        setup "the density" reg add "$key" /v LogPixels /t REG_DWORD /d "$2" /f
      done
    fi
    # The server reads the system colours when it starts: it starts anew after the import.
    if [ -n "${PASSUNGEN_WINE_REGISTRY:-}" ]; then
      setup "the registry import" regedit /S \
        "Z:$(printf '%s' "$PASSUNGEN_WINE_REGISTRY" | tr / '\\')"
      "$wineserver" -k 2>/dev/null || true
      "$wineserver" -w 2>/dev/null || true
      "$wineserver" -p </dev/null >/dev/null 2>&1 9>&-
      note_server
      boot_session
    fi
    open_desktop
    if ! wait "$lanes_started"; then
      echo "wine-run.sh: a lane of the Wine session in $state did not start" >&2
      for_each_lane stop || true
      stop_session
      exit 1
    fi
    process_mark "$PPID" >"$session"
    exit 0
    ;;
  stop)
    exec 9>"$state/lock"
    flock 9
    for_each_lane stop || true
    rm -rf "$state/lanes"
    stop_session
    # A session's prefix takes some 700 MB, and the next start makes a fresh one.
    rm -rf "$prefix"
    exit 0
    ;;
esac

if session_alive "$state"; then
  run_in_a_lane "$@"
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
