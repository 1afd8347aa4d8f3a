#!/bin/sh
# Start-up to the first paint of the window: the Qt program, and the Windows program under
# Wine, each against a bare window of its toolkit with the main window's controls and nothing
# else, started the same way (target 1.05x); Passungsrechner the same against a bare window
# with its controls (target 1.1x), with settings of the run's own (none: a first start).
#
#   bench/startup.sh NATIVE_BUILD WINDOWS_BUILD [RUNS [TARGET_RUNS]]
#
# The figures against the window with the controls take TARGET_RUNS pairs (200 unless given),
# the others RUNS (20): the ratio of one pair scatters by 15 % and more (0.67 to 2.09 over
# 40 pairs at a load of 28 on 15 processors), and the median of n pairs is off by about 1.25
# times that over the square root of n; 200 pairs put 5 % at some four times that error. The
# load is printed before the runs.
#
# A figure whose programs are not built is left out with a note. The Qt programs run on an X
# display of their own (Xvfb, no window manager); the Windows programs in a Wine session of
# the Windows build's own, started once before the runs, so that both pay the same.
#
# Each toolkit is also set against a bare window with one line of text (the -vs-text
# figures), and that window against the empty one (text-vs-bare): what bringing up the
# toolkit's fonts costs before any window with text can show; the window with the controls is
# set against the empty one (controls-vs-bare): what the toolkit charges for the controls
# themselves.
set -eu

native=$(realpath "$1")
windows=$(realpath -m "$2")
runs=${3:-20}
target_runs=${4:-200}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
timer=$native/bin/passungen-bench-startup
wine_run=$source_dir/cmake/wine-run.sh

# Qt asks for a private runtime folder; one of our own keeps it quiet. Passungsrechner's
# settings go to a folder of the run's own, never the user's.
XDG_RUNTIME_DIR=$(mktemp -d)
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_RUNTIME_DIR XDG_CONFIG_HOME
trap 'rm -rf "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"' EXIT

echo "load before: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) processors"
printf '%-26s %12s %12s %22s  %s\n' figure time floor 'ratio min/median/max' target

bare_qt=$native/bin/passungen-bench-bare-qt
if [ -x "$native/bin/passungen" ] && [ -x "$bare_qt" ] && [ -x "$bare_qt-controls" ]; then
  xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" sh -c '
    "$1" Startup/qt "$4" 1.05 "$2/bin/passungen" "$2/bin/passungen-bench-bare-qt-controls"
    "$1" Startup/controls-vs-bare "$3" 0 "$2/bin/passungen-bench-bare-qt-controls" \
      "$2/bin/passungen-bench-bare-qt"
    "$1" Startup/qt-vs-text "$3" 0 "$2/bin/passungen" "$2/bin/passungen-bench-bare-qt-text"
    "$1" Startup/text-vs-bare "$3" 0 "$2/bin/passungen-bench-bare-qt-text" \
      "$2/bin/passungen-bench-bare-qt"' sh "$timer" "$native" "$runs" "$target_runs"
else
  echo "Startup/qt: the Qt program is not built in $native"
fi
if [ -x "$native/bin/passungsrechner" ] && [ -x "$bare_qt-rechner-controls" ]; then
  xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$timer" Startup/rechner-qt \
    "$target_runs" 1.1 "$native/bin/passungsrechner" "$bare_qt-rechner-controls"
else
  echo "Startup/rechner-qt: Passungsrechner is not built in $native"
fi

exe=$windows/bin/Passungen.exe
bare=$windows/test-bin/passungen-bench-bare-win32
if [ -f "$exe" ] && [ -f "$bare.exe" ] && [ -f "$bare-controls.exe" ] && [ -x "$wine_run" ]; then
  state=$windows/bench-wine
  "$wine_run" "$state" start
  DISPLAY=:$(head -n 1 "$state/display")
  export DISPLAY
  status=0
  "$timer" Startup/win32-wine "$target_runs" 1.05 "$exe" "$bare-controls.exe" "$wine_run" "$state" ||
    status=$?
  "$timer" Startup/controls-vs-bare "$runs" 0 "$bare-controls.exe" "$bare.exe" "$wine_run" \
    "$state" || status=$?
  "$timer" Startup/win32-vs-text "$runs" 0 "$exe" "$bare-text.exe" "$wine_run" "$state" ||
    status=$?
  "$timer" Startup/text-vs-bare "$runs" 0 "$bare-text.exe" "$bare.exe" "$wine_run" "$state" ||
    status=$?
  rechner=$windows/bin/Passungsrechner.exe
  if [ -f "$rechner" ] && [ -f "$bare-rechner-controls.exe" ]; then
    "$timer" Startup/rechner-wine "$target_runs" 1.1 "$rechner" "$bare-rechner-controls.exe" \
      "$wine_run" "$state" || status=$?
  else
    echo "Startup/rechner-wine: Passungsrechner is not built in $windows"
  fi
  "$wine_run" "$state" stop
  exit $status
else
  echo "Startup/win32-wine: the Windows programs are not built in $windows"
fi
